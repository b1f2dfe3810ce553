// MDocument: the one open worksheet: its page setup and number of columns.
#pragma once

#include "CPoint.h"
#include "CRect.h"
#include "PageFlowCursor.h"

#include <QtCore/QObject>

#include <cstdint>

// Owned by the application globals for the whole process. Page quantities are twips (1/1440 inch)
// in page coordinates: x to the right from the left edge, y up with the top edge at 0.
class MDocument : public QObject
{
    Q_OBJECT

public:
    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;

    // The application's document; a stand-in reset from the preferences while none is registered.
    static MDocument* Current();
    // The application globals register their document here; null unregisters it.
    static void SetCurrent(MDocument* document);

    // Page setup, columns and flags from the preferences; emits nothing.
    void Reset();

    // ---- Page setup (none emits a signal; callers follow a change with SetModified)
    // Paper codes follow the toolkit's page-size numbering (0 A4, 2 Letter, 3 Legal); a code that
    // names no known paper is taken as Letter.
    void SetPaperSize(int32_t code);
    // 0 portrait, 1 landscape; any other value is refused.
    bool SetOrientation(int32_t orientation);
    // Refuses negative margins and margins that leave less than an inch of usable width or height
    // on the page.
    bool SetMargins(const CRect& margins);

    int32_t GetPaperSize() const { return m_paperSize; }
    int32_t GetOrientation() const { return m_orientation; }
    double GetPaperWidthMm() const { return m_paperWidth; }
    double GetPaperHeightMm() const { return m_paperHeight; }
    const CRect& GetMargins() const { return m_margins; }

    // {width, height} of the paper as it lies (landscape swaps them).
    CPoint GetPageSize() const;
    CPoint GetUsableSize() const;
    // {left margin, -top margin, width - right margin, bottom margin - height}.
    CRect GetPrintableRect() const;
    // The width a question figure may use across the page or half of it.
    int32_t GetFullPageQuestionWidth() const;
    int32_t GetHalfPageQuestionWidth() const;
    // A cursor on the page with the margins; the default page while the paper is not set.
    PageFlowCursor GetPageCursor() const;

    // ---- Columns and modification
    // Accepts only 1 and 2, and only a change.
    bool SetNumColumns(int32_t n);
    int32_t GetNumColumns() const { return m_numColumns; }
    // Emits paperChanged() when paper or orientation differ from what the last call saw, then changed().
    void SetModified(bool modified);
    bool IsModified() const { return m_modified; }

    // The usable width or height left by margins on a page; below it SetMargins refuses.
    static constexpr int32_t MinimumUsableExtent = 1440;

signals:
    void changed();
    void paperChanged();

private:
    int32_t m_paperSize;
    int32_t m_orientation;
    double m_paperWidth;
    double m_paperHeight;
    CRect m_margins;
    int32_t m_numColumns;
    bool m_modified;
    int32_t m_lastPaperSize;
    int32_t m_lastOrientation;
};
