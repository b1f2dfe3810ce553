// The introduction's options: the form and its controls, the stored record byte for byte and its
// versions, the exchange of every field, the repair of values no control offers, the graph and
// right-side rules as click sequences, and the presets.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "SolutionOptionsChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDiffEqIntroductionGenerator.h"
#include "MDiffEqIntroductionOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>

namespace introduction_options_test {

using G = MDiffEqIntroductionGenerator;

const QList<int32_t> kDefaultEleven{0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};

class TestIntroductionOptions : public QObject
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
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();
    void eitherNotationStays();
    void rules_data();
    void rules();
    void presets_data();
    void presets();
};

void TestIntroductionOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestIntroductionOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDiffEqIntroductionOptions*>(d));
    QCOMPARE(d->windowTitle(), QString("Differential Equations - Introduction"));
    QCOMPARE(d->objectName(), QString("MDiffEqIntroductionOptions"));
    QVERIFY2(d->width() >= 1016 && d->height() >= 635, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 550));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->layout()->objectName(), QString("verticalLayout_2"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->title(), QString("Complexity"));
    const struct {
        const char* name;
        QStringList items;
        QString current;
        QSize size;
    } combos[] = {{"IDC_COMBO_COEF_SIZE", {"3", "5"}, "3", QSize(40, 21)},
                  {"IDC_COMBO_PLOT_SIZE", {"1", "1/2", "1/3"}, "1/2", QSize(55, 21)}};
    for (const auto& c : combos) {
        auto* box = d->findChild<QComboBox*>(c.name);
        QVERIFY2(box, c.name);
        QCOMPARE(SolutionOptionsChecks::Items(box), c.items);
        QCOMPARE(box->currentText(), c.current);
        QCOMPARE(box->size(), c.size);
    }
    const struct {
        const char* group;
        QStringList buttons;
    } groups[] = {{"questionTypeGroup", {"freeResponse", "multipleChoice"}},
                  {"buttonGroup5", {"IDC_FORMATY", "IDC_FORMATFX"}},
                  {"buttonGroup6", {"IDC_RADIO_GENERAL", "IDC_RADIO_PARTICULAR", "IDC_RADIO_PARTICULAR_WITH_GEN"}}};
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

void TestIntroductionOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"label_8", "Notation:"},
                             {"IDC_FORMATY", "Leibniz"},
                             {"IDC_FORMATFX", "Lagrange"},
                             {"IDC_CHECK_LETTERS", "Vary letters for variables"},
                             {"label_9", "Size of numbers:"},
                             {"label_10", "Provide:"},
                             {"IDC_CHECK_GRAPH", "Blank graph"},
                             {"IDC_CHECK_SLOPE_FIELD", "Slope field"},
                             {"IDC_CHECK_FUNCTION", "Solution curve"},
                             {"IDC_CHECK_SHOW_EXCLUDED", "Show dotted lines for parts excluded from solution curve"},
                             {"label_11", "Slope field interval:"},
                             {"label_12", "Solution to find:"},
                             {"IDC_RADIO_GENERAL", "General"},
                             {"IDC_RADIO_PARTICULAR", "Particular"},
                             {"IDC_RADIO_PARTICULAR_WITH_GEN", "Particular(show as general w/ C value)"},
                             {"label_13", "Function on right side of equation:"},
                             {"IDC_CHECK_POWER_RULE2", "Linear"},
                             {"IDC_CHECK_TRIG", "Trigonometric"},
                             {"IDC_CHECK_LOG_EXP", "Rational"},
                             {"IDC_CHECK_RATIONAL_SUBS", "Rational, requiring substitution"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void TestIntroductionOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    TopicOptionsChecks::CheckFormControl(*set.TopicOptions(), name, text, "MDiffEqIntroductionOptions",
                                         "Differential Equations - Introduction");
}

void TestIntroductionOptions::storedRecord()
{
    SolutionOptionsChecks::CheckStoredRecord<G>(kDefaultEleven, {2, 1, 1, 1, 0, 1, 2, 0, 1, 1, 1});
}

void TestIntroductionOptions::versionsOfTheRecord_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("version 1") << 1 << false;
    QTest::newRow("version 0 reads as 1") << 0 << false;
    QTest::newRow("version 2 is refused") << 2 << true;
}

void TestIntroductionOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    SolutionOptionsChecks::CheckRecordVersion<G>(kDefaultEleven, version, refused, {1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0});
}

void TestIntroductionOptions::cloneStoresTheOriginalsBytes()
{
    G set;
    set.m_settings.SetInt(G::SolutionKindField, 2);
    set.m_settings.SetInt(G::BlankGraphField, 1);
    set.m_settings.SetText(G::IntervalField, "1");
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestIntroductionOptions::everyFieldIsExchanged()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& r = d->m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::NumberSizeField, "5");
    r.SetText(G::IntervalField, "1/3");
    r.SetInt(G::NotationField, 1);
    r.SetInt(G::SolutionKindField, 2);
    for (int f : {G::VaryLettersField, G::BlankGraphField, G::SlopeFieldField, G::SolutionCurveField,
                  G::ShowExcludedField, G::LinearField, G::RationalField, G::RationalSubstitutionField, G::TrigField})
        r.SetInt(f, 1 - r.Int(f));
    const MTopicRecord expected = r;
    d->UpdateData(false);
    QVERIFY(d->RadioButton(G::QuestionTypeField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::NotationField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::SolutionKindField, 2)->isChecked());
    QCOMPARE(d->ComboBox(G::NumberSizeField)->currentText(), QString("5"));
    QCOMPARE(d->ComboBox(G::IntervalField)->currentText(), QString("1/3"));
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
}

void TestIntroductionOptions::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("size 0") << int(G::NumberSizeField) << QVariant(QString("0")) << QVariant(QString("3"))
                            << "numberSize \"0\"";
    QTest::newRow("size abc") << int(G::NumberSizeField) << QVariant(QString("abc")) << QVariant(QString("3"))
                              << "numberSize \"abc\"";
    QTest::newRow("interval 2/3") << int(G::IntervalField) << QVariant(QString("2/3")) << QVariant(QString("1/2"))
                                  << "slopeFieldInterval \"2/3\"";
    QTest::newRow("notation 3") << int(G::NotationField) << QVariant(3) << QVariant(0) << "notation 3";
    QTest::newRow("solution to find 3") << int(G::SolutionKindField) << QVariant(3) << QVariant(0)
                                        << "solutionToFind 3";
    QTest::newRow("solution to find -1") << int(G::SolutionKindField) << QVariant(-1) << QVariant(0)
                                         << "solutionToFind -1";
    QTest::newRow("question type 2") << int(G::QuestionTypeField) << QVariant(2) << QVariant(0) << "questionType 2";
    QTest::newRow("no right side") << int(G::LinearField) << QVariant(0) << QVariant(1) << "linear 0 becomes 1";
}

void TestIntroductionOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    // Without rational right sides a record whose linear box is off has none.
    SolutionOptionsChecks::CheckRepaired<G>(kDefaultEleven, field, stored, loaded, logged,
                                            [](MTopicRecord& r) { r.SetInt(G::RationalField, 0); });
}

void TestIntroductionOptions::eitherNotationStays()
{
    SolutionOptionsChecks::CheckEitherNotationStays<G>(kDefaultEleven, G::TrigField);
}

void TestIntroductionOptions::rules_data()
{
    // The clicks after the dialog opens with its defaults, then the states of the slope field, solution
    // curve and dotted-lines boxes, the interval, and the linear box.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("states");
    const QString off = "off, disabled";
    QTest::newRow("no blank graph") << "" << QStringList{off, off, off, "disabled", "on"};
    QTest::newRow("blank graph, general") << "IDC_CHECK_GRAPH" << QStringList{"off", off, off, "enabled", "on"};
    QTest::newRow("blank graph, particular")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR" << QStringList{"off", "off", "off", "enabled", "on"};
    QTest::newRow("back to general clears the curve")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR IDC_CHECK_SLOPE_FIELD IDC_CHECK_FUNCTION IDC_CHECK_SHOW_EXCLUDED "
           "IDC_RADIO_GENERAL"
        << QStringList{"on", off, off, "enabled", "on"};
    QTest::newRow("no blank graph clears everything")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR_WITH_GEN IDC_CHECK_SLOPE_FIELD IDC_CHECK_FUNCTION IDC_CHECK_GRAPH"
        << QStringList{off, off, off, "disabled", "on"};
    QTest::newRow("the last right side comes back as linear")
        << "IDC_CHECK_POWER_RULE2 IDC_CHECK_LOG_EXP" << QStringList{off, off, off, "disabled", "on"};
    QTest::newRow("trigonometric alone") << "IDC_CHECK_TRIG IDC_CHECK_POWER_RULE2 IDC_CHECK_LOG_EXP"
                                         << QStringList{off, off, off, "disabled", "off"};
}

void TestIntroductionOptions::rules()
{
    QFETCH(QString, clicks);
    QFETCH(QStringList, states);
    G set;
    MTopicOptions* d = set.TopicOptions();
    SolutionOptionsChecks::CheckStatesAfterClicks(d, clicks, {"IDC_CHECK_SLOPE_FIELD", "IDC_CHECK_FUNCTION",
                                                  "IDC_CHECK_SHOW_EXCLUDED", "IDC_COMBO_PLOT_SIZE",
                                                  "IDC_CHECK_POWER_RULE2"}, states);
    // The values follow the boxes.
    for (int f : {G::SlopeFieldField, G::SolutionCurveField, G::ShowExcludedField, G::LinearField})
        QCOMPARE(d->m_settings.Int(f), int(d->CheckBox(f)->isChecked()));
    d->hide();
}

void TestIntroductionOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("values");  // solution to find, linear, rational, substitution, trig
    QTest::newRow("easy") << "easy" << QList<int>{0, 1, 1, 0, 0};
    QTest::newRow("medium") << "medium" << QList<int>{0, 0, 0, 1, 1};
    QTest::newRow("hard") << "hard" << QList<int>{1, 1, 1, 1, 1};
}

void TestIntroductionOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, values);
    SolutionOptionsChecks::CheckPreset<G>(
        button, {G::SolutionKindField, G::LinearField, G::RationalField, G::RationalSubstitutionField, G::TrigField},
        values);
}


} // namespace introduction_options_test

WS_TEST_MAIN(introduction_options_test::TestIntroductionOptions)
#include "tst_IntroductionOptions.moc"
