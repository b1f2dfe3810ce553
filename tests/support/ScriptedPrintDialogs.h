// ScriptedPrintDialogs: printers that write PDF files, and a print dialog that answers with prepared ranges.
#pragma once

#include "MPrintDialogs.h"

#include <QtCore/QList>
#include <QtCore/QString>

// Installs itself as MPrintDialogs::Current for its lifetime and puts the previous instance back afterwards.
// Each printer made is a QPrinter::PdfFormat printer writing to the output path. A dialog with no answer
// prepared is counted and cancelled.
class ScriptedPrintDialogs : public MPrintDialogs
{
public:
    explicit ScriptedPrintDialogs(const QString& outputPath);
    ~ScriptedPrintDialogs() override;

    ScriptedPrintDialogs(const ScriptedPrintDialogs&) = delete;
    ScriptedPrintDialogs& operator=(const ScriptedPrintDialogs&) = delete;

    // The user prints pages from..to (both 0: every page).
    void AnswerPrint(int fromPage = 0, int toPage = 0) { m_answers.append({true, fromPage, toPage}); }
    void AnswerCancel() { m_answers.append({false, 0, 0}); }

    // What each dialog offered, in order.
    const QList<MPrintRangeOffer>& Offers() const { return m_offers; }
    int Unanswered() const { return m_unanswered; }
    int PrintersMade() const { return m_printersMade; }

    std::unique_ptr<QPrinter> MakePrinter() override;
    bool RunPrintDialog(QWidget* parent, QPrinter* printer, const MPrintRangeOffer& offer, int* fromPage,
                        int* toPage) override;

private:
    struct Answer
    {
        bool print;
        int fromPage;
        int toPage;
    };

    MPrintDialogs* m_previous;
    QString m_outputPath;
    QList<Answer> m_answers;
    QList<MPrintRangeOffer> m_offers;
    int m_unanswered = 0;
    int m_printersMade = 0;
};
