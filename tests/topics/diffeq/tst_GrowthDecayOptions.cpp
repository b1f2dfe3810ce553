// The growth and decay topic's options: the form and its controls, the record byte for byte, its
// versions and its clone, the exchange of every field, the graph and provide rules as click sequences
// (random ones keep a valid pair), the repair on load of a pair outside the nine and of values no
// control offers, the presets.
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
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>

namespace growth_decay_options_test {

using G = MDiffEqExpGrowthDecayGenerator;

const QList<int32_t> kDefaults{0, 2, 0, 0, 0, 0, 0};
const char* const kDetermineButtons[] = {"radioButtonDetermineQuantity", "radioButtonDetermineQuantityPast",
                                         "radioButtonDetermineTime", "radioButtonDetermineTimeFactor",
                                         "radioButtonDetermineRate"};
const char* const kProvideButtons[] = {"radioButtonProvideRateQuantity", "radioButtonProvideRate",
                                       "radioButtonProvideTwoQuantities", "radioButtonProvideTimeFactor"};

QByteArray RecordBytes(int32_t version, const QList<int32_t>& seven)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : seven)
            ar.WriteInt32(v);
    });
}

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
        s += b->isChecked() ? c.toUpper() : c;
    }
    return s;
}

class TestGrowthDecayOptions : public QObject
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
    void cloneStoresTheOriginalsBytes();
    void everyFieldIsExchanged();
    void rules_data();
    void rules();
    void randomClicksKeepAValidPair();
    void aNewSetShowsBoth();
    void loadRepairs_data();
    void loadRepairs();
    void presets_data();
    void presets();
};

void TestGrowthDecayOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestGrowthDecayOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDiffEqExpGrowthDecayOptions*>(d));
    QCOMPARE(d->objectName(), QString("MDiffEqExpGrowthDecayOptions"));
    QVERIFY2(d->width() >= 1001 && d->height() >= 619, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(550, 550));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->layout()->objectName(), QString("verticalLayout_2"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->layout()->objectName(), QString("verticalLayout_4"));
    const struct {
        const char* group;
        QStringList buttons;
    } groups[] = {{"buttonGroupAnswers", {"radioButtonAnswerExact", "radioButtonAnswerApproximate", "radioButtonAnswerBoth"}},
                  {"buttonGroupGrowthOrDecay", {"radioButtonProblemGrowth", "radioButtonProblemDecay", "radioButtonProblemEither"}},
                  {"buttonGroupProvide", {kProvideButtons[0], kProvideButtons[1], kProvideButtons[2], kProvideButtons[3]}},
                  {"buttonGroupDetermine",
                   {kDetermineButtons[0], kDetermineButtons[1], kDetermineButtons[2], kDetermineButtons[3], kDetermineButtons[4]}}};
    for (const auto& g : groups) {
        auto* group = d->findChild<QButtonGroup*>(g.group);
        QVERIFY2(group, g.group);
        QStringList names;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        QCOMPARE(names, g.buttons);
    }
}

void TestGrowthDecayOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"groupBox_Options", "Options"},
                             {"label_9", "Answers:"},
                             {"radioButtonAnswerExact", "Possible setup"},
                             {"radioButtonAnswerApproximate", "Numeric"},
                             {"radioButtonAnswerBoth", "Both"},
                             {"checkBoxGraph", "Provide a blank graph"},
                             {"checkBoxFunction", "Provide a graph of the function"},
                             {"groupBox_Complexity", "Complexity"},
                             {"label_10", "Problem type:"},
                             {"radioButtonProblemGrowth", "Growth"},
                             {"radioButtonProblemDecay", "Decay"},
                             {"radioButtonProblemEither", "Either"},
                             {"label_11", "Provide:"},
                             {"radioButtonProvideRateQuantity", "Rate and quantity"},
                             {"radioButtonProvideRate", "Rate"},
                             {"radioButtonProvideTwoQuantities", "Quantities at different t values"},
                             {"radioButtonProvideTimeFactor", "Factor change in quantity and change in t"},
                             {"label", "Determine:"},
                             {"radioButtonDetermineQuantity", "Quantity at greater t value"},
                             {"radioButtonDetermineQuantityPast", "Quantity at lesser t value"},
                             {"radioButtonDetermineTime", "Change in t for quantity to be reached"},
                             {"radioButtonDetermineTimeFactor", "Change in t for factor change in quantity"},
                             {"radioButtonDetermineRate", "Rate"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void TestGrowthDecayOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    TopicOptionsChecks::CheckFormControl(*set.TopicOptions(), name, text, "MDiffEqExpGrowthDecayOptions",
                                         "Differential Equations - Exponential Growth and Decay");
}

void TestGrowthDecayOptions::storedRecord()
{
    G set;
    const QByteArray common = Common();
    QCOMPARE(StoredSet(set), common + RecordBytes(1, kDefaults));
    const QList<int32_t> seven{1, 0, 1, 1, 2, 3, 4};
    for (int i = 0; i < 7; ++i)
        set.m_settings.SetInt(i, seven[i]);
    const QByteArray bytes = common + RecordBytes(1, seven);
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == set.m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestGrowthDecayOptions::versionsOfTheRecord_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("version 1") << 1 << false;
    QTest::newRow("version 2 is refused") << 2 << true;
}

void TestGrowthDecayOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QByteArray bytes = Common() + RecordBytes(version, {1, 1, 1, 0, 1, 2, 2});
    if (refused) {
        TopicOptionsChecks::CheckFutureSchemaIsRefused<G>(bytes);
        return;
    }
    QCOMPARE(StoredSet(*LoadedSet<G>(bytes)), bytes);
}

void TestGrowthDecayOptions::cloneStoresTheOriginalsBytes()
{
    G set;
    set.m_settings.SetInt(G::ProvideField, 2);
    set.m_settings.SetInt(G::DetermineField, 4);
    set.m_settings.SetInt(G::ProblemTypeField, 2);
    set.m_settings.SetInt(G::BlankGraphField, 1);
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestGrowthDecayOptions::everyFieldIsExchanged()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& r = d->m_settings;
    const QList<int32_t> seven{1, 1, 1, 1, 2, 3, 4};
    for (int i = 0; i < 7; ++i)
        r.SetInt(i, seven[i]);
    const MTopicRecord expected = r;
    d->UpdateData(false);
    QVERIFY(d->RadioButton(G::AnswersField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::ProvideField, 3)->isChecked());
    QVERIFY(d->RadioButton(G::DetermineField, 4)->isChecked());
    QVERIFY(d->CheckBox(G::FunctionGraphField)->isChecked());
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
}

void TestGrowthDecayOptions::rules_data()
{
    // The clicks after the dialog opens with its defaults, then the determine buttons and the two boxes.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("determine");
    QTest::addColumn<QStringList>("boxes");
    const QStringList plain{"off", "off, disabled"};
    QTest::newRow("defaults") << "" << "Eee--" << plain;
    QTest::newRow("rate alone forces the factor time") << "radioButtonProvideRate" << "---E-" << plain;
    QTest::newRow("from 3 to 0 with the rate: the greater t value")
        << "radioButtonProvideTimeFactor radioButtonDetermineRate radioButtonProvideRateQuantity" << "Eee--" << plain;
    QTest::newRow("to 2 from the lesser t value: the greater")
        << "radioButtonDetermineQuantityPast radioButtonProvideTwoQuantities" << "E-e-e" << plain;
    QTest::newRow("two quantities keep the time")
        << "radioButtonDetermineTime radioButtonProvideTwoQuantities" << "e-E-e" << plain;
    QTest::newRow("the factor problems") << "radioButtonProvideTimeFactor" << "---Ee" << plain;
    QTest::newRow("factor problems keep the rate")
        << "radioButtonProvideTwoQuantities radioButtonDetermineRate radioButtonProvideTimeFactor" << "---eE" << plain;
    QTest::newRow("a blank graph enables the function box") << "checkBoxGraph" << "Eee--" << QStringList{"on", "off"};
    QTest::newRow("unchecking the blank graph clears the function box")
        << "checkBoxGraph checkBoxFunction checkBoxGraph" << "Eee--" << plain;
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
    names << "checkBoxGraph" << "checkBoxFunction" << "radioButtonProblemEither" << "radioButtonAnswerApproximate"
          << "easy" << "medium" << "hard";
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
        if (!r.Int(G::BlankGraphField))
            QVERIFY(!r.Int(G::FunctionGraphField) && !d->CheckBox(G::FunctionGraphField)->isEnabled());
    }
    d->hide();
}

void TestGrowthDecayOptions::aNewSetShowsBoth()
{
    G set;
    QCOMPARE(set.m_settings.Int(G::AnswersField), 2);
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QVERIFY(d->RadioButton(G::AnswersField, 2)->isChecked());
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
    QTest::newRow("(3, 2) becomes (3, 3)") << QList<int>{3, 2, 0, 0} << QList<int>{3, 3, 0, 0} << "determine";
    QTest::newRow("a curve without a blank graph") << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 0} << "functionGraph";
    QTest::newRow("provide 4 is repaired") << QList<int>{4, 1, 0, 0} << QList<int>{0, 1, 0, 0} << "provide 4";
    QTest::newRow("determine 9 is repaired") << QList<int>{2, 9, 1, 1} << QList<int>{2, 0, 1, 1} << "determine 9";
    QTest::newRow("provide -1 with determine 3") << QList<int>{-1, 3, 0, 0} << QList<int>{0, 0, 0, 0} << "provide -1";
}

void TestGrowthDecayOptions::loadRepairs()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, loaded);
    QFETCH(QString, logged);
    ReadableLog log;
    const QByteArray bytes = Common() + RecordBytes(1, {0, 2, stored[2], stored[3], 0, stored[0], stored[1]});
    auto set = LoadedSet<G>(bytes);
    const MTopicRecord& r = set->m_settings;
    QCOMPARE((QList<int>{r.Int(G::ProvideField), r.Int(G::DetermineField), r.Int(G::BlankGraphField),
                         r.Int(G::FunctionGraphField)}),
             loaded);
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    QVERIFY(set->TopicOptions()->m_settings == r);
    MTopicOptions* d = set->TopicOptions();
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "opening the repaired options");
        d->show();
    }
    QVERIFY(d->GetSample(3));
    QVERIFY(d->RadioButton(G::DetermineField, loaded[1])->isChecked());
    d->hide();
    // The repaired record stores the repaired values (the samples have set the common fields' directions).
    const QByteArray record = RecordBytes(1, {0, 2, loaded[2], loaded[3], 0, loaded[0], loaded[1]});
    QCOMPARE(StoredSet(*set).right(record.size()), record);
}

void TestGrowthDecayOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("values");  // problem type, provide, determine
    QTest::newRow("easy") << "easy" << QList<int>{0, 0, 0};
    QTest::newRow("medium") << "medium" << QList<int>{2, 0, 2};
    QTest::newRow("hard") << "hard" << QList<int>{2, 2, 0};
}

// Only the three values change: the answer form and the graph boxes stay.
void TestGrowthDecayOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, values);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::AnswersField, 1);
    s.SetInt(G::BlankGraphField, 1);
    s.SetInt(G::FunctionGraphField, 1);
    s.SetInt(G::ProvideField, 3);
    s.SetInt(G::DetermineField, 4);
    s.SetInt(G::ProblemTypeField, 1);
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE((QList<int>{s.Int(G::ProblemTypeField), s.Int(G::ProvideField), s.Int(G::DetermineField)}), values);
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::AnswersField), 1);
    QCOMPARE(s.Int(G::BlankGraphField), 1);
    QCOMPARE(s.Int(G::FunctionGraphField), 1);
    QCOMPARE(d->m_quantity, 7);
    QVERIFY(d->RadioButton(G::DetermineField, values[2])->isChecked());
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace growth_decay_options_test

WS_TEST_MAIN(growth_decay_options_test::TestGrowthDecayOptions)
#include "tst_GrowthDecayOptions.moc"
