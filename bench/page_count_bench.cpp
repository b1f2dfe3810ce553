// Benchmark: MDocument::MeasurePageCount of a 100-question worksheet, with every layout dropped first
// (cold) and with every question's layout cached (Google Benchmark).
#include "BenchTopic.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MPreferences.h"

#include <QtGui/QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Times the same MeasurePageCount call in two states, so the gap between the cases shows what the
// cached layouts save. Cold calls DropLayouts in each pass; Cached leaves the layouts alone.
// Neither case depends on the other having run.
MDocument& Worksheet()
{
    return BenchTopic::SharedWorksheet();
}

void DropLayouts(MDocument& d)
{
    // The cast is unchecked: each entry in the list must really be an MGenerator.
    for (POSITION pos = d.GetSets().GetHeadPosition(); pos; pos = pos->next)
        static_cast<MGenerator*>(d.GetSets().GetAt(pos))->InvalidateLayout();
}

void Cold(benchmark::State& state)
{
    MDocument& d = Worksheet();
    double pages = d.MeasurePageCount(false, false);
    for (auto _ : state) {
        // Dropping is inside the timed loop, so the cold figure includes this walk over the sets.
        DropLayouts(d);
        pages = d.MeasurePageCount(false, false);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

void Cached(benchmark::State& state)
{
    MDocument& d = Worksheet();
    // Untimed call that fills the layouts, so that even the first timed pass finds them cached.
    double pages = d.MeasurePageCount(false, false);
    for (auto _ : state) {
        pages = d.MeasurePageCount(false, false);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    MPreferences::Current()->SetDefaults();
    benchmark::RegisterBenchmark("page_count/100_questions/cold", Cold)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("page_count/100_questions/cached", Cached)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
