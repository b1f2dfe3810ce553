// MNewtonsMethodGenerator: approximating the real zeros of a function, the x-coordinates where two
// functions meet, or the positive root of a number, by Newton's method.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MSolutionSet.h"

#include <vector>

struct MTopicFieldTable;

// The function is drawn first and its zeros found by a scan; a guess is placed beside each zero and
// Newton's method runs from it for two or three steps, until two steps differ by at most 0.001, or
// (approximate mode) to four decimal places. A function whose run fails, or whose scan finds other than
// the zeros wanted, is drawn again within the redraw bound.
class MNewtonsMethodGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MNewtonsMethodGenerator)

public:
    enum Field {
        QuestionTypeField,
        NotationField,
        VaryLettersField,
        BlankGraphField,
        FunctionGraphField,
        ProblemKindField,
        NumZerosField,
        ProvideGuessField,
        IterateField
    };
    enum ProblemKind { ZerosKind, IntersectionsKind, RootKind };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MNewtonsMethodGenerator();

    CString BuildDirections() override;

    // The zeros of F (in one letter) into zeros, sorted, rounded to 0.0001: where Newton's method from the
    // grid of -8 .. 8 in steps of 0.05 settles, and wherever F changes sign between two grid points.
    static void ScanZeros(const MExpression& target, MSolutionSet& zeros);

    // Approximate mode: no guess shown, or intersections, or a root.
    bool IsApproximateMode() const;

    // What the question made last was built from.
    const MExpression& LastTarget() const { return m_target; }
    const MExpression& LastDerivative() const { return m_derivative; }
    const MExpression& Variable() const { return m_variable; }
    const MSolutionSet& LastZeros() const { return m_zeros; }
    const std::vector<double>& LastGuesses() const { return m_guesses; }
    const std::vector<double>& LastAnswers() const { return m_answers; }
    bool LastWasTrigonometric() const { return m_trigonometric; }
    int LastZerosWanted() const { return m_zerosWanted; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // f, g and F of one draw; false when no fitting polynomial came within the bound.
    bool DrawFunctions(int kind, MExpression& f, MExpression& g);
    void DrawTrigonometricPair(MExpression& f, MExpression& g) const;
    bool DrawPolynomialTarget(int kind, MExpression& f, MExpression& g);
    // The scan's zeros fit the draw (count, and for polynomials integers, distance and window).
    bool ZerosFit(int kind, const MExpression& f) const;
    // Guesses beside the zeros and Newton's method from each; false when a run failed or did not settle
    // beside its zero.
    bool RunNewton(int kind);

    MExpression m_variable;
    CString m_name;
    CString m_secondName;
    bool m_functionNotation = false;
    bool m_trigonometric = false;
    int m_zerosWanted = 0;
    MExpression m_target;
    MExpression m_derivative;
    MSolutionSet m_zeros;
    std::vector<double> m_guesses;
    std::vector<double> m_answers;
};
