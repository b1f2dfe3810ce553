// The two rates dialogs and their shared record: the forms and their controls, the stored bytes with
// the find mode before the function-graph flag, the versions, the exchange of every field, the repair
// of stored interval texts, the graph, function-kind and interval-size rules as clicks, and the presets.
#include "TestMain.h"
#include "RuleOptionChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDifferentiationInstROCGenerator.h"
#include "MDifferentiationInstROCOptions.h"
#include "MDifferentiationSecantsGenerator.h"
#include "MDifferentiationSecantsOptions.h"

#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace rates_options_test {

using S = MDifferentiationSecantsGenerator;
using I = MDifferentiationInstROCGenerator;
using namespace rule_option_checks;

// version, the eight integers in stored order (type, notation, letters, quadratic, rational, graph,
// find, function), then the interval text.
QByteArray RecordBytes(int32_t version, const QList<int32_t>& eight, const char* interval)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : eight)
            ar.WriteInt32(v);
        ar.WriteString(interval);
    });
}

const QList<int32_t> kDefaults{0, 0, 0, 1, 0, 0, 0, 0};

template <class G>
QByteArray CommonPart(const char* interval)
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, kDefaults, interval));
}

std::unique_ptr<S> NewSet(bool instant)
{
    if (instant)
        return std::make_unique<I>();
    return std::make_unique<S>();
}

const char* DefaultInterval(bool instant)
{
    return instant ? "< 1" : "<= 3";
}

QByteArray CommonOf(bool instant)
{
    return instant ? CommonPart<I>("< 1") : CommonPart<S>("<= 3");
}

void AddTopicRows()
{
    QTest::addColumn<bool>("instant");
    QTest::newRow("average rates") << false;
    QTest::newRow("instantaneous rates") << true;
}

class TestRatesOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void form_data() { AddTopicRows(); }
    void form();
    void controls_data();
    void controls();
    void storedRecord_data() { AddTopicRows(); }
    void storedRecord();
    void versionsOfTheRecord_data();
    void versionsOfTheRecord();
    void everyFieldIsExchanged_data() { AddTopicRows(); }
    void everyFieldIsExchanged();
    void storedValuesAreRepaired_data();
    void storedValuesAreRepaired();
    void functionGraphNeedsABlankGraph_data() { AddTopicRows(); }
    void functionGraphNeedsABlankGraph();
    void oneKindStaysChecked_data() { AddTopicRows(); }
    void oneKindStaysChecked();
    void intervalSizeOnlyWhereAnIntervalShows();
    void presets_data();
    void presets();
};

void TestRatesOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestRatesOptions::form()
{
    QFETCH(bool, instant);
    std::unique_ptr<S> set = NewSet(instant);
    MTopicOptions* d = set->TopicOptions();
    QVERIFY(instant ? dynamic_cast<MDifferentiationInstROCOptions*>(d) != nullptr
                    : dynamic_cast<MDifferentiationSecantsOptions*>(d) != nullptr);
    QVERIFY2(d->width() >= 1016 && d->height() >= 585, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->title(), QString("Complexity"));
    QStringList items;
    QComboBox* combo = d->ComboBox(S::IntervalSizeField);
    QVERIFY(combo);
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, (QStringList{"< .5", "< 1", "<= 3"}));
    QCOMPARE(combo->width(), 65);
    d->show();
    QCOMPARE(combo->currentText(), QString(DefaultInterval(instant)));
    d->hide();
    auto* notation = d->findChild<QButtonGroup*>(instant ? "buttonGroup23" : "buttonGroup34");
    auto* find = d->findChild<QButtonGroup*>(instant ? "buttonGroup24" : "buttonGroup35");
    QVERIFY(notation && find);
    QCOMPARE(notation->buttons().size(), 3);
    QCOMPARE(find->buttons().size(), instant ? 4 : 2);
}

void TestRatesOptions::controls_data()
{
    QTest::addColumn<bool>("instant");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* shared[][2] = {{"IDC_FORMATY", "y ="},
                               {"IDC_FORMATFX", "f(x) ="},
                               {"IDC_FORMATBOTH", "Either"},
                               {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
                               {"IDC_CHECK_GRAPH", "Provide a blank graph"},
                               {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
                               {"IDC_CHECK_QUADRATIC", "Quadratic"},
                               {"IDC_CHECK_QUOTIENT", "Rational"}};
    for (bool instant : {false, true}) {
        for (const auto& row : shared)
            QTest::addRow("%s %s", instant ? "instantaneous" : "average", row[0]) << instant << row[0] << row[1];
    }
    const char* average[][2] = {{"label_69", "Notation:"},
                                {"label_70", "Size of interval:"},
                                {"label_71", "For each problem, find:"},
                                {"label_72", "Functions:"},
                                {"IDC_RADIO_AVERAGE_RATE", "The average rate of change over an interval"},
                                {"IDC_RADIO_SECANT", "The secant line between points"}};
    for (const auto& row : average)
        QTest::addRow("average %s", row[0]) << false << row[0] << row[1];
    const char* instantaneous[][2] = {{"label_54", "Notation:"},
                                      {"label_55", "Size of interval:"},
                                      {"label_56", "For each problem, find:"},
                                      {"label_57", "Functions:"},
                                      {"IDC_RADIO_INSTANTANEOUS_RATE", "The instantaneous rate of change"},
                                      {"IDC_RADIO_BOTH_RATES", "The average and instantaneous rates of change"},
                                      {"IDC_RADIO_TANGENT", "The tangent line"},
                                      {"IDC_RADIO_BOTH_LINES", "The secant line and tangent line"}};
    for (const auto& row : instantaneous)
        QTest::addRow("instantaneous %s", row[0]) << true << row[0] << row[1];
}

void TestRatesOptions::controls()
{
    QFETCH(bool, instant);
    QFETCH(QString, name);
    QFETCH(QString, text);
    std::unique_ptr<S> set = NewSet(instant);
    TopicOptionsChecks::CheckFormControl(
        *set->TopicOptions(), name, text, instant ? "MDifferentiationInstROCOptions" : "MDifferentiationSecantsOptions",
        instant ? "Differentiation - Instantaneous Rates of Change" : "Differentiation - Average Rates of Change");
}

void TestRatesOptions::storedRecord()
{
    QFETCH(bool, instant);
    std::unique_ptr<S> set = NewSet(instant);
    const QByteArray common = CommonOf(instant);
    QCOMPARE(StoredSet(*set), common + RecordBytes(1, kDefaults, DefaultInterval(instant)));
    // The find mode is stored before the function-graph flag.
    MTopicRecord& r = set->m_settings;
    r.SetInt(S::QuestionTypeField, 1);
    r.SetInt(S::NotationField, 2);
    r.SetInt(S::VaryLettersField, 1);
    r.SetInt(S::RationalField, 1);
    r.SetInt(S::GraphField, 1);
    r.SetInt(S::GraphFunctionField, 0);
    r.SetInt(S::FindWhatField, 1);
    r.SetText(S::IntervalSizeField, "< .5");
    const QByteArray bytes = common + RecordBytes(1, {1, 2, 1, 1, 1, 1, 1, 0}, "< .5");
    QCOMPARE(StoredSet(*set), bytes);
    r.SetInt(S::GraphFunctionField, 1);
    r.SetInt(S::FindWhatField, 0);
    QCOMPARE(StoredSet(*set), common + RecordBytes(1, {1, 2, 1, 1, 1, 1, 0, 1}, "< .5"));
    auto loaded = instant ? std::unique_ptr<S>(LoadedSet<I>(bytes)) : LoadedSet<S>(bytes);
    QCOMPARE(loaded->m_settings.Int(S::FindWhatField), 1);
    QCOMPARE(loaded->m_settings.Int(S::GraphFunctionField), 0);
    QVERIFY(loaded->TopicOptions()->m_settings == loaded->m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestRatesOptions::versionsOfTheRecord_data()
{
    AddVersionRows();
}

void TestRatesOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QList<int32_t> values{0, 1, 0, 1, 1, 1, 1, 1};
    for (bool instant : {false, true}) {
        bool thrown = false;
        try {
            const QByteArray bytes = CommonOf(instant) + RecordBytes(version, values, "< 1");
            auto loaded = instant ? std::unique_ptr<S>(LoadedSet<I>(bytes)) : LoadedSet<S>(bytes);
            QCOMPARE(StoredSet(*loaded), CommonOf(instant) + RecordBytes(1, values, "< 1"));
        } catch (MLoadingFutureVersionException&) {
            thrown = true;
        }
        QCOMPARE(thrown, refused);
    }
}

void TestRatesOptions::everyFieldIsExchanged()
{
    QFETCH(bool, instant);
    std::unique_ptr<S> set = NewSet(instant);
    MTopicRecord values = set->m_settings;
    values.SetInt(S::QuestionTypeField, 1);
    values.SetInt(S::NotationField, 2);
    values.SetInt(S::VaryLettersField, 1);
    values.SetInt(S::RationalField, 1);
    values.SetInt(S::GraphField, 1);
    values.SetInt(S::GraphFunctionField, 1);
    values.SetInt(S::FindWhatField, 1);
    values.SetText(S::IntervalSizeField, "< .5");
    CheckEveryFieldIsExchanged(set->TopicOptions(), values);
}

void TestRatesOptions::storedValuesAreRepaired_data()
{
    QTest::addColumn<bool>("instant");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("average, interval < 2") << false << int(S::IntervalSizeField) << QVariant("< 2") << QVariant("<= 3")
                                           << "intervalSize \"< 2\"";
    QTest::newRow("instantaneous, empty interval") << true << int(S::IntervalSizeField) << QVariant("") << QVariant("< 1")
                                                   << "intervalSize \"\"";
    QTest::newRow("average, find 2") << false << int(S::FindWhatField) << QVariant(2) << QVariant(0) << "findWhat 2";
    QTest::newRow("instantaneous, find 4") << true << int(S::FindWhatField) << QVariant(4) << QVariant(0)
                                           << "findWhat 4";
    QTest::newRow("no function kind") << true << int(S::QuadraticField) << QVariant(0) << QVariant(1)
                                      << "quadratic 0 becomes 1";
}

void TestRatesOptions::storedValuesAreRepaired()
{
    QFETCH(bool, instant);
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    std::unique_ptr<S> model = NewSet(instant);
    MTopicRecord v = model->m_settings;
    SetStored(v, field, stored);
    if (instant)
        CheckRepairedOnLoad<I>(CommonOf(true), v, field, loaded, logged);
    else
        CheckRepairedOnLoad<S>(CommonOf(false), v, field, loaded, logged);
}

void TestRatesOptions::functionGraphNeedsABlankGraph()
{
    QFETCH(bool, instant);
    std::unique_ptr<S> set = NewSet(instant);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QCheckBox* blank = d->CheckBox(S::GraphField);
    QCheckBox* function = d->CheckBox(S::GraphFunctionField);
    QVERIFY(!function->isEnabled());
    blank->click();
    QVERIFY(function->isEnabled());
    function->click();
    QCOMPARE(d->m_settings.Int(S::GraphFunctionField), 1);
    blank->click();
    QVERIFY(!function->isChecked() && !function->isEnabled());
    QCOMPARE(d->m_settings.Int(S::GraphFunctionField), 0);
    blank->click();
    QVERIFY(function->isEnabled() && !function->isChecked());
    d->hide();
}

void TestRatesOptions::oneKindStaysChecked()
{
    QFETCH(bool, instant);
    std::unique_ptr<S> set = NewSet(instant);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    d->CheckBox(S::QuadraticField)->click();
    QVERIFY(d->CheckBox(S::QuadraticField)->isChecked());
    QCOMPARE(d->m_settings.Int(S::QuadraticField), 1);
    d->CheckBox(S::RationalField)->click();
    d->CheckBox(S::QuadraticField)->click();
    QVERIFY(!d->CheckBox(S::QuadraticField)->isChecked());
    d->CheckBox(S::RationalField)->click();
    QVERIFY(d->CheckBox(S::QuadraticField)->isChecked());
    QCOMPARE(d->m_settings.Int(S::RationalField), 0);
    d->hide();
}

void TestRatesOptions::intervalSizeOnlyWhereAnIntervalShows()
{
    I set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QComboBox* combo = d->ComboBox(S::IntervalSizeField);
    QVERIFY(!combo->isEnabled());
    for (int mode : {1, 2, 3, 0}) {
        d->RadioButton(S::FindWhatField, mode)->click();
        QCOMPARE(combo->isEnabled(), mode == 1 || mode == 3);
        QCOMPARE(combo->currentText(), QString("< 1"));
        QCOMPARE(d->m_settings.Text(S::IntervalSizeField), CString("< 1"));
    }
    d->hide();
}

void TestRatesOptions::presets_data()
{
    QTest::addColumn<bool>("instant");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("fields");  // quadratic, rational, find
    QTest::addColumn<QString>("interval");
    QTest::newRow("average easy") << false << "easy" << QList<int>{1, 0, 0} << "<= 3";
    QTest::newRow("average medium") << false << "medium" << QList<int>{0, 1, 0} << "< 1";
    QTest::newRow("average hard") << false << "hard" << QList<int>{1, 1, 1} << "< .5";
    // Easy and medium keep the shown interval ("<= 3" chosen before).
    QTest::newRow("instantaneous easy") << true << "easy" << QList<int>{1, 0, 0} << "<= 3";
    QTest::newRow("instantaneous medium") << true << "medium" << QList<int>{1, 1, 2} << "<= 3";
    QTest::newRow("instantaneous hard") << true << "hard" << QList<int>{1, 1, 3} << "< .5";
}

void TestRatesOptions::presets()
{
    QFETCH(bool, instant);
    QFETCH(QString, button);
    QFETCH(QList<int>, fields);
    QFETCH(QString, interval);
    std::unique_ptr<S> set = NewSet(instant);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(S::QuestionTypeField, 1);
    s.SetInt(S::NotationField, 2);
    s.SetInt(S::VaryLettersField, 1);
    s.SetInt(S::GraphField, 1);
    s.SetInt(S::GraphFunctionField, 1);
    s.SetInt(S::FindWhatField, 1);
    s.SetText(S::IntervalSizeField, "<= 3");
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(S::QuestionTypeField), 1);
    QCOMPARE(s.Int(S::NotationField), 2);
    QCOMPARE(s.Int(S::VaryLettersField), 1);
    QCOMPARE(s.Int(S::GraphField), 1);
    QCOMPARE(s.Int(S::GraphFunctionField), 1);
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(s.Int(S::QuadraticField), fields[0]);
    QCOMPARE(s.Int(S::RationalField), fields[1]);
    QCOMPARE(s.Int(S::FindWhatField), fields[2]);
    QCOMPARE(s.Text(S::IntervalSizeField).ToQString(), interval);
    QCOMPARE(d->ComboBox(S::IntervalSizeField)->currentText(), interval);
    QCOMPARE(d->CheckBox(S::RationalField)->isChecked(), fields[1] != 0);
    if (instant)
        QCOMPARE(d->ComboBox(S::IntervalSizeField)->isEnabled(), fields[2] == 1 || fields[2] == 3);
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace rates_options_test

WS_TEST_MAIN(rates_options_test::TestRatesOptions)
#include "tst_RatesOptions.moc"
