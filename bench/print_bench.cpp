// Benchmark: Print to PDF of a 100-question worksheet in four regenerated versions, each with its answer
// sheet, through the main window's drawing of the output (Google Benchmark).
#include "MApplicationGlobals.h"
#include "BenchTopic.h"
#include "MDocument.h"
#include "MPrintOptionsDlg.h"
#include "MainWindow.h"

#include <QtCore/QBuffer>
#include <QtCore/QStandardPaths>
#include <QtGui/QPdfWriter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void FourVersions(benchmark::State& state)
{
    MDocument& d = theApp.m_document;
    // Each repetition starts from the same 100 questions, not from the last one's worksheet.
    d.Reset();
    BenchTopic::AddSets(d, 10, 10);
    MainWindow window;
    MPrintOptionsDlg options;
    options.findChild<QComboBox*>("toPrint")->setCurrentIndex(0);
    options.findChild<QComboBox*>("ansFormat")->setCurrentIndex(0);
    options.findChild<QLineEdit*>("numVersions")->setText("4");
    options.findChild<QCheckBox*>("regenQuestions")->setChecked(true);
    const int onePrint = d.PrintPageCount(0, true);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        QPdfWriter writer(&output);
        writer.setPageSize(QPageSize(QPageSize::PageSizeId(d.GetPaperSize())));
        if (!window.printDocument(&writer, options, 1, onePrint))
            state.SkipWithError("nothing was printed");
        bytes = output.size();
    }
    state.counters["pages"] = 4 * onePrint;
    state.counters["kB"] = double(bytes) / 1024.0;
    window.setWindowModified(false);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    theApp.Initialise();
    benchmark::RegisterBenchmark("print_pdf/100_questions/4_versions_with_answer_sheets", FourVersions)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
