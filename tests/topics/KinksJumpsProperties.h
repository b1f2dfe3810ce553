// KinksJumpsProperties: the properties every question of limits at jumps and kinks has, checked
// over seeded runs for one sidedness at a time (so each test class stays short under the sanitizers).
#pragma once

#include "TopicPropertyChecks.h"

#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtKinksJumpsOptions.h"

#include "MExpQuestion.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MPiecewiseFunction.h"

#include "MMathObject.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace KinksJumps {

using G = MLimitsAtKinksJumpsGenerator;
using TopicPropertyChecks::ChoiceText;
using TopicPropertyChecks::ChoiceFault;
using TopicPropertyChecks::ChoiceValue;
using TopicPropertyChecks::NumberOf;

// The function of the latest question beside a on one side: for a piecewise function the piece
// whose condition holds just there (the conditions are half-lines split at a).
inline const MExpression* FunctionBeside(const G& set, double a, int side)
{
    const MLimitsWork& w = set.LastWork();
    if (set.LastKind() != G::KindPiecewise)
        return &w.function;
    const MPiecewiseFunction& pieces = set.LastPiecewise();
    for (int i = 0; i < pieces.GetPieceCount(); ++i) {
        if (pieces.GetCondition(i)->GetSingleInequality()->IsSatisfied(MExpression(a + side * 1e-2), w.x))
            return pieces.GetPiece(i);
    }
    return nullptr;
}

// The value approached from one side, read by the shared one-sided limit on the piece that holds
// there (four steps a decade: the exponential overflows within 1e-3 of its jump); NaN when the values
// do not settle.
inline double SideValue(const G& set, double a, int side)
{
    const MExpression* f = FunctionBeside(set, a, side);
    if (!f)
        return NAN;
    const char letter = set.LastWork().x.SoleVariable();
    const NumericLimitResult limit =
        OneSidedLimit([&](double x, double& y) { return f->Evaluate(y, letter, x); }, a, side, 4);
    return limit.kind == NumericLimit::Finite ? limit.value : NAN;
}

// The faults of one question, empty when there are none.
inline QString CheckQuestion(const G& set, const MExpQuestion& q)
{
    const MLimitsWork& w = set.LastWork();
    if (q.IsInvalid())
        return "the question is invalid";
    const double a = NumberOf(w.point);
    const double left = SideValue(set, a, -1);
    const double right = SideValue(set, a, 1);
    if (!std::isfinite(left) || !std::isfinite(right))
        return QString("no value beside %1").arg(a);
    const bool sidesDiffer = std::fabs(left - right) > 1e-3;
    const int correct = q.GetCorrectChoice();
    const bool saysNone = ChoiceText(q, correct) == G::DoesNotExist();
    if (w.direction == 0 && saysNone != sidesDiffer)
        return QString("two-sided: sides %1 and %2, answer %3").arg(left).arg(right).arg(ChoiceText(q, correct));
    if (w.direction != 0 && saysNone)
        return "a one-sided limit that does not exist";
    if (!saysNone) {
        const double expected = w.direction < 0 ? left : right;
        const double answer = ChoiceValue(q, correct);
        if (!(std::fabs(answer - expected) < 1e-3))
            return QString("answer %1, but f tends to %2 (side %3 at %4)")
                .arg(ChoiceText(q, correct))
                .arg(expected)
                .arg(w.direction)
                .arg(a);
    }
    return ChoiceFault(q);
}


// Rows of every kind of point, function type alone and fractions setting.
inline void AddPropertyRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fractions");
    const char* kindNames[] = {"jumps", "kinks", "both"};
    const char* typeNames[] = {"absolute", "greatest", "piecewise", "exponential"};
    for (int k = 0; k < 3; ++k)
        for (int t = 0; t < 4; ++t)
            for (int f = 0; f < 2; ++f)
                QTest::addRow("%s %s%s", kindNames[k], typeNames[t], f ? " halves" : "") << k << t << f;
}

// PropertyCount(50) seeded questions with these options, each checked and timed.
inline void CheckPropertiesOverSeeds(int sides, int kind, int type, int fractions)
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::LimitSidesField, sides);
    o.SetInt(G::DiscontinuityKindField, kind);
    o.SetInt(G::IncludeFractionsField, fractions);
    o.SetInt(G::AbsoluteValueField, type == 0);
    o.SetInt(G::GreatestIntegerField, type == 1);
    o.SetInt(G::PiecewiseField, type == 2);
    o.SetInt(G::ExponentialField, type == 3);
    o.SetInt(G::QuestionTypeField, 1);
    const char* ranges[] = {"2", "3", "4", "5", "7"};
    const int n = PropertyCount(50);
    for (int i = 0; i < n; ++i) {
        const unsigned seed = 7919u * unsigned(i) + unsigned(97 * (sides + 3 * kind + 9 * type) + fractions);
        std::srand(seed);
        o.SetText(G::XValueRangeField, ranges[i % 5]);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        TopicPropertyChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString fault = CheckQuestion(set, *question);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(fault)));
    }
}

} // namespace KinksJumps
