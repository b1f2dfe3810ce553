// ScriptedPrintDialogs: printers that write PDF files, and a print dialog that answers with prepared ranges.
#include "ScriptedPrintDialogs.h"

#include <QtPrintSupport/QPrinter>

// Printers made here write PDF, and the two kinds of dialog answer from separate queues, so a page
// setup never uses up a print answer. Each dialog notes the printer's layout before changing it,
// and a cancel leaves the printer as it was.
ScriptedPrintDialogs::ScriptedPrintDialogs(const QString& outputPath)
    : m_previous(MPrintDialogs::Current())
    , m_outputPath(outputPath)
{
    MPrintDialogs::SetCurrent(this);
}

ScriptedPrintDialogs::~ScriptedPrintDialogs()
{
    MPrintDialogs::SetCurrent(m_previous);
}

std::unique_ptr<QPrinter> ScriptedPrintDialogs::MakePrinter()
{
    ++m_printersMade;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // An empty name would make it the platform's printer.
    if (!m_outputPath.isEmpty())
        printer->setOutputFileName(m_outputPath);
    // A default-constructed QPageLayout is invalid, so the printer keeps its own layout until
    // SetPrinterLayout has given a valid one.
    if (m_printerLayout.isValid())
        printer->setPageLayout(m_printerLayout);
    return printer;
}

bool ScriptedPrintDialogs::RunPrintDialog(QWidget*, QPrinter* printer, const MPrintRangeOffer& offer, int* fromPage,
                                          int* toPage)
{
    m_offers.append(offer);
    m_printLayoutsOffered.append(printer->pageLayout());
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return false;
    }
    const Answer answer = m_answers.takeFirst();
    if (!answer.print)
        return false;
    if (answer.setsLayout)
        printer->setPageLayout(answer.layout);
    // A typed name replaces the output file the printer already had; an empty one keeps it.
    if (!answer.fileName.isEmpty())
        printer->setOutputFileName(answer.fileName);
    // With 0 and 0 the printer's range is left alone and the caller gets two zeros; AnswerPrint(2,
    // 5) sets PageRange with 2 to 5 and hands back the same numbers.
    if (answer.fromPage > 0 || answer.toPage > 0) {
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(answer.fromPage, answer.toPage);
    }
    if (fromPage)
        *fromPage = answer.fromPage;
    if (toPage)
        *toPage = answer.toPage;
    return true;
}

bool ScriptedPrintDialogs::RunPageSetupDialog(QWidget*, QPrinter* printer)
{
    m_pageSetupsOffered.append(printer->pageLayout());
    if (m_pageSetups.isEmpty()) {
        ++m_unansweredPageSetups;
        return false;
    }
    const PageSetupAnswer answer = m_pageSetups.takeFirst();
    if (!answer.accept)
        return false;
    // A file printer takes any layout, custom paper and zero margins included.
    printer->setPageLayout(answer.layout);
    return true;
}
