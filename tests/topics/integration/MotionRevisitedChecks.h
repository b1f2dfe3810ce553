// MotionRevisitedChecks: a question of motion along a line revisited read back and checked against
// its position function alone: the given function and the initial values by central differences and
// evaluation, a position or velocity answer by its derivative and its value at 0, values at the time
// by evaluation, displacement and distance by quadrature of v and |v| on [p, q].
#pragma once

#include "analysis/MotionChecks.h"

#include "MIntegrationMotionLineGenerator.h"

namespace MotionRevisitedChecks {

using G = MIntegrationMotionLineGenerator;
using MotionChecks::FirstNumberAfter;
using MotionChecks::LetterOf;
using MotionChecks::Near;
using MotionChecks::NumberOf;
using MotionChecks::TextOf;
using MotionChecks::Value;

// Times at which functions are compared here, all within the span 0 to 16 of the motion. Run is
// the entry point: for each seed it makes a question, proves the generator's s, v and a consistent
// with each other, reads the printed row into a Stated, and passes the answer rows to the fault
// function of the find choice. Those functions return an empty string when all holds and otherwise
// say what is wrong. AddRows supplies the table rows whose columns become Run's arguments.
const double kSamples[] = {0.0, 0.7, 2.5, 5.1, 9.3, 15.2};

// What the question row states: the given function, s(0) and v(0) when shown.
struct Stated
{
    // Letter on the left of the given equation; it stays null when the row does not open with an
    // equation, and Run's comparison then fails.
    QChar given;
    MExpression function;
    // Meaningful only when the matching flag below is set.
    double s0 = NAN, v0 = NAN;
    bool hasS0 = false, hasV0 = false;
};

inline QString ReadQuestionRow(const MExpQuestion& q, Stated& stated)
{
    const MMathList list = q.GetQuestionList();
    // The rows point into list, so it is kept as a named object for as long as they are used.
    const std::vector<const MMathList*> rows = MotionChecks::AnswerRows(list);
    if (rows.size() != 1)
        return "the question is not one row";
    const MMathList& row = *rows[0];
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item->GetType() != MathObjectEquation)
            continue;
        const auto* eq = static_cast<const MEquation*>(item->GetPrintable());
        const QChar letter = LetterOf(eq->GetLeft());
        // The given function is recognised by its place as the very first item, not by its letter.
        // Run checks the letter against the setting, so a wrong one is caught there.
        if (i == 0) {
            stated.given = letter;
            stated.function = eq->GetRight();
        } else if (letter == 's') {
            // The flag follows the reading, so an equation for s without a readable number counts
            // as not shown and fails Run's comparison with what the question needs.
            stated.hasS0 = NumberOf(eq->GetRight(), stated.s0);
        } else if (letter == 'v') {
            stated.hasV0 = NumberOf(eq->GetRight(), stated.v0);
        } else {
            return "an unknown equation in the question";
        }
    }
    return QString();
}

// f' against g at the sample points, by central differences of f.
inline bool DerivativeIs(const RealFunction& f, const RealFunction& g, double h = 1e-2)
{
    for (double t : kSamples) {
        // Stops at the first sample where the derivative cannot be formed or differs from g. A
        // constant added to f goes unnoticed, which is why GeneralFault also tests values at 0.
        double d = NAN;
        if (!RichardsonDerivative(f, t, 1, d, h) || !Near(d, Value(g, t), 1e-6))
            return false;
    }
    return true;
}

inline QString GeneralFault(const MTopicRecord& o, const Stated& st, const RealFunction& v, const RealFunction& a,
                            const std::vector<const MMathList*>& rows)
{
    // Checks the answer to a question in general. The answers must share one row; each is judged
    // by its left-hand letter, and the letters seen are compared at the end with the ticked
    // fields.
    if (rows.size() != 1)
        return QString("%1 rows").arg(rows.size());
    QString seen;
    for (int i = 0; i < rows[0]->GetCount(); ++i) {
        const MMathObject* item = rows[0]->GetAt(i);
        if (item->GetType() != MathObjectEquation)
            continue;
        const auto* eq = static_cast<const MEquation*>(item->GetPrintable());
        const RealFunction f = FunctionOf(eq->GetRight());
        const QChar letter = LetterOf(eq->GetLeft());
        if (letter == 's') {
            // The position answer: derivative v, and the s(0) the question states (or s(0) itself).
            if (!DerivativeIs(f, v))
                return "the position answer's derivative is not v";
            // The derivative leaves the constant of integration open, and this value fixes it.
            // When the question states no s(0), a position answer with another constant is
            // accepted.
            if (st.hasS0 && !Near(Value(f, 0.0), st.s0))
                return QString("the position answer at 0 is %1, s(0) = %2").arg(Value(f, 0.0)).arg(st.s0);
            seen += 's';
        } else if (letter == 'v') {
            if (!DerivativeIs(f, a, 5e-2))
                return "the velocity answer's derivative is not a";
            if (st.hasV0 && !Near(Value(f, 0.0), st.v0))
                return QString("the velocity answer at 0 is %1, v(0) = %2").arg(Value(f, 0.0)).arg(st.v0);
            // Comparing values as well fixes the constant of the velocity even when v(0) is not
            // shown.
            for (double t : kSamples) {
                if (!Near(Value(f, t), Value(v, t)))
                    return "the velocity answer is not v";
            }
            seen += 'v';
        }
    }
    // The letters are collected in printing order, so comparing the strings catches a missing,
    // extra, repeated or misplaced answer at once: with both fields ticked only sv passes, not vs
    // or ssv.
    QString expected;
    if (o.Int(G::PositionFunctionField))
        expected += 's';
    if (o.Int(G::VelocityFunctionField))
        expected += 'v';
    return seen == expected ? QString() : QString("items %1, expected %2").arg(seen, expected);
}

inline QString AtTimeFault(const G& set, const MTopicRecord& o, const RealFunction& s, const RealFunction& v,
                           const RealFunction& a, const std::vector<const MMathList*>& rows)
{
    double T = NAN;
    // The time must be a whole number from 2 to 8; one that cannot be read is refused as well.
    if (!NumberOf(set.LastTime(), T) || T < 2 || T > 8 || T != std::floor(T))
        return QString("the time %1").arg(T);
    if (rows.size() != 1)
        return QString("%1 rows").arg(rows.size());
    const MMathList& row = *rows[0];
    QString seen;
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item->GetType() == MathObjectEquation) {
            const auto* eq = static_cast<const MEquation*>(item->GetPrintable());
            double value = NAN;
            if (!NumberOf(eq->GetRight(), value))
                return "an equation without a number";
            const QChar letter = LetterOf(eq->GetLeft());
            // A letter other than s or v is compared with the acceleration. An unknown letter
            // cannot slip through, since it is added to seen and then fails the comparison with
            // expected.
            const double expected = letter == 's' ? Value(s, T) : letter == 'v' ? Value(v, T) : Value(a, T);
            if (!Near(value, expected))
                return QString("%1(%2) = %3, expected %4").arg(letter).arg(T).arg(value).arg(expected);
            seen += letter;
        } else if (TextOf(item) == "speed at ") {
            double value = NAN;
            // Speed is the size of the velocity, so a velocity of -12 at T must be printed as 12.
            if (!FirstNumberAfter(row, i + 1, value) || !Near(value, std::fabs(Value(v, T))))
                return QString("speed %1, expected %2").arg(value).arg(std::fabs(Value(v, T)));
            // Capital S keeps speed apart from the position's small s in the comparison below.
            seen += 'S';
        }
    }
    QString expected;
    if (o.Int(G::PositionAtField))
        expected += 's';
    if (o.Int(G::VelocityAtField))
        expected += 'v';
    if (o.Int(G::SpeedAtField))
        expected += 'S';
    if (o.Int(G::AccelerationAtField))
        expected += 'a';
    return seen == expected ? QString() : QString("items %1, expected %2").arg(seen, expected);
}

inline QString IntervalFault(const G& set, const MTopicRecord& o, const RealFunction& s, const RealFunction& v,
                             const std::vector<const MMathList*>& rows)
{
    const double p = set.LastStart(), q = set.LastEnd();
    // Written as a negated chain so that an end that is not a number fails too.
    if (!(0 <= p && p < q && q <= 16))
        return QString("the interval [%1, %2]").arg(p).arg(q);
    // The interval holds the earliest stationary time in (0, 16), or runs from 0..2 to 7..9.
    MotionChecks::Kinematics k;
    k.s = s;
    k.v = v;
    // Times at which the velocity changes sign, needed below to tell whether the object turns back
    // inside the interval.
    const std::vector<double> turns = MotionChecks::SignChanges(v);
    double first = NAN;
    const MSolutionSet& stationary = set.LastMotion().stationary;
    MExpression c;
    // Value 0 of the solution set is taken as the earliest stationary time. An empty set or a
    // value that is not a number goes to the fallback, where [1, 8] passes and [3, 8] does not.
    if (stationary.GetCount() > 0 && stationary.GetValue(0, c) && NumberOf(c, first)) {
        if (!(p <= first && first <= q))
            return QString("[%1, %2] misses the stationary time %3").arg(p).arg(q).arg(first);
    } else if (p > 2 || q < 7 || q > 9) {
        return QString("[%1, %2] without a stationary time").arg(p).arg(q);
    }
    QString seen;
    for (const MMathList* row : rows) {
        const QString label = TextOf(row->GetAt(0));
        if (label == "Displacement: ") {
            double value = NAN, integral = NAN;
            if (!FirstNumberAfter(*row, 0, value) || !AdaptiveIntegral(v, p, q, integral, 1e-5)
                || !Near(value, integral, 1e-5))
                return QString("displacement %1, quadrature of v %2").arg(value).arg(integral);
            // A second route to the same number, by the difference of positions, which does not
            // depend on the quadrature.
            if (!Near(value, Value(s, q) - Value(s, p)))
                return QString("displacement %1, s(q) - s(p) %2").arg(value).arg(Value(s, q) - Value(s, p));
            // The row must hold just the label and the number, and the number must be whole.
            if (value != std::floor(value) || row->GetCount() != 2)
                return "a displacement that is no integer shown alone";
            seen += 'D';
        } else if (label == "Distance traveled: ") {
            double value = NAN, d = NAN;
            // Distance counts the way back as well. For s = t² − 6t over [1, 5] the object turns
            // at 3, going from -5 to -9 and back to -5, so the distance is 8 while the
            // displacement is 0.
            if (!FirstNumberAfter(*row, 0, value) || !MotionChecks::Distance(k, p, q, d) || !Near(value, d, 1e-5))
                return QString("distance %1, quadrature of |v| %2").arg(value).arg(d);
            // Without a turn inside, the distance is the displacement's size.
            if (std::none_of(turns.begin(), turns.end(), [&](double r) { return r > p && r < q; })
                && !Near(value, std::fabs(Value(s, q) - Value(s, p))))
                return "the distance without a turn is not |displacement|";
            seen += 'T';
        } else {
            return "an unknown row " + label;
        }
    }
    // Displacement must come before distance, since the rows were noted in printing order.
    QString expected;
    if (o.Int(G::DisplacementField))
        expected += 'D';
    if (o.Int(G::DistanceField))
        expected += 'T';
    return seen == expected ? QString() : QString("rows %1, expected %2").arg(seen, expected);
}

// The items of a find choice: each alone, then all together (-1).
inline std::vector<int> ItemsOf(int find)
{
    // Both AddRows and Run take their fields from here, so the rows listed and the fields ticked
    // stay in step. A field added here also needs its mark in the expected string of the matching
    // fault function.
    switch (find) {
    case G::AtTime:
        return {G::PositionAtField, G::VelocityAtField, G::SpeedAtField, G::AccelerationAtField};
    case G::OverInterval:
        return {G::DisplacementField, G::DistanceField};
    default:
        return {G::PositionFunctionField, G::VelocityFunctionField};
    }
}

inline void AddRows(std::initializer_list<int> finds)
{
    static const char* const degrees[] = {"quadratic", "cubic", "quartic"};
    static const char* const modes[] = {"in general", "at a time", "over an interval"};
    static const char* const givens[] = {"v given", "a given"};
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("find");
    QTest::addColumn<int>("item");
    for (int find : finds)
        for (int given = 0; given < 2; ++given)
            for (int d = 0; d < 3; ++d) {
                // A row for each single item shows that it is printed alone. With the row for all
                // items, a choice with four items gives five rows for each degree and given
                // function, 30 in total.
                for (int item : ItemsOf(find))
                    QTest::addRow("%s, %s, %s, %s", degrees[d], givens[given], modes[find],
                                  G::Fields().fields[size_t(item)].name)
                        << d << given << find << item;
                QTest::addRow("%s, %s, %s, all", degrees[d], givens[given], modes[find]) << d << given << find << -1;
            }
}

// The run of one row: the format and the graphs turn with the seed.
inline void Run(int degree, int given, int find, int item, int base)
{
    MPreferences::Current()->SetDefaults();
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // The comparisons give 1 for the wanted degree and 0 for the other two, so one degree is
    // ticked and LastDegree can be checked against it.
    o.SetInt(G::QuadraticField, degree == 0);
    o.SetInt(G::CubicField, degree == 1);
    o.SetInt(G::QuarticField, degree == 2);
    o.SetInt(G::GivenFunctionField, given);
    o.SetInt(G::FindField, find);
    // Clears the fields of both the time and the interval choice, which relies on their numbers
    // being consecutive from PositionAtField to DistanceField. The loop after it ticks the wanted
    // item, or all items of the choice when item is -1.
    for (int f = G::PositionAtField; f <= G::DistanceField; ++f)
        o.SetInt(f, 0);
    for (int f : ItemsOf(find))
        o.SetInt(f, item < 0 || f == item);
    const int count = PropertyCount(base);
    for (int i = 0; i < count; ++i) {
        // Built from the row's values so that a reported seed leads back to its case: a given of
        // 1, degree 2, find 0 and all items start at 8200001.
        const unsigned seed = unsigned(7000000 + 1000000 * given + 100000 * degree + 10000 * find + 1000 * (item + 1) + i + 1);
        // The three switches turn at different paces, so their combinations vary: i = 5 gives 1,
        // 0, 1 and i = 7 gives 1, 1, 0.
        o.SetInt(G::QuestionTypeField, i % 2);
        o.SetInt(G::BlankGraphsField, (i / 2) % 2);
        o.SetInt(G::GivenGraphField, (i / 3) % 2);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const G::Motion& m = set.LastMotion();
        const QString where = QString("seed %1, s = %2").arg(seed).arg(QString::fromUtf8(m.s.ToText().GetString()));
        // A failing QVERIFY or QCOMPARE returns from Run, so the first bad seed ends the row; the
        // text in where says how to get it again.
        QVERIFY2(!question->IsInvalid(), qPrintable(where));
        QCOMPARE(set.LastDegree(), degree);

        // v = s' and a = v' by central differences.
        const RealFunction s = FunctionOf(m.s), v = FunctionOf(m.v), a = FunctionOf(m.a);
        // The generator's own functions are checked against each other first, because the later
        // checks use them as the reference.
        QVERIFY2(DerivativeIs(s, v), qPrintable(where + ": v is not s'"));
        QVERIFY2(DerivativeIs(v, a), qPrintable(where + ": a is not v'"));

        // The given function and the initial values as shown.
        Stated st;
        const QString rowFault = ReadQuestionRow(*question, st);
        QVERIFY2(rowFault.isEmpty(), qPrintable(where + ": " + rowFault));
        QCOMPARE(st.given, QChar(given == 0 ? 'v' : 'a'));
        const RealFunction shown = FunctionOf(st.function);
        // The printed function must agree in value with the one the generator kept, so a different
        // but equal form is accepted.
        for (double t : kSamples)
            QVERIFY2(Near(Value(shown, t), Value(given == 0 ? v : a, t)), qPrintable(where + ": the given function"));
        bool needS = false, needV = false, needA = false;
        set.FunctionsToSketch(needS, needV, needA);
        // The starting position must be shown exactly when the generator says the position is
        // needed; the starting velocity exactly when the acceleration is given, as v cannot be
        // recovered from a alone.
        QCOMPARE(st.hasS0, needS);
        QCOMPARE(st.hasV0, given == 1);
        if (st.hasS0)
            QVERIFY2(Near(st.s0, Value(s, 0.0)), qPrintable(where + ": s(0)"));
        if (st.hasV0)
            QVERIFY2(Near(st.v0, Value(v, 0.0)), qPrintable(where + ": v(0)"));

        MMathList answer;
        // The correct choice serves as the answer in both formats, so questions without printed
        // choices go through the same checks.
        question->GetChoice(question->GetCorrectChoice(), answer);
        const std::vector<const MMathList*> rows = MotionChecks::AnswerRows(answer);
        QVERIFY2(!rows.empty(), qPrintable(where + ": no answer rows"));
        // When v is given, the position answer is held against the velocity as printed and not the
        // generator's copy, so the check rests on what a student sees.
        const QString fault = find == G::AtTime         ? AtTimeFault(set, o, s, v, a, rows)
                              : find == G::OverInterval ? IntervalFault(set, o, s, v, rows)
                                                        : GeneralFault(o, st, given == 0 ? shown : v, a, rows);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault + " in "
                                             + ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice())));
        const QString choices = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(choices.isEmpty(), qPrintable(where + ": " + choices));
        // Five choices are expected in both formats, not only when the question is set as multiple
        // choice.
        QCOMPARE(question->GetAvailableChoices(), 5);
        QCOMPARE(question->GetSignature(0), 651);
        // The signature carries the hash of the position function, which ties it to the motion
        // drawn. For an interval question the two ends are part of it as well.
        QCOMPARE(question->GetSignature(1), m.s.HashCode());
        if (find == G::OverInterval) {
            QCOMPARE(question->GetSignature(3), set.LastStart());
            QCOMPARE(question->GetSignature(4), set.LastEnd());
        }
    }
}

} // namespace MotionRevisitedChecks
