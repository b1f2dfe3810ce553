// MIntervalTopicGenerator: the interval topics' record, function, answer rows, directions and wrong
// choices.
#include "MIntervalTopicGenerator.h"

#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "Distractors.h"
#include "FractionalPowerFunctions.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"
#include "SignIntervals.h"
#include "TrigDistractorEntryPoints.h"
#include "TrigFunctionWrappers.h"

#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <cstdlib>
#include <string>

namespace interval_topic_generator {

// Start of the counter that MakeQuestion hands over in the draft and NextWrongChoice receives as
// its seed. NextWrongChoice also subtracts it to number the fallback choices from 1, so both
// places must use this constant.
constexpr int kFirstSeed = 301;
// Up to this seed a function without discontinuities keeps "No discontinuities exist." in its wrong
// choices.
constexpr int kLastSeedWithoutWrongDiscontinuity = 305;

} // namespace interval_topic_generator

// Builds the option table for both interval topics. The flag selects the names and check box
// identifiers of the find fields, the version data of the hard rational field and the two field
// orders; the rest is common. A new field has to be added to the table and to both orders of both
// topics.
MTopicFieldTable MIntervalTopicGenerator::IntervalFields(const char* topic, bool concavity)
{
    MTopicFieldTable t{topic, 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
    t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 0));
    t.Add(TopicFlag("quartic", "IDC_CHECK_QUARTIC", 0));
    t.Add(TopicFlag("quintic", "IDC_CHECK_QUINTIC", 0));
    t.Add(TopicFlag("rationalEasy", "IDC_CHECK_QUOTIENT", 0));
    MTopicField rationalHard = TopicFlag("rationalHard", "IDC_CHECK_RATIONAL_HARD", 0);
    if (!concavity) {
        // Only the increasing/decreasing table marks this field as new in version 2, with 0 as its
        // value for a migrated record, so an older record does not start to draw hard rational
        // functions.
        rationalHard.sinceVersion = 2;
        rationalHard.migrateValue = 0;
    }
    t.Add(rationalHard);
    t.Add(TopicFlag("rationalExpEasy", "IDC_CHECK_CHAIN", 0));
    t.Add(TopicFlag("rationalExpHard", "IDC_CHECK_RATIONAL_EXP", 0));
    t.Add(TopicFlag("trigonometric", "IDC_CHECK_TRIG", 0));
    t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    MTopicField functionGraph = TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0);
    functionGraph.sinceVersion = 2;
    // A migrated record takes the curve box from its blank graph box instead of from a fixed
    // value.
    functionGraph.migrateFrom = GraphBoxField;
    t.Add(functionGraph);
    t.Add(TopicFlag(concavity ? "findInflectionPoints" : "findCriticalPoints",
                    concavity ? "IDC_CHECK_INFLECTION" : "IDC_CHECK_CRITICAL_NUMBERS", 0));
    t.Add(TopicFlag("findDiscontinuities", "IDC_CHECK_DISCONTINUITIES", 0));
    t.Add(TopicFlag(concavity ? "findConcavity" : "findIncDec", "IDC_CHECK_INTERVALS", 1));
    const std::vector<int> head{QuestionTypeField, NotationField, VaryLettersField, QuadraticField, CubicField,
                                QuarticField,      QuinticField,  RationalEasyField};
    // Both topics begin with the same eight fields; the orders differ only after them.
    if (concavity) {
        t.exchangeOrder = head;
        t.exchangeOrder.insert(t.exchangeOrder.end(),
                               {RationalHardField, ExponentEasyField, ExponentHardField, TrigKindField, GraphBoxField,
                                CurveBoxField, FindDiscontinuitiesField, FindPointsField, FindIntervalsField});
        // In both record orders the fields marked as new in version 2 stand at the end, behind the
        // older ones: the curve box here, the hard rational field and the curve box in the other
        // topic.
        t.recordOrder = head;
        t.recordOrder.insert(t.recordOrder.end(),
                             {RationalHardField, ExponentEasyField, ExponentHardField, TrigKindField, GraphBoxField,
                              FindDiscontinuitiesField, FindPointsField, FindIntervalsField, CurveBoxField});
    } else {
        t.exchangeOrder = head;
        t.exchangeOrder.insert(t.exchangeOrder.end(),
                               {ExponentEasyField, ExponentHardField, TrigKindField, RationalHardField, GraphBoxField,
                                CurveBoxField, FindPointsField, FindDiscontinuitiesField, FindIntervalsField});
        t.recordOrder = head;
        t.recordOrder.insert(t.recordOrder.end(),
                             {ExponentEasyField, ExponentHardField, TrigKindField, GraphBoxField, FindPointsField,
                              FindDiscontinuitiesField, FindIntervalsField, RationalHardField, CurveBoxField});
    }
    // A record that asks for nothing would give empty answers: it asks for the intervals, as the dialog
    // does when every find box is cleared.
    t.mend = [](MTopicRecord& r) {
        if (!r.Int(FindPointsField) && !r.Int(FindDiscontinuitiesField) && !r.Int(FindIntervalsField))
            r.SetInt(FindIntervalsField, 1);
    };
    return t;
}

MIntervalTopicGenerator::MIntervalTopicGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title,
                                                 bool concavity)
    : MAnalysisGenerator(table, kindCode, title)
    , m_concavity(concavity)
{
}

CString MIntervalTopicGenerator::BuildDirections()
{
    // Collects the requested tasks in a fixed order and joins them into one sentence. It counts on
    // at least one find flag being set, which the table's mend function provides; with none, the
    // sentence would have no task in it.
    const MTopicRecord& o = Options();
    std::vector<const char*> items;
    if (o.Int(FindPointsField))
        items.push_back(m_concavity ? "find the x-coordinates of all points of inflection"
                                    : "find the x-coordinates of all critical points");
    if (o.Int(FindDiscontinuitiesField))
        items.push_back("find all discontinuities");
    if (o.Int(FindIntervalsField))
        items.push_back(m_concavity ? "find the open intervals where the function is concave up and concave down"
                                    : "find the open intervals where the function is increasing and decreasing");
    CString directions = "For each problem, ";
    // The separator depends on the position and the total: two items give "A and B", three give
    // "A, B, and C". A fourth item would be joined without any separator.
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 1)
            directions += items.size() == 2 ? " and " : ", ";
        else if (i == 2)
            directions += ", and ";
        directions += items[i];
    }
    directions += ".";
    // The sentence about the blank graph is left out when the curve is already drawn on it.
    if (o.Int(GraphBoxField) && !o.Int(CurveBoxField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, Title());
}

// ---------------------------------------------------------------- the function

void MIntervalTopicGenerator::BuildRationalEasy(MExpression& f)
{
    const MExpression& x = m_variable;
    if (PercentChance(66)) {
        // The picker returns the zero-based position of an enabled argument, here 0 or 2, so the
        // code is 5 or 7. Only code 7 gets a drawn b; code 5 passes 0.
        const int code = 5 + PickRandomEnabledKind5(1, 0, 1, 0, 0);
        MExpression a(RandomInt(-3, 3, true));
        MExpression b(code == 7 ? RandomInt(-3, 3, true) : 0);
        MExpression variable = x;
        RandomRationalFunction(code, &variable, &a, &b, &f);
        m_discontinuities.AddSolution(a);
        return;
    }
    const int a = RandomInt(2, 4);
    // Making b a multiple of a keeps the pole a whole number: a = 3 with factor 2 gives b = 6, the
    // function x^2/(3x + 6) and the discontinuity -6/3 = -2.
    const MExpression b = Simplified(MExpression(a) * MExpression(RandomInt(-2, 2, true)));
    f = (x ^ MExpression(2)) / (MExpression(a) * x + b);
    m_discontinuities.AddSolution(Simplified(-b / MExpression(a)));
    // Changing the sign of the whole function does not move the pole, so the recorded
    // discontinuity stays right.
    if (PercentChance(50))
        f = -f;
}

void MIntervalTopicGenerator::BuildRationalHard(MExpression& f)
{
    const MExpression& x = m_variable;
    if (PercentChance(33)) {
        // Positions 1 and 4 are enabled, so the code is 6 or 9. Code 6 records the pair a and -a
        // as discontinuities; code 9 records none.
        const int code = 5 + PickRandomEnabledKind5(0, 1, 0, 0, 1);
        MExpression a(RandomInt(-4, 4, true));
        MExpression b(0);
        MExpression variable = x;
        RandomRationalFunction(code, &variable, &a, &b, &f);
        if (code == 6) {
            m_discontinuities.AddSolution(a);
            m_discontinuities.AddSolution(Simplified(-a));
        }
        return;
    }
    // Each percentage applies to what the earlier tests left over. After the first 33 percent, the
    // four forms below get about 11, 19, 19 and 19 percent of all draws.
    if (PercentChance(16)) {
        const int a = RandomInt(-3, 3);
        int b = RandomInt(-3, 3);
        // Equal numbers would cancel the quotient to 1 and leave no pole, so b is drawn again
        // until it differs.
        while (b == a)
            b = RandomInt(-3, 3);
        f = Simplified((x + MExpression(b)) / (x + MExpression(a)));
        f = f ^ MExpression(2);
        // The pole is where x + a is zero: a = 2 and b = -1 give ((x - 1)/(x + 2))^2 with the
        // discontinuity -2. Squaring does not move it.
        m_discontinuities.AddSolution(Simplified(-MExpression(a)));
    } else if (PercentChance(33)) {
        // The picker's index is the number itself: 1 or 4, so the poles are -1 and 1 or -2 and 2.
        const int a = PickRandomEnabledKind5(0, 1, 0, 0, 1);
        f = (x ^ MExpression(3)) / ((x ^ MExpression(2)) - MExpression(a));
        const int root = a == 4 ? 2 : 1;
        m_discontinuities.AddSolution(MExpression(-root));
        m_discontinuities.AddSolution(MExpression(root));
    } else if (PercentChance(50)) {
        // Subtracting a square keeps both poles whole: k = 3 gives x/(x^2 - 9) with poles at -3
        // and 3.
        const int k = RandomInt(1, 4);
        f = x / ((x ^ MExpression(2)) - MExpression(k * k));
        m_discontinuities.AddSolution(MExpression(-k));
        m_discontinuities.AddSolution(MExpression(k));
    } else {
        const MExpression a(RandomInt(1, 9));
        // At 0 the numerator is -a, which is not zero for a from 1 to 9, so nothing cancels there
        // and 0 is the only pole.
        f = (a * (x ^ MExpression(2)) - a) / (x ^ MExpression(3));
        m_discontinuities.AddSolution(MExpression(0));
    }
    if (PercentChance(50))
        f = -f;
}

// Builds a root of a linear term, (ax + b) to the power 1/2, 1/3 or 2/3. Because b is a multiple
// of a, the term is zero at a whole number: a = 2 with factor -3 gives 2x - 6, which is zero at 3.
// No discontinuity is recorded for this family.
void MIntervalTopicGenerator::BuildRationalExponent(MExpression& f) const
{
    int a = 0;
    MExpression b;
    MExpression exponent;
    if (PercentChance(33)) {
        a = RandomInt(-7, 7, true);
        // The absolute value keeps the square root real at x = 0: a = -3 with factor 2 gives b = 6
        // and the root of -3x + 6, defined up to x = 2. The cube root branch needs no such limit,
        // since odd roots of negative numbers are real.
        b = MExpression(std::abs(a * RandomInt(-6, 6, true)));
        exponent = MExpression(1) / MExpression(2);
    } else {
        const bool twoThirds = PercentChance(50);
        a = RandomInt(1, 7);
        b = MExpression(a) * MExpression(RandomInt(-6, 6, true));
        exponent = twoThirds ? MExpression(2) / MExpression(3) : MExpression(1) / MExpression(3);
    }
    // f is not simplified in this method, so the product in b is reduced before it goes in.
    b.Simplify(MSimplifyMode::Shortest);
    f = (MExpression(a) * m_variable + b) ^ exponent;
    if (PercentChance(50))
        f = -f;
}

// Builds the function for the picked kind and returns false when it cannot be used. The rational
// builders also record their poles, and the trigonometric wrappers fill in the complete answer;
// for the other kinds MakeQuestion still has to find points and intervals.
bool MIntervalTopicGenerator::BuildFunction(int kind, MExpression& f)
{
    MExpression x = m_variable;
    switch (kind) {
    case QuadraticKind:
    case CubicKind:
    case QuarticKind:
    case QuinticKind:
        // The degree is the kind plus two, so this depends on the four polynomial kinds being
        // numbered in order of degree.
        return RandomPolynomialOfDegree(kind + 2, m_variable, f, 0, kind <= CubicKind ? 0 : 1, 0);
    case RationalEasyKind:
        BuildRationalEasy(f);
        return f.IsValid();
    case RationalHardKind:
        BuildRationalHard(f);
        return f.IsValid();
    case RationalExpEasyKind:
        // Replaces the family that MakeQuestion set just before the call; this value then goes
        // into the question's signature.
        m_family = kBuiltRationalExp;
        BuildRationalExponent(f);
        return true;
    case RationalExpHardKind:
        RandomFractionalPowerFunction(&x, &f, 0, 0);
        return f.IsValid();
    case TrigonometricKind:
        // The two wrappers take their outputs in different orders: the points come last for
        // concavity but directly after the discontinuities for increasing and decreasing.
        if (m_concavity)
            return TrigFunctionForConcavity(0, &x, &f, &m_discontinuities, &m_positive, &m_negative, &m_points);
        return TrigFunctionForIncDec(0, &x, &f, &m_discontinuities, &m_points, &m_positive, &m_negative);
    default:
        // A kind without a case of its own falls back to a quadratic.
        return RandomPolynomialOfDegree(2, m_variable, f, 0, 0, 0);
    }
}

// ---------------------------------------------------------------- the rows

void MIntervalTopicGenerator::AppendValues(MMathList& row, const MSolutionSet& values, const char* none,
                                           const char* one, const char* many) const
{
    // The count selects the wording, and an empty set gives just the "none" sentence without the
    // variable. With the values -2 and 2 and the variable x, the row reads "Discontinuities at: x
    // = -2, 2", in the order in which the set holds them.
    const int n = values.GetCount();
    if (n == 0) {
        row.Add(MMathObject(none));
        return;
    }
    row.Add(MMathObject(n == 1 ? one : many));
    row.Add(MMathObject(m_variable));
    row.Add(MMathObject(" = "));
    for (int i = 0; i < n; ++i) {
        MExpression v;
        values.GetValue(i, v);
        if (i > 0)
            row.Add(MMathObject(", "));
        row.Add(MMathObject(v));
    }
}

namespace interval_topic_generator {

// Adds the intervals separated by commas; an empty list gives a sentence, so the label before it
// is not left without an answer.
void AppendIntervals(MMathList& row, const MMathList& intervals)
{
    if (intervals.GetCount() == 0) {
        row.Add(MMathObject("No intervals exist."));
        return;
    }
    for (int i = 0; i < intervals.GetCount(); ++i) {
        if (i > 0)
            row.Add(MMathObject(", "));
        row.Add(*intervals.GetAt(i));
    }
}

} // namespace interval_topic_generator

MMathList MIntervalTopicGenerator::AnswerRows(const MSolutionSet& points, const MSolutionSet& discontinuities,
                                              const MMathList& positive, const MMathList& negative) const
{
    // Lays out the right answer as well as the wrong choices, so they differ in their values and
    // not in their form. Points and discontinuities share the first row, the intervals take the
    // second, and a part that was not asked for is left out.
    const MTopicRecord& o = Options();
    MVerticalList rows;
    if (o.Int(FindPointsField) || o.Int(FindDiscontinuitiesField)) {
        MMathList first;
        if (o.Int(FindPointsField)) {
            if (m_concavity)
                AppendValues(first, points, "No inflection points exist.", "Inflection point at: ",
                             "Inflection points at: ");
            else
                AppendValues(first, points, "No critical points exist.", "Critical point at: ", "Critical points at: ");
            first.Add(MMathObject("  "));
        }
        if (o.Int(FindDiscontinuitiesField))
            AppendValues(first, discontinuities, "No discontinuities exist.", "Discontinuity at: ",
                         "Discontinuities at: ");
        rows.AddRow(first);
    }
    if (o.Int(FindIntervalsField)) {
        MMathList second;
        second.Add(MMathObject(m_concavity ? "Concave up: " : "Increasing: "));
        interval_topic_generator::AppendIntervals(second, positive);
        second.Add(MMathObject(m_concavity ? "  Concave down: " : "  Decreasing: "));
        interval_topic_generator::AppendIntervals(second, negative);
        rows.AddRow(second);
    }
    return MMathList(MMathObject(rows));
}

// ---------------------------------------------------------------- the question

bool MIntervalTopicGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    DrawLetters();
    // The builders and wrappers called below add to these members, and NextWrongChoice reads them
    // later, so values of the previous question must be gone before a function is built.
    m_points.Clear();
    m_discontinuities.Clear();
    m_positive.RemoveAll();
    m_negative.RemoveAll();
    // The position of an argument is the kind that comes back, so the order must match the kind
    // constants used in BuildFunction. The zeros hold places that cannot be picked; the two hard
    // kinds stand in the last two places.
    const int kind = PickRandomEnabledKind12(o.Int(QuadraticField), o.Int(CubicField), o.Int(QuarticField),
                                             o.Int(QuinticField), o.Int(RationalEasyField), o.Int(ExponentEasyField),
                                             o.Int(TrigKindField), 0, 0, 0, o.Int(ExponentHardField),
                                             o.Int(RationalHardField));
    m_family = kFamilyBase + kind;
    MExpression f;
    bool sound = BuildFunction(kind, f);

    // The question shows the function as built, while the graph, the solvers and the signature use
    // f, which may be simplified next.
    const MExpression shown = f;
    // Concavity reads the function as built.
    if (!m_concavity)
        f.Simplify(MSimplifyMode::Divided);
    m_function = f;
    MMathList after;
    // A trigonometric function is asked on the closed interval from -pi to pi only, so the
    // interval is printed behind it.
    if (IsTrigonometric()) {
        after.Add(MMathObject(";  ["));
        after.Add(MMathObject(Simplified(-Pi())));
        after.Add(MMathObject(", "));
        after.Add(MMathObject(Pi()));
        after.Add(MMathObject("]"));
    }
    draft.question = FunctionRows(shown, after);
    draft.question.Add(MMathObject(CString(std::string(66, ' ').c_str())));
    AttachAnalysisGraph(question, m_function, GraphBoxField, CurveBoxField);

    // For trigonometric kinds the wrapper has already supplied points, discontinuities and
    // intervals; for the others they are worked out here from the derivatives.
    if (!IsTrigonometric()) {
        const char letter = m_variable.SoleVariable();
        MExpression d = f;
        // Differentiate changes d in place and stands to the left of the && so that it runs even
        // when an earlier step failed. The result is collected in sound, and one failure is enough
        // to make it false.
        sound = d.Differentiate(letter, 0) != 0 && sound;
        if (m_concavity) {
            // The second call turns f' into f'', whose zeros and signs give the inflection points
            // and the concavity.
            sound = d.Differentiate(letter, 0) != 0 && sound;
            // Values the solver cannot find would leave points and intervals out of the answer.
            sound = FindInflectionPoints(f, d, m_points, 0) && sound;
            sound = SignIntervals(f, d, &m_positive, &m_negative, MExpression(0), 1, 0) && sound;
        } else {
            // Here d is still f', so its sign separates increasing from decreasing. It is
            // simplified before both solvers read it.
            d.Simplify(MSimplifyMode::Standard);
            sound = FindCriticalPoints(f, d, m_points, 0) && sound;
            sound = SignIntervals(f, d, &m_positive, &m_negative, MExpression(0), 0, 0) && sound;
        }
    }
    // AnswerRows prints values in stored order, and a builder may record 3 before -3, so the sets
    // are sorted after solving and before the rows are made.
    if (m_concavity) {
        m_points.Sort();
        m_discontinuities.Sort();
    }
    draft.answer = AnswerRows(m_points, m_discontinuities, m_positive, m_negative);
    draft.signature[0] = f.HashCode();
    draft.signature[1] = m_family;
    // One decimal digit per find item, read as the check box shows it.
    const int32_t points = o.Int(FindPointsField) != 0;
    const int32_t intervals = o.Int(FindIntervalsField) != 0;
    const int32_t discontinuities = o.Int(FindDiscontinuitiesField) != 0;
    // The flags were reduced to 0 or 1, so the digits cannot run into each other. Asking for
    // points and intervals but not discontinuities gives 110 for concavity and 11 for the other
    // topic.
    draft.signature[2] = m_concavity ? discontinuities + 10 * intervals + 100 * points
                                     : points + 10 * intervals + 100 * discontinuities;
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = interval_topic_generator::kFirstSeed;
    // The draft is filled in even when a step failed; only this result tells the caller whether
    // the question can be used.
    return sound;
}

bool MIntervalTopicGenerator::NextWrongChoice(int seed, MMathList& candidate)
{
    // Wrong values go into local sets, because the members hold the right answer of the last
    // question and are needed again for the next wrong choice.
    MSolutionSet points, discontinuities;
    MMathList positive, negative;
    // The trigonometric distractors get neither the seed nor the right answer; the others are made
    // from the right answer and vary with the seed.
    if (IsTrigonometric()) {
        if (m_concavity)
            TrigDistractorsForConcavity(&discontinuities, &positive, &negative, &points);
        else
            TrigDistractorsForIncDec(&points, &discontinuities, &positive, &negative);
    } else {
        DistractorSolutionSet(m_points, seed, &points);
        DistractorIntervalLists(&m_positive, &m_negative, &positive, &negative, seed);
        // A polynomial has no discontinuity, so seeds 301 to 305 keep that statement and from 306
        // on a number from -7 to 7 appears. A function that has discontinuities gets such a number
        // from the first seed.
        if (seed > interval_topic_generator::kLastSeedWithoutWrongDiscontinuity || m_discontinuities.GetCount() > 0)
            discontinuities.AddSolution(MExpression(RandomInt(-7, 7)));
    }
    candidate = AnswerRows(points, discontinuities, positive, negative);
    // The fallback count starts at 1: seed 301 gives 1 and seed 306 gives 6.
    FallbackChoice(seed - interval_topic_generator::kFirstSeed + 1, candidate);
    return true;
}
