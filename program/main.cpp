// The program's entry point: the application, the globals, the main window and the event loop.
#include "InstallOnlineServices.h"
#include "LoadTranslation.h"
#include "MApplicationGlobals.h"
#include "MainWindow.h"
#include "RandomNumbers.h"
#include "SupplyCustomDialogs.h"
#include "TopicClasses.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

int main(int argc, char* argv[])
{
    auto* app = new QApplication(argc, argv);
    LoadTranslation(QStringLiteral("common_en"));
    RegisterTopicClasses();
    SupplyCustomDialogs();
    theApp.Initialise();
    InstallOnlineServices();
    SeedRandom();
    // The window's constructor queued loadSettings(); both timers have zero delay, so it runs first.
    auto* window = new MainWindow;
    theApp.m_mainWindow = window;
    QTimer::singleShot(0, window, &MainWindow::applicationStartup);
    const int result = app->exec();
    delete window;
    delete app;
    return result;
}
