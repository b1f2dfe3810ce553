// The product and quotient rules' options, which share one record, one form and one set of presets:
// each dialog's names, texts and sizes, the differences between the two forms, the answer form a new
// dialog shows, the stored record byte for byte, its versions, the exchange of every field, the repair
// of values no control offers and the presets.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "RuleOptionChecks.h"
#include "TopicOptionsChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationProductRuleGenerator.h"
#include "MDifferentiationProductRuleOptions.h"
#include "MDifferentiationQuotientRuleGenerator.h"
#include "MDifferentiationQuotientRuleOptions.h"
#include "MTopicFieldTable.h"

#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <memory>

namespace product_quotient_options {

using P = MDifferentiationProductRuleGenerator;
using Q = MDifferentiationQuotientRuleGenerator;
using namespace rule_option_checks;

// A set of either rule, made by its class name.
std::unique_ptr<MTopicGenerator> NewRuleSet(bool quotient)
{
    if (quotient)
        return std::make_unique<Q>();
    return std::make_unique<P>();
}

std::unique_ptr<MTopicGenerator> LoadedRuleSet(bool quotient, const QByteArray& bytes)
{
    if (quotient)
        return LoadedSet<Q>(bytes);
    return LoadedSet<P>(bytes);
}

// The record after the set's common fields: version, question type, the two sizes, five int32.
QByteArray RecordBytes(int32_t version, int32_t type, const char* coefficientSize, const char* exponentSize,
                       const QList<int32_t>& five)
{
    return SizedRecordBytes(version, type, coefficientSize, exponentSize, five);
}

const QList<int32_t> kDefaultFive{0, 0, 2, 0, 0};

QByteArray CommonPart(bool quotient)
{
    const QByteArray record = RecordBytes(1, 0, "5", "5", kDefaultFive);
    return quotient ? TopicOptionsChecks::CommonPartOf<Q>(record) : TopicOptionsChecks::CommonPartOf<P>(record);
}

// The fixed or expanding spacers of a layout and the layouts inside it, in order: their widths.
void SpacerWidths(QLayout* layout, QList<int>& widths)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem())
            widths << spacer->sizeHint().width();
        else if (item->layout())
            SpacerWidths(item->layout(), widths);
    }
}

// The layout holding the widget directly, searched from the top layout down.
QLayout* LayoutHolding(QLayout* layout, QWidget* widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return layout;
        if (QLayout* inner = LayoutHolding(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

class TestProductQuotientOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void controls_data();
    void controls();
    void formsDiffer_data();
    void formsDiffer();
    void newDialogShowsBoth_data();
    void newDialogShowsBoth();
    void storedRecord_data();
    void storedRecord();
    void versionsOfTheRecord_data();
    void versionsOfTheRecord();
    void everyFieldIsExchanged_data();
    void everyFieldIsExchanged();
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();
    void comboWithoutSelectionStillDraws_data();
    void comboWithoutSelectionStillDraws();
    void presets_data();
    void presets();
};

void TestProductQuotientOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestProductQuotientOptions::controls_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* shared[][2] = {{"IDC_FORMATY", "Leibniz"},
                               {"IDC_FORMATFX", "Lagrange"},
                               {"IDC_FORMATBOTH", "Either"},
                               {"IDC_RADIO_UNSIMPLIFIED", "Unsimplified"},
                               {"IDC_RADIO_SIMPLIFIED", "Simplified"},
                               {"IDC_RADIO_BOTH_SIMP", "Both"},
                               {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
                               {"IDC_RADIO_R_TERM", "Any"},
                               {"IDC_CHECK_EXP_OTHER", "Include different term types"}};
    const char* product[][2] = {{"label_78", "Notation:"},
                                {"label_79", "Answers:"},
                                {"label_80", "Coefficient size:"},
                                {"label_81", "Exponent size:"},
                                {"label_82", "Terms multiplied:"},
                                {"IDC_RADIO_THREE_TERM", "One x two or two x one"},
                                {"IDC_RADIO_FOUR_TERM", "Two x two"},
                                {"IDC_RADIO_FIVE_TERM", "Two x three or three x two"}};
    const char* quotient[][2] = {{"label_1", "Notation:"},
                                 {"label_2", "Answers:"},
                                 {"label_3", "Coefficient size:"},
                                 {"label_4", "Exponent size:"},
                                 {"label_5", "Terms divided:"},
                                 {"IDC_RADIO_THREE_TERM", "One / two"},
                                 {"IDC_RADIO_FOUR_TERM", "Two / two"},
                                 {"IDC_RADIO_FIVE_TERM", "Three / two"}};
    for (bool q : {false, true}) {
        const char* rule = q ? "quotient" : "product";
        for (const auto& row : shared)
            QTest::addRow("%s %s", rule, row[0]) << q << QString(row[0]) << QString(row[1]);
        for (const auto& row : (q ? quotient : product))
            QTest::addRow("%s %s", rule, row[0]) << q << QString(row[0]) << QString(row[1]);
    }
}

void TestProductQuotientOptions::controls()
{
    QFETCH(bool, quotient);
    QFETCH(QString, name);
    QFETCH(QString, text);
    std::unique_ptr<MTopicGenerator> set = NewRuleSet(quotient);
    TopicOptionsChecks::CheckFormControl(*set->TopicOptions(), name, text,
                                         quotient ? "MDifferentiationQuotientRuleOptions" : "MDifferentiationProductRuleOptions",
                                         quotient ? "Differentiation -  Quotient Rule" : "Differentiation -  Product Rule");
}

void TestProductQuotientOptions::formsDiffer_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("sizeGap");
    QTest::addColumn<int>("termsSpacer");
    QTest::newRow("product") << false << "MDifferentiationProductRuleOptions" << "Differentiation -  Product Rule"
                             << QStringList{"buttonGroup38", "buttonGroup39", "buttonGroup40"} << 60 << 40;
    QTest::newRow("quotient") << true << "MDifferentiationQuotientRuleOptions" << "Differentiation -  Quotient Rule"
                              << QStringList{"buttonGroup1", "buttonGroup2", "buttonGroup3"} << 40 << 0;
}

void TestProductQuotientOptions::formsDiffer()
{
    QFETCH(bool, quotient);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QStringList, groups);
    QFETCH(int, sizeGap);
    QFETCH(int, termsSpacer);
    std::unique_ptr<MTopicGenerator> set = NewRuleSet(quotient);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(QString(d->metaObject()->className()), className);
    QCOMPARE(d->objectName(), className);
    QCOMPARE(d->windowTitle(), title);
    QVERIFY2(d->width() >= 1016 && d->height() >= 685, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 500));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->title(), QString("Complexity"));
    for (const char* combo : {"IDC_COMBO_COEF_SIZE", "IDC_COMBO_EXP_SIZE"}) {
        auto* box = d->findChild<QComboBox*>(combo);
        QVERIFY(box);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, (QStringList{"5", "10"}));
        QCOMPARE(box->currentText(), QString("5"));
        QCOMPARE(box->size(), QSize(50, 21));
    }
    const QStringList members[] = {{"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                                   {"IDC_RADIO_UNSIMPLIFIED", "IDC_RADIO_SIMPLIFIED", "IDC_RADIO_BOTH_SIMP"},
                                   {"IDC_RADIO_THREE_TERM", "IDC_RADIO_FOUR_TERM", "IDC_RADIO_FIVE_TERM", "IDC_RADIO_R_TERM"}};
    for (int g = 0; g < 3; ++g) {
        auto* group = d->findChild<QButtonGroup*>(groups[g]);
        QVERIFY2(group, qPrintable(groups[g]));
        QStringList names;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        QCOMPARE(names, members[g]);
    }
    // The sizes row: the gap between the two combos, then the closing stretch.
    auto* options = d->findChild<QGroupBox*>("groupBox_Options");
    QList<int> gaps;
    SpacerWidths(LayoutHolding(options->layout(), d->findChild<QComboBox*>("IDC_COMBO_COEF_SIZE")), gaps);
    QVERIFY2(!gaps.isEmpty() && gaps.first() == sizeGap, qPrintable(QString("spacers %1").arg(gaps.size())));
    // The terms grid: two buttons a row, then the spacer beside it.
    auto* complexity = d->findChild<QGroupBox*>("groupBox_Complexity");
    auto* grid = qobject_cast<QGridLayout*>(LayoutHolding(complexity->layout(), d->findChild<QWidget*>("IDC_RADIO_THREE_TERM")));
    QVERIFY(grid);
    const struct {
        const char* name;
        int row, column;
    } cells[] = {{"IDC_RADIO_THREE_TERM", 0, 1}, {"IDC_RADIO_FOUR_TERM", 0, 2}, {"IDC_RADIO_FIVE_TERM", 1, 1}, {"IDC_RADIO_R_TERM", 1, 2}};
    for (const auto& c : cells)
        QCOMPARE(grid->itemAtPosition(c.row, c.column)->widget(), d->findChild<QWidget*>(c.name));
    QCOMPARE(grid->verticalSpacing(), 0);
    QList<int> after;
    SpacerWidths(complexity->layout(), after);
    QCOMPARE(after, QList<int>{termsSpacer});
}

void TestProductQuotientOptions::newDialogShowsBoth_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::newRow("product") << false;
    QTest::newRow("quotient") << true;
}

void TestProductQuotientOptions::newDialogShowsBoth()
{
    QFETCH(bool, quotient);
    std::unique_ptr<MTopicGenerator> set = NewRuleSet(quotient);
    MTopicOptions* d = set->TopicOptions();
    // The form checks the first buttons; the fields, loaded into it, check "Both".
    QVERIFY(d->RadioButton(P::AnswersField, 0)->isChecked());
    QCOMPARE(d->m_settings.Int(P::AnswersField), 2);
    d->show();
    QVERIFY(d->RadioButton(P::AnswersField, 2)->isChecked());
    QVERIFY(d->RadioButton(P::TermsField, 0)->isChecked());
    QVERIFY(d->RadioButton(P::NotationField, 0)->isChecked());
    d->hide();
}

void TestProductQuotientOptions::storedRecord_data()
{
    newDialogShowsBoth_data();
}

void TestProductQuotientOptions::storedRecord()
{
    QFETCH(bool, quotient);
    std::unique_ptr<MTopicGenerator> set = NewRuleSet(quotient);
    const QByteArray common = CommonPart(quotient);
    QCOMPARE(StoredSet(*set), common + RecordBytes(1, 0, "5", "5", kDefaultFive));
    MTopicRecord& r = set->m_settings;
    r.SetInt(P::QuestionTypeField, 1);
    r.SetText(P::CoefficientSizeField, "10");
    r.SetText(P::ExponentSizeField, "10");
    const QList<int32_t> five{3, 2, 1, 1, 1};
    for (int i = 0; i < 5; ++i)
        r.SetInt(P::TermsField + i, five[i]);
    const QByteArray bytes = common + RecordBytes(1, 1, "10", "10", five);
    QCOMPARE(StoredSet(*set), bytes);
    std::unique_ptr<MTopicGenerator> loaded = LoadedRuleSet(quotient, bytes);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestProductQuotientOptions::versionsOfTheRecord_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    for (bool q : {false, true}) {
        const char* rule = q ? "quotient" : "product";
        QTest::addRow("%s version 1", rule) << q << 1 << false;
        QTest::addRow("%s version 0 reads as 1", rule) << q << 0 << false;
        QTest::addRow("%s version 2 is refused", rule) << q << 2 << true;
    }
}

void TestProductQuotientOptions::versionsOfTheRecord()
{
    QFETCH(bool, quotient);
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QList<int32_t> five{1, 1, 0, 1, 0};
    const QByteArray bytes = CommonPart(quotient) + RecordBytes(version, 1, "10", "5", five);
    bool thrown = false;
    try {
        std::unique_ptr<MTopicGenerator> loaded = LoadedRuleSet(quotient, bytes);
        QCOMPARE(StoredSet(*loaded), CommonPart(quotient) + RecordBytes(1, 1, "10", "5", five));
    } catch (MLoadingFutureVersionException&) {
        thrown = true;
    }
    QCOMPARE(thrown, refused);
}

void TestProductQuotientOptions::everyFieldIsExchanged_data()
{
    newDialogShowsBoth_data();
}

void TestProductQuotientOptions::everyFieldIsExchanged()
{
    QFETCH(bool, quotient);
    std::unique_ptr<MTopicGenerator> set = NewRuleSet(quotient);
    MTopicRecord values = set->m_settings;
    values.SetInt(P::QuestionTypeField, 1);
    values.SetText(P::CoefficientSizeField, "10");
    values.SetText(P::ExponentSizeField, "10");
    values.SetInt(P::TermsField, 3);
    values.SetInt(P::NotationField, 2);
    values.SetInt(P::AnswersField, 1);
    values.SetInt(P::VaryLettersField, 1);
    values.SetInt(P::DifferentTermTypesField, 1);
    CheckEveryFieldIsExchanged(set->TopicOptions(), values);
}

void TestProductQuotientOptions::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    for (bool q : {false, true}) {
        const char* rule = q ? "quotient" : "product";
        const QString terms = q ? "termsDivided" : "termsMultiplied";
        QTest::addRow("%s: structure 4, more terms than slots", rule)
            << q << int(P::TermsField) << QVariant(4) << QVariant(0) << terms + " 4";
        QTest::addRow("%s: structure -2", rule) << q << int(P::TermsField) << QVariant(-2) << QVariant(0) << terms + " -2";
        QTest::addRow("%s: answers 3", rule) << q << int(P::AnswersField) << QVariant(3) << QVariant(2) << "answers 3";
        QTest::addRow("%s: notation 9", rule) << q << int(P::NotationField) << QVariant(9) << QVariant(0) << "notation 9";
        QTest::addRow("%s: coefficient size 1, no denominator constant", rule)
            << q << int(P::CoefficientSizeField) << QVariant(QString("1")) << QVariant(QString("5"))
            << "coefficientSize \"1\"";
        QTest::addRow("%s: exponent size 2, too few exponents", rule)
            << q << int(P::ExponentSizeField) << QVariant(QString("2")) << QVariant(QString("5")) << "exponentSize \"2\"";
        QTest::addRow("%s: exponent size not a number", rule)
            << q << int(P::ExponentSizeField) << QVariant(QString("many")) << QVariant(QString("5"))
            << "exponentSize \"many\"";
    }
}

void TestProductQuotientOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(bool, quotient);
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    std::unique_ptr<MTopicGenerator> model = NewRuleSet(quotient);
    MTopicRecord v = model->m_settings;
    // Three terms in the widest factor, where the sizes bite hardest.
    v.SetInt(P::TermsField, 2);
    SetStored(v, field, stored);
    if (quotient)
        CheckRepairedOnLoad<Q>(CommonPart(quotient), v, field, loaded, logged);
    else
        CheckRepairedOnLoad<P>(CommonPart(quotient), v, field, loaded, logged);
}

void TestProductQuotientOptions::comboWithoutSelectionStillDraws_data()
{
    newDialogShowsBoth_data();
}

void TestProductQuotientOptions::comboWithoutSelectionStillDraws()
{
    // The sizes then read as empty: the draws use the least sizes offered.
    QFETCH(bool, quotient);
    std::unique_ptr<MTopicGenerator> set = NewRuleSet(quotient);
    MTopicOptions* d = set->TopicOptions();
    d->m_settings.SetInt(P::TermsField, 2);
    d->UpdateData(false);
    d->ComboBox(P::CoefficientSizeField)->setCurrentIndex(-1);
    d->ComboBox(P::ExponentSizeField)->setCurrentIndex(-1);
    d->UpdateData(true);
    QCOMPARE(d->m_settings.Text(P::ExponentSizeField), CString(""));
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(*set, seed, q, question);
        if (!question)
            return;
        QVERIFY(!question->IsInvalid());
    }
}

void TestProductQuotientOptions::presets_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("terms");
    QTest::addColumn<int>("different");
    for (bool q : {false, true}) {
        const char* rule = q ? "quotient" : "product";
        QTest::addRow("%s easy", rule) << q << "easy" << 0 << 0;
        QTest::addRow("%s medium", rule) << q << "medium" << 1 << 0;
        QTest::addRow("%s hard", rule) << q << "hard" << 1 << 1;
    }
}

void TestProductQuotientOptions::presets()
{
    QFETCH(bool, quotient);
    QFETCH(QString, button);
    QFETCH(int, terms);
    QFETCH(int, different);
    std::unique_ptr<MTopicGenerator> set = NewRuleSet(quotient);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    // What a preset leaves alone, and what it puts back.
    s.SetInt(P::QuestionTypeField, 1);
    s.SetInt(P::NotationField, 2);
    s.SetInt(P::AnswersField, 0);
    s.SetInt(P::VaryLettersField, 1);
    s.SetInt(P::TermsField, 3);
    s.SetInt(P::DifferentTermTypesField, 1 - different);
    s.SetText(P::CoefficientSizeField, "10");
    s.SetText(P::ExponentSizeField, "10");
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(P::QuestionTypeField), 1);
    QCOMPARE(s.Int(P::NotationField), 2);
    QCOMPARE(s.Int(P::AnswersField), 0);
    QCOMPARE(s.Int(P::VaryLettersField), 1);
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(s.Text(P::CoefficientSizeField), CString("5"));
    QCOMPARE(s.Text(P::ExponentSizeField), CString("5"));
    QCOMPARE(s.Int(P::TermsField), terms);
    QCOMPARE(s.Int(P::DifferentTermTypesField), different);
    QVERIFY(d->RadioButton(P::TermsField, terms)->isChecked());
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace product_quotient_options

WS_TEST_MAIN(product_quotient_options::TestProductQuotientOptions)
#include "tst_ProductQuotientOptions.moc"
