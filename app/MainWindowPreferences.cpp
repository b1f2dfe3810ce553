// MainWindow: the preferences dialog and the about box.
#include "MainWindow.h"

#include "MAboutBox.h"
#include "MPreferencesDlg.h"
#include "MPrompts.h"
#include "MScreenAssignment.h"

void MainWindow::on_actionPreferences_triggered()
{
    MPreferencesDlg dialog(this);
    // The dialog has already handed its changes to the preferences and the worksheet.
    if (MPrompts::Current()->ExecDialog(&dialog) != 0) {
        RefreshWindow();
        screenAssignment()->redrawAllPages();
        repaint();
    }
}

void MainWindow::on_actionAbout_triggered()
{
    MAboutBox dialog(this);
    MPrompts::Current()->ExecDialog(&dialog);
}
