// The two rates dialogs beyond the options table's rows: the graph, function-kind and interval-size
// rules as clicks.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MDifferentiationInstROCGenerator.h"
#include "MDifferentiationInstROCOptions.h"
#include "MDifferentiationSecantsGenerator.h"
#include "MDifferentiationSecantsOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace rates_options_test {

using S = MDifferentiationSecantsGenerator;
using I = MDifferentiationInstROCGenerator;

// The instantaneous set is handed back as its base type, so one test body can drive both topics
// through the field names of S.
std::unique_ptr<S> NewSet(bool instant)
{
    if (instant)
        return std::make_unique<I>();
    return std::make_unique<S>();
}

void AddTopicRows()
{
    QTest::addColumn<bool>("instant");
    QTest::newRow("average rates") << false;
    QTest::newRow("instantaneous rates") << true;
}

class TestRatesOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void functionGraphNeedsABlankGraph_data() { AddTopicRows(); }
    void functionGraphNeedsABlankGraph();
    void oneKindStaysChecked_data() { AddTopicRows(); }
    void oneKindStaysChecked();
    void intervalSizeOnlyWhereAnIntervalShows();
};

void TestRatesOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

// The function box depends on the blank graph box. click() does nothing on a disabled button, so
// the test confirms that the box is enabled before clicking it.
void TestRatesOptions::functionGraphNeedsABlankGraph()
{
    QFETCH(bool, instant);
    std::unique_ptr<S> set = NewSet(instant);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QCheckBox* blank = d->CheckBox(S::GraphField);
    QCheckBox* function = d->CheckBox(S::GraphFunctionField);
    QVERIFY(!function->isEnabled());
    blank->click();
    QVERIFY(function->isEnabled());
    function->click();
    QCOMPARE(d->m_settings.Int(S::GraphFunctionField), 1);
    // Switching the blank graph off must also clear the dependent choice, both the tick and the
    // stored 1. Switching it on again enables the box but does not bring the tick back.
    blank->click();
    QVERIFY(!function->isChecked() && !function->isEnabled());
    QCOMPARE(d->m_settings.Int(S::GraphFunctionField), 0);
    blank->click();
    QVERIFY(function->isEnabled() && !function->isChecked());
    d->hide();
}

void TestRatesOptions::oneKindStaysChecked()
{
    QFETCH(bool, instant);
    std::unique_ptr<S> set = NewSet(instant);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    // Quadratic starts as the only kind checked, so this click must leave it checked and the
    // setting at 1.
    d->CheckBox(S::QuadraticField)->click();
    QVERIFY(d->CheckBox(S::QuadraticField)->isChecked());
    QCOMPARE(d->m_settings.Int(S::QuadraticField), 1);
    // With rational checked as well, quadratic is free to be cleared.
    d->CheckBox(S::RationalField)->click();
    d->CheckBox(S::QuadraticField)->click();
    QVERIFY(!d->CheckBox(S::QuadraticField)->isChecked());
    // This click clears the last checked kind, and the dialog answers by checking quadratic again
    // instead of leaving none.
    d->CheckBox(S::RationalField)->click();
    QVERIFY(d->CheckBox(S::QuadraticField)->isChecked());
    QCOMPARE(d->m_settings.Int(S::RationalField), 0);
    d->hide();
}

void TestRatesOptions::intervalSizeOnlyWhereAnIntervalShows()
{
    I set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QComboBox* combo = d->ComboBox(S::IntervalSizeField);
    QVERIFY(!combo->isEnabled());
    // The order matters: 1 to 2 and 3 to 0 each go from an enabled to a disabled combo, so both
    // directions of the rule are seen.
    for (int mode : {1, 2, 3, 0}) {
        d->RadioButton(S::FindWhatField, mode)->click();
        QCOMPARE(combo->isEnabled(), mode == 1 || mode == 3);
        // Disabling the combo must change neither its text nor the stored size.
        QCOMPARE(combo->currentText(), QString("< 1"));
        QCOMPARE(d->m_settings.Text(S::IntervalSizeField), CString("< 1"));
    }
    d->hide();
}

} // namespace rates_options_test

WS_TEST_MAIN(rates_options_test::TestRatesOptions)
#include "tst_RatesOptions.moc"
