// MGenerator: a question set: one topic's questions, their directions and numbering, and its option dialog.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "CString.h"
#include "MHitRecord.h"

#include <cstdint>
#include <functional>

class CArchive;
class CPoint;
class CRect;
class MQuestion;
class PageFlowCursor;
class QPainter;
class MPrintExtent;
class MQueryOptions;
class MReadOnlyGenerator;

// Owns its questions, in printed order. Each topic derives from MDeferredChoicesGenerator and supplies
// CreateQuestion and the two settings exchanges; its option values live in its option dialog. List
// operations return 1 when applied and 0 when refused, changing nothing.
class MGenerator : public CObject
{
public:
    // Told before the set deletes one of its questions, so that a view can let go of it.
    using QuestionRemovalHook = std::function<void(const MGenerator& set, const MQuestion* question)>;

    MGenerator();
    ~MGenerator() override;
    MGenerator(const MGenerator&) = delete;
    MGenerator& operator=(const MGenerator&) = delete;

    // ---- Virtual operations, in slot order
    // Schema 3 written; 1 and 2 read. A "questionList" holding anything but questions is refused.
    void Serialize(CArchive& ar) override;
    // 8 and 9 only.
    virtual void SetQuestionFormat(int32_t format);
    // 10 for an empty set, the common format 8 or 9, else 11.
    virtual int32_t GetQuestionFormat() const;
    // Runs the option dialog; on OK or "Add && Continue" with a quantity above 0 takes the settings
    // back, generates the set and returns the dialog's result; otherwise 0 with the set unchanged.
    virtual int RunOptionsDialog(bool ignoreOld, bool showAddContinue, int32_t count, const CString& buttonText);
    // Places the directions block and the questions with the cursor, drawing those that land on the
    // page filter (0: every page); a shared block is not printed again. Returns {directions width,
    // sum of the placed heights}.
    virtual CPoint LayOutQuestionSet(QPainter* painter, PageFlowCursor& cursor, bool directionsShared,
                                     int32_t pageFilter, MGenerator* following);
    // Places the answer-key entries; with oddOnly the even-numbered questions take no room.
    virtual void LayOutAnswerBlocks(QPainter* painter, PageFlowCursor& cursor, int32_t pageFilter, bool oddOnly);
    virtual void InvalidateLayout();
    // A new question, owned by the caller, from the option values held in the option dialog.
    virtual MQuestion* CreateQuestion() = 0;
    virtual void SettingsToDialog() = 0;
    virtual void DialogToSettings() = 0;
    // How many different questions the set's options allow, where the topic can count them and they
    // are few; -1 when it cannot or they are many. A run that has made that many stops at once and
    // reports its shortfall instead of searching on, and the samples stop there too.
    virtual int DistinctQuestionBound() const;
    // Called on a copy of the set just added, which "Add && Continue" offers for the next set: what
    // belonged to that one set alone is dropped here. The default keeps everything.
    virtual void StartAsNextSet();

    // ---- Format
    bool AllQuestionsHaveFormat(int32_t format) const;

    // ---- Numbering and lettering
    int CountNumberedQuestions() const;
    // Numbers the numbered questions from the start number; odd numbers take the first five
    // "Letters", even ones the last five.
    void RenumberQuestions();
    // Refuses n <= 0.
    int SetStartNumber(int32_t n);
    int32_t GetStartNumber() const { return m_startNumber; }

    // ---- Order
    // True when the order changed (the questions are then renumbered).
    bool ScrambleQuestionOrder();
    void ScrambleAllChoices();

    // ---- List operations
    int GetQuestionCount() const { return m_questions.GetCount(); }
    const CObList& GetQuestions() const { return m_questions; }
    // The caller keeps the index in range.
    MQuestion* GetQuestionAt(int index) const;
    MQuestion* FindQuestionByNumber(int32_t n) const;
    bool ContainsQuestion(const MQuestion* question) const;
    bool IsDuplicate(const MQuestion& question) const;
    // Takes the question when accepted; a refused one stays the caller's.
    int AddQuestion(MQuestion* question);
    int DeleteQuestion(MQuestion* question);
    int DeleteLastQuestion();
    void DeleteAllListObjects();
    // new takes old's place and old is deleted; a refused new stays the caller's. New is refused when
    // it is invalid or the same question as another one of the set.
    int ReplaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion);
    int SwapQuestions(MQuestion* a, MQuestion* b);
    // moving takes target's place; the questions between shift one place toward moving's old place.
    int MoveQuestion(MQuestion* moving, MQuestion* target);
    // The new question in old's place, or old itself when old is not in the set or five candidates
    // were all duplicates.
    MQuestion* RegenerateQuestion(MQuestion* oldQuestion);

    // ---- Settings applied to every question
    void SetAnswersShown(bool shown);
    bool AreAnswersShown() const { return m_answersShown != 0; }
    void SetShownChoicesAll(int32_t n);
    void SetSpaceAfterAll(int32_t twips);
    // The set's space is clamped at 0.
    void AdjustSpaceAfterAll(int32_t delta);
    int32_t GetSpacePerQuestion() const { return m_spacePerQuestion; }
    void SetSpacePerQuestion(int32_t twips) { m_spacePerQuestion = twips; }

    // ---- Directions and description
    // The custom directions when they are in use, else the default ones.
    CString GetDirections() const;
    bool HasDirections() const;
    void SetCustomDirections(const CString& text);
    const CString& GetCustomDirections() const { return m_customDirections; }
    bool UsesCustomDirections() const { return m_useCustomDirections != 0; }
    void SetUseCustomDirections(bool use) { m_useCustomDirections = use ? 1 : 0; }
    const CString& GetDefaultDirections() const { return m_directions; }
    void SetDefaultDirections(const CString& text) { m_directions = text; }
    const CString& GetDescription() const { return m_description; }
    void SetDescription(const CString& text) { m_description = text; }
    // Capitalises a description: small words stay lower case after the first, fixed forms keep theirs.
    static CString TitleCase(const CString& text);

    // ---- Hit testing
    const MHitRecord& GetDirectionsHit() const { return m_directionsHit; }
    void SetDirectionsHit(const MHitRecord& hit) { m_directionsHit = hit; }
    bool HitTestDirections(int32_t page, const CPoint& point, CRect& rect) const;
    bool HitTestQuestion(int32_t page, const CPoint& point, CRect& rect, MQuestion*& question) const;

    // ---- Copies
    // Own questions are replaced by copies of other's; the common fields are copied.
    void CopyFrom(const MGenerator& other);
    // A read-only set standing for this one, owned by the caller.
    MReadOnlyGenerator* MakeReadOnlyCopy() const;
    // Moves every question of other, in order, to the end of this set, unchanged; other ends empty.
    void AdoptQuestionsFrom(MGenerator& other);

    // ---- Generation
    // One new question for the caller: re-created up to five times while invalid; may get a
    // none-of-these position from the "NoneOfThese" preference. May still be invalid.
    MQuestion* CreateUniqueQuestion();
    // Replaces the questions by count distinct valid ones (count <= 0: as many as now) and shuffles
    // them; returns how many were made. A topic that runs out stops the run (non-interactive, logged)
    // or asks the user whether to keep trying.
    int GenerateQuestions(int32_t count, bool interactive, bool ignoreOld);

    // ---- Layout helpers
    enum DirectionsWidth { DirectionsFull, DirectionsHalf, DirectionsThird };
    // The directions in bold wrapped to seven eighths of the width, measured or drawn with the baseline
    // at the pen; empty directions give an empty extent.
    MPrintExtent BuildDirectionsBlock(QPainter* painter, const CPoint& pen, bool measureOnly, DirectionsWidth width);
    // Under tight layout a one-question set with its own directions becomes one block that joins the row.
    bool ShouldCombineDirections(QPainter* painter, const PageFlowCursor& cursor, bool directionsShared,
                                 MGenerator* following);
    bool CombinedBlockFitsRow(QPainter* painter, const PageFlowCursor& cursor);
    // out becomes the cursor with the combined block placed; true when the block joins the current row.
    bool PlaceCombinedBlock(QPainter* painter, const PageFlowCursor& cursor, PageFlowCursor& out);
    CPoint LayOutCombined(QPainter* painter, PageFlowCursor& cursor, int32_t pageFilter);

    // ---- Option dialog
    MQueryOptions* GetOptionDialog() const { return m_optionDialog; }
    // Keeps the dialog and points it back at this set; the set deletes it later with its own end.
    void SetOptionDialog(MQueryOptions* dialog);
    // Lets go of the dialog without deleting it: the dialog is being deleted.
    void ForgetOptionDialog(const MQueryOptions* dialog);

    static void SetQuestionRemovalHook(QuestionRemovalHook hook);

protected:
    // One question's answer-key entry, measured or drawn with its top-left corner at the pen; its size.
    // The question's own PrintAnswer unless the set knows better.
    virtual CPoint PrintAnswerEntry(MQuestion& question, QPainter* painter, const CPoint& pen, bool measureOnly);
    // Announces the question to the removal hook; the caller deletes it next.
    void AboutToRemove(const MQuestion* question) const;
    CObList& Questions() { return m_questions; }
    // True while a run that its bound keeps from being filled is under way: such a run can keep no
    // question it holds already, so a candidate may be given up as soon as its signature shows it is one.
    // Every other run makes each candidate whole, so that the same seed gives the same questions.
    bool GivesUpHeldCandidates() const { return m_givesUpHeldCandidates; }

    CObList m_questions;
    int32_t m_startNumber;
    CString m_directions;
    CString m_description;
    CString m_customDirections;
    int32_t m_useCustomDirections;
    int32_t m_answersShown;
    int32_t m_spacePerQuestion;
    MHitRecord m_directionsHit;
    MQueryOptions* m_optionDialog;

private:
    bool m_givesUpHeldCandidates = false;
    // Clears the dialog's back reference and schedules its deletion.
    void ReleaseOptionDialog();
    MQuestion* QuestionAt(POSITION pos) const;
    POSITION PositionOf(const MQuestion* question) const;
};
