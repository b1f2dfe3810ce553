// The substitution and by-parts topics' dialogs: the frame, the controls' names and texts, the radio
// groups in form order, the rules as click sequences and the presets.
#include "TestMain.h"
#include "SubstitutionTopics.h"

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

namespace substitution_dialogs {

using namespace DialogStateChecks;
using namespace SubstitutionTopics;

class TestSubstitutionDialogs : public QObject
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

void TestSubstitutionDialogs::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(9);
}

void TestSubstitutionDialogs::frame()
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
    QCOMPARE(items, t.sizes);
    QCOMPARE(size->currentText(), QString(t.defaultSize));
    QObject* provide = d->findChild<QObject*>("IDC_CHECK_PROVIDE_U");
    QCOMPARE(provide != nullptr, t.provideU);
    if (provide)
        QCOMPARE(ShownText(provide), QString("Provide u"));
}

void TestSubstitutionDialogs::controls_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* power = "power rule with substitution";
    const char* exp = "logarithms and exponentials with substitution";
    const char* trig = "trigonometric with substitution";
    const char* inverse = "inverse trigonometric with substitution";
    const char* parts = "integration by parts";
    const char* rows[][3] = {
        {power, "label_85", "Size of numbers:"},
        {power, "label_86", "Substitution:"},
        {power, "IDC_RADIO_STRAIGHTFORWARD", "Straightforward"},
        {power, "IDC_RADIO_CONSTANT_MULTIPLE", "Must account for constant multiple"},
        {power, "IDC_RADIO_SOLVE_X", "Must solve for x in terms of u"},
        {power, "label_87", "u exponents:"},
        {power, "IDC_CHECK_POS_INT_EXP", "Positive integer"},
        {power, "IDC_CHECK_NEGATIVE_EXPONENTS", "Negative integer"},
        {power, "IDC_CHECK_FRACTIONAL_TERMS", "Positive integer in denominator"},
        {power, "IDC_CHECK_FRACTIONAL_EXPONENTS", "Rational"},
        {power, "IDC_CHECK_ROOTS", "Rational (radical form)"},
        {power, "label_88", "u:"},
        {exp, "label_89", "Size of numbers:"},
        {exp, "label_90", "Forms:"},
        {exp, "IDC_CHECK_X_DEN", "du/u"},
        {exp, "IDC_CHECK_EXP_E", "Base e exponential"},
        {exp, "IDC_CHECK_EXP_OTHER", "Other base exponentials"},
        {exp, "label_91", "u:"},
        {trig, "label_92", "Size of numbers:"},
        {trig, "label_93", "Functions:"},
        {trig, "IDC_CHECK_COSINE", "cos(u)"},
        {trig, "IDC_CHECK_SINE", "sin(u)"},
        {trig, "IDC_CHECK_SECANT_2", "sec\u00b2(u)"},
        {trig, "IDC_CHECK_COSECANT_COTANGENT", "csc(u)cot(u)"},
        {trig, "IDC_CHECK_SECANT_TANGENT", "sec(u)tan(u)"},
        {trig, "IDC_CHECK_COSECANT_2", "csc\u00b2(u)"},
        {trig, "label_94", "Advanced functions:"},
        {trig, "IDC_CHECK_TANGENT", "tan(u)"},
        {trig, "IDC_CHECK_COTANGENT", "cot(u)"},
        {trig, "IDC_CHECK_SECANT", "sec(u)"},
        {trig, "IDC_CHECK_COSECANT", "csc(u)"},
        {trig, "label_95", "Trigonometric identity required for:"},
        {trig, "IDC_RADIO_NONE", "No problems"},
        {trig, "IDC_RADIO_ALL", "All problems"},
        {trig, "IDC_RADIO_SOME", "Some problems"},
        {trig, "label_96", "u:"},
        {inverse, "label_97", "Size of numbers:"},
        {inverse, "label_98", "Integral results in function:"},
        {inverse, "IDC_CHECK_INVERSE_SINE", "Inverse sine"},
        {inverse, "IDC_CHECK_INVERSE_TANGENT", "Inverse tangent"},
        {inverse, "IDC_CHECK_INVERSE_SECANT", "Inverse secant"},
        {inverse, "label_99", "u:"},
        {parts, "IDC_CHECK_ALLOW_MULTIPLE", "Allow multiple problems with similar forms"},
        {parts, "label_100", "Size of numbers:"},
        {parts, "label_101", "Provide u and dv:"},
        {parts, "IDC_RADIO_UDV_GIVEN", "With question"},
        {parts, "IDC_RADIO_UDV_ANSWER", "With Answer"},
        {parts, "IDC_RADIO_UDV_NEITHER", "Neither"},
        {parts, "label_102", "Applications of integration by parts required:"},
        {parts, "IDC_RADIO_ONE_APP", "One"},
        {parts, "IDC_RADIO_TWO_APP", "Two"},
        {parts, "IDC_RADIO_EITHER_APP", "Either"},
        {parts, "label_103", "Requires additional work (solving, substitution, etc):"},
        {parts, "IDC_RADIO_NOT_TRICKY", "No"},
        {parts, "IDC_RADIO_TRICKY", "Yes"},
        {parts, "IDC_RADIO_EITHER_TRICKY", "Either"},
    };
    for (const auto& row : rows)
        QTest::addRow("%s: %s", row[0], row[1]) << QString(row[0]) << QString(row[1]) << QString::fromUtf8(row[2]);
    for (const char* topic : {power, exp, trig, inverse}) {
        const char* kinds[][2] = {{"IDC_CHECK_POLY_U", "Polynomial"},
                                  {"IDC_CHECK_TRIG_U", "Trigonometric"},
                                  {"IDC_CHECK_LOG_U", "Logarithmic"},
                                  {"IDC_CHECK_EXP_U", "Exponential"}};
        for (const auto& kind : kinds)
            QTest::addRow("%s: %s", topic, kind[0]) << QString(topic) << QString(kind[0]) << QString(kind[1]);
    }
}

void TestSubstitutionDialogs::controls()
{
    QFETCH(QString, topic);
    QFETCH(QString, name);
    QFETCH(QString, text);
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    QObject* control = set->TopicOptions()->findChild<QObject*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(ShownText(control), text);
}

void TestSubstitutionDialogs::radioGroupsInFormOrder_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("buttons");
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
    std::unique_ptr<MTopicGenerator> set = NewSet(*Named(topic));
    MTopicOptions* d = set->TopicOptions();
    auto* g = d->findChild<QButtonGroup*>(group);
    QVERIFY(g);
    QStringList names;
    for (QAbstractButton* b : g->buttons())
        names << b->objectName();
    QCOMPARE(names, buttons);
    // Each click refreshes the samples; the field is what is checked, and one sample refreshes as well.
    d->SetSampleCount(1);
    d->show();
    const QByteArray name = field.toLatin1();
    const int f = Field(*set, name.constData());
    for (int i = buttons.size() - 1; i >= 0; --i) {
        d->findChild<QAbstractButton*>(buttons[i])->click();
        QCOMPARE(int(d->m_settings.Int(f)), i);
    }
    d->hide();
}

void TestSubstitutionDialogs::rules_data()
{
    // The topic, settings before the dialog shows, the buttons clicked in order, and what holds after.
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    const char* power = "power rule with substitution";
    const char* others = "IDC_CHECK_TRIG_U=off,disabled IDC_CHECK_LOG_U=off,disabled IDC_CHECK_EXP_U=off,disabled";
    QTest::newRow("power: solving for x leaves the polynomial alone")
        << power << "polynomialU=0 trigonometricU=1 logarithmicU=1 exponentialU=1" << QStringList{"IDC_RADIO_SOLVE_X"}
        << QString(others) + " IDC_CHECK_POLY_U=on #polynomialU=1 #trigonometricU=0 #logarithmicU=0 #exponentialU=0";
    QTest::newRow("power: solving for x as stored")
        << power << "substitution=2 trigonometricU=1" << QStringList{}
        << QString(others) + " IDC_CHECK_POLY_U=on #trigonometricU=0";
    QTest::newRow("power: another substitution enables them, unticked")
        << power << "trigonometricU=1" << QStringList{"IDC_RADIO_SOLVE_X", "IDC_RADIO_CONSTANT_MULTIPLE"}
        << "IDC_CHECK_TRIG_U=off,enabled IDC_CHECK_LOG_U=off,enabled IDC_CHECK_EXP_U=off,enabled IDC_CHECK_POLY_U=on "
           "#substitution=1";
    QTest::newRow("power: the last exponent kind stays")
        << power << "" << QStringList{"IDC_CHECK_POS_INT_EXP"} << "IDC_CHECK_POS_INT_EXP=on #positiveExponents=1";
    QTest::newRow("power: a rational exponent alone gives way to positive integers")
        << power << "positiveExponents=0 rationalExponents=1" << QStringList{"IDC_CHECK_FRACTIONAL_EXPONENTS"}
        << "IDC_CHECK_POS_INT_EXP=on IDC_CHECK_FRACTIONAL_EXPONENTS=off";
    QTest::newRow("power: the last kind of u stays")
        << power << "" << QStringList{"IDC_CHECK_POLY_U"} << "IDC_CHECK_POLY_U=on #polynomialU=1";
    QTest::newRow("power: an exponential u alone gives way to the polynomial")
        << power << "polynomialU=0 exponentialU=1" << QStringList{"IDC_CHECK_EXP_U"}
        << "IDC_CHECK_POLY_U=on IDC_CHECK_EXP_U=off,enabled";

    const char* exp = "logarithms and exponentials with substitution";
    QTest::newRow("exp: the last form stays")
        << exp << "" << QStringList{"IDC_CHECK_X_DEN"} << "IDC_CHECK_X_DEN=on #duOverU=1";
    QTest::newRow("exp: other base alone gives way to du/u")
        << exp << "duOverU=0 otherBase=1" << QStringList{"IDC_CHECK_EXP_OTHER"} << "IDC_CHECK_X_DEN=on IDC_CHECK_EXP_OTHER=off";
    QTest::newRow("exp: a logarithmic u alone gives way to the polynomial")
        << exp << "polynomialU=0 logarithmicU=1" << QStringList{"IDC_CHECK_LOG_U"}
        << "IDC_CHECK_POLY_U=on IDC_CHECK_LOG_U=off,enabled IDC_CHECK_X_DEN=enabled";

    const char* trig = "trigonometric with substitution";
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
    QTest::newRow("inverse: the secant alone gives way to the sine")
        << inverse << "inverseSine=0 inverseTangent=0" << QStringList{"IDC_CHECK_INVERSE_SECANT"}
        << "IDC_CHECK_INVERSE_SINE=on IDC_CHECK_INVERSE_SECANT=off";
    QTest::newRow("inverse: the last kind of u stays")
        << inverse << "" << QStringList{"IDC_CHECK_POLY_U"} << "IDC_CHECK_POLY_U=on #polynomialU=1";

    const char* parts = "integration by parts";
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
    ApplySettings(*set, d->m_settings, settings);
    // Every click refreshes the samples; one shows the refresh ran, the rules are the controls'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestSubstitutionDialogs::presets_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    const char* power = "power rule with substitution";
    QTest::newRow("power easy") << power << "easy"
                                << "#positiveExponents=1 #negativeExponents=0 #radicalExponents=0 #rationalExponents=0 "
                                   "#denominatorExponents=0 #substitution=0 #polynomialU=1 #trigonometricU=0 "
                                   "#logarithmicU=0 #exponentialU=0 #numberSize=\"5\"";
    QTest::newRow("power medium") << power << "medium"
                                  << "#positiveExponents=1 #negativeExponents=1 #radicalExponents=1 #rationalExponents=1 "
                                     "#denominatorExponents=1 #substitution=1 #polynomialU=1 #trigonometricU=0 "
                                     "#logarithmicU=0 #exponentialU=0 #numberSize=\"5\"";
    QTest::newRow("power hard") << power << "hard"
                                << "#positiveExponents=1 #negativeExponents=1 #radicalExponents=1 #rationalExponents=1 "
                                   "#denominatorExponents=1 #substitution=1 #polynomialU=1 #trigonometricU=1 "
                                   "#logarithmicU=1 #exponentialU=1 IDC_RADIO_CONSTANT_MULTIPLE=on #numberSize=\"5\"";
    const char* exp = "logarithms and exponentials with substitution";
    const char* polyOnly = " #polynomialU=1 #trigonometricU=0 #logarithmicU=0 #exponentialU=0 #numberSize=\"5\"";
    const char* allU = " #polynomialU=1 #trigonometricU=1 #logarithmicU=1 #exponentialU=1 #numberSize=\"5\"";
    QTest::newRow("exp easy") << exp << "easy" << QString("#duOverU=1 #baseE=0 #otherBase=0") + polyOnly;
    QTest::newRow("exp medium") << exp << "medium" << QString("#duOverU=1 #baseE=1 #otherBase=0") + polyOnly;
    QTest::newRow("exp hard") << exp << "hard" << QString("#duOverU=1 #baseE=1 #otherBase=1") + allU;
    const char* trig = "trigonometric with substitution";
    const char* basic = "#cos=1 #sin=1 #secSquared=1 #cscCot=1 #secTan=1 #cscSquared=1 ";
    QTest::newRow("trig easy") << trig << "easy" << QString(basic) + "#identity=0 #tan=0 #cot=0 #sec=0 #csc=0" + polyOnly;
    QTest::newRow("trig medium") << trig << "medium" << QString(basic) + "#identity=1 #tan=0 #cot=0 #sec=0 #csc=0" + allU;
    QTest::newRow("trig hard") << trig << "hard" << QString(basic) + "#identity=1 #tan=1 #cot=1 #sec=1 #csc=1" + allU;
    const char* inverse = "inverse trigonometric with substitution";
    const char* rules = "#inverseSine=1 #inverseTangent=1 #inverseSecant=1 #polynomialU=1 #numberSize=\"5\" ";
    QTest::newRow("inverse easy") << inverse << "easy"
                                  << QString(rules) + "#trigonometricU=0 #logarithmicU=0 #exponentialU=0";
    QTest::newRow("inverse medium") << inverse << "medium"
                                    << QString(rules) + "#trigonometricU=1 #logarithmicU=0 #exponentialU=0";
    QTest::newRow("inverse hard") << inverse << "hard"
                                  << QString(rules) + "#trigonometricU=1 #logarithmicU=1 #exponentialU=1";
    const char* parts = "integration by parts";
    QTest::newRow("parts easy") << parts << "easy"
                                << "#numberSize=\"1\" #provideUdv=0 #applications=0 #additionalWork=0 #allowMultiple=1";
    QTest::newRow("parts medium") << parts << "medium"
                                  << "#numberSize=\"5\" #provideUdv=1 #applications=0 #additionalWork=1 #allowMultiple=1";
    QTest::newRow("parts hard") << parts << "hard"
                                << "#numberSize=\"5\" #provideUdv=1 #applications=1 #additionalWork=1 #allowMultiple=1";
}

void TestSubstitutionDialogs::presets()
{
    // What a preset leaves alone: the question type, the letters, "Provide u" and "Allow multiple".
    QFETCH(QString, topic);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    const Topic& t = *Named(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(Field(*set, "questionType"), 1);
    s.SetInt(Field(*set, "varyLetters"), 1);
    QString kept = " #questionType=1 #varyLetters=1";
    if (t.provideU) {
        s.SetInt(Field(*set, "provideU"), 1);
        kept += " #provideU=1";
    } else {
        s.SetInt(Field(*set, "allowMultiple"), 1);
    }
    s.SetText(Field(*set, "numberSize"), OtherSize(t) == "1" ? "1" : "10");
    for (const auto& group : t.kindGroups) {
        for (const char* name : group)
            s.SetInt(Field(*set, name), 0);
        s.SetInt(Field(*set, group.back()), 1);
    }
    d->m_quantity = 7;
    // The preset is the record's; one sample is enough for the refreshes of the show and the click.
    d->SetSampleCount(1);
    d->show();
    d->findChild<QPushButton*>(button)->click();
    CheckStates(*set, d, s, expected + kept);
    QCOMPARE(d->m_quantity, 7);
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace substitution_dialogs

WS_TEST_MAIN(substitution_dialogs::TestSubstitutionDialogs)
#include "tst_SubstitutionDialogs.moc"
