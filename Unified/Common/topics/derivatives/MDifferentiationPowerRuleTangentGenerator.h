// MDifferentiationPowerRuleTangentGenerator: slopes, horizontal tangents, tangent and normal lines.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathList.h"

struct MTopicFieldTable;

// Each question shows a function of one of six families and asks, by the "Find:" option, for the
// derivative or the slope at a value, the points of horizontal tangency, or the tangent or normal line
// at a point. With a blank graph the question gets a plane and the answer key the curve and the line.
class MDifferentiationPowerRuleTangentGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationPowerRuleTangentGenerator)

public:
    enum Field {
        QuestionTypeField,
        XValueRangeField,
        NotationField,
        FindField,
        VaryLettersField,
        QuadraticField,
        CubicField,
        RationalField,
        RationalExponentField,
        TrigonometricField,
        LnExpField,
        BlankGraphField,
        FunctionGraphField
    };
    // The question kinds, by the "Find:" index 0 to 5.
    enum Kind {
        DerivativeAtValue = 8001,
        SlopeAtValue = 8002,
        HorizontalSomeKind = 8004,
        HorizontalAllKind = 8005,
        TangentLineKind = 8006,
        NormalLineKind = 8007
    };
    enum Family {
        QuadraticFamily = 8010,
        CubicFamily = 8011,
        RationalFamily = 8014,
        RationalExponentFamily = 8015,
        TrigonometricFamily = 8016,
        ExponentialFamily = 8017,
        LogarithmFamily = 8018,
        BuiltRationalExponentFamily = 8019
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    static const char* NoHorizontalTangentText();
    static const char* VerticalNormalText();

    MDifferentiationPowerRuleTangentGenerator();

    CString BuildDirections() override;
    // A non-zero integer of [-R, R], R the x value range.
    int RandomNonzeroInXValueRange() const;
    // The question kind of a "Find:" index.
    static int32_t TangentQuestionKind(int32_t find);

    // The latest question: kind, family, the simplified f (radians for the trigonometric family), the
    // point a, the slope, the value, the line (tangent or normal; unset for a vertical normal) and the
    // points of horizontal tangency.
    int32_t LastKind() const { return m_kind; }
    int32_t LastFamily() const { return m_family; }
    const MExpression& LastFunction() const { return m_f; }
    const MExpression& Variable() const { return m_x; }
    const MExpression& LastPoint() const { return m_a; }
    const MExpression& LastSlope() const { return m_m; }
    const MExpression& LastValue() const { return m_y; }
    const MExpression& LastLine() const { return m_line; }
    bool LastNormalIsVertical() const { return m_vertical; }
    const MMathList& LastPoints() const { return m_points; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    int R() const;
    // f of the family, in x; false when a builder ran out of draws.
    bool BuildFunction(MExpression& f);
    // The point of the question and its slope, value and intercept; false when no draw fitted.
    bool ChoosePoint();
    // At the point p: the slope, value and intercept by the family's rules; false when p does not serve
    // (a slope or value missing, a root in the slope of a line).
    bool ValuesAt(const MExpression& p, MExpression& m, MExpression& y, MExpression& b, bool forLine) const;
    // The answer-form row of a kind for the slope m at p with value y and intercept b.
    MMathList KindRow(const MExpression& p, const MExpression& m, const MExpression& y, const MExpression& b,
                      MExpression* line, bool* vertical) const;
    MMathList PointsRow(const MMathList& points) const;
    void AttachTangentGraphs(MExpQuestion& question);

    int32_t m_kind = DerivativeAtValue;
    int32_t m_family = QuadraticFamily;
    bool m_functionNotation = false;
    CString m_letter;
    MExpression m_x;
    MExpression m_f;
    MExpression m_derivative;
    MExpression m_a;
    MExpression m_m;
    MExpression m_y;
    MExpression m_b;
    MExpression m_w;
    MExpression m_line;
    bool m_vertical = false;
    MMathList m_points;
};
