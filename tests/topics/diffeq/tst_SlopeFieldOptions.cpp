// The slope fields' options beyond the options table's row: the layouts of the groups, and a dialog
// without enable rules.
#include "TestMain.h"
#include "SolutionOptionsChecks.h"
#include "TopicChecks.h"

#include "MDiffEqSlopeFieldGenerator.h"
#include "MDiffEqSlopeFieldOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>

#include <cstdlib>

namespace slope_field_options_test {

using G = MDiffEqSlopeFieldGenerator;

class TestSlopeFieldOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void groupLayouts();
    void noEnableRules();
};

void TestSlopeFieldOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestSlopeFieldOptions::groupLayouts()
{
    // The groups' layouts keep the form's names.
    G set;
    MTopicOptions* d = set.TopicOptions();
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->layout()->objectName(), QString("verticalLayout_3"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->layout()->objectName(), QString("verticalLayout_2"));
}

// Every topic control stays enabled whatever is clicked, and the values follow the clicks.
void TestSlopeFieldOptions::noEnableRules()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    SolutionOptionsChecks::Click(d, "IDC_RADIO_GIVEN_SLOPE_FIELD IDC_RADIO_EITHER_XY IDC_CHECK_LETTERS multipleChoice");
    d->ComboBox(G::SizeField)->setCurrentIndex(2);
    d->ComboBox(G::IntervalField)->setCurrentIndex(1);
    for (QWidget* w : d->findChildren<QWidget*>()) {
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) && w->objectName().startsWith("IDC_"))
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
    const MTopicRecord& r = d->m_settings;
    QCOMPARE(r.Int(G::ProblemField), 1);
    QCOMPARE(r.Int(G::RightSideField), 2);
    QCOMPARE(r.Int(G::VaryLettersField), 1);
    QCOMPARE(r.Int(G::QuestionTypeField), 1);
    QCOMPARE(r.Text(G::SizeField), CString("8x8"));
    QCOMPARE(r.Text(G::IntervalField), CString("1/2"));
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace slope_field_options_test

WS_TEST_MAIN(slope_field_options_test::TestSlopeFieldOptions)
#include "tst_SlopeFieldOptions.moc"
