// MColorDialogs: the colour dialog, through one installable instance.
#include "MColorDialogs.h"

#include <QtWidgets/QColorDialog>

namespace {

// Sends colour questions to the installed instance, or failing that to a shared Qt one, whose
// modal dialog blocks the caller until it closes.
MColorDialogs* g_currentColorDialogs = nullptr;

} // namespace

MColorDialogs* MColorDialogs::Current()
{
    if (g_currentColorDialogs)
        return g_currentColorDialogs;
    static MQtColorDialogs toolkit;
    return &toolkit;
}

void MColorDialogs::SetCurrent(MColorDialogs* dialogs)
{
    g_currentColorDialogs = dialogs;
}

bool MQtColorDialogs::ChooseColor(QWidget* parent, const QColor& initial, QColor* chosen)
{
    QColorDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only on acceptance; a null chosen still returns true, without the colour.
    if (chosen)
        *chosen = dialog.currentColor();
    return true;
}
