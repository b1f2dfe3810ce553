// MApplicationGlobals: the one application object holding the product description, preferences, log and document.
#include "MApplicationGlobals.h"

#include "ClassRegistry.h"
#include "DefaultMathFontSlot.h"
#include "MainWindowHook.h"
#include "MathFonts.h"
#include "ProxySettings.h"
#include "StaticInitOrder.h"
#include "SystemDescriptionText.h"

#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QSslSocket>

namespace {

// The instance whose members the lower layers reach; a later instance never takes its place.
MApplicationGlobals* g_registered = nullptr;

// The window is looked up on each call through a QPointer, so the hook can be set before the
// window exists and returns null after it is destroyed.
QWidget* RegisteredMainWindow()
{
    return g_registered ? g_registered->m_mainWindow.data() : nullptr;
}

} // namespace

// Constructed before main, when there is no toolkit application yet. Work that needs one belongs
// in Initialise, not in the constructor.
MApplicationGlobals theApp WS_INIT_ORDER(InitOrderApplicationGlobals);

MApplicationGlobals::MApplicationGlobals()
    : m_defaultMathFont(nullptr)
    , m_log("Set_Below.txt", 1, 1)
    , m_networkManager(nullptr)
{
    // A later instance leaves the registrations alone, so the lower layers keep using the first
    // one.
    if (g_registered)
        return;
    g_registered = this;
    // The slot receives the address of the pointer, not a font: a font stored through it later
    // lands in this member, and the destructor deletes it.
    SetDefaultMathFontSlot(&m_defaultMathFont);
    ProgramInfo::SetCurrent(&m_programInfo);
    MPreferences::SetCurrent(&m_preferences);
    MLogFile::SetCurrent(&m_log);
    MDocument::SetCurrent(&m_document);
    SetMainWindowHook(&RegisteredMainWindow);
}

MApplicationGlobals::~MApplicationGlobals()
{
    delete m_defaultMathFont;
    // The slot may still point at this member, so it must not keep the address of the deleted
    // font.
    m_defaultMathFont = nullptr;
    ClassRegistry::FreeRegistry();
    // Only the registered instance withdraws the pointers. It does so in the destructor body,
    // before the members they point to are destroyed.
    if (g_registered == this) {
        SetDefaultMathFontSlot(nullptr);
        ProgramInfo::SetCurrent(nullptr);
        MPreferences::SetCurrent(nullptr);
        MLogFile::SetCurrent(nullptr);
        MDocument::SetCurrent(nullptr);
        SetMainWindowHook(nullptr);
        g_registered = nullptr;
    }
}

void MApplicationGlobals::Initialise()
{
    // The organisation and application names decide where settings and the log live.
    m_programInfo.Initialise();
    // Defaults go in first, so a preference that Load does not set still has a value.
    m_preferences.SetDefaults();
    m_preferences.Load();
    m_document.Reset();
    // A freshly reset document counts as unmodified at start-up.
    m_document.SetModified(false);

    QString folder = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    if (!folder.endsWith('/'))
        folder += '/';
    m_log.SetFileName(CString(folder + "debug.log"));
    // The handler is installed after the file name is set, so messages it passes on do not go to
    // the placeholder name given in the constructor.
    InstallLogMessageHandler(&m_log);
    WriteLogHeader();
    // This must come before ApplyProxySettings, which returns early while the manager is null.
    m_networkManager = new QNetworkAccessManager(QCoreApplication::instance());
    ApplyProxySettings();
    LogSslSupport();
    // Fonts can only be asked for once a GUI application exists; the check logs its own warning.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        CheckMathFonts();
}

void MApplicationGlobals::WriteLogHeader()
{
    m_log.log(1, " ");
    m_log.log(1, " ");
    m_log.log(1, "%s", QByteArray(75, '-').constData());
    // The strings from print and the CString conversions are temporaries that live until the end
    // of the whole statement, so their pointers stay valid during the log call but must not be
    // kept.
    m_log.log(1, "%s - v%s", m_programInfo.m_productName.GetString(), m_programInfo.m_version.print(2).GetString());
    m_log.log(1, "%s", CString(SystemDescriptionText()).GetString());
    // QT_VERSION_STR is fixed when the program is built, while qVersion reports the library loaded
    // at run time; the two can differ.
    m_log.log(1, "Built with Qt %s (%s)", QT_VERSION_STR, CString(QSysInfo::buildAbi()).GetString());
    m_log.log(1, "Running on Qt %s", qVersion());
}

void MApplicationGlobals::LogSslSupport()
{
    if (!QSslSocket::supportsSsl()) {
        m_log.log(2, "SSL is not supported");
        return;
    }
    m_log.log(1, "Note: Messages \"QSslSocket: cannot resolve SSLv2\" relate to an insecure protocol and are not "
                 "errors.");
    // The version number is a signed long, and the cast matches it to %08lX, which pads to eight
    // hex digits: 0x1000 prints as 00001000.
    m_log.log(1, "Using SSL library = %s (%08lX)", CString(QSslSocket::sslLibraryVersionString()).GetString(),
              static_cast<unsigned long>(QSslSocket::sslLibraryVersionNumber()));
    m_log.log(1, "Qt SSL built with = %s (%08lX)", CString(QSslSocket::sslLibraryBuildVersionString()).GetString(),
              static_cast<unsigned long>(QSslSocket::sslLibraryBuildVersionNumber()));
}

void MApplicationGlobals::ApplyProxySettings()
{
    // Older versions kept the proxy password in the settings; it now lives in the secret store only.
    if (RemoveProxyPasswordFromSettings())
        m_log.log(1, "Removed a proxy password kept in the settings; it must be entered again.");
    // The password clean-up above has to happen even without a network manager, so this check
    // follows it.
    if (!m_networkManager)
        return;
    QSettings settings;
    // With nothing stored the choice is 1, the system proxy. A stored "2" converts to 2 and
    // selects the custom proxy, while "abc" clears ok and the function returns.
    const QVariant stored = settings.value("Proxy/ProxyChoice");
    bool ok = true;
    // A choice that is not a number is as unknown as choice 3: nothing changes.
    const int choice = stored.isValid() ? stored.toInt(&ok) : 1;
    if (!ok)
        return;
    switch (choice) {
    case 0:
        m_log.log(1, "Proxy selection: None");
        // NoProxy is passed explicitly because a default-constructed QNetworkProxy means the
        // application-wide proxy, not a direct connection.
        m_networkManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy, QString(), 0, QString(), QString()));
        break;
    case 1: {
        const QNetworkProxy proxy = SystemProxy();
        // The system may itself answer that no proxy applies; the manager is then set as for
        // choice 0, which also replaces a proxy from an earlier call.
        if (proxy.type() == QNetworkProxy::NoProxy) {
            m_networkManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy, QString(), 0, QString(), QString()));
            m_log.log(1, "No system proxy detected.  Not using a proxy");
        } else {
            m_log.log(1, "Using the system proxy");
            LogProxyDescription(proxy);
            m_networkManager->setProxy(proxy);
        }
        break;
    }
    case 2: {
        const QNetworkProxy proxy = CustomProxyFromSettings();
        m_log.log(1, "Using a custom proxy");
        LogProxyDescription(proxy);
        m_networkManager->setProxy(proxy);
        break;
    }
    // Any other number leaves the manager with the proxy it already has.
    default:
        break;
    }
}
