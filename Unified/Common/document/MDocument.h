// MDocument: the one open worksheet: page setup, question sets, heading, page layout and drawing.
#pragma once

#include "CObList.h"
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "MHeading.h"
#include "PageFlowCursor.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <cstdint>

class CArchive;
class MGenerator;
class MMFCDocument;
class MQuestion;
class QIODevice;
class QPainter;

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

    // Deletes every set; page setup, heading, columns and flags from the preferences; emits nothing.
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
    // The height at the foot of the printable area that the footer and the page number stand in: the
    // flow of blocks ends above it.
    int32_t GetFootBand() const;
    // A cursor on the page with the margins and the foot band; the default page while the paper is not set.
    PageFlowCursor GetPageCursor() const;

    // ---- Columns, numbering, heading and flags (none emits a signal)
    // Accepts only 1 and 2, and only a change; then every set's layout is dropped.
    bool SetNumColumns(int32_t n);
    int32_t GetNumColumns() const { return m_numColumns; }
    void SetStartNumber(int32_t n);
    int32_t GetStartNumber() const { return m_startNumber; }
    // The number of the version identifier, kept in the heading.
    void SetVersionId(int32_t id);
    int32_t GetVersionId() const { return m_heading.m_version; }
    void SetTightLayout(int32_t tight);
    int32_t GetTightLayout() const { return m_tightLayout; }
    // Copies the heading when it differs; true when it did.
    bool SetHeading(const MHeading& heading);
    const MHeading& GetHeading() const { return m_heading; }
    MHeading& Heading() { return m_heading; }
    bool AreAnswersRevealed() const { return m_answersRevealed != 0; }
    // The rounded-up number of question pages of the last measuring pass.
    int32_t GetPageCount() const { return m_pageCount; }

    // ---- Question sets (the document owns every set in the list)
    CObList& GetSets() { return m_sets; }
    const CObList& GetSets() const { return m_sets; }
    // Takes the set.
    void AddSet(MGenerator* set);
    // Start numbers follow on from set to set, beginning at the document's start number.
    void RenumberQuestions();
    int GetQuestionCount() const;
    int GetNonEmptySetCount() const;
    void SetAnswersRevealed(bool revealed);
    // 8 or 9 only, and only while the worksheet holds a question.
    void SetAllFormat(int32_t format);
    void ScrambleAllChoices();
    // True when some set's order changed; the questions are then renumbered.
    bool ScrambleAllQuestions();
    // Makes every set's questions again, read-only sets excepted; true when such a set had a question.
    // Old questions are announced to the sets' removal hook before they go.
    bool RegenerateAll(bool interactive);
    // 1 regenerates and renumbers; otherwise 4 scrambles the choices, then 2 the question orders.
    void ApplyVersionChanges(int32_t flags);
    void SetSpaceAfterAll(int32_t twips);
    void SetShownChoicesAll(int32_t n);
    // The space after shared by every question, or -1 when there is none or two differ.
    int32_t GetCommonSpaceAfter() const;
    bool AllSetsHaveFormat(int32_t format) const;
    bool AllSetsCustomOrReadOnly() const;
    bool HasReadOnlySets() const;
    MGenerator* FindGeneratorOfQuestion(const MQuestion* question) const;
    MQuestion* FindQuestionByNumber(int32_t n) const;
    // The questions the last layout pass put on the page, in worksheet order.
    void GetQuestionsOnPage(int32_t page, QList<MQuestion*>& questions) const;
    // Sets with equal default directions follow the first set that has them; otherwise the order stays.
    void GroupSetsByDirections();

    // ---- Editing (may ask the user; the caller renumbers and marks the worksheet modified)
    // Gives the set the new custom directions, and the following sets that printed the old text too
    // once the user agrees (or without asking when suppressQuestion). True when a set changed.
    bool ChangeSharedDirections(MGenerator* set, const CString& oldText, const CString& newText,
                                bool suppressQuestion);
    // Runs the set's option dialog with "Edit && Continue"; each further pass adds a new set after
    // the one before it. True when a pass ended with OK or the extra button.
    bool EditQuestionSet(MGenerator* set);

    // ---- Hit tests on the last layout (page coordinates)
    bool HitTestHeading(int32_t page, const CPoint& point, CRect& rect) const;
    // The set whose printed directions block holds the point, or null.
    MGenerator* HitTestDirections(int32_t page, const CPoint& point, CRect& rect) const;
    MQuestion* HitTestQuestion(int32_t page, const CPoint& point, CRect& rect) const;

    // ---- Page layout and drawing (painter prepared for twips, y up)
    // Flows the whole worksheet from page 1 and draws what lands on page. A given cursor is used and
    // advanced; screen leaves out the footer.
    void PaintPage(QPainter* painter, int32_t page, bool oddAnswersOnly, bool includeAnswers,
                   PageFlowCursor* cursor, bool screen);
    // The worksheet's length in pages (2.4: two full pages and part of a third); without answers the
    // rounded-up value becomes the page count.
    double MeasurePageCount(bool includeAnswers, bool oddAnswersOnly);
    // A page of the on-screen worksheet: answers included, no footer.
    void PaintScreenPage(QPainter* painter, int32_t page);
    // Pages first..last on a paged device, each but an already open first one on a new device page;
    // nothing on any other device.
    void PrintPages(QPainter* painter, int32_t firstPage, int32_t lastPage, bool oddAnswersOnly,
                    bool firstPageOpen);
    // The pages of a print job by the answer mode of the print options (0 answer sheet, 1 odd
    // answers, 2 answers in context, 3 none); without question pages only the answer pages count.
    int32_t PrintPageCount(int32_t whatToPrint, bool includeQuestionPages);

    // ---- Files and snapshots
    // Stores or loads the whole worksheet file by the archive's mode. Storing is false when the payload
    // could not be made (nothing usable was written). Loading tries the older formats first; a refused
    // file shows its message and leaves the document as it was.
    virtual bool Serialize(CArchive& ar);
    // The uncompressed payload; ok (when given) is false after a failure, and the bytes are then empty.
    QByteArray StorePayload(bool* ok = nullptr) const;
    // Reads a payload: heading, fields and sets (appended) change only when the whole payload was read.
    bool LoadPayload(const QByteArray& bytes, bool showMessages);
    // The payload compressed as a file block holds it: the undo snapshot.
    QByteArray GetCompressedPayload(bool* ok = nullptr) const;
    bool LoadCompressedPayload(const QByteArray& bytes, bool showMessages);
    // Reopens the device read-write and stores or loads through it (loading resets first).
    bool StoreToDevice(QIODevice* device);
    bool LoadFromDevice(QIODevice* device);
    // Opens the file and loads it. A file that cannot be opened (missing, a folder, unreadable) is refused
    // at the open with the system's reason, before any reader sees it.
    bool LoadFromFile(const QString& fileName);
    // Writes a new file beside the old one and puts it in place only when everything was written; on
    // failure the old file and the modified flag are untouched.
    bool StoreToFile(const QString& fileName);
    // Reads either older format quietly; on failure the device is put back where it was.
    bool ProbeLegacyFormat(CArchive& ar);
    // Takes the page setup, heading, flags and sets of an older record (its list is left empty).
    void ImportLegacy(MMFCDocument& record);

    // ---- Length: fitting to pages by the space after the questions, scaling the number of questions
    // Brings the question pages as close to target as the spacing allows; when the shortest layout is
    // not shorter than target, interactive asks whether to keep it or round up. Always true; the caller
    // marks the worksheet modified.
    bool FitToPages(double target, bool interactive);
    // Spreads the room on pages 1..count (0 or less: every page) without changing the length.
    void RespaceAllPages(int32_t count);
    // Spreads the room on the page so that its lowest question ends at fraction of the usable height.
    void RespacePage(int32_t page, double fraction);
    // The space after every question in worksheet order.
    QList<int32_t> GetQuestionSpaces() const;
    void SetQuestionSpaces(const QList<int32_t>& spaces);
    // The numbered questions now and the totals scaling can reach.
    void GetScaleLimits(int32_t& current, int32_t& minimum, int32_t& maximum) const;
    // Shares total among the sets in proportion to their sizes and regenerates them. False when nothing
    // was attempted; on true the caller renumbers and marks the worksheet modified.
    bool ScaleQuestionCount(int32_t total);

    // ---- Modification
    // Emits paperChanged() when paper or orientation differ from what the last call saw, then changed().
    void SetModified(bool modified);
    bool IsModified() const { return m_modified; }

    // The usable width or height left by margins on a page; below it SetMargins refuses.
    static constexpr int32_t MinimumUsableExtent = 1440;

public slots:
    void toggleAnswers();

signals:
    void changed();
    void paperChanged();

private:
    void DeleteAllSets();
    // The heading's part on each page it takes from page 1, its lines above the band the footer and
    // the page number keep; drawn on drawPage (0 draws nothing).
    std::vector<MPrintExtent> HeadingParts(QPainter* painter, int32_t drawPage) const;
    // Places the parts at the top of pages 1, 2, ... with the cursor; block (when given) receives the
    // part's block on page, or stays as it is when the heading does not reach that page.
    static void PlaceHeading(PageFlowCursor& cursor, const std::vector<MPrintExtent>& parts, int32_t page,
                             CRect* block);
    void DrawFooter(QPainter* painter);
    void DrawPageNumber(QPainter* painter, int32_t page);
    void LayOutAnswerKey(QPainter* painter, PageFlowCursor& cursor, int32_t page, bool oddAnswersOnly);

    CObList m_sets;
    int32_t m_paperSize;
    int32_t m_orientation;
    double m_paperWidth;
    double m_paperHeight;
    CRect m_margins;
    int32_t m_tightLayout;
    int32_t m_answersRevealed;
    int32_t m_startNumber;
    mutable MHeading m_heading;
    int32_t m_numColumns;
    bool m_modified;
    int32_t m_lastPaperSize;
    int32_t m_lastOrientation;
    int32_t m_pageCount;
};
