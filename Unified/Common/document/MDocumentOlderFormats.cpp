// MDocument: opening worksheets saved in the two older formats.
#include "MDocument.h"

#include "CArchive.h"
#include "MException.h"
#include "MGenerator.h"
#include "MLogFile.h"
#include "MMFCDocument.h"
#include "MPreferences.h"

#include <QtCore/QIODevice>

#include <cmath>

namespace {

constexpr int32_t OlderPaperA4 = 0;
constexpr int32_t OlderPaperLetter = 2;
constexpr int32_t OlderPaperLegal = 3;

// The paper from the physical page size in twips; the record's own paper code is not trusted.
int32_t PaperFromPhysicalSize(const CPoint& size)
{
    if (std::fabs(size.x - 11905.92) < 72 && std::fabs(size.y - 16837.92) < 72)
        return OlderPaperA4;
    if (size.x == 12240 && size.y == 20160)
        return OlderPaperLegal;
    return OlderPaperLetter;
}

} // namespace

bool MDocument::ProbeLegacyFormat(CArchive& ar)
{
    QIODevice* device = ar.Device();
    if (!device)
        return false;
    const qint64 position = device->pos();
    MMFCDocument record;
    bool accepted = false;
    try {
        accepted = record.Load(ar, true, false);
    } catch (const MException& e) {
        MLogFile::Current()->log(2, "Older format - EXCEPTION: %s", e.what());
        accepted = false;
    }
    if (!accepted) {
        device->seek(position);
        return false;
    }
    ImportLegacy(record);
    return true;
}

void MDocument::ImportLegacy(MMFCDocument& record)
{
    m_orientation = record.m_orientation == 2 ? 1 : 0;
    // The paper comes first: the margins are checked against it.
    SetPaperSize(PaperFromPhysicalSize(record.m_physicalPageSize));
    // Margins that leave no usable page are not taken; the reset's stay.
    if (!SetMargins(record.m_desiredMargins))
        MLogFile::Current()->log(2, "Loading - margins {l:%i, t:%i, r:%i, b:%i} leave no usable page; ignored",
                                 record.m_desiredMargins.left, record.m_desiredMargins.top,
                                 record.m_desiredMargins.right, record.m_desiredMargins.bottom);
    m_tightLayout = MPreferences::Current()->m_tightLayout;
    m_answersRevealed = record.m_answersRevealed != 0 ? 1 : 0;
    m_startNumber = record.m_startNumber;
    m_modified = false;
    m_numColumns = 2;
    m_heading.CopyFromLegacyDocument(record);
    DeleteAllSets();
    m_sets.AddTailList(record.m_sets);
    record.m_sets.RemoveAll();
}
