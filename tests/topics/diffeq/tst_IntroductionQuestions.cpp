// The introduction's questions, seeded, for every solution kind with each right side alone and every
// notation: the answer solves the equation (checked by substitution), a particular one holds its
// initial condition on its domain, exactly one choice answers the question, and the planes hold the
// slope field or the dots, the curve over its domain and the dotted parts. Then the rules of single
// cases: directions, signatures, spacing, the letters and the bounded loops.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DiffEqChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MDiffEqIntroductionGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <set>

namespace introduction_questions {

using G = MDiffEqIntroductionGenerator;

// Entry k here and entry k of kKindNames belong together: the data rows carry k alone, and the
// test turns it into a field through this array. Reordering one array without the other would run
// a right side under another's label.
const int kKindFields[] = {G::LinearField, G::RationalField, G::RationalSubstitutionField, G::TrigField};
const char* const kKindNames[] = {"linear", "rational", "rational with substitution", "trigonometric"};
// The index is the value written to SolutionKindField, so the order follows the generator's
// numbering.
const char* const kSolutionNames[] = {"general", "particular", "particular as general"};

void OnlyKind(MTopicRecord& o, int field)
{
    // The loop writes 1 to the chosen field and 0 to the other three. The clearing matters because
    // the defaults have the linear right side on, which would otherwise be drawn beside the chosen
    // one.
    for (int f : kKindFields)
        o.SetInt(f, f == field);
}

// The planes a question of the options should carry.
DiffEqChecks::ExpectedPlanes Expected(const G& set, const MTopicRecord& o, const MExpQuestion& q)
{
    using namespace DiffEqChecks;
    // LastProblem() describes the latest question of the set, so the planes must be worked out
    // before the set makes another.
    const G::Problem& p = set.LastProblem();
    ExpectedPlanes e;
    // Steps for 4 units of y: "1" gives 4 and dy = 1, "1/2" gives 8 and dy = 0.5, and other text,
    // here "1/3", gives 12 and dy = 0.333. A trigonometric problem spreads the same count over
    // 4.18879 in x, so 4 steps make dx about 1.047.
    const int count = o.Text(G::IntervalField) == "1" ? 4 : o.Text(G::IntervalField) == "1/2" ? 8 : 12;
    const bool trig = p.family == G::Trigonometric;
    e.fieldOnQuestion = o.Int(G::SlopeFieldField) != 0;
    e.dy = 4.0 / count;
    e.dx = trig ? 4.18879 / count : e.dy;
    e.xTicks = trig ? 3 : 1;
    e.curve = o.Int(G::SolutionKindField) != 0;
    e.curveOnQuestion = o.Int(G::SolutionCurveField) != 0;
    // A general solution is a family of curves, so no single curve is expected for it. For the
    // other kinds a trigonometric problem keeps dotted at 0 even with the excluded parts switched
    // on.
    if (e.curve) {
        ExpectAnswerCurve(q, set.Variable().SoleVariable(), e);
        e.dotted = o.Int(G::ShowExcludedField) && !trig ? 1 : 0;
    }
    return e;
}

// Qt Test runs the private slots as tests and takes the rows from the matching _data slot first.
// The usual course is to build a generator, write its option record directly instead of clicking
// boxes, seed std::rand, create a question and compare it with LastProblem() or with what
// DiffEqChecks reads back from the shown text. The seed has to come before CreateQuestion, or a
// failing draw could not be repeated.
class TestIntroductionQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersSolveTheEquation_data();
    void answersSolveTheEquation();
    void excludedPartsAreDotted_data();
    void excludedPartsAreDotted();
    void directions_data();
    void directions();
    void signatureAndSpacing();
    void lettersAndNotation_data();
    void lettersAndNotation();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
    void twelveTrigonometricQuestionsAtMost();
};

// Qt Test calls this before each test function and each data row, so preferences changed by one
// row do not reach the next.
void TestIntroductionQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestIntroductionQuestions::answersSolveTheEquation_data()
{
    QTest::addColumn<int>("solution");
    QTest::addColumn<int>("kind");
    // Three solution kinds by four right sides make twelve rows; the notation is looped inside the
    // test and has no row of its own.
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 4; ++k)
            QTest::addRow("%s, %s", kSolutionNames[s], kKindNames[k]) << s << k;
    }
}

void TestIntroductionQuestions::answersSolveTheEquation()
{
    QFETCH(int, solution);
    QFETCH(int, kind);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    OnlyKind(o, kKindFields[kind]);
    o.SetInt(G::SolutionKindField, solution);
    const int seeds = PropertyCount(3);
    const char* intervals[] = {"1", "1/2", "1/3"};
    for (int notation = 0; notation < 3; ++notation) {
        for (int k = 0; k < seeds; ++k) {
            // The seed also picks the options, so the row's name and the seed lead back to the
            // case. Solution 1, kind 2, notation 1 and k = 1 give 1000 + 200 + 10 + 7919 + 1 =
            // 9130: question type 0, number size "3", varied letters on, slope field on, curve
            // off, interval "1/2". Since 7919 is odd, the parity of the seed, and with it the
            // question type, changes with each k.
            const unsigned seed = unsigned(1000 * solution + 100 * kind + 10 * notation + 7919 * k + 1);
            std::srand(seed);
            o.SetInt(G::NotationField, notation);
            o.SetInt(G::QuestionTypeField, int(seed % 2));
            o.SetText(G::NumberSizeField, seed % 3 ? "3" : "5");
            o.SetInt(G::VaryLettersField, int(seed / 2 % 2));
            // Every other question carries the planes, with the graph options turned by the seed.
            o.SetInt(G::BlankGraphField, int(k % 2 == 0));
            // These go into the record as they are, even with the blank graph off; the dialog's
            // rules that clear them work on clicks.
            o.SetInt(G::SlopeFieldField, int(seed / 3 % 2));
            o.SetInt(G::SolutionCurveField, int(seed / 5 % 2));
            o.SetInt(G::ShowExcludedField, int(seed / 7 % 2));
            o.SetText(G::IntervalField, intervals[seed % 3]);
            std::unique_ptr<MQuestion> q;
            MExpQuestion* question = nullptr;
            ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
            // A check that fails inside a helper ends the helper and not this test, so a pointer
            // that is still null has to end it here.
            if (!question)
                return;
            // The question text is inserted last, so a percent sign with a digit in it cannot be
            // taken for a placeholder of a later arg().
            const QString where = QString("seed %1, family %2: %3")
                                      .arg(seed)
                                      .arg(set.LastProblem().family)
                                      .arg(question->GetQuestionText().GetString());
            QVERIFY2(!question->IsInvalid(), qPrintable(where));
            const char letter = set.Variable().SoleVariable();
            // An empty string means the answer holds; otherwise the text gives the reason and is
            // joined to the seed and question in the message.
            const QString fault = DiffEqChecks::SolutionFault(*question, letter, solution);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
            // The domain is stated for the rational families only.
            const int family = set.LastProblem().family;
            if (solution != 0) {
                MMathList row;
                question->GetChoice(question->GetCorrectChoice(), row);
                DiffEqChecks::ShownAnswer a;
                QString why;
                QVERIFY(DiffEqChecks::ReadAnswer(row, letter, a, why));
                // The comparison works both ways: a missing domain fails, and so does a domain
                // stated for a Quadratic or Trigonometric problem.
                QCOMPARE(a.hasDomain, family != G::Quadratic && family != G::Trigonometric);
            }
            if (o.Int(G::BlankGraphField)) {
                DiffEqChecks::ShownQuestion shown;
                QString why;
                QVERIFY(DiffEqChecks::ReadQuestion(*question, shown, why));
                // The slope comes from the question as shown and not from the generator's problem,
                // so a field drawn for another equation than the printed one is found.
                const QString planes =
                    DiffEqChecks::PlaneFault(*question, letter, shown.f, Expected(set, o, *question));
                QVERIFY2(planes.isEmpty(), qPrintable(where + ": " + planes));
            } else {
                // Without a blank graph there must be no drawing, whatever the slope field and
                // curve options say.
                QVERIFY(!question->GetShape());
            }
        }
    }
}

void TestIntroductionQuestions::excludedPartsAreDotted_data()
{
    // The kind is the field to switch on and the family is the draw to wait for, since one right
    // side can lead to more than one family.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("family");
    QTest::newRow("the other logarithm branch") << int(G::RationalField) << int(G::Logarithm);
    QTest::newRow("the power past its asymptote") << int(G::RationalField) << int(G::Power);
    QTest::newRow("the shifted logarithm's other branch") << int(G::RationalSubstitutionField)
                                                          << int(G::ShiftedLogarithm);
    QTest::newRow("the shifted power past its asymptote") << int(G::RationalSubstitutionField) << int(G::ShiftedPower);
}

void TestIntroductionQuestions::excludedPartsAreDotted()
{
    QFETCH(int, kind);
    QFETCH(int, family);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    OnlyKind(o, kind);
    // The dotted part belongs to the curve of a particular solution, so the solution kind, the
    // graph, the curve and the excluded parts are all switched on.
    o.SetInt(G::SolutionKindField, 1);
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::SolutionCurveField, 1);
    o.SetInt(G::ShowExcludedField, 1);
    int found = 0;
    // Seeds that draw another family are passed over. Three matches are enough, and 60 seeds bound
    // the search.
    for (unsigned seed = 1; seed <= 60 && found < 3; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        if (set.LastProblem().family != family)
            continue;
        ++found;
        const auto* plane = DiffEqChecks::PlaneOf(static_cast<MExpQuestion*>(q.get())->GetShape());
        const auto curves = DiffEqChecks::Curves(*plane, 0xAA0000);
        // The order counts: curve 0 is the solution itself and curve 1 its dotted part, whose dots
        // are checked against the width of curve 0.
        QCOMPARE(int(curves.size()), 2);
        QVERIFY(DiffEqChecks::DottedFault(*curves[1], curves[0]->Style().GetWidth()).isEmpty());
        // The dotted part lies on the other side of the asymptote.
        const G::Problem& p = set.LastProblem();
        // A domain reaching -5 or beyond on the left is bounded by its upper end, otherwise by its
        // lower end. For x > 2 the bound is 2 and dotted points must have x <= 2.06; for x < 2 the
        // bound is again 2 and they must have x >= 1.94.
        const double bound = DiffEqChecks::ConstantValue(std::isinf(p.domain.lower) || p.domain.lower <= -5
                                                             ? p.upper : p.lower);
        const bool right = p.domain.lower > -5;
        for (const auto& piece : DiffEqChecks::Pieces(*plane, *curves[1])) {
            for (const MPoint& point : piece)
                QVERIFY2(right ? point.x <= bound + 0.06 : point.x >= bound - 0.06,
                         qPrintable(QString("a dotted point at %1, the asymptote at %2").arg(point.x).arg(bound)));
        }
    }
    // Without this the test would pass when no seed draws the family, as none of the checks in the
    // loop would run.
    QVERIFY(found > 0);
}

void TestIntroductionQuestions::directions_data()
{
    QTest::addColumn<int>("solution");
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("curve");
    QTest::addColumn<QString>("directions");
    const QString general = "Find the general solution of each differential equation.";
    const QString particular = "For each problem, find the particular solution of the differential equation that "
                               "satisfies the initial condition.";
    const QString sketch = "  You may use the provided graph to make a rough sketch of the slope field.";
    const QString calculator = "  You may use a graphing calculator to sketch the solution on the provided graph.";
    // The extra sentence needs a blank graph. A given slope field removes the sketch sentence of
    // the general kind, while for the particular kinds a given curve removes the calculator
    // sentence and a given slope field does not.
    QTest::newRow("general") << 0 << 0 << 0 << 0 << general;
    QTest::newRow("general, blank graph") << 0 << 1 << 0 << 0 << general + sketch;
    QTest::newRow("general, slope field given") << 0 << 1 << 1 << 0 << general;
    QTest::newRow("particular") << 1 << 0 << 0 << 0 << particular;
    QTest::newRow("particular, blank graph") << 1 << 1 << 1 << 0 << particular + calculator;
    QTest::newRow("particular, curve given") << 1 << 1 << 0 << 1 << particular;
    QTest::newRow("as general, blank graph") << 2 << 1 << 0 << 0 << particular + calculator;
}

void TestIntroductionQuestions::directions()
{
    QFETCH(int, solution);
    QFETCH(int, blank);
    QFETCH(int, field);
    QFETCH(int, curve);
    QFETCH(QString, directions);
    DiffEqChecks::CheckDirections<G>(solution, blank, field, curve, directions, "Differential Equations - Introduction");
}

void TestIntroductionQuestions::signatureAndSpacing()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int solution : {0, 1, 2}) {
        o.SetInt(G::SolutionKindField, solution);
        std::srand(40 + solution);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const G::Problem& p = set.LastProblem();
        QCOMPARE(q->GetSignature(0), 658);
        // Slot 1 tells the answers apart and slot 2 the starting points. A general question has no
        // starting point, so its slot 2 must stay 0.
        QCOMPARE(q->GetSignature(1), p.branch.HashCode());
        QCOMPARE(q->GetSignature(2), solution ? p.x0.HashCode() : 0);
        for (int i = 3; i < 7; ++i)
            QCOMPARE(q->GetSignature(i), 0);
        // Free response: the answer's height and 1000 twips.
        MMathList answer;
        static_cast<MExpQuestion*>(q.get())->GetChoice(static_cast<MExpQuestion*>(q.get())->GetCorrectChoice(), answer);
        QCOMPARE(set.GetSpacePerQuestion(), answer.Measure().Height() + 1000);
        QCOMPARE(q->GetSpaceAfter(), set.GetSpacePerQuestion());
        QCOMPARE(static_cast<MExpQuestion*>(q.get())->GetAvailableChoices(), 5);
    }
    // The record still holds solution kind 2 from the loop's last pass. Multiple choice takes a
    // fixed 400 after the question instead of a space that follows the answer's height, and shows
    // four choices.
    o.SetInt(G::QuestionTypeField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(set.GetSpacePerQuestion(), 400);
    QCOMPARE(q->GetFormat(), 8);
    QCOMPARE(q->GetShownChoices(), 4);
}

void TestIntroductionQuestions::lettersAndNotation_data()
{
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("left");
    QTest::newRow("Leibniz") << 0 << "y";
    QTest::newRow("Lagrange") << 1 << "eval(f";
}

void TestIntroductionQuestions::lettersAndNotation()
{
    QFETCH(int, notation);
    QFETCH(QString, left);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::NotationField, notation);
    o.SetInt(G::SolutionKindField, 1);
    o.SetInt(G::VaryLettersField, 1);
    std::set<char> letters;
    // Thirty seeds have to bring up each allowed letter at least once, because the set is compared
    // as a whole below.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        letters.insert(set.Variable().SoleVariable());
        const QString text = QString::fromUtf8(question->GetQuestionText().GetString());
        QVERIFY2(text.startsWith(notation ? "[lagrange(1, f, " : "[leibniz(1, y, "), qPrintable(text));
        QVERIFY2(text.contains(notation ? "[eval(f, " : "[eval(y, "), qPrintable(text));
        // Choice 0 may be a wrong one, so this also holds distractors to the notation.
        QVERIFY2(ChoiceChecks::ChoiceText(*question, 0).startsWith("[" + left), qPrintable(text));
    }
    // Equality fails on a missing letter as well as on an extra one; w is expected with the
    // Lagrange notation alone.
    QCOMPARE(letters, notation ? (std::set<char>{'r', 's', 't', 'w', 'x'}) : (std::set<char>{'r', 's', 't', 'x'}));
}

void TestIntroductionQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
{
    DiffEqChecks::CheckExhaustedQuestionFallsShort<G>();
}

void TestIntroductionQuestions::twelveTrigonometricQuestionsAtMost()
{
    // a from -3 to 3 without 0, cosine or sine: twelve answers.
    ReadableLog log;
    // The log and the clock are set up before the generation they serve; the shortfall message is
    // read from the log afterwards.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    OnlyKind(set.m_settings, G::TrigField);
    std::srand(3);
    // Six values of a times two functions give 12, so asking for 14 goes past the supply. The
    // result is the number made and not the number asked for.
    QCOMPARE(set.GenerateQuestions(14, false, true), 12);
    QVERIFY2(log.Text().contains("Only 12 of 14 questions could be generated"), qPrintable(log.Text()));
}

} // namespace introduction_questions

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
WS_TEST_MAIN(introduction_questions::TestIntroductionQuestions)
#include "tst_IntroductionQuestions.moc"
