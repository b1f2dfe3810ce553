// MPreferences: the user's defaults and options, kept in the settings group "Defaults".
#pragma once

#include "CRect.h"
#include "CString.h"

#include <QtCore/QDate>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <cstdint>

class MHeading;

// Read directly by drawing code, generators, the document and the main window; edited in place.
class MPreferences
{
public:
    MPreferences();

    // The application's record; a defaulted stand-in while none is registered.
    static MPreferences* Current();
    // The application globals register their record here; null unregisters it.
    static void SetCurrent(MPreferences* preferences);

    void SetDefaults();
    void Load();
    void Save() const;

    QSize ToolbarIconSize(int32_t devicePixelRatio) const;
    // Defined by the document layer, which owns the heading.
    MHeading CreateDefaultHeading() const;

    static QString tr(const char* text, const char* disambiguation = nullptr, int n = -1);

    int32_t m_greatIntStyle;       // 1 bracket, 2 hollow bracket, 3 floor
    int32_t m_combinatoricsStyle;  // 0 subscript, 1 function
    int32_t m_vectorStyle;         // 0 bold, 1 arrow
    double m_lineThickness;        // factor on diagram lines; stored times 100
    CString m_letters;
    int32_t m_tightLayout;         // 0 spacious, 1 tight
    int32_t m_scramble;
    int32_t m_showReadOnlyNotice;
    int32_t m_mergeMethod;         // 0 group, 1 end to end, 2 ask (the application asks)
    int32_t m_autoCheckForUpdates;
    int32_t m_showNotifications;
    int32_t m_showTips;
    int32_t m_multiThreaded;
    int32_t m_warnOnHeadingClick;
    int32_t m_sortBy;              // index of the topic-catalogue order
    int32_t m_useHttps;            // 2 plain HTTP; 0 and 1 HTTPS where supported
    int32_t m_largeToolbarIcons;
    int32_t m_defaultPageSize;
    int32_t m_defaultPageOrientation;
    CRect m_margins;               // twips
    CString m_subtitle;
    CString m_title;
    CString m_nameLineLabel;
    CString m_dateLineLabel;
    CString m_periodLineLabel;
    CString m_additionalLineLabel;
    int32_t m_nameLine;
    int32_t m_dateLine;
    int32_t m_periodLine;
    int32_t m_versionLine;
    int32_t m_additionalLine;
    int32_t m_numChoices;
    int32_t m_noneOfThese;         // 0 never, 1 half the questions, 2 always
    int32_t m_showPunchHoles;
    int32_t m_pageNum;
    CString m_lastRunVersion;
    QDate m_lastUpdateCheck;
    QDate m_nextNotificationCheck;
};
