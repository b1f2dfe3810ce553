// Higher-order derivatives' options: the form and its controls, the stored record byte for byte, its
// versions, the exchange of every field, the repair of values no control offers (sizes too small for
// three terms, more terms than slots), a dialog without rules, and the presets.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "RuleOptionChecks.h"
#include "TopicOptionsChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationHigherOrderGenerator.h"
#include "MDifferentiationHigherOrderOptions.h"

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

namespace higher_order_options_test {

using G = MDifferentiationHigherOrderGenerator;
using namespace rule_option_checks;

// The record after the set's common fields: version, question type, the two sizes, five int32.
QByteArray RecordBytes(int32_t version, int32_t type, const char* coefficientSize, const char* exponentSize,
                       const QList<int32_t>& five)
{
    return SizedRecordBytes(version, type, coefficientSize, exponentSize, five);
}

const QList<int32_t> kDefaultFive{0, 0, 0, 0, 0};

QByteArray CommonPart()
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, 0, "5", "5", kDefaultFive));
}

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; box && i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class TestHigherOrderOptions : public QObject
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
    void noRules();
    void presets_data();
    void presets();
};

void TestHigherOrderOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestHigherOrderOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDifferentiationHigherOrderOptions*>(d));
    QCOMPARE(d->windowTitle(), QString("Differentiation -  Higher Order Derivatives"));
    QVERIFY2(d->width() >= 1016 && d->height() >= 685, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 500));
    auto* coefficients = d->findChild<QComboBox*>("IDC_COMBO_COEF_SIZE");
    auto* exponents = d->findChild<QComboBox*>("IDC_COMBO_EXP_SIZE");
    QCOMPARE(Items(coefficients), (QStringList{"5", "10"}));
    QCOMPARE(Items(exponents), (QStringList{"4", "5", "6"}));
    QCOMPARE(coefficients->size(), QSize(50, 21));
    QCOMPARE(exponents->size(), QSize(40, 21));
    QCOMPARE(exponents->currentText(), QString("5"));
    const struct {
        const char* group;
        QStringList buttons;
    } groups[] = {{"buttonGroup35", {"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"}},
                  {"buttonGroup36", {"IDC_RADIO_1_ONE_TERM", "IDC_RADIO_2_TWO_TERM", "IDC_RADIO_3_THREE_TERM", "IDC_RADIO_4_R_TERM"}},
                  {"buttonGroup37", {"IDC_RADIO_5_ORDER_TWO", "IDC_RADIO_6_ORDER_THREE", "IDC_RADIO_7_ORDER_FOUR", "IDC_RADIO_8_ORDER_ANY"}}};
    for (const auto& g : groups) {
        auto* group = d->findChild<QButtonGroup*>(g.group);
        QVERIFY2(group, g.group);
        QStringList names;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        QCOMPARE(names, g.buttons);
        QVERIFY(group->buttons().first()->isChecked());
    }
    // The order buttons stand under the terms buttons, column by column.
    d->show();
    const char* above[] = {"IDC_RADIO_1_ONE_TERM", "IDC_RADIO_2_TWO_TERM", "IDC_RADIO_3_THREE_TERM", "IDC_RADIO_4_R_TERM"};
    const char* below[] = {"IDC_RADIO_5_ORDER_TWO", "IDC_RADIO_6_ORDER_THREE", "IDC_RADIO_7_ORDER_FOUR", "IDC_RADIO_8_ORDER_ANY"};
    for (int i = 0; i < 4; ++i) {
        QWidget* a = d->findChild<QWidget*>(above[i]);
        QWidget* b = d->findChild<QWidget*>(below[i]);
        QCOMPARE(a->x(), b->x());
        QVERIFY(b->y() > a->y());
    }
    d->hide();
}

void TestHigherOrderOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"label_73", "Notation:"},
                             {"IDC_FORMATY", "Leibniz"},
                             {"IDC_FORMATFX", "Lagrange"},
                             {"IDC_FORMATBOTH", "Either"},
                             {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
                             {"label_74", "Coefficient size:"},
                             {"label_75", "Exponent size:"},
                             {"label_76", "Number of terms:"},
                             {"IDC_RADIO_1_ONE_TERM", "One"},
                             {"IDC_RADIO_2_TWO_TERM", "Two"},
                             {"IDC_RADIO_3_THREE_TERM", "Three"},
                             {"IDC_RADIO_4_R_TERM", "Any"},
                             {"label_77", "Derivative order:"},
                             {"IDC_RADIO_5_ORDER_TWO", "Two"},
                             {"IDC_RADIO_6_ORDER_THREE", "Three"},
                             {"IDC_RADIO_7_ORDER_FOUR", "Four"},
                             {"IDC_RADIO_8_ORDER_ANY", "Any"},
                             {"IDC_CHECK_EXP_OTHER", "Include terms with exponents other than positive integer"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void TestHigherOrderOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    TopicOptionsChecks::CheckFormControl(*set.TopicOptions(), name, text, "MDifferentiationHigherOrderOptions",
                                         "Differentiation -  Higher Order Derivatives");
}

void TestHigherOrderOptions::storedRecord()
{
    G set;
    const QByteArray common = CommonPart();
    QCOMPARE(StoredSet(set), common + RecordBytes(1, 0, "5", "5", kDefaultFive));
    MTopicRecord& r = set.m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::CoefficientSizeField, "10");
    r.SetText(G::ExponentSizeField, "6");
    const QList<int32_t> five{3, 2, 1, 1, 1};
    for (int i = 0; i < 5; ++i)
        r.SetInt(G::NumTermsField + i, five[i]);
    const QByteArray bytes = common + RecordBytes(1, 1, "10", "6", five);
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestHigherOrderOptions::versionsOfTheRecord_data()
{
    AddVersionRows();
}

void TestHigherOrderOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QList<int32_t> five{1, 3, 2, 0, 1};
    bool thrown = false;
    try {
        auto loaded = LoadedSet<G>(CommonPart() + RecordBytes(version, 0, "5", "4", five));
        QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(1, 0, "5", "4", five));
    } catch (MLoadingFutureVersionException&) {
        thrown = true;
    }
    QCOMPARE(thrown, refused);
}

void TestHigherOrderOptions::everyFieldIsExchanged()
{
    G set;
    MTopicRecord values = set.m_settings;
    values.SetInt(G::QuestionTypeField, 1);
    values.SetText(G::CoefficientSizeField, "10");
    values.SetText(G::ExponentSizeField, "4");
    values.SetInt(G::NumTermsField, 3);
    values.SetInt(G::DerivativeOrderField, 2);
    values.SetInt(G::NotationField, 1);
    values.SetInt(G::VaryLettersField, 1);
    values.SetInt(G::OtherExponentsField, 1);
    CheckEveryFieldIsExchanged(set.TopicOptions(), values);
}

void TestHigherOrderOptions::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("four terms in three slots") << int(G::NumTermsField) << QVariant(4) << QVariant(0) << "numTerms 4";
    QTest::newRow("order 7") << int(G::DerivativeOrderField) << QVariant(7) << QVariant(0) << "derivativeOrder 7";
    QTest::newRow("notation -1") << int(G::NotationField) << QVariant(-1) << QVariant(0) << "notation -1";
    QTest::newRow("exponent size 2, too few degrees for three terms")
        << int(G::ExponentSizeField) << QVariant(QString("2")) << QVariant(QString("5")) << "exponentSize \"2\"";
    QTest::newRow("coefficient size 0") << int(G::CoefficientSizeField) << QVariant(QString("0")) << QVariant(QString("5"))
                                        << "coefficientSize \"0\"";
}

void TestHigherOrderOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    G model;
    MTopicRecord v = model.m_settings;
    // Three terms, where the sizes bite hardest.
    v.SetInt(G::NumTermsField, 2);
    SetStored(v, field, stored);
    CheckRepairedOnLoad<G>(CommonPart(), v, field, loaded, logged);
}

void TestHigherOrderOptions::noRules()
{
    // Every combination is valid: a click changes its own field only and disables nothing.
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    const MTopicRecord before = d->m_settings;
    d->CheckBox(G::OtherExponentsField)->click();
    d->RadioButton(G::DerivativeOrderField, 3)->click();
    MTopicRecord expected = before;
    expected.SetInt(G::OtherExponentsField, 1);
    expected.SetInt(G::DerivativeOrderField, 3);
    QVERIFY(d->m_settings == expected);
    for (QAbstractButton* w : d->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(w) == nullptr)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
    for (QComboBox* w : d->findChildren<QComboBox*>())
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    d->hide();
}

void TestHigherOrderOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("terms");
    QTest::addColumn<int>("order");
    QTest::newRow("easy") << "easy" << 0 << 0;
    QTest::newRow("medium") << "medium" << 1 << 1;
    QTest::newRow("hard") << "hard" << 2 << 2;
}

void TestHigherOrderOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, terms);
    QFETCH(int, order);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::NotationField, 2);
    s.SetInt(G::VaryLettersField, 1);
    s.SetInt(G::OtherExponentsField, 1);
    s.SetText(G::CoefficientSizeField, "10");
    s.SetText(G::ExponentSizeField, "4");
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::NotationField), 2);
    QCOMPARE(s.Int(G::VaryLettersField), 1);
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(s.Text(G::CoefficientSizeField), CString("5"));
    QCOMPARE(s.Text(G::ExponentSizeField), CString("5"));
    QCOMPARE(s.Int(G::NumTermsField), terms);
    QCOMPARE(s.Int(G::DerivativeOrderField), order);
    QCOMPARE(s.Int(G::OtherExponentsField), 0);
    QVERIFY(d->RadioButton(G::DerivativeOrderField, order)->isChecked());
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace higher_order_options_test

WS_TEST_MAIN(higher_order_options_test::TestHigherOrderOptions)
#include "tst_HigherOrderOptions.moc"
