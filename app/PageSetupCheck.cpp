// PageSetupCheck: whether margins leave room to print on a paper, and the words that refuse them.
#include "PageSetupCheck.h"

#include "MDocument.h"

#include <QtCore/QCoreApplication>

bool MarginsFitPaper(int32_t paperCode, int32_t orientation, const CRect& margins)
{
    // A worksheet of its own, so that the open one keeps its page setup.
    MDocument page;
    page.SetPaperSize(paperCode);
    // An orientation that is neither leaves the page upright, as a new worksheet does.
    page.SetOrientation(orientation);
    return page.SetMargins(margins);
}

QString MarginsLeaveNoRoomMessage()
{
    return QCoreApplication::translate("MainWindow", "The margins chosen leave less than an inch of the page to "
                                                     "print on; the page setup was not changed.");
}
