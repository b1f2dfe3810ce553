// ScriptedPrintDialogs: printers that write PDF files, and a print dialog that answers with prepared ranges.
#pragma once

#include "MPrintDialogs.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QPageLayout>

// Installs itself as MPrintDialogs::Current for its lifetime and puts the previous instance back afterwards.
// Each printer made is a QPrinter::PdfFormat printer writing to the output path (none when it is empty: a
// printer that cannot start). A dialog with no answer prepared is counted and cancelled.
class ScriptedPrintDialogs : public MPrintDialogs
{
public:
    explicit ScriptedPrintDialogs(const QString& outputPath);
    ~ScriptedPrintDialogs() override;

    ScriptedPrintDialogs(const ScriptedPrintDialogs&) = delete;
    ScriptedPrintDialogs& operator=(const ScriptedPrintDialogs&) = delete;

    // The user prints pages from..to (both 0: every page).
    void AnswerPrint(int fromPage = 0, int toPage = 0) { m_answers.append({true, fromPage, toPage, false, {}, {}}); }
    // The user prints every page after choosing other paper or margins in the dialog.
    void AnswerPrintOnLayout(const QPageLayout& layout) { m_answers.append({true, 0, 0, true, layout, {}}); }
    // The user prints every page to a PDF file and types its name as it stands (the toolkit's dialog adds no
    // extension).
    void AnswerPrintToFile(const QString& fileName) { m_answers.append({true, 0, 0, false, {}, fileName}); }
    void AnswerCancel() { m_answers.append({false, 0, 0, false, {}, {}}); }
    // Printers made from now on start with this layout (a printer that reports odd paper or margins).
    void SetPrinterLayout(const QPageLayout& layout) { m_printerLayout = layout; }
    // The layout each print dialog opened with, in order.
    const QList<QPageLayout>& PrintLayoutsOffered() const { return m_printLayoutsOffered; }
    // The user leaves the page setup dialog with OK and this layout, or cancels it. A page setup dialog
    // with no answer prepared is counted and cancelled.
    void AnswerPageSetup(const QPageLayout& layout) { m_pageSetups.append({true, layout}); }
    void AnswerPageSetupCancel() { m_pageSetups.append({false, QPageLayout()}); }
    // The printer's layout each page setup dialog opened with, in order.
    const QList<QPageLayout>& PageSetupsOffered() const { return m_pageSetupsOffered; }
    int UnansweredPageSetups() const { return m_unansweredPageSetups; }

    // What each dialog offered, in order.
    const QList<MPrintRangeOffer>& Offers() const { return m_offers; }
    int Unanswered() const { return m_unanswered; }
    int PrintersMade() const { return m_printersMade; }

    std::unique_ptr<QPrinter> MakePrinter() override;
    bool RunPrintDialog(QWidget* parent, QPrinter* printer, const MPrintRangeOffer& offer, int* fromPage,
                        int* toPage) override;
    bool RunPageSetupDialog(QWidget* parent, QPrinter* printer) override;

private:
    struct PageSetupAnswer
    {
        bool accept;
        QPageLayout layout;
    };

    struct Answer
    {
        bool print;
        int fromPage;
        int toPage;
        bool setsLayout;
        QPageLayout layout;
        QString fileName;
    };

    MPrintDialogs* m_previous;
    QString m_outputPath;
    QList<Answer> m_answers;
    QList<MPrintRangeOffer> m_offers;
    QList<QPageLayout> m_printLayoutsOffered;
    QPageLayout m_printerLayout;
    int m_unanswered = 0;
    int m_printersMade = 0;
    QList<PageSetupAnswer> m_pageSetups;
    QList<QPageLayout> m_pageSetupsOffered;
    int m_unansweredPageSetups = 0;
};
