// MPrintDialogs: the printer a print job draws on and the print dialog, through one installable instance.
#include "MPrintDialogs.h"

#include "MFileDialogs.h"

#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

namespace {

// Chooses which print dialogs are in force and turns the user's answers into a page range and a
// PDF file name. The toolkit instance is built on the first call that finds none installed. The
// printer carries the choices from step to step: the print dialog fills it, then
// CompletePrintFileName reads its output file and may change it, so that call belongs after the
// dialog and before painting starts.
MPrintDialogs* g_currentPrintDialogs = nullptr;

} // namespace

MPrintDialogs* MPrintDialogs::Current()
{
    if (g_currentPrintDialogs)
        return g_currentPrintDialogs;
    static MQtPrintDialogs toolkit;
    return &toolkit;
}

void MPrintDialogs::SetCurrent(MPrintDialogs* dialogs)
{
    g_currentPrintDialogs = dialogs;
}

std::unique_ptr<QPrinter> MQtPrintDialogs::MakePrinter()
{
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

bool MQtPrintDialogs::RunPrintDialog(QWidget* parent, QPrinter* printer, const MPrintRangeOffer& offer,
                                     int* fromPage, int* toPage)
{
    QPrintDialog dialog(printer, parent);
    if (offer.offerRange) {
        dialog.setMinMax(offer.firstPage, offer.lastPage);
        dialog.setFromTo(offer.firstPage, offer.lastPage);
    } else {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Any choice but a page range, such as a selection, counts as every page and gives 0 and 0.
    const bool all = printer->printRange() != QPrinter::PageRange;
    if (fromPage)
        *fromPage = all ? 0 : printer->fromPage();
    if (toPage)
        *toPage = all ? 0 : printer->toPage();
    return true;
}

bool CompletePrintFileName(QWidget* parent, QPrinter* printer, const QString& caption)
{
    const QString chosen = printer->outputFileName();
    if (printer->outputFormat() != QPrinter::PdfFormat || chosen.isEmpty())
        return true;
    const QString fileName = PdfFileToWrite(parent, caption, chosen);
    if (fileName.isEmpty())
        return false;
    // Reached only once the name is accepted; a refusal leaves the printer's own name untouched.
    printer->setOutputFileName(fileName);
    return true;
}

bool MPrintDialogs::RunPageSetupDialog(QWidget*, QPrinter*)
{
    return false;
}

bool MQtPrintDialogs::RunPageSetupDialog(QWidget* parent, QPrinter* printer)
{
    QPageSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
