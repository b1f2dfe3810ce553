// Benchmark: generating a 20-question set of limits at jumps and kinks with each preset (Google
// Benchmark; report the median with --benchmark_repetitions).
#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtKinksJumpsOptions.h"

#include "MPreferences.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void Generate(benchmark::State& state, void (MQueryOptions::*preset)())
{
    MPreferences::Current()->SetDefaults();
    std::srand(1);
    MLimitsAtKinksJumpsGenerator set;
    (set.TopicOptions()->*preset)();
    set.DialogToSettings();
    for (auto _ : state) {
        if (set.GenerateQuestions(20, false, true) != 20)
            state.SkipWithError("fewer than 20 questions");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("limits_kinks_jumps/easy", Generate, &MQueryOptions::setEasyOptions)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("limits_kinks_jumps/medium", Generate, &MQueryOptions::setMediumOptions)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("limits_kinks_jumps/hard", Generate, &MQueryOptions::setHardOptions)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
