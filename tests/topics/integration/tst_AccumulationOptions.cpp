// The limit-of-sums and second-theorem topics' records and dialogs as table rows: the record of
// version 1 with its defaults in file order, every field through the dialog and back, a newer version
// refused, damaged records repaired with a log line, the form's texts, the enable rules as clicks, the
// presets and the directions.
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MIntegrationAreaByLimitsOptions.h"
#include "MIntegrationSecondTheoremOptions.h"

#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace accumulation_options {

using namespace DialogStateChecks;
using DefiniteTopics::Topic;

const std::vector<Topic>& Topics()
{
    static const std::vector<Topic> topics = {
        {"sums", "MIntegrationAreaByLimitsGenerator", "MIntegrationAreaByLimitsOptions",
         "Definite Integration - Area Under a Curve by Limits",
         "Definite Integration - Area Under a Curve by Limit of Sums", 1,
         {"questionType", "skill", "linear", "quadratic", "cubic", "numberOfTerms", "startAtZero", "blankGraph",
          "functionGraph", "answers"},
         "IDC_CHECK_SHADE"},
        {"second", "MIntegrationSecondTheoremGenerator", "MIntegrationSecondTheoremOptions",
         "Definite Integration - Second Fundamental Theorem of Calculus",
         "Definite Integration - Second Fundamental Theorem of Calculus", 1,
         {"questionType", "requirement", "linear", "quadratic", "cubic", "rational", "rationalExponent", "trig",
          "exponential", "notation", "graph"},
         nullptr},
    };
    return topics;
}

const Topic& Named(const QString& tag)
{
    return tag == "sums" ? Topics()[0] : Topics()[1];
}

std::unique_ptr<MTopicGenerator> NewSet(const QString& tag)
{
    return DefiniteTopics::NewSet(Named(tag));
}

void AddTopicRows()
{
    QTest::addColumn<QString>("topic");
    QTest::newRow("sums") << "sums";
    QTest::newRow("second") << "second";
}

// A set's bytes with its own record replaced by the values (version 1).
QByteArray WithRecord(MTopicGenerator& set, const QList<int>& values)
{
    QByteArray bytes = StoredSet(set);
    const int fields = int(set.m_settings.Table().fields.size());
    bytes.chop(4 * (fields + 1));
    return bytes + Store([&](CArchive& ar) {
               ar.WriteInt32(1);
               for (int v : values)
                   ar.WriteInt32(v);
           });
}

class TestAccumulationOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultRecord_data();
    void defaultRecord();
    void everyFieldThroughTheDialog_data() { AddTopicRows(); }
    void everyFieldThroughTheDialog();
    void newerVersionIsRefused_data() { AddTopicRows(); }
    void newerVersionIsRefused();
    void damagedRecordIsRepaired_data();
    void damagedRecordIsRepaired();
    void dialog_data();
    void dialog();
    void rules_data();
    void rules();
    void presets_data();
    void presets();
    void formatChange_data() { AddTopicRows(); }
    void formatChange();
    void directions_data();
    void directions();
};

void TestAccumulationOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(17);
}

void TestAccumulationOptions::defaultRecord_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("sums") << "sums" << QList<int>{0, 0, 1, 1, 0, 1, 0, 0, 0, 0};
    QTest::newRow("second") << "second" << QList<int>{0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0};
}

void TestAccumulationOptions::defaultRecord()
{
    // A fresh set's own block is version 1 and the defaults in file order; it loads and stores again alike.
    QFETCH(QString, topic);
    QFETCH(QList<int>, values);
    const Topic& t = Named(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    QVERIFY(set);
    QCOMPARE(QString(set->GetRuntimeClass()->ClassName().GetString()), QString(t.generator));
    QCOMPARE(QString(set->TopicOptions()->metaObject()->className()), QString(t.dialog));
    QCOMPARE(set->TopicOptions()->windowTitle(), QString(t.windowTitle));
    const QByteArray own = Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        for (int v : values)
            ar.WriteInt32(v);
    });
    const QByteArray all = StoredSet(*set);
    QVERIFY(all.endsWith(own));
    QCOMPARE(int(set->m_settings.Table().fields.size()), values.size());
    for (size_t i = 0; i < t.record.size(); ++i)
        QCOMPARE(set->m_settings.Table().fields[i].name, t.record[i]);
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(t.generator, all);
    QCOMPARE(StoredSet(*loaded), all);
    // A version 0 record reads as version 1.
    QByteArray zero = all;
    zero[zero.size() - 4 * (values.size() + 1)] = 0;
    loaded = LoadedSetNamed<MTopicGenerator>(t.generator, zero);
    QCOMPARE(StoredSet(*loaded), all);
}

void TestAccumulationOptions::everyFieldThroughTheDialog()
{
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    DefiniteTopics::CheckEveryFieldThroughTheDialog(*set, Named(topic).generator, [&](MTopicRecord& r) {
        // Graphs go with an area skill only: an upper sum keeps every other value off its default.
        if (topic == "sums")
            r.SetInt(Field(*set, "skill"), 2);
    });
}

void TestAccumulationOptions::newerVersionIsRefused()
{
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    DefiniteTopics::CheckNewerVersionIsRefused(*set, Named(topic).generator, "Loading an assignment saved with a more recent version");
}

void TestAccumulationOptions::damagedRecordIsRepaired_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("sums: a skill no button offers") << "sums" << QList<int>{0, 9, 1, 1, 0, 1, 0, 0, 0, 0}
                                                    << QList<int>{0, 0, 1, 1, 0, 1, 0, 0, 0, 0} << "skill 9";
    QTest::newRow("sums: no function kind") << "sums" << QList<int>{0, 2, 0, 0, 0, 1, 1, 1, 1, 1}
                                            << QList<int>{0, 2, 1, 0, 0, 1, 1, 1, 1, 1} << "linear 0";
    // Combinations the dialog does not leave but whose values it offers load as stored.
    QTest::newRow("sums: graphs without an area skill") << "sums" << QList<int>{1, 1, 1, 1, 0, 1, 0, 1, 1, 0}
                                                        << QList<int>{1, 1, 1, 1, 0, 1, 0, 1, 1, 0} << "";
    QTest::newRow("sums: a lower sum away from zero") << "sums" << QList<int>{0, 3, 1, 1, 0, 1, 2, 0, 1, 0}
                                                      << QList<int>{0, 3, 1, 1, 0, 1, 2, 0, 1, 0} << "";
    QTest::newRow("sums: negative answers") << "sums" << QList<int>{0, 2, 1, 1, 0, -4, 0, 0, 0, -1}
                                            << QList<int>{0, 2, 1, 1, 0, 1, 0, 0, 0, 0} << "answers -1";
    QTest::newRow("second: a requirement no button offers") << "second" << QList<int>{0, 4, 1, 1, 1, 0, 0, 0, 0, 1, 0}
                                                            << QList<int>{0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0}
                                                            << "requirement 4";
    QTest::newRow("second: no function kind") << "second" << QList<int>{1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1}
                                              << QList<int>{1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 1} << "linear 0";
    QTest::newRow("second: a notation no button offers") << "second" << QList<int>{0, 1, 0, 0, 0, 1, 0, 0, 0, 7, 0}
                                                         << QList<int>{0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0} << "notation 7";
}

void TestAccumulationOptions::damagedRecordIsRepaired()
{
    QFETCH(QString, topic);
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, loaded);
    QFETCH(QString, logged);
    ReadableLog log;
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    const QByteArray bytes = WithRecord(*set, stored);
    std::unique_ptr<MTopicGenerator> read = LoadedSetNamed<MTopicGenerator>(Named(topic).generator, bytes);
    QVERIFY(read);
    for (int i = 0; i < loaded.size(); ++i) {
        QVERIFY2(read->m_settings.Int(i) == loaded[i], read->m_settings.Table().fields[size_t(i)].name);
        QCOMPARE(read->TopicOptions()->m_settings.Int(i), loaded[i]);
    }
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    QCOMPARE(log.Text().contains(Named(topic).generator), !logged.isEmpty());
    // What was read makes sound questions.
    std::unique_ptr<MQuestion> q(read->CreateQuestion());
    QVERIFY(q && !q->IsInvalid());
}

void TestAccumulationOptions::dialog_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("sums") << "sums"
                          << QStringList{"groupBox_Options=Options", "groupBox_Complexity=Complexity",
                                         "radioButtonAnswerOnly=Answer only",
                                         "radioButtonAnswerAndSetup=Possible setup and answer",
                                         "IDC_CHECK_GRAPH=Provide a blank graph",
                                         "IDC_CHECK_SHADE=Provide graph of the function",
                                         "radioButtonSum=Evaluate sum",
                                         "radioButtonLimit=Evaluate limit of sum as n goes to infinity",
                                         "IDC_RADIO_CIRCUMSCRIBED=Upper sum (always right endpoint)",
                                         "IDC_RADIO_INSCRIBED=Lower sum (always left endpoint)",
                                         "radioUnspecifiedSum=Unspecified sum (solution uses upper sum)",
                                         "IDC_CHECK_LINEAR=Linear", "IDC_CHECK_QUADRATIC=Quadratic",
                                         "IDC_CHECK_CUBIC=Cubic", "radioButton_OneTerm=One", "radioButton_TwoTerms=Two",
                                         "radioButton_EitherTerms=Either", "radioButtonYesStartZero=Yes",
                                         "radioButtonNoStartZero=No", "radioButtonEitherStartZero=Either"};
    QTest::newRow("second") << "second"
                            << QStringList{"groupBox_Options=Options", "groupBox_Complexity=Complexity",
                                           "IDC_FORMATY=Leibniz", "IDC_FORMATFX=Lagrange",
                                           "IDC_CHECK_GRAPH=Provide a graph of the function",
                                           "IDC_RADIO_DIRECT=Direct application of theorem",
                                           "IDC_RADIO_SUBSTITUTE=Substitution before applying theorem, then chain rule",
                                           "IDC_RADIO_REWRITE=Rewrite and substitution before applying theorem, then "
                                           "chain rule",
                                           "IDC_RADIO_ANY=Any", "IDC_CHECK_LINEAR=Linear",
                                           "IDC_CHECK_RATIONAL_EXPONENT=Rational exponent",
                                           "IDC_CHECK_EXPONENTIAL=Exponential", "IDC_CHECK_QUADRATIC=Quadratic",
                                           "IDC_CHECK_RATIONAL=Rational", "IDC_CHECK_TRIG=Trigonometric",
                                           "IDC_CHECK_CUBIC=Cubic"};
}

void TestAccumulationOptions::dialog()
{
    QFETCH(QString, topic);
    QFETCH(QStringList, controls);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    for (const QString& item : controls) {
        const int at = item.indexOf('=');
        QObject* control = d->findChild<QObject*>(item.left(at));
        QVERIFY2(control, qPrintable(item.left(at)));
        QCOMPARE(ShownText(control), item.mid(at + 1));
    }
    QVERIFY(!d->findChild<QObject*>("IDC_CHECK_LETTERS"));
    // The five skills are one group; so are the four requirements.
    auto* first = d->findChild<QRadioButton*>(topic == "sums" ? "radioButtonSum" : "IDC_RADIO_DIRECT");
    QVERIFY(first && first->group());
    QCOMPARE(first->group()->buttons().size(), topic == "sums" ? 5 : 4);
}

void TestAccumulationOptions::rules_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    const QString starts = "radioButtonYesStartZero=%1 radioButtonNoStartZero=%2 radioButtonEitherStartZero=%2";
    QTest::newRow("sums: a sum greys the graphs and the start")
        << "sums" << "" << QStringList{}
        << "IDC_CHECK_GRAPH=off,disabled IDC_CHECK_SHADE=off,disabled " + starts.arg("on,disabled", "disabled");
    QTest::newRow("sums: a limit clears both graph boxes at once")
        << "sums" << "skill=2 blankGraph=1 functionGraph=1 startAtZero=1" << QStringList{"radioButtonLimit"}
        << "IDC_CHECK_GRAPH=off,disabled IDC_CHECK_SHADE=off,disabled radioButtonNoStartZero=on,disabled "
           "#blankGraph=0 #functionGraph=0 #startAtZero=1";
    QTest::newRow("sums: an upper sum frees the graph and the start")
        << "sums" << "" << QStringList{"IDC_RADIO_CIRCUMSCRIBED"}
        << "IDC_CHECK_GRAPH=off,enabled IDC_CHECK_SHADE=off,disabled " + starts.arg("on,enabled", "enabled");
    QTest::newRow("sums: a lower sum starts at zero")
        << "sums" << "skill=2 startAtZero=2" << QStringList{"IDC_RADIO_INSCRIBED"}
        << starts.arg("on,disabled", "disabled") + " #startAtZero=0 #skill=3";
    QTest::newRow("sums: back to an upper sum keeps yes")
        << "sums" << "skill=2 startAtZero=2" << QStringList{"IDC_RADIO_INSCRIBED", "radioUnspecifiedSum"}
        << starts.arg("on,enabled", "enabled") + " #startAtZero=0";
    QTest::newRow("sums: a blank graph frees the second box")
        << "sums" << "skill=4" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_SHADE=off,enabled #blankGraph=1";
    QTest::newRow("sums: unticking the blank graph clears the second")
        << "sums" << "skill=4 blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
        << "IDC_CHECK_SHADE=off,disabled #functionGraph=0";
    QTest::newRow("sums: the last function kind ticks linear")
        << "sums" << "quadratic=0" << QStringList{"IDC_CHECK_LINEAR"} << "IDC_CHECK_LINEAR=on #linear=1";
    QTest::newRow("sums: cubic alone stays") << "sums" << "quadratic=0" << QStringList{"IDC_CHECK_CUBIC", "IDC_CHECK_LINEAR"}
                                             << "IDC_CHECK_LINEAR=off IDC_CHECK_CUBIC=on #cubic=1 #linear=0";
    QTest::newRow("second: the last function kind ticks linear")
        << "second" << "quadratic=0 cubic=0" << QStringList{"IDC_CHECK_LINEAR"} << "IDC_CHECK_LINEAR=on #linear=1";
    QTest::newRow("second: nothing is greyed")
        << "second" << "" << QStringList{"IDC_RADIO_ANY", "IDC_CHECK_GRAPH", "IDC_FORMATY"}
        << "IDC_CHECK_GRAPH=on,enabled IDC_CHECK_TRIG=off,enabled IDC_FORMATFX=off,enabled #requirement=3 #graph=1 "
           "#notation=0";
}

void TestAccumulationOptions::rules()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, settings);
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

void TestAccumulationOptions::presets_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    const QString kinds = "#linear=1 #quadratic=1 #cubic=0 #numberOfTerms=1";
    QTest::newRow("sums easy") << "sums" << "easy" << "#skill=0 #startAtZero=0 " + kinds;
    QTest::newRow("sums medium") << "sums" << "medium" << "#skill=1 #startAtZero=0 " + kinds;
    QTest::newRow("sums hard") << "sums" << "hard" << "#skill=2 #startAtZero=1 radioButtonNoStartZero=on,enabled " + kinds;
    const QString all = "#linear=1 #quadratic=1 #cubic=1 #rational=1 #rationalExponent=1 #trig=1 #exponential=1";
    QTest::newRow("second easy") << "second" << "easy"
                                 << "#requirement=0 #linear=1 #quadratic=1 #cubic=1 #rational=0 #rationalExponent=0 "
                                    "#trig=0 #exponential=0";
    QTest::newRow("second medium") << "second" << "medium" << "#requirement=1 " + all;
    QTest::newRow("second hard") << "second" << "hard" << "#requirement=2 " + all;
}

void TestAccumulationOptions::presets()
{
    // From a record off its defaults: a preset leaves the question type, the graph boxes, the answers
    // and the notation as they were.
    QFETCH(QString, topic);
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    const bool sums = topic == "sums";
    ApplySettings(*set, d->m_settings,
                  sums ? "questionType=1 skill=4 cubic=1 numberOfTerms=2 startAtZero=2 blankGraph=1 functionGraph=1 answers=1"
                       : "questionType=1 requirement=3 rational=1 notation=0 graph=1");
    d->show();
    d->findChild<QAbstractButton*>(preset)->click();
    CheckStates(*set, d, d->m_settings, expected);
    if (sums) {
        // The easy and medium skills then clear the graph boxes by the rules; hard keeps them.
        const QString graphs = preset == "hard" ? "#blankGraph=1 #functionGraph=1" : "#blankGraph=0 #functionGraph=0";
        CheckStates(*set, d, d->m_settings, "#questionType=1 #answers=1 " + graphs);
    } else {
        CheckStates(*set, d, d->m_settings, "#questionType=1 #notation=0 #graph=1");
    }
    d->hide();
}

void TestAccumulationOptions::formatChange()
{
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    set->SetQuestionFormat(10);
    QCOMPARE(set->m_settings.Int(0), 0);
    set->SetQuestionFormat(8);
    QCOMPARE(set->m_settings.Int(0), 1);
    QCOMPARE(set->TopicOptions()->m_settings.Int(0), 1);
    set->SetQuestionFormat(9);
    QCOMPARE(set->TopicOptions()->m_settings.Int(0), 0);
}

void TestAccumulationOptions::directions_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("directions");
    const QString area = "For each problem, find the area under the curve over the given interval.";
    const QString setUp = "  Set up your solution using the limit as [n] goes to [infinity] of the ";
    const QString sketch = "  You may use the provided graph to sketch the curve.";
    QTest::newRow("sums: a sum") << "sums" << "" << "Evaluate each sum.";
    QTest::newRow("sums: a limit") << "sums" << "skill=1" << "Evaluate each limit.";
    QTest::newRow("sums: upper") << "sums" << "skill=2" << area + setUp + "upper sum.";
    QTest::newRow("sums: lower, blank graph") << "sums" << "skill=3 blankGraph=1" << area + setUp + "lower sum." + sketch;
    QTest::newRow("sums: unspecified") << "sums" << "skill=4" << area;
    QTest::newRow("sums: unspecified, both graph boxes") << "sums" << "skill=4 blankGraph=1 functionGraph=1" << area;
    QTest::newRow("second: Lagrange") << "second" << "" << "For each problem, find [lagrange(1,F,x)]([x]).";
    QTest::newRow("second: Leibniz") << "second" << "notation=0" << "For each problem, find [leibniz(1,F,x)].";
}

void TestAccumulationOptions::directions()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QString, directions);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    ApplySettings(*set, set->TopicOptions()->m_settings, settings);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(!q->IsInvalid());
    QCOMPARE(set->GetDefaultDirections().ToQString(), directions);
    QCOMPARE(set->GetDescription(), CString(Named(topic).description));
    QString own = directions;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(q->GetLabel().ToQString(), own + ": ");
}

} // namespace accumulation_options

WS_TEST_MAIN(accumulation_options::TestAccumulationOptions)
#include "tst_AccumulationOptions.moc"
