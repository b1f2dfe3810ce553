// The antiderivative topics' dialogs beyond the options table's rows: the index each radio button
// exchanges, and the rules as click sequences.
#include "TestMain.h"
#include "IntegrationTopics.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

#include <cstdlib>
#include <memory>

namespace integration_dialogs {

using namespace DialogStateChecks;
using namespace IntegrationTopics;

// Clicks the real buttons of the antiderivative topics' option dialogs and compares the button
// states and stored settings with what each row expects. Each _data function fills a table, and
// QtTest runs the test of the same name once per row. Both tests build a new topic by name, take
// the dialog from it, show it, click, and read m_settings while the dialog is still open. The
// dialog comes from the topic and is not deleted here, so the topic has to outlive its use.
class TestIntegrationDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void radioGroupsInFormOrder_data();
    void radioGroupsInFormOrder();
    void rules_data();
    void rules();
};

// QtTest calls this before each data row, not once per test function. Resetting the preferences
// and the seed each time keeps a row from depending on the rows run before it.
void TestIntegrationDialogs::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(9);
}

// The order of names in a button list is itself the expected result: the place in the list,
// counted from 0, is the value the settings must hold after that button is clicked.
void TestIntegrationDialogs::radioGroupsInFormOrder_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("power rule: terms") << "power rule" << "buttonGroup19"
                                       << QStringList{"IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM",
                                                      "IDC_RADIO_R_TERM"};
    QTest::newRow("power rule: rewriting") << "power rule" << "buttonGroup20"
                                           << QStringList{"IDC_RADIO_NONE", "IDC_RADIO_SOME", "IDC_RADIO_ALL"};
    // Here ALL comes before SOME, so ALL stores 1 and SOME stores 2. In the power rule's rewriting
    // group it is the other way round, SOME 1 and ALL 2, though the button names are the same.
    QTest::newRow("trigonometric: identity") << "trigonometric" << "buttonGroup35"
                                             << QStringList{"IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"};
}

// The group name is never looked up in the dialog. It only picks the setting to read, and the
// buttons are found by their own names.
void TestIntegrationDialogs::radioGroupsInFormOrder()
{
    QFETCH(QString, topic);
    QFETCH(QString, group);
    QFETCH(QStringList, buttons);
    // The index exchanged is the button's place in the group (the groups' buttons are rows of the options
    // table).
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    // Within the power rule, a group other than buttonGroup19 is read as the rewriting setting, so
    // a row for a further group needs its own case here.
    const int field = topic == "trigonometric" ? Field(*set, "identity")
                                               : Field(*set, group == "buttonGroup19" ? "numTerms" : "rewriting");
    // With one term the SOME and ALL buttons are greyed, and click() does nothing on a disabled
    // button. Choosing two terms first makes them clickable.
    if (group == "buttonGroup20")
        d->findChild<QAbstractButton*>("IDC_RADIO_TWO_TERM")->click();
    // Going from the last button to the first makes index 0 a real change, even if that button was
    // selected when the dialog opened. For the identity group the stored values run 2, 1, 0.
    for (int i = buttons.size() - 1; i >= 0; --i) {
        d->findChild<QAbstractButton*>(buttons[i])->click();
        QCOMPARE(int(d->m_settings.Int(field)), i);
    }
    d->hide();
}

// The numbered rules below act in order, and several rows hold only for that order. A row changes
// just the settings it names; the others stay as a new topic has them.
void TestIntegrationDialogs::rules_data()
{
    // The topic, settings before the dialog shows, the buttons clicked in order, and what holds after.
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    // Entries are separated by spaces. A button name is followed by its tick state, its enabled
    // state or both; a name after # is a stored setting with its value.
    QTest::addColumn<QString>("expected");
    // 1. One term: no rewriting.
    QTest::newRow("power: one term as stored shows no rewriting")
        << "power rule" << "numTerms=0 rewriting=2" << QStringList{}
        << "IDC_RADIO_NONE=on IDC_RADIO_SOME=off,disabled IDC_RADIO_ALL=off,disabled #rewriting=0";
    QTest::newRow("power: two terms offer rewriting")
        << "power rule" << "" << QStringList{"IDC_RADIO_TWO_TERM"}
        << "IDC_RADIO_NONE=on IDC_RADIO_SOME=enabled IDC_RADIO_ALL=enabled";
    // The rewriting is stored as 2 by the second click, and the third must bring it back to 0. A
    // greyed button alone would not be enough, as the stored value counts too.
    QTest::newRow("power: back to one term drops the rewriting")
        << "power rule" << "" << QStringList{"IDC_RADIO_TWO_TERM", "IDC_RADIO_ALL", "IDC_RADIO_ONE_TERM"}
        << "IDC_RADIO_NONE=on IDC_RADIO_ALL=off,disabled IDC_CHECK_NEGATIVE_EXPONENTS=enabled #rewriting=0";
    // 2. All problems: no negative exponents.
    QTest::newRow("power: all problems unticks and greys negative integers")
        << "power rule" << "numTerms=1 negativeExponents=1" << QStringList{"IDC_RADIO_ALL"}
        << "IDC_CHECK_NEGATIVE_EXPONENTS=off,disabled #negativeExponents=0";
    // The box is expected to be enabled again but still off: lifting the restriction does not tick
    // it.
    QTest::newRow("power: one term after all problems frees negative integers")
        << "power rule" << "numTerms=1" << QStringList{"IDC_RADIO_ALL", "IDC_RADIO_ONE_TERM"}
        << "IDC_CHECK_NEGATIVE_EXPONENTS=off,enabled";
    // 3. Some problems with negative exponents: exponents in the denominator too.
    QTest::newRow("power: some problems, then negative integers")
        << "power rule" << "numTerms=1" << QStringList{"IDC_RADIO_SOME", "IDC_CHECK_NEGATIVE_EXPONENTS"}
        << "IDC_CHECK_FRACTIONAL_TERMS=on #denominatorExponents=1";
    // The same pair as in the row before, clicked in the other order, so the rule has to act from
    // the radio button as well as from the check box.
    QTest::newRow("power: negative integers, then some problems")
        << "power rule" << "numTerms=1" << QStringList{"IDC_CHECK_NEGATIVE_EXPONENTS", "IDC_RADIO_SOME"}
        << "IDC_CHECK_FRACTIONAL_TERMS=on";
    // 2 before 3: all problems took the negative integers away, so some problems adds nothing.
    QTest::newRow("power: all then some problems leaves the denominator")
        << "power rule" << "numTerms=1 negativeExponents=1" << QStringList{"IDC_RADIO_ALL", "IDC_RADIO_SOME"}
        << "IDC_CHECK_NEGATIVE_EXPONENTS=off,enabled IDC_CHECK_FRACTIONAL_TERMS=off";
    // 1 before 2: one term as stored with all problems keeps negative integers.
    QTest::newRow("power: one term as stored keeps negative integers")
        << "power rule" << "numTerms=0 rewriting=2 negativeExponents=1" << QStringList{}
        << "IDC_CHECK_NEGATIVE_EXPONENTS=on,enabled #rewriting=0";
    // 4. One exponent kind stays, after rule 2 took the last.
    QTest::newRow("power: the last exponent kind stays")
        << "power rule" << "" << QStringList{"IDC_CHECK_POS_INT_EXP"} << "IDC_CHECK_POS_INT_EXP=on #positiveExponents=1";
    // Unticking the only kind is allowed here, because the replacement is always positive integers
    // and not the kind just clicked.
    QTest::newRow("power: a rational exponent alone gives way to positive integers")
        << "power rule" << "positiveExponents=0 rationalExponents=1" << QStringList{"IDC_CHECK_FRACTIONAL_EXPONENTS"}
        << "IDC_CHECK_POS_INT_EXP=on IDC_CHECK_FRACTIONAL_EXPONENTS=off";
    // No exponent box is clicked. Rule 2 clears the negative integers, which leaves no kind at
    // all, and rule 4 then has to tick positive integers in the same click.
    QTest::newRow("power: all problems taking the only kind ticks positive integers")
        << "power rule" << "numTerms=1 positiveExponents=0 negativeExponents=1" << QStringList{"IDC_RADIO_ALL"}
        << "IDC_CHECK_NEGATIVE_EXPONENTS=off,disabled IDC_CHECK_POS_INT_EXP=on";

    // Only the quotient form is switched off, so the row depends on both exponential forms being
    // off in a new topic. The click then tries to remove the last form, and it must stay.
    QTest::newRow("exp: the last form stays")
        << "logarithms and exponentials" << "quotientForm=0" << QStringList{"IDC_CHECK_NEG_ONE"}
        << "IDC_CHECK_NEG_ONE=on #negativeOneExponent=1";
    QTest::newRow("exp: other base alone gives way to the negative one exponent")
        << "logarithms and exponentials" << "negativeOneExponent=0 quotientForm=0 otherBase=1"
        << QStringList{"IDC_CHECK_EXP_OTHER"} << "IDC_CHECK_NEG_ONE=on IDC_CHECK_EXP_OTHER=off";
    // Unlike the power rule, this dialog keeps its last form by ticking it again, not by disabling
    // a box, so all four stay enabled.
    QTest::newRow("exp: no form is ever greyed")
        << "logarithms and exponentials" << "" << QStringList{"IDC_CHECK_EXP_E"}
        << "IDC_CHECK_NEG_ONE=enabled IDC_CHECK_X_DEN=enabled IDC_CHECK_EXP_E=on,enabled IDC_CHECK_EXP_OTHER=enabled";

    QTest::newRow("trig: the last function stays")
        << "trigonometric" << "sin=0 secSquared=0 cscCot=0 secTan=0 cscSquared=0" << QStringList{"IDC_CHECK_COSINE"}
        << "IDC_CHECK_COSINE=on #cos=1";
    // After the click no function is left and cos is ticked in its place. Unticking cos itself, as
    // in the row before, brings back the same box.
    QTest::newRow("trig: an advanced function alone gives way to cos")
        << "trigonometric" << "cos=0 sin=0 secSquared=0 cscCot=0 secTan=0 cscSquared=0 csc=1"
        << QStringList{"IDC_CHECK_COSECANT"} << "IDC_CHECK_COSINE=on IDC_CHECK_COSECANT=off";
    QTest::newRow("trig: identity radios in form order")
        << "trigonometric" << "" << QStringList{"IDC_RADIO_ALL"} << "IDC_RADIO_ALL=on #identity=1";
    QTest::newRow("trig: some problems is the third")
        << "trigonometric" << "" << QStringList{"IDC_RADIO_ALL", "IDC_RADIO_SOME"} << "IDC_RADIO_SOME=on #identity=2";

    QTest::newRow("inverse: the last inverse function stays")
        << "inverse trigonometric" << "inverseTangent=0 inverseSecant=0" << QStringList{"IDC_CHECK_INVERSE_SINE"}
        << "IDC_CHECK_INVERSE_SINE=on #inverseSine=1";
    QTest::newRow("inverse: the secant alone gives way to the sine")
        << "inverse trigonometric" << "inverseSine=0 inverseTangent=0" << QStringList{"IDC_CHECK_INVERSE_SECANT"}
        << "IDC_CHECK_INVERSE_SINE=on IDC_CHECK_INVERSE_SECANT=off";
    // All three start ticked. Two clicks leave the tangent alone, and since one function remains,
    // nothing is ticked in place of the others.
    QTest::newRow("inverse: two unticked leave the third")
        << "inverse trigonometric" << "" << QStringList{"IDC_CHECK_INVERSE_SINE", "IDC_CHECK_INVERSE_SECANT"}
        << "IDC_CHECK_INVERSE_SINE=off IDC_CHECK_INVERSE_TANGENT=on IDC_CHECK_INVERSE_SECANT=off";
}

// Every row follows the same path: settings, show, clicks, comparison, sample. A failed check
// returns at once, and the unique_ptr still frees the topic.
void TestIntegrationDialogs::rules()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    MTopicOptions* d = set->TopicOptions();
    // The settings go in before show() so that the rows without clicks test what opening the
    // dialog does to stored values, such as rewriting=2 with one term becoming 0.
    ApplySettings(*set, d->m_settings, settings);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        // A click on a greyed button would be ignored without notice and the row could pass for
        // the wrong reason, so a missing or disabled button fails the row and is named.
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    // The samples follow.
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace integration_dialogs

WS_TEST_MAIN(integration_dialogs::TestIntegrationDialogs)
#include "tst_IntegrationDialogs.moc"
