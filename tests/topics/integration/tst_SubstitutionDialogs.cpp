// The substitution and by-parts topics' dialogs beyond the options table's rows: the index each radio
// button exchanges, and the rules as click sequences.
#include "TestMain.h"
#include "SubstitutionTopics.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

#include <cstdlib>
#include <memory>

namespace substitution_dialogs {

using namespace DialogStateChecks;
using namespace SubstitutionTopics;

// Both tests are table driven: one row opens one topic's dialog, clicks buttons found by object
// name, and compares the topic's settings, and in the rules also the controls, with what the row
// states.
class TestSubstitutionDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void radioGroupsInFormOrder_data();
    void radioGroupsInFormOrder();
    void rules_data();
    void rules();
};

void TestSubstitutionDialogs::init()
{
    MPreferences::Current()->SetDefaults();
    // Reseeding before each row keeps its draws from std::rand independent of which rows ran
    // earlier.
    std::srand(9);
}

void TestSubstitutionDialogs::radioGroupsInFormOrder_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("buttons");
    // The order of the names is what is tested, since a button's position in the list is the value
    // its click must store. IDC_RADIO_SOLVE_X stands third, so it stores 2, the value that a row
    // of the rules test below sets directly as substitution=2.
    QTest::newRow("power: substitution")
        << "power rule with substitution" << "buttonGroup37" << "substitution"
        << QStringList{"IDC_RADIO_STRAIGHTFORWARD", "IDC_RADIO_CONSTANT_MULTIPLE", "IDC_RADIO_SOLVE_X"};
    QTest::newRow("trig: identity") << "trigonometric with substitution" << "buttonGroup38" << "identity"
                                    << QStringList{"IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"};
    QTest::newRow("parts: u and dv") << "integration by parts" << "buttonGroup39" << "provideUdv"
                                     << QStringList{"IDC_RADIO_UDV_GIVEN", "IDC_RADIO_UDV_ANSWER", "IDC_RADIO_UDV_NEITHER"};
    QTest::newRow("parts: applications") << "integration by parts" << "buttonGroup40" << "applications"
                                         << QStringList{"IDC_RADIO_ONE_APP", "IDC_RADIO_TWO_APP", "IDC_RADIO_EITHER_APP"};
    QTest::newRow("parts: additional work")
        << "integration by parts" << "buttonGroup41" << "additionalWork"
        << QStringList{"IDC_RADIO_NOT_TRICKY", "IDC_RADIO_TRICKY", "IDC_RADIO_EITHER_TRICKY"};
}

void TestSubstitutionDialogs::radioGroupsInFormOrder()
{
    QFETCH(QString, topic);
    QFETCH(QString, group);
    QFETCH(QString, field);
    QFETCH(QStringList, buttons);
    // The index exchanged is the button's place in the group (the groups' buttons are rows of the options
    // table).
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    // The dialog is reached through the generator, so the set stays in scope for as long as d is
    // used.
    MTopicOptions* d = set->TopicOptions();
    // Each click refreshes the samples; the field is what is checked, and one sample refreshes as well.
    d->SetSampleCount(1);
    d->show();
    const QByteArray name = field.toLatin1();
    const int f = Field(*set, name.constData());
    // Clicking from last to first makes each step a real change. With three buttons the expected
    // values run 2, 1, 0, so the final 0 has to replace a 1 and cannot be a value that was there
    // from the start.
    for (int i = buttons.size() - 1; i >= 0; --i) {
        d->findChild<QAbstractButton*>(buttons[i])->click();
        // The setting is read while the dialog is still open, so the click itself must store it,
        // without waiting for the dialog to close.
        QCOMPARE(int(d->m_settings.Int(f)), i);
    }
    d->hide();
}

void TestSubstitutionDialogs::rules_data()
{
    // The topic, settings before the dialog shows, the buttons clicked in order, and what holds after.
    QTest::addColumn<QString>("topic");
    // Settings are name=value pairs separated by spaces. In the expected text a plain name is a
    // control with its states, on or off and enabled or disabled, and a name after # is a stored
    // setting with its value.
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    const char* power = "power rule with substitution";
    // Shared by the two rows where x is solved for: the other three kinds of u must be both
    // unticked and disabled.
    const char* others = "IDC_CHECK_TRIG_U=off,disabled IDC_CHECK_LOG_U=off,disabled IDC_CHECK_EXP_U=off,disabled";
    // The row starts with the polynomial off and the other three on, the opposite of what is
    // expected, so the single click has to change all four.
    QTest::newRow("power: solving for x leaves the polynomial alone")
        << power << "polynomialU=0 trigonometricU=1 logarithmicU=1 exponentialU=1" << QStringList{"IDC_RADIO_SOLVE_X"}
        << QString(others) + " IDC_CHECK_POLY_U=on #polynomialU=1 #trigonometricU=0 #logarithmicU=0 #exponentialU=0";
    // With no clicks, the rule must already hold when the dialog opens on stored settings, and the
    // stored trigonometricU=1 must be cleared.
    QTest::newRow("power: solving for x as stored")
        << power << "substitution=2 trigonometricU=1" << QStringList{}
        << QString(others) + " IDC_CHECK_POLY_U=on #trigonometricU=0";
    // Leaving the third radio button enables the boxes again but does not bring back the tick
    // trigonometricU had at the start.
    QTest::newRow("power: another substitution enables them, unticked")
        << power << "trigonometricU=1" << QStringList{"IDC_RADIO_SOLVE_X", "IDC_RADIO_CONSTANT_MULTIPLE"}
        << "IDC_CHECK_TRIG_U=off,enabled IDC_CHECK_LOG_U=off,enabled IDC_CHECK_EXP_U=off,enabled IDC_CHECK_POLY_U=on "
           "#substitution=1";
    // Unticking the only exponent kind left on must have no lasting effect, since one kind has to
    // remain for a question to be made.
    QTest::newRow("power: the last exponent kind stays")
        << power << "" << QStringList{"IDC_CHECK_POS_INT_EXP"} << "IDC_CHECK_POS_INT_EXP=on #positiveExponents=1";
    // When the box being unticked is not the fallback one, the group does not refuse: the box goes
    // off and positive integers come on. The pairs of rows for u and for the other topics follow
    // the same pattern.
    QTest::newRow("power: a rational exponent alone gives way to positive integers")
        << power << "positiveExponents=0 rationalExponents=1" << QStringList{"IDC_CHECK_FRACTIONAL_EXPONENTS"}
        << "IDC_CHECK_POS_INT_EXP=on IDC_CHECK_FRACTIONAL_EXPONENTS=off";
    QTest::newRow("power: the last kind of u stays")
        << power << "" << QStringList{"IDC_CHECK_POLY_U"} << "IDC_CHECK_POLY_U=on #polynomialU=1";
    // The box that gave way must stay enabled, unlike when x is solved for, so it can be ticked
    // again.
    QTest::newRow("power: an exponential u alone gives way to the polynomial")
        << power << "polynomialU=0 exponentialU=1" << QStringList{"IDC_CHECK_EXP_U"}
        << "IDC_CHECK_POLY_U=on IDC_CHECK_EXP_U=off,enabled";

    const char* exp = "logarithms and exponentials with substitution";
    QTest::newRow("exp: the last form stays")
        << exp << "" << QStringList{"IDC_CHECK_X_DEN"} << "IDC_CHECK_X_DEN=on #duOverU=1";
    QTest::newRow("exp: other base alone gives way to du/u")
        << exp << "duOverU=0 otherBase=1" << QStringList{"IDC_CHECK_EXP_OTHER"} << "IDC_CHECK_X_DEN=on IDC_CHECK_EXP_OTHER=off";
    // Falling back to another kind of u must also leave the du/u box available.
    QTest::newRow("exp: a logarithmic u alone gives way to the polynomial")
        << exp << "polynomialU=0 logarithmicU=1" << QStringList{"IDC_CHECK_LOG_U"}
        << "IDC_CHECK_POLY_U=on IDC_CHECK_LOG_U=off,enabled IDC_CHECK_X_DEN=enabled";

    const char* trig = "trigonometric with substitution";
    // The five settings named here are switched off so that cos is the one left for the click to
    // try to remove.
    QTest::newRow("trig: the last integrand stays")
        << trig << "sin=0 secSquared=0 cscCot=0 secTan=0 cscSquared=0" << QStringList{"IDC_CHECK_COSINE"}
        << "IDC_CHECK_COSINE=on #cos=1";
    QTest::newRow("trig: an advanced integrand alone gives way to cos")
        << trig << "cos=0 sin=0 secSquared=0 cscCot=0 secTan=0 cscSquared=0 csc=1" << QStringList{"IDC_CHECK_COSECANT"}
        << "IDC_CHECK_COSINE=on IDC_CHECK_COSECANT=off";
    QTest::newRow("trig: a trigonometric u alone gives way to the polynomial")
        << trig << "polynomialU=0 trigonometricU=1" << QStringList{"IDC_CHECK_TRIG_U"}
        << "IDC_CHECK_POLY_U=on IDC_CHECK_TRIG_U=off,enabled";

    const char* inverse = "inverse trigonometric with substitution";
    // Sine and tangent are off beforehand, so clicking the secant would empty the group; the sine
    // takes its place.
    QTest::newRow("inverse: the secant alone gives way to the sine")
        << inverse << "inverseSine=0 inverseTangent=0" << QStringList{"IDC_CHECK_INVERSE_SECANT"}
        << "IDC_CHECK_INVERSE_SINE=on IDC_CHECK_INVERSE_SECANT=off";
    QTest::newRow("inverse: the last kind of u stays")
        << inverse << "" << QStringList{"IDC_CHECK_POLY_U"} << "IDC_CHECK_POLY_U=on #polynomialU=1";

    const char* parts = "integration by parts";
    // The counterpart of the rows above: five clicks in a row must all keep their effect, and no
    // control may be disabled by another. The stored 2, 2 and 1 are the buttons' places in their
    // radio groups.
    QTest::newRow("parts: no rules")
        << parts << "" << QStringList{"IDC_RADIO_UDV_NEITHER", "IDC_RADIO_EITHER_APP", "IDC_RADIO_TRICKY",
                                      "IDC_CHECK_ALLOW_MULTIPLE", "IDC_CHECK_LETTERS"}
        << "IDC_RADIO_UDV_NEITHER=on,enabled IDC_RADIO_UDV_GIVEN=enabled IDC_RADIO_EITHER_APP=on IDC_RADIO_TRICKY=on "
           "IDC_CHECK_ALLOW_MULTIPLE=on,enabled #provideUdv=2 #applications=2 #additionalWork=1 #allowMultiple=1 "
           "#varyLetters=1";
}

void TestSubstitutionDialogs::rules()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    MTopicOptions* d = set->TopicOptions();
    // The settings go in before the dialog shows, because the row without clicks checks what
    // showing it makes of them.
    ApplySettings(*set, d->m_settings, settings);
    // Every click refreshes the samples; one shows the refresh ran, the rules are the controls'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        // Qt ignores a click on a disabled button, so without this check a row expecting nothing
        // to change could pass without testing its rule.
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    // The sample count is 1, so index 0 is the only sample there is to ask for.
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace substitution_dialogs

WS_TEST_MAIN(substitution_dialogs::TestSubstitutionDialogs)
#include "tst_SubstitutionDialogs.moc"
