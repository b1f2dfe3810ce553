// MMFCDocument: the record of a worksheet in one of the two older file formats, which are read and never written.
#include "MMFCDocument.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "LogIndent.h"
#include "MArchiveException.h"
#include "MGenerator.h"
#include "MLoadingFutureVersionException.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MPrompts.h"
#include "MReadOnlyGenerator.h"
#include "MReadOnlyGeneratorWarningDlg.h"
#include "MSerializeHelper.h"
#include "MainWindowHook.h"
#include "OwnedObjectReads.h"
#include "QuestionSetList.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileDevice>
#include <QtCore/QtEndian>

#include <memory>

// Reads a worksheet of either older format into one record. Load looks at the first bytes without
// consuming them and picks the reader: version 1 is a fixed sequence of fields after the question
// sets, version 2 a list of values found by key. Both fill the same members over defaults that the
// constructor takes from the preferences. The record owns the question sets in its list, and a
// failed read deletes those already taken in. After a version 2 read, the sets also pass through a
// conversion that may replace them.
IMPLEMENT_SERIAL(MMFCDocument, CObject, 1)

namespace {

// The four numbers that open a version 2 file, stored as little-endian 32-bit values. All four
// must match in this order.
const int32_t kMfcMagic[4] = {8012006, 3132007, 8152008, 4082010};

QString MfcTr(const char* text)
{
    return QCoreApplication::translate("MFC Document", text);
}

void Warn(const char* title, const QString& text)
{
    MPrompts::Current()->Warning(MainWindowForDialogs(), MfcTr(title), text);
}

int16_t ReadCheckedInt16(CArchive& ar)
{
    RequireBytes(ar, 2);
    return ar.ReadInt16();
}

CRect ReadMargins(CArchive& ar)
{
    // Four 32-bit values, stored as left, top, right, bottom.
    RequireBytes(ar, 16);
    CRect r;
    r.left = ar.ReadInt32();
    r.top = ar.ReadInt32();
    r.right = ar.ReadInt32();
    r.bottom = ar.ReadInt32();
    return r;
}

} // namespace

// ---- Construction

MMFCDocument::MMFCDocument()
    : m_answersRevealed(0)
    , m_startNumber(1)
    , m_physicalPageSize(12240, 15840)
    , m_paperSizeCode(1)
    , m_orientation(1)
    , m_minMargins(360, 360, 360, 360)
    , m_documentVersion(1)
{
    // These defaults matter after loading too: version 1 files carry no labels and no switch for
    // the additional line, so those members keep the preferences' values.
    const MPreferences* prefs = MPreferences::Current();
    m_desiredMargins = prefs->m_margins;
    // The page size is the paper less the margins. With 720 twips on each side, 12240 by 15840
    // becomes 10800 by 14400.
    m_pageSize = CPoint(m_physicalPageSize.x - prefs->m_margins.left - prefs->m_margins.right,
                        m_physicalPageSize.y - prefs->m_margins.top - prefs->m_margins.bottom);
    m_subtitle = prefs->m_subtitle;
    m_title = prefs->m_title;
    m_nameLabel = prefs->m_nameLineLabel;
    m_dateLabel = prefs->m_dateLineLabel;
    m_periodLabel = prefs->m_periodLineLabel;
    m_additionalLabel = prefs->m_additionalLineLabel;
    m_includeNameLine = prefs->m_nameLine;
    m_includeDateLine = prefs->m_dateLine;
    m_includePeriodLine = prefs->m_periodLine;
    m_includeAdditionalField = prefs->m_additionalLine;
    m_includeVersion = prefs->m_versionLine;
}

MMFCDocument::~MMFCDocument()
{
    DeleteSets();
}

void MMFCDocument::DeleteSets()
{
    // Each set leaves the list before it is deleted, so the list ends up empty and a second call
    // does nothing.
    while (!m_sets.IsEmpty())
        delete static_cast<MGenerator*>(m_sets.RemoveHead());
}

// ---- Reading

bool MMFCDocument::Load(CArchive& ar, bool quiet, bool noNotice)
{
    MLogFile* log = MLogFile::Current();
    QIODevice* device = ar.Device();
    if (!device) {
        log->log(3, "Loading - ERROR: pFile == NULL");
        return false;
    }
    // Reads from memory are logged at level 0, those from other devices at level 1.
    const bool memory = qobject_cast<QBuffer*>(device) != nullptr;
    const char* source = memory ? "memory" : "file";
    const int32_t level = memory ? 0 : 1;
    log->log(level, "Loading from %s - Begin", source);

    const auto* file = qobject_cast<QFileDevice*>(device);
    const QByteArray fileName = file ? file->fileName().toUtf8() : QByteArray();
    const qint64 position = device->pos();
    const qint64 size = device->size();
    log->log(level, "Loading from %s - Info {%llu, %llu, '%s'}", source, (unsigned long long)position,
             (unsigned long long)size, fileName.constData());

    // Peeking leaves the device where it was, so version 1 data can still be read from its first
    // byte. Anything shorter than the 16 bytes of magic numbers plus one more is taken as version
    // 1.
    bool version2 = false;
    if (ar.BytesLeft() >= 17) {
        log->log(0, "Loading from %s - Reading flags", source);
        const QByteArray flags = device->peek(16);
        version2 = flags.size() == 16;
        for (int i = 0; i < 4 && version2; ++i)
            version2 = qFromLittleEndian<qint32>(flags.constData() + 4 * i) == kMfcMagic[i];
    }

    if (!version2) {
        log->log(level, "Loading from %s - Using v1 logic", source);
        try {
            ReadVersion1(ar);
        } catch (const MException& e) {
            // The read may fail after some sets were added, so they are deleted here. Other
            // members keep whatever was read before the failure.
            DeleteSets();
            log->log(3, "Loading from %s v1 - EXCEPTION: %s", source, e.what());
            if (!quiet)
                Warn("Unexpected Error",
                     MfcTr("Sorry, we were unable to open this assignment.\n\nIf it was created with a different "
                        "program, it must be saved by\nversion 1.45 or greater of that program before it can be "
                        "opened by this program.\n\nYou may also want to check this program for updates and try "
                        "again."));
            return false;
        }
        return true;
    }

    if (!ReadVersion2(ar, source, level, quiet)) {
        DeleteSets();
        return false;
    }
    bool readOnlyLeft = false;
    log->log(level, "Loading from %s - Phase 4", source);
    {
        LogIndent indent;
        readOnlyLeft = ConvertWrappers();
    }
    log->log(level, "Loading from %s - Finished", source);
    // The notice needs all four: a read-only set remaining, a source with a file name, the
    // preference switched on, and a caller that did not suppress it. A read from a memory buffer
    // has no name and so never shows it.
    if (readOnlyLeft && !fileName.isEmpty() && MPreferences::Current()->m_showReadOnlyNotice != 0 && !noNotice) {
        MReadOnlyGeneratorWarningDlg notice(MainWindowForDialogs());
        MPrompts::Current()->ExecDialog(&notice);
    }
    return true;
}

void MMFCDocument::ReadVersion1(CArchive& ar)
{
    RequireBytes(ar, 2);
    const uint32_t count = ar.ReadCount();
    ar.CheckElementCount(int64_t(count), 2);
    for (uint32_t i = 0; i < count; ++i) {
        // A reference back to an object already read leaves the map count as it was. Adding that
        // object would put one pointer in the list twice, and DeleteSets would delete it twice.
        const int32_t mapped = ar.MapCount();
        CObject* object = ReadOwnedObject(ar, nullptr);
        // Only a new question set made by this read belongs to the record.
        if (object && ar.MapCount() == mapped)
            MArchiveCorruptData().raise();
        // A null object fails this cast as well, so the list holds only real question sets and the
        // static casts elsewhere rely on that.
        if (!dynamic_cast<MGenerator*>(object)) {
            DeleteReadObject(object);
            MArchiveCorruptData().raise();
        }
        m_sets.AddTail(object);
    }
    // The layout number comes after the sets, not at the start of the data; 1 is the only one
    // accepted.
    if (ReadCheckedInt32(ar) != 1)
        ThrowFutureVersionException();
    // These fields have no keys, so the order and width of each read are the format. Paper size
    // and orientation take 16 bits, the other numbers 32.
    m_startNumber = ReadCheckedInt32(ar);
    m_pageSize.x = ReadCheckedInt32(ar);
    m_pageSize.y = ReadCheckedInt32(ar);
    m_physicalPageSize.x = ReadCheckedInt32(ar);
    m_physicalPageSize.y = ReadCheckedInt32(ar);
    m_paperSizeCode = ReadCheckedInt16(ar);
    m_orientation = ReadCheckedInt16(ar);
    m_subtitle = ReadCheckedString(ar);
    m_title = ReadCheckedString(ar);
    m_documentVersion = ReadCheckedInt32(ar);
    m_includeNameLine = ReadCheckedInt32(ar);
    m_includeDateLine = ReadCheckedInt32(ar);
    m_includePeriodLine = ReadCheckedInt32(ar);
    m_includeVersion = ReadCheckedInt32(ar);
    m_desiredMargins = ReadMargins(ar);
    m_minMargins = ReadMargins(ar);
    // The first set speaks for the whole worksheet; without sets the answers count as hidden.
    m_answersRevealed = m_sets.IsEmpty() ? 0 : (static_cast<MGenerator*>(m_sets.GetHead())->AreAnswersShown() ? 1 : 0);
}

bool MMFCDocument::ReadVersion2(CArchive& ar, const char* source, int32_t level, bool quiet)
{
    MLogFile* log = MLogFile::Current();
    log->log(level, "Loading from %s - Using v2 logic", source);
    // Sixteen bytes of magic numbers and four of serial version. Load has already compared the
    // magic numbers, so the loop only steps over them.
    RequireBytes(ar, 20);
    for (int i = 0; i < 4; ++i)
        ar.ReadInt32();
    const int32_t serial = ar.ReadInt32();
    log->log(0, "Loading from %s - Serial version is %i", source, serial);
    if (serial != 1) {
        log->log(2, "Loading from %s - Version %i is unknown. Failing.", source, serial);
        if (!quiet)
            Warn("Loading From a Newer Version",
                 MfcTr("You are attempting to load an unknown version (P2-%1).\n\nThis file was probably saved with a "
                    "newer version of the software.\n\nPlease check for updates and try to open this file again "
                    "(click Help > Check for updates).")
                     .arg(serial));
        return false;
    }

    MSerializeHelper helper;
    bool listRead = false;
    try {
        listRead = helper.load(ar);
    } catch (const MException& e) {
        log->log(3, "Loading from %s - EXCEPTION: %s", source, e.what());
        if (!quiet)
            Warn("Unexpected Error",
                 MfcTr("Sorry, we were unable to open this assignment.\n\nThis may be because it was created with a "
                    "newer version of our software.\n\nPlease check for updates and try to open this file again."));
        return false;
    }
    if (!listRead) {
        log->log(2, "Loading from %s - the keyed list is of another version", source);
        return false;
    }

    log->log(level, "Loading from %s - Phase 2", source);
    // Holds the list itself, so it is freed on each way out. A file without this key is not an
    // error and gives a worksheet with no question sets.
    std::unique_ptr<CObList> sets;
    if (CObject* object = helper.getObject("GenericList", true)) {
        sets.reset(TakeQuestionSetList(object));
        if (!sets) {
            log->log(2, "Loading from %s - the question sets are of a wrong class", source);
            return false;
        }
    }
    log->log(level, "Loading from %s - Phase 3", source);
    ReadKeys(helper);
    if (sets) {
        // The pointers are added to the record's list, then the temporary list is emptied so that
        // the sets are held in one place only.
        m_sets.AddTailList(*sets);
        sets->RemoveAll();
    }
    if (!m_sets.IsEmpty())
        m_answersRevealed = static_cast<MGenerator*>(m_sets.GetHead())->AreAnswersShown() ? 1 : 0;
    return true;
}

void MMFCDocument::ReadKeys(MSerializeHelper& helper)
{
    // The product's name and version are read into a throwaway string; nothing here depends on
    // them.
    CString unused;
    helper.getString("ProductName", unused);
    helper.getString("ProductVersion", unused);
    helper.getInt("StartNum", m_startNumber);
    helper.getInt("DocVersion", m_documentVersion);
    helper.getInt("IncludeNameLine", m_includeNameLine);
    helper.getInt("IncludeDateLine", m_includeDateLine);
    helper.getInt("IncludePeriodLine", m_includePeriodLine);
    helper.getInt("IncludeVersion", m_includeVersion);
    helper.getInt("IncludeAdditionalField", m_includeAdditionalField);
    // The helper delivers 32-bit numbers while this member has 16, so the value goes through a
    // local and is stored only when the helper reports success.
    int32_t value = m_paperSizeCode;
    if (helper.getInt("PaperSizeCode", value))
        m_paperSizeCode = int16_t(value);
    value = m_orientation;
    if (helper.getInt("Orientation", value))
        m_orientation = int16_t(value);
    helper.getString("Subtitle", m_subtitle);
    helper.getString("Title", m_title);
    helper.getString("NameLabel", m_nameLabel);
    helper.getString("DateLabel", m_dateLabel);
    helper.getString("PeriodLabel", m_periodLabel);
    helper.getString("AdditionalLabel", m_additionalLabel);
    helper.getSize("PageSize", m_pageSize);
    helper.getSize("PhysicalPageSize", m_physicalPageSize);
    helper.getRect("DesiredMargins", m_desiredMargins);
    helper.getRect("MinMargins", m_minMargins);
}

bool MMFCDocument::ConvertWrappers()
{
    bool readOnlyLeft = false;
    // Each set is taken out, offered for conversion, and whatever comes back is appended, so the
    // order of the questions is kept. The result may be another object, so the old pointer must
    // not be used afterwards.
    CObList converted;
    while (!m_sets.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(m_sets.RemoveHead());
        set = MReadOnlyGenerator::ConvertWhereKnown(set, readOnlyLeft);
        converted.AddTail(set);
    }
    // The record's list is empty by now and simply receives the converted sets in order.
    m_sets.AddTailList(converted);
    converted.RemoveAll();
    return readOnlyLeft;
}
