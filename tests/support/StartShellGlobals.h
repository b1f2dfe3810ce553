// StartShellGlobals: the application globals started once per test process, with settings and data of its own.
#pragma once

#include "MApplicationGlobals.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

// Settings and data go to folders of this test process alone (tests run side by side); the globals
// start once per process. Only for tests that link the shell.
inline void StartShellGlobals()
{
    static QTemporaryDir home;
    static bool started = false;
    if (!started) {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath("config"));
        theApp.Initialise();
        started = true;
    }
    QSettings().clear();
}
