// Volume by disks and washers, over seeded questions of each solid, set-up kind, axis and solving, and of
// trigonometric regions: the volume by quadrature of the washer integrand over the region the builder
// drew, the set-up and the value row against it, the axis outside the region, the volume by shells over
// the curves a question shows when solving is needed, one right choice and distinct choices; then the
// questions a damaged record gives.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"
#include "VolumeChecks.h"

#include "MIntegrationVolumeWashersGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace volume_washers_questions {

using G = MIntegrationVolumeWashersGenerator;
using namespace VolumeChecks;

class TestVolumeWashersQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
    void damagedRecords_data();
    void damagedRecords();
    void previewAtTheDefaultsHoldsNoQuestionTwice();
};

void TestVolumeWashersQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestVolumeWashersQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("functions");
    QTest::addColumn<int>("solid");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("solve");
    for (int solid = 0; solid < 2; ++solid)
        for (int axis = 0; axis < 4; ++axis)
            for (int solve = 0; solve < 2; ++solve)
                QTest::addRow("%s, axis %d, solve %d", solid ? "washer" : "disk", axis, solve) << 0 << solid << axis << solve;
    for (int solid = 0; solid < 2; ++solid)
        for (int axis = 0; axis < 2; ++axis)
            QTest::addRow("trigonometric %s, axis %d", solid ? "washer" : "disk", axis) << 1 << solid << axis << 0;
}

void TestVolumeWashersQuestions::seededQuestions()
{
    QFETCH(int, functions);
    QFETCH(int, solid);
    QFETCH(int, axis);
    QFETCH(int, solve);
    ReadableLog log;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolidField, solid);
    o.SetInt(G::FunctionKindField, functions);
    o.SetInt(G::AxisField, axis);
    o.SetInt(G::SolveField, solve);
    const int kind = (axis % 2 == 0 ? 0 : 2) + solve;
    const int wanted = PropertyCount(3);
    for (int n = 0; n < wanted; ++n) {
        const unsigned seed = unsigned((functions * 100 + solid * 20 + axis * 4 + solve) * 65537 + n);
        std::srand(seed);
        const int find = n % 3;
        o.SetInt(G::FindField, find);
        // The format and graph boxes turn with the row as well, so that a short run still meets them all.
        const int m = n / 3 + (functions * 100 + solid * 20 + axis * 4 + solve);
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
        QCOMPARE(w.kind, kind);
        QCOMPARE(w.washer, solid == 1);
        QCOMPARE(w.trig, functions == 1);
        QVERIFY2(axis < 2 ? w.k == 0 : (w.k != 0 && std::abs(w.k) <= 2), qPrintable(at));

        double lo = 0, hi = 0;
        QVERIFY2(DefiniteChecks::NumberOf(w.Low(), lo) && DefiniteChecks::NumberOf(w.High(), hi) && lo < hi,
                 qPrintable(at));
        double volume = 0;
        QVERIFY2(WasherVolume(w.Outer(), w.Inner(), w.k, lo, hi, volume), qPrintable(at));
        QVERIFY2(volume > 0 && DefiniteChecks::SameNumber(volume, w.value),
                 qPrintable(at + QString(": volume %1, by quadrature %2").arg(w.value).arg(volume)));
        // The axis never cuts the region: both radii on one side, the outer one the larger.
        for (int i = 1; i < 64; ++i) {
            const double t = lo + (hi - lo) * i / 64.0;
            double p = 0, r = 0;
            QVERIFY2(ValueAt(w.Outer(), t, p) && ValueAt(w.Inner(), t, r), qPrintable(at));
            QVERIFY2((p - w.k) * (r - w.k) >= -1e-9 && std::fabs(p - w.k) >= std::fabs(r - w.k) - 1e-9,
                     qPrintable(at + QString(": at %1 the radii are %2 and %3").arg(t).arg(p - w.k).arg(r - w.k)));
        }
        // Solving needed: shells over the curves the question shows give the same volume.
        if (solve) {
            MExpression first, second;
            char letter = 0;
            QVERIFY2(ShownCurves(*question, first, second, letter), qPrintable(at));
            QCOMPARE(letter, kind == 1 ? 'x' : 'y');
            double a = 0, b = 0, shells = 0;
            QVERIFY2(DefiniteChecks::NumberOf(kind == 1 ? w.yLow : w.xLow, a)
                         && DefiniteChecks::NumberOf(kind == 1 ? w.yHigh : w.xHigh, b), qPrintable(at));
            QVERIFY2(ShellVolume(first, second, w.k, a, b, shells), qPrintable(at));
            QVERIFY2(DefiniteChecks::SameNumber(shells, volume),
                     qPrintable(at + QString(": washers %1, shells %2").arg(volume).arg(shells)));
        }

        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        QVERIFY2(StatesVolume(answer, find, volume),
                 qPrintable(at + ": " + ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice())));
        QCOMPARE(question->GetAvailableChoices(), 5);
        std::vector<double> setUps;
        for (int i = 0; i < 5; ++i) {
            MMathList row;
            question->GetChoice(i, row);
            QVERIFY2(DefiniteChecks::DecimalAgrees(*AccumulationChecks::RowsOf(row).back()), qPrintable(at));
            double v = 0;
            if (find == 0) {
                QVERIFY2(SetUpValue(row, v), qPrintable(at + ": " + ChoiceChecks::ChoiceText(*question, i)));
                for (double earlier : setUps)
                    QVERIFY2(!DefiniteChecks::SameNumber(v, earlier), qPrintable(at + ": two set-ups of one value"));
                setUps.push_back(v);
            }
        }
        const QString fault = ChoiceChecks::ChoiceFault(
            *question, [&](const MMathList& row) { return StatesVolume(row, find, volume); });
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
    }
}

void TestVolumeWashersQuestions::damagedRecords_data()
{
    QTest::addColumn<int>("functions");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("solve");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("trig");
    QTest::newRow("trigonometric about a shifted x") << 1 << 2 << 0 << 0 << true;
    QTest::newRow("trigonometric about a shifted y") << 1 << 3 << 0 << 2 << true;
    QTest::newRow("trigonometric, solving") << 1 << 1 << 1 << 2 << true;
    QTest::newRow("trigonometric, any axis, either solving") << 1 << 4 << 2 << -1 << true;
}

void TestVolumeWashersQuestions::damagedRecords()
{
    // Combinations the dialog does not leave: a trigonometric region is about a coordinate axis and in
    // its own variable, whatever the record says.
    QFETCH(int, functions);
    QFETCH(int, axis);
    QFETCH(int, solve);
    QFETCH(int, kind);
    QFETCH(bool, trig);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FunctionKindField, functions);
    o.SetInt(G::AxisField, axis);
    o.SetInt(G::SolveField, solve);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        QVERIFY(!question->IsInvalid());
        const MRevolutionWork& w = set.LastWork();
        QCOMPARE(w.trig, trig);
        QCOMPARE(w.k, 0);
        QVERIFY(w.kind == 0 || w.kind == 2);
        if (kind >= 0)
            QCOMPARE(w.kind, kind);
    }
}

void TestVolumeWashersQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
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

void TestVolumeWashersQuestions::previewAtTheDefaultsHoldsNoQuestionTwice()
{
    // At the defaults several regions come in two sizes only: four samples often drew one twice.
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->SetSampleCount(0);
    d->show();
    d->SetSampleCount(MQueryOptions::kMaxSamples);
    const int previews = PropertyCount(10);
    for (int seed = 1; seed <= previews; ++seed) {
        std::srand(unsigned(seed));
        d->updateExamples();
        for (int i = 0; i < MQueryOptions::kMaxSamples; ++i) {
            QVERIFY(d->GetSample(i));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!d->GetSample(i)->IsSameQuestion(*d->GetSample(j)),
                         qPrintable(QString("seed %1: samples %2 and %3").arg(seed).arg(j + 1).arg(i + 1)));
        }
    }
    d->hide();
}

} // namespace volume_washers_questions

WS_TEST_MAIN(volume_washers_questions::TestVolumeWashersQuestions)
#include "tst_VolumeWashersQuestions.moc"
