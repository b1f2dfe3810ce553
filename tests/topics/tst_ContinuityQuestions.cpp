// Continuity questions beyond the seeded properties: the space after, the trigonometric domain and
// window, the oscillating wrong choices, the directions, ranges no combo offers, and a question whose
// draws run out.
#include "TestMain.h"
#include "ContinuityProperties.h"
#include "TopicChecks.h"

#include "MGeometryGraph.h"
#include "MVerticalList.h"
#include "MPreferences.h"

#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

using CG = MContinuityGenerator;

namespace {

// Only the one kind, neither of the "Also include:" boxes.
void ContinuityOnlyKind(CG& set, int kindField, int mode)
{
    // The helper changes the dialog's record, and the questions these tests create follow it.
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // The comparison writes 1 for the wanted kind and 0 for the other six, so earlier choices do
    // not remain.
    for (int f : {CG::OscillatingField, CG::RemovableField, CG::JumpField, CG::EssentialField, CG::StepField,
                  CG::InfiniteField, CG::PointField})
        o.SetInt(f, f == kindField);
    // With both off, neither kind of continuous function mixes into the draws. A test that wants
    // one must turn it on after this call.
    o.SetInt(CG::ClearlyContinuousField, 0);
    o.SetInt(CG::ContinuousLookalikesField, 0);
    o.SetInt(CG::ProblemModeField, mode);
}

// The caller's smart pointer owns the question, and the returned pointer is valid only until q is
// reset or destroyed. Calling again with the same q deletes the question before.
MExpQuestion* ContinuityQuestion(std::unique_ptr<MQuestion>& q, CG& set)
{
    q.reset(set.CreateQuestion());
    return dynamic_cast<MExpQuestion*>(q.get());
}

} // namespace

// Each test sets the options, seeds the generator, creates questions and compares them with what
// the set reports about its latest one. Those Last... calls must therefore be read before the next
// question is created.
class TestContinuityQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void spaceAfterFollowsTheAnswer();
    void trigonometricQuestionsShowTheirDomain();
    void oscillatingWrongChoicesAreMultiplesOfPi();
    void continuousAnswerStillGetsFourWrongChoices();
    void directionsAndSignature_data();
    void directionsAndSignature();
    void rangesNoComboOffersStillEnd_data();
    void rangesNoComboOffersStillEnd();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
};

// Resets only the preferences. The tests choose their own seeds, so more draws in one do not shift
// the questions of another.
void TestContinuityQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

// The space is a fixed 400 for question type 1, and otherwise the height of the correct answer
// plus 1000.
void TestContinuityQuestions::spaceAfterFollowsTheAnswer()
{
    CG set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(CG::ProblemModeField, 1);
    o.SetInt(CG::ClearlyContinuousField, 0);
    std::srand(8);
    int oneRow = 0, twoRows = 0;
    for (int i = 0; i < 30; ++i) {
        // Every third question is of type 1, which makes 10 of the 30; the other 20 follow the
        // answer's height.
        o.SetInt(CG::QuestionTypeField, i % 3 == 0);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = ContinuityQuestion(q, set);
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        const int rows = answer.GetSingleVerticalList()->GetRowCount();
        if (i % 3 == 0) {
            QCOMPARE(question->GetSpaceAfter(), 400);
            continue;
        }
        QCOMPARE(question->GetSpaceAfter(), answer.Measure().Height() + 1000);
        // Keeps the latest space for answers of one row and for longer ones, to be compared after
        // the loop.
        if (rows == 1)
            oneRow = question->GetSpaceAfter();
        else
            twoRows = question->GetSpaceAfter();
    }
    // Both start at 0, so this also fails when the seed never gave one of the two lengths. More
    // rows must mean more space.
    QVERIFY(oneRow > 1000 && twoRows > oneRow);
}

// Draws questions with the essential kind until six are trigonometric, and checks the domain, the
// graph window and the ends of the answer.
void TestContinuityQuestions::trigonometricQuestionsShowTheirDomain()
{
    CG set;
    ContinuityOnlyKind(set, CG::EssentialField, 0);
    set.TopicOptions()->m_settings.SetInt(CG::BlankGraphField, 1);
    std::srand(23);
    int seen = 0, openEnds = 0;
    // The bound of 80 keeps the loop from running on when too few trigonometric questions come;
    // the count after the loop then fails.
    for (int i = 0; i < 80 && seen < 6; ++i) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = ContinuityQuestion(q, set);
        if (!Continuity::IsTrig(set.LastContinuityWork().kind))
            continue;
        ++seen;
        const MMathList questionList = question->GetQuestionList();
        const MMathList* row = questionList.GetSingleVerticalList()->GetRow(0);
        // Five cells make up the domain at the end of the row, so at least one more must come
        // before them.
        QVERIFY(row->GetCount() >= 6);
        const int n = row->GetCount();
        // Counted from the end, because the number of cells before the domain may vary: bracket,
        // lower end, comma, upper end, bracket.
        QCOMPARE(*row->GetAt(n - 5)->GetText(), CString(";  ["));
        QVERIFY(row->GetAt(n - 4)->GetExpression()->IsEqual(-MExpression(MTerm(1, 1, 1))));
        QCOMPARE(*row->GetAt(n - 3)->GetText(), CString(", "));
        QVERIFY(row->GetAt(n - 2)->GetExpression()->IsEqual(MExpression(MTerm(1, 1, 1))));
        QCOMPARE(*row->GetAt(n - 1)->GetText(), CString("]"));
        int32_t w[4];
        QVERIFY(set.LastGraph());
        set.LastGraph()->GetWindow(w[0], w[1], w[2], w[3]);
        // The window runs from -4 to 4 on both axes.
        QCOMPARE(QList<int>({w[0], w[1], w[2], w[3]}), QList<int>({-4, 4, -4, 4}));
        const QStringList answer = Continuity::TextItems(*question, question->GetCorrectChoice());
        // Undefined at the ends: both ends open and neither listed inside.
        if (set.LastContinuityWork().sets.essentials.Contains(-MExpression(MTerm(1, 1, 1)))) {
            ++openEnds;
            QVERIFY2(answer.first() == "(" && answer.last() == ")", qPrintable(answer.join('|')));
            // Counts the joins between open intervals. With four essential points, two of them the
            // ends, there are three intervals and so two joins: 4 - 2.
            QCOMPARE(answer.count("), ("), set.LastContinuityWork().sets.essentials.GetCount() - 2);
        } else {
            QVERIFY2(answer.first() == "[" && answer.last() == "]", qPrintable(answer.join('|')));
        }
    }
    QVERIFY(seen >= 6);
    // At least one function undefined at the ends must have been drawn, or the open-ended branch
    // was never tested.
    QVERIFY(openEnds > 0);
}

// With oscillating as the only kind, the wrong choices must differ in position and not in the name
// of the discontinuity.
void TestContinuityQuestions::oscillatingWrongChoicesAreMultiplesOfPi()
{
    CG set;
    ContinuityOnlyKind(set, CG::OscillatingField, 1);
    std::srand(4);
    for (int i = 0; i < 25; ++i) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = ContinuityQuestion(q, set);
        const double a = Continuity::NumberOf(set.LastContinuityWork().a);
        // The point itself is 0, pi or -pi. The small tolerance allows for rounding in the
        // conversion to double.
        QVERIFY(std::fabs(a) < 1e-12 || std::fabs(std::fabs(a) - M_PI) < 1e-12);
        for (int k = 0; k < 5; ++k) {
            // The correct choice may stand at any of the five places, so it is skipped by its
            // index.
            if (k == question->GetCorrectChoice())
                continue;
            MMathList wrong;
            question->GetChoice(k, wrong);
            const MMathList* row = wrong.GetSingleVerticalList()->GetRow(0);
            QCOMPARE(row->GetCount(), 4);
            QVERIFY(Continuity::ChoiceText(*question, k).startsWith("Oscillating discontinuity at: "));
            // The fourth cell holds the position. Divided by pi it must be a whole number from -3
            // to 3, so -2 pi passes and half of pi does not.
            const double v = Continuity::NumberOf(*row->GetAt(3)->GetExpression()) / M_PI;
            QVERIFY2(std::fabs(v - std::round(v)) < 1e-12 && std::fabs(v) <= 3, qPrintable(QString::number(v)));
        }
    }
}

void TestContinuityQuestions::continuousAnswerStillGetsFourWrongChoices()
{
    CG set;
    ContinuityOnlyKind(set, CG::JumpField, 1);
    // Must come after the helper, which has just turned this box off.
    set.TopicOptions()->m_settings.SetInt(CG::ClearlyContinuousField, 1);
    std::srand(12);
    int continuous = 0;
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = ContinuityQuestion(q, set);
        // Jump is still selected, so many draws may be of that kind; only the continuous ones
        // matter here.
        if (set.LastContinuityWork().kind != CG::KindClearlyContinuous)
            continue;
        ++continuous;
        QCOMPARE(Continuity::ChoiceText(*question, question->GetCorrectChoice()), QString("Continuous"));
        // An empty result means no complaint about the choices, although a one-word answer offers
        // no point or kind to vary.
        QVERIFY(Continuity::CheckChoices(set, *question).isEmpty());
    }
    // Guards against a seed that hardly ever draws a continuous function, which would leave the
    // checks above idle.
    QVERIFY(continuous > 5);
}

// The sentence about sketching appears only with a blank graph. The last row has both graph flags
// on and gets the plain directions.
void TestContinuityQuestions::directionsAndSignature_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("directions");
    const QString intervals = "Find the intervals on which each function is continuous.";
    const QString classify = "Determine if each function is continuous.  If the function is not continuous, find "
                             "the [x]-axis location of and classify each discontinuity.";
    const QString sketch = "  You may use the provided graph to sketch the function.";
    QTest::newRow("intervals") << 0 << 0 << 0 << intervals;
    QTest::newRow("intervals, blank graph") << 0 << 1 << 0 << intervals + sketch;
    QTest::newRow("classify") << 1 << 0 << 0 << classify;
    QTest::newRow("classify, graph of the function") << 1 << 1 << 1 << classify;
}

// Creates one question for each row and compares the directions, the signature and the shapes with
// the options.
void TestContinuityQuestions::directionsAndSignature()
{
    QFETCH(int, mode);
    QFETCH(int, blank);
    QFETCH(int, function);
    QFETCH(QString, directions);
    CG set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(CG::ProblemModeField, mode);
    o.SetInt(CG::BlankGraphField, blank);
    o.SetInt(CG::FunctionGraphField, function);
    std::srand(2);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = ContinuityQuestion(q, set);
    // The built form ends in a colon and a space where the other ends in a full stop: the last
    // character is cut off and ": " put in its place.
    QCOMPARE(QString::fromUtf8(set.BuildDirections().GetString()),
             directions.left(directions.size() - 1) + ": ");
    QCOMPARE(QString::fromUtf8(set.GetDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString("Continuity, Determining and Classifying"));
    // The signature starts with a fixed number, followed by hashes of the function, the piecewise
    // form and the correct answer. The remaining places are 0.
    QCOMPARE(question->GetSignature(0), 621);
    QCOMPARE(question->GetSignature(1), set.LastContinuityWork().f.HashCode());
    QCOMPARE(question->GetSignature(2), set.LastPiecewise().Hash());
    MMathList answer;
    question->GetChoice(question->GetCorrectChoice(), answer);
    QCOMPARE(question->GetSignature(3), answer.Hash());
    for (int i = 4; i < 7; ++i)
        QCOMPARE(question->GetSignature(i), 0);
    // A graph under the answer needs the blank graph on and the function's graph off, while the
    // question's own shape needs only the first flag.
    QCOMPARE(question->GetAnswerShape() != nullptr, blank == 1 && function == 0);
    QCOMPARE(question->GetShape() != nullptr, blank == 1);
    if (blank) {
        QVERIFY(set.LastGraph());
        // The vertical axis carries the letter of the function, which need not be the same in each
        // question.
        QCOMPARE(set.LastGraph()->GetYAxisName(), CString(set.LastContinuityWork().letter));
    } else {
        QVERIFY(!set.LastGraph());
    }
}

void TestContinuityQuestions::rangesNoComboOffersStillEnd_data()
{
    QTest::addColumn<QString>("range");
    // A row needs a visible tag, so the empty range is listed under another name.
    for (const char* r : {"0", "1", "2", "-4", "100", "abc", ""})
        QTest::newRow(r[0] ? r : "empty") << r;
}

void TestContinuityQuestions::rangesNoComboOffersStillEnd()
{
    QFETCH(QString, range);
    // A range typed into the dialog's field by hand; the two-point draws need points 3 to 5 apart.
    CG set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetText(CG::XValueRangeField, CString(range));
    o.SetInt(CG::IncludeFractionsField, 1);
    o.SetInt(CG::StepField, 1);
    o.SetInt(CG::JumpField, 0);
    // Whatever the text says, the range used stays from 3 to 7, so 0, -4, 100 and abc all leave
    // room for two points.
    QVERIFY(set.SolutionRange() >= 3 && set.SolutionRange() <= 7);
    for (int i = 0; i < 12; ++i) {
        // Seeding anew for each question means a failing one can be repeated alone, for instance
        // with 304 when i is 4.
        std::srand(unsigned(300 + i));
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = ContinuityQuestion(q, set);
        QVERIFY(!question->IsInvalid());
        QVERIFY2(Continuity::CheckChoices(set, *question).isEmpty(), qPrintable(Continuity::CheckChoices(set, *question)));
    }
}

// Uses one set twice, first without room for redraws and then with plenty, to show that running
// out ends cleanly and can be recovered from.
void TestContinuityQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
{
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    CG set;
    ContinuityOnlyKind(set, CG::JumpField, 0);
    // Gives the set the same record as its dialog, so the questions made as a group below use the
    // jump kind too.
    set.m_settings = set.TopicOptions()->m_settings;
    // With no redraws allowed the draw gives up, yet CreateQuestion still returns an object,
    // marked invalid.
    set.SetRedrawBound(0);
    std::srand(1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("the jump draw found nothing fitting"), qPrintable(log.Text()));
    // The return value is the number of questions made: none of the ten asked for.
    QCOMPARE(set.GenerateQuestions(10, false, true), 0);
    set.SetRedrawBound(200);
    // The same set now fills all ten, so the earlier failure leaves nothing behind that blocks
    // later draws.
    QCOMPARE(set.GenerateQuestions(10, false, true), 10);
}

WS_TEST_MAIN(TestContinuityQuestions)
#include "tst_ContinuityQuestions.moc"
