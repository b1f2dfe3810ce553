// The slope fields topic's questions, seeded, per problem and right-side choice: the five choices come
// from five distinct right sides of the group; the question's field and every choice's field hold their
// own equation's slope at every lattice point and no mark where it has none; for "find an equation"
// exactly one of the five equations fits every drawn mark. Then the catalogue, the dots, the formats,
// directions, signature, spacing, and the shortfall of a set asking for more questions than it has.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DiffEqChecks.h"
#include "FullSetChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MDiffEqSlopeFieldGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MShape.h"
#include "ValueEquality.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <set>

namespace slope_field_questions {

using G = MDiffEqSlopeFieldGenerator;
using namespace DiffEqChecks;

// Indexed by the value stored in ProblemField, so the order matters: 0 is the sketch and 1 the
// equation search. The strings serve as row names alone.
const char* const kProblems[] = {"sketch", "find an equation"};
const char* const kRightSides[] = {"x or y", "x and y", "either"};
// These texts go into the options record as they stand, so a misspelt one would not fail.
// HalfWidth and SlopeFieldPointsPerHalfAxis quietly fall back on the 4x4 size and the 1/3 interval
// for texts they do not know.
const char* const kSizes[] = {"4x4", "6x6", "8x8"};
const char* const kIntervals[] = {"1", "1/2", "1/3"};

// The code ranges are written out here instead of being asked of the generator, which makes this
// an independent check. Choice 0 admits 14 codes and choice 1 admits 9, while every other value
// accepts whatever the catalogue knows.
bool InGroup(int code, int rightSide)
{
    if (rightSide == 0)
        return code >= 100 && code <= 113;
    if (rightSide == 1)
        return code >= 200 && code <= 208;
    return G::IsCode(code);
}

// The figure of a choice, held in the row given (a plane copied into a choice is a plain figure).
const MShape* ChoiceShape(const MExpQuestion& q, int i, MMathList& row)
{
    // The pointer returned leads into the object held by row, so the caller has to keep row alive
    // while using the shape. That is why row is an argument and not a local.
    q.GetChoice(i, row);
    if (row.GetCount() != 1 || !row.GetAt(0) || row.GetAt(0)->GetType() != MathObjectShape)
        return nullptr;
    // The static_cast is not checked at run time. It relies on the type test above, which turns
    // away everything but a shape.
    return static_cast<const MShape*>(row.GetAt(0)->GetPrintable());
}

// Null stands for a choice that is empty, has several parts or is not an equation. The result
// belongs to row, as with ChoiceShape.
const MEquation* ChoiceEquation(const MExpQuestion& q, int i, MMathList& row)
{
    q.GetChoice(i, row);
    return row.GetCount() == 1 ? EquationOf(row.GetAt(0)) : nullptr;
}

// The window must be a square centred on the origin, so a half of 3 asks for -3 .. 3 on both axes.
// The result is a description of the first mismatch, or an empty string, which callers test with
// isEmpty().
QString WindowFault(const MGeometryGraph& g, int half, double page)
{
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    g.GetWindow(xmin, xmax, ymin, ymax);
    if (xmin != -half || xmax != half || ymin != -half || ymax != half)
        return QString("window %1 .. %2, %3 .. %4").arg(xmin).arg(xmax).arg(ymin).arg(ymax);
    if (g.GetPageWidth() != page || g.GetPageHeight() != page)
        return QString("page %1 x %2").arg(g.GetPageWidth()).arg(g.GetPageHeight());
    return QString();
}

// What is wrong with a question of the options; empty when nothing is.
QString QuestionFault(const G& set, const MExpQuestion& q, int problem, int rightSide, const CString& size,
                      const CString& interval)
{
    const int half = G::HalfWidth(size);
    // The distance between lattice points. A 6x6 window with interval 1/2 has half 3 and 6 points
    // per half axis, giving 0.5; without the conversion to double the integer division 3 / 6 would
    // give 0.
    const double step = double(half) / G::SlopeFieldPointsPerHalfAxis(size, interval);
    // Variable, ChoiceCodes, LastCode and RightSideOfLast are read from the set and not from q, so
    // q must be the question the set made last. Creating another one first would compare q with
    // the wrong data.
    const char x = set.Variable().SoleVariable();
    const MExpression y("y");
    const std::vector<int>& codes = set.ChoiceCodes();
    // Two tests in one: the vector's size catches a missing or extra code, and the size of the
    // std::set catches a repeated one.
    if (codes.size() != 5 || std::set<int>(codes.begin(), codes.end()).size() != 5)
        return QString("%1 choice codes, not five distinct").arg(codes.size());
    for (int code : codes) {
        if (!InGroup(code, rightSide))
            return QString("code %1 outside the group").arg(code);
    }
    if (codes[0] != set.LastCode() || q.GetSignature(1) != set.LastCode() || q.GetSignature(0) != 659)
        return "the signature or the first code is not the question's";
    if (q.GetAvailableChoices() != 5)
        return QString("%1 choices").arg(q.GetAvailableChoices());
    const MGeometryGraph* plane = PlaneOf(q.GetShape());
    if (!plane)
        return "no plane";
    QString fault = WindowFault(*plane, half, 2880.0);
    if (!fault.isEmpty())
        return "question plane: " + fault;
    // The horizontal axis carries the question's own letter, which may vary, while the vertical
    // one is y throughout.
    if (plane->GetXAxisName() != CString(x) || plane->GetYAxisName() != CString("y"))
        return "axis names";
    // The lattice is square, so the count along one axis is squared. With half 2 and step 1 there
    // are 5 points per axis and 25 dots.
    const size_t lattice = size_t(LatticeCount(step, half)) * size_t(LatticeCount(step, half));
    if (Dots(*plane, 0).size() != lattice)
        return QString("%1 dots, %2 wanted").arg(Dots(*plane, 0).size()).arg(lattice);
    if (problem == G::FindEquation) {
        if (!q.IsShapeAlwaysShown() || q.GetAnswerShape() || q.GetQuestionText().GetLength() != 0)
            return "a find-an-equation question shows its field alone, in both formats";
        fault = SlopeFieldFault(*plane, 0xAA0000, set.RightSideOfLast(), x, step, step, -5, 5);
        if (!fault.isEmpty())
            return "question field: " + fault;
        // Each equation is tried against the field drawn in the question, not against the list of
        // codes, because choices need not stand in the order of the codes.
        int fitting = 0;
        for (int i = 0; i < 5; ++i) {
            MMathList row;
            const MEquation* e = ChoiceEquation(q, i, row);
            if (!e)
                return QString("choice %1 is no equation").arg(i);
            MExpression derivative;
            LeibnizDerivative(derivative, y, set.Variable(), 1);
            if (!e->Left().IsIdentical(derivative))
                return QString("choice %1 is not dy/d%2 = f").arg(i).arg(x);
            const bool fits = SlopeFieldFault(*plane, 0xAA0000, e->Right(), x, step, step, -5, 5).isEmpty();
            // The bool adds 1 or 0 to the count.
            fitting += fits;
            // This fails in both directions, for a wrong choice that also fits the marks and for
            // the marked choice that does not.
            if (fits != (i == q.GetCorrectChoice()))
                return QString("choice %1 (%2) %3").arg(i).arg(ChoiceChecks::ChoiceText(q, i),
                                                               fits ? "fits but is not marked" : "is marked but does not fit");
        }
        // After the loop the count can differ from 1 only if the marked index lies outside 0 .. 4.
        // Then no choice may fit, the loop passes and the count is 0.
        return fitting == 1 ? QString() : QString("%1 equations fit").arg(fitting);
    }
    if (q.IsShapeAlwaysShown())
        return "a sketch question shows its dotted plane in multiple choice";
    const MGeometryGraph* answer = PlaneOf(q.GetAnswerShape());
    if (!answer)
        return "no answer plane";
    fault = WindowFault(*answer, half, 2880.0);
    // The field is examined only when the window is right, so a window fault is reported and not
    // overwritten.
    if (fault.isEmpty())
        fault = SlopeFieldFault(*answer, 0x0505F0, set.RightSideOfLast(), x, step, step, -5, 5);
    if (!fault.isEmpty())
        return "answer field: " + fault;
    // The dots alone belong on the question's plane; marks there would give the answer away. The
    // colour looked for is the one the choice fields are drawn in, while the answer field above
    // uses another.
    if (!SlopeMarks(*plane, 0xAA0000).empty())
        return "slope marks on the dotted plane";
    // The equation pointer is taken from an entry of this list, so the list is kept in a local
    // that outlives it.
    const MMathList shown = q.GetQuestionList();
    const MEquation* equation = shown.GetCount() == 1 ? EquationOf(shown.GetAt(0)) : nullptr;
    if (!equation || !HaveEqualValues(equation->Right(), set.RightSideOfLast()))
        return "the question row is not the equation";
    // Each choice's field is the field of exactly one of the five codes, each code once, the marked
    // one the question's.
    std::set<int> matched;
    for (int i = 0; i < 5; ++i) {
        MMathList row;
        const MShape* g = ChoiceShape(q, i, row);
        if (!g)
            return QString("choice %1 is no figure").arg(i);
        // 1872 twips across the window -half .. half.
        const double scale = 1872.0 / (2 * half);
        int found = 0, code = 0;
        // The loop does not stop at the first match. Going through the remaining codes is what
        // reveals a field that two codes would share, which would make the question ambiguous.
        for (int c : codes) {
            if (SlopeFieldFault(*g, scale, half, half, 0xAA0000, G::RightSide(c, set.Variable(), y), x, step, step, -5, 5)
                    .isEmpty()) {
                ++found;
                code = c;
            }
        }
        if (found != 1)
            return QString("choice %1 is the field of %2 codes").arg(i).arg(found);
        // Ties the code recognised from the drawing to the marked position: the question's code
        // must sit at the marked choice and nowhere else.
        if ((code == set.LastCode()) != (i == q.GetCorrectChoice()))
            return QString("choice %1 holds code %2; marked %3").arg(i).arg(code).arg(q.GetCorrectChoice());
        matched.insert(code);
    }
    // Every choice has matched exactly one code by now, so five different codes mean that choices
    // and codes pair off one to one. A smaller set means that a field was repeated.
    return matched.size() == 5 ? QString() : "two choices hold one field";
}

// QtTest runs the private slots as tests, apart from init and the slots ending in _data. Each
// _data slot supplies the rows for the slot of the same name, and that slot then runs once per
// row.
class TestSlopeFieldQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void questionsAndChoices_data();
    void questionsAndChoices();
    void catalogue();
    void pointsPerHalfAxis_data();
    void pointsPerHalfAxis();
    void directions_data();
    void directions();
    void formatsAndSpacing();
    void shortfallOfTooManyQuestions_data();
    void shortfallOfTooManyQuestions();
    void exhaustedQuestionIsInvalid();
    void setOfTwentyByPreset_data();
    void setOfTwentyByPreset();
};

// QtTest calls this before each test function and again before each data row, so preferences
// changed in one run do not carry over to the next.
void TestSlopeFieldQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestSlopeFieldQuestions::questionsAndChoices_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("rightSide");
    for (int p = 0; p < 2; ++p) {
        for (int r = 0; r < 3; ++r)
            QTest::addRow("%s, %s", kProblems[p], kRightSides[r]) << p << r;
    }
}

// Each row creates a series of questions from one set and hands each to QuestionFault before the
// next is made, as that check reads the set's latest state.
void TestSlopeFieldQuestions::questionsAndChoices()
{
    QFETCH(int, problem);
    QFETCH(int, rightSide);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ProblemField, problem);
    o.SetInt(G::RightSideField, rightSide);
    const int seeds = PropertyCount(12);
    std::set<int> seen;
    for (int k = 0; k < seeds; ++k) {
        // Size, interval and letters depend only on the seed modulo 18, and 7919 leaves 17, so
        // each k moves that remainder down by one and 18 successive seeds cover the 18
        // combinations. For problem 1, right side 2 and k = 0 the seed is 1203: 1203 % 3 = 0 gives
        // 4x4, 401 % 3 = 2 gives 1/3, and 133 % 2 = 1 varies the letters.
        const unsigned seed = unsigned(1000 * problem + 100 * rightSide + 7919 * k + 3);
        std::srand(seed);
        o.SetText(G::SizeField, kSizes[seed % 3]);
        o.SetText(G::IntervalField, kIntervals[seed / 3 % 3]);
        o.SetInt(G::VaryLettersField, int(seed / 9 % 2));
        o.SetInt(G::QuestionTypeField, int(k % 2));
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        // The largest sketch (six planes of 625 marks) takes about 2 s of processor time under the sanitizers.
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question, 3 * ChoiceChecks::kSlowSeconds);
        // Without a question the checks below would dereference null, so the row ends here.
        if (!question)
            return;
        const QString where = QString("seed %1, code %2, %3 %4").arg(seed).arg(set.LastCode())
                                  .arg(o.Text(G::SizeField).GetString(), o.Text(G::IntervalField).GetString());
        QVERIFY2(!question->IsInvalid(), qPrintable(where));
        const QString fault = QuestionFault(set, *question, problem, rightSide, o.Text(G::SizeField),
                                            o.Text(G::IntervalField));
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        // Figures have no text: the field check above tells the sketch choices apart.
        if (problem == G::FindEquation)
            QVERIFY2(ChoiceChecks::ChoiceFault(*question).isEmpty(), qPrintable(where));
        seen.insert(set.LastCode());
    }
    // Guards against a generator that satisfies every check by drawing the same few equations
    // again and again.
    QVERIFY2(seen.size() >= 4, qPrintable(QString("%1 codes seen").arg(seen.size())));
}

// The catalogue: 23 codes as listed, each with a value somewhere on the lattice; 207 and 208 simplified.
void TestSlopeFieldQuestions::catalogue()
{
    const MExpression x("x"), y("y");
    // Several codes share a value at this point; 100, 102 and 108 all give 1. The table therefore
    // confirms each value but does not show that the codes differ.
    const struct {
        int code;
        double atOneTwo;  // f(1, 2)
    } rows[] = {{100, 1},    {101, -1},  {102, 1},  {103, -1},   {104, 2},   {105, -2},  {106, 9},  {107, 1.0 / 9},
                {108, 1},    {109, 4},   {110, 1},  {111, 0.5},  {112, -1},  {113, -0.5}, {200, 0.5}, {201, -0.5},
                {202, 2},    {203, -2},  {204, 3},  {205, -1},   {206, 1},   {207, 2},   {208, -2}};
    for (const auto& r : rows) {
        QVERIFY(G::IsCode(r.code));
        double value = 0;
        QVERIFY2(SlopeAt(G::RightSide(r.code, x, y), 'x', 1, 2, value), qPrintable(QString::number(r.code)));
        QVERIFY2(Close(value, r.atOneTwo), qPrintable(QString("%1: %2").arg(r.code).arg(value)));
    }
    // The numbers just outside both ranges, 100 .. 113 and 200 .. 208, and zero.
    for (int code : {99, 114, 199, 209, 0})
        QVERIFY(!G::IsCode(code));
    QVERIFY(G::RightSide(207, x, y).IsIdentical(MDiffEqGenerator::Simplified(x * y)));
    // Compares the expression itself, since the value -1 at the point is shared with 101, 103 and
    // 205.
    QVERIFY(G::RightSide(112, x, y).IsIdentical(MExpression(-1) / x));
}

void TestSlopeFieldQuestions::pointsPerHalfAxis_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("spacing");
    // Half widths in the order of kSizes. Points are half width times the interval's denominator i
    // + 1: 8x8 with 1/3 gives 4 * 3 = 12, spaced 1/3 apart.
    const int half[] = {2, 3, 4};
    for (int s = 0; s < 3; ++s) {
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s, %s", kSizes[s], kIntervals[i]) << kSizes[s] << kIntervals[i] << half[s] * (i + 1)
                                                              << 1.0 / (i + 1);
    }
    // Half width 2 from the fallback, times 2 for the interval 1/2, gives 4 points.
    QTest::newRow("another size behaves as 4x4") << "5x5" << "1/2" << 4 << 0.5;
    QTest::newRow("another interval behaves as 1/3") << "6x6" << "2/3" << 9 << 1.0 / 3;
}

void TestSlopeFieldQuestions::pointsPerHalfAxis()
{
    QFETCH(QString, size);
    QFETCH(QString, interval);
    QFETCH(int, points);
    QFETCH(double, spacing);
    const CString s(size.toLatin1().constData()), i(interval.toLatin1().constData());
    QCOMPARE(G::SlopeFieldPointsPerHalfAxis(s, i), points);
    // Points and half width must agree with each other, as the spacing is their quotient: 3 / 9
    // for 6x6 with 1/3.
    QVERIFY(Close(double(G::HalfWidth(s)) / points, spacing, 1e-12));
}

void TestSlopeFieldQuestions::directions_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("directions");
    QTest::newRow("sketch") << 0 << "Sketch the slope field for each differential equation.";
    QTest::newRow("find an equation")
        << 1 << "For each problem, find a differential equation that could be represented with the given slope field.";
}

void TestSlopeFieldQuestions::directions()
{
    QFETCH(int, problem);
    QFETCH(QString, directions);
    G set;
    set.TopicOptions()->m_settings.SetInt(G::ProblemField, problem);
    std::srand(5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString("Differential Equations - Slope Fields"));
    QString own = directions;
    // The question's label is the directions with the final full stop replaced by a colon and a
    // space, so new wording has to keep a single closing character.
    own.chop(1);
    QCOMPARE(QString(q->GetLabel().GetString()), own + ": ");
}

// Free response still stores five choices; the space after is 1300 twips, 400 in multiple choice; a
// 4x4 window of interval 1 holds 25 dots, an 8x8 one of interval 1/3 holds 25 x 25.
void TestSlopeFieldQuestions::formatsAndSpacing()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    std::srand(9);
    std::unique_ptr<MQuestion> free(set.CreateQuestion());
    auto* fq = static_cast<MExpQuestion*>(free.get());
    QCOMPARE(fq->GetFormat(), 9);
    QCOMPARE(fq->GetAvailableChoices(), 5);
    QCOMPARE(fq->GetSpaceAfter(), 1300);
    // No size or interval has been set yet, so this also pins the defaults to a 4x4 window of
    // interval 1.
    QCOMPARE(Dots(*PlaneOf(fq->GetShape()), 0).size(), size_t(25));
    // The same set is reused with new options, so the second question shows that they are read
    // afresh for each question.
    o.SetInt(G::QuestionTypeField, 1);
    o.SetText(G::SizeField, "8x8");
    o.SetText(G::IntervalField, "1/3");
    std::unique_ptr<MQuestion> choice(set.CreateQuestion());
    auto* cq = static_cast<MExpQuestion*>(choice.get());
    QCOMPARE(cq->GetFormat(), 8);
    QCOMPARE(cq->GetSpaceAfter(), 400);
    // The number shown follows the preference and is separate from the five choices stored.
    QCOMPARE(cq->GetShownChoices(), MPreferences::Current()->m_numChoices);
    // 12 points on each side of the axis and one on it make 25 per axis.
    QCOMPARE(Dots(*PlaneOf(cq->GetShape()), 0).size(), size_t(25 * 25));
}

void TestSlopeFieldQuestions::shortfallOfTooManyQuestions_data()
{
    QTest::addColumn<int>("rightSide");
    QTest::addColumn<int>("distinct");
    QTest::newRow("x or y: 14") << 0 << 14;
    QTest::newRow("x and y: 9") << 1 << 9;
    QTest::newRow("either: 23") << 2 << 23;
}

// One code per question: a set asking for one more than the group holds makes them all, then reports
// the shortfall, knowing the count.
void TestSlopeFieldQuestions::shortfallOfTooManyQuestions()
{
    QFETCH(int, rightSide);
    QFETCH(int, distinct);
    // Created before the set generates, so that the shortfall message is there to be read
    // afterwards.
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    // The set's own record: generating copies it to the dialog.
    set.m_settings.SetInt(G::RightSideField, rightSide);
    std::srand(17);
    int made = 0;
    {
        // The block ends the watchdog's life right after generation, leaving the checks below
        // outside its time limit. The count is declared outside the block to survive it.
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "the set that falls short");
        made = set.GenerateQuestions(distinct + 1, false, true);
    }
    QCOMPARE(made, distinct);
    QCOMPARE(set.DistinctQuestionBound(), distinct);
    QVERIFY2(log.Text().contains(QString("Only %1 of %2 questions could be generated").arg(distinct).arg(distinct + 1)),
             qPrintable(log.Text()));
    std::set<int> codes;
    // Signature slot 1 holds the question's code. As many different codes as questions made shows
    // that none was repeated.
    for (int i = 0; i < set.GetQuestionCount(); ++i)
        codes.insert(set.GetQuestionAt(i)->GetSignature(1));
    QCOMPARE(int(codes.size()), distinct);
}

void TestSlopeFieldQuestions::exhaustedQuestionIsInvalid()
{
    CheckExhaustedQuestionFallsShort<G>();
}

// The bound depends on the right sides a preset draws and not on the problem, so medium and hard
// share the count 9.
void TestSlopeFieldQuestions::setOfTwentyByPreset_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("distinct");
    QTest::newRow("easy, as the defaults: sketch, x or y") << "easy" << 14;
    QTest::newRow("medium: sketch, x and y") << "medium" << 9;
    QTest::newRow("hard: find the equation, x and y") << "hard" << 9;
}

// A set of twenty holds one question per code the preset draws, and knows that count.
void TestSlopeFieldQuestions::setOfTwentyByPreset()
{
    QFETCH(QString, preset);
    QFETCH(int, distinct);
    G set;
    FullSetChecks::ApplyPreset(set, preset);
    // Asked before a question is made, so the bound must come from the options alone and not from
    // a failed attempt.
    QCOMPARE(set.DistinctQuestionBound(), distinct);
    QCOMPARE(FullSetChecks::MakeSet(set, 20, 5), distinct);
    QCOMPARE(FullSetChecks::DistinctQuestions(set), distinct);
}

} // namespace slope_field_questions

WS_TEST_MAIN(slope_field_questions::TestSlopeFieldQuestions)
#include "tst_SlopeFieldQuestions.moc"
