// MDocument: the worksheet file: container, payload, devices and files.
#include "MDocument.h"

#include "CArchive.h"
#include "MClock.h"
#include "MException.h"
#include "MGenerator.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MPrompts.h"
#include "MReadOnlyGenerator.h"
#include "MReadOnlyGeneratorWarningDlg.h"
#include "MSerializeHelper.h"
#include "MainWindowHook.h"
#include "ProgramInfo.h"
#include "QuestionSetList.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileDevice>
#include <QtCore/QSaveFile>
#include <QtCore/QtEndian>

#include <algorithm>
#include <memory>

namespace {

// A stored file is these four numbers, the file version, the header byte count, a 16-bit checksum,
// the block length and then the compressed block. Serialize writes and reads them in this order,
// so a changed value or order makes existing files fail the magic check.
const int32_t kMagic[4] = {8012006, 3132007, 8152008, 4082010};
constexpr int32_t kFileVersion = 3;
// Counts the header bytes that follow the count itself, here just the two of the checksum. The
// loader refuses a smaller count and skips whatever a larger one adds after the checksum.
constexpr int32_t kHeaderBytes = 2;
constexpr int32_t kPayloadVersion = 1;
// Deflate never shrinks data by more than about 1032 to 1; a block claiming more is forged, and its
// claimed length must not become an allocation.
constexpr int64_t kMaxInflateRatio = 1032;
// Added on top of the ratio so that very small blocks are not refused. A 12-byte block may claim
// up to (12 - 4) * 1032 + 64 = 8320 bytes.
constexpr int64_t kInflateSlack = 64;

void Warn(const QString& title, const QString& text)
{
    MPrompts::Current()->Warning(nullptr, title, text);
}

void WarnCorrupted()
{
    Warn(MDocument::tr("Corrupted File"),
         MDocument::tr("The assignment you are trying to open has been corrupted.  It may also be from a newer "
                       "version of the software.  Please update your software and try again."));
}

void WarnUnreadable()
{
    Warn(MDocument::tr("Unable to Open Assignment"),
         MDocument::tr("The assignment you are trying to open was saved with a newer version of our software.  "
                       "Please update your software and try again."));
}

// A file name as a box and the log show it: control characters escaped, so that it stays on one line, and a
// name too long to read shortened in the middle.
QString ShownFileName(const QString& fileName)
{
    constexpr int kShownHalf = 120;
    QString name = QDir::toNativeSeparators(fileName);
    // Names of up to 241 UTF-16 units stay whole. A longer one keeps 120 units from each end
    // around an ellipsis, which again gives 241, or a little less when a surrogate pair is dropped
    // at a cut.
    if (name.size() > 2 * kShownHalf + 1) {
        int head = kShownHalf;
        int tail = kShownHalf;
        // A surrogate pair is kept whole or dropped whole.
        if (name.at(head - 1).isHighSurrogate())
            --head;
        // This is the first unit of the tail. A low surrogate here has lost its high half to the
        // cut, so the tail starts one unit later.
        if (name.at(name.size() - tail).isLowSurrogate())
            --tail;
        name = name.left(head) + QChar(0x2026) + name.right(tail);
    }
    QString shown;
    shown.reserve(name.size());
    // Escaping comes after shortening, so the cut cannot split an escape; the result may therefore
    // be longer than 241 units. qAsConst keeps the loop from detaching the string.
    for (const QChar c : qAsConst(name)) {
        if (c == QLatin1Char('\n'))
            shown += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            shown += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            shown += QLatin1String("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// Damage that the container or payload shows without an exception: logged, and the corrupted-file box.
bool RefuseCorrupted(const char* why, bool showMessages)
{
    MLogFile::Current()->log(2, "Loading error - File is probably corrupted (%s)", why);
    if (showMessages)
        WarnCorrupted();
    // The result is constant so that a loader can log, warn and leave in one return statement.
    return false;
}

// Writes the fields of the payload's keyed list in the order readers of every version expect.
void AddPayloadFields(MSerializeHelper& helper, const MDocument& d)
{
    const ProgramInfo* info = ProgramInfo::Current();
    // The key names are the contract with LoadPayload, which looks up the same strings. A key
    // renamed on one side alone would leave the document's default in place on loading.
    helper.addString("ProductName", info->m_productName);
    helper.addString("ProductVersion", info->m_version.print(2));
    // The time has no AM/PM mark, so hh is the 24-hour form. LoadPayload reads this value and
    // drops it.
    helper.addString("SaveTime", CString(MClock::Current()->Now().toString(QStringLiteral("MM/dd/yy hh:mm:ss"))));
    helper.addInt("StartNum", d.GetStartNumber());
    helper.addInt("PageSize", d.GetPaperSize());
    helper.addInt("Orientation", d.GetOrientation());
    helper.addRect("DesiredMargins", d.GetMargins());
    helper.addInt("AnswersRevealed", d.AreAnswersRevealed() ? 1 : 0);
    helper.addInt("NumColumns", d.GetNumColumns());
}

} // namespace

// ---------------------------------------------------------------- payload

QByteArray MDocument::StorePayload(bool* ok) const
{
    // The payload is built in memory in the order LoadPayload reads it: version, heading, keyed
    // list. Nothing reaches the caller until the whole of it has succeeded.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, ArchiveStore);
    bool good = true;
    try {
        ar.WriteInt32(kPayloadVersion);
        m_heading.Serialize(ar);
        MSerializeHelper helper;
        // The datum owns the list from the start, so a set that cannot be copied frees the others.
        auto* list = new CObList;
        helper.addObject("GenericList", list, false, true);
        // The copies go into the file, while the document's own sets stay untouched in m_sets.
        // Their order in the list is the worksheet's order.
        for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
            list->AddTail(static_cast<const MGenerator*>(pos->element)->MakeReadOnlyCopy());
        AddPayloadFields(helper, *this);
        helper.store(ar);
    } catch (const MException& e) {
        MLogFile::Current()->log(3, "Storing EXCEPTION: %s", e.what());
        good = false;
    }
    // A failed write does not have to arrive as an exception, so the archive's error state is
    // asked as well, after the last write.
    if (ar.HasWriteError()) {
        MLogFile::Current()->log(3, "Storing EXCEPTION: %s", "the payload could not be written");
        good = false;
    }
    ar.Close();
    if (ok)
        *ok = good;
    // On failure the bytes written so far are dropped, and the caller gets an empty array along
    // with ok set to false.
    return good ? buffer.data() : QByteArray();
}

// qCompress puts the uncompressed length in front as four big-endian bytes, which
// LoadCompressedPayload checks before it inflates. Level -1 is zlib's default.
QByteArray MDocument::GetCompressedPayload(bool* ok) const
{
    bool good = false;
    const QByteArray payload = StorePayload(&good);
    if (ok)
        *ok = good;
    return good ? qCompress(payload, -1) : QByteArray();
}

bool MDocument::LoadCompressedPayload(const QByteArray& bytes, bool showMessages)
{
    // Without four bytes there is no length prefix to read.
    if (bytes.size() < 4)
        return RefuseCorrupted("block too short", showMessages);
    // The prefix is widened to 64 bits, and so is the limit it is compared with, so neither can
    // overflow. A 104-byte block may claim at most 100 * 1032 + 64 = 103264 bytes.
    const int64_t claimed = qFromBigEndian<quint32>(bytes.constData());
    if (claimed > (int64_t(bytes.size()) - 4) * kMaxInflateRatio + kInflateSlack)
        return RefuseCorrupted("block claims more than it can hold", showMessages);
    const QByteArray payload = qUncompress(bytes);
    // qUncompress returns an empty array for damaged data. A valid but empty block ends here too,
    // which is right because a payload has at least its version.
    if (payload.isEmpty())
        return RefuseCorrupted("block does not decompress", showMessages);
    return LoadPayload(payload, showMessages);
}

// Everything is read into locals and checked first; the members change only after the last point
// that can return false. A refused payload thus leaves the document as it was on entry.
bool MDocument::LoadPayload(const QByteArray& bytes, bool showMessages)
{
    MLogFile* log = MLogFile::Current();
    // QBuffer takes a pointer to a non-const array, hence the copy. QByteArray shares its data, so
    // no bytes are duplicated for reading.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);

    if (ar.BytesLeft() < 4)
        return RefuseCorrupted("payload too short", showMessages);
    const int32_t version = ar.ReadInt32();
    // Just a higher version is refused; a lower one is read by the same code.
    if (version > kPayloadVersion) {
        log->log(2, "Loading error - Payload version unknown: %i.  This is %i.", version, kPayloadVersion);
        if (showMessages)
            Warn(tr("Unable to Open Assignment"),
                 tr("The assignment you are trying to open was saved with a newer version of our software.  "
                    "Please update your software and try again.  (%1 loading %2)")
                     .arg(kPayloadVersion)
                     .arg(version));
        return false;
    }

    MHeading heading;
    MSerializeHelper helper;
    bool listRead = false;
    try {
        heading.Serialize(ar);
        // There are two ways to fail: an exception leads to the newer-version box, a false result
        // to the corrupted-file box.
        listRead = helper.load(ar);
    } catch (const MException& e) {
        log->log(3, "Loading EXCEPTION: %s", e.what());
        if (showMessages)
            WarnUnreadable();
        return false;
    }
    if (!listRead)
        return RefuseCorrupted("keyed list of another version", showMessages);

    std::unique_ptr<CObList> sets;
    // A payload without this list is accepted and gives a worksheet with no sets. A list that
    // TakeQuestionSetList turns down refuses the whole payload.
    if (CObject* object = helper.getObject("GenericList", true)) {
        sets.reset(TakeQuestionSetList(object));
        if (!sets)
            return RefuseCorrupted("question sets of a wrong class", showMessages);
    }

    // Every key falls back on the document's current value, which a reset made the default.
    int32_t startNumber = m_startNumber;
    // The locals start with the current values, so a key that is absent leaves its setting
    // unchanged.
    int32_t paperSize = m_paperSize;
    int32_t orientation = m_orientation;
    CRect margins = m_margins;
    int32_t answers = m_answersRevealed;
    int32_t columns = m_numColumns;
    CString unused;
    helper.getString("ProductName", unused);
    helper.getString("ProductVersion", unused);
    helper.getString("SaveTime", unused);
    helper.getInt("StartNum", startNumber);
    helper.getInt("PageSize", paperSize);
    helper.getInt("Orientation", orientation);
    helper.getRect("DesiredMargins", margins);
    helper.getInt("AnswersRevealed", answers);
    helper.getInt("NumColumns", columns);

    m_startNumber = startNumber;
    // Paper and orientation are set before the margins, because SetMargins refuses margins that
    // leave no usable page. In the other order they would be judged against the previous page.
    SetPaperSize(paperSize);
    if (!SetOrientation(orientation))
        log->log(2, "Loading - orientation %i ignored", orientation);
    if (!SetMargins(margins))
        log->log(2, "Loading - margins {l:%i, t:%i, r:%i, b:%i} leave no usable page; ignored", margins.left,
                 margins.top, margins.right, margins.bottom);
    m_answersRevealed = answers != 0 ? 1 : 0;
    // Other column counts are ignored and the current one stays.
    if (columns == 1 || columns == 2)
        SetNumColumns(columns);
    m_heading = heading;

    // One flag serves the whole loop, so the notice appears at most once per file, however many
    // sets stay read-only.
    bool readOnlyLeft = false;
    // Taking from the head and adding at the tail keeps the order. Each set leaves the temporary
    // list before it enters m_sets, so the two never hold it together.
    while (sets && !sets->IsEmpty()) {
        auto* set = static_cast<MGenerator*>(sets->RemoveHead());
        // The conversion may hand back a different object, so the returned pointer is the one to
        // keep.
        set = MReadOnlyGenerator::ConvertWhereKnown(set, readOnlyLeft);
        // Sets are appended to what m_sets already holds; nothing here empties it first.
        m_sets.AddTail(set);
    }

    if (readOnlyLeft && MPreferences::Current()->m_showReadOnlyNotice != 0) {
        MReadOnlyGeneratorWarningDlg notice(MainWindowForDialogs());
        MPrompts::Current()->ExecDialog(&notice);
    }
    return true;
}

// ---------------------------------------------------------------- container

bool MDocument::Serialize(CArchive& ar)
{
    MLogFile* log = MLogFile::Current();
    if (ar.IsStoring()) {
        // The block is made first: a payload that fails writes nothing at all.
        bool good = false;
        const QByteArray block = GetCompressedPayload(&good);
        if (!good) {
            log->log(3, "Storing error - the worksheet could not be written");
            return false;
        }
        for (int32_t magic : kMagic)
            ar.WriteInt32(magic);
        ar.WriteInt32(kFileVersion);
        ar.WriteInt32(kHeaderBytes);
        // The checksum covers the compressed block, so damage is found before anything is
        // inflated. The casts keep the 16 bits: 0xFFFE is stored as -2 and read back as 65534.
        ar.WriteInt16(int16_t(qChecksum(block.constData(), uint(block.size()))));
        ar.WriteInt32(block.size());
        ar.WriteRaw(block.constData(), block.size());
        if (ar.HasWriteError()) {
            log->log(3, "Storing error - the file could not be written");
            return false;
        }
        return true;
    }

    // A device that did not open is no file at all: no reader may run on it.
    QIODevice* device = ar.Device();
    if (!device || !device->isReadable()) {
        log->log(2, "Loading error - the file is not open for reading");
        return false;
    }
    // The older formats are tried first. When the probe declines, it puts the device back where it
    // was, so the magic numbers below are read from the same byte.
    if (ProbeLegacyFormat(ar)) {
        m_modified = false;
        return true;
    }
    log->log(1, "Loading from file - Using v3 logic");

    // Sixteen bytes are the four magic numbers. With fewer left, the loop reads nothing, and after
    // the first mismatch it stops reading.
    bool magicOk = ar.BytesLeft() >= 16;
    for (int32_t magic : kMagic) {
        if (magicOk && ar.ReadInt32() != magic)
            magicOk = false;
    }
    if (!magicOk) {
        log->log(2, "Loading error - File is probably corrupted (bad magic number)");
        Warn(tr("Corrupted File"),
             tr("The assignment you are trying to open does not appear to be a valid assignment file.  It may "
                "also be from a newer version of the software.  Please try updating your software and trying "
                "again."));
        return false;
    }

    if (ar.BytesLeft() < 4)
        return RefuseCorrupted("no version", true);
    const int32_t version = ar.ReadInt32();
    if (version > kFileVersion) {
        log->log(2, "Loading error - Serialize version unknown: %i.  This is %i.", version, kFileVersion);
        Warn(tr("Unable to Open Assignment"),
             tr("The assignment you are trying to open was saved with a newer version of our software.  Please "
                "update your software and try again.  (Error D2-%1 <-- %2)")
                 .arg(kFileVersion)
                 .arg(version));
        return false;
    }

    if (ar.BytesLeft() < 4)
        return RefuseCorrupted("no header", true);
    // Read as unsigned, a negative count becomes huge: -1 turns into 4294967295. It passes the
    // minimum check below and then fails the comparison with the bytes left.
    const uint32_t headerBytes = uint32_t(ar.ReadInt32());
    // This check also keeps the later subtraction of kHeaderBytes from wrapping around.
    if (headerBytes < uint32_t(kHeaderBytes)) {
        log->log(2, "Loading error - Illegal number of header bytes (%u)", headerBytes);
        Warn(tr("Unable to Open Assignment"),
             tr("The assignment you are trying to open was saved with a newer version of our software.  Please "
                "update your software and try again.  (Error D3-%1 B)")
                 .arg(headerBytes));
        return false;
    }

    // The checksum, the header bytes after it and the block length must all be there before any is
    // skipped or allocated.
    if (ar.BytesLeft() < 2 + int64_t(headerBytes - kHeaderBytes) + 4)
        return RefuseCorrupted("header longer than the file", true);
    const uint16_t checksum = uint16_t(ar.ReadInt16());
    // Extra header bytes are passed over in pieces, so their number never sizes a buffer. A count
    // of 5000 leaves 4998 to skip, in steps of 2048, 2048 and 902.
    for (int64_t skip = int64_t(headerBytes) - kHeaderBytes; skip > 0;) {
        char chunk[2048];
        const int step = int(std::min<int64_t>(skip, int64_t(sizeof chunk)));
        if (ar.ReadRaw(chunk, step) != step)
            return RefuseCorrupted("header longer than the file", true);
        skip -= step;
    }
    const int32_t blockLength = ar.ReadInt32();
    // The length is checked before it becomes an allocation. Zero passes here but cannot load,
    // since an empty block has no length prefix.
    if (blockLength < 0 || blockLength > ar.BytesLeft())
        return RefuseCorrupted("block length beyond the file", true);
    QByteArray block(blockLength, Qt::Uninitialized);
    if (ar.ReadRaw(block.data(), blockLength) != blockLength)
        return RefuseCorrupted("block cut short", true);

    if (qChecksum(block.constData(), uint(block.size())) != checksum) {
        log->log(2, "Loading error - File is probably corrupted (wrong checksum)");
        WarnCorrupted();
        return false;
    }
    // The failing step has already logged and shown its own box, so nothing is added here. The
    // modified flag is cleared only after a complete load.
    if (!LoadCompressedPayload(block, true))
        return false;
    m_modified = false;
    return true;
}

// ---------------------------------------------------------------- devices and files

bool MDocument::StoreToDevice(QIODevice* device)
{
    if (!device)
        return false;
    // The device is closed first because it may be open in another mode. It is closed again at the
    // end, so a caller has to reopen it before reading.
    device->close();
    // Truncated: a shorter worksheet must not leave the tail of a longer one behind.
    if (!device->open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    CArchive ar(device, ArchiveStore);
    bool ok = Serialize(ar);
    ar.Close();
    // Buffered data can fail as late as the flush, so its result counts. The flush stands on the
    // left of && so that it runs even when ok is already false.
    if (auto* file = qobject_cast<QFileDevice*>(device))
        ok = file->flush() && ok;
    device->close();
    return ok;
}

bool MDocument::LoadFromDevice(QIODevice* device)
{
    if (!device)
        return false;
    device->close();
    if (!device->open(QIODevice::ReadWrite))
        return false;
    // The reset waits until the device has opened, so a device that cannot be opened costs the
    // user nothing. It must precede the load, which takes missing settings from the current values
    // and appends its sets.
    Reset();
    CArchive ar(device, ArchiveLoad);
    const bool ok = Serialize(ar);
    ar.Close();
    device->close();
    return ok;
}

bool MDocument::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // The log and the box both take the shortened, escaped form. From here on, failures are
        // reported by Serialize.
        const QString shown = ShownFileName(fileName);
        const QString reason = file.errorString();
        MLogFile::Current()->log(2, "Cannot open '%s' for reading: %s", shown.toUtf8().constData(),
                                 reason.toUtf8().constData());
        Warn(tr("Unable to Open Assignment"), tr("The assignment '%1' could not be opened: %2.").arg(shown, reason));
        return false;
    }
    CArchive ar(&file, ArchiveLoad);
    const bool ok = Serialize(ar);
    ar.Close();
    return ok;
}

bool MDocument::StoreToFile(const QString& fileName)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a store that
    // fails midway leaves the earlier worksheet intact.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        MLogFile::Current()->log(3, "Storing error - cannot write '%s': %s", fileName.toUtf8().constData(),
                                 file.errorString().toUtf8().constData());
        return false;
    }
    CArchive ar(&file, ArchiveStore);
    const bool ok = Serialize(ar);
    ar.Close();
    if (!ok) {
        // The old file stays as it was; the half-written new one goes.
        file.cancelWriting();
        return false;
    }
    // The commit also fails when an earlier write to the file went wrong, so success is not
    // reported before it.
    if (!file.commit()) {
        MLogFile::Current()->log(3, "Storing error - cannot write '%s': %s", fileName.toUtf8().constData(),
                                 file.errorString().toUtf8().constData());
        return false;
    }
    return true;
}
