// SupplyCustomDialogs: hands the shell the windows of the custom questions and user graphs.
#include "SupplyCustomDialogs.h"

#include "MGraphDialog.h"
#include "MSuppliedDialogs.h"

namespace SupplyCustomDialogsHooks {

QWidget* MakeGraphDialog(QWidget* parent)
{
    return new MGraphDialog(parent);
}

} // namespace SupplyCustomDialogsHooks

void SupplyCustomDialogs()
{
    MSuppliedDialogs::Current().makeGraphDialog = &SupplyCustomDialogsHooks::MakeGraphDialog;
}
