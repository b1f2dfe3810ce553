// MFixedSizeDialog: the base of the small dialogs that are not resized and show no context-help button.
#include "MFixedSizeDialog.h"

MFixedSizeDialog::MFixedSizeDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
}
