// MExpQuestion: the question of every topic: a question row and five answer choices, one correct.
#pragma once

#include "MMathList.h"
#include "MQuestion.h"

#include "CRuntimeClass.h"

#include <cstdint>

class MGraph;
class MLineGraph;
class MMathObject;
class MShape;

// In multiple-choice format the shown choices print with their letters; in free response the correct
// choice is the answer. The correct choice always lies below the shown choices: generators store it
// as choice 0 and every shuffle only moves it within the shown ones. Owns every list and figure.
class MExpQuestion : public MQuestion
{
    DECLARE_SERIAL(MExpQuestion)

public:
    // ---- Construction, copying, reset
    MExpQuestion();
    MExpQuestion(const MExpQuestion& other);
    MExpQuestion& operator=(const MExpQuestion& other) = delete;
    ~MExpQuestion() override;

    // The base defaults, a question row of the expression 0, no number line (deleted), the choices reset.
    void Reset();
    // Five choices of the expression 0; the correct choice is 0.
    void ResetChoices();
    void CopyFrom(const MExpQuestion& other);

    // ---- Archive: schema 4 after the base record; a later schema raises the future-version error.
    void Serialize(CArchive& ar) override;

    // ---- Content (1 when applied, 0 when refused)
    int SetQuestion(const MMathList& list);
    // Refused for i outside 0..4 and for a list equal to one of choices 0..i-1; storing choice 4
    // fits the choices on the page.
    int SetChoice(int i, const MMathList& list, bool isCorrect);
    // Duplicates are lists of equal hash.
    int SetChoiceIfDistinctValue(int i, const MMathList& list, bool isCorrect);
    int SetChoiceUnchecked(int i, const MMathList& list, bool isCorrect);
    int SetChoiceNoFit(int i, const MMathList& list, bool isCorrect);
    int SetChoiceObject(int i, const MMathObject& object, bool isCorrect);
    // Take ownership of the figure (or null), deleting the one held before.
    void SetShape(MShape* shape);
    void SetAnswerShape(MShape* shape);
    void SetShapeAlwaysShown(bool shown);
    void SetAnswerTextWithShape(bool withShape);

    // ---- Queries
    MMathList GetQuestionList() const { return m_question; }
    // 0 for i outside 0..4.
    int GetChoice(int i, MMathList& list) const;
    int32_t GetCorrectChoice() const { return m_correctChoice; }
    // The question graph and the answer graph arrive only with a loaded or copied question.
    const MGraph* GetGraph() const { return m_graph; }
    const MLineGraph* GetNumberLine() const { return m_numberLine; }
    const MGraph* GetAnswerGraph() const { return m_answerGraph; }
    const MShape* GetShape() const { return m_shape; }
    const MShape* GetAnswerShape() const { return m_answerShape; }
    // The question figure as the answer key draws it: a copy of the question's figure with the answer
    // figure over it, the numbers of its planes laid out for both (MExpQuestionLabels.cpp); the question's
    // own figure when there is no answer figure, null without a question figure. Made when first asked
    // for, kept until a figure changes.
    const MShape* GetAnswerKeyShape() const { return AnswerKeyShape(); }
    // Shown only in multiple-choice format; it arrives only with a loaded or copied question.
    const MShape* GetMultipleChoiceShape() const { return m_multipleChoiceShape; }
    const MMathList& GetAlternativeAnswer() const { return m_alternativeAnswer; }
    bool IsShapeAlwaysShown() const { return m_shapeAlwaysShown != 0; }
    bool IsAnswerTextWithShape() const { return m_answerTextWithShape != 0; }
    bool CorrectChoiceHasGraph() const { return CorrectChoiceGraphIndex() >= 0; }
    bool CorrectChoiceHasNumberLine() const { return CorrectChoiceNumberLineIndex() >= 0; }
    // The first item of the correct choice that is a graph / a number line; -1 when none.
    int CorrectChoiceGraphIndex() const;
    int CorrectChoiceNumberLineIndex() const;
    // The answer in its answer look: the alternative answer of a free-response question with a
    // multiple-choice figure (unless question and answer figures are both present), else the correct choice.
    MMathList GetAnswerList() const;
    // The answer of the answer key: the alternative answer when it has items and a multiple-choice
    // figure exists, else the correct choice.
    const MMathList& GetAnswerKeyList() const;
    // No question graph, number line or question figure, and the question row and every choice have a text form.
    bool IsEditableAsText() const;
    CString GetQuestionText() const;
    CString GetChoiceText(int i) const;

    // ---- Overrides
    // The base rule; an accepted count moves the correct choice to a random shown place.
    int SetShownChoices(int32_t n) override;
    void InvalidateLayout() override;
    bool IsInvalid() const override;
    void ScrambleChoices(int flag) override;
    CPoint PrintQuestion(QPainter* painter, const CPoint& pen, bool measureOnly, bool showNumber,
                         bool forceCompact) override;
    CPoint PrintAnswer(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    // The answer-key entry of a numbered free-response question whose answer figure lies over its
    // figure: the number, beside it the figure with the answer drawn on it as answers in place show it,
    // and the correct choice below that unless it is blank. PrintAnswer for every other question.
    CPoint PrintAnswerWithFigure(QPainter* painter, const CPoint& pen, bool measureOnly);

    // Fewer available choices while the choices, one per line, would overflow the usable page height.
    void AdjustChoicesToFit();
    // The choices as the compact grid are narrower than the width (twips).
    bool ChoicesFitWidth(int32_t width);
    // For a narrow view of a copy: wherever they are wider than the width (twips), the question row is
    // filled again as a paragraph and the choices and the answer wrap line by line; figures and single
    // formulas keep their width.
    void WrapRowsToWidth(int32_t width);
    // Once made: the tick labels and axis names of every coordinate plane in its figures and choices
    // kept clear of the marks drawn on the plane. The question's own figure makes no room for the answer
    // drawn over it, which the copy without answers does not draw; the answer key's figure does.
    void KeepAxisLabelsClear();

private:
    enum DuplicateTest { DuplicatesByContent, DuplicatesByHash, DuplicatesAllowed };
    // The shown choices from the current y in one row, a grid or one per line; returns the new y.
    int64_t PrintChoices(QPainter* painter, int32_t x0, int64_t y, int64_t& right, bool measureOnly,
                         bool forceCompact, int64_t* gridWidth = nullptr);
    // Free response, or any format with the figure always shown and no multiple-choice figure.
    bool ShowsQuestionFigure() const;
    MShape* AnswerKeyShape() const;
    void DropAnswerKeyShape() const;
    // The box the question figure takes on either copy: the answer key's figure and the question's own,
    // whose numbers may stand elsewhere. False without a figure or bounds.
    bool QuestionFigureBounds(int32_t& minX, int32_t& maxX, int32_t& minY, int32_t& maxY) const;
    int StoreChoice(int i, const MMathList& list, bool isCorrect, DuplicateTest test, bool fit);
    void SwapChoices(int i, int j);
    int FindInCorrectChoice(int32_t type) const;
    void DeleteOwned();

    MMathList m_question;
    MMathList m_choices[5];
    MGraph* m_graph;
    MLineGraph* m_numberLine;
    MGraph* m_answerGraph;
    MShape* m_shape;
    int32_t m_shapeAlwaysShown;
    MShape* m_answerShape;
    MShape* m_multipleChoiceShape;
    // Made from m_shape and m_answerShape when first asked for; never stored.
    mutable MShape* m_answerKeyShape;
    MMathList m_alternativeAnswer;
    int32_t m_answerTextWithShape;
    int32_t m_correctChoice;
};
