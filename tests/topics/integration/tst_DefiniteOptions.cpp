// The definite-integration topics' records and dialogs, as table rows: the record in the file's field
// order, every field through the dialog and back, the substitution record of version 1, texts no
// control offers repaired with a log line, the controls, the graph and function rules as clicks, the
// presets, the directions (with "[u]" typeset as a letter) and questions whose loops run out.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DefiniteTopics.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace definite_options {

using namespace DialogStateChecks;
using namespace DefiniteTopics;

const Topic& Named(const QString& tag)
{
    for (const Topic& t : All()) {
        if (tag == t.tag)
            return t;
    }
    return All().front();
}

// The set's bytes before its own record.
QByteArray CommonPart(MTopicGenerator& set)
{
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - Store([&](CArchive& ar) { set.m_settings.Store(ar); }).size());
}

// Every value moved off its default: flags flipped, radios to the next button, texts to another item.
void MoveOffDefaults(MTopicRecord& r)
{
    const MTopicFieldTable& table = r.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& f = table.fields[i];
        if (f.kind == MTopicField::Flag)
            r.SetInt(int(i), 1 - f.defaultValue);
        else if (f.kind == MTopicField::Radio)
            r.SetInt(int(i), (f.defaultValue + 1) % f.radioCount);
        else if (f.kind == MTopicField::Text)
            r.SetText(int(i), f.items.back());
    }
}

class TestDefiniteOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void recordInFileOrder_data() { AddRows(); }
    void recordInFileOrder();
    void everyFieldIsExchanged_data() { AddRows(); }
    void everyFieldIsExchanged();
    void substitutionRecordOfVersionOne();
    void textsNoControlOffersAreRepaired_data();
    void textsNoControlOffersAreRepaired();
    void controls_data();
    void controls();
    void comboItems_data();
    void comboItems();
    void rules_data();
    void rules();
    void presets_data();
    void presets();
    void directions_data();
    void directions();
    void uIsTypesetAsAMathLetter_data();
    void uIsTypesetAsAMathLetter();
    void questionsThatRunOutAreCountedAgainstTheBudget_data() { AddRows(); }
    void questionsThatRunOutAreCountedAgainstTheBudget();
};

void TestDefiniteOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(5);
}

void TestDefiniteOptions::recordInFileOrder()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    QVERIFY(set);
    const QByteArray common = CommonPart(*set);
    MTopicRecord& r = set->m_settings;
    QCOMPARE(r.Table().fields.size(), t.record.size());
    MoveOffDefaults(r);
    const QByteArray expected = common + Store([&](CArchive& ar) {
        ar.WriteInt32(t.version);
        for (const char* name : t.record) {
            const int field = Field(*set, name);
            if (r.Table().fields[size_t(field)].kind == MTopicField::Text)
                ar.WriteString(r.Text(field));
            else
                ar.WriteInt32(r.Int(field));
        }
    });
    QCOMPARE(StoredSet(*set), expected);
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(t.generator, expected);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), expected);
}

void TestDefiniteOptions::everyFieldIsExchanged()
{
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& r = d->m_settings;
    MoveOffDefaults(r);
    const MTopicRecord expected = r;
    d->UpdateData(false);
    const MTopicFieldTable& table = r.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& f = table.fields[i];
        const int k = int(i);
        if (f.kind == MTopicField::Flag)
            QVERIFY2(d->CheckBox(k) && d->CheckBox(k)->isChecked() == (r.Int(k) != 0), f.name);
        else if (f.kind == MTopicField::Radio)
            QVERIFY2(d->RadioButton(k, r.Int(k)) && d->RadioButton(k, r.Int(k))->isChecked(), f.name);
        else
            QCOMPARE(d->ComboBox(k)->currentText(), r.Text(k).ToQString());
    }
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
}

void TestDefiniteOptions::substitutionRecordOfVersionOne()
{
    // Version 1 has no "Provide u": it loads on, shows ticked, and the set stores version 2.
    const Topic& t = Named("definite substitution");
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    const QByteArray common = CommonPart(*model);
    const QByteArray old = common + Store([](CArchive& ar) {
        for (int32_t v : {1, 1, 1, 2, 1})  // version, type, letters, instructions, odd functions
            ar.WriteInt32(v);
    });
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, old);
    const int provideU = Field(*set, "provideU");
    QCOMPARE(set->m_settings.Int(provideU), 1);
    QCOMPARE(set->m_settings.Int(Field(*set, "instructions")), 2);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->CheckBox(provideU)->isChecked());
    d->hide();
    // The set's own record (its common part now holds the directions the samples wrote).
    const QByteArray record = Store([](CArchive& ar) {
        for (int32_t v : {2, 1, 1, 2, 1, 1})
            ar.WriteInt32(v);
    });
    QVERIFY(StoredSet(*set).endsWith(record));
}

void TestDefiniteOptions::textsNoControlOffersAreRepaired_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("repaired");
    for (const char* text : {"0", "100", "-3"}) {
        QTest::addRow("area, %s subintervals", text) << "approximating area" << "numSubintervals" << text << "4";
        QTest::addRow("tables, %s subintervals", text) << "riemann tables" << "numSubintervals" << text << "4";
    }
    // What the question routine makes of an unknown domain is what it loads as.
    QTest::newRow("tables, domain 7-9") << "riemann tables" << "domain" << "7-9" << "21-50";
    QTest::newRow("tables, domain blank") << "riemann tables" << "domain" << "" << "21-50";
}

void TestDefiniteOptions::textsNoControlOffersAreRepaired()
{
    QFETCH(QString, topic);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, repaired);
    const Topic& t = Named(topic);
    ReadableLog log;
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    const QByteArray name = field.toLatin1();
    const int f = Field(*model, name.constData());
    model->m_settings.SetText(f, CString(stored.toUtf8().constData()));
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*model));
    QCOMPARE(set->m_settings.Text(f).ToQString(), repaired);
    QVERIFY2(log.Text().contains(QString("%1 \"%2\" is not offered; using \"%3\"").arg(field, stored, repaired)),
             qPrintable(log.Text()));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QCOMPARE(d->ComboBox(f)->currentText(), repaired);
    d->hide();
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
}

void TestDefiniteOptions::controls_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const struct {
        const char* topic;
        std::vector<std::pair<const char*, const char*>> controls;
    } forms[] = {
        {"approximating area",
         {{"groupBox_Options", "Options"}, {"IDC_CHECK_LETTERS", "Vary letters for variables"},
          {"IDC_CHECK_GRAPH", "Provide a blank graph"}, {"IDC_CHECK_SHADE", "Provide graph of the function and rectangles"},
          {"groupBox_Complexity", "Complexity"}, {"label_37", "Method:"},
          {"IDC_RADIO_LEFT_EP", "Left endpoint rectangles"}, {"IDC_RADIO_RIGHT_EP", "Right endpoint rectangles"},
          {"IDC_RADIO_MID_P", "Midpoint rectangles"}, {"IDC_RADIO_INSC", "Inscribed rectangles"},
          {"IDC_RADIO_CIRC", "Circumscribed rectangles"}, {"IDC_RADIO_TRAP", "Trapezoids"},
          {"IDC_CHECK_ALSO_INTEGRAL", "Also find evaluated integral"}, {"label_38", "Number of subintervals:"},
          {"IDC_CHECK_FRACTIONAL_SUB", "Allow subintervals of 1/2"}, {"label_39", "Functions:"},
          {"IDC_CHECK_LINEAR", "Linear"}, {"IDC_CHECK_QUADRATIC", "Quadratic"}, {"IDC_CHECK_RATIONAL", "Rational"}}},
        {"riemann tables",
         {{"IDC_CHECK_LETTERS", "Vary letters for variables"}, {"IDC_CHECK_GRAPH", "Provide a blank graph"},
          {"IDC_CHECK_SHADE", "Provide a graph of the function data and rectangles"}, {"label_40", "Method:"},
          {"IDC_RADIO_LEFT_EP", "Left-hand Riemann sum"}, {"IDC_RADIO_RIGHT_EP", "Right-hand Riemann Sum"},
          {"label_41", "Number of subintervals:"}, {"label_42", "Domain:"},
          {"IDC_CHECK_NEGATIVE", "Allow function to have negative values"}}},
        {"definite substitution",
         {{"IDC_CHECK_LETTERS", "Vary letters for variables"}, {"IDC_CHECK_PROVIDE_U", "Provide u"},
          {"label_50", "Instructions:"},
          {"IDC_RADIO_EXPRESS", "Express the integral in terms of u, but do not evaluate"},
          {"IDC_RADIO_EVALUATE_BOTH", "Evaluate the integral using two methods"},
          {"IDC_RADIO_EVALUATE_ANY", "Evaluate the integral using any method"},
          {"IDC_CHECK_ODD", "Allow odd functions that integrate to 0"}}},
    };
    for (const auto& form : forms) {
        for (const auto& c : form.controls)
            QTest::addRow("%s: %s", form.topic, c.first) << form.topic << c.first << c.second;
    }
}

void TestDefiniteOptions::controls()
{
    QFETCH(QString, topic);
    QFETCH(QString, name);
    QFETCH(QString, text);
    const Topic& t = Named(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(d->objectName(), QString(t.dialog));
    QCOMPARE(d->windowTitle(), QString(t.windowTitle));
    QObject* control = d->findChild<QObject*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(ShownText(control), text);
    // The form's radio groups count their buttons in form order.
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        QVERIFY(radio->group());
        QVERIFY(radio->group()->buttons().contains(radio));
    }
}

void TestDefiniteOptions::comboItems_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    QTest::newRow("area subintervals") << "approximating area" << "IDC_COMBO_SUBINTERVALS"
                                       << QStringList{"3", "4", "5"} << "4";
    QTest::newRow("tables subintervals") << "riemann tables" << "IDC_COMBO_SUBINTERVALS"
                                         << QStringList{"4", "5", "6"} << "4";
    QTest::newRow("tables domain") << "riemann tables" << "IDC_COMBO_GRAPH_SIZE"
                                   << QStringList{"8-10", "11-20", "21-50"} << "8-10";
}

void TestDefiniteOptions::comboItems()
{
    QFETCH(QString, topic);
    QFETCH(QString, combo);
    QFETCH(QStringList, items);
    QFETCH(QString, current);
    std::unique_ptr<MTopicGenerator> set = NewSet(Named(topic));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    auto* box = d->findChild<QComboBox*>(combo);
    QVERIFY(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(box->currentText(), current);
    d->hide();
}

void TestDefiniteOptions::rules_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    for (const char* topic : {"approximating area", "riemann tables"}) {
        QTest::addRow("%s: no blank graph greys the second box", topic)
            << topic << "" << QStringList{} << "IDC_CHECK_GRAPH=off IDC_CHECK_SHADE=off,disabled";
        QTest::addRow("%s: a blank graph frees it unticked", topic)
            << topic << "" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_SHADE=off,enabled #blankGraph=1";
        QTest::addRow("%s: both ticked", topic)
            << topic << "" << QStringList{"IDC_CHECK_GRAPH", "IDC_CHECK_SHADE"}
            << "IDC_CHECK_SHADE=on #functionGraph=1";
        QTest::addRow("%s: unticking the blank graph clears the second", topic)
            << topic << "blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
            << "IDC_CHECK_SHADE=off,disabled #functionGraph=0 #blankGraph=0";
        QTest::addRow("%s: a stored second box without the first is cleared", topic)
            << topic << "blankGraph=0 functionGraph=1" << QStringList{} << "IDC_CHECK_SHADE=off,disabled #functionGraph=0";
    }
    QTest::newRow("area: the last function kind stays")
        << "approximating area" << "linear=0" << QStringList{"IDC_CHECK_QUADRATIC"}
        << "IDC_CHECK_LINEAR=on IDC_CHECK_QUADRATIC=off #linear=1";
    QTest::newRow("area: rational alone may stay")
        << "approximating area" << "quadratic=0 rational=1" << QStringList{"IDC_CHECK_LINEAR"}
        << "IDC_CHECK_LINEAR=off IDC_CHECK_RATIONAL=on";
    QTest::newRow("area: methods in form order")
        << "approximating area" << "" << QStringList{"IDC_RADIO_CIRC"} << "IDC_RADIO_CIRC=on #method=4";
    QTest::newRow("tables: right-hand is the second")
        << "riemann tables" << "" << QStringList{"IDC_RADIO_RIGHT_EP"} << "#method=1";
    QTest::newRow("substitution: every combination stays")
        << "definite substitution" << "" << QStringList{"IDC_RADIO_EVALUATE_ANY", "IDC_CHECK_ODD", "IDC_CHECK_PROVIDE_U"}
        << "IDC_CHECK_PROVIDE_U=off,enabled IDC_CHECK_ODD=on #instructions=2 #provideU=0 #allowOdd=1";
}

void TestDefiniteOptions::rules()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(Named(topic));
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

void TestDefiniteOptions::presets_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("area easy") << "approximating area" << "easy"
                               << "#numSubintervals=\"4\" #method=0 #alsoIntegral=0 #halfSubintervals=0 #linear=1 "
                                  "#quadratic=1 #rational=0";
    QTest::newRow("area medium") << "approximating area" << "medium"
                                 << "#numSubintervals=\"4\" #method=3 #alsoIntegral=0 #halfSubintervals=0 #linear=0 "
                                    "#quadratic=1 #rational=1";
    QTest::newRow("area hard") << "approximating area" << "hard"
                               << "#numSubintervals=\"4\" #method=5 #alsoIntegral=0 #halfSubintervals=0 #linear=0 "
                                  "#quadratic=1 #rational=1";
    QTest::newRow("tables easy") << "riemann tables" << "easy"
                                 << "#numSubintervals=\"4\" #domain=\"8-10\" #method=0 #allowNegative=0";
    QTest::newRow("tables medium") << "riemann tables" << "medium"
                                   << "#numSubintervals=\"5\" #domain=\"11-20\" #method=0 #allowNegative=0";
    QTest::newRow("tables hard") << "riemann tables" << "hard"
                                 << "#numSubintervals=\"5\" #domain=\"11-20\" #method=0 #allowNegative=1";
    for (const char* preset : {"easy", "medium", "hard"})
        QTest::addRow("substitution %s", preset) << "definite substitution" << preset
                                                 << "#instructions=0 #allowOdd=0";
}

void TestDefiniteOptions::presets()
{
    // From a record moved off every default: the preset sets its fields and leaves the question type,
    // the letters and the graph boxes (and "Provide u") as they were.
    QFETCH(QString, topic);
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(Named(topic));
    MTopicOptions* d = set->TopicOptions();
    MoveOffDefaults(d->m_settings);
    const MTopicRecord before = d->m_settings;
    // The preset is the record's; one sample is enough for the refreshes of the show and the click.
    d->SetSampleCount(1);
    d->show();
    d->findChild<QAbstractButton*>(preset)->click();
    CheckStates(*set, d, d->m_settings, expected);
    for (const char* kept : {"questionType", "varyLetters", "blankGraph", "functionGraph", "provideU"}) {
        const int f = d->m_settings.Table().Find(kept);
        if (f >= 0)
            QVERIFY2(d->m_settings.Int(f) == before.Int(f), kept);
    }
    d->hide();
}

void TestDefiniteOptions::directions_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("directions");
    const QString area = "For each problem, approximate the area under the curve over the given interval using ";
    QTest::newRow("area defaults") << "approximating area" << "" << area + "4 left endpoint rectangles.";
    QTest::newRow("area trapezoids, blank graph")
        << "approximating area" << "numSubintervals=\"5\" method=5 blankGraph=1"
        << area + "5 trapezoids.  You may use the provided graph to sketch the curve and trapezoids.";
    QTest::newRow("area right, blank graph, integral")
        << "approximating area" << "method=1 blankGraph=1 alsoIntegral=1"
        << area + "4 right endpoint rectangles.  You may use the provided graph to sketch the curve and rectangles."
                  "  For comparison, also find the exact area using integration.";
    QTest::newRow("area inscribed, both graphs, integral")
        << "approximating area" << "numSubintervals=\"3\" method=3 blankGraph=1 functionGraph=1 alsoIntegral=1"
        << area + "3 inscribed rectangles.  For comparison, also find the exact area using integration.";
    QTest::newRow("area midpoint") << "approximating area" << "method=2" << area + "4 midpoint rectangles.";
    QTest::newRow("area circumscribed") << "approximating area" << "method=4" << area + "4 circumscribed rectangles.";
    const QString left = "For each problem, use a left-hand Riemann sum to approximate the integral based off of the "
                         "values in the table.";
    const QString right = "For each problem, use a right-hand Riemann sum to approximate the integral based off of "
                          "the values in the table.";
    QTest::newRow("tables defaults") << "riemann tables" << "" << left;
    QTest::newRow("tables right, blank graph")
        << "riemann tables" << "method=1 blankGraph=1"
        << right + "  You may use the provided graph to sketch the function data and Riemann sums.";
    QTest::newRow("tables both graphs")
        << "riemann tables" << "blankGraph=1 functionGraph=1"
        << left + "  The function data and Riemann sums are also illustrated in a graph.";
    QTest::newRow("tables, the second box alone") << "riemann tables" << "functionGraph=1" << left;
    QTest::newRow("substitution express, u provided")
        << "definite substitution" << "" << "Express each definite integral in terms of [u], but do not evaluate.";
    QTest::newRow("substitution express, u not provided")
        << "definite substitution" << "provideU=0"
        << "Use [u] substitution to express each definite integral in terms of [u].  Do not evaluate the integral.";
    for (const char* u : {"0", "1"}) {
        QTest::addRow("substitution two methods, provideU %s", u)
            << "definite substitution" << QString("instructions=1 provideU=%1").arg(u)
            << "Evaluate each definite integral using the two [u] substitution methods learned in class.";
        QTest::addRow("substitution any method, provideU %s", u)
            << "definite substitution" << QString("instructions=2 provideU=%1").arg(u) << "Evaluate each definite integral.";
    }
}

void TestDefiniteOptions::directions()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QString, directions);
    const Topic& t = Named(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    ApplySettings(*set, set->TopicOptions()->m_settings, settings);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(!q->IsInvalid());
    QCOMPARE(set->GetDefaultDirections().ToQString(), directions);
    QCOMPARE(set->GetDescription(), CString(t.description));
    QString own = directions;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(q->GetLabel().ToQString(), own + ": ");
}

void TestDefiniteOptions::uIsTypesetAsAMathLetter_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("letters");
    QTest::newRow("express, u provided") << "" << 1;
    QTest::newRow("express, u not provided") << "provideU=0" << 2;
    QTest::newRow("two methods") << "instructions=1" << 1;
}

void TestDefiniteOptions::uIsTypesetAsAMathLetter()
{
    QFETCH(QString, settings);
    QFETCH(int, letters);
    std::unique_ptr<MTopicGenerator> set = NewSet(Named("definite substitution"));
    ApplySettings(*set, set->TopicOptions()->m_settings, settings);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    MMathList laidOut;
    laidOut.SetMarkup(set->GetDirections(), 100000);
    int found = 0;
    for (int i = 0; i < laidOut.GetCount(); ++i) {
        const MMathObject* item = laidOut.GetAt(i);
        if (item->GetType() == MathObjectExpression && item->GetExpression()->SoleVariable() == 'u')
            ++found;
        if (item->GetType() == MathObjectText && item->GetText())
            QVERIFY2(!item->GetText()->ToQString().contains('['), item->GetText()->GetString());
    }
    QCOMPARE(found, letters);
}

void TestDefiniteOptions::questionsThatRunOutAreCountedAgainstTheBudget()
{
    // No draw allowed: every loop runs out at once, the question is invalid, the set stops at its
    // budget with the shortfall in the log; with the usual bound the same set fills.
    QFETCH(int, topic);
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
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

} // namespace definite_options

WS_TEST_MAIN(definite_options::TestDefiniteOptions)
#include "tst_DefiniteOptions.moc"
