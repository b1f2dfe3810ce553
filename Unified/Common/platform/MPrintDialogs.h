// MPrintDialogs: the printer a print job draws on and the print dialog, through one installable instance.
#pragma once

#include <QtCore/QString>

#include <memory>

class QPrinter;
class QWidget;

// What the print dialog offers: a page range from 1 to the last page, preset to all of it, or no range.
struct MPrintRangeOffer
{
    bool offerRange = false;
    int firstPage = 1;
    int lastPage = 1;
};

// The default instance uses the platform's printers; tests install one that writes PDF files.
class MPrintDialogs
{
public:
    virtual ~MPrintDialogs() = default;

    // The installed instance, or the toolkit's one when none is installed.
    static MPrintDialogs* Current();
    // Null goes back to the toolkit's instance. The caller keeps ownership.
    static void SetCurrent(MPrintDialogs* dialogs);

    // A printer in high resolution; the caller sets its paper.
    virtual std::unique_ptr<QPrinter> MakePrinter() = 0;
    // False when the user cancels. Otherwise fromPage and toPage hold the chosen range, both 0 for
    // every page.
    virtual bool RunPrintDialog(QWidget* parent, QPrinter* printer, const MPrintRangeOffer& offer, int* fromPage,
                                int* toPage) = 0;
    // The page setup dialog on the printer's page layout; false when the user cancels, and the layout
    // is then as it was. An instance without one answers as cancelled.
    virtual bool RunPageSetupDialog(QWidget* parent, QPrinter* printer);
};

// After the print dialog: a printer sent to a file (the dialog's "Print to File") writes the PDF file that Print to
// PDF would write of the name typed (PdfFileToWrite in MFileDialogs.h), with its questions and messages. False when
// nothing is to be printed; a printer that writes no file passes as it is.
bool CompletePrintFileName(QWidget* parent, QPrinter* printer, const QString& caption);

// QPrinter in QPrinter::HighResolution, QPrintDialog and QPageSetupDialog.
class MQtPrintDialogs : public MPrintDialogs
{
public:
    std::unique_ptr<QPrinter> MakePrinter() override;
    bool RunPrintDialog(QWidget* parent, QPrinter* printer, const MPrintRangeOffer& offer, int* fromPage,
                        int* toPage) override;
    bool RunPageSetupDialog(QWidget* parent, QPrinter* printer) override;
};
