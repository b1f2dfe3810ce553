// MMFCDialog: the base of option dialogs, binding their controls to plain member variables.
#include "MMFCDialog.h"

MMFCDialog::MMFCDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::accepted, this, &MMFCDialog::onAccepted);
}

void MMFCDialog::UpdateData(bool saving)
{
    CDataExchange dx(saving);
    DoDataExchange(&dx);
}

void MMFCDialog::DoDataExchange(CDataExchange*)
{
}

void MMFCDialog::onAccepted()
{
    UpdateData(true);
}
