// MPreferences: the user's defaults and options, kept in the settings group "Defaults".
#include "MPreferences.h"

#include "ProgramInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include <cmath>

namespace {

// Holds the user's options as plain fields and moves them to and from the toolkit's settings
// store. SetDefaults gives each field its starting value; Load takes those values as fallbacks for
// absent or unreadable entries and forces several options into their valid range; Save writes the
// fields back under the same keys. Code elsewhere reaches the record through Current(), which
// returns the registered one or a shared record of defaults. A new object is merely zeroed, so
// SetDefaults or Load has to run before its values mean anything.
MPreferences* g_currentPreferences = nullptr;

// A missing or unreadable value (text that is no integer, out of int32 range) gives the fallback.
int32_t ReadInt(const QSettings& settings, const char* key, int32_t fallback)
{
    // Through 64 bits: the toolkit's text-to-int conversion truncates silently.
    bool ok = false;
    // A store may keep numbers as text; ok turns false when the text is not an integer, and the
    // next line then gives the fallback.
    qlonglong value = settings.value(key, fallback).toLongLong(&ok);
    return ok && value >= INT32_MIN && value <= INT32_MAX ? int32_t(value) : fallback;
}

CString ReadString(const QSettings& settings, const char* key, const CString& fallback)
{
    return CString(settings.value(key, fallback.ToQString()).toString());
}

QDate ReadDate(const QSettings& settings, const char* key, const QDate& fallback)
{
    // A stored value of a type that cannot become a date gives the fallback.
    QVariant value = settings.value(key, fallback);
    return value.canConvert<QDate>() ? value.toDate() : fallback;
}

// Half away from zero; NaN and values beyond the int32 range are clamped rather than converted.
int32_t RoundHalfAway(double value)
{
    // Tested first because NaN fails both range comparisons below and would reach the integer
    // conversion.
    if (std::isnan(value))
        return 0;
    // Ties move away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    double rounded = std::round(value);
    if (rounded >= 2147483647.0)
        return INT32_MAX;
    if (rounded <= -2147483648.0)
        return INT32_MIN;
    return int32_t(rounded);
}

} // namespace

// Zeros are placeholders, not the defaults: m_numChoices, for example, is 0 here and 4 after
// SetDefaults.
MPreferences::MPreferences()
    : m_greatIntStyle(0)
    , m_combinatoricsStyle(0)
    , m_vectorStyle(0)
    , m_lineThickness(0.0)
    , m_tightLayout(0)
    , m_scramble(0)
    , m_showReadOnlyNotice(0)
    , m_mergeMethod(0)
    , m_autoCheckForUpdates(0)
    , m_showNotifications(0)
    , m_showTips(0)
    , m_multiThreaded(0)
    , m_warnOnHeadingClick(0)
    , m_sortBy(0)
    , m_useHttps(0)
    , m_largeToolbarIcons(0)
    , m_defaultPageSize(0)
    , m_defaultPageOrientation(0)
    , m_nameLine(0)
    , m_dateLine(0)
    , m_periodLine(0)
    , m_versionLine(0)
    , m_additionalLine(0)
    , m_numChoices(0)
    , m_noneOfThese(0)
    , m_showPunchHoles(0)
    , m_pageNum(0)
{
}

MPreferences* MPreferences::Current()
{
    if (g_currentPreferences)
        return g_currentPreferences;
    // Built once, on the first call without a registered record, so its translated texts keep the
    // language of that moment. All such callers share this one object, and a change made through
    // the pointer is seen by the others.
    static MPreferences defaults = [] {
        MPreferences p;
        p.SetDefaults();
        return p;
    }();
    return &defaults;
}

// The record is not taken over: the caller keeps it alive while registered and passes null before
// destroying it.
void MPreferences::SetCurrent(MPreferences* preferences)
{
    g_currentPreferences = preferences;
}

// Looks texts up under the fixed context "MPreferences", which translation files must use for
// these strings.
QString MPreferences::tr(const char* text, const char* disambiguation, int n)
{
    return QCoreApplication::translate("MPreferences", text, disambiguation, n);
}

// Assigns every field, so nothing of an earlier state survives. It reads ProgramInfo and the
// current translation, so the result depends on the language in force at the call.
void MPreferences::SetDefaults()
{
    m_greatIntStyle = 3;
    m_combinatoricsStyle = 0;
    m_vectorStyle = 0;
    m_lineThickness = 1.0;
    m_letters = "ABCDE";
    m_tightLayout = 0;
    m_scramble = 1;
    m_showReadOnlyNotice = 1;
    m_mergeMethod = 2;
    m_autoCheckForUpdates = 1;
    m_showNotifications = 1;
    m_showTips = 1;
    m_multiThreaded = 1;
    m_warnOnHeadingClick = 1;
    m_sortBy = 0;
    m_useHttps = 0;
    m_largeToolbarIcons = 0;
    m_defaultPageSize = 2;
    m_defaultPageOrientation = 0;
    // 0.675, 0.4, 0.5 and 0.3 inch.
    m_margins = CRect(972, 576, 720, 432);
    m_subtitle = CString(ProgramInfo::Current()->m_subjectTr);
    // The translated text becomes ordinary data: once Save has stored it, Load returns that
    // wording even if the language has changed.
    m_title = CString(tr("Assignment"));
    m_nameLineLabel = CString(tr("Name", "Name of student"));
    m_dateLineLabel = CString(tr("Date"));
    m_periodLineLabel = CString(tr("Period", "Period of school, ie period 2"));
    m_additionalLineLabel = CString();
    m_nameLine = 1;
    m_dateLine = 1;
    m_periodLine = 1;
    m_versionLine = 1;
    m_additionalLine = 0;
    m_numChoices = 4;
    m_noneOfThese = 0;
    m_showPunchHoles = 0;
    m_pageNum = 1;
    // Empty until Load finds a version that an earlier Save recorded.
    m_lastRunVersion = CString();
    m_lastUpdateCheck = QDate();
    m_nextNotificationCheck = QDate();
}

// Replaces every field. An absent key gives the default and not the value held before the call,
// because the fallbacks come from a fresh record.
void MPreferences::Load()
{
    // A default-constructed QSettings finds its store by the organization and application names
    // set on QCoreApplication, so these must be set before Load or Save runs.
    QSettings settings;
    settings.beginGroup("Defaults");
    MPreferences d;
    d.SetDefaults();

    int32_t v = ReadInt(settings, "GreatIntStyle", d.m_greatIntStyle);
    // An absent entry gives the default 3, while a stored value outside 1 to 3, such as 7, gives
    // 1.
    m_greatIntStyle = (v == 2 || v == 3) ? v : 1;
    // Any non-zero number counts as 1, here and for the vector style and the sort order.
    m_combinatoricsStyle = ReadInt(settings, "CombinatoricsStyle", d.m_combinatoricsStyle) ? 1 : 0;
    m_vectorStyle = ReadInt(settings, "VectorStyle", d.m_vectorStyle) ? 1 : 0;
    // Stored as whole hundredths: 125 is read as 1.25, and the default 1.0 is passed as 100 to
    // match.
    m_lineThickness = ReadInt(settings, "LineThickness", RoundHalfAway(d.m_lineThickness * 100.0)) / 100.0;
    m_letters = ReadString(settings, "Letters", d.m_letters);
    // Kept as a boolean in the store, unlike the other switches, so it is read with toBool and
    // turned into 0 or 1.
    m_tightLayout = settings.value("TightLayout", d.m_tightLayout == 1).toBool() ? 1 : 0;
    m_scramble = ReadInt(settings, "Scramble", d.m_scramble);
    m_showReadOnlyNotice = ReadInt(settings, "ShowReadOnlyNotice", d.m_showReadOnlyNotice);
    v = ReadInt(settings, "MergeMethod", d.m_mergeMethod);
    // A stored value out of range falls to 1 and not to the default 2, which applies only when the
    // entry is absent or unreadable.
    m_mergeMethod = (v >= 0 && v <= 2) ? v : 1;
    m_autoCheckForUpdates = ReadInt(settings, "Auto check for updates", d.m_autoCheckForUpdates);
    m_showNotifications = ReadInt(settings, "ShowNotifications", d.m_showNotifications);
    m_showTips = ReadInt(settings, "ShowTips", d.m_showTips);
    m_multiThreaded = ReadInt(settings, "MultiThreaded", d.m_multiThreaded);
    m_warnOnHeadingClick = ReadInt(settings, "WarnOnHeadingClick", d.m_warnOnHeadingClick);
    m_sortBy = ReadInt(settings, "Sort By", d.m_sortBy) ? 1 : 0;
    v = ReadInt(settings, "UseHttps", 0);
    // Save never writes 0, so 0 here means that no valid choice was found.
    m_useHttps = (v == 1 || v == 2) ? v : 0;
    m_largeToolbarIcons = ReadInt(settings, "LargeToolbarIcons", d.m_largeToolbarIcons);
    m_defaultPageSize = ReadInt(settings, "DefaultPageSize", d.m_defaultPageSize);
    m_defaultPageOrientation = ReadInt(settings, "DefaultPageOrientation", d.m_defaultPageOrientation);
    // Each side falls back separately, so one unreadable margin leaves the other three as stored.
    m_margins.left = ReadInt(settings, "Left", d.m_margins.left);
    m_margins.top = ReadInt(settings, "Top", d.m_margins.top);
    m_margins.right = ReadInt(settings, "Right", d.m_margins.right);
    m_margins.bottom = ReadInt(settings, "Bottom", d.m_margins.bottom);
    m_subtitle = ReadString(settings, "Subtitle", d.m_subtitle);
    m_title = ReadString(settings, "Title", d.m_title);
    m_nameLineLabel = ReadString(settings, "NameLineLabel", d.m_nameLineLabel);
    m_dateLineLabel = ReadString(settings, "DateLineLabel", d.m_dateLineLabel);
    m_periodLineLabel = ReadString(settings, "PeriodLineLabel", d.m_periodLineLabel);
    m_additionalLineLabel = ReadString(settings, "AdditionalLineLabel", d.m_additionalLineLabel);
    m_nameLine = ReadInt(settings, "NameLine", d.m_nameLine);
    m_dateLine = ReadInt(settings, "DateLine", d.m_dateLine);
    m_periodLine = ReadInt(settings, "PeriodLine", d.m_periodLine);
    // The key "Version" belongs to the heading's version line; the program version is kept under
    // "LastRunVersion".
    m_versionLine = ReadInt(settings, "Version", d.m_versionLine);
    m_additionalLine = ReadInt(settings, "AdditionalLine", d.m_additionalLine);
    m_numChoices = ReadInt(settings, "NumChoices", d.m_numChoices);
    v = ReadInt(settings, "NoneOfThese", d.m_noneOfThese);
    // Any number other than 0 and 1, negative ones included, is read as 2.
    m_noneOfThese = (v == 0 || v == 1) ? v : 2;
    m_showPunchHoles = ReadInt(settings, "ShowPunchHoles", d.m_showPunchHoles);
    m_pageNum = ReadInt(settings, "PageNum", d.m_pageNum);
    m_lastRunVersion = ReadString(settings, "LastRunVersion", d.m_lastRunVersion);
    m_lastUpdateCheck = ReadDate(settings, "LastUpdateCheck", d.m_lastUpdateCheck);
    m_nextNotificationCheck = ReadDate(settings, "NextNotificationCheck", d.m_nextNotificationCheck);
}

// Writes the fields as they stand, without range checks; Load does the limiting. Keys, spaces
// included, must match those in Load, or a value would silently return to its default.
void MPreferences::Save() const
{
    QSettings settings;
    settings.beginGroup("Defaults");
    settings.setValue("GreatIntStyle", m_greatIntStyle);
    settings.setValue("CombinatoricsStyle", m_combinatoricsStyle);
    settings.setValue("VectorStyle", m_vectorStyle);
    // Rounded because the product can fall just short of a whole number: 1.15 * 100.0 is slightly
    // below 115 in binary, and cutting it off would store 114.
    settings.setValue("LineThickness", RoundHalfAway(m_lineThickness * 100.0));
    settings.setValue("Letters", m_letters.ToQString());
    // Only the value 1 is stored as true, so any other number comes back as 0.
    settings.setValue("TightLayout", m_tightLayout == 1);
    settings.setValue("Scramble", m_scramble);
    settings.setValue("ShowReadOnlyNotice", m_showReadOnlyNotice);
    settings.setValue("MergeMethod", m_mergeMethod);
    settings.setValue("Auto check for updates", m_autoCheckForUpdates);
    settings.setValue("ShowNotifications", m_showNotifications);
    settings.setValue("ShowTips", m_showTips);
    settings.setValue("MultiThreaded", m_multiThreaded);
    settings.setValue("WarnOnHeadingClick", m_warnOnHeadingClick);
    settings.setValue("Sort By", m_sortBy);
    // Not chosen: a value stored earlier stays.
    if (m_useHttps != 0)
        settings.setValue("UseHttps", m_useHttps);
    settings.setValue("LargeToolbarIcons", m_largeToolbarIcons);
    settings.setValue("DefaultPageSize", m_defaultPageSize);
    settings.setValue("DefaultPageOrientation", m_defaultPageOrientation);
    settings.setValue("Left", m_margins.left);
    settings.setValue("Top", m_margins.top);
    settings.setValue("Right", m_margins.right);
    settings.setValue("Bottom", m_margins.bottom);
    settings.setValue("Subtitle", m_subtitle.ToQString());
    settings.setValue("Title", m_title.ToQString());
    settings.setValue("NameLineLabel", m_nameLineLabel.ToQString());
    settings.setValue("DateLineLabel", m_dateLineLabel.ToQString());
    settings.setValue("PeriodLineLabel", m_periodLineLabel.ToQString());
    settings.setValue("AdditionalLineLabel", m_additionalLineLabel.ToQString());
    settings.setValue("NameLine", m_nameLine);
    settings.setValue("DateLine", m_dateLine);
    settings.setValue("PeriodLine", m_periodLine);
    settings.setValue("Version", m_versionLine);
    settings.setValue("AdditionalLine", m_additionalLine);
    settings.setValue("NumChoices", m_numChoices);
    settings.setValue("NoneOfThese", m_noneOfThese);
    settings.setValue("ShowPunchHoles", m_showPunchHoles);
    settings.setValue("PageNum", m_pageNum);
    // Records the running program's version, not m_lastRunVersion. The member thus still tells
    // which version saved last before the most recent Load.
    settings.setValue("LastRunVersion", ProgramInfo::Current()->m_version.print(2).ToQString());
    settings.setValue("LastUpdateCheck", m_lastUpdateCheck);
    settings.setValue("NextNotificationCheck", m_nextNotificationCheck);
}

QSize MPreferences::ToolbarIconSize(int32_t devicePixelRatio) const
{
    // Only a ratio of exactly 2 picks the first pair. Large icons give 40 at ratio 2 and 30 at any
    // other ratio; small ones give 15 and 16.
    int side = devicePixelRatio == 2 ? (m_largeToolbarIcons ? 40 : 15) : (m_largeToolbarIcons ? 30 : 16);
    return QSize(side, side);
}
