// LimitsBasicProperties: the properties every question of limits by direct evaluation has, checked
// over seeded runs for one function kind, fractions setting and range at a time.
#pragma once

#include "TopicPropertyChecks.h"

#include "MLimitsBasicGenerator.h"
#include "MLimitsBasicOptions.h"

#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace LimitsBasic {

using G = MLimitsBasicGenerator;
using TopicPropertyChecks::ChoiceText;
using TopicPropertyChecks::ChoiceFault;
using TopicPropertyChecks::ChoiceValue;
using TopicPropertyChecks::NumberOf;

// f at t, in radians; NaN where it has no real value. A constant is its own value.
inline double FunctionAt(const MExpression& function, double t)
{
    MExpression f = function;
    f.SetDisplayOption(AngleRadians);
    const char letter = f.SoleVariable();
    double y = NAN;
    const bool ok = letter ? f.Evaluate(y, letter, t) : f.Evaluate(y, 0, 0);
    return ok && std::isfinite(y) ? y : NAN;
}

// The radicand of a square root in f (f or -1 times it), or null.
inline const MExpression* SquareRootRadicand(const MExpression& f)
{
    if (f.GetNodeType() == NodeRoot && f.GetChildCount() == 2)
        return f.GetChild(1);
    for (int i = 0; i < f.GetChildCount(); ++i) {
        const MExpression* factor = f.GetChild(i);
        if (factor && factor->GetNodeType() == NodeRoot && factor->GetChildCount() == 2)
            return factor->GetChild(1);
    }
    return nullptr;
}

// The faults of one question, empty when there are none.
inline QString CheckQuestion(const G& set, const MExpQuestion& q)
{
    const MLimitsWork& w = set.LastWork();
    if (q.IsInvalid())
        return "the question is invalid";
    if (w.direction != 0)
        return "a one-sided limit";
    const double a = NumberOf(w.point);
    if (!std::isfinite(a))
        return "the point has no value";
    const int correct = q.GetCorrectChoice();
    const double answer = ChoiceValue(q, correct);
    if (!std::isfinite(answer))
        return QString("the answer %1 is no number").arg(ChoiceText(q, correct));
    if (std::fabs(answer) > 7.0 + 1e-12)
        return QString("the answer %1 is above 7 in size").arg(answer);
    // Continuous at a: the value there and the values just beside it agree with the answer (h small
    // enough for a cube root at its zero).
    const double at = FunctionAt(w.function, a);
    if (!(std::fabs(at - answer) < 1e-9 * (1 + std::fabs(answer))))
        return QString("answer %1, but f(%2) = %3").arg(ChoiceText(q, correct)).arg(a).arg(at);
    for (int side : {-1, 1}) {
        const double beside = FunctionAt(w.function, a + side * 1e-12);
        if (!(std::fabs(beside - answer) < 1e-3))
            return QString("answer %1, but f(%2 %3 h) = %4").arg(answer).arg(a).arg(side < 0 ? "-" : "+").arg(beside);
    }
    if (set.LastKind() == G::KindSquareRoot) {
        const MExpression* radicand = SquareRootRadicand(w.function);
        if (!radicand)
            return "a square-root question without a square root";
        const double r = FunctionAt(*radicand, a);
        if (!(r >= 0))
            return QString("the radicand is %1 at %2").arg(r).arg(a);
    }
    MExpression limit;
    Limit(limit, w.x, w.point, w.function, 0);
    if (q.GetSignature(0) != 616 || q.GetSignature(1) != limit.HashCode() || q.GetSignature(2) != w.answer.HashCode())
        return "the signature is not 616, the limit's hash, the answer's hash";
    for (int i = 3; i < 7; ++i) {
        if (q.GetSignature(i) != 0)
            return QString("signature place %1 is not 0").arg(i);
    }
    const QString fault = ChoiceFault(q);
    if (!fault.isEmpty())
        return fault;
    for (int i = 0; i < 5; ++i) {
        if (i != correct && !std::isfinite(ChoiceValue(q, i)))
            return QString("wrong choice %1 is no number").arg(ChoiceText(q, i));
    }
    return QString();
}

// Sets the options so that only one function kind is on: 0 none (constants), 1 linear,
// 2 quadratic or cubic, 3 radical, 4 rational, 5 trigonometric.
inline void OnlyKind(MTopicRecord& o, int flag)
{
    o.SetInt(G::LinearField, flag == 1);
    o.SetInt(G::QuadraticOrCubicField, flag == 2);
    o.SetInt(G::RadicalField, flag == 3);
    o.SetInt(G::RationalField, flag == 4);
    o.SetInt(G::TrigonometricField, flag == 5);
}

// Rows of each function kind alone, each fractions setting and the ranges "2" and "7".
inline void AddPropertyRows(const QList<int>& flags)
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("fractions");
    QTest::addColumn<QString>("range");
    const char* flagNames[] = {"constant", "linear", "polynomial", "radical", "rational", "trigonometric"};
    for (int flag : flags)
        for (int f = 0; f < 2; ++f)
            for (const char* range : {"2", "7"})
                QTest::addRow("%s%s range %s", flagNames[flag], f ? " halves" : "", range) << flag << f << range;
}

// PropertyCount(baseCount) seeded questions with these options, each checked and timed.
inline void CheckPropertiesOverSeeds(int flag, int fractions, const QString& range, int baseCount)
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    OnlyKind(o, flag);
    o.SetInt(G::IncludeFractionsField, fractions);
    o.SetText(G::XValueRangeField, CString(range));
    o.SetInt(G::QuestionTypeField, 1);
    const int n = PropertyCount(baseCount);
    for (int i = 0; i < n; ++i) {
        const unsigned seed = 7919u * unsigned(i) + unsigned(97 * flag + 13 * fractions + range.toInt());
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        TopicPropertyChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString fault = CheckQuestion(set, *question);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(fault)));
    }
}

} // namespace LimitsBasic
