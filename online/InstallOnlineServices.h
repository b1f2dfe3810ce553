// InstallOnlineServices: hands the shell the online layer's checks, update dialogs, proxy dialog and feedback form.
#pragma once

class QWidget;

// Run once by the entry point, after the application globals are initialised.
void InstallOnlineServices();

// The hooks themselves: each runs its dialog modally with the parent.
void RunConfigureProxyDialog(QWidget* parent);
void RunFeedbackDialog(QWidget* parent);
