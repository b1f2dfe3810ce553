// MDiffAppGraphicalComparisonGenerator: the graph of one of f, f' and f'' is given and the graph of
// another is sketched (free response) or picked among small graphs (multiple choice).
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

#include <vector>

struct MTopicFieldTable;

// The question has no row of its own: the words are in the directions and the content is the figure,
// the given graph and, with a blank graph, a blank plane to its right over which the answer overlay
// lays the red curve. The correct choice is a small graph of the sketched function; the wrong choices
// graph other derivatives, negations or fixed curves, never one with the same values as another.
class MDiffAppGraphicalComparisonGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDiffAppGraphicalComparisonGenerator)

public:
    enum Field { QuestionTypeField, BlankGraphField, ComplexityField, GivenField, SketchField };
    // The function kinds (the family of f).
    enum Kind { QuadraticKind = 8010, CubicKind = 8011, RationalKind = 8014, HardRationalKind = 8021 };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // "f(x)", "f '(x)", "f ''(x)" for the index 0, 1, any other.
    static CString Label(int index);

    MDiffAppGraphicalComparisonGenerator();

    CString BuildDirections() override;
    // Shows at most four choices.
    MQuestion* CreateQuestion() override;

    // The functions of the question made last (a test hook): f, its derivatives, the given and the
    // sketched function, and the wrong choices' functions in the order they were offered.
    const MExpression& LastFunction() const { return m_f; }
    const MExpression& LastDerivative(int order) const { return order == 1 ? m_f1 : m_f2; }
    const MExpression& LastGiven() const { return m_given; }
    const MExpression& LastSketched() const { return m_sketched; }
    const std::vector<MExpression>& LastWrongFunctions() const { return m_wrong; }
    int32_t LastKind() const { return m_kind; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    int32_t DrawKind() const;
    // One draw of f of the kind; no test.
    void DrawFunction(MExpression& f) const;
    // The function of a distractor code (1 f', 2 f'', 3 -f, 4 -f', 5 -f'', 6 x, 7 -x, 8 x^3, 9 -(x^3)).
    MExpression Distractor(int code) const;
    int DrawDistractorCode() const;
    // A plane of the question: the sketched or given label, page size, and the seven axis flags of the
    // question's planes (with axes) or of the answer overlay (without).
    MGeometryGraph* NewPlane(const CString& yName, double pageSize, bool overlay) const;
    // The row of one small graph of g.
    MMathList ChoiceRow(const MExpression& g, bool holeMarks) const;

    MExpression m_x;
    MExpression m_f;
    MExpression m_f1;
    MExpression m_f2;
    MExpression m_given;
    MExpression m_sketched;
    std::vector<MExpression> m_wrong;
    int32_t m_kind = QuadraticKind;
    bool m_usedConstant = false;
};
