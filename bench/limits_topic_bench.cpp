// Benchmark: generating a 20-question set of each limits and continuity topic, with the default options
// and with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "MContinuityGenerator.h"
#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsBasicGenerator.h"
#include "MTopicOptions.h"

#include "MPreferences.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using Preset = void (MQueryOptions::*)();

template <class G>
void GenerateLimitsSet(benchmark::State& state, Preset preset)
{
    MPreferences::Current()->SetDefaults();
    std::srand(1);
    G set;
    MTopicOptions* dialog = set.TopicOptions();
    if (preset) {
        (dialog->*preset)();
        // The preset changes the fields only; the enable rules run as after a click on its button.
        dialog->UpdateData(false);
        dialog->UpdateControls();
    }
    set.DialogToSettings();
    for (auto _ : state) {
        if (set.GenerateQuestions(20, false, true) != 20)
            state.SkipWithError("fewer than 20 questions");
    }
}

// The removable topic's Hard preset has only eight distinct questions without the similar forms.
void GenerateHolesHardWithSimilarForms(benchmark::State& state)
{
    MPreferences::Current()->SetDefaults();
    std::srand(1);
    MLimitsAtHolesGenerator set;
    MTopicOptions* dialog = set.TopicOptions();
    dialog->setHardOptions();
    dialog->UpdateData(false);
    dialog->UpdateControls();
    dialog->m_settings.SetInt(MLimitsAtHolesGenerator::AllowSimilarTrigField, 1);
    set.DialogToSettings();
    for (auto _ : state) {
        if (set.GenerateQuestions(20, false, true) != 20)
            state.SkipWithError("fewer than 20 questions");
    }
}

template <class G>
void RegisterLimitsTopic(const std::string& name, bool hardHasOwnBench = false)
{
    const struct {
        const char* label;
        Preset preset;
    } presets[] = {{"defaults", nullptr},
                   {"easy", &MQueryOptions::setEasyOptions},
                   {"medium", &MQueryOptions::setMediumOptions},
                   {"hard", &MQueryOptions::setHardOptions}};
    for (const auto& p : presets) {
        if (hardHasOwnBench && p.preset == &MQueryOptions::setHardOptions)
            continue;
        benchmark::RegisterBenchmark((name + "/" + p.label).c_str(), GenerateLimitsSet<G>, p.preset)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RegisterLimitsTopic<MLimitsBasicGenerator>("limits_basic");
    RegisterLimitsTopic<MLimitsAtKinksJumpsGenerator>("limits_kinks_jumps");
    RegisterLimitsTopic<MLimitsAtHolesGenerator>("limits_holes", true);
    benchmark::RegisterBenchmark("limits_holes/hard_similar_trig", GenerateHolesHardWithSimilarForms)
        ->Unit(benchmark::kMillisecond);
    RegisterLimitsTopic<MLimitsAtVerticalAsymptotesGenerator>("limits_essential");
    RegisterLimitsTopic<MLimitsAtInfinityGenerator>("limits_infinity");
    RegisterLimitsTopic<MContinuityGenerator>("continuity");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
