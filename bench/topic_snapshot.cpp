// topic_snapshot: the stored bytes of a seeded 20-question set of every catalogue topic, with the default
// options and each preset, in both formats (a tool, not a test). Two builds print the same lines when
// they make the same questions: `topic_snapshot > a.txt`, change, `topic_snapshot > b.txt`, `diff a.txt b.txt`.
// --preset defaults|easy|medium|hard keeps one preset. With --dump DIR each set's bytes are also written to DIR/<class>-<preset>-<format>.bin; with --time the
// lines end with the milliseconds the set took on the real clock (then the bytes of sets that run out of
// questions are not reproducible), then the milliseconds of processor time (steadier on a busy machine).
// A timed set is a first make, as a teacher's Add is: the results the memos of this thread kept from
// earlier sets are forgotten before it starts. With --time --repeat N each set is made N times afresh from
// the same seed, each a first make, and the two are medians (a set that falls short is made once: it waits
// out its budget); a set whose bytes differ between the runs is marked "varies".
#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "BenchPresets.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MClock.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "ResultMemo.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Every reading moves a millisecond, so a set's time budget runs out after the same attempts in every run.
class SteppedClock : public MClock
{
public:
    SteppedClock() : m_previous(MClock::Current()) { MClock::SetCurrent(this); }
    ~SteppedClock() override { MClock::SetCurrent(m_previous); }
    QDateTime Now() override { return QDateTime::fromMSecsSinceEpoch(1700000000000LL + m_ms++, Qt::UTC); }
    int64_t MonotonicMs() override { return m_ms++; }

private:
    MClock* m_previous;
    int64_t m_ms = 0;
};


double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString dumpDir;
    bool timed = false;
    QString only;
    QString onlyPreset;
    int count = 20;
    int repeat = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--dump") && i + 1 < argc)
            dumpDir = argv[++i];
        else if (!std::strcmp(argv[i], "--time"))
            timed = true;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else if (!std::strcmp(argv[i], "--preset") && i + 1 < argc)
            onlyPreset = argv[++i];
        else if (!std::strcmp(argv[i], "--count") && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
    }
    if (!timed)
        repeat = 1;
    if (!dumpDir.isEmpty())
        QDir().mkpath(dumpDir);
    RegisterTopicClasses();
    std::unique_ptr<SteppedClock> clock;
    if (!timed)
        clock = std::make_unique<SteppedClock>();

    for (CRuntimeClass* record : TopicClassRecords()) {
        const char* className = record->ClassName().GetString();
        if (!only.isEmpty() && !QString(className).contains(only))
            continue;
        for (const NamedPreset& p : NamedPresets()) {
            if (!onlyPreset.isEmpty() && onlyPreset != p.label)
                continue;
            for (int format : {9, 8}) {
                int made = 0;
                QByteArray bytes;
                bool varies = false;
                std::vector<double> times, cpuTimes;
                for (int run = 0; run < repeat; ++run) {
                    MPreferences::Current()->SetDefaults();
                    std::srand(7);
                    std::unique_ptr<CObject> object(record->CreateObject());
                    auto* set = dynamic_cast<MTopicGenerator*>(object.get());
                    if (!set)
                        break;
                    MTopicOptions* dialog = set->TopicOptions();
                    if (p.preset) {
                        (dialog->*p.preset)();
                        dialog->UpdateData(false);
                        dialog->UpdateControls();
                    }
                    set->DialogToSettings();
                    set->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format == 8 ? 1 : 0);
                    if (timed)
                        ForgetResultMemos();
                    QElapsedTimer timer;
                    timer.start();
                    const double cpuStart = ThreadCpuMs();
                    made = set->GenerateQuestions(count, false, true);
                    cpuTimes.push_back(ThreadCpuMs() - cpuStart);
                    times.push_back(timer.nsecsElapsed() / 1e6);
                    QBuffer buffer;
                    buffer.open(QIODevice::WriteOnly);
                    {
                        CArchive ar(&buffer, ArchiveStore);
                        set->Serialize(ar);
                        ar.Close();
                    }
                    if (run > 0 && buffer.data() != bytes)
                        varies = true;
                    bytes = buffer.data();
                    // The set gives its options dialog to deleteLater, which an application's event loop
                    // carries out; here none runs, and the dialogs left behind would slow every later set
                    // by what walks the top-level widgets.
                    object.reset();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    if (made < count)
                        break;
                }
                if (times.empty()) {
                    std::printf("%s makes no topic set\n", className);
                    continue;
                }
                std::sort(times.begin(), times.end());
                std::sort(cpuTimes.begin(), cpuTimes.end());
                const double ms = times[times.size() / 2];
                const double cpuMs = cpuTimes[cpuTimes.size() / 2];
                const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16);
                const char* formatName = format == 8 ? "choice" : "free";
                if (timed)
                    std::printf("%s %s %s %d %s %.1f %.1f%s\n", className, p.label, formatName, made, hash.constData(),
                                ms, cpuMs, varies ? " varies" : "");
                else
                    std::printf("%s %s %s %d %s\n", className, p.label, formatName, made, hash.constData());
                std::fflush(stdout);
                if (!dumpDir.isEmpty()) {
                    QFile out(QString("%1/%2-%3-%4.bin").arg(dumpDir, className, p.label, formatName));
                    if (out.open(QIODevice::WriteOnly))
                        out.write(bytes);
                }
            }
        }
    }
    return 0;
}
