// FuzzToolkit: the offscreen toolkit the drawing fuzz targets start once, for fonts and painting.
#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

// Started on the first input and kept for the run.
inline void StartOffscreenToolkit()
{
    static const bool started = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
        return true;
    }();
    (void)started;
}
