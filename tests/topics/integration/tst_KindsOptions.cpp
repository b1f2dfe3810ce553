// The first fundamental theorem's and the mean value theorem's records and dialogs: the record in the
// file's order (the reserved value before the second graph box), version 1 with the function graph
// following the blank graph, values no control offers and combinations no dialog leaves repaired with
// a log line, the controls, the rules as clicks, the presets and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DialogStateChecks.h"
#include "TopicChecks.h"

#include "MIntegrationFirstTheoremGenerator.h"
#include "MIntegrationMVTGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace kinds_options {

using namespace DialogStateChecks;
using FT = MIntegrationFirstTheoremGenerator;
using MVT = MIntegrationMVTGenerator;

const char* const kFirstTheorem = "MIntegrationFirstTheoremGenerator";
const char* const kMeanValue = "MIntegrationMVTGenerator";

std::unique_ptr<MTopicGenerator> NewSet(const QString& generator)
{
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(generator.toLatin1().constData());
}

// The set's bytes before its own record.
QByteArray CommonPart(MTopicGenerator& set)
{
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - Store([&](CArchive& ar) { set.m_settings.Store(ar); }).size());
}

// The fields in memory order, the reserved value and the second graph box last.
int FieldCount(const QString& generator)
{
    return generator == kFirstTheorem ? 24 : 25;
}

class TestKindsOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void recordInFileOrder_data();
    void recordInFileOrder();
    void versionOneShowsTheFunctionWithItsGraph_data();
    void versionOneShowsTheFunctionWithItsGraph();
    void findOutOfRangeLoadsAsTheDefault();
    void askingForCWithKindsThatHaveNoneIsMended();
    void controls_data();
    void controls();
    void rules_data();
    void rules();
    void presets_data();
    void presets();
    void directions_data();
    void directions();
    void questionsThatRunOutAreCountedAgainstTheBudget_data() { recordInFileOrder_data(); }
    void questionsThatRunOutAreCountedAgainstTheBudget();
};

void TestKindsOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(11);
}

void TestKindsOptions::recordInFileOrder_data()
{
    QTest::addColumn<QString>("generator");
    QTest::newRow("first theorem") << kFirstTheorem;
    QTest::newRow("mean value") << kMeanValue;
}

void TestKindsOptions::recordInFileOrder()
{
    QFETCH(QString, generator);
    std::unique_ptr<MTopicGenerator> set = NewSet(generator);
    QVERIFY(set);
    const int n = FieldCount(generator);
    QCOMPARE(int(set->m_settings.Table().fields.size()), n);
    const QByteArray common = CommonPart(*set);
    // Every value off its default where the dialog leaves it so: the graph boxes on, the reserved value
    // kept, the kinds the record's defaults leave unticked ticked (for "Both", the kinds with values of c).
    MTopicRecord& r = set->m_settings;
    const bool meanValue = generator == kMeanValue;
    const int firstKind = meanValue ? MVT::FirstKindField : FT::FirstKindField;
    r.SetInt(0, 1);
    r.SetInt(1, 1);
    if (meanValue)
        r.SetInt(MVT::FindField, MVT::FindBoth);
    for (int kind = 0; kind < IntegrandKindCount; ++kind)
        r.SetInt(firstKind + MDefiniteIntegrandBuilder::KindField(kind), !meanValue || MVT::HasValuesOfC(kind));
    r.SetInt(n - 3, 1);
    r.SetInt(n - 2, 1);
    r.SetInt(n - 1, 77);
    const QByteArray expected = common + Store([&](CArchive& ar) {
        ar.WriteInt32(2);
        for (int i = 0; i < n - 2; ++i)
            ar.WriteInt32(r.Int(i));
        ar.WriteInt32(77);
        ar.WriteInt32(1);
    });
    QCOMPARE(StoredSet(*set), expected);
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(generator.toLatin1().constData(), expected);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), expected);
}

void TestKindsOptions::versionOneShowsTheFunctionWithItsGraph_data()
{
    QTest::addColumn<QString>("generator");
    QTest::addColumn<int>("blank");
    for (int blank = 0; blank < 2; ++blank) {
        QTest::addRow("first theorem, blank graph %d", blank) << kFirstTheorem << blank;
        QTest::addRow("mean value, blank graph %d", blank) << kMeanValue << blank;
    }
}

void TestKindsOptions::versionOneShowsTheFunctionWithItsGraph()
{
    QFETCH(QString, generator);
    QFETCH(int, blank);
    const QByteArray name = generator.toLatin1();
    std::unique_ptr<MTopicGenerator> model = NewSet(generator);
    const int n = FieldCount(generator);
    // Version 1 ends after the reserved value.
    std::vector<int32_t> values;
    for (int i = 0; i < n - 3; ++i)
        values.push_back(model->m_settings.Int(i));
    values.push_back(blank);
    values.push_back(5);
    const QByteArray old = CommonPart(*model) + Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(name.constData(), old);
    const int function = Field(*set, "functionGraph");
    QCOMPARE(set->m_settings.Int(function), blank);
    QCOMPARE(set->m_settings.Int(Field(*set, "reserved")), 5);
    const QByteArray record = Store([&](CArchive& ar) {
        ar.WriteInt32(2);
        for (int32_t v : values)
            ar.WriteInt32(v);
        ar.WriteInt32(blank);
    });
    QVERIFY(StoredSet(*set).endsWith(record));
}

void TestKindsOptions::findOutOfRangeLoadsAsTheDefault()
{
    ReadableLog log;
    std::unique_ptr<MTopicGenerator> model = NewSet(kMeanValue);
    model->m_settings.SetInt(MVT::FindField, 7);
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(kMeanValue, StoredSet(*model));
    QCOMPARE(set->m_settings.Int(MVT::FindField), 0);
    QVERIFY2(log.Text().contains("the stored find 7 is out of range; using 0"), qPrintable(log.Text()));
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
}

void TestKindsOptions::askingForCWithKindsThatHaveNoneIsMended()
{
    // A hand-made record asks for c with cubics and trigonometric functions only: it loads with them
    // cleared and "Linear" ticked, each change logged, and its questions all list values of c.
    ReadableLog log;
    std::unique_ptr<MTopicGenerator> model = NewSet(kMeanValue);
    MTopicRecord& r = model->m_settings;
    r.SetInt(MVT::FindField, MVT::FindValuesOfC);
    for (int kind = 0; kind < IntegrandKindCount; ++kind)
        r.SetInt(MVT::FirstKindField + MDefiniteIntegrandBuilder::KindField(kind),
                 kind == IntegrandCubic || kind == IntegrandTrig);
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(kMeanValue, StoredSet(*model));
    const MTopicRecord& loaded = set->m_settings;
    for (int kind = 0; kind < IntegrandKindCount; ++kind)
        QCOMPARE(loaded.Int(MVT::FirstKindField + MDefiniteIntegrandBuilder::KindField(kind)),
                 int32_t(kind == IntegrandLinear));
    for (const char* change : {"cubic 1 becomes 0", "trig 1 becomes 0", "linear 0 becomes 1"})
        QVERIFY2(log.Text().contains(QString("no combination the dialog leaves; ") + change), qPrintable(log.Text()));
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);

    // The same record in the dialog's copy (never loaded) still asks only kinds that have values of c.
    auto* direct = static_cast<MVT*>(model.get());
    for (int k = 0; k < 10; ++k) {
        std::unique_ptr<MQuestion> q(direct->CreateQuestion());
        QVERIFY(!q->IsInvalid());
        QVERIFY(MVT::HasValuesOfC(direct->LastWork().integrand.kind));
        QVERIFY(!direct->LastWork().c.empty());
    }
}

void TestKindsOptions::controls_data()
{
    QTest::addColumn<QString>("generator");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const std::vector<std::pair<const char*, const char*>> kinds = {
        {"IDC_CHECK_LETTERS", "Vary letters for variables"},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"IDC_CHECK_FUNCTION2", "Provide a graph of the function"},
        {"groupBox_Options", "Options"},
        {"groupBox_Complexity", "Complexity"},
        {"IDC_CHECK_LINEAR", "Linear"},
        {"IDC_CHECK_QUADRATIC", "Quadratic"},
        {"IDC_CHECK_CUBIC", "Cubic"},
        {"IDC_CHECK_QUARTIC", "Quartic"},
        {"IDC_CHECK_QUINTIC", "Quintic"},
        {"IDC_CHECK_RATIONAL_EXPONENT", "Rational exponent"},
        {"IDC_CHECK_RATIONAL_EXPONENT_SUBS", "Rational exponent w/ substitution"},
        {"IDC_CHECK_RATIONAL", "Rational"},
        {"IDC_CHECK_RATIONAL_SUBS", "Rational w/ substitution"},
        {"IDC_CHECK_RATIONAL_LN", "Rational (resulting in ln)"},
        {"IDC_CHECK_RATIONAL_LN_SUBS", "Rational (ln) w/ substitution"},
        {"IDC_CHECK_EXPONENTIAL", "Exponential"},
        {"IDC_CHECK_EXPONENTIAL_SUBS", "Exponential w/ substitution"},
        {"IDC_CHECK_TRIG", "Trigonometric"},
        {"IDC_CHECK_INVERSE_TRIG", "Results in inverse trigonometric"},
        {"IDC_CHECK_LINEAR_ABS", "Linear with absolute value"},
        {"IDC_CHECK_PIECEWISE_LINEAR", "Piecewise with two linears"},
        {"IDC_CHECK_PIECEWISE_LINEAR_QUAD", "Piecewise with linear and quadratic"},
        {"IDC_CHECK_QUADRATIC_ABS", "Quadratic with absolute value"},
    };
    for (const auto& c : kinds) {
        QTest::addRow("first theorem: %s", c.first) << kFirstTheorem << c.first << c.second;
        QTest::addRow("mean value: %s", c.first) << kMeanValue << c.first << c.second;
    }
    const char* one = "Functions that can be integrated over one interval:";
    const char* two = "Functions that must be integrated over two intervals and summed:";
    const char* three = "Functions that must be integrated over three intervals and summed:";
    QTest::newRow("first theorem: label_51") << kFirstTheorem << "label_51" << one;
    QTest::newRow("first theorem: label_52") << kFirstTheorem << "label_52" << two;
    QTest::newRow("first theorem: label_53") << kFirstTheorem << "label_53" << three;
    QTest::newRow("mean value: label_46") << kMeanValue << "label_46" << "Find:";
    QTest::newRow("mean value: label_47") << kMeanValue << "label_47" << one;
    QTest::newRow("mean value: label_48") << kMeanValue << "label_48" << two;
    QTest::newRow("mean value: label_49") << kMeanValue << "label_49" << three;
    QTest::newRow("mean value: average") << kMeanValue << "IDC_RADIO_AVERAGE" << "Average value of function";
    QTest::newRow("mean value: values of c") << kMeanValue << "IDC_RADIO_MVT" << "Values that satisfies MVT";
    QTest::newRow("mean value: both") << kMeanValue << "IDC_RADIO_BOTH" << "Both";
}

void TestKindsOptions::controls()
{
    QFETCH(QString, generator);
    QFETCH(QString, name);
    QFETCH(QString, text);
    std::unique_ptr<MTopicGenerator> set = NewSet(generator);
    MTopicOptions* d = set->TopicOptions();
    const bool meanValue = generator == kMeanValue;
    QCOMPARE(d->objectName(), QString(meanValue ? "MIntegrationMVTOptions" : "MIntegrationFirstTheoremOptions"));
    QCOMPARE(d->windowTitle(), QString(meanValue ? MVT::Title() : FT::Title()));
    QObject* control = d->findChild<QObject*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(ShownText(control), text);
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        QVERIFY(radio->group());
        QCOMPARE(radio->group()->objectName(), QString("buttonGroup28"));
    }
}

void TestKindsOptions::rules_data()
{
    QTest::addColumn<QString>("generator");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    const QString noC = "IDC_CHECK_CUBIC IDC_CHECK_QUARTIC IDC_CHECK_QUINTIC IDC_CHECK_TRIG IDC_CHECK_LINEAR_ABS "
                        "IDC_CHECK_PIECEWISE_LINEAR IDC_CHECK_PIECEWISE_LINEAR_QUAD IDC_CHECK_QUADRATIC_ABS "
                        "IDC_CHECK_RATIONAL_LN IDC_CHECK_EXPONENTIAL IDC_CHECK_RATIONAL_LN_SUBS "
                        "IDC_CHECK_EXPONENTIAL_SUBS IDC_CHECK_INVERSE_TRIG";
    const QString withC = "IDC_CHECK_LINEAR IDC_CHECK_QUADRATIC IDC_CHECK_RATIONAL IDC_CHECK_RATIONAL_EXPONENT "
                          "IDC_CHECK_RATIONAL_SUBS IDC_CHECK_RATIONAL_EXPONENT_SUBS";
    const QString all = "cubic=1 quartic=1 quintic=1 trig=1 linearAbs=1 piecewiseLinear=1 piecewiseLinearQuadratic=1 "
                        "quadraticAbs=1 rationalLn=1 exponential=1 rationalLnSubs=1 exponentialSubs=1 inverseTrig=1";
    const auto states = [](const QString& names, const char* state) {
        QStringList items;
        for (const QString& name : names.split(' '))
            items << name + "=" + state;
        return items.join(' ');
    };
    for (const char* radio : {"IDC_RADIO_MVT", "IDC_RADIO_BOTH"}) {
        QTest::addRow("values of c from %s clear and grey thirteen kinds", radio)
            << kMeanValue << all << QStringList{radio}
            << states(noC, "off,disabled") + " " + states(withC, "enabled") + " IDC_CHECK_LINEAR=on #cubic=0 #trig=0";
    }
    QTest::newRow("the average again frees them unticked")
        << kMeanValue << all << QStringList{"IDC_RADIO_BOTH", "IDC_RADIO_AVERAGE"}
        << states(noC, "off,enabled") + " #find=0 #inverseTrig=0";
    QTest::newRow("values of c with none of its kinds ticks Linear")
        << kMeanValue << "linear=0 quadratic=0 cubic=1" << QStringList{"IDC_RADIO_MVT"}
        << "IDC_CHECK_LINEAR=on IDC_CHECK_CUBIC=off,disabled #linear=1 #find=1";
    for (const char* generator : {kFirstTheorem, kMeanValue}) {
        const QString tag = generator == kFirstTheorem ? "first theorem" : "mean value";
        QTest::addRow("%s: the last kind unticked ticks Linear", qPrintable(tag))
            << generator << "quadratic=0 cubic=0" << QStringList{"IDC_CHECK_LINEAR"}
            << "IDC_CHECK_LINEAR=on #linear=1";
        QTest::addRow("%s: another kind may stay alone", qPrintable(tag))
            << generator << "quadratic=0 cubic=0 rational=1" << QStringList{"IDC_CHECK_LINEAR"}
            << "IDC_CHECK_LINEAR=off IDC_CHECK_RATIONAL=on #linear=0";
        QTest::addRow("%s: no blank graph greys the second box", qPrintable(tag))
            << generator << "" << QStringList{} << "IDC_CHECK_GRAPH=off IDC_CHECK_FUNCTION2=off,disabled";
        QTest::addRow("%s: a blank graph frees it unticked", qPrintable(tag))
            << generator << "" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_FUNCTION2=off,enabled #blankGraph=1";
        QTest::addRow("%s: both graph boxes", qPrintable(tag))
            << generator << "" << QStringList{"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION2"} << "#functionGraph=1";
        QTest::addRow("%s: a stored second box without the first is cleared", qPrintable(tag))
            << generator << "functionGraph=1" << QStringList{} << "IDC_CHECK_FUNCTION2=off,disabled #functionGraph=0";
    }
}

void TestKindsOptions::rules()
{
    QFETCH(QString, generator);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(generator);
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, settings);
    // Every click refreshes the samples; one shows the refresh ran, the rules are the buttons'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestKindsOptions::presets_data()
{
    QTest::addColumn<QString>("generator");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<int>("find");
    QTest::newRow("first theorem easy") << kFirstTheorem << "easy" << "linear quadratic cubic" << -1;
    QTest::newRow("first theorem medium")
        << kFirstTheorem << "medium" << "quartic quintic rational rationalExponent rationalLn exponential" << -1;
    QTest::newRow("first theorem hard")
        << kFirstTheorem << "hard"
        << "trig linearAbs piecewiseLinear piecewiseLinearQuadratic quadraticAbs rationalExponentSubs rationalSubs "
           "rationalLnSubs exponentialSubs inverseTrig"
        << -1;
    QTest::newRow("mean value easy") << kMeanValue << "easy" << "linear quadratic" << 0;
    QTest::newRow("mean value medium")
        << kMeanValue << "medium" << "cubic rational rationalExponent rationalLn exponential" << 0;
    // "Both" clears the inverse trigonometric kind right after the preset.
    QTest::newRow("mean value hard") << kMeanValue << "hard" << "quadratic rational" << 2;
}

void TestKindsOptions::presets()
{
    // From a record with the question type, letters and graph boxes on: the preset sets the kinds (and
    // what is found) and leaves those as they were.
    QFETCH(QString, generator);
    QFETCH(QString, preset);
    QFETCH(QString, ticked);
    QFETCH(int, find);
    std::unique_ptr<MTopicGenerator> set = NewSet(generator);
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, "questionType=1 varyLetters=1 blankGraph=1 functionGraph=1 trig=1");
    // The preset is the record's; one sample is enough for the refreshes of the show and the click.
    d->SetSampleCount(1);
    d->show();
    d->findChild<QAbstractButton*>(preset)->click();
    const MTopicRecord& r = d->m_settings;
    const QStringList on = ticked.split(' ');
    const int firstKind = generator == kMeanValue ? MVT::FirstKindField : FT::FirstKindField;
    for (int i = 0; i < IntegrandKindCount; ++i) {
        const MTopicField& field = r.Table().fields[size_t(firstKind + i)];
        QVERIFY2(r.Int(firstKind + i) == int32_t(on.contains(field.name)), field.name);
    }
    if (find >= 0)
        QCOMPARE(r.Int(MVT::FindField), find);
    for (const char* kept : {"questionType", "varyLetters", "blankGraph", "functionGraph"})
        QVERIFY2(r.Int(Field(*set, kept)) == 1, kept);
    d->hide();
}

void TestKindsOptions::directions_data()
{
    QTest::addColumn<QString>("generator");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("directions");
    const QString sketch = "  You may use the provided graph to sketch the function.";
    QTest::newRow("first theorem") << kFirstTheorem << "" << "Evaluate each definite integral.";
    QTest::newRow("first theorem, blank graph")
        << kFirstTheorem << "blankGraph=1" << "Evaluate each definite integral." + sketch;
    QTest::newRow("first theorem, both graphs")
        << kFirstTheorem << "blankGraph=1 functionGraph=1" << "Evaluate each definite integral.";
    const QString average = "For each problem, find the average value of the function over the given interval.";
    const QString c = "For each problem, find the values of [c] that satisfy the Mean Value Theorem for Integrals.";
    const QString both = "For each problem, find the average value of the function over the given interval.  Then, "
                         "find the values of [c] that satisfy the Mean Value Theorem for Integrals.";
    QTest::newRow("average") << kMeanValue << "" << average;
    QTest::newRow("average, blank graph") << kMeanValue << "blankGraph=1" << average + sketch;
    QTest::newRow("values of c") << kMeanValue << "find=1" << c;
    QTest::newRow("values of c, blank graph") << kMeanValue << "find=1 blankGraph=1" << c + sketch;
    QTest::newRow("both") << kMeanValue << "find=2" << both;
    QTest::newRow("both, both graphs") << kMeanValue << "find=2 blankGraph=1 functionGraph=1" << both;
}

void TestKindsOptions::directions()
{
    QFETCH(QString, generator);
    QFETCH(QString, settings);
    QFETCH(QString, directions);
    std::unique_ptr<MTopicGenerator> set = NewSet(generator);
    ApplySettings(*set, set->TopicOptions()->m_settings, settings);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(!q->IsInvalid());
    QCOMPARE(set->GetDefaultDirections().ToQString(), directions);
    QCOMPARE(set->GetDescription(), CString(generator == kMeanValue ? MVT::Title() : FT::Title()));
    QString own = directions;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(q->GetLabel().ToQString(), own + ": ");
}

void TestKindsOptions::questionsThatRunOutAreCountedAgainstTheBudget()
{
    // No draw allowed: the interval (and the wrong answers) run out at once, the question is invalid,
    // and the set stops at its budget with the shortfall in the log; with the usual bound it fills.
    QFETCH(QString, generator);
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    std::unique_ptr<MTopicGenerator> set = NewSet(generator);
    set->SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(q->IsInvalid());
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "a set whose loops run out");
        QCOMPARE(set->GenerateQuestions(3, false, true), 0);
    }
    QVERIFY2(log.Text().contains("found nothing fitting after 0 draws; the question is dropped"), qPrintable(log.Text()));
    QVERIFY2(log.Text().contains("Only 0 of 3 questions could be generated"), qPrintable(log.Text()));
    set->SetRedrawBound(200);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
}

} // namespace kinds_options

WS_TEST_MAIN(kinds_options::TestKindsOptions)
#include "tst_KindsOptions.moc"
