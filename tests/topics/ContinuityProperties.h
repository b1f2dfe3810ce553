// ContinuityProperties: a numeric scan of a continuity question's function and the checks every
// question has: its listed discontinuities are of their kind, it lists all of them, and its choices.
#pragma once

#include "TopicPropertyChecks.h"

#include "MContinuityGenerator.h"
#include "MContinuityOptions.h"

#include "MExpQuestion.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MPiecewiseFunction.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace Continuity {

using G = MContinuityGenerator;
using TopicPropertyChecks::ChoiceText;
using TopicPropertyChecks::ChoiceFault;
using TopicPropertyChecks::ChoiceValue;
using TopicPropertyChecks::NumberOf;

// Tests generated continuity questions by evaluating their functions numerically and comparing the
// outcome with the solution sets the generator recorded. NumericFunction turns the set's latest
// work into a function of a double and classifies what happens at a point. CheckDiscontinuities
// uses it both ways: listed points must show their kind, and other points must be continuous.
// CheckChoices then compares the written answer with the same sets. Both read the latest work, so
// CheckPropertiesOverSeeds runs them before it makes the next question.
enum class Behaviour { Continuous, Jump, Removable, Infinite, Oscillating, Unclear };

inline const char* BehaviourName(Behaviour b)
{
    // Indexed by the enum's value, so the order must follow Behaviour: Jump is 1 and gives "jump".
    static const char* names[] = {"continuous", "jump", "removable", "infinite", "oscillating", "unclear"};
    return names[int(b)];
}

// The latest question's function as numbers: NaN where it is undefined.
class NumericFunction
{
public:
    // Keeps references and piece pointers into the set, so the object must not outlive it or be
    // used after the set makes another question. The initialisers rely on m_work being declared
    // before the members that read it.
    explicit NumericFunction(const G& set)
        : m_set(set)
        , m_work(set.LastContinuityWork())
        , m_letter(m_work.x.SoleVariable())
        , m_piecewise(set.UsesPiecewise())
        , m_f(m_work.f)
    {
        // Changes the copy in m_f, not the set's own expression.
        m_f.SetDisplayOption(AngleRadians);
        if (!m_piecewise)
            return;
        m_split = NumberOf(m_work.a);
        const MPiecewiseFunction& p = set.LastPiecewise();
        for (int i = 0; i < p.GetPieceCount(); ++i) {
            const MInequality* condition = p.GetCondition(i)->GetSingleInequality();
            // A condition that is not one single inequality cannot be probed this way and is
            // passed over.
            if (!condition)
                continue;
            // Probes a quarter to either side of the split: a split at 2 tests 1.75 and 2.25. The
            // first piece that holds on a side is kept.
            if (!m_left && condition->IsSatisfied(MExpression(m_split - 0.25), m_work.x))
                m_left = p.GetPiece(i);
            if (!m_right && condition->IsSatisfied(MExpression(m_split + 0.25), m_work.x))
                m_right = p.GetPiece(i);
        }
        MExpression at;
        // NaN when no piece gives a value at the split, which At then treats as undefined there.
        m_atSplit = p.Evaluate(m_work.a, m_work.x, at) ? NumberOf(at) : NAN;
    }

    double operator()(double t) const
    {
        const MExpression* f = &m_f;
        if (m_piecewise) {
            // The exact comparison is meant: just the split itself takes the stored value, and a
            // point however close takes the piece of its side.
            if (t == m_split)
                return m_atSplit;
            f = t < m_split ? m_left : m_right;
            if (!f)
                return NAN;
        }
        double y = NAN;
        // A failed evaluation and an infinite result both become NaN, so callers need no other
        // test than isfinite.
        return f->Evaluate(y, m_letter, t) && std::isfinite(y) ? y : NAN;
    }

    // Without a piece on one side, the function would be NaN along that whole side and the scan
    // would mean nothing.
    bool IsSound() const { return !m_piecewise || (m_left && m_right); }

    // What the function does at p, from values beside it and at it.
    Behaviour At(double p) const
    {
        // Plainly continuous: the value and values close on both sides agree.
        const double value = (*this)(p);
        // An undefined point skips this shortcut. The tolerance grows with the value: at 10 the
        // four neighbours may differ by less than 0.15.
        if (std::isfinite(value)) {
            bool agree = true;
            for (double h : {-1e-3, -1e-5, 1e-5, 1e-3}) {
                const double y = (*this)(p + h);
                agree = agree && std::isfinite(y) && std::fabs(y - value) < 0.05 + 0.01 * std::fabs(value);
            }
            if (agree)
                return Behaviour::Continuous;
        }
        double limits[2] = {NAN, NAN};
        for (int s = 0; s < 2; ++s) {
            // The left side goes first, and a return inside the loop means one side is enough to
            // settle the kind.
            const int side = s == 0 ? -1 : 1;
            // Oscillation: bounded values that turn back and forth many times within 1e-4 of p.
            double low = INFINITY, high = -INFINITY, previous = NAN, lastStep = 0;
            int turns = 0;
            bool bounded = true;
            for (int k = 0; k < 24; ++k) {
                // The 24 samples run from 1e-4 to about 1.95e-4 away from p, at even steps of
                // 0.0413e-4.
                const double y = (*this)(p + side * 1e-4 * (1 + 0.0413 * k));
                // An undefined or large sample rules out oscillation on this side; the limit below
                // still decides what it is.
                if (!std::isfinite(y) || std::fabs(y) > 1e3) {
                    bounded = false;
                    break;
                }
                low = std::min(low, y);
                high = std::max(high, y);
                if (k > 0) {
                    const double step = y - previous;
                    // A turn is a change of sign between two steps. lastStep starts at 0, so the
                    // first step cannot count as one.
                    if (step * lastStep < 0)
                        ++turns;
                    lastStep = step;
                }
                previous = y;
            }
            // Both tests are needed: a steep but steady stretch has the range without the turns,
            // and small ripples have the turns without the range.
            if (bounded && high - low > 0.5 && turns >= 3)
                return Behaviour::Oscillating;
            const NumericLimitResult limit = OneSidedLimit(
                [this](double x, double& y) {
                    y = (*this)(x);
                    return std::isfinite(y);
                },
                p, side);
            if (limit.kind == NumericLimit::PlusInfinity || limit.kind == NumericLimit::MinusInfinity)
                return Behaviour::Infinite;
            // Unclear matches no listed kind and is not Continuous, so either use of At reports it
            // as a fault.
            if (limit.kind == NumericLimit::None)
                return Behaviour::Unclear;
            limits[s] = limit.value;
        }
        // The tolerance is relative to the left limit: limits 2 and 3 differ by 1, far above
        // 0.0003, and make a jump.
        if (std::fabs(limits[0] - limits[1]) > 1e-4 * (1 + std::fabs(limits[0])))
            return Behaviour::Jump;
        // The two limits agree from here on, so the left one stands for both; a missing or
        // different value makes the point removable.
        if (!std::isfinite(value) || std::fabs(value - limits[0]) > 1e-4 * (1 + std::fabs(value)))
            return Behaviour::Removable;
        // Reached by steep continuous functions: with slope 100 through 0, the value 0.001 away is
        // 0.1, which fails the first test although limits and value agree.
        return Behaviour::Continuous;
    }

private:
    const G& m_set;
    const MContinuityWork& m_work;
    char m_letter;
    bool m_piecewise;
    MExpression m_f;
    double m_split = 0;
    // Points into the set's piecewise function and is not owned; it stays null when no piece was
    // found or the function is not piecewise.
    const MExpression* m_left = nullptr;
    const MExpression* m_right = nullptr;
    double m_atSplit = NAN;
};

struct ListedPoint
{
    double x;
    Behaviour kind;
};

// Flattens the four sets into one list, with essentials expected to behave as Infinite. A point
// held by two sets appears twice, and as At gives one kind, one of the two entries then fails.
inline std::vector<ListedPoint> ListedPoints(const MContinuitySets& sets)
{
    std::vector<ListedPoint> points;
    auto add = [&](const MSolutionSet& set, Behaviour kind) {
        for (int i = 0; i < set.GetCount(); ++i) {
            MExpression v;
            set.GetValue(i, v);
            points.push_back({NumberOf(v), kind});
        }
    };
    add(sets.jumps, Behaviour::Jump);
    add(sets.removables, Behaviour::Removable);
    add(sets.essentials, Behaviour::Infinite);
    add(sets.oscillations, Behaviour::Oscillating);
    return points;
}

// These kinds are scanned over [-pi, pi], the others over [-9, 9].
inline bool IsTrig(int kind)
{
    return kind == G::KindEssentialTrig || kind == G::KindInfiniteTrig;
}

// The faults of the function against its listed points, empty when there are none: each listed point
// is of its kind; at every half and every multiple of pi/4 not listed, and between them on a grid
// refined by halving, the function is continuous.
inline QString CheckDiscontinuities(const G& set)
{
    const MContinuityWork& w = set.LastContinuityWork();
    NumericFunction f(set);
    if (!f.IsSound())
        return "the pieces do not cover both sides of the split point";
    const std::vector<ListedPoint> listed = ListedPoints(w.sets);
    const bool trig = IsTrig(w.kind);
    const double lo = trig ? -M_PI : -9, hi = trig ? M_PI : 9;
    auto isListed = [&](double p, double within) {
        for (const ListedPoint& l : listed)
            if (std::fabs(l.x - p) < within)
                return true;
        return false;
    };
    for (const ListedPoint& l : listed) {
        // Tested first because comparisons with NaN are false, so such a point would slip through
        // the range test below.
        if (!std::isfinite(l.x))
            return "a listed point has no value";
        // The margin admits the ends themselves when rounding puts them slightly outside.
        if (trig && (l.x < -M_PI - 1e-9 || l.x > M_PI + 1e-9))
            return QString("%1 lies outside [-pi, pi]").arg(l.x);
        const Behaviour b = f.At(l.x);
        if (b != l.kind)
            return QString("listed at %1 as %2, but the function is %3 there")
                .arg(l.x)
                .arg(BehaviourName(l.kind), BehaviourName(b));
    }
    std::vector<double> candidates;
    // Gives the halves from -9 to 9. Together with the multiples of pi/4 this can go past the
    // scanned range, which the loop below trims.
    for (int k = -18; k <= 18; ++k)
        candidates.push_back(k / 2.0);
    for (int k = -8; k <= 8; ++k)
        candidates.push_back(k * M_PI / 4);
    for (double p : candidates) {
        if (p < lo - 1e-9 || p > hi + 1e-9 || isListed(p, 1e-9))
            continue;
        const Behaviour b = f.At(p);
        if (b != Behaviour::Continuous)
            return QString("%1 at %2, which is not listed").arg(BehaviourName(b)).arg(p);
    }
    const double step = 1.0 / 32;
    // The offset keeps samples off round numbers: from -9 they fall at multiples of 1/32 plus
    // 0.00371, so none is a half.
    double t0 = lo + 0.00371, y0 = f(t0);
    for (double t1 = t0 + step; t1 < hi; t1 += step) {
        const double y1 = f(t1);
        if (!std::isfinite(y1) && !isListed(t1, 1e-9))
            return QString("undefined at %1, which is not listed").arg(t1);
        const double tolerance = 0.05 + 0.05 * std::max(std::fabs(y0), std::fabs(y1));
        // Written as a negation so that a NaN difference also enters the search. For values 4 and
        // 4.5 the tolerance is 0.275, so that step is looked at more closely.
        if (!(std::fabs(y1 - y0) <= tolerance)) {
            // Halve towards the larger change: it shrinks away from a discontinuity.
            double a = t0, b = t1, ya = y0, yb = y1;
            // Forty halvings shrink 1/32 to about 3e-14. A half with an undefined end counts as an
            // infinite change and is followed; a tie goes left.
            for (int k = 0; k < 40; ++k) {
                const double m = (a + b) / 2, ym = f(m);
                const double left = std::isfinite(ya) && std::isfinite(ym) ? std::fabs(ym - ya) : INFINITY;
                const double right = std::isfinite(ym) && std::isfinite(yb) ? std::fabs(yb - ym) : INFINITY;
                if (left >= right) {
                    b = m;
                    yb = ym;
                } else {
                    a = m;
                    ya = ym;
                }
            }
            const double change = std::isfinite(ya) && std::isfinite(yb) ? std::fabs(yb - ya) : INFINITY;
            // Over so small a width a continuous function's change has all but vanished, while a
            // jump keeps its size. The search ends near the point rather than on it, hence the
            // wider 1e-6 for the list.
            if (change > 1e-3 && !isListed((a + b) / 2, 1e-6))
                return QString("a change of %1 near %2, which is not listed").arg(change).arg((a + b) / 2);
        }
        t0 = t1;
        y0 = y1;
    }
    return QString();
}

// The text items of a choice in the intervals form, in order.
inline QStringList TextItems(const MExpQuestion& q, int i)
{
    // Items without text, such as formulas, are left out, so what remains includes the separators
    // between intervals as whole strings.
    MMathList list;
    q.GetChoice(i, list);
    QStringList texts;
    for (int k = 0; k < list.GetCount(); ++k)
        if (const CString* text = list.GetAt(k)->GetText())
            texts << QString::fromUtf8(text->GetString());
    return texts;
}

// The labels the answer uses for each non-empty set, by the option flags.
inline QStringList ExpectedLabels(const G& set)
{
    const MTopicRecord& o = set.TopicOptions()->m_settings;
    const MContinuitySets& s = set.LastContinuityWork().sets;
    QStringList labels;
    auto label = [&](const MSolutionSet& points, const char* name) {
        if (points.GetCount() == 0)
            return;
        // One point gives "Jump discontinuity at: " and two give "Jump discontinuities at: ";
        // CheckChoices looks for this exact text.
        labels << QString("%1 %2 at: ").arg(name, points.GetCount() == 1 ? "discontinuity" : "discontinuities");
    };
    // The same set goes by one of two names: a nonzero option picks the first, zero the second.
    label(s.jumps, o.Int(G::JumpField) ? "Jump" : "Step");
    label(s.removables, o.Int(G::RemovableField) ? "Removable" : "Point");
    label(s.essentials, o.Int(G::EssentialField) ? "Essential" : "Infinite");
    label(s.oscillations, "Oscillating");
    return labels;
}

// The faults of the answer and the choices, empty when there are none.
inline QString CheckChoices(const G& set, const MExpQuestion& q)
{
    const MContinuityWork& w = set.LastContinuityWork();
    const MTopicRecord& o = set.TopicOptions()->m_settings;
    const int correct = q.GetCorrectChoice();
    MMathList answer;
    q.GetChoice(correct, answer);
    // Writes the answer again from the recorded sets and compares it as a list, before the text is
    // looked at in detail.
    if (!answer.IsEqual(set.WriteSets(w.sets, true)))
        return "the correct choice is not the answer written from the sets";
    const QString text = ChoiceText(q, correct);
    if (o.Int(G::ProblemModeField) == 1) {
        const QStringList labels = ExpectedLabels(set);
        if (labels.isEmpty() && !text.contains("Continuous"))
            return QString("no discontinuity, but the answer reads %1").arg(text);
        for (const QString& label : labels)
            if (!text.contains(label))
                return QString("the answer %1 lacks %2").arg(text, label);
        // The converse test: a name that starts no expected label must not appear, so "Step" is a
        // fault where "Jump" is expected. The cut-off stem matches singular and plural.
        for (const char* other : {"Jump", "Step", "Removable", "Point", "Essential", "Infinite", "Oscillating"}) {
            bool expected = false;
            for (const QString& label : labels)
                expected |= label.startsWith(other);
            if (!expected && text.contains(QString(other) + " discontinuit"))
                return QString("the answer %1 names %2").arg(text, other);
        }
    } else {
        const int points = int(ListedPoints(w.sets).size());
        const QStringList items = TextItems(q, correct);
        // Each point inside the range leaves one separator between two intervals: points 1 and 3
        // give two. count compares whole items, not parts of them.
        const int gaps = items.count("), (") + items.count("], (") + items.count("), [");
        const bool endsOut = IsTrig(w.kind) && w.sets.essentials.Contains(-MExpression(MTerm(1, 1, 1)));
        // When the essential set contains the term tested above, two listed points leave no
        // separator: three points then call for one.
        if (gaps != points - (endsOut ? 2 : 0))
            return QString("%1 points but the answer %2").arg(points).arg(text);
        // At a jump the bracket closes on the side whose piece holds the value there.
        if (w.sets.jumps.GetCount() == 1) {
            NumericFunction f(set);
            const double p = NumberOf(w.a);
            // Compares the value at the jump with one just left of it. An undefined value makes
            // the comparison false and counts as not held by the left.
            const bool leftHolds = std::fabs(f(p) - f(p - 1e-9)) < 1e-5;
            // Exactly one form may appear: "], (" when the left piece holds the value, "), [" when
            // it does not.
            if (items.contains("], (") != leftHolds || items.contains("), [") == leftHolds)
                return QString("the jump at %1 is written %2").arg(p).arg(text);
        }
    }
    return ChoiceFault(q);
}

struct PropertyOptions
{
    // Value 1 has the answer checked by its labels, other values by its intervals.
    int mode = 0;
    // Holds the field number of the kind to switch on, not a flag.
    int kindField = G::JumpField;
    int lookalikes = 0;
    int clearly = 0;
    int fractions = 0;
};

// PropertyCount(base) seeded questions with these options, each timed and checked.
inline void CheckPropertiesOverSeeds(const PropertyOptions& p, int base, unsigned salt)
{
    // One set serves all the seeds, so its options are set once and its state carries over from
    // question to question.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Goes through all seven kind fields, so that the chosen one is on and the defaults of the
    // others are cleared.
    for (int f : {G::OscillatingField, G::RemovableField, G::JumpField, G::EssentialField, G::StepField,
                  G::InfiniteField, G::PointField})
        o.SetInt(f, f == p.kindField);
    o.SetInt(G::ProblemModeField, p.mode);
    o.SetInt(G::ContinuousLookalikesField, p.lookalikes);
    o.SetInt(G::ClearlyContinuousField, p.clearly);
    o.SetInt(G::IncludeFractionsField, p.fractions);
    const char* ranges[] = {"3", "4", "5", "7"};
    const int n = PropertyCount(base);
    for (int i = 0; i < n; ++i) {
        // The seed follows from i and salt alone, so a reported one can be repeated: i = 2 with
        // salt 5 gives 15843.
        const unsigned seed = 7919u * unsigned(i) + salt;
        std::srand(seed);
        // The range cycles by four and the type by two, so they go in fixed pairs: "3" and "5"
        // with type 0, "4" and "7" with type 1.
        o.SetText(G::XValueRangeField, ranges[i % 4]);
        o.SetInt(G::QuestionTypeField, i % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        TopicPropertyChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        // Built after the question is made, since it reads the set's latest work.
        const QString where = QString("seed %1, kind %2%3, %4: ")
                                  .arg(seed)
                                  .arg(set.LastContinuityWork().kind)
                                  .arg(set.LastContinuityWork().lookalike ? " look-alike" : "")
                                  .arg(QString::fromUtf8(question->GetQuestionText().GetString()));
        // On failure QVERIFY2 returns from this function, so the remaining seeds are not run.
        QVERIFY2(!question->IsInvalid(), qPrintable(where + "invalid"));
        // The choices are examined once the function agrees with its listed points, so a wrong set
        // is reported as such and not as a wrong answer.
        QString fault = CheckDiscontinuities(set);
        if (fault.isEmpty())
            fault = CheckChoices(set, *question);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    }
}

// Rows: each discontinuity kind alone, with look-alikes and clearly continuous functions or without,
// and with fractions or without.
inline void AddPropertyRows()
{
    QTest::addColumn<int>("kindField");
    // Index into extraNames: 0 for neither, 1 for look-alikes, 2 for clearly continuous functions.
    QTest::addColumn<int>("extras");
    QTest::addColumn<int>("fractions");
    const std::pair<int, const char*> kinds[] = {{G::JumpField, "jump"},         {G::RemovableField, "removable"},
                                                 {G::EssentialField, "essential"}, {G::OscillatingField, "oscillating"},
                                                 {G::StepField, "step"},         {G::PointField, "point"},
                                                 {G::InfiniteField, "infinite"}};
    const char* extraNames[] = {"", " look-alikes", " clearly continuous"};
    // Makes 7 * 3 * 2 = 42 rows with names such as "jump look-alikes halves"; the values are
    // streamed in the order of the columns added above.
    for (const auto& kind : kinds)
        for (int e = 0; e < 3; ++e)
            for (int f = 0; f < 2; ++f)
                QTest::addRow("%s%s%s", kind.second, extraNames[e], f ? " halves" : "") << kind.first << e << f;
}

} // namespace Continuity
