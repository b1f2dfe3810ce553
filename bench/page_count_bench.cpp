// Benchmark: MDocument::MeasurePageCount of a 100-question worksheet, with every layout dropped first
// (cold) and with every question's layout cached (Google Benchmark).
#include "MDeferredChoicesGenerator.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MPreferences.h"

#include <QtGui/QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int SetCount = 10;
constexpr int QuestionsPerSet = 10;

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

MDocument& Worksheet()
{
    static MDocument* document = [] {
        auto* d = new MDocument;
        d->Reset();
        MDocument::SetCurrent(d);
        for (int s = 0; s < SetCount; ++s) {
            auto* set = new BenchTopic;
            set->SetDefaultDirections(CString(QString("Directions of set %1: find each limit.").arg(s / 2)));
            for (int i = 0; i < QuestionsPerSet; ++i)
                set->AddQuestion(set->CreateQuestion());
            d->AddSet(set);
        }
        d->RenumberQuestions();
        return d;
    }();
    return *document;
}

void DropLayouts(MDocument& d)
{
    for (POSITION pos = d.GetSets().GetHeadPosition(); pos; pos = pos->next)
        static_cast<MGenerator*>(d.GetSets().GetAt(pos))->InvalidateLayout();
}

void Cold(benchmark::State& state)
{
    MDocument& d = Worksheet();
    double pages = d.MeasurePageCount(false, false);
    for (auto _ : state) {
        DropLayouts(d);
        pages = d.MeasurePageCount(false, false);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

void Cached(benchmark::State& state)
{
    MDocument& d = Worksheet();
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
