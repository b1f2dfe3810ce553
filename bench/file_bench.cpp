// Benchmark: saving and opening a 100-question worksheet, and taking one undo snapshot of it (Google Benchmark).
#include "CArchive.h"
#include "MDeferredChoicesGenerator.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int SetCount = 10;
constexpr int QuestionsPerSet = 10;

// Questions with a row of text and math and five integer choices; registered, so that an opened file
// turns its sets back into this class as a real topic's would be.
class FileBenchTopic : public MDeferredChoicesGenerator
{
    DECLARE_SERIAL(FileBenchTopic)

public:
    MQuestion* CreateQuestion() override
    {
        const int value = ++m_next;
        auto* q = new MExpQuestion;
        q->SetFormat(value % 3 == 0 ? 9 : 8);
        q->SetShownChoices(4);
        q->SetSignature(value, 0, 0, 0, 0, 0, 0);
        MMathList row;
        row.SetMarkup(CString(QString("Evaluate the limit of [%1x^2+3x-%2] as x approaches %3.")
                                  .arg(value % 7 + 1).arg(value % 5 + 2).arg(value % 4)),
                      9000);
        q->SetQuestion(row);
        for (int k = 0; k < 5; ++k)
            q->SetChoiceUnchecked(k, MMathList(MMathObject(MExpression(value * 10 + k))), k == 0);
        return q;
    }
    void SettingsToDialog() override {}
    void DialogToSettings() override {}

private:
    int m_next = 0;
};

IMPLEMENT_SERIAL(FileBenchTopic, CObject, 1)

MDocument& Worksheet()
{
    static MDocument* document = [] {
        auto* d = new MDocument;
        d->Reset();
        MDocument::SetCurrent(d);
        for (int s = 0; s < SetCount; ++s) {
            auto* set = new FileBenchTopic;
            set->SetDefaultDirections(CString(QString("Directions of set %1: find each limit.").arg(s)));
            for (int i = 0; i < QuestionsPerSet; ++i)
                set->AddQuestion(set->CreateQuestion());
            d->AddSet(set);
        }
        d->RenumberQuestions();
        return d;
    }();
    return *document;
}

QByteArray Save(MDocument& d)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    d.Serialize(ar);
    ar.Close();
    return buffer.data();
}

void SaveToMemory(benchmark::State& state)
{
    MDocument& d = Worksheet();
    QByteArray bytes;
    for (auto _ : state) {
        bytes = Save(d);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = bytes.size();
}

void SaveToFile(benchmark::State& state)
{
    MDocument& d = Worksheet();
    QTemporaryDir dir;
    const QString name = dir.filePath("bench.qz-tb");
    for (auto _ : state)
        benchmark::DoNotOptimize(d.StoreToFile(name));
}

void Open(benchmark::State& state)
{
    MDocument& d = Worksheet();
    const QByteArray file = Save(d);
    MDocument reader;
    bool ok = false;
    for (auto _ : state) {
        reader.Reset();
        QByteArray copy(file);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, ArchiveLoad);
        ok = reader.Serialize(ar);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["questions"] = reader.GetQuestionCount();
    if (!ok || reader.GetQuestionCount() != SetCount * QuestionsPerSet)
        state.SkipWithError("the worksheet did not open");
}

void UndoSnapshot(benchmark::State& state)
{
    MDocument& d = Worksheet();
    QByteArray snapshot;
    for (auto _ : state) {
        snapshot = d.GetCompressedPayload();
        benchmark::DoNotOptimize(snapshot.data());
    }
    state.counters["bytes"] = snapshot.size();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MPreferences::Current()->SetDefaults();
    MPreferences::Current()->m_showReadOnlyNotice = 0;
    ProgramInfo info;
    info.m_productName = "Fictional Sheets";
    ProgramInfo::SetCurrent(&info);
    benchmark::RegisterBenchmark("file/100_questions/save", SaveToMemory)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("file/100_questions/save_to_file", SaveToFile)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("file/100_questions/open", Open)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("file/100_questions/undo_snapshot", UndoSnapshot)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProgramInfo::SetCurrent(nullptr);
    return 0;
}
