// ProgramInfo: the product description: names, running version, document extension, file filters, update places.
#include "ProgramInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace {

// Keeps one product description reachable from the whole program. SetCurrent stores a pointer here
// without taking ownership, Current hands it out, and Initialise fills the record and passes its
// names on to QCoreApplication. Whoever registers a record must unregister it before destroying
// it.
ProgramInfo* g_currentInfo = nullptr;

// Configuration values: the maker's web domain and the host of its update page.
const char* const kOrganisationName = "Veskor Software";
const char* const kOrganisationDomain = "veskor-software.example";
const char* const kUpdatePage = "https://www.veskor-software.example/update/tbqsingleupdates.html";

} // namespace

ProgramInfo::ProgramInfo()
    : m_productNumber(0)
    , m_version(0, 0, 0, 1)
{
}

ProgramInfo* ProgramInfo::Current()
{
    if (g_currentInfo)
        return g_currentInfo;
    // Built by the first call that finds no record registered and shared by later ones, so callers
    // need no null check.
    static ProgramInfo empty;
    return &empty;
}

void ProgramInfo::SetCurrent(ProgramInfo* info)
{
    g_currentInfo = info;
}

QString ProgramInfo::tr(const char* text, const char* disambiguation, int n)
{
    return QCoreApplication::translate("ProgramInfo", text, disambiguation, n);
}

void ProgramInfo::Initialise()
{
    m_productNumber = 6;
    m_version.Set(2, 16, 20, 0);

    m_productName = "Zelmora Zudazeve";
    m_productNameTr = tr("Zelmora Zudazeve");
    m_subject = "Zudazeve";
    m_subjectTr = tr("Zudazeve");

    m_documentExtension = "qz-tb";
    m_updateFilePath = "/updates/TBQ-X.txt";
    m_updatePage = kUpdatePage;

    m_saveFilter = m_productNameTr + " (*.qz-tb)";

    // The collective entry lists every pattern of the entries before it.
    m_openFilter = m_productNameTr + " (*.qz-tb)";
    // Collected before the "All files" entry is appended, or *.* would join the collective entry.
    // With the single entry above, the list is just *.qz-tb.
    QStringList patterns;
    QRegularExpression pattern("\\*\\.[^ ()]+");
    for (auto it = pattern.globalMatch(m_openFilter); it.hasNext();) {
        QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > 0)
            patterns << match.captured();
    }
    m_openFilter += ";;" + tr("All Veskor Software files") + " (" + patterns.join(' ') + ")";
    m_openFilter += ";;" + tr("All files") + " (*.*)";

    // QSettings and QStandardPaths derive their places from these names; the untranslated product
    // name keeps them the same in every language.
    QCoreApplication::setOrganizationName(kOrganisationName);
    QCoreApplication::setApplicationName(m_productName.ToQString());
    QCoreApplication::setOrganizationDomain(kOrganisationDomain);
}
