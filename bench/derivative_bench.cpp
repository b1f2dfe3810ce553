// Benchmark: differentiate then simplify (mode 600) each expression of the seeded files (Google Benchmark).
#include "ExpressionFile.h"
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "ResultMemo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<MExpression>& Samples()
{
    static std::vector<MExpression> samples;
    return samples;
}

bool LoadSamples(const char* path)
{
    return ReadExpressionFile(path, [](const std::string&, MExpression& parsed) { Samples().push_back(parsed); });
}

// The copy each run works on is not timed; the derivative is taken with respect to x.
void DifferentiateThenSimplify(benchmark::State& state, const MExpression* s)
{
    for (auto _ : state) {
        state.PauseTiming();
        MExpression e(*s);
        ForgetResultMemos();
        state.ResumeTiming();
        e.Differentiate('x', 0);
        e.Simplify(MSimplifyMode::Standard);
        benchmark::DoNotOptimize(e);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!LoadSamples(WS_BENCH_EXPRESSIONS) || !LoadSamples(WS_BENCH_COMPOSITIONS) || !LoadSamples(WS_BENCH_ROOT_PRODUCTS))
        return 1;
    for (size_t i = 0; i < Samples().size(); ++i) {
        benchmark::RegisterBenchmark(("derivative600/" + std::to_string(i)).c_str(), DifferentiateThenSimplify,
                                     &Samples()[i])
            ->MinTime(0.002)
            // On a shared machine the fastest repetition is the one least disturbed by other load.
            ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
