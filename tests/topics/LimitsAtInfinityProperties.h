// LimitsAtInfinityProperties: the properties every question of limits at infinity has, checked
// numerically against its function over seeded runs, one kind of function at a time.
#pragma once

#include "TopicPropertyChecks.h"

#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtInfinityOptions.h"

#include "AnalysisItems.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace LimitsAtInfinity {

using G = MLimitsAtInfinityGenerator;
using TopicPropertyChecks::ChoiceText;
using TopicPropertyChecks::ChoiceFault;
using TopicPropertyChecks::ChoiceValue;
using TopicPropertyChecks::NumberOf;

inline const char* KindName(int kind)
{
    static const char* names[] = {"rational with limit",    "radical quotient", "log and exp with limit",
                                  "trig with limit",        "polynomial",       "rational to infinity",
                                  "log and exp to infinity", "trig oscillates", "trig to infinity"};
    return kind >= 0 && kind < G::KindCount ? names[kind] : "?";
}

// The expression of a choice; false for a text choice.
inline bool ChoiceExpression(const MExpQuestion& q, int i, MExpression& out)
{
    MMathList list;
    q.GetChoice(i, list);
    const MExpression* e = list.GetSingleExpression();
    if (!e)
        return false;
    out = *e;
    return true;
}

inline bool IsPlusInfinity(const MExpression& e)
{
    return e.IsEqual(analysis::Infinity());
}

inline bool IsMinusInfinity(const MExpression& e)
{
    return analysis::IsInfinite(e) && !IsPlusInfinity(e);
}

// f at x; where it has no value (e^x overflows past x of about 709) at x halved, down to |x| = 100.
// used is where the value came from.
inline bool ValueFarOut(const MExpression& f, char letter, double x, double& y, double& used)
{
    for (double at = x; std::fabs(at) >= 100; at /= 2) {
        if (f.Evaluate(y, letter, at)) {
            used = at;
            return true;
        }
    }
    return false;
}

// A finite limit L: f at s·10³, s·10⁴ and s·10⁵ within 100/|x| of L (every form here approaches
// its limit at least that fast), so the values converge to it.
inline QString CheckFinite(const MExpression& f, char letter, int s, double limit)
{
    for (int k = 3; k <= 5; ++k) {
        double y = NAN, used = 0;
        if (!ValueFarOut(f, letter, s * std::pow(10.0, k), y, used))
            return QString("no value near x = %1").arg(s * std::pow(10.0, k));
        if (!(std::fabs(y - limit) <= 100 / std::fabs(used)))
            return QString("f(%1) = %2, far from the answer %3").arg(used).arg(y, 0, 'g', 12).arg(limit);
    }
    return QString();
}

// An infinite limit of sign sign: f at s·10² ... s·10⁶ has that sign and grows in size; a missing
// value (an overflow) counts as growth, and after one the values stay missing.
inline QString CheckGrowth(const MExpression& f, char letter, int s, int sign)
{
    double previous = 0;
    bool overflowed = false;
    int defined = 0;
    for (int k = 2; k <= 6; ++k) {
        const double x = s * std::pow(10.0, k);
        double y = NAN;
        if (!f.Evaluate(y, letter, x)) {
            overflowed = true;
            continue;
        }
        if (overflowed)
            return QString("f(%1) = %2 after an overflow").arg(x).arg(y);
        if ((y > 0 ? 1 : -1) * sign < 0 || y == 0)
            return QString("f(%1) = %2 has the wrong sign").arg(x).arg(y);
        if (defined > 0 && !(std::fabs(y) > std::fabs(previous)))
            return QString("f(%1) = %2 does not grow past %3").arg(x).arg(y).arg(previous);
        if (k == 6 && std::fabs(y) < 1e5)
            return QString("f(%1) = %2 is still small").arg(x).arg(y);
        previous = y;
        ++defined;
    }
    return defined > 0 ? QString() : QString("f has no value at all far out");
}

// No limit: on stretches of 40 units near s·10³ and s·10⁵ the values take both signs often and
// spread by at least 1, so they settle nowhere.
inline QString CheckOscillates(const MExpression& f, char letter, int s)
{
    for (double start : {1e3, 1e5}) {
        int positive = 0, negative = 0;
        double low = INFINITY, high = -INFINITY;
        for (int i = 0; i <= 800; ++i) {
            const double x = s * (start + 0.05 * i);
            double y = NAN;
            if (!f.Evaluate(y, letter, x))
                continue;
            positive += y > 0;
            negative += y < 0;
            low = std::fmin(low, y);
            high = std::fmax(high, y);
        }
        if (positive < 10 || negative < 10 || high - low < 1)
            return QString("near %1 the values settle (%2 above 0, %3 below, from %4 to %5)")
                .arg(s * start)
                .arg(positive)
                .arg(negative)
                .arg(low)
                .arg(high);
    }
    return QString();
}

// The choices every topic checks: none blank, no two alike in text or value.
inline QString CheckChoices(const MExpQuestion& q)
{
    const QString textFault = ChoiceFault(q);
    if (!textFault.isEmpty())
        return textFault;
    for (int i = 0; i < 5; ++i) {
        MExpression ei;
        const bool hasI = ChoiceExpression(q, i, ei);
        for (int j = 0; j < i; ++j) {
            MExpression ej;
            if (hasI && ChoiceExpression(q, j, ej)) {
                const double vi = NumberOf(ei), vj = NumberOf(ej);
                if ((std::isfinite(vi) && std::isfinite(vj) && std::fabs(vi - vj) < 1e-9) || ei.IsEqual(ej))
                    return QString("choices %1 and %2 are equal").arg(ChoiceText(q, j), ChoiceText(q, i));
            }
        }
    }
    return QString();
}

// The faults of the latest question, empty when there are none.
inline QString CheckQuestion(const G& set, const MExpQuestion& q)
{
    if (q.IsInvalid())
        return "the question is invalid";
    const MLimitsWork& w = set.LastWork();
    if (!analysis::IsInfinite(w.point))
        return "the limit is not taken at infinity";
    const int s = IsPlusInfinity(w.point) ? 1 : -1;
    const char letter = w.x.SoleVariable();
    const int correct = q.GetCorrectChoice();
    if (q.GetSignature(0) != 619)
        return QString("the signature begins with %1").arg(q.GetSignature(0));
    QString fault;
    MExpression answer;
    if (ChoiceText(q, correct) == G::Oscillates()) {
        fault = CheckOscillates(w.function, letter, s);
    } else if (!ChoiceExpression(q, correct, answer)) {
        fault = QString("the answer %1 is neither a value nor the oscillation text").arg(ChoiceText(q, correct));
    } else if (IsPlusInfinity(answer) || IsMinusInfinity(answer)) {
        fault = CheckGrowth(w.function, letter, s, IsPlusInfinity(answer) ? 1 : -1);
    } else {
        const double limit = NumberOf(answer);
        fault = std::isfinite(limit) ? CheckFinite(w.function, letter, s, limit)
                                     : QString("the answer %1 has no value").arg(ChoiceText(q, correct));
    }
    if (fault.isEmpty())
        fault = CheckChoices(q);
    if (!fault.isEmpty())
        fault = QString("%1 (x -> %2 of %3, answer %4)")
                    .arg(fault, s > 0 ? "+inf" : "-inf", QString::fromUtf8(w.function.ToText().GetString()),
                         ChoiceText(q, correct));
    return fault;
}

// One row per kind alone.
inline void AddKindRows(int first, int last)
{
    QTest::addColumn<int>("kind");
    for (int k = first; k <= last; ++k)
        QTest::newRow(KindName(k)) << k;
}

// The options of a set that makes only this kind.
inline void OnlyKind(MTopicRecord& o, int kind)
{
    for (int k = 0; k < G::KindCount; ++k)
        o.SetInt(G::RationalWithLimitField + k, k == kind);
}

// PropertyCount(base) seeded questions of the kind, each checked and timed.
inline void CheckPropertiesOverSeeds(int kind, int base)
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    OnlyKind(o, kind);
    const int n = PropertyCount(base);
    for (int i = 0; i < n; ++i) {
        const unsigned seed = 7919u * unsigned(i) + unsigned(131 * kind) + 3u;
        std::srand(seed);
        o.SetInt(G::QuestionTypeField, i % 2);
        o.SetInt(G::VaryLettersField, i % 3 == 0);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        TopicPropertyChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        QCOMPARE(int(set.LastKind()), kind);
        const QString fault = CheckQuestion(set, *question);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(fault)));
    }
}

} // namespace LimitsAtInfinity
