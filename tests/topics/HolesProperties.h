// HolesProperties: the properties every question of limits at removable discontinuities has, checked
// over seeded runs for one function kind at a time.
#pragma once

#include "TopicPropertyChecks.h"

#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtHolesOptions.h"

#include "MExpQuestion.h"
#include "MMathList.h"
#include "MPiecewiseFunction.h"

#include "MMathObject.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace Holes {

using G = MLimitsAtHolesGenerator;
using TopicPropertyChecks::ChoiceText;
using TopicPropertyChecks::ChoiceFault;
using TopicPropertyChecks::ChoiceValue;
using TopicPropertyChecks::NumberOf;

// The function of the latest question at x: the piecewise function's value, or the shown function
// (with the angle unit the question gave it). NaN where it has no value.
inline double ValueAt(const G& set, double x)
{
    const MLimitsWork& w = set.LastWork();
    double y = NAN;
    if (set.LastKindNumber() == G::KindPiecewise) {
        MExpression value;
        if (!set.LastPiecewise().Evaluate(MExpression(x), w.x, value))
            return NAN;
        return NumberOf(value);
    }
    return w.function.Evaluate(y, w.x.SoleVariable(), x) && std::isfinite(y) ? y : NAN;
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
    const double answer = ChoiceValue(q, q.GetCorrectChoice());
    if (!std::isfinite(a) || !std::isfinite(answer))
        return QString("point %1, answer %2").arg(ChoiceText(q, q.GetCorrectChoice())).arg(answer);
    // Only the radical quotient at a square point has no bound: 2a for a up to the range.
    const double bound = set.LastKindNumber() == G::KindRadicalAtSquare ? 2.0 * set.XValueRange() : 7.0;
    if (!(std::fabs(answer) <= bound))
        return QString("answer %1 beyond %2").arg(answer).arg(bound);
    if (std::fabs(answer - NumberOf(w.answer)) > 1e-12)
        return "the correct choice is not the answer";
    // Both sides close to the point: they meet, and their mean (which cancels the first-order term)
    // is the answer.
    const double scale = std::fmax(1.0, std::fabs(answer));
    for (double h : {1e-3, 1e-4}) {
        const double left = ValueAt(set, a - h), right = ValueAt(set, a + h);
        if (!std::isfinite(left) || !std::isfinite(right))
            return QString("no value beside %1 (h %2)").arg(a).arg(h);
        if (std::fabs(left - right) > 100 * h * scale)
            return QString("sides %1 and %2 apart at h %3").arg(left).arg(right).arg(h);
        const double mean = (left + right) / 2;
        if (std::fabs(mean - answer) > 10 * h * h * scale + 1e-9)
            return QString("f tends to %1 at %2 (h %3), the answer is %4").arg(mean).arg(a).arg(h).arg(answer);
    }
    // A hole, or a point whose shown value is at least 1 off the limit.
    const double shown = ValueAt(set, a);
    if (std::isfinite(shown) && std::fabs(shown - answer) < 1)
        return QString("f(%1) = %2 is the limit %3").arg(a).arg(shown).arg(answer);

    // One index is the correct one; the others must differ from it and from each other.
    if (q.GetCorrectChoice() < 0 || q.GetCorrectChoice() > 4)
        return QString("correct choice %1").arg(q.GetCorrectChoice());
    const QString choiceFault = ChoiceFault(q);
    if (!choiceFault.isEmpty())
        return choiceFault;
    for (int i = 0; i < 5; ++i) {
        if (!std::isfinite(ChoiceValue(q, i)))
            return QString("choice %1 (%2) is no number").arg(i).arg(ChoiceText(q, i));
    }
    // What each kind promises of its wrong choices.
    for (int i = 0; i < 5; ++i) {
        if (i == q.GetCorrectChoice())
            continue;
        const double v = ChoiceValue(q, i);
        if (set.LastKindNumber() == G::KindTrigBeginner && !(v == std::round(v) && v >= -2 && v <= 3))
            return QString("beginner wrong choice %1").arg(v);
        if (set.LastKindNumber() == G::KindComplexFraction) {
            // +-k^2 or +-1/k^2.
            const double s = std::fabs(v) >= 1 || v == 0 ? std::sqrt(std::fabs(v)) : std::sqrt(1 / std::fabs(v));
            if (std::fabs(s - std::round(s)) > 1e-9)
                return QString("complex-fraction wrong choice %1").arg(v);
        }
    }
    return QString();
}

// Rows of each kind alone, fractions off and on, the ranges "2" and "7".
inline void AddPropertyRows(int firstKind, int lastKind)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fractions");
    QTest::addColumn<QString>("range");
    const char* names[] = {"piecewise", "rational", "radical", "complex", "trig beginner", "trig hard",
                           "trig very hard"};
    for (int k = firstKind; k <= lastKind; ++k)
        for (int f = 0; f < 2; ++f)
            for (const char* range : {"2", "7"})
                QTest::addRow("%s%s range %s", names[k], f ? " halves" : "", range) << k << f << QString(range);
}

// Options with one kind alone.
inline void SetOnlyKind(MTopicRecord& o, int kind)
{
    for (int k = 0; k < 7; ++k)
        o.SetInt(G::PiecewiseFunctionsField + k, k == kind);
}

// PropertyCount(base) seeded questions with these options, each checked and timed.
inline void CheckPropertiesOverSeeds(int kind, int fractions, const QString& range, int base)
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetOnlyKind(o, kind);
    o.SetInt(G::IncludeFractionsField, fractions);
    o.SetInt(G::QuestionTypeField, 1);
    o.SetText(G::XValueRangeField, CString(range));
    const int n = PropertyCount(base);
    int halves = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned seed = 7919u * unsigned(i) + unsigned(131 * kind + 17 * fractions + range.toInt());
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        TopicPropertyChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString fault = CheckQuestion(set, *question);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1 (kind number %2, form %3): %4 in %5")
                                                 .arg(seed)
                                                 .arg(set.LastKindNumber())
                                                 .arg(set.LastForm())
                                                 .arg(fault)
                                                 .arg(QString::fromUtf8(question->GetQuestionText().GetString()))));
        const double a = NumberOf(set.LastWork().point);
        const int r = range.toInt();
        if (kind <= G::KindRadical) {
            // The point stays in the range (or is the square of such a point).
            const double bound = set.LastKindNumber() == G::KindRadicalAtSquare ? double(r) * r : r;
            QVERIFY2(std::fabs(a) <= bound, qPrintable(QString("seed %1: point %2").arg(seed).arg(a)));
        }
        if (a != std::round(a)) {
            ++halves;
            QVERIFY2(fractions, qPrintable(QString("seed %1: point %2 without fractions").arg(seed).arg(a)));
        }
    }
    // Fractions on give some points at fractions where the kind halves its point.
    if (fractions && kind <= G::KindRadical && n >= 20)
        QVERIFY(halves > 0);
}

} // namespace Holes
