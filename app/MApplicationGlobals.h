// MApplicationGlobals: the one application object holding the product description, preferences, log and document.
#pragma once

#include "MDocument.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QFont;
class QNetworkAccessManager;

// A static built before the entry point; the first instance registers its members as the
// ones the lower layers reach (MLogFile::Current, MPreferences::Current, ProgramInfo::Current,
// MDocument::Current, DefaultMathFontSlot, MainWindowForDialogs).
class MApplicationGlobals
{
public:
    MApplicationGlobals();
    ~MApplicationGlobals();

    MApplicationGlobals(const MApplicationGlobals&) = delete;
    MApplicationGlobals& operator=(const MApplicationGlobals&) = delete;

    // Run once by the entry point after the toolkit application exists.
    void Initialise();
    void WriteLogHeader();
    void LogSslSupport();
    // Gives the network manager the proxy of the settings group "Proxy"; run at start-up and whenever the
    // user changes the proxy.
    void ApplyProxySettings();

    QFont* m_defaultMathFont;  // owned; created on first use by the typesetter
    ProgramInfo m_programInfo;
    MPreferences m_preferences;
    MLogFile m_log;
    MDocument m_document;  // the one open worksheet
    // The parent of the dialogs; set once the main window exists, null again when it is gone.
    QPointer<QWidget> m_mainWindow;
    // Owned by the toolkit application; every HTTP request goes through it.
    QNetworkAccessManager* m_networkManager;
};

extern MApplicationGlobals theApp;
