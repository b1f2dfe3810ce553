// Implicit differentiation's options: the form, its controls and the note with its daggers, the record
// of version 2 byte for byte, version 1 read as "in general" and stored back as version 2, the
// exchange of every field, the repair of stored sizes, the rules as click sequences, and the presets.
#include "TestMain.h"
#include "RuleOptionChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDifferentiationImplicitGenerator.h"
#include "MDifferentiationImplicitOptions.h"

#include "MLoadingFutureVersionException.h"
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

namespace implicit_options_test {

using G = MDifferentiationImplicitGenerator;
using namespace rule_option_checks;

const int kYFields[] = {G::OneYField, G::TwoYField, G::OneMixedXYField, G::TwoMixedXYField, G::OneYOneMixedXYField};
const int kRuleFields[] = {G::NoAdditionalRulesField, G::ProductRuleField, G::QuotientRuleField,
                           G::ChainRulePowerField,    G::ChainRuleTrigField, G::ChainRuleExpLogField};

// version, type, the two sizes, fields 4 to 17 and, from version 2, the find mode.
QByteArray RecordBytes(int32_t version, int32_t type, const char* c, const char* e, const QList<int32_t>& fourteen,
                       int find)
{
    QList<int32_t> fields = fourteen;
    if (version >= 2)
        fields << find;
    return SizedRecordBytes(version, type, c, e, fields);
}

const QList<int32_t> kDefaults{0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};

QByteArray CommonPart()
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(2, 0, "5", "3", kDefaults, 0));
}

class TestImplicitOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void form();
    void controls_data();
    void controls();
    void storedRecord();
    void versionsOfTheRecord_data();
    void versionsOfTheRecord();
    void everyFieldIsExchanged();
    void storedValuesAreRepaired_data();
    void storedValuesAreRepaired();
    void atAPointShutsOffTrigonometry();
    void secondDerivativeLeavesThreeChoices();
    void productAndQuotientNeedFourTerms();
    void twoYClearsTheChainRules();
    void presets_data();
    void presets();
};

void TestImplicitOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestImplicitOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDifferentiationImplicitOptions*>(d));
    QVERIFY2(d->width() >= 1016 && d->height() >= 706, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->title(), QString("Complexity"));
    const struct {
        const char* group;
        QStringList buttons;
    } groups[] = {{"buttonGroup22", {"IDC_FORMATY", "IDC_FORMATFX"}},
                  {"buttonGroupDerivativeType", {"radioButtonGeneral", "radioButtonAtAPoint"}},
                  {"buttonGroup24", {"IDC_RADIO_ORDER_ONE", "IDC_RADIO_ORDER_TWO"}},
                  {"buttonGroup23", {"IDC_RADIO_THREE_T_TERM", "IDC_RADIO_FOUR_T_TERM", "IDC_RADIO_ANY_T_TERM"}}};
    for (const auto& g : groups) {
        auto* group = d->findChild<QButtonGroup*>(g.group);
        QVERIFY2(group, g.group);
        QStringList names;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        QCOMPARE(names, g.buttons);
    }
    for (const auto& combo : {std::make_pair(int(G::CoefficientSizeField), QStringList{"5", "10"}),
                              std::make_pair(int(G::ExponentSizeField), QStringList{"3", "4", "5", "10"})}) {
        QStringList items;
        for (int i = 0; i < d->ComboBox(combo.first)->count(); ++i)
            items << d->ComboBox(combo.first)->itemText(i);
        QCOMPARE(items, combo.second);
        QCOMPARE(d->ComboBox(combo.first)->width(), 50);
    }
}

void TestImplicitOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {
        {"label_52", "Notation:"},
        {"IDC_FORMATY", "Leibniz"},
        {"IDC_FORMATFX", "Lagrange"},
        {"label_53", "Coefficient size:"},
        {"label_54", "Exponent size:"},
        {"label", "Find derivative:"},
        {"radioButtonGeneral", "In general"},
        {"radioButtonAtAPoint", "At a point"},
        {"label_56", "Derivative order:"},
        {"IDC_RADIO_ORDER_ONE", "One"},
        {"IDC_RADIO_ORDER_TWO", "Two (neatly solvable)"},
        {"label_55", "Number of terms:"},
        {"IDC_RADIO_THREE_T_TERM", "Three"},
        {"IDC_RADIO_FOUR_T_TERM", "Four"},
        {"IDC_RADIO_ANY_T_TERM", "Either"},
        {"label_57", "Number of terms containing y:"},
        {"IDC_CHECK_ONE_Y", "One y"},
        {"IDC_CHECK_TWO_Y", "Two y"},
        {"IDC_CHECK_Y_XY", "One y, one mixed xy"},
        {"IDC_CHECK_ONE_XY", "One mixed xy"},
        {"IDC_CHECK_TWO_XY", "Two mixed xy"},
        {"label_58", "Each problem also requires application of one of the following:"},
        {"IDC_CHECK_NEITHER_RULE", "No additional rules"},
        {"IDC_CHECK_CHAIN", "Chain rule (General power rule)"},
        {"IDC_CHECK_PRODUCT", "Product rule\u2020"},
        {"IDC_CHECK_TRIG", "Chain rule (Trigonometric functions)"},
        {"IDC_CHECK_QUOTIENT", "Quotient rule\u2020"},
        {"IDC_CHECK_EXP", "Chain rule (Exponentials and Logs)"},
        {"label_59", "\u2020 Answers may vary.  Given answer assumes equation not changed before \ndifferentiating.  "
                     "Caution using multiple choice."}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString::fromUtf8(row[1]);
}

void TestImplicitOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    TopicOptionsChecks::CheckFormControl(*set.TopicOptions(), name, text, "MDifferentiationImplicitOptions",
                                         "Differentiation -  Implicit");
    // The daggers are the one character U+2020.
    if (text.contains(QChar(0x2020)))
        QCOMPARE(text.count(QChar(0x2020)), 1);
}

void TestImplicitOptions::storedRecord()
{
    G set;
    QCOMPARE(StoredSet(set), CommonPart() + RecordBytes(2, 0, "5", "3", kDefaults, 0));
    MTopicRecord& r = set.m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::CoefficientSizeField, "10");
    r.SetText(G::ExponentSizeField, "4");
    const QList<int32_t> fourteen{2, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0};
    for (int i = 0; i < 14; ++i)
        r.SetInt(G::NumTermsField + i, fourteen[i]);
    r.SetInt(G::FindDerivativeField, 1);
    const QByteArray bytes = CommonPart() + RecordBytes(2, 1, "10", "4", fourteen, 1);
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == set.m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestImplicitOptions::versionsOfTheRecord_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("version 2") << 2 << false;
    QTest::newRow("version 1 asks in general") << 1 << false;
    QTest::newRow("version 0 reads as 1") << 0 << false;
    QTest::newRow("version 3 is refused") << 3 << true;
}

void TestImplicitOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QList<int32_t> fourteen{1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool thrown = false;
    try {
        auto loaded = LoadedSet<G>(CommonPart() + RecordBytes(version, 0, "10", "5", fourteen, 1));
        QCOMPARE(loaded->m_settings.Int(G::FindDerivativeField), version >= 2 ? 1 : 0);
        QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(2, 0, "10", "5", fourteen, version >= 2 ? 1 : 0));
    } catch (MLoadingFutureVersionException&) {
        thrown = true;
    }
    QCOMPARE(thrown, refused);
}

void TestImplicitOptions::everyFieldIsExchanged()
{
    G set;
    MTopicRecord values = set.m_settings;
    values.SetInt(G::QuestionTypeField, 1);
    values.SetText(G::CoefficientSizeField, "10");
    values.SetText(G::ExponentSizeField, "5");
    values.SetInt(G::NumTermsField, 2);
    values.SetInt(G::DerivativeOrderField, 1);
    values.SetInt(G::NotationField, 1);
    for (int f = G::OneYField; f <= G::ChainRuleExpLogField; ++f)
        values.SetInt(f, 1 - values.Int(f));
    values.SetInt(G::FindDerivativeField, 1);
    CheckEveryFieldIsExchanged(set.TopicOptions(), values);
}

void TestImplicitOptions::storedValuesAreRepaired_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    // An exponent size below 2 would leave the terms no distinct degrees.
    QTest::newRow("exponent size 1") << int(G::ExponentSizeField) << QVariant("1") << QVariant("3")
                                     << "exponentSize \"1\"";
    QTest::newRow("coefficient size 7") << int(G::CoefficientSizeField) << QVariant("7") << QVariant("5")
                                        << "coefficientSize \"7\"";
    QTest::newRow("terms 3") << int(G::NumTermsField) << QVariant(3) << QVariant(0) << "numTerms 3";
    QTest::newRow("find 2") << int(G::FindDerivativeField) << QVariant(2) << QVariant(0) << "findDerivative 2";
    QTest::newRow("no y box") << int(G::OneYField) << QVariant(0) << QVariant(1) << "oneY 0 becomes 1";
    QTest::newRow("no rule box") << int(G::NoAdditionalRulesField) << QVariant(0) << QVariant(1)
                                 << "noAdditionalRules 0 becomes 1";
}

void TestImplicitOptions::storedValuesAreRepaired()
{
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    G model;
    MTopicRecord v = model.m_settings;
    SetStored(v, field, stored);
    CheckRepairedOnLoad<G>(CommonPart(), v, field, loaded, logged);
}

void TestImplicitOptions::atAPointShutsOffTrigonometry()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* trig = d->CheckBox(G::ChainRuleTrigField);
    trig->click();
    QCOMPARE(d->m_settings.Int(G::ChainRuleTrigField), 1);
    d->RadioButton(G::FindDerivativeField, 1)->click();
    QVERIFY(!trig->isChecked() && !trig->isEnabled());
    QCOMPARE(d->m_settings.Int(G::ChainRuleTrigField), 0);
    d->RadioButton(G::FindDerivativeField, 0)->click();
    QVERIFY(trig->isEnabled() && !trig->isChecked());
    d->hide();
}

void TestImplicitOptions::secondDerivativeLeavesThreeChoices()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    d->RadioButton(G::NumTermsField, 1)->click();
    d->CheckBox(G::TwoYField)->click();
    d->RadioButton(G::DerivativeOrderField, 1)->click();
    const MTopicRecord& s = d->m_settings;
    QCOMPARE(s.Int(G::NumTermsField), 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!d->RadioButton(G::NumTermsField, i)->isEnabled());
    QVERIFY(d->CheckBox(G::OneYField)->isChecked() && d->CheckBox(G::OneYField)->isEnabled());
    QVERIFY(d->CheckBox(G::NoAdditionalRulesField)->isChecked() && d->CheckBox(G::NoAdditionalRulesField)->isEnabled());
    for (int f : {G::TwoYField, G::OneMixedXYField, G::TwoMixedXYField, G::OneYOneMixedXYField})
        QVERIFY(!d->CheckBox(f)->isChecked() && !d->CheckBox(f)->isEnabled());
    for (int i = 1; i < 6; ++i)
        QVERIFY(!d->CheckBox(kRuleFields[i])->isChecked() && !d->CheckBox(kRuleFields[i])->isEnabled());
    QCOMPARE(s.Int(G::TwoYField), 0);
    // Back to the first derivative: available again, still unchecked, as the other rules allow.
    d->RadioButton(G::DerivativeOrderField, 0)->click();
    for (int i = 0; i < 3; ++i)
        QVERIFY(d->RadioButton(G::NumTermsField, i)->isEnabled());
    QVERIFY(d->CheckBox(G::TwoYField)->isEnabled() && !d->CheckBox(G::TwoYField)->isChecked());
    QVERIFY(d->CheckBox(G::ChainRulePowerField)->isEnabled());
    QVERIFY(!d->CheckBox(G::ProductRuleField)->isEnabled());
    d->hide();
}

void TestImplicitOptions::productAndQuotientNeedFourTerms()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* product = d->CheckBox(G::ProductRuleField);
    QCheckBox* quotient = d->CheckBox(G::QuotientRuleField);
    QVERIFY(!product->isEnabled() && !quotient->isEnabled());
    d->RadioButton(G::NumTermsField, 1)->click();
    QVERIFY(product->isEnabled() && quotient->isEnabled());
    product->click();
    QCOMPARE(d->m_settings.Int(G::ProductRuleField), 1);
    d->RadioButton(G::NumTermsField, 2)->click();
    QVERIFY(!product->isEnabled() && !product->isChecked());
    d->RadioButton(G::NumTermsField, 1)->click();
    d->CheckBox(G::OneYOneMixedXYField)->click();
    QVERIFY(!product->isEnabled() && !quotient->isEnabled());
    d->hide();
}

void TestImplicitOptions::twoYClearsTheChainRules()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    d->CheckBox(G::ChainRulePowerField)->click();
    d->CheckBox(G::NoAdditionalRulesField)->click();
    QCOMPARE(d->m_settings.Int(G::NoAdditionalRulesField), 0);
    d->CheckBox(G::TwoYField)->click();
    for (int f : {G::ChainRulePowerField, G::ChainRuleTrigField, G::ChainRuleExpLogField})
        QVERIFY(!d->CheckBox(f)->isChecked() && !d->CheckBox(f)->isEnabled());
    // Every rule box clear: "No additional rules" again.
    QVERIFY(d->CheckBox(G::NoAdditionalRulesField)->isChecked());
    QCOMPARE(d->m_settings.Int(G::NoAdditionalRulesField), 1);
    // Every y box clear: "One y" again.
    d->CheckBox(G::OneYField)->click();
    d->CheckBox(G::TwoYField)->click();
    QVERIFY(d->CheckBox(G::OneYField)->isChecked());
    QVERIFY(d->CheckBox(G::ChainRulePowerField)->isEnabled());
    d->hide();
}

void TestImplicitOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("terms");
    QTest::addColumn<QList<int>>("yBoxes");
    QTest::newRow("easy") << "easy" << 0 << QList<int>{1, 0, 0, 0, 0};
    QTest::newRow("medium") << "medium" << 1 << QList<int>{0, 1, 0, 0, 0};
    QTest::newRow("hard") << "hard" << 1 << QList<int>{0, 0, 0, 1, 1};
}

void TestImplicitOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, terms);
    QFETCH(QList<int>, yBoxes);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::NotationField, 1);
    s.SetInt(G::FindDerivativeField, 1);
    s.SetText(G::CoefficientSizeField, "10");
    s.SetText(G::ExponentSizeField, "10");
    s.SetInt(G::ChainRuleExpLogField, 1);
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::NotationField), 1);
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(s.Int(G::FindDerivativeField), 0);
    QCOMPARE(s.Int(G::DerivativeOrderField), 0);
    QCOMPARE(s.Text(G::CoefficientSizeField), CString("5"));
    QCOMPARE(s.Text(G::ExponentSizeField), CString("3"));
    QCOMPARE(s.Int(G::NumTermsField), terms);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(s.Int(kYFields[i]), yBoxes[i]);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(s.Int(kRuleFields[i]), i == 0 ? 1 : 0);
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace implicit_options_test

WS_TEST_MAIN(implicit_options_test::TestImplicitOptions)
#include "tst_ImplicitOptions.moc"
