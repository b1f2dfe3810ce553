// InstallOnlineServices: hands the shell the online layer's checks, update dialogs, proxy dialog and feedback form.
#include "InstallOnlineServices.h"

#include "MConfigureProxy.h"
#include "MConfigureProxyHook.h"
#include "MFeedbackDlg.h"
#include "MOnlineServicesSupply.h"
#include "MPrompts.h"
#include "MSuppliedDialogs.h"

void RunConfigureProxyDialog(QWidget* parent)
{
    MConfigureProxy dialog(parent);
    MPrompts::Current()->ExecDialog(&dialog);
}

void RunFeedbackDialog(QWidget* parent)
{
    MFeedbackDlg dialog(parent);
    MPrompts::Current()->ExecDialog(&dialog);
}

void InstallOnlineServices()
{
    static MOnlineServicesSupply services;
    MOnlineServices::SetCurrent(&services);
    SetConfigureProxyHook(&RunConfigureProxyDialog);
    MSuppliedDialogs::Current().runFeedbackDlg = &RunFeedbackDialog;
}
