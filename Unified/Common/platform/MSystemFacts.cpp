// MSystemFacts: the computer's desktop, screens and default printer, through one installable instance.
#include "MSystemFacts.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrinterInfo>

namespace {

// Answers questions about screens and the default printer from the installed instance or the
// toolkit's. The screen facts first check for a GUI application, so a console program gets an
// empty size and a count of 0.
MSystemFacts* g_currentSystemFacts = nullptr;

bool HasGuiApplication()
{
    // The cast gives null both without an application object and with a plain QCoreApplication.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

MSystemFacts* MSystemFacts::Current()
{
    if (g_currentSystemFacts)
        return g_currentSystemFacts;
    static MQtSystemFacts toolkit;
    return &toolkit;
}

void MSystemFacts::SetCurrent(MSystemFacts* facts)
{
    g_currentSystemFacts = facts;
}

QSize MQtSystemFacts::DesktopSize()
{
    const QScreen* screen = HasGuiApplication() ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->virtualSize() : QSize();
}

int MQtSystemFacts::ScreenCount()
{
    return HasGuiApplication() ? QGuiApplication::screens().size() : 0;
}

QString MQtSystemFacts::DefaultPrinterMakeAndModel()
{
    return QPrinterInfo::defaultPrinter().makeAndModel();
}
