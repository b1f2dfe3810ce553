// The separable topic's options: the form and its controls, the stored record byte for byte and its
// versions, the exchange of every field, the repair of values no control offers, the graph and
// domain rules as click sequences, and the presets.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "SolutionOptionsChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDiffEqSeparationGenerator.h"
#include "MDiffEqSeparationOptions.h"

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

namespace separation_options_test {

using G = MDiffEqSeparationGenerator;

const QList<int32_t> kDefaultEleven{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};

class TestSeparationOptions : public QObject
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

void TestSeparationOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestSeparationOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDiffEqSeparationOptions*>(d));
    QCOMPARE(d->windowTitle(), QString("Differential Equations - Separable"));
    QCOMPARE(d->objectName(), QString("MDiffEqSeparationOptions"));
    QVERIFY2(d->width() >= 1016 && d->height() >= 701, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 550));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->layout()->objectName(), QString("verticalLayout_3"));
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
                  {"buttonGroup1", {"IDC_FORMATY", "IDC_FORMATFX"}},
                  {"buttonGroup2", {"IDC_RADIO_GENERAL", "IDC_RADIO_PARTICULAR", "IDC_RADIO_PARTICULAR_WITH_GEN"}},
                  {"buttonGroup3", {"IDC_RADIO_CHOOSE_NO", "IDC_RADIO_CHOOSE_YES", "IDC_RADIO_CHOOSE_EITHER"}},
                  {"buttonGroup4", {"IDC_RADIO_DOMAIN_REAL", "IDC_RADIO_DOMAIN_INTERVAL", "IDC_RADIO_DOMAIN_EITHER"}}};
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

void TestSeparationOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"moreExamples", "<a href=\"More\">More samples</a>"},
                             {"label_1", "Notation:"},
                             {"IDC_FORMATY", "Leibniz"},
                             {"IDC_FORMATFX", "Lagrange"},
                             {"IDC_CHECK_LETTERS", "Vary letters for variables"},
                             {"label_2", "Size of numbers:"},
                             {"label_3", "Provide:"},
                             {"IDC_CHECK_GRAPH", "Blank graph"},
                             {"IDC_CHECK_SLOPE_FIELD", "Slope field"},
                             {"IDC_CHECK_FUNCTION", "Solution curve"},
                             {"IDC_CHECK_SHOW_EXCLUDED", "Show dotted lines for parts excluded from solution curve"},
                             {"label_4", "Slope field interval:"},
                             {"IDC_CHECK_INCLUDE_IMPLICIT", "Show an implicit solution in addition to the explicit solution"},
                             {"IDC_CHECK_ALLOW_MULTIPLE2", "Allow multiple problems with similar forms"},
                             {"label_5", "Solution to find:"},
                             {"IDC_RADIO_GENERAL", "General"},
                             {"IDC_RADIO_PARTICULAR", "Particular"},
                             {"IDC_RADIO_PARTICULAR_WITH_GEN", "Particular(show as general w/ C value)"},
                             {"label_6", "Implicit solution has absolute value or square of expression with y:"},
                             {"IDC_RADIO_CHOOSE_NO", "No"},
                             {"IDC_RADIO_CHOOSE_YES", "Yes"},
                             {"IDC_RADIO_CHOOSE_EITHER", "Either"},
                             {"label_7", "Particular solution domain:"},
                             {"IDC_RADIO_DOMAIN_REAL", "All real"},
                             {"IDC_RADIO_DOMAIN_INTERVAL", "Interval"},
                             {"IDC_RADIO_DOMAIN_EITHER", "Either"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void TestSeparationOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    TopicOptionsChecks::CheckFormControl(*set.TopicOptions(), name, text, "MDiffEqSeparationOptions",
                                         "Differential Equations - Separable");
}

void TestSeparationOptions::storedRecord()
{
    SolutionOptionsChecks::CheckStoredRecord<G>(kDefaultEleven, {2, 1, 1, 1, 0, 1, 0, 1, 2, 1, 2});
}

void TestSeparationOptions::versionsOfTheRecord_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("version 1") << 1 << false;
    QTest::newRow("version 0 reads as 1") << 0 << false;
    QTest::newRow("version 2 is refused") << 2 << true;
}

void TestSeparationOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    SolutionOptionsChecks::CheckRecordVersion<G>(kDefaultEleven, version, refused, {1, 0, 1, 1, 1, 0, 1, 1, 2, 2, 1});
}

void TestSeparationOptions::cloneStoresTheOriginalsBytes()
{
    G set;
    set.m_settings.SetInt(G::SolutionKindField, 2);
    set.m_settings.SetInt(G::BlankGraphField, 1);
    set.m_settings.SetText(G::IntervalField, "1");
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestSeparationOptions::everyFieldIsExchanged()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& r = d->m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::NumberSizeField, "5");
    r.SetText(G::IntervalField, "1/3");
    r.SetInt(G::NotationField, 1);
    r.SetInt(G::SolutionKindField, 2);
    r.SetInt(G::DomainField, 1);
    r.SetInt(G::AbsOrSquareField, 2);
    for (int f : {G::VaryLettersField, G::BlankGraphField, G::SlopeFieldField, G::SolutionCurveField,
                  G::ShowExcludedField, G::IncludeImplicitField, G::AllowSimilarField})
        r.SetInt(f, 1 - r.Int(f));
    const MTopicRecord expected = r;
    d->UpdateData(false);
    QVERIFY(d->RadioButton(G::QuestionTypeField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::NotationField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::SolutionKindField, 2)->isChecked());
    QVERIFY(d->RadioButton(G::DomainField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::AbsOrSquareField, 2)->isChecked());
    QCOMPARE(d->ComboBox(G::NumberSizeField)->currentText(), QString("5"));
    QCOMPARE(d->ComboBox(G::IntervalField)->currentText(), QString("1/3"));
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
}

void TestSeparationOptions::valuesNoControlOffersAreRepaired_data()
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
    QTest::newRow("domain 3") << int(G::DomainField) << QVariant(3) << QVariant(0) << "particularDomain 3";
    QTest::newRow("absolute value 9") << int(G::AbsOrSquareField) << QVariant(9) << QVariant(0) << "absOrSquare 9";
}

void TestSeparationOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    SolutionOptionsChecks::CheckRepaired<G>(kDefaultEleven, field, stored, loaded, logged);
}

void TestSeparationOptions::eitherNotationStays()
{
    SolutionOptionsChecks::CheckEitherNotationStays<G>(kDefaultEleven, G::AllowSimilarField);
}

void TestSeparationOptions::rules_data()
{
    // The clicks after the dialog opens with its defaults, then the states of the slope field, solution
    // curve and dotted-lines boxes, the interval, and the domain and absolute-value buttons.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("states");
    const QString off = "off, disabled";
    QTest::newRow("no blank graph")
        << "" << QStringList{off, off, off, "disabled", "on, disabled", "off, disabled", "on"};
    QTest::newRow("blank graph, general")
        << "IDC_CHECK_GRAPH" << QStringList{"off", off, off, "enabled", "on, disabled", "off, disabled", "on"};
    QTest::newRow("particular asks for the domain")
        << "IDC_RADIO_PARTICULAR" << QStringList{off, off, off, "disabled", "on", "off", "on"};
    QTest::newRow("blank graph, particular")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR IDC_RADIO_DOMAIN_INTERVAL"
        << QStringList{"off", "off", "off", "enabled", "off", "on", "on"};
    QTest::newRow("back to general clears the curve")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR_WITH_GEN IDC_CHECK_SLOPE_FIELD IDC_CHECK_FUNCTION "
           "IDC_CHECK_SHOW_EXCLUDED IDC_RADIO_GENERAL"
        << QStringList{"on", off, off, "enabled", "on, disabled", "off, disabled", "on"};
    QTest::newRow("no blank graph clears everything")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR IDC_CHECK_SLOPE_FIELD IDC_CHECK_FUNCTION IDC_CHECK_GRAPH"
        << QStringList{off, off, off, "disabled", "on", "off", "on"};
}

void TestSeparationOptions::rules()
{
    QFETCH(QString, clicks);
    QFETCH(QStringList, states);
    G set;
    MTopicOptions* d = set.TopicOptions();
    SolutionOptionsChecks::CheckStatesAfterClicks(d, clicks, {"IDC_CHECK_SLOPE_FIELD", "IDC_CHECK_FUNCTION",
                                                  "IDC_CHECK_SHOW_EXCLUDED", "IDC_COMBO_PLOT_SIZE",
                                                  "IDC_RADIO_DOMAIN_REAL", "IDC_RADIO_DOMAIN_INTERVAL",
                                                  "IDC_RADIO_CHOOSE_NO"}, states);
    for (int f : {G::SlopeFieldField, G::SolutionCurveField, G::ShowExcludedField})
        QCOMPARE(d->m_settings.Int(f), int(d->CheckBox(f)->isChecked()));
    d->hide();
}

void TestSeparationOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("values");  // solution to find, domain, absolute value or square
    QTest::newRow("easy") << "easy" << QList<int>{0, 0, 0};
    QTest::newRow("medium") << "medium" << QList<int>{0, 0, 1};
    QTest::newRow("hard") << "hard" << QList<int>{1, 2, 2};
}

void TestSeparationOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, values);
    // The separable topic's own boxes stay too.
    G set;
    SolutionOptionsChecks::CheckPreset<G>(button, {G::SolutionKindField, G::DomainField, G::AbsOrSquareField},
                                          values);
    MTopicRecord& s = set.TopicOptions()->m_settings;
    s.SetInt(G::IncludeImplicitField, 0);
    s.SetInt(G::AllowSimilarField, 1);
    // One sample is enough for the refreshes of the show and the click.
    set.TopicOptions()->SetSampleCount(1);
    set.TopicOptions()->show();
    set.TopicOptions()->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(G::IncludeImplicitField), 0);
    QCOMPARE(s.Int(G::AllowSimilarField), 1);
    set.TopicOptions()->hide();
}


} // namespace separation_options_test

WS_TEST_MAIN(separation_options_test::TestSeparationOptions)
#include "tst_SeparationOptions.moc"
