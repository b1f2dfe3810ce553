// RuleAnswerChecks: what the derivative topics' tests read off a question: the shown function, the
// stated rows of a choice, the terms of a sum, and whether a row is the function's derivative of an
// order by converged numeric differences.
#pragma once

#include "ChoiceChecks.h"
#include "NumericChecks.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MVerticalList.h"

#include <QtCore/QString>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace rule_answer_checks {

// Where derivatives are compared: both signs, away from 0, where negative powers and roots are steep.
const double kPoints[] = {0.63, 0.97, 1.31, 1.77, 2.23, 2.71, -0.71, -1.13, -1.61, -2.39};

// The shown function: the right side of the question's first equation.
inline bool ShownFunction(const MExpQuestion& q, MExpression& f)
{
    const MMathList rows = q.GetQuestionList();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const MMathObject* item = rows.GetAt(i);
        if (item && item->GetType() == MathObjectEquation) {
            f = static_cast<const MEquation*>(item->GetPrintable())->Right();
            return true;
        }
    }
    return false;
}

// The values a choice states, one per row: its equation's right side, and the last expression of a
// second row.
inline std::vector<MExpression> StatedRows(const MMathList& choice)
{
    std::vector<MExpression> stated;
    const MVerticalList* list = choice.GetSingleVerticalList();
    if (!list) {
        if (const MExpression* e = ChoiceChecks::StatedValue(choice))
            stated.push_back(*e);
        return stated;
    }
    for (int r = 0; r < list->GetRowCount(); ++r) {
        if (const MExpression* e = ChoiceChecks::StatedValue(*list->GetRow(r)))
            stated.push_back(*e);
    }
    return stated;
}

// The terms of a sum, nested sums opened; the one term of anything else.
inline void AppendTerms(const MExpression& f, std::vector<MExpression>& terms)
{
    if (f.GetNodeType() != NodeSum) {
        terms.push_back(f);
        return;
    }
    for (int i = 0; i < f.GetChildCount(); ++i)
        AppendTerms(*f.GetChild(i), terms);
}

inline std::vector<MExpression> TermsOf(const MExpression& f)
{
    std::vector<MExpression> terms;
    AppendTerms(f, terms);
    return terms;
}

inline RealFunction FunctionIn(const MExpression& e, char variable)
{
    return [e, variable](double x, double& y) { return e.Evaluate(y, variable, x) && std::isfinite(y); };
}

// The numeric derivative of the order at x, when Richardson's estimates at a step fit for the order and
// at half of it agree (a point beside a pole or a domain edge does not converge and is no sample);
// noise is the rounding the differences carry there. The steps shrink with |x|: negative powers and
// roots are steep near 0.
inline bool ConvergedDerivative(const RealFunction& f, double x, int order, double& derivative, double& noise)
{
    static const double steps[4] = {2e-3, 5e-3, 1e-2, 2e-2};
    const double h = steps[order - 1] * std::max(0.1, std::fabs(x));
    double coarse = 0, fine = 0;
    if (!RichardsonDerivative(f, x, order, coarse, h) || !RichardsonDerivative(f, x, order, fine, h / 2))
        return false;
    double largest = 0;
    for (int k = -2; k <= 2; ++k) {
        double y = 0;
        if (!f(x + k * h / 2, y))
            return false;
        largest = std::max(largest, std::fabs(y));
    }
    noise = 256 * 2.3e-16 * largest / std::pow(h / 8, order);
    derivative = fine;
    return std::fabs(coarse - fine) <= 1e-7 * std::max(1.0, std::fabs(fine)) + noise;
}

// The row's value is f's derivative of the order at every converged point where the row has a value,
// and at three points at least; why says where it is not.
inline bool IsDerivative(const MExpression& stated, const MExpression& f, char variable, int order,
                         QString* why = nullptr, const std::vector<double>& points = {})
{
    const RealFunction fx = FunctionIn(f, variable);
    const RealFunction gx = FunctionIn(stated, variable);
    int compared = 0;
    const std::vector<double> where = points.empty() ? std::vector<double>(std::begin(kPoints), std::end(kPoints)) : points;
    for (double x : where) {
        double numeric = 0, noise = 0, value = 0;
        if (!ConvergedDerivative(fx, x, order, numeric, noise) || !gx(x, value))
            continue;
        if (std::fabs(value - numeric) > 1e-6 * std::max(1.0, std::fabs(numeric)) + 4 * noise) {
            if (why)
                *why = QString("at %1 the row gives %2, the derivative of order %3 is %4")
                           .arg(x)
                           .arg(value, 0, 'g', 12)
                           .arg(order)
                           .arg(numeric, 0, 'g', 12);
            return false;
        }
        ++compared;
    }
    if (compared < 3 && why)
        *why = QString("only %1 points to compare").arg(compared);
    return compared >= 3;
}

// Every row the choice states is the derivative.
inline bool AllRowsAreDerivative(const MMathList& choice, const MExpression& f, char variable, int order,
                                 QString* why = nullptr)
{
    const std::vector<MExpression> rows = StatedRows(choice);
    if (rows.empty()) {
        if (why)
            *why = "no row states a value";
        return false;
    }
    for (const MExpression& row : rows) {
        if (!IsDerivative(row, f, variable, order, why))
            return false;
    }
    return true;
}

// The value of a term at 1: its coefficient, for c·x^n, c/x^n and c times a root of x.
inline double CoefficientOf(const MExpression& term, char variable)
{
    double y = 0;
    return term.Evaluate(y, variable, 1.0) ? y : 0.0;
}

// The exponent n of a term c·x^n, read as x·t'(x)/t(x) at a point; NaN when it has no value there.
inline double ExponentOf(const MExpression& term, char variable)
{
    const RealFunction t = FunctionIn(term, variable);
    double value = 0, slope = 0;
    if (!t(1.7, value) || value == 0 || !RichardsonDerivative(t, 1.7, 1, slope))
        return std::nan("");
    return 1.7 * slope / value;
}

} // namespace rule_answer_checks

namespace rule_answer_checks {

// The row's value agrees with g at three points at least of those where both have values.
inline bool StatesFunction(const MExpression& stated, const RealFunction& g, char variable)
{
    const RealFunction s = FunctionIn(stated, variable);
    int compared = 0;
    for (double x : kPoints) {
        double a = 0, b = 0;
        if (!s(x, a) || !g(x, b))
            continue;
        if (std::fabs(a - b) > 1e-6 * std::max(1.0, std::fabs(b)))
            return false;
        ++compared;
    }
    return compared >= 3;
}

// The slope of f by central differences (for a function made of the shown parts).
inline RealFunction SlopeOf(const MExpression& f, char variable)
{
    const RealFunction fx = FunctionIn(f, variable);
    return [fx](double x, double& y) {
        double noise = 0;
        return ConvergedDerivative(fx, x, 1, y, noise);
    };
}

// A term without the variable.
inline bool IsConstantTerm(const MExpression& term, char variable)
{
    return !term.ContainsVariable(variable);
}

// The exponent of c·x^n is a whole number from low to high.
inline bool IsPlainPower(const MExpression& term, char variable, int low, int high)
{
    const double p = ExponentOf(term, variable);
    return std::fabs(p - std::round(p)) < 1e-6 && std::round(p) >= low && std::round(p) <= high;
}

// Reads the blanks item that widens a question row: its length, 0 when the row has none.
inline int TrailingBlanks(const MMathList& row)
{
    if (row.GetCount() < 2)
        return 0;
    const MMathObject* last = row.GetAt(row.GetCount() - 1);
    if (!last || last->GetType() != MathObjectText)
        return 0;
    const QString text = QString::fromUtf8(last->GetText()->GetString());
    return text.trimmed().isEmpty() ? text.size() : 0;
}

} // namespace rule_answer_checks

namespace rule_answer_checks {

// The fields a seeded case varies besides the notation (-1: the topic has none), and the size texts it
// picks from by seed.
struct CaseFields
{
    int notation;
    int questionType;
    int varyLetters;
    int coefficientSize = -1;
    int exponentSize = -1;
    std::vector<const char*> coefficientSizes = {};
    std::vector<const char*> exponentSizes = {};
};

// The set's question for count seeds from first on and each of the three notations, the question type,
// the letters and the sizes varied by seed, made under the watchdog and handed to check with a line
// naming it (after the check that it is valid). Ends at the first failure.
inline void ForSeededQuestions(MTopicGenerator& set, const CaseFields& fields, unsigned first, int count,
                               const std::function<void(MExpQuestion&, const QString&)>& check)
{
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int k = 0; k < count; ++k) {
        for (int notation = 0; notation < 3; ++notation) {
            const unsigned seed = first + unsigned(3 * k + notation) * 7919u;
            std::srand(seed);
            o.SetInt(fields.notation, notation);
            o.SetInt(fields.questionType, int(seed % 2));
            o.SetInt(fields.varyLetters, int(seed % 5 == 0));
            if (fields.coefficientSize >= 0)
                o.SetText(fields.coefficientSize, fields.coefficientSizes[seed % fields.coefficientSizes.size()]);
            if (fields.exponentSize >= 0)
                o.SetText(fields.exponentSize, fields.exponentSizes[(seed / 3) % fields.exponentSizes.size()]);
            std::unique_ptr<MQuestion> q;
            MExpQuestion* question = nullptr;
            ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
            if (!question)
                return;
            const QString where = QString("seed %1: %2").arg(seed).arg(question->GetQuestionText().GetString());
            QVERIFY2(!question->IsInvalid(), qPrintable(where));
            check(*question, where);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// What is wrong with the answer and the choices of a question on f: the answer has one row, or two at
// most with both forms, each f's derivative of the order; exactly one choice is right, and none is
// blank or states another's value. Empty when nothing is.
inline QString AnswerFault(const MExpQuestion& q, const MExpression& f, char x, int order, bool bothForms)
{
    MMathList answer;
    q.GetChoice(q.GetCorrectChoice(), answer);
    const size_t rows = StatedRows(answer).size();
    if (rows < 1 || rows > (bothForms ? 2u : 1u))
        return QString("the answer has %1 rows").arg(rows);
    QString why;
    if (!AllRowsAreDerivative(answer, f, x, order, &why))
        return "the answer: " + why;
    return ChoiceChecks::ChoiceFault(q, [&](const MMathList& row) { return AllRowsAreDerivative(row, f, x, order); });
}

// A question of the set, then its directions and description, and the question's own directions (the
// closing stop replaced by ": ").
inline void CheckDirections(MTopicGenerator& set, QString directions, const char* description)
{
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString(description));
    directions.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), directions + ": ");
}

} // namespace rule_answer_checks
