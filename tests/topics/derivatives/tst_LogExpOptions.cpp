// The logarithm, exponential and logarithmic differentiation options: the forms and their controls, the
// stored records byte for byte (three size texts for other bases, the logarithmic record's own order),
// the exchange of every field, the repair of values no control offers, the strategy rules and the
// mutual disabling as sequences of clicks, and the presets followed by the rules.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "RuleOptionChecks.h"
#include "TopicOptionsChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationExponentialGenerator.h"
#include "MDifferentiationExponentialOtherBaseGenerator.h"
#include "MDifferentiationLogGenerator.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace log_exp_options_test {

using L = MLogExpDerivativeGenerator;
using N = MDifferentiationExponentialGenerator;
using O = MDifferentiationExponentialOtherBaseGenerator;
using G = MDifferentiationLogGenerator;
using namespace rule_option_checks;

std::unique_ptr<L> NewSet(bool otherBase)
{
    if (otherBase)
        return std::make_unique<O>();
    return std::make_unique<N>();
}

// The twelve int32 fields after the size texts, as the defaults store them.
const QList<int32_t> kDefaultInts = {0, 2, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0};

QByteArray OtherBaseRecord(int32_t version, int32_t type, const char* c, const char* e, const char* b,
                           const QList<int32_t>& ints)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(c);
        ar.WriteString(e);
        ar.WriteString(b);
        for (int32_t v : ints)
            ar.WriteInt32(v);
    });
}

QByteArray LogRecord(int32_t version, int32_t type, const char* c, int32_t answers, const char* e, int32_t complexity)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(c);
        ar.WriteInt32(answers);
        ar.WriteString(e);
        ar.WriteInt32(complexity);
    });
}

void AddBaseRows()
{
    QTest::addColumn<bool>("otherBase");
    QTest::newRow("base e") << false;
    QTest::newRow("other base") << true;
}

class TestLogExpOptions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(52);
    }

    void controls_data();
    void controls();
    void storedRecords();
    void everyFieldIsExchanged_data() { AddBaseRows(); }
    void everyFieldIsExchanged();
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();

    void functionAndRuleBoxesComeBack_data() { AddBaseRows(); }
    void functionAndRuleBoxesComeBack();
    void strategiesGateTheBoxes_data() { AddBaseRows(); }
    void strategiesGateTheBoxes();
    void presetsFollowedByTheRules_data();
    void presetsFollowedByTheRules();

    void logarithmicFormsAndKindsExcludeEachOther();
    void logarithmicPresets_data();
    void logarithmicPresets();
    void logarithmicStoredKindsStayAsTheyAre();
};

// ---------------------------------------------------------------- forms and records

void TestLogExpOptions::controls_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* shared[][2] = {{"IDC_FORMATY", "Leibniz"}, {"IDC_FORMATFX", "Lagrange"}, {"IDC_FORMATBOTH", "Either"},
                               {"IDC_RADIO_UNSIMPLIFIED", "Unsimplified"}, {"IDC_RADIO_SIMPLIFIED", "Simplified"},
                               {"IDC_RADIO_BOTH_SIMP", "Both"},
                               {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
                               {"groupBox_Options", "Options"}, {"groupBox_Complexity", "Complexity"},
                               {"IDC_RADIO_CHAIN_ONCE", "Apply chain rule once"},
                               {"IDC_RADIO_CHAIN_TWICE", "Apply chain rule twice"},
                               {"IDC_RADIO_RULE_LOGS", "Apply rules of logarithms before differentiating"},
                               {"IDC_RADIO_RULE_EXP", "Apply rules of exponents before differentiating"},
                               {"IDC_CHECK_CHAIN_INT", "Positive integer exponents"},
                               {"IDC_CHECK_CHAIN_NON_INT", "Roots"},
                               {"IDC_CHECK_CHAIN_TRIG", "Trigonometric functions"},
                               {"IDC_CHECK_NEITHER_RULE", "No additional rules"}, {"IDC_CHECK_PRODUCT", "Product rule"},
                               {"IDC_CHECK_QUOTIENT", "Quotient rule"}};
    const char* own[2][11][2] = {
        {{"label_30", "Notation:"}, {"label_31", "Answers:"}, {"label_32", "Coefficient size:"},
         {"label_33", "Exponent size:"}, {"label_34", "Differentiation strategy recommended:"}, {"label_36", "with:"},
         {"IDC_CHECK_LOG", "Natural logarithms"}, {"IDC_CHECK_EXP", "Base e exponentials"}, {"label_35", "and:"},
         {"label_37", "Also require application of:"}},
        {{"label_2", "Notation:"}, {"label_3", "Answers:"}, {"label_4", "Base size:"}, {"label_5", "Coefficient size:"},
         {"label_6", "Exponent size:"}, {"label_7", "Differentiation strategy recommended:"}, {"label_9", "with:"},
         {"IDC_CHECK_LOG", "Logarithms"}, {"IDC_CHECK_EXP", "Exponentials"}, {"label_8", "and:"},
         {"label_10", "Also require application of:"}}};
    const char* log[][2] = {{"label_47", "Answers:"}, {"IDC_RADIO_UNSIMPLIFIED", "Unsimplified"},
                            {"IDC_RADIO_SIMPLIFIED", "Simplified"}, {"IDC_RADIO_BOTH_SIMP", "Both"},
                            {"label_48", "Coefficient size:"}, {"label_49", "Exponent size:"},
                            {"groupBox_Complexity", "Complexity"},
                            {"label_50", "Functions where substituting y and simplifying is practical:"},
                            {"IDC_RADIO_XX", "Variable exponent"}, {"IDC_RADIO_BINOMIAL_INT", "Integer root or exponent"},
                            {"IDC_RADIO_TWO_BINOMIAL_INT", "Product or quotient of two parts with integer roots or exponents"},
                            {"label_51", "Functions where substituting y and simplifying is not practical:"},
                            {"IDC_RADIO_THREE", "Product or quotient of three parts with integer exponents"},
                            {"IDC_RADIO_FOUR", "Product or quotient of four parts with integer exponents"},
                            {"IDC_RADIO_ANY", "Any"}};
    const char* tags[] = {"base e", "other base", "logarithmic"};
    for (int t = 0; t < 2; ++t) {
        for (const auto& row : shared)
            QTest::newRow(qPrintable(QString("%1: %2").arg(tags[t], row[0]))) << t << QString(row[0]) << QString(row[1]);
        for (const auto& row : own[t]) {
            if (row[0])
                QTest::newRow(qPrintable(QString("%1: %2").arg(tags[t], row[0]))) << t << QString(row[0]) << QString(row[1]);
        }
    }
    for (const auto& row : log)
        QTest::newRow(qPrintable(QString("%1: %2").arg(tags[2], row[0]))) << 2 << QString(row[0]) << QString(row[1]);
}

void TestLogExpOptions::controls()
{
    QFETCH(int, topic);
    QFETCH(QString, name);
    QFETCH(QString, text);
    const char* dialogs[] = {"MDifferentiationExponentialOptions", "MDifferentiationExponentialOtherBaseOptions",
                             "MDifferentiationLogOptions"};
    const char* titles[] = {"Differentiation -  Natural Logarithms and Exponentials",
                            "Differentiation -  Other Base Logarithms and Exponentials", "Differentiation -  Logarithmic"};
    std::unique_ptr<MTopicGenerator> set;
    if (topic == 2)
        set = std::make_unique<G>();
    else
        set = NewSet(topic == 1);
    TopicOptionsChecks::CheckFormControl(*set->TopicOptions(), name, text, dialogs[topic], titles[topic]);
}

void TestLogExpOptions::storedRecords()
{
    // Base e: the sizes' layout with twelve int32 fields; other bases: a third size text, the base.
    {
        N set;
        const QByteArray record = SizedRecordBytes(1, 0, "5", "5", kDefaultInts);
        const QByteArray common = TopicOptionsChecks::CommonPartOf<N>(record);
        QCOMPARE(StoredSet(set), common + record);
    }
    {
        O set;
        const QByteArray record = OtherBaseRecord(1, 0, "5", "5", "5", kDefaultInts);
        const QByteArray common = TopicOptionsChecks::CommonPartOf<O>(record);
        QCOMPARE(StoredSet(set), common + record);
        set.m_settings.SetText(L::CoefficientSizeField, "10");
        set.m_settings.SetText(L::BaseSizeField, "10");
        set.m_settings.SetInt(L::StrategyField, 3);
        set.m_settings.SetInt(L::TrigFunctionsField, 1);
        QList<int32_t> ints = kDefaultInts;
        ints[3] = 3;
        ints[11] = 1;
        const QByteArray bytes = common + OtherBaseRecord(1, 0, "10", "5", "10", ints);
        QCOMPARE(StoredSet(set), bytes);
        std::unique_ptr<O> loaded = LoadedSet<O>(bytes);
        QVERIFY(loaded->m_settings == set.m_settings);
        QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
        TopicOptionsChecks::CheckFutureSchemaIsRefused<O>(common + OtherBaseRecord(2, 0, "5", "5", "5", kDefaultInts));
    }
    {
        // Logarithmic: type, coefficient size, answers, exponent size, complexity.
        G set;
        const QByteArray record = LogRecord(1, 0, "5", 0, "5", 0);
        const QByteArray common = TopicOptionsChecks::CommonPartOf<G>(record);
        QCOMPARE(StoredSet(set), common + record);
        set.m_settings.SetInt(G::QuestionTypeField, 1);
        set.m_settings.SetText(G::CoefficientSizeField, "10");
        set.m_settings.SetInt(G::AnswersField, 2);
        set.m_settings.SetInt(G::ComplexityField, 4);
        const QByteArray bytes = common + LogRecord(1, 1, "10", 2, "5", 4);
        QCOMPARE(StoredSet(set), bytes);
        std::unique_ptr<G> loaded = LoadedSet<G>(bytes);
        QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
        TopicOptionsChecks::CheckFutureSchemaIsRefused<G>(common + LogRecord(2, 0, "5", 0, "5", 0));
    }
}

void TestLogExpOptions::everyFieldIsExchanged()
{
    QFETCH(bool, otherBase);
    auto set = NewSet(otherBase);
    MTopicRecord values = set->m_settings;
    values.SetInt(L::QuestionTypeField, 1);
    for (int f = 1; f < int(values.Table().fields.size()); ++f) {
        const MTopicField& field = values.Table().fields[size_t(f)];
        if (field.kind == MTopicField::Text)
            values.SetText(f, "10");
        else
            values.SetInt(f, field.kind == MTopicField::Radio ? field.radioCount - 1 : 1 - values.Int(f));
    }
    CheckEveryFieldIsExchanged(set->TopicOptions(), values);
    G log;
    MTopicRecord logValues = log.m_settings;
    logValues.SetInt(G::QuestionTypeField, 1);
    logValues.SetText(G::CoefficientSizeField, "10");
    logValues.SetText(G::ExponentSizeField, "10");
    logValues.SetInt(G::AnswersField, 0);
    logValues.SetInt(G::ComplexityField, 5);
    CheckEveryFieldIsExchanged(log.TopicOptions(), logValues);
}

void TestLogExpOptions::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    for (int t = 0; t < 2; ++t) {
        const QString tag = t ? "other base" : "base e";
        // Below 3 no second number exists.
        QTest::newRow(qPrintable(tag + ", exponent size 2"))
            << t << int(L::ExponentSizeField) << QVariant(QString("2")) << QVariant(QString("5")) << "exponentSize \"2\"";
        QTest::newRow(qPrintable(tag + ", strategy 4")) << t << int(L::StrategyField) << QVariant(4) << QVariant(0)
                                                        << "strategy 4";
        QTest::newRow(qPrintable(tag + ", answers 3")) << t << int(L::AnswersField) << QVariant(3) << QVariant(2)
                                                       << "answers 3";
    }
    QTest::newRow("other base, base size 1") << 1 << int(L::BaseSizeField) << QVariant(QString("1"))
                                             << QVariant(QString("5")) << "baseSize \"1\"";
    QTest::newRow("logarithmic, complexity 7") << 2 << int(G::ComplexityField) << QVariant(7) << QVariant(0)
                                               << "complexity 7";
    QTest::newRow("logarithmic, exponent size 3") << 2 << int(G::ExponentSizeField) << QVariant(QString("3"))
                                                  << QVariant(QString("5")) << "exponentSize \"3\"";
}

void TestLogExpOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(int, topic);
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    if (topic == 2) {
        G model;
        MTopicRecord v = model.m_settings;
        SetStored(v, field, stored);
        CheckRepairedOnLoad<G>(TopicOptionsChecks::CommonPartOf<G>(LogRecord(1, 0, "5", 0, "5", 0)), v, field, loaded,
                               logged);
        return;
    }
    auto model = NewSet(topic == 1);
    MTopicRecord v = model->m_settings;
    SetStored(v, field, stored);
    if (topic == 1)
        CheckRepairedOnLoad<O>(TopicOptionsChecks::CommonPartOf<O>(OtherBaseRecord(1, 0, "5", "5", "5", kDefaultInts)),
                               v, field, loaded, logged);
    else
        CheckRepairedOnLoad<N>(TopicOptionsChecks::CommonPartOf<N>(SizedRecordBytes(1, 0, "5", "5", kDefaultInts)), v,
                               field, loaded, logged);
}

// ---------------------------------------------------------------- the strategy rules

void TestLogExpOptions::functionAndRuleBoxesComeBack()
{
    QFETCH(bool, otherBase);
    auto set = NewSet(otherBase);
    MTopicOptions* d = set->TopicOptions();
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    QCheckBox* logs = d->CheckBox(L::LogarithmsField);
    QCheckBox* exps = d->CheckBox(L::ExponentialsField);
    // Unchecking both function boxes checks the logarithms again.
    exps->click();
    logs->click();
    QVERIFY(logs->isChecked() && !exps->isChecked());
    QCOMPARE(d->m_settings.Int(L::LogarithmsField), 1);
    exps->click();
    logs->click();
    QVERIFY(!logs->isChecked() && exps->isChecked());
    // Unchecking all three rule boxes checks "No additional rules" again.
    d->CheckBox(L::QuotientRuleField)->click();
    d->CheckBox(L::NoAdditionalRulesField)->click();
    QVERIFY(!d->CheckBox(L::NoAdditionalRulesField)->isChecked());
    d->CheckBox(L::QuotientRuleField)->click();
    QVERIFY(d->CheckBox(L::NoAdditionalRulesField)->isChecked());
    QCOMPARE(d->m_settings.Int(L::NoAdditionalRulesField), 1);
    // With the chain rule once the layer boxes are clear and disabled.
    for (int f : {L::PositiveIntegerExponentsField, L::RootsField, L::TrigFunctionsField})
        QVERIFY(!d->CheckBox(f)->isEnabled() && !d->CheckBox(f)->isChecked());
    d->hide();
}

void TestLogExpOptions::strategiesGateTheBoxes()
{
    QFETCH(bool, otherBase);
    auto set = NewSet(otherBase);
    MTopicOptions* d = set->TopicOptions();
    const MTopicRecord& s = d->m_settings;
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    auto box = [&](int f) { return d->CheckBox(f); };
    // Twice: everything enabled, nothing checked by the rule.
    d->RadioButton(L::StrategyField, 1)->click();
    for (int f = L::NoAdditionalRulesField; f <= L::TrigFunctionsField; ++f)
        QVERIFY2(box(f)->isEnabled(), qPrintable(box(f)->objectName()));
    QVERIFY(!box(L::PositiveIntegerExponentsField)->isChecked() && !box(L::RootsField)->isChecked());
    box(L::ProductRuleField)->click();
    box(L::TrigFunctionsField)->click();
    box(L::RootsField)->click();
    // The rules of logarithms: logarithms alone, no product, no trigonometric layer; roots stay.
    d->RadioButton(L::StrategyField, 2)->click();
    QVERIFY(box(L::LogarithmsField)->isChecked() && box(L::LogarithmsField)->isEnabled());
    QVERIFY(!box(L::ExponentialsField)->isChecked() && !box(L::ExponentialsField)->isEnabled());
    QVERIFY(!box(L::ProductRuleField)->isChecked() && !box(L::ProductRuleField)->isEnabled());
    QVERIFY(!box(L::QuotientRuleField)->isEnabled());
    QVERIFY(box(L::NoAdditionalRulesField)->isChecked() && box(L::NoAdditionalRulesField)->isEnabled());
    QVERIFY(!box(L::TrigFunctionsField)->isChecked() && !box(L::TrigFunctionsField)->isEnabled());
    QVERIFY(box(L::RootsField)->isChecked() && !box(L::PositiveIntegerExponentsField)->isChecked());
    // Clearing the roots leaves neither layer: powers are checked.
    box(L::RootsField)->click();
    QVERIFY(box(L::PositiveIntegerExponentsField)->isChecked());
    QCOMPARE(s.Int(L::PositiveIntegerExponentsField), 1);
    QCOMPARE(s.Int(L::ExponentialsField), 0);
    QCOMPARE(s.Int(L::ProductRuleField), 0);
    // The rules of exponents: exponentials alone, no layer, no product.
    d->RadioButton(L::StrategyField, 3)->click();
    QVERIFY(!box(L::LogarithmsField)->isChecked() && !box(L::LogarithmsField)->isEnabled());
    QVERIFY(box(L::ExponentialsField)->isChecked() && box(L::ExponentialsField)->isEnabled());
    for (int f : {L::PositiveIntegerExponentsField, L::RootsField, L::TrigFunctionsField, L::ProductRuleField,
                  L::QuotientRuleField})
        QVERIFY2(!box(f)->isChecked() && !box(f)->isEnabled(), qPrintable(box(f)->objectName()));
    QVERIFY(box(L::NoAdditionalRulesField)->isChecked());
    // Back to the chain rule: the boxes come back enabled but stay clear; the logarithms stay off.
    d->RadioButton(L::StrategyField, 1)->click();
    for (int f : {L::PositiveIntegerExponentsField, L::RootsField, L::TrigFunctionsField, L::ProductRuleField,
                  L::QuotientRuleField, L::LogarithmsField})
        QVERIFY2(box(f)->isEnabled() && !box(f)->isChecked(), qPrintable(box(f)->objectName()));
    QCOMPARE(s.Int(L::StrategyField), 1);
    QCOMPARE(s.Int(L::LogarithmsField), 0);
    QCOMPARE(s.Int(L::ExponentialsField), 1);
    // Once: the layer boxes clear and disable, for good.
    box(L::PositiveIntegerExponentsField)->click();
    d->RadioButton(L::StrategyField, 0)->click();
    QVERIFY(!box(L::PositiveIntegerExponentsField)->isChecked() && !box(L::PositiveIntegerExponentsField)->isEnabled());
    d->RadioButton(L::StrategyField, 1)->click();
    QVERIFY(!box(L::PositiveIntegerExponentsField)->isChecked() && box(L::PositiveIntegerExponentsField)->isEnabled());
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestLogExpOptions::presetsFollowedByTheRules_data()
{
    QTest::addColumn<bool>("otherBase");
    QTest::addColumn<QStringList>("buttons");
    // From the strategy on: strategy none product quotient logs exps powers roots trig.
    QTest::addColumn<QList<int>>("expected");
    for (bool other : {false, true}) {
        const QString tag = other ? "other base" : "base e";
        QTest::newRow(qPrintable(tag + " easy")) << other << QStringList{"easy"} << QList<int>{0, 1, 0, 0, 1, 1, 0, 0, 0};
        // Medium clears both layer boxes; the rule of logarithms checks the powers again.
        QTest::newRow(qPrintable(tag + " medium")) << other << QStringList{"medium"}
                                                   << QList<int>{2, 1, 0, 0, 1, 0, 1, 0, 0};
        QTest::newRow(qPrintable(tag + " hard")) << other << QStringList{"hard"} << QList<int>{1, 1, 0, 0, 1, 1, 1, 1, 0};
        QTest::newRow(qPrintable(tag + " hard then easy")) << other << QStringList{"hard", "easy"}
                                                           << QList<int>{0, 1, 0, 0, 1, 1, 0, 0, 0};
    }
}

void TestLogExpOptions::presetsFollowedByTheRules()
{
    QFETCH(bool, otherBase);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, expected);
    auto set = NewSet(otherBase);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    // What no preset touches.
    s.SetInt(L::QuestionTypeField, 1);
    s.SetInt(L::NotationField, 2);
    s.SetInt(L::AnswersField, 0);
    s.SetInt(L::VaryLettersField, 1);
    s.SetInt(L::TrigFunctionsField, 1);
    s.SetInt(L::StrategyField, 1);
    s.SetText(L::CoefficientSizeField, "10");
    s.SetText(L::ExponentSizeField, "10");
    if (otherBase)
        s.SetText(L::BaseSizeField, "10");
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& button : buttons)
        d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(L::QuestionTypeField), 1);
    QCOMPARE(s.Int(L::NotationField), 2);
    QCOMPARE(s.Int(L::AnswersField), 0);
    QCOMPARE(s.Int(L::VaryLettersField), 1);
    QCOMPARE(s.Text(L::CoefficientSizeField), CString("5"));
    QCOMPARE(s.Text(L::ExponentSizeField), CString("5"));
    if (otherBase)
        QCOMPARE(s.Text(L::BaseSizeField), CString("5"));
    QList<int> shown;
    for (int f = L::StrategyField; f <= L::TrigFunctionsField; ++f)
        shown << s.Int(f);
    QCOMPARE(shown, expected);
    for (int f = L::NoAdditionalRulesField; f <= L::TrigFunctionsField; ++f)
        QCOMPARE(d->CheckBox(f)->isChecked(), s.Int(f) != 0);
    QVERIFY(d->GetSample(0));
    d->hide();
}

// ---------------------------------------------------------------- logarithmic

void TestLogExpOptions::logarithmicFormsAndKindsExcludeEachOther()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    const MTopicRecord& s = d->m_settings;
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    auto form = [&](int i) { return d->RadioButton(G::AnswersField, i); };
    auto kind = [&](int i) { return d->RadioButton(G::ComplexityField, i); };
    QVERIFY(form(1)->isEnabled() && kind(3)->isEnabled());
    // Simplified or both grey out three parts, four parts and "Any".
    form(1)->click();
    for (int i : {3, 4, 5})
        QVERIFY(!kind(i)->isEnabled());
    QVERIFY(kind(2)->isEnabled());
    form(2)->click();
    QVERIFY(!kind(4)->isEnabled());
    form(0)->click();
    for (int i : {3, 4, 5})
        QVERIFY(kind(i)->isEnabled());
    // Those kinds grey out the simplified forms; two parts do not.
    for (int i : {3, 4, 5}) {
        kind(i)->click();
        QVERIFY(!form(1)->isEnabled() && !form(2)->isEnabled() && form(0)->isEnabled());
        QCOMPARE(s.Int(G::ComplexityField), i);
    }
    kind(2)->click();
    QVERIFY(form(1)->isEnabled() && form(2)->isEnabled());
    QCOMPARE(s.Int(G::AnswersField), 0);
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestLogExpOptions::logarithmicPresets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("complexity");
    QTest::newRow("easy") << "easy" << 0;
    QTest::newRow("medium") << "medium" << 1;
    QTest::newRow("hard") << "hard" << 2;
}

void TestLogExpOptions::logarithmicPresets()
{
    QFETCH(QString, button);
    QFETCH(int, complexity);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::AnswersField, 0);
    s.SetInt(G::ComplexityField, 4);
    s.SetText(G::CoefficientSizeField, "10");
    s.SetText(G::ExponentSizeField, "10");
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(G::ComplexityField), complexity);
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::AnswersField), 0);
    QCOMPARE(s.Text(G::CoefficientSizeField), CString("5"));
    QCOMPARE(s.Text(G::ExponentSizeField), CString("5"));
    QVERIFY(d->RadioButton(G::ComplexityField, complexity)->isChecked());
    QVERIFY(d->RadioButton(G::AnswersField, 1)->isEnabled());
    d->hide();
}

void TestLogExpOptions::logarithmicStoredKindsStayAsTheyAre()
{
    // A stored record with four parts and both forms shows both selections, each group greyed where the
    // other rules, and makes its questions as stored.
    G stored;
    stored.m_settings.SetInt(G::AnswersField, 2);
    stored.m_settings.SetInt(G::ComplexityField, 4);
    std::unique_ptr<G> set = LoadedSet<G>(StoredSet(stored));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->RadioButton(G::AnswersField, 2)->isChecked() && !d->RadioButton(G::AnswersField, 2)->isEnabled());
    QVERIFY(d->RadioButton(G::ComplexityField, 4)->isChecked() && !d->RadioButton(G::ComplexityField, 4)->isEnabled());
    QCOMPARE(d->m_settings.Int(G::AnswersField), 2);
    QCOMPARE(d->m_settings.Int(G::ComplexityField), 4);
    d->hide();
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(*set, 4, q, question);
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(set->LastKind(), 4);
}

} // namespace log_exp_options_test

WS_TEST_MAIN(log_exp_options_test::TestLogExpOptions)
#include "tst_LogExpOptions.moc"
