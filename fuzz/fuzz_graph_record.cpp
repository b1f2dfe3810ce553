// Fuzz target: arbitrary bytes read as a user graph record (first byte: 0 a question's graph, 1 a choice's),
// as a worksheet holds them. What loads holds only values a panel offers, stores to a form that reads
// back to the same bytes, and makes a bounded plane; nothing may leak.
#include "FuzzToolkit.h"
#include "MGraphSettings.h"
#include "MUserChoiceGraph.h"
#include "MUserQuestionGraph.h"

#include "MGeometryGraph.h"

#include "CArchive.h"
#include "MException.h"

#include <QtCore/QBuffer>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// False means that loading threw an MException, an ordinary outcome for arbitrary bytes. The
// record may then be partly filled, so callers must not go on to check it. Other exceptions pass
// through and end the run.
template <typename Record>
bool Read(Record& record, const QByteArray& bytes)
{
    // QBuffer needs a byte array it can point to and modify, hence a local copy that outlives both
    // the buffer and the archive.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    try {
        record.Serialize(ar);
    } catch (const MException&) {
        return false;
    }
    return true;
}

template <typename Record>
QByteArray Stored(Record& record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    record.Serialize(ar);
    // The archive is closed before the bytes are taken, so the result is what a finished store
    // leaves in the buffer.
    ar.Close();
    return buffer.data();
}

bool Flag(int32_t v)
{
    return v == 0 || v == 1;
}

// Aborting is what makes the fuzzer record the input as a failure; the text in what completes the
// printed sentence.
void Check(bool sound, const char* what)
{
    if (!sound) {
        std::fprintf(stderr, "a loaded record holds %s\n", what);
        std::abort();
    }
}

void CheckSettings(const MGraphSettings& s)
{
    for (double size : {s.physicalWidth, s.physicalHeight})
        Check(std::isfinite(size) && size > 0 && size <= MGraphSettings::MaxPhysicalSize, "an unusable size");
    // The origin may lie on an edge: a window from -5 to 0 passes, one from 1 to 5 does not.
    Check(s.xMin <= 0 && s.yMin <= 0 && s.xMax >= 0 && s.yMax >= 0, "a window without the origin");
    Check(s.xMin >= -MGraphSettings::MaxWindowEnd && s.yMin >= -MGraphSettings::MaxWindowEnd
              && s.xMax <= MGraphSettings::MaxWindowEnd && s.yMax <= MGraphSettings::MaxWindowEnd,
          "a window end beyond the panel's");
    Check(s.xUnits >= 1 && s.xUnits <= 3 && s.yUnits >= 1 && s.yUnits <= 3, "an unknown unit");
    Check(Flag(s.labelAxes) && Flag(s.drawGrid) && Flag(s.squareAspectRatio) && Flag(s.labelScale)
              && Flag(s.noFractionalGridlines),
          "a flag beyond 0 and 1");
    // Built only after the checks above, so the plane comes from values already known to be in
    // range. The pointer owns it and frees it on return.
    std::unique_ptr<MGeometryGraph> plane(s.CreateGraph());
    Check(plane->GetPageWidth() <= MGraphSettings::MaxPhysicalSize, "a plane wider than any panel offers");
}

template <typename Record>
void RoundTrip(Record& record)
{
    // The first stored form is compared with the second, not with the fuzzer's input, so an input
    // that loads but is stored differently still passes. The second record starts fresh, so
    // nothing left over from the first can hide a field that fails to load.
    const QByteArray once = Stored(record);
    Record again;
    Check(Read(again, once), "a form it cannot read back");
    Check(Stored(again) == once, "a form that reads back differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The selector byte must exist, or size - 1 below would wrap around; the upper limit keeps
    // each run short.
    if (size < 1 || size > 8192)
        return 0;
    StartOffscreenToolkit();
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    // Parity decides, so no first byte is wasted: 0, 2 and 254 read a question's graph, 1, 3 and
    // 255 a choice's.
    if (data[0] % 2 == 0) {
        MUserQuestionGraph record;
        if (!Read(record, bytes))
            return 0;
        CheckSettings(record.settings);
        Check(Flag(record.partOfQuestion) && Flag(record.alwaysShown) && Flag(record.belowText), "a bad mode flag");
        RoundTrip(record);
    } else {
        MUserChoiceGraph record;
        if (!Read(record, bytes))
            return 0;
        // The settings get the same checks as a question's; of the mode flags, this branch tests
        // belowText alone.
        CheckSettings(record.settings);
        Check(Flag(record.belowText), "a bad position flag");
        RoundTrip(record);
    }
    return 0;
}
