// The rules with tables' options beyond the options table's row: the rules' grid, the set's defaults
// shown in place of the dialog's own, and the rule that one rule stays checked.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MDifferentiationChainTablesGenerator.h"
#include "MDifferentiationChainTablesOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include <cstdlib>

namespace tables_options_test {

using G = MDifferentiationChainTablesGenerator;

class TestChainTablesOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void chainRulesOnTheSecondRow();
    void showsTheSetsDefaults();
    void oneRuleStaysChecked();
};

void TestChainTablesOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestChainTablesOptions::chainRulesOnTheSecondRow()
{
    // The two chain rules span two columns each, on the grid's second row.
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QVERIFY(d->CheckBox(G::RuleChainSquareField)->y() > d->CheckBox(G::RuleSumField)->y());
    QCOMPARE(d->CheckBox(G::RuleChainSquareField)->x(), d->CheckBox(G::RuleSumField)->x());
    QCOMPARE(d->CheckBox(G::RuleChainCompositeField)->x(), d->CheckBox(G::RuleProductField)->x());
    d->hide();
}

void TestChainTablesOptions::showsTheSetsDefaults()
{
    // The dialog alone holds "5" points; the set's "4" replace them before it is shown.
    MDifferentiationChainTablesOptions own;
    QCOMPARE(own.m_settings.Text(G::DataPointsField), CString("5"));
    G set;
    MTopicOptions* d = set.TopicOptions();
    QCOMPARE(d->m_settings.Text(G::DataPointsField), CString("4"));
    d->show();
    QCOMPARE(d->ComboBox(G::DataPointsField)->currentText(), QString("4"));
    QVERIFY(d->CheckBox(G::RuleSumField)->isChecked() && d->CheckBox(G::RuleDifferenceField)->isChecked());
    QVERIFY(!d->CheckBox(G::RuleProductField)->isChecked());
    d->hide();
}

void TestChainTablesOptions::oneRuleStaysChecked()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->m_settings.SetInt(G::RuleSumField, 0);
    d->show();
    // Difference alone, then unchecked: Sum comes back.
    d->CheckBox(G::RuleDifferenceField)->click();
    QVERIFY(d->CheckBox(G::RuleSumField)->isChecked());
    QCOMPARE(d->m_settings.Int(G::RuleSumField), 1);
    QCOMPARE(d->m_settings.Int(G::RuleDifferenceField), 0);
    d->CheckBox(G::RuleChainCompositeField)->click();
    d->CheckBox(G::RuleSumField)->click();
    QVERIFY(!d->CheckBox(G::RuleSumField)->isChecked());
    d->hide();
}

} // namespace tables_options_test

WS_TEST_MAIN(tables_options_test::TestChainTablesOptions)
#include "tst_ChainTablesOptions.moc"
