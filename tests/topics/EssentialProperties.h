// EssentialProperties: the properties every question of limits at essential discontinuities has,
// checked over seeded runs for one sidedness at a time (so each test class stays short under the
// sanitizers).
#pragma once

#include "TopicPropertyChecks.h"

#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsAtVerticalAsymptotesOptions.h"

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

namespace Essential {

using G = MLimitsAtVerticalAsymptotesGenerator;
using TopicPropertyChecks::ChoiceText;
using TopicPropertyChecks::ChoiceFault;
using TopicPropertyChecks::ChoiceValue;
using TopicPropertyChecks::NumberOf;

// +1 for infinity, -1 for its negation, 0 for anything else.
inline int InfinitySign(const MExpression& e)
{
    if (!e.IsValid())
        return 0;
    if (e.IsEqual(analysis::Infinity()))
        return 1;
    if (e.IsEqual(analysis::MinusInfinity()))
        return -1;
    return 0;
}

// The latest function in radians, whatever the question's graph asked for.
inline MExpression RadianFunction(const G& set)
{
    MExpression f = set.LastWork().function;
    f.SetDisplayOption(AngleRadians);
    return f;
}

inline double ValueAt(const MExpression& f, char letter, double x)
{
    double y = NAN;
    return f.Evaluate(y, letter, x) && std::isfinite(y) ? y : NAN;
}

// How f behaves beside a on one side, read by the shared one-sided limit: +1 or -1 when it grows
// without bound with that sign, 0 with the value it settles to, 2 when it does neither.
struct SideBehaviour
{
    int infinite = 2;
    double value = NAN;
};

inline SideBehaviour BehaviourBeside(const MExpression& f, char letter, double a, int side)
{
    const NumericLimitResult limit =
        OneSidedLimit([&](double x, double& y) { return f.Evaluate(y, letter, x); }, a, side);
    SideBehaviour b;
    switch (limit.kind) {
    case NumericLimit::Finite:
        b.infinite = 0;
        b.value = limit.value;
        break;
    case NumericLimit::PlusInfinity:
        b.infinite = 1;
        break;
    case NumericLimit::MinusInfinity:
        b.infinite = -1;
        break;
    case NumericLimit::None:
        break;
    }
    return b;
}


// The choice's single expression, or null for a text such as "Does not exist.".
inline const MExpression* ChoiceExpression(const MExpQuestion& q, int i, MMathList& holder)
{
    q.GetChoice(i, holder);
    return holder.GetSingleExpression();
}

// The faults of one question, empty when there are none.
inline QString CheckQuestion(const G& set, const MExpQuestion& q)
{
    const MLimitsWork& w = set.LastWork();
    if (q.IsInvalid())
        return "the question is invalid";
    const double a = NumberOf(w.point);
    if (!std::isfinite(a) || (a == 0 && set.LastFamily() == G::FamilyRational))
        return "the point has no nonzero value";
    const MExpression f = RadianFunction(set);
    const char letter = w.x.SoleVariable();
    const SideBehaviour left = BehaviourBeside(f, letter, a, -1);
    const SideBehaviour right = BehaviourBeside(f, letter, a, 1);
    const QString where = QString("f = %1 at %2, side %3")
                              .arg(QString::fromUtf8(f.ToText().GetString()))
                              .arg(a)
                              .arg(w.direction);
    if (left.infinite == 2 || right.infinite == 2)
        return "f neither settles nor grows beside the point: " + where;

    // The answer is read off the choice marked correct, never off the generator's own record.
    const int correct = q.GetCorrectChoice();
    MMathList markedHolder;
    const MExpression* marked = ChoiceExpression(q, correct, markedHolder);
    const bool saysNone = !marked && ChoiceText(q, correct) == G::DoesNotExist();
    if (!marked && !saysNone)
        return QString("the marked choice reads %1").arg(ChoiceText(q, correct));
    const int answerInfinity = marked ? InfinitySign(*marked) : 0;
    const bool answerFinite = marked && answerInfinity == 0;
    const double answerValue = answerFinite ? NumberOf(*marked) : NAN;
    // The infinity f tends to, 0 when it tends to none.
    const SideBehaviour& side = w.direction < 0 ? left : right;
    const int trueInfinity = w.direction != 0                                        ? (side.infinite == 2 ? 0 : side.infinite)
                             : left.infinite == right.infinite && left.infinite != 2 ? left.infinite
                                                                                     : 0;

    if (w.direction != 0) {
        if (saysNone)
            return "a one-sided limit that does not exist: " + where;
        if (side.infinite != answerInfinity)
            return QString("answer %1, but f beside the point %2: %3")
                .arg(ChoiceText(q, correct))
                .arg(side.infinite == 0 ? QString::number(side.value) : side.infinite > 0 ? "grows" : "falls")
                .arg(where);
    } else {
        const bool sidesDiffer = left.infinite != right.infinite ||
                                 (left.infinite == 0 && std::fabs(left.value - right.value) > 1e-3);
        if (saysNone != sidesDiffer)
            return QString("two-sided answer %1 with sides %2 and %3: %4")
                .arg(ChoiceText(q, correct))
                .arg(left.infinite)
                .arg(right.infinite)
                .arg(where);
        if (!saysNone && left.infinite != answerInfinity)
            return QString("two-sided answer %1: %2").arg(ChoiceText(q, correct), where);
    }
    if (answerFinite) {
        const double expected = w.direction < 0 ? left.value : right.value;
        if (!(std::fabs(answerValue - expected) < 1e-3))
            return QString("answer %1, but f tends to %2: %3").arg(ChoiceText(q, correct)).arg(expected).arg(where);
    }
    // A look-alike has a finite limit; every other question's limit is infinite or does not exist.
    if (set.LastWasDistractor() != answerFinite)
        return QString("distractor %1 with answer %2: %3").arg(set.LastWasDistractor()).arg(ChoiceText(q, correct), where);
    const bool definedAtPoint = std::isfinite(ValueAt(f, letter, a));
    const bool trigDistractor = set.LastFamily() == G::FamilyTrigonometric && set.LastWasDistractor();
    if (definedAtPoint != trigDistractor)
        return QString("f %1 at the point: %2").arg(definedAtPoint ? "defined" : "undefined", where);
    if (trigDistractor && !(std::fabs(ValueAt(f, letter, a) - answerValue) < 1e-9 && std::fabs(answerValue) <= 3))
        return "the trigonometric look-alike's answer is not f there: " + where;

    const QString choiceFault = ChoiceFault(q);
    if (!choiceFault.isEmpty())
        return choiceFault;
    for (int i = 0; i < 5; ++i) {
        const QString text = ChoiceText(q, i);
        if (i == correct)
            continue;
        // Wrong choices: "Does not exist." only for two-sided limits, the infinities, +-1/k or
        // whole numbers of [-10, 10].
        MMathList holder;
        const MExpression* e = ChoiceExpression(q, i, holder);
        if (!e) {
            if (text != G::DoesNotExist() || w.direction != 0)
                return QString("wrong choice %1 reads %2 (side %3)").arg(i).arg(text).arg(w.direction);
            continue;
        }
        // An infinity among the wrong choices must not be the one f tends to.
        if (InfinitySign(*e) != 0) {
            if (InfinitySign(*e) == trueInfinity)
                return QString("wrong choice %1 reads %2, the limit itself: %3").arg(i).arg(text, where);
            continue;
        }
        const double v = NumberOf(*e);
        const bool whole = std::isfinite(v) && v == std::round(v) && std::fabs(v) <= 10;
        const double k = std::isfinite(v) && v != 0 ? std::fabs(1 / v) : 0;
        const bool reciprocal = std::fabs(k - std::round(k)) < 1e-9 && k >= 2 && k <= 5;
        if (!whole && !reciprocal)
            return QString("wrong choice %1 reads %2").arg(i).arg(text);
        if (answerFinite && std::fabs(v - answerValue) < 1e-9)
            return QString("wrong choice %1 has the answer's value %2").arg(i).arg(text);
    }
    return QString();
}

// Rows of every existence setting, family and fractions setting.
inline void AddPropertyRows()
{
    QTest::addColumn<int>("existence");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("fractions");
    const char* existenceNames[] = {"poles", "look-alikes", "either"};
    const char* familyNames[] = {"rational", "trigonometric", "both"};
    for (int e = 0; e < 3; ++e)
        for (int t = 0; t < 3; ++t)
            for (int f = 0; f < 2; ++f)
                QTest::addRow("%s %s%s", existenceNames[e], familyNames[t], f ? " halves" : "") << e << t << f;
}

// PropertyCount(base) seeded questions with these options, each checked and timed; the ranges turn.
inline void CheckPropertiesOverSeeds(int sides, int existence, int family, int fractions, int base = 25)
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::LimitSidesField, sides);
    o.SetInt(G::LimitExistenceField, existence);
    o.SetInt(G::IncludeFractionsField, fractions);
    o.SetInt(G::RationalField, family != 1);
    o.SetInt(G::TrigonometricField, family != 0);
    o.SetInt(G::QuestionTypeField, 1);
    const char* ranges[] = {"2", "3", "4", "5", "7"};
    const int n = PropertyCount(base);
    for (int i = 0; i < n; ++i) {
        const unsigned seed = 7907u * unsigned(i) + unsigned(89 * (sides + 3 * existence + 9 * family) + fractions);
        std::srand(seed);
        o.SetText(G::XValueRangeField, ranges[i % 5]);
        o.SetInt(G::BlankGraphField, i % 8 == 0);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        TopicPropertyChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString fault = CheckQuestion(set, *question);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1, range %2: %3").arg(seed).arg(ranges[i % 5]).arg(fault)));
        if (family == 0)
            QVERIFY(set.LastFamily() == G::FamilyRational);
        if (family == 1)
            QVERIFY(set.LastFamily() == G::FamilyTrigonometric);
    }
}

} // namespace Essential
