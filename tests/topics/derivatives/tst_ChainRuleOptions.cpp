// The chain rule, trigonometric and inverse trigonometric options beyond the options table's rows: the
// chain radio buttons as one group, and the dialogs' rules as sequences of clicks.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MDifferentiationChainRuleGenerator.h"
#include "MDifferentiationChainRuleInvTrigGenerator.h"
#include "MDifferentiationChainRuleTrigGenerator.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace chain_rule_options_test {

using C = MDifferentiationChainRuleGenerator;
using T = MDifferentiationChainRuleTrigGenerator;
using I = MDifferentiationChainRuleInvTrigGenerator;

// The values pass through the data table as plain ints, so the "topic" column needs no meta-type
// for this enum.
enum Topic { ChainRule, Trig, InvTrig };

// Builds the set for one data row and hands ownership to the caller. Every value other than
// ChainRule and Trig gives the inverse trigonometric set.
std::unique_ptr<MChainDerivativeGenerator> NewSet(int topic)
{
    if (topic == ChainRule)
        return std::make_unique<C>();
    if (topic == Trig)
        return std::make_unique<T>();
    return std::make_unique<I>();
}

class TestChainRuleOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void chainButtonsAreOneGroup_data();
    void chainButtonsAreOneGroup();
    void chainRuleKeepsAKindAndARule();
    void trigKeepsAFunctionAndGatesTheLayers();
    void inverseKeepsAFunctionAndALayerWhenTwice();
};

// QtTest runs this before every test function and every data row, so clicks made in one test
// cannot change the starting state of the next.
void TestChainRuleOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(9);
}

void TestChainRuleOptions::chainButtonsAreOneGroup_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("chain rule") << int(ChainRule);
    QTest::newRow("trigonometric") << int(Trig);
    QTest::newRow("inverse trigonometric") << int(InvTrig);
}

void TestChainRuleOptions::chainButtonsAreOneGroup()
{
    // The chain radio buttons exchange as one group, "once" first.
    QFETCH(int, topic);
    auto set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    // The field number comes from the topic's own class, and the casts to int give the arms of the
    // conditional one common type.
    const int chainField = topic == ChainRule ? int(C::ChainRuleField) : topic == Trig ? int(T::ChainRuleField)
                                                                                        : int(I::ChainRuleField);
    // Buttons are counted from 0 within the group. The later tests depend on this order when they
    // click 0 for once, 1 for twice and 2 for either.
    QCOMPARE(d->RadioButton(chainField, 1)->objectName(), QString("IDC_RADIO_CHAIN_TWICE"));
    QCOMPARE(d->RadioButton(chainField, 2)->objectName(), QString("IDC_RADIO_CHAIN_ANY"));
}

void TestChainRuleOptions::chainRuleKeepsAKindAndARule()
{
    C set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    // The last exponent box checks itself again; another one may take its place first.
    d->CheckBox(C::PositiveIntegerExponentsField)->click();
    // The click cleared the only checked exponent box, so the dialog's rule has checked it again.
    QVERIFY(d->CheckBox(C::PositiveIntegerExponentsField)->isChecked());
    d->CheckBox(C::RootsField)->click();
    d->CheckBox(C::PositiveIntegerExponentsField)->click();
    // With Roots checked first, the same click now holds, because one kind is still left.
    QVERIFY(!d->CheckBox(C::PositiveIntegerExponentsField)->isChecked());
    d->CheckBox(C::RootsField)->click();
    // Roots was the last box this time, yet the positive exponents come back instead of Roots: the
    // fallback is a fixed box, not the one just clicked.
    QVERIFY(d->CheckBox(C::PositiveIntegerExponentsField)->isChecked());
    QVERIFY(!d->CheckBox(C::RootsField)->isChecked());
    // The last rule box gives "No additional rules" back.
    d->CheckBox(C::ProductRuleField)->click();
    d->CheckBox(C::NoAdditionalRulesField)->click();
    QVERIFY(!d->CheckBox(C::NoAdditionalRulesField)->isChecked());
    d->CheckBox(C::ProductRuleField)->click();
    QVERIFY(d->CheckBox(C::NoAdditionalRulesField)->isChecked());
    // The record is read without closing the dialog, so each click, and each box the rule checks
    // by itself, must reach m_settings at once.
    QCOMPARE(d->m_settings.Int(C::NoAdditionalRulesField), 1);
    QCOMPARE(d->m_settings.Int(C::PositiveIntegerExponentsField), 1);
    // Nothing is ever disabled.
    d->RadioButton(C::ChainRuleField, 0)->click();
    // Looked at after choosing "once", the state in which the two trigonometric dialogs disable
    // their layer boxes; this dialog must leave all its boxes enabled.
    for (QCheckBox* box : d->findChildren<QCheckBox*>())
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
    d->hide();
}

void TestChainRuleOptions::trigKeepsAFunctionAndGatesTheLayers()
{
    T set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* powers = d->CheckBox(T::PositiveIntegerExponentsField);
    QCheckBox* roots = d->CheckBox(T::RootsField);
    QVERIFY(!powers->isEnabled() && !roots->isEnabled());
    d->CheckBox(T::SineField)->click();
    d->CheckBox(T::CosineField)->click();
    // If both boxes start checked, the first click clears Sine, the second clears Cosine as the
    // last one, and Sine comes back.
    QVERIFY(d->CheckBox(T::SineField)->isChecked());
    QVERIFY(!d->CheckBox(T::CosineField)->isChecked());
    d->CheckBox(T::NoAdditionalRulesField)->click();
    QVERIFY(d->CheckBox(T::NoAdditionalRulesField)->isChecked());
    // Twice offers the layers, still clear; once clears and disables them again.
    d->RadioButton(T::ChainRuleField, 1)->click();
    QVERIFY(powers->isEnabled() && roots->isEnabled());
    QVERIFY(!powers->isChecked() && !roots->isChecked());
    // Both layers are checked so that the next two switches have something to keep and then
    // something to clear.
    powers->click();
    roots->click();
    QCOMPARE(d->m_settings.Int(T::RootsField), 1);
    d->RadioButton(T::ChainRuleField, 2)->click();
    QVERIFY(powers->isChecked() && roots->isEnabled());
    d->RadioButton(T::ChainRuleField, 0)->click();
    QVERIFY(!powers->isChecked() && !roots->isChecked());
    QVERIFY(!powers->isEnabled() && !roots->isEnabled());
    // The record must drop to 0 along with the boxes; a 1 left behind a disabled box would be a
    // setting the user can neither see nor change.
    QCOMPARE(d->m_settings.Int(T::PositiveIntegerExponentsField), 0);
    QCOMPARE(d->m_settings.Int(T::RootsField), 0);
    d->hide();
}

// Unlike the trigonometric dialog, this one insists on a layer as soon as the chain rule is
// applied twice, so choosing "twice" checks a box by itself.
void TestChainRuleOptions::inverseKeepsAFunctionAndALayerWhenTwice()
{
    I set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* powers = d->CheckBox(I::PositiveIntegerExponentsField);
    QCheckBox* roots = d->CheckBox(I::RootsField);
    d->CheckBox(I::InverseCosineField)->click();
    d->CheckBox(I::InverseSineField)->click();
    QVERIFY(d->CheckBox(I::InverseSineField)->isChecked());
    QVERIFY(!powers->isEnabled() && !powers->isChecked());
    // Twice with neither box checks "Positive integer exponents".
    d->RadioButton(I::ChainRuleField, 1)->click();
    QVERIFY(powers->isEnabled() && powers->isChecked() && roots->isEnabled() && !roots->isChecked());
    // No click touched this box, so the value shows that a check made by the rule is stored too.
    QCOMPARE(d->m_settings.Int(I::PositiveIntegerExponentsField), 1);
    // The last layer box checks itself again; roots alone stay roots.
    roots->click();
    powers->click();
    QVERIFY(!powers->isChecked() && roots->isChecked());
    // Only Roots is checked here, so this click empties the pair and the powers box takes over.
    roots->click();
    QVERIFY(powers->isChecked() && !roots->isChecked());
    // "Either" keeps them; once clears and disables them.
    d->RadioButton(I::ChainRuleField, 2)->click();
    QVERIFY(powers->isChecked());
    d->RadioButton(I::ChainRuleField, 0)->click();
    QVERIFY(!powers->isChecked() && !roots->isChecked() && !powers->isEnabled() && !roots->isEnabled());
    QCOMPARE(d->m_settings.Int(I::PositiveIntegerExponentsField), 0);
    d->hide();
}

} // namespace chain_rule_options_test

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
WS_TEST_MAIN(chain_rule_options_test::TestChainRuleOptions)
#include "tst_ChainRuleOptions.moc"
