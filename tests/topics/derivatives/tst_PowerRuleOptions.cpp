// The power rule's options beyond the options table's row: a combo box left without a selection, and
// the rule that one exponent and one coefficient kind stay checked.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationPowerRuleGenerator.h"
#include "MDifferentiationPowerRuleOptions.h"
#include "MTopicFieldTable.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include <cstdlib>
#include <memory>

namespace power_rule_options_test {

using G = MDifferentiationPowerRuleGenerator;

// Changes the power rule's dialog through its widgets and checks what arrives in the settings
// record that questions are drawn from. UpdateData(false) carries the record to the widgets and
// UpdateData(true) carries them back, so the combo test clears its selections between the two
// calls. The check box test leaves one kind on, clicks it off and expects a fallback kind to be on
// in both the widget and the record.
class TestPowerRuleOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void comboWithoutSelectionStillDraws();
    void oneKindStaysChecked_data();
    void oneKindStaysChecked();
};

void TestPowerRuleOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestPowerRuleOptions::comboWithoutSelectionStillDraws()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->m_settings.SetInt(G::CoefIrrationalField, 1);
    d->m_settings.SetInt(G::CoefIntegerField, 0);
    d->UpdateData(false);
    // Index -1 is Qt's "nothing selected", whose current text is empty.
    d->ComboBox(G::CoefficientSizeField)->setCurrentIndex(-1);
    d->ComboBox(G::ExponentSizeField)->setCurrentIndex(-1);
    d->UpdateData(true);
    QCOMPARE(d->m_settings.Text(G::CoefficientSizeField), CString(""));
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        QVERIFY(!question->IsInvalid());
    }
}

void TestPowerRuleOptions::oneKindStaysChecked_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("fallback");
    // Where both columns agree, the click must not stick. In the other two rows the clicked box
    // does go off and the group's fallback comes on.
    QTest::newRow("the last exponent kind") << int(G::ExpPositiveField) << int(G::ExpPositiveField);
    QTest::newRow("the last coefficient kind") << int(G::CoefIntegerField) << int(G::CoefIntegerField);
    QTest::newRow("a rational exponent alone") << int(G::ExpRationalField) << int(G::ExpPositiveField);
    QTest::newRow("an irrational coefficient alone") << int(G::CoefIrrationalField) << int(G::CoefIntegerField);
}

void TestPowerRuleOptions::oneKindStaysChecked()
{
    QFETCH(int, last);
    QFETCH(int, fallback);
    G set;
    MTopicOptions* d = set.TopicOptions();
    // Relies on the exponent fields being numbered up to ExpConstantField and the coefficient
    // fields after it.
    const bool exponent = last <= G::ExpConstantField;
    // Clearing must come before setting: when last is ExpPositiveField itself, the opposite order
    // would leave it at 0 before the click.
    d->m_settings.SetInt(exponent ? G::ExpPositiveField : G::CoefIntegerField, 0);
    d->m_settings.SetInt(last, 1);
    d->show();
    d->CheckBox(last)->click();
    QVERIFY(d->CheckBox(fallback)->isChecked());
    QCOMPARE(d->m_settings.Int(fallback), 1);
    QCOMPARE(d->CheckBox(last)->isChecked(), last == fallback);
    d->hide();
}

} // namespace power_rule_options_test

WS_TEST_MAIN(power_rule_options_test::TestPowerRuleOptions)
#include "tst_PowerRuleOptions.moc"
