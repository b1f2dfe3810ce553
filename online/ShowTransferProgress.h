// ShowTransferProgress: a transfer's bytes on a progress bar, which counts in int.
#pragma once

#include <QtCore/QtGlobal>

class QProgressBar;

// A total of 0 or less (not known) shows a busy bar; totals past the int range are shown in KB steps.
void ShowTransferProgress(QProgressBar* bar, qint64 done, qint64 total);
