// Seeded continuity questions in the intervals form: each discontinuity kind alone, with and without
// look-alikes, clearly continuous functions and fractions, checked against a numeric scan.
#include "TestMain.h"
#include "ContinuityProperties.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

class TestContinuityIntervals : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }

    void seededQuestions_data() { Continuity::AddPropertyRows(); }
    void seededQuestions();
};

void TestContinuityIntervals::seededQuestions()
{
    QFETCH(int, kindField);
    QFETCH(int, extras);
    QFETCH(int, fractions);
    Continuity::PropertyOptions p;
    p.mode = 0;
    p.kindField = kindField;
    p.lookalikes = extras == 1;
    p.clearly = extras == 2;
    p.fractions = fractions;
    Continuity::CheckPropertiesOverSeeds(p, 10, unsigned(0000 + 97 * kindField + 11 * extras + fractions));
}

WS_TEST_MAIN(TestContinuityIntervals)
#include "tst_ContinuityIntervals.moc"
