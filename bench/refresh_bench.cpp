// Benchmark: the main window's refresh after one change of a 100-question worksheet: the undo snapshot,
// counts, set list and every page of the on-screen worksheet drawn again (Google Benchmark).
#include "MApplicationGlobals.h"
#include "MDeferredChoicesGenerator.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MainWindow.h"

#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Questions with a row of text and math and five integer choices, distinct by their signature.
class BenchTopic : public MDeferredChoicesGenerator
{
public:
    MQuestion* CreateQuestion() override
    {
        const int value = ++m_next;
        auto* q = new MExpQuestion;
        q->SetFormat(value % 3 == 0 ? 9 : 8);
        q->SetShownChoices(4);
        q->SetSpaceAfter(GetSpacePerQuestion());
        q->SetSignature(value, 0, 0, 0, 0, 0, 0);
        MMathList row;
        row.SetMarkup(CString(QString("Evaluate the limit of [%1x^2+3x-%2] as x approaches %3.")
                                  .arg(value % 7 + 1).arg(value % 5 + 2).arg(value % 4)),
                      9000);
        q->SetQuestion(row);
        for (int k = 0; k < 5; ++k)
            q->SetChoiceUnchecked(k, MMathList(MMathObject(MExpression(value * 10 + k))), k == 0);
        q->ScrambleChoices(1);
        return q;
    }
    void SettingsToDialog() override {}
    void DialogToSettings() override {}

private:
    int m_next = 0;
};

void Refresh(benchmark::State& state)
{
    MDocument& d = theApp.m_document;
    for (int s = 0; s < 10; ++s) {
        auto* set = new BenchTopic;
        set->SetDefaultDirections(CString(QString("Directions of set %1: find each limit.").arg(s / 2)));
        for (int i = 0; i < 10; ++i)
            set->AddQuestion(set->CreateQuestion());
        d.AddSet(set);
    }
    d.RenumberQuestions();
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
