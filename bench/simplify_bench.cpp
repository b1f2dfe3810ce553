// Benchmarks: parse, simplify in modes 600 and 601, and compare, one registered case per expression.
#include "ExpressionFile.h"
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "ResultMemo.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Loads the data file once into Samples, keeping each expression as text, as parsed and in two
// simplified forms, then times four cases on each. Parse starts from the text, SimplifyIn from a
// copy of the parsed form, and Compare reads the two finished forms. The cases hold pointers into
// the vector, so it must be full before main registers the first one and must not grow afterwards.
struct Sample
{
    std::string text;
    MExpression parsed;
    MExpression standard;
    MExpression factored;
};

std::vector<Sample>& Samples()
{
    static std::vector<Sample> samples;
    return samples;
}

bool LoadSamples(const char* path)
{
    return ReadExpressionFile(path, [](const std::string& text, MExpression& parsed) {
        Sample s;
        s.text = text;
        s.parsed = parsed;
        // Each mode simplifies its own copy, so parsed stays unsimplified for SimplifyIn.
        s.standard = parsed;
        s.standard.Simplify(MSimplifyMode::Standard);
        s.factored = parsed;
        s.factored.Simplify(MSimplifyMode::Factored);
        Samples().push_back(std::move(s));
    });
}

void Parse(benchmark::State& state, const Sample* s)
{
    for (auto _ : state) {
        // Built and destroyed within the pass, so the time covers both.
        MExpression e(s->text.c_str());
        benchmark::DoNotOptimize(e);
    }
}

// The copy that each run needs (a simplified tree is skipped by the passes) is not timed.
void SimplifyIn(benchmark::State& state, const Sample* s, int mode)
{
    for (auto _ : state) {
        state.PauseTiming();
        MExpression e(s->parsed);
        // Cleared in each pass, so that no pass is shortened by results remembered from an earlier
        // one.
        ForgetResultMemos();
        state.ResumeTiming();
        e.Simplify(MSimplifyMode(mode));
        benchmark::DoNotOptimize(e);
    }
}

void Compare(benchmark::State& state, const Sample* s)
{
    for (auto _ : state) {
        bool same = s->standard.IsEqual(s->factored);
        benchmark::DoNotOptimize(same);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!LoadSamples(WS_BENCH_EXPRESSIONS))
        return 1;
    for (size_t i = 0; i < Samples().size(); ++i) {
        const Sample* s = &Samples()[i];
        const std::string n = std::to_string(i);
        // The short minimum time keeps the run bearable: 100 expressions make 400 cases, about 0.8
        // s of required timing instead of 200 s at the library's usual half second.
        benchmark::RegisterBenchmark(("parse/" + n).c_str(), Parse, s)->MinTime(0.002);
        benchmark::RegisterBenchmark(("simplify600/" + n).c_str(), SimplifyIn, s, int(MSimplifyMode::Standard))
            ->MinTime(0.002);
        benchmark::RegisterBenchmark(("simplify601/" + n).c_str(), SimplifyIn, s, int(MSimplifyMode::Factored))
            ->MinTime(0.002);
        benchmark::RegisterBenchmark(("compare/" + n).c_str(), Compare, s)->MinTime(0.002);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
