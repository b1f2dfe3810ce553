// The related-rates topic beyond the options table's row: the shapes' grid, the first exchange, damaged
// records' shapes, the enable rules of "Right triangles" and "Squares" over click sequences, and the
// format change.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MDiffAppRelatedRatesGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace related_rates_topic_frame {

using G = MDiffAppRelatedRatesGenerator;
// Drives the related-rates generator through its options dialog and its stored record. Sets are
// created or loaded by this class name, which is why the topic classes are registered before the
// first test. The tests then show the dialog, click its buttons or load hand-built bytes, and
// compare the boxes, the settings and the questions. The set and its dialog each hold a copy of
// the settings, and several checks are about the two agreeing.
const char* const kGenerator = "MDiffAppRelatedRatesGenerator";

// Lays out a record as its version followed by the values in field order, with no count in
// between. The twelve defaults therefore take 13 integers, or 52 bytes.
QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

// In field order, with the six shapes at positions 5 to 10. CommonPart uses only the length of
// this record, so the list has to have as many values as the stored one.
const QList<int32_t> kDefaults{0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};

// Gives the bytes that precede the topic's own record, so a test can append a record of its
// choice. It works because that record is stored last: a fresh set is stored and the record's
// length is cut from the end.
QByteArray CommonPart()
{
    auto set = NewSetNamed<G>(kGenerator);
    const QByteArray all = StoredSet(*set);
    return all.left(all.size() - RecordBytes(1, kDefaults).size());
}

// The six shape boxes' checked states, Squares first.
QList<int> ShapeStates(MTopicOptions* d)
{
    QList<int> states;
    // Walks the shape fields as a consecutive range, the same order the expected lists use.
    for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
        states << int(d->CheckBox(f)->isChecked());
    return states;
}

} // namespace related_rates_topic_frame

// Stands outside the namespace, so each test that uses the helpers opens the namespace itself.
class TestRelatedRatesTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before all the tests: the sets are made from a class name, which has to be
    // registered by then.
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        // Resets the shared preferences before each test and data row, so the results don't depend
        // on the order they run in.
        MPreferences::Current()->SetDefaults();
        std::srand(61);
    }

    void shapesThreeToARow();
    void firstExchangeShowsTheSetsAnswerForm();
    void damagedRecords_data();
    void damagedRecords();
    void enableRules_data();
    void enableRules();
    void formatChange_data();
    void formatChange();
};

void TestRelatedRatesTopicFrame::shapesThreeToARow()
{
    using namespace related_rates_topic_frame;
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    // The shapes stand three to a row: Squares, Circles, Cubes over Spheres, Cones, Right triangles.
    d->show();
    // Positions are read after the dialog is shown, when its layout has been applied. They are
    // relative to the parent widget, so they compare only between widgets with the same parent.
    auto at = [&](const char* name) { return d->findChild<QWidget*>(name)->pos(); };
    // The corners stand for the grid: Squares is level with Cubes, Spheres is below Squares, and
    // Right triangles is below Cubes.
    QCOMPARE(at("IDC_CHECK_AREA_RECTANGLE").y(), at("IDC_CHECK_VOLUME_CUBE").y());
    QCOMPARE(at("IDC_CHECK_AREA_RECTANGLE").x(), at("IDC_CHECK_VOLUME_SPHERE").x());
    QCOMPARE(at("IDC_CHECK_VOLUME_CUBE").x(), at("IDC_CHECK_PYTHAGOREAN").x());
    QVERIFY(at("IDC_CHECK_VOLUME_SPHERE").y() > at("IDC_CHECK_AREA_RECTANGLE").y());
    QCOMPARE(at("IDC_RADIO_NUMERIC").y(), at("IDC_RADIO_BOTH_ANSWERS").y());
    d->hide();
}

void TestRelatedRatesTopicFrame::firstExchangeShowsTheSetsAnswerForm()
{
    using namespace related_rates_topic_frame;
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    // The form marks "Numeric answer only"; the set's default is the setup form.
    QVERIFY(d->findChild<QRadioButton*>("IDC_RADIO_NUMERIC")->isChecked());
    // Showing the dialog is what moves the settings into the buttons; until then they have the
    // marks the form was built with.
    d->show();
    QVERIFY(d->findChild<QRadioButton*>("IDC_RADIO_BOTH_ANSWERS")->isChecked());
    QVERIFY(!d->findChild<QRadioButton*>("IDC_RADIO_NUMERIC")->isChecked());
    QVERIFY(d->findChild<QRadioButton*>("IDC_RADIO_CONSTANT")->isChecked());
    QVERIFY(d->findChild<QRadioButton*>("IDC_RADIO_NO_NEGATIVE")->isChecked());
    QVERIFY(d->findChild<QRadioButton*>("IDC_RADIO_NO_SOLVE")->isChecked());
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(ShapeStates(d), (QList<int>{1, 1, 0, 0, 0, 0}));
    // Right triangles need solving, which is off by default.
    QVERIFY(!d->CheckBox(G::RightTrianglesField)->isEnabled());
    // The exchange must run from the record to the buttons: had the form's own mark been copied
    // back, this would no longer be 1.
    QCOMPARE(int(d->m_settings.Int(G::AnswerTypeField)), 1);
    d->hide();
}

void TestRelatedRatesTopicFrame::damagedRecords_data()
{
    // Both lists hold all twelve values in field order: what is written to the record, and what
    // the set has after loading it.
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("read");
    QTest::addColumn<QString>("logged");  // a field the log names, or empty
    QTest::addColumn<bool>("squaresOnly");
    QTest::addColumn<bool>("trianglesPossible");
    // The first five values are radio choices. Each one out of range is replaced by its own
    // default and not by the nearest valid value, so -1 in the second place becomes 1.
    QTest::newRow("radio values out of range take their defaults")
        << QList<int>{5, -1, 7, 3, 9, 1, 0, 0, 0, 0, 0, 0} << QList<int>{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}
        << "answerType" << true << false;
    // Each value is in range by itself, so loading keeps them all; the missing shape is dealt with
    // only when questions are drawn.
    QTest::newRow("no shape at all") << QList<int>{1, 0, 2, 2, 2, 0, 0, 0, 0, 0, 0, 1}
                                     << QList<int>{1, 0, 2, 2, 2, 0, 0, 0, 0, 0, 0, 1} << "" << true << false;
    QTest::newRow("right triangles without solving") << QList<int>{0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0}
                                                     << QList<int>{0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0} << "" << true
                                                     << false;
    // With solving set to either, a draw that solves can be a right triangle and one that doesn't
    // falls back to squares, so both shapes are expected.
    QTest::newRow("right triangles alone, solving either")
        << QList<int>{0, 0, 2, 2, 2, 0, 0, 0, 0, 0, 1, 0} << QList<int>{0, 0, 2, 2, 2, 0, 0, 0, 0, 0, 1, 0} << ""
        << false << true;
}

void TestRelatedRatesTopicFrame::damagedRecords()
{
    // Values no dialog leaves: the questions still come within the watchdog; without solving never a
    // right triangle, and with no usable shape squares.
    using namespace related_rates_topic_frame;
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, read);
    QFETCH(QString, logged);
    QFETCH(bool, squaresOnly);
    QFETCH(bool, trianglesPossible);
    ReadableLog log;
    QList<int32_t> values;
    for (int v : stored)
        values << v;
    // Only the topic's record is replaced; the bytes before it come from a valid set, so whatever
    // the load changes is due to these values.
    auto set = LoadedSetNamed<G>(kGenerator, CommonPart() + RecordBytes(1, values));
    QVERIFY(set);
    for (int f = 0; f < read.size(); ++f)
        QCOMPARE(int(set->m_settings.Int(f)), read[f]);
    // An empty name means that the row makes no claim about the log.
    if (!logged.isEmpty())
        QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // Repeated structures allowed: a set of squares alone without solving has two.
    set->m_settings.SetInt(G::SameStructureField, 1);
    // Copies the changed record to the dialog's settings, so that the draws below use it too.
    set->SettingsToDialog();
    int squares = 0, triangles = 0;
    {
        // The inner block limits the watchdog to the draws, where a picker that found no usable
        // shape could otherwise loop without end.
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        for (int i = 0; i < 30; ++i) {
            std::unique_ptr<MQuestion> q(set->CreateQuestion());
            QVERIFY(q && !q->IsInvalid());
            const MRelatedRatesProblem& p = set->LastProblem();
            squares += p.shape == G::Squares;
            triangles += p.shape == G::RightTriangles;
            QVERIFY2(p.shape != G::RightTriangles || p.solve, "a right triangle without solving");
            // None of the rows has a usable shape other than right triangles, so anything else but
            // the square fallback is wrong.
            QVERIFY(p.shape == G::Squares || p.shape == G::RightTriangles);
        }
    }
    if (squaresOnly && !trianglesPossible)
        QCOMPARE(squares, 30);
    // A mix is required, so neither the fallback nor the triangles may take over all 30 draws.
    if (trianglesPossible)
        QVERIFY(triangles > 0 && squares > 0);
    // Three questions are possible only because repeated structures were allowed above; squares
    // without solving have two structures.
    QVERIFY(set->GenerateQuestions(3, false, true) == 3);
}

void TestRelatedRatesTopicFrame::enableRules_data()
{
    // The dialog opens with the solving choice and the shapes given (each opening refreshes the samples,
    // as each click does), then takes the clicks.
    QTest::addColumn<QList<int>>("start");    // solving, then the six shapes, Squares first
    QTest::addColumn<QStringList>("clicks");  // object names clicked in order
    QTest::addColumn<QList<int>>("shapes");   // checked states after
    QTest::addColumn<bool>("trianglesEnabled");
    // No solving, with Squares and Circles checked.
    const QList<int> defaults{0, 1, 1, 0, 0, 0, 0};
    const QList<int> trianglesAlone{1, 0, 0, 0, 0, 0, 1};
    QTest::newRow("defaults") << defaults << QStringList{} << QList<int>{1, 1, 0, 0, 0, 0} << false;
    QTest::newRow("solving yes enables right triangles")
        << defaults << QStringList{"IDC_RADIO_YES_SOLVE"} << QList<int>{1, 1, 0, 0, 0, 0} << true;
    QTest::newRow("right triangles alone with solving stay alone")
        << trianglesAlone << QStringList{} << QList<int>{0, 0, 0, 0, 0, 1} << true;
    // Two rules in a row: without solving, Right triangles is cleared and disabled, which leaves
    // no shape, so Squares is checked.
    QTest::newRow("no solving clears right triangles, the only shape: squares")
        << trianglesAlone << QStringList{"IDC_RADIO_NO_SOLVE"} << QList<int>{1, 0, 0, 0, 0, 0} << false;
    // Right triangles stays because some questions may solve; Squares joins it to serve those that
    // don't.
    QTest::newRow("either with only right triangles: squares as well")
        << trianglesAlone << QStringList{"IDC_RADIO_EITHER_SOLVE"} << QList<int>{1, 0, 0, 0, 0, 1} << true;
    QTest::newRow("a record left with right triangles and no solving opens with squares")
        << QList<int>{0, 0, 0, 0, 0, 0, 1} << QStringList{} << QList<int>{1, 0, 0, 0, 0, 0} << false;
    // Circles is the only shape at the start, so the click clears the last box and Squares takes
    // its place.
    QTest::newRow("yes with every shape unchecked: squares")
        << QList<int>{1, 0, 1, 0, 0, 0, 0} << QStringList{"IDC_CHECK_AREA_CIRCLE"} << QList<int>{1, 0, 0, 0, 0, 0}
        << true;
    // Here the cleared box is Squares itself, so the rule checks it again at once.
    QTest::newRow("the last box cannot be cleared")
        << QList<int>{0, 1, 0, 0, 0, 0, 0} << QStringList{"IDC_CHECK_AREA_RECTANGLE"} << QList<int>{1, 0, 0, 0, 0, 0}
        << false;
    // Cones is still checked, so clearing Squares leaves a usable shape and the rule doesn't act.
    QTest::newRow("another shape keeps squares cleared")
        << QList<int>{0, 1, 0, 0, 0, 1, 0} << QStringList{"IDC_CHECK_AREA_RECTANGLE"} << QList<int>{0, 0, 0, 0, 1, 0}
        << false;
}

void TestRelatedRatesTopicFrame::enableRules()
{
    using namespace related_rates_topic_frame;
    QFETCH(QList<int>, start);
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, shapes);
    QFETCH(bool, trianglesEnabled);
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    // Written to the dialog's settings before it is shown, because opening it fills the boxes from
    // them and applies the rules, even in the rows without clicks.
    d->m_settings.SetInt(G::SolveEquationField, start[0]);
    // Position 0 of the list is the solving choice, so the first shape is at position 1.
    for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
        d->m_settings.SetInt(f, start[1 + f - G::SquaresField]);
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        // Looked up as the common base class, since the clicks go to both radio buttons and check
        // boxes.
        auto* button = d->findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
    QCOMPARE(ShapeStates(d), shapes);
    QCOMPARE(d->CheckBox(G::RightTrianglesField)->isEnabled(), trianglesEnabled);
    // The fields follow the boxes.
    for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
        QCOMPARE(int(d->m_settings.Int(f)), shapes[f - G::SquaresField]);
    d->hide();
}

void TestRelatedRatesTopicFrame::formatChange_data()
{
    QTest::addColumn<int>("format");
    // The question type expected in the record afterwards, where 1 goes with format 8 and 0 with
    // format 9.
    QTest::addColumn<int>("type");  // -1: unchanged
    QTest::newRow("8 multiple choice") << 8 << 1;
    QTest::newRow("9 free response") << 9 << 0;
    QTest::newRow("10 changes nothing") << 10 << -1;
    QTest::newRow("7 changes nothing") << 7 << -1;
}

void TestRelatedRatesTopicFrame::formatChange()
{
    using namespace related_rates_topic_frame;
    QFETCH(int, format);
    QFETCH(int, type);
    auto set = NewSetNamed<G>(kGenerator);
    // Starts from multiple choice, so format 9 is a real change, while format 8 has to leave the
    // questions as they are.
    set->m_settings.SetInt(G::QuestionTypeField, 1);
    set->m_settings.SetInt(G::SameStructureField, 1);
    set->SettingsToDialog();
    QCOMPARE(set->GenerateQuestions(2, false, true), 2);
    // The stored bytes cover the settings and the questions together, so one comparison shows
    // whether an ignored format changed anything.
    const QByteArray before = StoredSet(*set);
    set->SetQuestionFormat(format);
    if (type < 0) {
        QCOMPARE(StoredSet(*set), before);
        QCOMPARE(set->GetQuestionAt(0)->GetFormat(), 8);
        // Ends the row here, since -1 is a marker and not a type to compare with the record.
        return;
    }
    QCOMPARE(int(set->m_settings.Int(G::QuestionTypeField)), type);
    // The dialog's copy has to change with the set's, or the dialog would go on showing the old
    // type.
    QCOMPARE(int(set->TopicOptions()->m_settings.Int(G::QuestionTypeField)), type);
    // The questions already made take the new format too, not only those drawn later.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetFormat(), format);
}

WS_TEST_MAIN(TestRelatedRatesTopicFrame)
#include "tst_RelatedRatesTopicFrame.moc"
