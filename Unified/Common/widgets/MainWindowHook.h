// MainWindowHook: how the lower layers find the main window, the parent of the program's dialogs.
#pragma once

class QWidget;

// The application supplies the hook; without one (tools, tests) or before the window exists the
// answer is null, and dialogs then have no parent.
using MainWindowHook = QWidget* (*)();

void SetMainWindowHook(MainWindowHook hook);
QWidget* MainWindowForDialogs();
