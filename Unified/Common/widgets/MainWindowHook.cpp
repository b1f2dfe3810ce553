// MainWindowHook: how the lower layers find the main window, the parent of the program's dialogs.
#include "MainWindowHook.h"

namespace {

MainWindowHook g_hook = nullptr;

} // namespace

void SetMainWindowHook(MainWindowHook hook)
{
    g_hook = hook;
}

QWidget* MainWindowForDialogs()
{
    return g_hook ? g_hook() : nullptr;
}
