// The product and quotient rules' options beyond the options table's rows: where the two forms differ
// (the gap of the sizes row, the terms grid and its spacer), and combo boxes left without a selection.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationProductRuleGenerator.h"
#include "MDifferentiationProductRuleOptions.h"
#include "MDifferentiationQuotientRuleGenerator.h"
#include "MDifferentiationQuotientRuleOptions.h"
#include "MTopicFieldTable.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>

#include <cstdlib>
#include <memory>

namespace product_quotient_options {

using P = MDifferentiationProductRuleGenerator;
using Q = MDifferentiationQuotientRuleGenerator;

std::unique_ptr<MTopicGenerator> NewRuleSet(bool quotient)
{
    if (quotient)
        return std::make_unique<Q>();
    return std::make_unique<P>();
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

    void formsDiffer_data();
    void formsDiffer();
    void comboWithoutSelectionStillDraws_data();
    void comboWithoutSelectionStillDraws();
};

void TestProductQuotientOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestProductQuotientOptions::formsDiffer_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<int>("sizeGap");
    QTest::addColumn<int>("termsSpacer");
    QTest::newRow("product") << false << 60 << 40;
    QTest::newRow("quotient") << true << 40 << 0;
}

void TestProductQuotientOptions::formsDiffer()
{
    QFETCH(bool, quotient);
    QFETCH(int, sizeGap);
    QFETCH(int, termsSpacer);
    std::unique_ptr<MTopicGenerator> set = NewRuleSet(quotient);
    MTopicOptions* d = set->TopicOptions();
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

void TestProductQuotientOptions::comboWithoutSelectionStillDraws_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::newRow("product") << false;
    QTest::newRow("quotient") << true;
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

} // namespace product_quotient_options

WS_TEST_MAIN(product_quotient_options::TestProductQuotientOptions)
#include "tst_ProductQuotientOptions.moc"
