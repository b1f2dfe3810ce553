// Benchmark: the main window's refresh after one change of a 100-question worksheet: the undo snapshot,
// counts, set list and every page of the on-screen worksheet drawn again (Google Benchmark).
#include "MApplicationGlobals.h"
#include "BenchTopic.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MainWindow.h"

#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

void Refresh(benchmark::State& state)
{
    MDocument& d = theApp.m_document;
    BenchTopic::AddSets(d, 10, 10);
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    d.SetModified(true);
    for (auto _ : state)
        d.SetModified(true);
    state.counters["pages"] = d.MeasurePageCount(true, false);
    window.setWindowModified(false);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    theApp.Initialise();
    benchmark::RegisterBenchmark("refresh/100_questions", Refresh)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
