// Benchmark: differentiate then simplify (mode 600) each expression of the seeded file (Google Benchmark).
#include "MExpression.h"

#include "MSimplifyOptions.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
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
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        MExpression parsed(line.c_str());
        if (!parsed.IsLegal()) {
            std::fprintf(stderr, "does not parse: %s\n", line.c_str());
            return false;
        }
        Samples().push_back(parsed);
    }
    return !Samples().empty();
}

// The copy each run works on is not timed; the derivative is taken with respect to x.
void DifferentiateThenSimplify(benchmark::State& state, const MExpression* s)
{
    for (auto _ : state) {
        state.PauseTiming();
        MExpression e(*s);
        state.ResumeTiming();
        e.Differentiate('x', 0);
        e.Simplify(SimplifyStandard);
        benchmark::DoNotOptimize(e);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!LoadSamples(WS_BENCH_EXPRESSIONS))
        return 1;
    for (size_t i = 0; i < Samples().size(); ++i) {
        benchmark::RegisterBenchmark(("derivative600/" + std::to_string(i)).c_str(), DifferentiateThenSimplify,
                                     &Samples()[i])
            ->MinTime(0.002);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
