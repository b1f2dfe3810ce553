// The chain rule, trigonometric and inverse trigonometric options: the forms and their controls, the
// stored records byte for byte, their versions, the exchange of every field, the repair of values no
// control offers, the dialogs' rules as sequences of clicks, and the presets followed by the rules.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "RuleOptionChecks.h"
#include "TopicOptionsChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationChainRuleGenerator.h"
#include "MDifferentiationChainRuleInvTrigGenerator.h"
#include "MDifferentiationChainRuleTrigGenerator.h"

#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <memory>

namespace chain_rule_options_test {

using C = MDifferentiationChainRuleGenerator;
using T = MDifferentiationChainRuleTrigGenerator;
using I = MDifferentiationChainRuleInvTrigGenerator;
using namespace rule_option_checks;

enum Topic { ChainRule, Trig, InvTrig };

std::unique_ptr<MChainDerivativeGenerator> NewSet(int topic)
{
    if (topic == ChainRule)
        return std::make_unique<C>();
    if (topic == Trig)
        return std::make_unique<T>();
    return std::make_unique<I>();
}

// The int32 fields after the two sizes, as the defaults store them.
QList<int32_t> DefaultInts(int topic)
{
    if (topic == ChainRule)
        return {0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    if (topic == Trig)
        return {0, 2, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    return {0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
}

QByteArray CommonPart(int topic)
{
    const QByteArray record = SizedRecordBytes(1, 0, "5", "5", DefaultInts(topic));
    if (topic == ChainRule)
        return TopicOptionsChecks::CommonPartOf<C>(record);
    if (topic == Trig)
        return TopicOptionsChecks::CommonPartOf<T>(record);
    return TopicOptionsChecks::CommonPartOf<I>(record);
}

const char* const kDialogs[] = {"MDifferentiationChainRuleOptions", "MDifferentiationChainRuleTrigOptions",
                                "MDifferentiationChainRuleInvTrigOptions"};
const char* const kTitles[] = {"Differentiation -  Chain Rule", "Differentiation -  Trigonometric",
                               "Differentiation -  Inverse Trigonometric"};

void AddTopicRows()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("chain rule") << int(ChainRule);
    QTest::newRow("trigonometric") << int(Trig);
    QTest::newRow("inverse trigonometric") << int(InvTrig);
}

class TestChainRuleOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void form_data() { AddTopicRows(); }
    void form();
    void controls_data();
    void controls();
    void storedRecord_data() { AddTopicRows(); }
    void storedRecord();
    void versionsOfTheRecord_data();
    void versionsOfTheRecord();
    void everyFieldIsExchanged_data() { AddTopicRows(); }
    void everyFieldIsExchanged();
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();

    void chainRuleKeepsAKindAndARule();
    void trigKeepsAFunctionAndGatesTheLayers();
    void inverseKeepsAFunctionAndALayerWhenTwice();
    void presetsFollowedByTheRules_data();
    void presetsFollowedByTheRules();
};

void TestChainRuleOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(9);
}

void TestChainRuleOptions::form()
{
    QFETCH(int, topic);
    auto set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(d->objectName(), QString(kDialogs[topic]));
    QCOMPARE(d->windowTitle(), QString(kTitles[topic]));
    const int height = topic == ChainRule ? 685 : 635;
    QVERIFY2(d->width() >= 1016 && d->height() >= height, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, topic == ChainRule ? 600 : 500));
    for (const char* name : {"IDC_COMBO_COEF_SIZE", "IDC_COMBO_EXP_SIZE"}) {
        auto* combo = d->findChild<QComboBox*>(name);
        QVERIFY2(combo, name);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("5"));
        QCOMPARE(combo->itemText(1), QString("10"));
        QCOMPARE(combo->size(), QSize(50, 21));
    }
    // The chain radio buttons exchange as one group, "once" first.
    const int chainField = topic == ChainRule ? int(C::ChainRuleField) : topic == Trig ? int(T::ChainRuleField)
                                                                                        : int(I::ChainRuleField);
    QCOMPARE(d->RadioButton(chainField, 1)->objectName(), QString("IDC_RADIO_CHAIN_TWICE"));
    QCOMPARE(d->RadioButton(chainField, 2)->objectName(), QString("IDC_RADIO_CHAIN_ANY"));
}

void TestChainRuleOptions::controls_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* common[][2] = {{"IDC_FORMATY", "Leibniz"},
                               {"IDC_FORMATFX", "Lagrange"},
                               {"IDC_FORMATBOTH", "Either"},
                               {"IDC_RADIO_UNSIMPLIFIED", "Unsimplified"},
                               {"IDC_RADIO_SIMPLIFIED", "Simplified"},
                               {"IDC_RADIO_BOTH_SIMP", "Both"},
                               {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
                               {"groupBox_Options", "Options"},
                               {"groupBox_Complexity", "Complexity"},
                               {"IDC_RADIO_CHAIN_ONCE", "Chain rule once"},
                               {"IDC_RADIO_CHAIN_TWICE", "Chain rule twice"},
                               {"IDC_RADIO_CHAIN_ANY", "Either"}};
    const char* own[3][20][2] = {
        {{"label_6", "Notation:"}, {"label_7", "Answers:"}, {"label_8", "Coefficient size:"},
         {"label_9", "Exponent size:"}, {"label_10", "Require application of:"}, {"label_11", "with:"},
         {"IDC_CHECK_CHAIN_POS", "Positive integer exponents"}, {"IDC_CHECK_CHAIN_FRACT", "Rational exponents"},
         {"IDC_CHECK_CHAIN_NEG", "Negative integer exponents"}, {"IDC_CHECK_CHAIN_RAD", "Roots"},
         {"label_12", "Also require application of:"}, {"IDC_CHECK_NEITHER_RULE", "No additional rules"},
         {"IDC_CHECK_PRODUCT", "Product rule"}, {"IDC_CHECK_QUOTIENT", "Quotient rule"}},
        {{"label_15", "Notation:"}, {"label_16", "Answers:"}, {"label_17", "Coefficient size:"},
         {"label_18", "Exponent size:"}, {"label_19", "Require application of:"}, {"label_20", "with:"},
         {"IDC_CHECK_SINE", "Sine"}, {"IDC_CHECK_COSINE", "Cosine"}, {"IDC_CHECK_TANGENT", "Tangent"},
         {"IDC_CHECK_COSECANT", "Cosecant"}, {"IDC_CHECK_SECANT", "Secant"}, {"IDC_CHECK_COTANGENT", "Cotangent"},
         {"label_21", "and:"}, {"IDC_CHECK_CHAIN_INT", "Positive integer exponents"}, {"IDC_CHECK_CHAIN_NON_INT", "Roots"},
         {"label_22", "Also require application of:"}, {"IDC_CHECK_NEITHER_RULE", "No additional rules"},
         {"IDC_CHECK_PRODUCT", "Product rule"}, {"IDC_CHECK_QUOTIENT", "Quotient rule"}},
        {{"label_23", "Notation:"}, {"label_24", "Answers:"}, {"label_25", "Coefficient size:"},
         {"label_26", "Exponent size:"}, {"label_27", "Each problem requires application of:"}, {"label_28", "with:"},
         {"IDC_CHECK_SINE", "Inverse sine"}, {"IDC_CHECK_COSINE", "Inverse cosine"},
         {"IDC_CHECK_TANGENT", "Inverse tangent"}, {"IDC_CHECK_COSECANT", "Inverse cosecant"},
         {"IDC_CHECK_SECANT", "Inverse secant"}, {"IDC_CHECK_COTANGENT", "Inverse cotangent"}, {"label_29", "and:"},
         {"IDC_CHECK_CHAIN_INT", "Positive integer exponents"}, {"IDC_CHECK_CHAIN_NON_INT", "Roots"}}};
    const char* tags[] = {"chain rule", "trigonometric", "inverse trigonometric"};
    for (int t = 0; t < 3; ++t) {
        for (const auto& row : common)
            QTest::newRow(qPrintable(QString("%1: %2").arg(tags[t], row[0]))) << t << QString(row[0]) << QString(row[1]);
        for (const auto& row : own[t]) {
            if (row[0])
                QTest::newRow(qPrintable(QString("%1: %2").arg(tags[t], row[0]))) << t << QString(row[0]) << QString(row[1]);
        }
    }
}

void TestChainRuleOptions::controls()
{
    QFETCH(int, topic);
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto set = NewSet(topic);
    TopicOptionsChecks::CheckFormControl(*set->TopicOptions(), name, text, kDialogs[topic], kTitles[topic]);
}

void TestChainRuleOptions::storedRecord()
{
    QFETCH(int, topic);
    auto set = NewSet(topic);
    const QByteArray common = CommonPart(topic);
    QCOMPARE(StoredSet(*set), common + SizedRecordBytes(1, 0, "5", "5", DefaultInts(topic)));
    // Every int32 field other than its default, in record order.
    MTopicRecord& r = set->m_settings;
    QList<int32_t> ints = DefaultInts(topic);
    r.SetInt(C::QuestionTypeField, 1);
    r.SetText(C::CoefficientSizeField, "10");
    r.SetText(C::ExponentSizeField, "10");
    for (int i = 0; i < ints.size(); ++i) {
        const int field = C::NotationField + i;
        const MTopicField& f = r.Table().fields[size_t(field)];
        ints[i] = f.kind == MTopicField::Radio ? (ints[i] + 1) % f.radioCount : 1 - ints[i];
        r.SetInt(field, ints[i]);
    }
    const QByteArray bytes = common + SizedRecordBytes(1, 1, "10", "10", ints);
    QCOMPARE(StoredSet(*set), bytes);
    std::unique_ptr<MChainDerivativeGenerator> loaded;
    if (topic == ChainRule)
        loaded = LoadedSet<C>(bytes);
    else if (topic == Trig)
        loaded = LoadedSet<T>(bytes);
    else
        loaded = LoadedSet<I>(bytes);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestChainRuleOptions::versionsOfTheRecord_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    const char* tags[] = {"chain rule", "trigonometric", "inverse trigonometric"};
    for (int t = 0; t < 3; ++t) {
        QTest::newRow(qPrintable(QString("%1, version 1").arg(tags[t]))) << t << 1 << false;
        QTest::newRow(qPrintable(QString("%1, version 2 is refused").arg(tags[t]))) << t << 2 << true;
    }
}

void TestChainRuleOptions::versionsOfTheRecord()
{
    QFETCH(int, topic);
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QByteArray bytes = CommonPart(topic) + SizedRecordBytes(version, 0, "10", "5", DefaultInts(topic));
    bool thrown = false;
    try {
        std::unique_ptr<MChainDerivativeGenerator> loaded;
        if (topic == ChainRule)
            loaded = LoadedSet<C>(bytes);
        else if (topic == Trig)
            loaded = LoadedSet<T>(bytes);
        else
            loaded = LoadedSet<I>(bytes);
        QCOMPARE(StoredSet(*loaded), CommonPart(topic) + SizedRecordBytes(1, 0, "10", "5", DefaultInts(topic)));
    } catch (MLoadingFutureVersionException&) {
        thrown = true;
    }
    QCOMPARE(thrown, refused);
}

void TestChainRuleOptions::everyFieldIsExchanged()
{
    QFETCH(int, topic);
    auto set = NewSet(topic);
    MTopicRecord values = set->m_settings;
    values.SetInt(C::QuestionTypeField, 1);
    values.SetText(C::CoefficientSizeField, "10");
    values.SetText(C::ExponentSizeField, "10");
    for (int f = C::NotationField; f < int(values.Table().fields.size()); ++f) {
        const MTopicField& field = values.Table().fields[size_t(f)];
        values.SetInt(f, field.kind == MTopicField::Radio ? field.radioCount - 1 : 1 - values.Int(f));
    }
    CheckEveryFieldIsExchanged(set->TopicOptions(), values);
}

void TestChainRuleOptions::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    const char* tags[] = {"chain rule", "trigonometric", "inverse trigonometric"};
    const int chainFields[] = {C::ChainRuleField, T::ChainRuleField, I::ChainRuleField};
    for (int t = 0; t < 3; ++t) {
        // Below 3 no second polynomial of another degree, and no second number, exists.
        for (const char* size : {"1", "2"})
            QTest::newRow(qPrintable(QString("%1, exponent size %2").arg(tags[t], size)))
                << t << int(C::ExponentSizeField) << QVariant(QString(size)) << QVariant(QString("5"))
                << QString("exponentSize \"%1\"").arg(size);
        QTest::newRow(qPrintable(QString("%1, coefficient size 0").arg(tags[t])))
            << t << int(C::CoefficientSizeField) << QVariant(QString("0")) << QVariant(QString("5"))
            << "coefficientSize \"0\"";
        QTest::newRow(qPrintable(QString("%1, chain rule 3").arg(tags[t])))
            << t << chainFields[t] << QVariant(3) << QVariant(0) << "chainRule 3";
        QTest::newRow(qPrintable(QString("%1, answers 5").arg(tags[t])))
            << t << int(C::AnswersField) << QVariant(5) << QVariant(2) << "answers 5";
    }
}

void TestChainRuleOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(int, topic);
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    auto model = NewSet(topic);
    MTopicRecord v = model->m_settings;
    SetStored(v, field, stored);
    if (topic == ChainRule)
        CheckRepairedOnLoad<C>(CommonPart(topic), v, field, loaded, logged);
    else if (topic == Trig)
        CheckRepairedOnLoad<T>(CommonPart(topic), v, field, loaded, logged);
    else
        CheckRepairedOnLoad<I>(CommonPart(topic), v, field, loaded, logged);
}

void TestChainRuleOptions::chainRuleKeepsAKindAndARule()
{
    C set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    // The last exponent box checks itself again; another one may take its place first.
    d->CheckBox(C::PositiveIntegerExponentsField)->click();
    QVERIFY(d->CheckBox(C::PositiveIntegerExponentsField)->isChecked());
    d->CheckBox(C::RootsField)->click();
    d->CheckBox(C::PositiveIntegerExponentsField)->click();
    QVERIFY(!d->CheckBox(C::PositiveIntegerExponentsField)->isChecked());
    d->CheckBox(C::RootsField)->click();
    QVERIFY(d->CheckBox(C::PositiveIntegerExponentsField)->isChecked());
    QVERIFY(!d->CheckBox(C::RootsField)->isChecked());
    // The last rule box gives "No additional rules" back.
    d->CheckBox(C::ProductRuleField)->click();
    d->CheckBox(C::NoAdditionalRulesField)->click();
    QVERIFY(!d->CheckBox(C::NoAdditionalRulesField)->isChecked());
    d->CheckBox(C::ProductRuleField)->click();
    QVERIFY(d->CheckBox(C::NoAdditionalRulesField)->isChecked());
    QCOMPARE(d->m_settings.Int(C::NoAdditionalRulesField), 1);
    QCOMPARE(d->m_settings.Int(C::PositiveIntegerExponentsField), 1);
    // Nothing is ever disabled.
    d->RadioButton(C::ChainRuleField, 0)->click();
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
    QVERIFY(d->CheckBox(T::SineField)->isChecked());
    QVERIFY(!d->CheckBox(T::CosineField)->isChecked());
    d->CheckBox(T::NoAdditionalRulesField)->click();
    QVERIFY(d->CheckBox(T::NoAdditionalRulesField)->isChecked());
    // Twice offers the layers, still clear; once clears and disables them again.
    d->RadioButton(T::ChainRuleField, 1)->click();
    QVERIFY(powers->isEnabled() && roots->isEnabled());
    QVERIFY(!powers->isChecked() && !roots->isChecked());
    powers->click();
    roots->click();
    QCOMPARE(d->m_settings.Int(T::RootsField), 1);
    d->RadioButton(T::ChainRuleField, 2)->click();
    QVERIFY(powers->isChecked() && roots->isEnabled());
    d->RadioButton(T::ChainRuleField, 0)->click();
    QVERIFY(!powers->isChecked() && !roots->isChecked());
    QVERIFY(!powers->isEnabled() && !roots->isEnabled());
    QCOMPARE(d->m_settings.Int(T::PositiveIntegerExponentsField), 0);
    QCOMPARE(d->m_settings.Int(T::RootsField), 0);
    d->hide();
}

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
    QCOMPARE(d->m_settings.Int(I::PositiveIntegerExponentsField), 1);
    // The last layer box checks itself again; roots alone stay roots.
    roots->click();
    powers->click();
    QVERIFY(!powers->isChecked() && roots->isChecked());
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

void TestChainRuleOptions::presetsFollowedByTheRules_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("buttons");
    // Field numbers from the notation field on, with their values after the clicks.
    QTest::addColumn<QList<int>>("expected");
    //                 chain rule: notation answers letters pos neg rat roots chain none product quotient
    QTest::newRow("chain rule easy") << int(ChainRule) << QStringList{"easy"} << QList<int>{2, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("chain rule medium") << int(ChainRule) << QStringList{"medium"}
                                       << QList<int>{2, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0};
    // Hard clears every rule box; the rule gives "No additional rules" back.
    QTest::newRow("chain rule hard") << int(ChainRule) << QStringList{"hard"} << QList<int>{2, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0};
    //  trig: notation answers letters chain none product quotient sin cos tan csc sec cot powers roots
    QTest::newRow("trig easy") << int(Trig) << QStringList{"easy"}
                               << QList<int>{2, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("trig medium") << int(Trig) << QStringList{"medium"}
                                 << QList<int>{2, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};
    QTest::newRow("trig hard") << int(Trig) << QStringList{"hard"} << QList<int>{2, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("trig hard then easy") << int(Trig) << QStringList{"hard", "easy"}
                                         << QList<int>{2, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    //  inverse: notation answers letters chain asin acos atan acsc asec acot powers roots
    QTest::newRow("inverse easy") << int(InvTrig) << QStringList{"easy"} << QList<int>{2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("inverse medium") << int(InvTrig) << QStringList{"medium"}
                                    << QList<int>{2, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0};
    QTest::newRow("inverse hard") << int(InvTrig) << QStringList{"hard"} << QList<int>{2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void TestChainRuleOptions::presetsFollowedByTheRules()
{
    QFETCH(int, topic);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, expected);
    auto set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    // What no preset touches.
    s.SetInt(C::QuestionTypeField, 1);
    s.SetInt(C::NotationField, 2);
    s.SetInt(C::AnswersField, 0);
    s.SetInt(C::VaryLettersField, 1);
    s.SetText(C::CoefficientSizeField, "10");
    s.SetText(C::ExponentSizeField, "10");
    d->m_quantity = 7;
    d->show();
    for (const QString& button : buttons)
        d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(C::QuestionTypeField), 1);
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(s.Text(C::CoefficientSizeField), CString("5"));
    QCOMPARE(s.Text(C::ExponentSizeField), CString("5"));
    QList<int> shown;
    for (int f = C::NotationField; f < int(s.Table().fields.size()); ++f)
        shown << s.Int(f);
    QCOMPARE(shown, expected);
    // The controls show the fields.
    for (int f = C::NotationField; f < int(s.Table().fields.size()); ++f) {
        if (QCheckBox* box = d->CheckBox(f))
            QCOMPARE(box->isChecked(), s.Int(f) != 0);
    }
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace chain_rule_options_test

WS_TEST_MAIN(chain_rule_options_test::TestChainRuleOptions)
#include "tst_ChainRuleOptions.moc"
