// Benchmark: saving and opening a 100-question worksheet, and taking one undo snapshot of it (Google Benchmark).
#include "CArchive.h"
#include "BenchTopic.h"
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

// Times four operations on a worksheet that each case takes from Worksheet. Save writes it to
// bytes in memory: SaveToMemory times that, while Open calls it once, untimed, to get the input it
// then loads repeatedly into a second document. The cases run only inside RunSpecifiedBenchmarks,
// so main puts the application object, the preferences and the program info in place first.
MDocument& Worksheet()
{
    return BenchTopic::SharedWorksheet();
}

QByteArray Save(MDocument& d)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    d.Serialize(ar);
    // Closed before the buffer is read, so that nothing the archive still holds is missing from
    // the returned bytes.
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
    // Deleted with its contents when the case ends. Each pass writes to the same path.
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
        // Each pass loads into a reset document, so questions cannot pile up from pass to pass;
        // the reset is part of the measured time.
        reader.Reset();
        // QBuffer needs a pointer to a non-const array. The copy shares its bytes with file, so it
        // adds next to nothing to the time.
        QByteArray copy(file);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, ArchiveLoad);
        ok = reader.Serialize(ar);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["questions"] = reader.GetQuestionCount();
    // Checked once, after timing: ok is the last pass's result, and the count catches a load that
    // reports success with questions missing.
    if (!ok || reader.GetQuestionCount() != Worksheet().GetQuestionCount())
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
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // it; no display is needed then.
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
    // info is a local of main, so the current pointer is cleared while info still exists.
    ProgramInfo::SetCurrent(nullptr);
    return 0;
}
