// MDifferentiationImplicitGenerator: dy/dx or the second derivative of an equation in x and y by
// implicit differentiation, in general or at a point of the curve.
#pragma once

#include "MImplicitCurve.h"
#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

#include <vector>

struct MTopicFieldTable;

// Each question shows Left = Right made of three or four power terms, optionally a product, a quotient,
// a squared sum, a trigonometric function, ln or e^ of a term; at a point, with a point of integer
// coordinates on the curve. The wrong choices are typical wrong answers, then random fractions. In
// general the choices are told apart on points of the curve, where a wrong form may agree with the
// answer (x/y and y/x on y = ±x); an equation whose curve shows no bend there is drawn again.
class MDifferentiationImplicitGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationImplicitGenerator)

public:
    enum Field {
        QuestionTypeField,
        CoefficientSizeField,
        ExponentSizeField,
        NumTermsField,
        DerivativeOrderField,
        NotationField,
        OneYField,
        TwoYField,
        OneMixedXYField,
        TwoMixedXYField,
        OneYOneMixedXYField,
        NoAdditionalRulesField,
        ProductRuleField,
        QuotientRuleField,
        ChainRulePowerField,
        ChainRuleTrigField,
        ChainRuleExpLogField,
        FindDerivativeField
    };
    enum Rule { NoRule, ProductRule, QuotientRule, PowerRule, TrigRule, ExpLogRule };

    static const MTopicFieldTable& Fields();
    static const char* Title();

    MDifferentiationImplicitGenerator();

    CString BuildDirections() override;
    // The answer row of the derivative v: at the point, or in general.
    void BuildAnswerRow(const MExpression& v, const MExpression& x0, const MExpression& y0, MMathList& list) const;

    // The latest question's sides, rule, terms and point.
    const MExpression& LastLeft() const { return m_left; }
    const MExpression& LastRight() const { return m_right; }
    int LastRule() const { return m_rule; }
    int LastTermCount() const { return m_termCount; }
    int LastX0() const { return m_x0; }
    int LastY0() const { return m_y0; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The terms t0 .. t(n-1) for the y choice; false when no set of distinct degrees came within the bound.
    bool DrawTerms(int yAlone, int mixed, bool unit, MExpression* terms) const;
    // Left and Right from the terms by the rule.
    void GroupSides(MExpression* terms, bool atPoint);
    // An integer point of the curve with x0 != 0, y0 != 0 at which the derivative is defined.
    bool FindPoint();
    // The second derivative from a first derivative w, in x and y.
    MExpression SecondDerivative(const MExpression& w) const;
    // The derivative the question asks for, from the first derivative w, simplified.
    MExpression Asked(const MExpression& w) const;
    // In general: points of the curve where the answer has values, and a bend among them.
    bool FindCurve();

    MExpression m_left, m_right;
    MExpression m_lx, m_ly, m_rx, m_ry;
    int m_rule = NoRule;
    int m_termCount = 3;
    int m_x0 = 0, m_y0 = 0;
    MExpression m_answer;
    MImplicitCurve m_curve;
    // The answer's values on the curve, and those of the wrong choices offered so far.
    std::vector<double> m_answerValues;
    std::vector<std::vector<double>> m_offeredValues;
};
