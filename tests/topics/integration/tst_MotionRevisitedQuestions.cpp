// Questions of motion along a line revisited in the cases that matter: the order of the question row
// with an acceleration given, a quadratic's acceleration answers, a bare fallback integer that never
// states a number of the answer or of an earlier candidate, and loops that run out making the question
// invalid with a log line instead of hanging.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MIntegrationMotionLineGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MPreferences.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

namespace motion_revisited_questions {

using M = MIntegrationMotionLineGenerator;

// Reaches the wrong-choice hook the frame calls.
class Probe : public M
{
public:
    using M::NextWrongChoice;
};

// The kinds of the row's items as letters: e equation, x text, i compound inequality, n expression.
QString ItemKinds(const MMathList& row)
{
    QString kinds;
    for (int i = 0; i < row.GetCount(); ++i) {
        const int type = row.GetAt(i)->GetType();
        kinds += type == MathObjectEquation             ? 'e'
                 : type == MathObjectText               ? 'x'
                 : type == MathObjectCompoundInequality ? 'i'
                 : type == MathObjectExpression         ? 'n'
                                                        : '?';
    }
    return kinds;
}

const MMathList* OnlyRow(const MMathList& list)
{
    const MMathObject* item = list.GetCount() == 1 ? list.GetAt(0) : nullptr;
    if (!item || item->GetType() != MathObjectVerticalList)
        return nullptr;
    const auto* rows = static_cast<const MVerticalList*>(item->GetPrintable());
    return rows->GetRowCount() == 1 ? rows->GetRow(0) : nullptr;
}

class TestMotionRevisitedQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(47);
    }
    void rowWithAccelerationGiven();
    void quadraticAccelerations();
    void fallbackIntegersStateNoEarlierNumber();
    void loopsThatRunOutAreReported();
};

void TestMotionRevisitedQuestions::rowWithAccelerationGiven()
{
    // a(t) = a;  s(0) = value;  v(0) = value;  at t = t0.
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::GivenFunctionField, 1);
    r.SetInt(M::FindField, M::AtTime);
    r.SetInt(M::PositionAtField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    const MMathList list = question->GetQuestionList();
    const MMathList* row = OnlyRow(list);
    QVERIFY(row);
    QCOMPARE(ItemKinds(*row), QString("exexexnxn"));
    QCOMPARE(QString::fromUtf8(row->GetAt(1)->GetText()->GetString()), QString(";  "));
    QCOMPARE(QString::fromUtf8(row->GetAt(5)->GetText()->GetString()), QString(";  at "));
    QCOMPARE(QString::fromUtf8(row->GetAt(7)->GetText()->GetString()), QString(" = "));
    QVERIFY(row->GetAt(8)->GetExpression()->IsEqual(set.LastTime()));
}

void TestMotionRevisitedQuestions::quadraticAccelerations()
{
    // The answer a(t0) = ±2; the wrong ones come from k(t - B)(t - A): ±4, ±6 or ±8.
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::QuadraticField, 1);
    r.SetInt(M::CubicField, 0);
    r.SetInt(M::FindField, M::AtTime);
    r.SetInt(M::AccelerationAtField, 1);
    r.SetInt(M::GivenFunctionField, 1);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        for (int c = 0; c < question->GetAvailableChoices(); ++c) {
            MMathList choice;
            question->GetChoice(c, choice);
            const MMathList* row = OnlyRow(choice);
            QVERIFY(row && row->GetCount() == 1 && row->GetAt(0)->GetType() == MathObjectEquation);
            double a = NAN;
            QVERIFY(static_cast<const MEquation*>(row->GetAt(0)->GetPrintable())->GetRight().Evaluate(a, 0, 0));
            if (c == question->GetCorrectChoice())
                QCOMPARE(std::fabs(a), 2.0);
            else
                QVERIFY2(std::fabs(a) == 4 || std::fabs(a) == 6 || std::fabs(a) == 8, qPrintable(QString::number(a)));
        }
    }
}

void TestMotionRevisitedQuestions::fallbackIntegersStateNoEarlierNumber()
{
    // "5" beside "Displacement: 5" would be a second right answer, and beside an earlier "5" a repeat.
    Probe set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::QuadraticField, 1);
    r.SetInt(M::CubicField, 0);
    r.SetInt(M::FindField, M::OverInterval);
    r.SetInt(M::DisplacementField, 1);
    int bare = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question && !question->IsInvalid());
        const int32_t p = set.LastStart(), e = set.LastEnd();
        std::set<double> stated;
        double x = NAN;
        double sp = NAN, sq = NAN;
        const double dp = p, dq = e;
        QVERIFY(set.LastMotion().s.EvaluateAt(&dp, sp, 0) && set.LastMotion().s.EvaluateAt(&dq, sq, 0));
        stated.insert(sq - sp);
        // Past the frame's candidates the hook keeps offering, through the window of bare integers.
        for (int k = 0; k < 120; ++k) {
            MMathList candidate;
            QVERIFY(set.NextWrongChoice(k, candidate));
            if (candidate.GetCount() == 0)
                continue;
            const MExpression* n = candidate.GetSingleExpression();
            if (n) {
                QVERIFY(n->Evaluate(x, 0, 0));
                QVERIFY2(!stated.count(x), qPrintable(QString("seed %1: a bare %2 states an earlier number").arg(seed).arg(x)));
                stated.insert(x);
                ++bare;
                continue;
            }
            const MMathList* row = OnlyRow(candidate);
            QVERIFY(row && row->GetCount() >= 2);
            const MMathObject* value = row->GetAt(1);
            if (value->GetType() == MathObjectExpression && value->GetExpression()->Evaluate(x, 0, 0))
                stated.insert(x);
        }
    }
    QVERIFY(bare > 0);
}

void TestMotionRevisitedQuestions::loopsThatRunOutAreReported()
{
    // One draw a loop: irrational stationary times of a cubic and refused choices run out at once.
    ReadableLog log;
    M set;
    set.SetRedrawBound(1);
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::FindField, M::OverInterval);
    r.SetInt(M::DisplacementField, 1);
    r.SetInt(M::DistanceField, 1);
    int invalid = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question);
        invalid += question->IsInvalid() ? 1 : 0;
    }
    QVERIFY(invalid > 0);
    QVERIFY2(log.Text().contains("MIntegrationMotionLineGenerator: the position function found nothing fitting after 1 draws"),
             qPrintable(log.Text()));
    // Nothing asked at all (a record made in memory): no question rather than blank answers.
    M empty;
    empty.m_settings.SetInt(M::PositionFunctionField, 0);
    empty.SettingsToDialog();
    std::unique_ptr<MQuestion> q(empty.CreateQuestion());
    QVERIFY(q->IsInvalid());
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "a set of questions that cannot be made");
        empty.GenerateQuestions(2, false, true);
    }
    QCOMPARE(empty.GetQuestionCount(), 0);
    QVERIFY2(log.Text().contains("Only 0 of 2 questions could be generated"), qPrintable(log.Text()));
}

} // namespace motion_revisited_questions

WS_TEST_MAIN(motion_revisited_questions::TestMotionRevisitedQuestions)
#include "tst_MotionRevisitedQuestions.moc"
