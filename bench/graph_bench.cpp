// Benchmark: MGeometryGraph::GraphFunction per call for sin x, 1/x and floor(x) on a two-inch plane
// (window -10..10 by -10..10, all marks asked for) (Google Benchmark).
#include "MGeometryGraph.h"

#include "MExpression.h"

#include <benchmark/benchmark.h>

namespace {

void GraphFunctionCall(benchmark::State& state, const char* text, bool radians)
{
    MExpression f(text);
    if (radians)
        f.SetDisplayOption(AngleRadians);
    for (auto _ : state) {
        MGeometryGraph plane("Plane");
        plane.SetWindow(-10, 10, -10, 10, 2880, 2880);
        benchmark::DoNotOptimize(plane.GraphFunction(f, 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr));
    }
}

} // namespace

BENCHMARK_CAPTURE(GraphFunctionCall, sin_x, "sin(x)", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GraphFunctionCall, reciprocal, "1/x", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GraphFunctionCall, floor_x, "floor(x)", false)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
