// Questions of limits at jumps and kinks beyond the seeded properties: jumps the record asks for as
// kinks, the piecewise question row, the split piecewise builder, and a question whose draws run out.
#include "TestMain.h"
#include "TopicChecks.h"
#include "KinksJumpsProperties.h"

#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtKinksJumpsOptions.h"
#include "SplitPiecewise.h"

#include "MExpQuestion.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MPiecewiseFunction.h"
#include "MPreferences.h"

#include "MMathObject.h"

#include "PropertyScale.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>

// Draws questions directly from the generator and checks cases in which the settings and the
// function drawn pull in different directions. The tests change the settings, seed the random
// generator where the draws matter, and then compare the answer, the wrong choices, the signature
// or the log. One test leaves the generator out and calls BuildSplitPiecewise itself, comparing
// its return value with the pieces evaluated at the split point. The last one takes away the
// redraws, to see how a failed draw reaches the caller and the count of a whole set.
class TestKinksJumpsQuestions : public QObject
{
    Q_OBJECT

    using G = KinksJumps::G;

private slots:
    void init();

    void jumpsOfTheRecordStayJumps();
    void piecewiseQuestionShowsItsTable();
    void splitPiecewiseReportsContinuity();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
};

void TestKinksJumpsQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestKinksJumpsQuestions::jumpsOfTheRecordStayJumps()
{
    // Kinks with greatest-integer functions still on (a record the dialog's rules never made).
    G set;
    // The values go straight into the dialog's record, past the controls, so the rule that clears
    // greatest integer for kinks is not triggered by a click.
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::LimitSidesField, 1);
    o.SetInt(G::DiscontinuityKindField, 1);
    o.SetInt(G::AbsoluteValueField, 0);
    o.SetInt(G::PiecewiseField, 0);
    std::srand(21);
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        // At a jump of the greatest-integer function the two sides have different limits, so the
        // two-sided limit does not exist, even though the record asks for kinks.
        QCOMPARE(KinksJumps::ChoiceText(*question, question->GetCorrectChoice()), QString(G::DoesNotExist()));
        // The wrong choices are whole numbers from -10 to 10.
        for (int k = 0; k < 5; ++k) {
            if (k == question->GetCorrectChoice())
                continue;
            // The comparison with the rounded value also turns down NaN, which is equal to
            // nothing, itself included.
            const double v = KinksJumps::ChoiceValue(*question, k);
            QVERIFY(v == std::round(v) && std::fabs(v) <= 10);
        }
    }
}

void TestKinksJumpsQuestions::piecewiseQuestionShowsItsTable()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::LimitSidesField, 1);
    o.SetInt(G::DiscontinuityKindField, 1);
    o.SetInt(G::AbsoluteValueField, 0);
    o.SetInt(G::GreatestIntegerField, 0);
    std::srand(3);
    // Gathered over all ten questions, because one question with this wrong choice is enough.
    bool sawNoneAmongWrong = false;
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        const QString text = QString::fromUtf8(question->GetQuestionText().GetString());
        QVERIFY2(text.contains(", ") && text.contains(" = "), qPrintable(text));
        QCOMPARE(question->GetSignature(0), 617);
        // The second signature entry is the hash of the function drawn last, so it has to be
        // compared before the next CreateQuestion replaces that function.
        QCOMPARE(question->GetSignature(1), set.LastPiecewise().Hash());
        for (int k = 0; k < 5; ++k)
            sawNoneAmongWrong |= k != question->GetCorrectChoice() && KinksJumps::ChoiceText(*question, k) == G::DoesNotExist();
    }
    // A two-sided question at a kink offers "Does not exist." as a wrong choice.
    QVERIFY(sawNoneAmongWrong);
}

void TestKinksJumpsQuestions::splitPiecewiseReportsContinuity()
{
    const MExpression x(MTerm('x', 1));
    const int n = PropertyCount(400);
    for (int i = 0; i < n; ++i) {
        // The seed alone identifies a failing case, since i can be worked back from it: 104746
        // gives (104746 - 17) / 104729 = 1. The unsigned arithmetic wraps without undefined
        // behavior for a large i.
        const unsigned seed = 104729u * unsigned(i) + 17u;
        std::srand(seed);
        const int kind = i % 2 == 0 ? 0 : 2;
        const MExpression c(std::rand() % 11 - 5);
        // The split point p equals c at every third i and is otherwise a whole number from -5 to
        // 5. Every fifth i then overrides either choice with a half, such as 3 / 2, so i = 15 gets
        // a half and not c.
        MExpression p = i % 3 == 0 ? c : MExpression(std::rand() % 11 - 5);
        if (i % 5 == 0)
            p = MExpression(std::rand() % 11 - 5) / MExpression(2);
        MPiecewiseFunction f;
        MExpression leftPiece, rightPiece;
        const int continuous = BuildSplitPiecewise(x, p, c, &f, kind, &leftPiece, &rightPiece);
        const QString at = QString("seed %1").arg(seed);
        QCOMPARE(f.GetPieceCount(), 2);
        // Starting from NaN, a value that was never filled in cannot pass the comparisons below by
        // accident.
        double pv = NAN;
        QVERIFY(p.Evaluate(pv, 0, 0));
        double l = NAN, r = NAN;
        QVERIFY(leftPiece.Evaluate(l, 'x', pv));
        QVERIFY(rightPiece.Evaluate(r, 'x', pv));
        // The return value has to be 1 exactly when both pieces have the same value at p. The
        // tolerance absorbs rounding in the evaluation.
        QVERIFY2((continuous == 1) == (std::fabs(l - r) < 1e-9), qPrintable(at));
        if (c.IsEqual(p))
            QVERIFY2(continuous == 1, qPrintable(at));
        // Exactly one of the two conditions may hold at p itself. None would leave the function
        // undefined there, and two would give it two values.
        int holding = 0;
        for (int k = 0; k < 2; ++k)
            holding += f.GetCondition(k)->GetSingleInequality()->IsSatisfied(p, x) ? 1 : 0;
        QVERIFY2(holding == 1, qPrintable(at));
        // The left piece holds left of p, the right one right of it.
        QVERIFY(f.GetCondition(0)->GetSingleInequality()->IsSatisfied(MExpression(pv - 0.5), x));
        QVERIFY(f.GetCondition(1)->GetSingleInequality()->IsSatisfied(MExpression(pv + 0.5), x));
        if (kind == 2)
            QVERIFY2(leftPiece.Degree(false, false) == 2 || rightPiece.Degree(false, false) == 2, qPrintable(at));
    }
}

void TestKinksJumpsQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
{
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    set.m_settings.SetInt(G::AbsoluteValueField, 0);
    set.m_settings.SetInt(G::PiecewiseField, 0);
    // The set's own record was changed here, so the change has to be carried over to the dialog.
    // The tests that write the dialog's record directly need no such step.
    set.SettingsToDialog();
    set.SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    // A failed draw still returns a question object, marked invalid, so a caller has to ask
    // IsInvalid before using it.
    QVERIFY(q->IsInvalid());
    QVERIFY(log.Text().contains("the greatest-integer draw found nothing fitting"));
    QCOMPARE(set.GenerateQuestions(10, false, true), 0);
    QVERIFY2(log.Text().contains("Only 0 of 10 questions could be generated"), qPrintable(log.Text()));
    // With its draws back the same set fills up.
    set.SetRedrawBound(200);
    // The same set is used again on purpose: the failed run must not leave anything behind that
    // keeps later questions from being made.
    QCOMPARE(set.GenerateQuestions(10, false, true), 10);
}

WS_TEST_MAIN(TestKinksJumpsQuestions)
#include "tst_KinksJumpsQuestions.moc"
