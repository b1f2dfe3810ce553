// The first fundamental theorem's and the mean value theorem's options beyond the options table's rows:
// the record of values the dialog leaves in the file's order (the reserved value before the second graph
// box), version 1 with the function graph following the blank graph, combinations no dialog leaves
// mended with a log line, and the rules as clicks.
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

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

#include <cstdlib>
#include <memory>

namespace kinds_options {

using namespace DialogStateChecks;
using FT = MIntegrationFirstTheoremGenerator;
using MVT = MIntegrationMVTGenerator;

// Round-trips the stored records of two integration generators and drives their options dialogs
// with clicks. The record tests build the expected bytes by hand from a set's common part plus its
// own values, load them by class name and compare the settings, the dialog's copy and the bytes
// stored again. The click tests run the other way: each row names settings, buttons to click and
// the states expected afterwards. Both generators share the tests because their fields are
// addressed from the end of the record or by name, wherever the mean value theorem's extra "Find:"
// field would shift them.
const char* const kFirstTheorem = "MIntegrationFirstTheoremGenerator";
const char* const kMeanValue = "MIntegrationMVTGenerator";

// Builds a generator from its class name. Registration comes first because the lookup by name
// depends on it, and doing it here lets each test run alone.
std::unique_ptr<MTopicGenerator> NewSet(const QString& generator)
{
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(generator.toLatin1().constData());
}

// The set's bytes before its own record.
QByteArray CommonPart(MTopicGenerator& set)
{
    const QByteArray all = StoredSet(set);
    // Stores the record by itself just to learn its length, then cuts that many bytes off the end.
    // This holds only while the record is the last thing a set stores.
    return all.left(all.size() - Store([&](CArchive& ar) { set.m_settings.Store(ar); }).size());
}

// The fields in memory order, the reserved value and the second graph box last.
int FieldCount(const QString& generator)
{
    // With n fields, the blank graph is at n - 3, the function graph at n - 2 and the reserved
    // value at n - 1: 21, 22 and 23 for the first theorem, one higher for the mean value theorem.
    // A field added to either generator must be counted here, or the tests build wrong records.
    return generator == kFirstTheorem ? 24 : 25;
}

// Qt Test calls the private slots itself, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestKindsOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void recordInFileOrder_data();
    void recordInFileOrder();
    void versionOneShowsTheFunctionWithItsGraph_data();
    void versionOneShowsTheFunctionWithItsGraph();
    void askingForCWithKindsThatHaveNoneIsMended();
    void rules_data();
    void rules();
};

void TestKindsOptions::init()
{
    // The preferences are one shared object, so a value left by an earlier test would carry over.
    // Qt Test calls this before each data row, which also restarts the random sequence there.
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
    const int firstKind = meanValue ? int(MVT::FirstKindField) : int(FT::FirstKindField);
    r.SetInt(0, 1);
    r.SetInt(1, 1);
    if (meanValue)
        r.SetInt(MVT::FindField, MVT::FindBoth);
    // The mean value set asks for values of c here, so ticking a kind without them would make a
    // combination that loading mends, and the loaded record would no longer equal the stored one.
    for (int kind = 0; kind < IntegrandKindCount; ++kind)
        r.SetInt(firstKind + MDefiniteIntegrandBuilder::KindField(kind), !meanValue || MVT::HasValuesOfC(kind));
    r.SetInt(n - 3, 1);
    r.SetInt(n - 2, 1);
    r.SetInt(n - 1, 77);
    const QByteArray expected = common + Store([&](CArchive& ar) {
        // Memory order and file order differ only at the end. The loop stops after the blank graph
        // at n - 3, then comes the reserved 77 and last the function graph's 1. Had the fields
        // been written in memory order, the last two values would read 1, 77.
        ar.WriteInt32(2);
        for (int i = 0; i < n - 2; ++i)
            ar.WriteInt32(r.Int(i));
        ar.WriteInt32(77);
        ar.WriteInt32(1);
    });
    QCOMPARE(StoredSet(*set), expected);
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(generator.toLatin1().constData(), expected);
    QVERIFY(loaded->m_settings == r);
    // The dialog keeps its own copy of the settings, so loading must fill both.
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
    // Takes the defaults of the fields before the blank graph. With the two values pushed below, a
    // version 1 record holds n - 1 values: 23 for the first theorem and 24 for the mean value
    // theorem.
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
    // Version 1 has no function graph value, so the field takes the blank graph's: 0 gives 0 and 1
    // gives 1.
    QCOMPARE(set->m_settings.Int(function), blank);
    QCOMPARE(set->m_settings.Int(Field(*set, "reserved")), 5);
    const QByteArray record = Store([&](CArchive& ar) {
        ar.WriteInt32(2);
        for (int32_t v : values)
            ar.WriteInt32(v);
        ar.WriteInt32(blank);
    });
    // Storing always moves the record on to version 2. Its values are the old ones in the same
    // order with the function graph added at the end, so the same vector serves both records.
    QVERIFY(StoredSet(*set).endsWith(record));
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
    // Storing writes the impossible combination as it stands; the mending happens on loading, so
    // the model keeps its bad record for the second half of the test.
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
    // LastWork tells about the latest question, so it is checked after each draw and not once at
    // the end.
    for (int k = 0; k < 10; ++k) {
        std::unique_ptr<MQuestion> q(direct->CreateQuestion());
        QVERIFY(!q->IsInvalid());
        QVERIFY(MVT::HasValuesOfC(direct->LastWork().integrand.kind));
        QVERIFY(!direct->LastWork().c.empty());
    }
}

void TestKindsOptions::rules_data()
{
    QTest::addColumn<QString>("generator");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    // The thirteen kinds without values of c, as button names; the next list holds the six that
    // have them, and the third ticks the same thirteen by field name. A kind that changes sides
    // must move in all three.
    const QString noC = "IDC_CHECK_CUBIC IDC_CHECK_QUARTIC IDC_CHECK_QUINTIC IDC_CHECK_TRIG IDC_CHECK_LINEAR_ABS "
                        "IDC_CHECK_PIECEWISE_LINEAR IDC_CHECK_PIECEWISE_LINEAR_QUAD IDC_CHECK_QUADRATIC_ABS "
                        "IDC_CHECK_RATIONAL_LN IDC_CHECK_EXPONENTIAL IDC_CHECK_RATIONAL_LN_SUBS "
                        "IDC_CHECK_EXPONENTIAL_SUBS IDC_CHECK_INVERSE_TRIG";
    const QString withC = "IDC_CHECK_LINEAR IDC_CHECK_QUADRATIC IDC_CHECK_RATIONAL IDC_CHECK_RATIONAL_EXPONENT "
                          "IDC_CHECK_RATIONAL_SUBS IDC_CHECK_RATIONAL_EXPONENT_SUBS";
    const QString all = "cubic=1 quartic=1 quintic=1 trig=1 linearAbs=1 piecewiseLinear=1 piecewiseLinearQuadratic=1 "
                        "quadraticAbs=1 rationalLn=1 exponential=1 rationalLnSubs=1 exponentialSubs=1 inverseTrig=1";
    // Gives each name the same state: "A B" with "off" becomes "A=off B=off". Names must be parted
    // by exactly one space, since split keeps empty parts.
    const auto states = [](const QString& names, const char* state) {
        QStringList items;
        for (const QString& name : names.split(' '))
            items << name + "=" + state;
        return items.join(' ');
    };
    // In the expected text a bare name is a button and its state, while a name after # is a field
    // of the record, so a row can check that both agree.
    for (const char* radio : {"IDC_RADIO_MVT", "IDC_RADIO_BOTH"}) {
        QTest::addRow("values of c from %s clear and grey thirteen kinds", radio)
            << kMeanValue << all << QStringList{radio}
            << states(noC, "off,disabled") + " " + states(withC, "enabled") + " IDC_CHECK_LINEAR=on #cubic=0 #trig=0";
    }
    // Going back to the average enables the boxes but does not bring back the ticks lost under
    // "Both".
    QTest::newRow("the average again frees them unticked")
        << kMeanValue << all << QStringList{"IDC_RADIO_BOTH", "IDC_RADIO_AVERAGE"}
        << states(noC, "off,enabled") + " #find=0 #inverseTrig=0";
    QTest::newRow("values of c with none of its kinds ticks Linear")
        << kMeanValue << "linear=0 quadratic=0 cubic=1" << QStringList{"IDC_RADIO_MVT"}
        << "IDC_CHECK_LINEAR=on IDC_CHECK_CUBIC=off,disabled #linear=1 #find=1";
    for (const char* generator : {kFirstTheorem, kMeanValue}) {
        // This compares pointers, not text. It works because the loop runs over the very constants
        // it is compared with.
        const QString tag = generator == kFirstTheorem ? "first theorem" : "mean value";
        // Linear, quadratic and cubic are ticked by default, so with the last two off the click
        // removes the only kind left and the rule puts it back.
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
        // There is no click in this row: the stored 1 must already be cleared when the dialog has
        // been shown.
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
    // The settings go into the dialog's copy before it is shown, so the rules meet them as they
    // would a stored record.
    ApplySettings(*set, d->m_settings, settings);
    // Every click refreshes the samples; one shows the refresh ran, the rules are the buttons'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        // Clicking a disabled button does nothing in Qt, so without this check a row could pass or
        // fail for the wrong reason. Order matters too: the second graph box can be clicked only
        // after the first has enabled it.
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace kinds_options

WS_TEST_MAIN(kinds_options::TestKindsOptions)
#include "tst_KindsOptions.moc"
