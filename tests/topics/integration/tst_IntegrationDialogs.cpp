// The antiderivative topics' dialogs: their controls' names and texts, the radio groups in form order,
// the size boxes, the rules as click sequences and the presets.
#include "TestMain.h"
#include "IntegrationTopics.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace integration_dialogs {

using namespace DialogStateChecks;
using namespace IntegrationTopics;

class TestIntegrationDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void frame_data() { AddRows(); }
    void frame();
    void controls_data();
    void controls();
    void radioGroupsInFormOrder_data();
    void radioGroupsInFormOrder();
    void rules_data();
    void rules();
    void presets_data();
    void presets();
};

void TestIntegrationDialogs::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(9);
}

void TestIntegrationDialogs::frame()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(d->objectName(), QString(t.dialog));
    QCOMPARE(d->windowTitle(), QString(t.title));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->title(), QString("Complexity"));
    QCOMPARE(ShownText(d->findChild<QObject*>("IDC_CHECK_LETTERS")), QString("Vary letters for variables"));
    auto* size = d->findChild<QComboBox*>("IDC_COMBO_EXP_SIZE");
    QVERIFY(size);
    QStringList items;
    for (int i = 0; i < size->count(); ++i)
        items << size->itemText(i);
    QCOMPARE(items, (QStringList{"5", "10"}));
    QCOMPARE(size->currentText(), QString("5"));
    QVERIFY(!d->findChild<QObject*>("IDC_CHECK_PROVIDE_U"));
}

void TestIntegrationDialogs::controls_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][3] = {
        {"power rule", "label_23", "Size of numbers:"},
        {"power rule", "label_24", "Number of terms:"},
        {"power rule", "IDC_RADIO_ONE_TERM", "One"},
        {"power rule", "IDC_RADIO_TWO_TERM", "Two"},
        {"power rule", "IDC_RADIO_THREE_TERM", "Three"},
        {"power rule", "IDC_RADIO_R_TERM", "Any"},
        {"power rule", "label_25", "Require rewriting before integration for:"},
        {"power rule", "IDC_RADIO_NONE", "No problems"},
        {"power rule", "IDC_RADIO_SOME", "Some problems"},
        {"power rule", "IDC_RADIO_ALL", "All problems"},
        {"power rule", "label_26", "Exponents:"},
        {"power rule", "IDC_CHECK_POS_INT_EXP", "Positive integer (or 0 for constant term)"},
        {"power rule", "IDC_CHECK_NEGATIVE_EXPONENTS", "Negative integer"},
        {"power rule", "IDC_CHECK_FRACTIONAL_TERMS", "Positive integer in denominator"},
        {"power rule", "IDC_CHECK_FRACTIONAL_EXPONENTS", "Rational"},
        {"power rule", "IDC_CHECK_ROOTS", "Rational (radical form)"},
        {"logarithms and exponentials", "label_29", "Size of numbers:"},
        {"logarithms and exponentials", "label_30", "Forms:"},
        {"logarithms and exponentials", "IDC_CHECK_NEG_ONE", "Negative one exponent"},
        {"logarithms and exponentials", "IDC_CHECK_X_DEN", "a/X"},
        {"logarithms and exponentials", "IDC_CHECK_EXP_E", "Base e exponential"},
        {"logarithms and exponentials", "IDC_CHECK_EXP_OTHER", "Other base exponentials"},
        {"trigonometric", "label_78", "Size of numbers:"},
        {"trigonometric", "label_79", "Functions:"},
        {"trigonometric", "IDC_CHECK_COSINE", "cos(x)"},
        {"trigonometric", "IDC_CHECK_SINE", "sin(x)"},
        {"trigonometric", "IDC_CHECK_SECANT_2", "sec\u00b2(x)"},
        {"trigonometric", "IDC_CHECK_COSECANT_COTANGENT", "csc(x)cot(x)"},
        {"trigonometric", "IDC_CHECK_SECANT_TANGENT", "sec(x)tan(x)"},
        {"trigonometric", "IDC_CHECK_COSECANT_2", "csc\u00b2(x)"},
        {"trigonometric", "label_80", "Advanced functions:"},
        {"trigonometric", "IDC_CHECK_TANGENT", "tan(x)"},
        {"trigonometric", "IDC_CHECK_COTANGENT", "cot(x)"},
        {"trigonometric", "IDC_CHECK_SECANT", "sec(x)"},
        {"trigonometric", "IDC_CHECK_COSECANT", "csc(x)"},
        {"trigonometric", "label_81", "Trigonometric identity required for:"},
        {"trigonometric", "IDC_RADIO_NONE", "No problems"},
        {"trigonometric", "IDC_RADIO_ALL", "All problems"},
        {"trigonometric", "IDC_RADIO_SOME", "Some problems"},
        {"inverse trigonometric", "label_82", "Size of numbers:"},
        {"inverse trigonometric", "label_83", "Integral results in function:"},
        {"inverse trigonometric", "IDC_CHECK_INVERSE_SINE", "Inverse sine"},
        {"inverse trigonometric", "IDC_CHECK_INVERSE_TANGENT", "Inverse tangent"},
        {"inverse trigonometric", "IDC_CHECK_INVERSE_SECANT", "Inverse secant"},
    };
    for (const auto& row : rows)
        QTest::addRow("%s: %s", row[0], row[1]) << QString(row[0]) << QString(row[1]) << QString::fromUtf8(row[2]);
}

void TestIntegrationDialogs::controls()
{
    QFETCH(QString, topic);
    QFETCH(QString, name);
    QFETCH(QString, text);
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    QObject* control = set->TopicOptions()->findChild<QObject*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(ShownText(control), text);
}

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
    QTest::newRow("trigonometric: identity") << "trigonometric" << "buttonGroup35"
                                             << QStringList{"IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"};
}

void TestIntegrationDialogs::radioGroupsInFormOrder()
{
    QFETCH(QString, topic);
    QFETCH(QString, group);
    QFETCH(QStringList, buttons);
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    MTopicOptions* d = set->TopicOptions();
    auto* g = d->findChild<QButtonGroup*>(group);
    QVERIFY(g);
    QStringList names;
    for (QAbstractButton* b : g->buttons())
        names << b->objectName();
    QCOMPARE(names, buttons);
    // The index exchanged is the button's place in the group.
    d->show();
    const int field = topic == "trigonometric" ? Field(*set, "identity")
                                               : Field(*set, group == "buttonGroup19" ? "numTerms" : "rewriting");
    if (group == "buttonGroup20")
        d->findChild<QAbstractButton*>("IDC_RADIO_TWO_TERM")->click();
    for (int i = buttons.size() - 1; i >= 0; --i) {
        d->findChild<QAbstractButton*>(buttons[i])->click();
        QCOMPARE(int(d->m_settings.Int(field)), i);
    }
    d->hide();
}

void TestIntegrationDialogs::rules_data()
{
    // The topic, settings before the dialog shows, the buttons clicked in order, and what holds after.
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    // 1. One term: no rewriting.
    QTest::newRow("power: one term as stored shows no rewriting")
        << "power rule" << "numTerms=0 rewriting=2" << QStringList{}
        << "IDC_RADIO_NONE=on IDC_RADIO_SOME=off,disabled IDC_RADIO_ALL=off,disabled #rewriting=0";
    QTest::newRow("power: two terms offer rewriting")
        << "power rule" << "" << QStringList{"IDC_RADIO_TWO_TERM"}
        << "IDC_RADIO_NONE=on IDC_RADIO_SOME=enabled IDC_RADIO_ALL=enabled";
    QTest::newRow("power: back to one term drops the rewriting")
        << "power rule" << "" << QStringList{"IDC_RADIO_TWO_TERM", "IDC_RADIO_ALL", "IDC_RADIO_ONE_TERM"}
        << "IDC_RADIO_NONE=on IDC_RADIO_ALL=off,disabled IDC_CHECK_NEGATIVE_EXPONENTS=enabled #rewriting=0";
    // 2. All problems: no negative exponents.
    QTest::newRow("power: all problems unticks and greys negative integers")
        << "power rule" << "numTerms=1 negativeExponents=1" << QStringList{"IDC_RADIO_ALL"}
        << "IDC_CHECK_NEGATIVE_EXPONENTS=off,disabled #negativeExponents=0";
    QTest::newRow("power: one term after all problems frees negative integers")
        << "power rule" << "numTerms=1" << QStringList{"IDC_RADIO_ALL", "IDC_RADIO_ONE_TERM"}
        << "IDC_CHECK_NEGATIVE_EXPONENTS=off,enabled";
    // 3. Some problems with negative exponents: exponents in the denominator too.
    QTest::newRow("power: some problems, then negative integers")
        << "power rule" << "numTerms=1" << QStringList{"IDC_RADIO_SOME", "IDC_CHECK_NEGATIVE_EXPONENTS"}
        << "IDC_CHECK_FRACTIONAL_TERMS=on #denominatorExponents=1";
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
    QTest::newRow("power: a rational exponent alone gives way to positive integers")
        << "power rule" << "positiveExponents=0 rationalExponents=1" << QStringList{"IDC_CHECK_FRACTIONAL_EXPONENTS"}
        << "IDC_CHECK_POS_INT_EXP=on IDC_CHECK_FRACTIONAL_EXPONENTS=off";
    QTest::newRow("power: all problems taking the only kind ticks positive integers")
        << "power rule" << "numTerms=1 positiveExponents=0 negativeExponents=1" << QStringList{"IDC_RADIO_ALL"}
        << "IDC_CHECK_NEGATIVE_EXPONENTS=off,disabled IDC_CHECK_POS_INT_EXP=on";

    QTest::newRow("exp: the last form stays")
        << "logarithms and exponentials" << "quotientForm=0" << QStringList{"IDC_CHECK_NEG_ONE"}
        << "IDC_CHECK_NEG_ONE=on #negativeOneExponent=1";
    QTest::newRow("exp: other base alone gives way to the negative one exponent")
        << "logarithms and exponentials" << "negativeOneExponent=0 quotientForm=0 otherBase=1"
        << QStringList{"IDC_CHECK_EXP_OTHER"} << "IDC_CHECK_NEG_ONE=on IDC_CHECK_EXP_OTHER=off";
    QTest::newRow("exp: no form is ever greyed")
        << "logarithms and exponentials" << "" << QStringList{"IDC_CHECK_EXP_E"}
        << "IDC_CHECK_NEG_ONE=enabled IDC_CHECK_X_DEN=enabled IDC_CHECK_EXP_E=on,enabled IDC_CHECK_EXP_OTHER=enabled";

    QTest::newRow("trig: the last function stays")
        << "trigonometric" << "sin=0 secSquared=0 cscCot=0 secTan=0 cscSquared=0" << QStringList{"IDC_CHECK_COSINE"}
        << "IDC_CHECK_COSINE=on #cos=1";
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
    QTest::newRow("inverse: two unticked leave the third")
        << "inverse trigonometric" << "" << QStringList{"IDC_CHECK_INVERSE_SINE", "IDC_CHECK_INVERSE_SECANT"}
        << "IDC_CHECK_INVERSE_SINE=off IDC_CHECK_INVERSE_TANGENT=on IDC_CHECK_INVERSE_SECANT=off";
}

void TestIntegrationDialogs::rules()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, settings);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    // The samples follow.
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestIntegrationDialogs::presets_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    const char* power = "power rule";
    QTest::newRow("power easy") << power << "easy"
                                << "#numTerms=0 #positiveExponents=1 #negativeExponents=0 #denominatorExponents=0 "
                                   "#rationalExponents=0 #radicalExponents=0 #rewriting=0";
    QTest::newRow("power medium") << power << "medium"
                                  << "#numTerms=1 #positiveExponents=1 #negativeExponents=0 #denominatorExponents=1 "
                                     "#rationalExponents=0 #radicalExponents=0 #rewriting=2";
    QTest::newRow("power hard") << power << "hard"
                                << "#numTerms=2 #positiveExponents=1 #negativeExponents=0 #denominatorExponents=1 "
                                   "#rationalExponents=1 #radicalExponents=1 #rewriting=2";
    const char* exp = "logarithms and exponentials";
    QTest::newRow("exp easy") << exp << "easy" << "#negativeOneExponent=1 #quotientForm=1 #baseE=0 #otherBase=0";
    QTest::newRow("exp medium") << exp << "medium" << "#negativeOneExponent=1 #quotientForm=1 #baseE=1 #otherBase=0";
    QTest::newRow("exp hard") << exp << "hard" << "#negativeOneExponent=1 #quotientForm=1 #baseE=1 #otherBase=1";
    const char* trig = "trigonometric";
    const char* basic = "#cos=1 #sin=1 #secSquared=1 #cscCot=1 #secTan=1 #cscSquared=1 ";
    QTest::newRow("trig easy") << trig << "easy" << QString(basic) + "#identity=0 #tan=0 #cot=0 #sec=0 #csc=0";
    QTest::newRow("trig medium") << trig << "medium" << QString(basic) + "#identity=1 #tan=0 #cot=0 #sec=0 #csc=0";
    QTest::newRow("trig hard") << trig << "hard" << QString(basic) + "#identity=1 #tan=1 #cot=1 #sec=1 #csc=1";
    for (const char* button : {"easy", "medium", "hard"})
        QTest::addRow("inverse %s", button) << "inverse trigonometric" << button
                                            << "#inverseSine=1 #inverseTangent=1 #inverseSecant=1";
}

void TestIntegrationDialogs::presets()
{
    QFETCH(QString, topic);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    // What a preset leaves alone, and what it puts back.
    s.SetInt(Field(*set, "questionType"), 1);
    s.SetInt(Field(*set, "varyLetters"), 1);
    s.SetText(Field(*set, "numberSize"), "10");
    for (const auto& group : Named(topic)->kindGroups) {
        for (const char* name : group)
            s.SetInt(Field(*set, name), 0);
    }
    s.SetInt(Field(*set, Named(topic)->kindGroups[0].back()), 1);
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    CheckStates(*set, d, s, expected + " #questionType=1 #varyLetters=1 #numberSize=\"5\"");
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(d->ComboBox(Field(*set, "numberSize"))->currentText(), QString("5"));
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace integration_dialogs

WS_TEST_MAIN(integration_dialogs::TestIntegrationDialogs)
#include "tst_IntegrationDialogs.moc"
