// The power rule's options: the form and its controls, the stored record byte for byte, the exchange
// of every field, the repair of values no control offers, the kind rules and the presets.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationPowerRuleGenerator.h"
#include "MDifferentiationPowerRuleOptions.h"
#include "MTopicFieldTable.h"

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
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <memory>

namespace power_rule_options_test {

using G = MDifferentiationPowerRuleGenerator;

// The record after the set's common fields: version, question type, the two sizes, fifteen int32.
QByteArray RecordBytes(int32_t version, int32_t type, const char* coefficientSize, const char* exponentSize,
                       const QList<int32_t>& fifteen)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(coefficientSize);
        ar.WriteString(exponentSize);
        for (int32_t v : fifteen)
            ar.WriteInt32(v);
    });
}

const QList<int32_t> kDefaultFifteen{0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};

QByteArray CommonPart()
{
    G set;
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - RecordBytes(1, 0, "5", "5", kDefaultFifteen).size());
}

QString ButtonText(QWidget* dialog, const char* name)
{
    auto* button = dialog->findChild<QAbstractButton*>(name);
    return button ? button->text() : QString("(no %1)").arg(name);
}

class TestPowerRuleOptions : public QObject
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
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();
    void comboWithoutSelectionStillDraws();
    void oneKindStaysChecked_data();
    void oneKindStaysChecked();
    void presets_data();
    void presets();
};

void TestPowerRuleOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestPowerRuleOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDifferentiationPowerRuleOptions*>(d));
    QCOMPARE(d->windowTitle(), QString("Differentiation -  Power Rule"));
    QCOMPARE(d->objectName(), QString("MDifferentiationPowerRuleOptions"));
    QVERIFY2(d->width() >= 1016 && d->height() >= 635, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 500));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->title(), QString("Complexity"));
    for (const char* combo : {"IDC_COMBO_COEF_SIZE", "IDC_COMBO_EXP_SIZE"}) {
        auto* box = d->findChild<QComboBox*>(combo);
        QVERIFY(box);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, (QStringList{"5", "10", "20"}));
        QCOMPARE(box->currentText(), QString("5"));
        QCOMPARE(box->size(), QSize(50, 21));
    }
    const struct {
        const char* group;
        QStringList buttons;
    } groups[] = {{"buttonGroup32", {"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"}},
                  {"buttonGroup33", {"IDC_RADIO_UNSIMPLIFIED", "IDC_RADIO_SIMPLIFIED", "IDC_RADIO_BOTH_SIMP"}},
                  {"buttonGroup34", {"IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM", "IDC_RADIO_R_TERM"}}};
    for (const auto& g : groups) {
        auto* group = d->findChild<QButtonGroup*>(g.group);
        QVERIFY2(group, g.group);
        QStringList names;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        QCOMPARE(names, g.buttons);
        QVERIFY(group->buttons().first()->isChecked());
    }
}

void TestPowerRuleOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"label_66", "Notation:"},
                             {"IDC_FORMATY", "Leibniz"},
                             {"IDC_FORMATFX", "Lagrange"},
                             {"IDC_FORMATBOTH", "Either"},
                             {"label_67", "Answers:"},
                             {"IDC_RADIO_UNSIMPLIFIED", "Unsimplified"},
                             {"IDC_RADIO_SIMPLIFIED", "Simplified"},
                             {"IDC_RADIO_BOTH_SIMP", "Both"},
                             {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
                             {"label_68", "Coefficient size:"},
                             {"label_69", "Exponent size:"},
                             {"label_70", "Number of terms:"},
                             {"IDC_RADIO_ONE_TERM", "One"},
                             {"IDC_RADIO_TWO_TERM", "Two"},
                             {"IDC_RADIO_THREE_TERM", "Three"},
                             {"IDC_RADIO_R_TERM", "Any"},
                             {"label_71", "Coefficients:"},
                             {"IDC_CHECK_INT_COEF", "Integer"},
                             {"IDC_CHECK_ABC_COEF", "Integer with constant (a, b, or c)"},
                             {"IDC_CHECK_FRACT_COEF", "Rational"},
                             {"IDC_CHECK_IRR_COEF", "Irrational"},
                             {"label_72", "Exponents:"},
                             {"IDC_CHECK_CONSTANTS", "Zero (constant term)"},
                             {"IDC_CHECK_POS_INT_EXP", "Positive integer"},
                             {"IDC_CHECK_NEGATIVE_EXPONENTS", "Negative integer"},
                             {"IDC_CHECK_FRACTIONAL_TERMS", "Integer in denominator"},
                             {"IDC_CHECK_FRACTIONAL_EXPONENTS", "Rational"},
                             {"IDC_CHECK_ROOTS", "Rational (radical form)"},
                             {"IDC_CHECK_ABC_EXP", "Integer with constant (a, b, or c)"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void TestPowerRuleOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    QWidget* d = set.TopicOptions();
    QObject* control = d->findChild<QObject*>(name);
    QVERIFY2(control, qPrintable(name));
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(ButtonText(d, name.toLatin1().constData()), text);
}

void TestPowerRuleOptions::storedRecord()
{
    G set;
    const QByteArray common = CommonPart();
    QCOMPARE(StoredSet(set), common + RecordBytes(1, 0, "5", "5", kDefaultFifteen));
    MTopicRecord& r = set.m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::CoefficientSizeField, "10");
    r.SetText(G::ExponentSizeField, "20");
    const int32_t values[] = {3, 2, 2, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
    for (int i = 0; i < 15; ++i)
        r.SetInt(G::NumTermsField + i, values[i]);
    const QByteArray bytes = common + RecordBytes(1, 1, "10", "20", {3, 2, 2, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1});
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestPowerRuleOptions::versionsOfTheRecord_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("version 1") << 1 << false;
    QTest::newRow("version 0 reads as 1") << 0 << false;
    QTest::newRow("version -3 reads as 1") << -3 << false;
    QTest::newRow("version 2 is refused") << 2 << true;
}

void TestPowerRuleOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QList<int32_t> fifteen{1, 1, 2, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    const QByteArray bytes = CommonPart() + RecordBytes(version, 1, "10", "5", fifteen);
    bool thrown = false;
    try {
        auto loaded = LoadedSet<G>(bytes);
        QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(1, 1, "10", "5", fifteen));
    } catch (MLoadingFutureVersionException&) {
        thrown = true;
    }
    QCOMPARE(thrown, refused);
}

void TestPowerRuleOptions::everyFieldIsExchanged()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& r = d->m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::CoefficientSizeField, "20");
    r.SetText(G::ExponentSizeField, "10");
    r.SetInt(G::NumTermsField, 3);
    r.SetInt(G::NotationField, 2);
    r.SetInt(G::AnswersField, 0);
    for (int f = G::VaryLettersField; f <= G::CoefConstantField; ++f)
        r.SetInt(f, 1 - r.Int(f));
    const MTopicRecord expected = r;
    d->UpdateData(false);
    QVERIFY(d->RadioButton(G::QuestionTypeField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::NumTermsField, 3)->isChecked());
    QVERIFY(d->RadioButton(G::NotationField, 2)->isChecked());
    QVERIFY(d->RadioButton(G::AnswersField, 0)->isChecked());
    QCOMPARE(d->ComboBox(G::CoefficientSizeField)->currentText(), QString("20"));
    QCOMPARE(d->ComboBox(G::ExponentSizeField)->currentText(), QString("10"));
    for (int f = G::VaryLettersField; f <= G::CoefConstantField; ++f)
        QCOMPARE(d->CheckBox(f)->isChecked(), expected.Int(f) != 0);
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
}

void TestPowerRuleOptions::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("five terms in three slots") << int(G::NumTermsField) << QVariant(4) << QVariant(0) << "numTerms 4";
    QTest::newRow("terms -1") << int(G::NumTermsField) << QVariant(-1) << QVariant(0) << "numTerms -1";
    QTest::newRow("notation 3") << int(G::NotationField) << QVariant(3) << QVariant(0) << "notation 3";
    QTest::newRow("answers 7") << int(G::AnswersField) << QVariant(7) << QVariant(1) << "answers 7";
    QTest::newRow("question type 2") << int(G::QuestionTypeField) << QVariant(2) << QVariant(0) << "questionType 2";
    QTest::newRow("coefficient size 1 with irrational coefficients")
        << int(G::CoefficientSizeField) << QVariant(QString("1")) << QVariant(QString("5")) << "coefficientSize \"1\"";
    QTest::newRow("coefficient size empty") << int(G::CoefficientSizeField) << QVariant(QString(""))
                                            << QVariant(QString("5")) << "coefficientSize \"\"";
    QTest::newRow("exponent size 30") << int(G::ExponentSizeField) << QVariant(QString("30")) << QVariant(QString("5"))
                                      << "exponentSize \"30\"";
    QTest::newRow("no exponent kind") << int(G::ExpPositiveField) << QVariant(0) << QVariant(1) << "expPositive 0 becomes 1";
    QTest::newRow("no coefficient kind") << int(G::CoefIntegerField) << QVariant(0) << QVariant(1)
                                         << "coefInteger 0 becomes 1";
}

void TestPowerRuleOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    ReadableLog log;
    G model;
    MTopicRecord v = model.m_settings;
    v.SetInt(G::CoefIrrationalField, 1);
    v.SetInt(G::CoefIntegerField, 0);
    if (field == G::CoefIntegerField)
        v.SetInt(G::CoefIrrationalField, 0);
    const bool text = field == G::CoefficientSizeField || field == G::ExponentSizeField;
    if (text)
        v.SetText(field, CString(stored.toString().toUtf8().constData()));
    else
        v.SetInt(field, stored.toInt());
    auto set = LoadedSet<G>(StoredSet(model).left(CommonPart().size()) + Store([&](CArchive& ar) { v.Store(ar); }));
    if (text)
        QCOMPARE(QString::fromUtf8(set->m_settings.Text(field).GetString()), loaded.toString());
    else
        QCOMPARE(int(set->m_settings.Int(field)), loaded.toInt());
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // Opening its options shows the repaired values and makes the samples without hanging.
    MTopicOptions* d = set->TopicOptions();
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "opening the repaired options");
        d->show();
    }
    QVERIFY(d->GetSample(3));
    if (text)
        QCOMPARE(d->ComboBox(field)->currentText(), loaded.toString());
    else if (field >= G::VaryLettersField)
        QVERIFY(d->CheckBox(field)->isChecked());
    else
        QVERIFY(d->RadioButton(field, loaded.toInt())->isChecked());
    d->hide();
}

void TestPowerRuleOptions::comboWithoutSelectionStillDraws()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->m_settings.SetInt(G::CoefIrrationalField, 1);
    d->m_settings.SetInt(G::CoefIntegerField, 0);
    d->UpdateData(false);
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
    const bool exponent = last <= G::ExpConstantField;
    d->m_settings.SetInt(exponent ? G::ExpPositiveField : G::CoefIntegerField, 0);
    d->m_settings.SetInt(last, 1);
    d->show();
    d->CheckBox(last)->click();
    QVERIFY(d->CheckBox(fallback)->isChecked());
    QCOMPARE(d->m_settings.Int(fallback), 1);
    QCOMPARE(d->CheckBox(last)->isChecked(), last == fallback);
    d->hide();
}

void TestPowerRuleOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("terms");
    QTest::addColumn<int>("negative");
    QTest::addColumn<int>("rational");
    QTest::addColumn<int>("rationalCoefficients");
    QTest::newRow("easy") << "easy" << 0 << 0 << 0 << 0;
    QTest::newRow("medium") << "medium" << 1 << 1 << 0 << 1;
    QTest::newRow("hard") << "hard" << 2 << 1 << 1 << 1;
}

void TestPowerRuleOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, terms);
    QFETCH(int, negative);
    QFETCH(int, rational);
    QFETCH(int, rationalCoefficients);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    // What a preset leaves alone, and what it puts back.
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::NotationField, 2);
    s.SetInt(G::AnswersField, 2);
    s.SetInt(G::VaryLettersField, 1);
    s.SetText(G::CoefficientSizeField, "20");
    s.SetText(G::ExponentSizeField, "10");
    for (int f : {G::ExpRadicalField, G::ExpDenominatorField, G::ExpZeroField, G::ExpConstantField,
                  G::CoefIrrationalField, G::CoefConstantField})
        s.SetInt(f, 1);
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::NotationField), 2);
    QCOMPARE(s.Int(G::AnswersField), 2);
    QCOMPARE(s.Int(G::VaryLettersField), 1);
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(s.Text(G::CoefficientSizeField), CString("5"));
    QCOMPARE(s.Text(G::ExponentSizeField), CString("5"));
    QCOMPARE(s.Int(G::NumTermsField), terms);
    QCOMPARE(s.Int(G::ExpPositiveField), 1);
    QCOMPARE(s.Int(G::ExpNegativeField), negative);
    QCOMPARE(s.Int(G::ExpRationalField), rational);
    QCOMPARE(s.Int(G::CoefIntegerField), 1);
    QCOMPARE(s.Int(G::CoefRationalField), rationalCoefficients);
    for (int f : {G::ExpRadicalField, G::ExpDenominatorField, G::ExpZeroField, G::ExpConstantField,
                  G::CoefIrrationalField, G::CoefConstantField})
        QCOMPARE(s.Int(f), 0);
    QVERIFY(d->RadioButton(G::NumTermsField, terms)->isChecked());
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace power_rule_options_test

WS_TEST_MAIN(power_rule_options_test::TestPowerRuleOptions)
#include "tst_PowerRuleOptions.moc"
