// Higher-order derivatives' options beyond the options table's row: the order buttons under the terms
// buttons, and a dialog without rules.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MDifferentiationHigherOrderGenerator.h"
#include "MDifferentiationHigherOrderOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>

namespace higher_order_options_test {

using G = MDifferentiationHigherOrderGenerator;

class TestHigherOrderOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void orderButtonsUnderTheTermsButtons();
    void noRules();
};

void TestHigherOrderOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestHigherOrderOptions::orderButtonsUnderTheTermsButtons()
{
    // The order buttons stand under the terms buttons, column by column.
    G set;
    MTopicOptions* d = set.TopicOptions();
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

} // namespace higher_order_options_test

WS_TEST_MAIN(higher_order_options_test::TestHigherOrderOptions)
#include "tst_HigherOrderOptions.moc"
