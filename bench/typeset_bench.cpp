// Benchmarks of the formula corpus: parsing, measuring, and measuring then drawing, one case per formula.
// Each timed run starts from a tree whose layout caches are empty, as a freshly built answer is.
//   typeset_bench --benchmark_out=times.json --benchmark_out_format=json; spread.py reads the file.
#include "FormulaCorpus.h"

#include <QtGui/QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Formula
{
    std::string text;
    MExpression tree;
};

std::vector<Formula>& Formulas()
{
    static std::vector<Formula> formulas;
    return formulas;
}

FormulaPage& Page()
{
    static FormulaPage page(1600, 300, 1.0);
    return page;
}

using Clock = std::chrono::steady_clock;

// Every run is timed alone; besides the mean that the library reports, the counter "median" holds the
// median run in seconds, which a run that the machine's other work delayed does not move.
class RunTimes
{
public:
    explicit RunTimes(benchmark::State& state)
        : m_state(state)
    {
    }
    ~RunTimes()
    {
        if (m_seconds.empty())
            return;
        std::sort(m_seconds.begin(), m_seconds.end());
        m_state.counters["median"] = m_seconds[m_seconds.size() / 2];
    }
    RunTimes(const RunTimes&) = delete;
    RunTimes& operator=(const RunTimes&) = delete;

    void Add(Clock::time_point start, Clock::time_point stop)
    {
        const double seconds = std::chrono::duration<double>(stop - start).count();
        m_seconds.push_back(seconds);
        m_state.SetIterationTime(seconds);
    }

private:
    benchmark::State& m_state;
    std::vector<double> m_seconds;
};

void Parse(benchmark::State& state, const Formula* f)
{
    RunTimes times(state);
    for (auto _ : state) {
        const auto start = Clock::now();
        MExpression e(f->text.c_str());
        const auto stop = Clock::now();
        benchmark::DoNotOptimize(e);
        times.Add(start, stop);
    }
}

void Typeset(benchmark::State& state, Formula* f, bool draw)
{
    QPainter* painter = Page().painter.get();
    RunTimes times(state);
    for (auto _ : state) {
        f->tree.InvalidateLayout();
        const auto start = Clock::now();
        MPenPosition pen(200, -2000);
        MPrintExtent extent = f->tree.print(painter, &pen, 1);
        if (draw)
            extent = f->tree.print(painter, &pen, 0);
        const auto stop = Clock::now();
        benchmark::DoNotOptimize(extent);
        times.Add(start, stop);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const std::string& line : ReadFormulaLines(WS_BENCH_FORMULAS)) {
        MExpression tree(line.c_str());
        if (!tree.IsLegal()) {
            std::fprintf(stderr, "does not parse: %s\n", line.c_str());
            return 1;
        }
        Formulas().push_back({line, tree});
    }
    if (Formulas().empty())
        return 1;
    for (size_t i = 0; i < Formulas().size(); ++i) {
        Formula* f = &Formulas()[i];
        const std::string n = std::to_string(i);
        benchmark::RegisterBenchmark(("parse/" + n).c_str(), Parse, f)->UseManualTime()->MinTime(0.002);
        benchmark::RegisterBenchmark(("measure/" + n).c_str(), Typeset, f, false)->UseManualTime()->MinTime(0.002);
        benchmark::RegisterBenchmark(("measure_draw/" + n).c_str(), Typeset, f, true)->UseManualTime()->MinTime(0.002);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
