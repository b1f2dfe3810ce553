// Benchmark: MExpression::Factor on the standard form of each expression of the seeded data file.
#include "ExpressionFile.h"
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "ResultMemo.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<MExpression>& Inputs()
{
    static std::vector<MExpression> inputs;
    return inputs;
}

// The standard pass leaves sums of leaf terms, the shape the factored pass hands to Factor.
bool LoadInputs(const char* path)
{
    return ReadExpressionFile(path, [](const std::string&, MExpression& parsed) {
        parsed.Simplify(MSimplifyMode::Standard);
        Inputs().push_back(std::move(parsed));
    });
}

// The copy that each run needs is not timed.
void FactorCase(benchmark::State& state, const MExpression* input)
{
    for (auto _ : state) {
        state.PauseTiming();
        MExpression e(*input);
        ForgetResultMemos();
        state.ResumeTiming();
        e.Factor(nullptr);
        benchmark::DoNotOptimize(e);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!LoadInputs(WS_BENCH_EXPRESSIONS))
        return 1;
    for (size_t i = 0; i < Inputs().size(); ++i) {
        const std::string name = (Inputs()[i].GetNodeType() == NodeSum ? "factor_sum/" : "factor_other/")
            + std::to_string(i);
        benchmark::RegisterBenchmark(name.c_str(), FactorCase, &Inputs()[i])->MinTime(0.002);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
