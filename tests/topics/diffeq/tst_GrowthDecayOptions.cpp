// The growth and decay topic's options beyond the options table's row: the layouts of the groups, the
// graph and provide rules as click sequences (random ones keep a valid pair), and the repair on load of a
// pair outside the nine and of values no control offers.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"
#include "SolutionOptionsChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDiffEqExpGrowthDecayGenerator.h"
#include "MDiffEqExpGrowthDecayOptions.h"

#include "CArchive.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QRadioButton>

#include <cstdlib>

namespace growth_decay_options_test {

using G = MDiffEqExpGrowthDecayGenerator;

// Checks that the growth and decay options keep provide and determine a valid pair and the
// function graph tied to the blank graph. The rules are reached three ways: scripted clicks,
// random clicks and loading a hand-written record. The click tests read both the dialog's controls
// and its m_settings; the load test joins a common part to seven integers, loads the bytes, then
// compares the record, the log, the dialog and the bytes stored again. Another test looks at
// layout names. Preferences and the random seed are reset before each test.
const QList<int32_t> kDefaults{0, 2, 0, 0, 0, 0, 0};
const char* const kDetermineButtons[] = {"radioButtonDetermineQuantity", "radioButtonDetermineQuantityPast",
                                         "radioButtonDetermineTime", "radioButtonDetermineTimeFactor",
                                         "radioButtonDetermineRate"};
const char* const kProvideButtons[] = {"radioButtonProvideRateQuantity", "radioButtonProvideRate",
                                       "radioButtonProvideTwoQuantities", "radioButtonProvideTimeFactor"};

// Serves both as input to a load and as the expected tail of a stored set, so the order of the
// seven values must match the generator's own record.
QByteArray RecordBytes(int32_t version, const QList<int32_t>& seven)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : seven)
            ar.WriteInt32(v);
    });
}

// loadRepairs puts its own record after this part, so the topic's seven values are all that varies
// between its rows.
QByteArray Common()
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, kDefaults));
}

// The determine buttons as "e" (enabled) or "-" (disabled), the checked one in capitals.
QString DetermineStates(MTopicOptions* d)
{
    QString s;
    for (int i = 0; i < 5; ++i) {
        QRadioButton* b = d->RadioButton(G::DetermineField, i);
        QChar c = b->isEnabled() ? 'e' : '-';
        // Upper-casing '-' leaves it unchanged, so a button that is checked but disabled shows no
        // capital and can't match an expected string such as "Eee--" (0 checked, 1 and 2 enabled,
        // 3 and 4 disabled).
        s += b->isChecked() ? c.toUpper() : c;
    }
    return s;
}

class TestGrowthDecayOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void groupLayouts();
    void rules_data();
    void rules();
    void randomClicksKeepAValidPair();
    void loadRepairs_data();
    void loadRepairs();
};

void TestGrowthDecayOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestGrowthDecayOptions::groupLayouts()
{
    // The groups' layouts keep the form's names.
    G set;
    MTopicOptions* d = set.TopicOptions();
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->layout()->objectName(), QString("verticalLayout_2"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->layout()->objectName(), QString("verticalLayout_4"));
}

void TestGrowthDecayOptions::rules_data()
{
    // The clicks after the dialog opens with its defaults, then the determine buttons and the two boxes.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("determine");
    // The states of checkBoxGraph and checkBoxFunction, in that order; "off" alone means unchecked
    // but enabled.
    QTest::addColumn<QStringList>("boxes");
    const QStringList plain{"off", "off, disabled"};
    QTest::newRow("defaults") << "" << "Eee--" << plain;
    QTest::newRow("rate alone forces the factor time") << "radioButtonProvideRate" << "---E-" << plain;
    // The clicks pass through (3, 3) and (3, 4); provide 0 allows only determine 0, 1 and 2, so 4
    // falls back to 0.
    QTest::newRow("from 3 to 0 with the rate: the greater t value")
        << "radioButtonProvideTimeFactor radioButtonDetermineRate radioButtonProvideRateQuantity" << "Eee--" << plain;
    // From (0, 1), provide 2 allows determine 0, 2 and 4, so 1 becomes 0.
    QTest::newRow("to 2 from the lesser t value: the greater")
        << "radioButtonDetermineQuantityPast radioButtonProvideTwoQuantities" << "E-e-e" << plain;
    QTest::newRow("two quantities keep the time")
        << "radioButtonDetermineTime radioButtonProvideTwoQuantities" << "e-E-e" << plain;
    QTest::newRow("the factor problems") << "radioButtonProvideTimeFactor" << "---Ee" << plain;
    // The pair goes (2, 0), (2, 4), (3, 4): determine 4 is allowed under both provide values, so
    // it is kept.
    QTest::newRow("factor problems keep the rate")
        << "radioButtonProvideTwoQuantities radioButtonDetermineRate radioButtonProvideTimeFactor" << "---eE" << plain;
    QTest::newRow("a blank graph enables the function box") << "checkBoxGraph" << "Eee--" << QStringList{"on", "off"};
    QTest::newRow("unchecking the blank graph clears the function box")
        << "checkBoxGraph checkBoxFunction checkBoxGraph" << "Eee--" << plain;
    // The fourth click enables the function box again, but its earlier check is not remembered.
    QTest::newRow("checking it again leaves the function box off")
        << "checkBoxGraph checkBoxFunction checkBoxGraph checkBoxGraph" << "Eee--" << QStringList{"on", "off"};
}

void TestGrowthDecayOptions::rules()
{
    QFETCH(QString, clicks);
    QFETCH(QString, determine);
    QFETCH(QStringList, boxes);
    G set;
    MTopicOptions* d = set.TopicOptions();
    SolutionOptionsChecks::CheckStatesAfterClicks(d, clicks, {"checkBoxGraph", "checkBoxFunction"}, boxes);
    QCOMPARE(DetermineStates(d), determine);
    QVERIFY(G::Allowed(d->m_settings.Int(G::ProvideField), d->m_settings.Int(G::DetermineField)));
    // The record and the check box must agree, since the rules change both.
    QCOMPARE(d->m_settings.Int(G::FunctionGraphField), int(d->CheckBox(G::FunctionGraphField)->isChecked()));
    // Labels, problem types, provide and answer buttons are never disabled.
    for (const char* name : {"radioButtonProblemGrowth", "radioButtonProblemDecay", "radioButtonProblemEither",
                             "radioButtonAnswerExact", "radioButtonAnswerApproximate", "radioButtonAnswerBoth",
                             kProvideButtons[0], kProvideButtons[1], kProvideButtons[2], kProvideButtons[3], "checkBoxGraph"})
        QVERIFY2(d->findChild<QWidget*>(name)->isEnabled(), name);
    d->hide();
}

// Over long sequences of clicks on enabled controls the pair stays among the nine, the checked
// determine button is enabled, and the function box is off whenever the blank graph is.
void TestGrowthDecayOptions::randomClicksKeepAValidPair()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QStringList names;
    for (const char* n : kProvideButtons)
        names << n;
    for (const char* n : kDetermineButtons)
        names << n;
    // The preset buttons set several fields at once, so they reach pairs from directions that
    // single clicks don't.
    names << "checkBoxGraph" << "checkBoxFunction" << "radioButtonProblemEither" << "radioButtonAnswerApproximate"
          << "easy" << "medium" << "hard";
    // A fixed seed makes the click sequence repeatable, so the click number in a failure message
    // can be reproduced.
    std::srand(44);
    const int clicks = PropertyCount(15);
    for (int i = 0; i < clicks; ++i) {
        auto* button = d->findChild<QAbstractButton*>(names[std::rand() % names.size()]);
        QVERIFY(button);
        if (button->isEnabled())
            button->click();
        const MTopicRecord& r = d->m_settings;
        const int provide = r.Int(G::ProvideField), determine = r.Int(G::DetermineField);
        QVERIFY2(G::Allowed(provide, determine), qPrintable(QString("click %1: (%2, %3)").arg(i).arg(provide).arg(determine)));
        QVERIFY(d->RadioButton(G::DetermineField, determine)->isChecked());
        QVERIFY(d->RadioButton(G::DetermineField, determine)->isEnabled());
        // The rule runs one way: with the blank graph on, the function box may be checked or not.
        if (!r.Int(G::BlankGraphField))
            QVERIFY(!r.Int(G::FunctionGraphField) && !d->CheckBox(G::FunctionGraphField)->isEnabled());
    }
    d->hide();
}

void TestGrowthDecayOptions::loadRepairs_data()
{
    // The stored provide, determine, blank graph, function graph and one other field's value; what
    // they load as; a word of the log line.
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("(1, 0) becomes (1, 3)") << QList<int>{1, 0, 0, 0} << QList<int>{1, 3, 0, 0} << "determine";
    QTest::newRow("(0, 4) becomes (0, 0)") << QList<int>{0, 4, 0, 0} << QList<int>{0, 0, 0, 0} << "determine";
    QTest::newRow("(2, 1) becomes (2, 0)") << QList<int>{2, 1, 0, 0} << QList<int>{2, 0, 0, 0} << "determine";
    // Provide 3 allows only determine 3 and 4, so the replacement is 3 here, not 0.
    QTest::newRow("(3, 2) becomes (3, 3)") << QList<int>{3, 2, 0, 0} << QList<int>{3, 3, 0, 0} << "determine";
    QTest::newRow("a curve without a blank graph") << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 0} << "functionGraph";
    // Only provide is replaced: 4 becomes 0, and determine 1 stays because (0, 1) is a valid pair.
    QTest::newRow("provide 4 is repaired") << QList<int>{4, 1, 0, 0} << QList<int>{0, 1, 0, 0} << "provide 4";
    // The bad determine value becomes 0, while both graph flags are valid together and stay on.
    QTest::newRow("determine 9 is repaired") << QList<int>{2, 9, 1, 1} << QList<int>{2, 0, 1, 1} << "determine 9";
    // Two repairs follow each other: provide -1 becomes 0, and then determine 3, not allowed with
    // 0, becomes 0 as well.
    QTest::newRow("provide -1 with determine 3") << QList<int>{-1, 3, 0, 0} << QList<int>{0, 0, 0, 0} << "provide -1";
}

void TestGrowthDecayOptions::loadRepairs()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, loaded);
    QFETCH(QString, logged);
    // Created before the load, so that the repair's message is there to be read afterwards.
    ReadableLog log;
    // The record's order differs from the row's: blank graph and function graph are third and
    // fourth, provide and determine sixth and seventh. Row {2, 9, 1, 1} is therefore written as 0,
    // 2, 1, 1, 0, 2, 9.
    const QByteArray bytes = Common() + RecordBytes(1, {0, 2, stored[2], stored[3], 0, stored[0], stored[1]});
    auto set = LoadedSet<G>(bytes);
    const MTopicRecord& r = set->m_settings;
    QCOMPARE((QList<int>{r.Int(G::ProvideField), r.Int(G::DetermineField), r.Int(G::BlankGraphField),
                         r.Int(G::FunctionGraphField)}),
             loaded);
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // The dialog keeps its own copy of the record, which must hold the repaired values too.
    QVERIFY(set->TopicOptions()->m_settings == r);
    MTopicOptions* d = set->TopicOptions();
    {
        // The braces end the watchdog's life right after show(), so only the opening of the dialog
        // is timed.
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "opening the repaired options");
        d->show();
    }
    QVERIFY(d->GetSample(3));
    QVERIFY(d->RadioButton(G::DetermineField, loaded[1])->isChecked());
    d->hide();
    // The repaired record stores the repaired values (the samples have set the common fields' directions).
    const QByteArray record = RecordBytes(1, {0, 2, loaded[2], loaded[3], 0, loaded[0], loaded[1]});
    // The topic's record is the last thing stored, so comparing the tail of the same length leaves
    // the common part out.
    QCOMPARE(StoredSet(*set).right(record.size()), record);
}

} // namespace growth_decay_options_test

WS_TEST_MAIN(growth_decay_options_test::TestGrowthDecayOptions)
#include "tst_GrowthDecayOptions.moc"
