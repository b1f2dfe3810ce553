// Volume by cylinders, over seeded questions of each set-up kind, axis and solving: the volume by
// quadrature of the shell integrand over the region the builder drew, the set-up and the value row
// against it, the axis outside the interval, the volume by washers over the curves a question shows
// when solving is needed, one right choice and distinct choices.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"
#include "VolumeChecks.h"

#include "MIntegrationVolumeCylindersGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace volume_cylinders_questions {

using G = MIntegrationVolumeCylindersGenerator;
using namespace VolumeChecks;

class TestVolumeCylindersQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
};

void TestVolumeCylindersQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestVolumeCylindersQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("solve");
    for (int axis = 0; axis < 5; ++axis)
        for (int solve = 0; solve < 2; ++solve)
            QTest::addRow("axis %d, solve %d", axis, solve) << axis << solve;
}

void TestVolumeCylindersQuestions::seededQuestions()
{
    QFETCH(int, axis);
    QFETCH(int, solve);
    ReadableLog log;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::AxisField, axis);
    o.SetInt(G::SolveField, solve);
    const int wanted = PropertyCount(4);
    for (int n = 0; n < wanted; ++n) {
        const unsigned seed = unsigned((axis * 4 + solve) * 65537 + n);
        std::srand(seed);
        const int find = n % 3;
        o.SetInt(G::FindField, find);
        // The format and graph boxes turn with the row as well, so that a short run still meets them all.
        const int m = n / 3 + (axis * 4 + solve);
        o.SetInt(G::QuestionTypeField, m % 2);
        o.SetInt(G::BlankGraphField, (m / 2) % 2);
        o.SetInt(G::FunctionGraphField, (m / 4) % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        QVERIFY2(!question->IsInvalid(), qPrintable(at + "\n" + log.Text()));
        const MRevolutionWork& w = set.LastWork();
        if (axis < 4)
            QCOMPARE(w.kind, (axis % 2 == 1 ? 0 : 2) + solve);
        else
            QVERIFY(w.kind == solve || w.kind == 2 + solve);
        QCOMPARE(w.horizontalAxis, w.kind >= 2);
        if (axis < 2)
            QCOMPARE(w.k, 0);
        else if (axis < 4)
            QVERIFY2(w.k != 0 && w.k >= -4 && w.k <= 5, qPrintable(at));

        double lo = 0, hi = 0;
        QVERIFY2(DefiniteChecks::NumberOf(w.Low(), lo) && DefiniteChecks::NumberOf(w.High(), hi) && lo < hi,
                 qPrintable(at));
        // The axis never lies strictly inside the interval.
        QVERIFY2(!(lo < w.k - 1e-12 && w.k + 1e-12 < hi), qPrintable(at + QString(": k = %1").arg(w.k)));
        double volume = 0;
        QVERIFY2(ShellVolume(w.Outer(), w.Inner(), w.k, lo, hi, volume), qPrintable(at));
        QVERIFY2(volume > 0 && DefiniteChecks::SameNumber(volume, w.value),
                 qPrintable(at + QString(": volume %1, by quadrature %2").arg(w.value).arg(volume)));
        // Solving needed: washers over the curves the question shows give the same volume.
        if (solve) {
            MExpression first, second;
            char letter = 0;
            QVERIFY2(ShownCurves(*question, first, second, letter), qPrintable(at));
            QCOMPARE(letter, w.kind == 1 ? 'x' : 'y');
            double a = 0, b = 0, washers = 0;
            QVERIFY2(DefiniteChecks::NumberOf(w.kind == 1 ? w.yLow : w.xLow, a)
                         && DefiniteChecks::NumberOf(w.kind == 1 ? w.yHigh : w.xHigh, b), qPrintable(at));
            QVERIFY2(WasherVolume(first, second, w.k, a, b, washers), qPrintable(at));
            QVERIFY2(DefiniteChecks::SameNumber(washers, volume),
                     qPrintable(at + QString(": shells %1, washers %2").arg(volume).arg(washers)));
        }

        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        QVERIFY2(StatesVolume(answer, find, volume),
                 qPrintable(at + ": " + ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice())));
        QCOMPARE(question->GetAvailableChoices(), 5);
        std::vector<double> setUps;
        for (int i = 0; find == 0 && i < 5; ++i) {
            MMathList row;
            question->GetChoice(i, row);
            double v = 0;
            QVERIFY2(SetUpValue(row, v), qPrintable(at + ": " + ChoiceChecks::ChoiceText(*question, i)));
            for (double earlier : setUps)
                QVERIFY2(!DefiniteChecks::SameNumber(v, earlier), qPrintable(at + ": two set-ups of one value"));
            setUps.push_back(v);
        }
        const QString fault = ChoiceChecks::ChoiceFault(
            *question, [&](const MMathList& row) { return StatesVolume(row, find, volume); });
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
    }
}

void TestVolumeCylindersQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
{
    // A region loop that runs out marks the question invalid with a log line; the set reports the shortfall.
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    set.SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("the region found nothing fitting"), qPrintable(log.Text()));
    QCOMPARE(set.GenerateQuestions(2, false, true), 0);
    QVERIFY2(log.Text().contains("Only 0 of 2 questions could be generated"), qPrintable(log.Text()));
    set.SetRedrawBound(200);
    QCOMPARE(set.GenerateQuestions(2, false, true), 2);
}

} // namespace volume_cylinders_questions

WS_TEST_MAIN(volume_cylinders_questions::TestVolumeCylindersQuestions)
#include "tst_VolumeCylindersQuestions.moc"
