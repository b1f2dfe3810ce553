// ShowTransferProgress: a transfer's bytes on a progress bar, which counts in int.
#include "ShowTransferProgress.h"

#include <QtWidgets/QProgressBar>

#include <limits>

void ShowTransferProgress(QProgressBar* bar, qint64 done, qint64 total)
{
    if (total <= 0) {
        bar->setRange(0, 0);
        return;
    }
    while (total > std::numeric_limits<int>::max()) {
        total /= 1024;
        done /= 1024;
    }
    bar->setRange(0, int(total));
    bar->setValue(int(qBound<qint64>(0, done, total)));
}
