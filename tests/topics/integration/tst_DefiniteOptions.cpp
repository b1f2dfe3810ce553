// The definite-integration topics beyond the options table's rows: the substitution record of version
// 1, the graph and function rules as clicks, and "[u]" typeset as a letter in the directions.
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

#include <cstdlib>
#include <memory>

namespace definite_options {

using namespace DialogStateChecks;
using namespace DefiniteTopics;

// The tag must match an entry of All() exactly, because an unmatched one yields the first topic
// instead of failing. Rows that name a topic depend on this lookup.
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
    // The set's own record is the last thing stored. Storing the settings alone gives that
    // record's length, and cutting as many bytes from the end leaves what precedes it.
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - Store([&](CArchive& ar) { set.m_settings.Store(ar); }).size());
}

class TestDefiniteOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void substitutionRecordOfVersionOne();
    void rules_data();
    void rules();
    void uIsTypesetAsAMathLetter_data();
    void uIsTypesetAsAMathLetter();
};

void TestDefiniteOptions::init()
{
    // QtTest calls init before each test function and before each data row, so no row inherits
    // preferences or a random sequence from the one before.
    MPreferences::Current()->SetDefaults();
    std::srand(5);
}

void TestDefiniteOptions::substitutionRecordOfVersionOne()
{
    // Version 1 has no "Provide u": it loads on, shows ticked, and the set stores version 2.
    const Topic& t = Named("definite substitution");
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    const QByteArray common = CommonPart(*model);
    // The stream is built by hand: the common bytes of a fresh set, then the five integers of a
    // version 1 record. Nothing follows the odd functions value, so loading has to supply "Provide
    // u" itself.
    const QByteArray old = common + Store([](CArchive& ar) {
        for (int32_t v : {1, 1, 1, 2, 1})  // version, type, letters, instructions, odd functions
            ar.WriteInt32(v);
    });
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, old);
    const int provideU = Field(*set, "provideU");
    // The value missing from the old record comes out as 1, while the stored instructions value 2
    // is kept.
    QCOMPARE(set->m_settings.Int(provideU), 1);
    QCOMPARE(set->m_settings.Int(Field(*set, "instructions")), 2);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->CheckBox(provideU)->isChecked());
    d->hide();
    // The set's own record (its common part now holds the directions the samples wrote).
    const QByteArray record = Store([](CArchive& ar) {
        // The version becomes 2, the four old values 1, 1, 2, 1 keep their order, and the supplied
        // "Provide u" value 1 is appended as the sixth integer.
        for (int32_t v : {2, 1, 1, 2, 1, 1})
            ar.WriteInt32(v);
    });
    QVERIFY(StoredSet(*set).endsWith(record));
}

void TestDefiniteOptions::rules_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    // Clicks are button object names, pressed in the order listed. In the expected text a plain
    // name refers to a control and a name after # to a settings field.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    for (const char* topic : {"approximating area", "riemann tables"}) {
        QTest::addRow("%s: no blank graph greys the second box", topic)
            << topic << "" << QStringList{} << "IDC_CHECK_GRAPH=off IDC_CHECK_SHADE=off,disabled";
        QTest::addRow("%s: a blank graph frees it unticked", topic)
            << topic << "" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_SHADE=off,enabled #blankGraph=1";
        // The order of the clicks matters: the second box is disabled until the first is ticked,
        // and rules() refuses to click a disabled button.
        QTest::addRow("%s: both ticked", topic)
            << topic << "" << QStringList{"IDC_CHECK_GRAPH", "IDC_CHECK_SHADE"}
            << "IDC_CHECK_SHADE=on #functionGraph=1";
        // Both fields start at 1 and a single click unticks the first box. The second must lose
        // its stored value too, not merely turn grey.
        QTest::addRow("%s: unticking the blank graph clears the second", topic)
            << topic << "blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
            << "IDC_CHECK_SHADE=off,disabled #functionGraph=0 #blankGraph=0";
        // With no clicks in this row, the inconsistent stored pair has to be corrected without any
        // button being pressed.
        QTest::addRow("%s: a stored second box without the first is cleared", topic)
            << topic << "blankGraph=0 functionGraph=1" << QStringList{} << "IDC_CHECK_SHADE=off,disabled #functionGraph=0";
    }
    // Linear is already off, so unticking quadratic would leave no kind chosen; linear is ticked
    // in its place.
    QTest::newRow("area: the last function kind stays")
        << "approximating area" << "linear=0" << QStringList{"IDC_CHECK_QUADRATIC"}
        << "IDC_CHECK_LINEAR=on IDC_CHECK_QUADRATIC=off #linear=1";
    // The counterpart of the row above: rational is still ticked when linear goes off, so linear
    // is not forced back on.
    QTest::newRow("area: rational alone may stay")
        << "approximating area" << "quadratic=0 rational=1" << QStringList{"IDC_CHECK_LINEAR"}
        << "IDC_CHECK_LINEAR=off IDC_CHECK_RATIONAL=on";
    // The method is counted from 0 in form order, so 4 is the fifth radio button, just as 1 is the
    // second in the next row.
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
    // The row's settings go into the dialog's record before it is shown and before the first
    // click, so the clicks act on that starting state.
    ApplySettings(*set, d->m_settings, settings);
    // Every click refreshes the samples; one shows the refresh ran, the rules are the buttons'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        // click() does nothing on a disabled button, so a missing or greyed button is reported
        // here by name rather than later as a puzzling wrong state.
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestDefiniteOptions::uIsTypesetAsAMathLetter_data()
{
    QTest::addColumn<QString>("settings");
    // The number of separate u expressions expected in the laid-out directions: two when u is not
    // provided under the express instruction, otherwise one.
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
        // An item counts only when it is an expression whose sole variable is u; a u inside a run
        // of plain text does not.
        if (item->GetType() == MathObjectExpression && item->GetExpression()->SoleVariable() == 'u')
            ++found;
        // A bracket left in a text item would mean that "[u]" was shown literally instead of being
        // turned into a letter.
        if (item->GetType() == MathObjectText && item->GetText())
            QVERIFY2(!item->GetText()->ToQString().contains('['), item->GetText()->GetString());
    }
    QCOMPARE(found, letters);
}

} // namespace definite_options

// The Q_OBJECT class is defined in this source file, so its moc output is included below, after
// the full class definition.
WS_TEST_MAIN(definite_options::TestDefiniteOptions)
#include "tst_DefiniteOptions.moc"
