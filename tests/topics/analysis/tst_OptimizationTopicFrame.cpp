// The optimization topic beyond the options table's row: the rows of the complexity buttons, and the
// illustration box and the blue note over click sequences, and the preview without a structure twice.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MDiffAppOptimizationGenerator.h"
#include "MDiffAppOptimizationOptions.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MPreferences.h"
#include "MQuestion.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>
#include <set>

namespace optimization_topic_frame {

using G = MDiffAppOptimizationGenerator;
// Each test passes this name to NewSetNamed, so the set is made by class name and not by a
// constructor call.
const char* const kGenerator = "MDiffAppOptimizationGenerator";

// Gives the label's text, not whether the label is visible. A test that expects no note therefore
// needs the text to be empty: an empty string compares equal to QString().
QString NoteShown(MTopicOptions* d)
{
    return d->findChild<QLabel*>("IDC_STATIC_WARNING")->text();
}

} // namespace optimization_topic_frame

// Every test makes its own set, shows that set's options and reads the result from the widgets,
// the settings or the samples. No test relies on clicks made in another one.
class TestOptimizationTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void buttonRows();
    void illustrationGoesWithTheSketchBox();
    void noteOnlyForSetupAnswersInMultipleChoiceWithABoxOrGraph_data();
    void noteOnlyForSetupAnswersInMultipleChoiceWithABoxOrGraph();
    void samplesShowEachStructureOnce_data();
    void samplesShowEachStructureOnce();
};

void TestOptimizationTopicFrame::initTestCase()
{
    RegisterTopicClasses();
}

// Qt Test runs this before every test function and again before every data row. Each click
// sequence thus starts from default preferences, and rand() starts from the same seed whichever
// rows ran earlier.
void TestOptimizationTopicFrame::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(57);
}

void TestOptimizationTopicFrame::buttonRows()
{
    // Easy and medium share a row, hard and any the next.
    using namespace optimization_topic_frame;
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    // pos() is relative to the parent widget, so equal y means one row and equal x one column only
    // for widgets under the same parent. It is read after show(), when the layout has placed them.
    auto at = [&](const char* name) { return d->findChild<QWidget*>(name)->pos(); };
    QCOMPARE(at("IDC_RADIO_EASY_PROBLEMS").y(), at("IDC_RADIO_MEDIUM_PROBLEMS").y());
    QCOMPARE(at("IDC_RADIO_EASY_PROBLEMS").x(), at("IDC_RADIO_HARD_PROBLEMS").x());
    QVERIFY(at("IDC_RADIO_HARD_PROBLEMS").y() > at("IDC_RADIO_EASY_PROBLEMS").y());
    QVERIFY(at("IDC_CHECK_SKETCH").x() > at("IDC_CHECK_SKETCH_AREA").x());
    d->hide();
}

void TestOptimizationTopicFrame::illustrationGoesWithTheSketchBox()
{
    using namespace optimization_topic_frame;
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QCheckBox* box = d->CheckBox(G::SketchAreaField);
    QCheckBox* illustration = d->CheckBox(G::IllustrationField);
    // The sketch box starts unticked, so the illustration starts disabled. The clicks on the box
    // below take it on, off and on again.
    QVERIFY(!illustration->isEnabled());
    box->click();
    QVERIFY(illustration->isEnabled());
    QVERIFY(!illustration->isChecked());
    // click() does nothing on a disabled button, so this step depends on the box having been
    // ticked first.
    illustration->click();
    // The setting is read right after the click, with no step to accept the dialog: the member has
    // to follow the control at once.
    QCOMPARE(int(d->m_settings.Int(G::IllustrationField)), 1);
    // Clearing the box clears the illustration and the member follows.
    box->click();
    QVERIFY(!illustration->isChecked());
    QVERIFY(!illustration->isEnabled());
    QCOMPARE(int(d->m_settings.Int(G::IllustrationField)), 0);
    // Ticking the box again enables the illustration without ticking it.
    box->click();
    QVERIFY(illustration->isEnabled());
    QVERIFY(!illustration->isChecked());
    d->hide();
}

void TestOptimizationTopicFrame::noteOnlyForSetupAnswersInMultipleChoiceWithABoxOrGraph_data()
{
    using optimization_topic_frame::G;
    QTest::addColumn<QList<int>>("clicks");  // fields whose control is clicked, in order
    QTest::addColumn<bool>("note");
    using Fields = QList<int>;
    // Radio buttons have no field to name them here, so they get negative codes beside the field
    // numbers in one list. The test function compares with the literals -1 to -4, so both places
    // must change together.
    const int mc = -1;  // the multiple-choice button
    const int both = -2;
    const int numeric = -3;
    const int freeResponse = -4;
    QTest::newRow("nothing") << Fields{} << false;
    QTest::newRow("multiple choice, setup, box") << Fields{mc, both, G::SketchAreaField} << true;
    // The same kind of state as the row above, reached in the opposite order, with multiple choice
    // last: the note must depend on the final state and not on which click completes it.
    QTest::newRow("multiple choice, setup, graph") << Fields{G::GraphField, both, mc} << true;
    QTest::newRow("multiple choice, setup, no box or graph") << Fields{mc, both} << false;
    QTest::newRow("free response clears it") << Fields{mc, both, G::GraphField, freeResponse} << false;
    QTest::newRow("numeric only clears it") << Fields{mc, both, G::SketchAreaField, numeric} << false;
    // The sketch box is clicked twice and ends unticked, while the graph is clicked once and stays
    // ticked. One of the two is enough to keep the note.
    QTest::newRow("box cleared, graph stays") << Fields{mc, both, G::SketchAreaField, G::GraphField,
                                                        G::SketchAreaField} << true;
    // No click picks multiple choice, so the question type stays at its default, and box and graph
    // together still give no note.
    QTest::newRow("free response, setup, box and graph") << Fields{both, G::SketchAreaField, G::GraphField} << false;
}

void TestOptimizationTopicFrame::noteOnlyForSetupAnswersInMultipleChoiceWithABoxOrGraph()
{
    using namespace optimization_topic_frame;
    QFETCH(QList<int>, clicks);
    QFETCH(bool, note);
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    for (int c : clicks) {
        QAbstractButton* button = nullptr;
        if (c == -1)
            button = d->findChild<QRadioButton*>("multipleChoice");
        else if (c == -2)
            button = d->findChild<QRadioButton*>("IDC_RADIO_BOTH_ANSWERS");
        else if (c == -3)
            button = d->findChild<QRadioButton*>("IDC_RADIO_NUMERIC");
        else if (c == -4)
            button = d->findChild<QRadioButton*>("freeResponse");
        else
            button = d->CheckBox(c);
        // QVERIFY returns from the test on a null button, so a renamed control fails here before
        // click() is called on it.
        QVERIFY(button);
        button->click();
    }
    auto* label = d->findChild<QLabel*>("IDC_STATIC_WARNING");
    QCOMPARE(NoteShown(d), note ? QString(MDiffAppOptimizationOptions::NoteText()) : QString());
    // The text format is checked in every row, with or without a note, but word wrap only where a
    // note is shown.
    QCOMPARE(label->textFormat(), Qt::RichText);
    if (note)
        QVERIFY(label->wordWrap());
    d->hide();
}

void TestOptimizationTopicFrame::samplesShowEachStructureOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("samples");
    QTest::newRow("easy") << "easy" << 4;
    QTest::newRow("hard: two scenarios") << "hard" << 2;
}

void TestOptimizationTopicFrame::samplesShowEachStructureOnce()
{
    using namespace optimization_topic_frame;
    QFETCH(QString, button);
    QFETCH(int, samples);
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    // The count is 0 while the dialog is shown and is raised only before the difficulty button is
    // clicked.
    d->SetSampleCount(0);
    d->show();
    d->SetSampleCount(MQueryOptions::kMaxSamples);
    // "Allow multiple problems with same structure" stays unchecked: no scenario twice in the preview.
    d->findChild<QPushButton*>(button)->click();
    // A set drops repeats, so its size equals the number of samples only if all their signatures
    // differ.
    std::set<int32_t> kinds;
    for (int i = 0; i < MQueryOptions::kMaxSamples; ++i) {
        if (const MQuestion* sample = d->GetSample(i))
            kinds.insert(sample->GetSignature(1));
        // The filled slots must come first without gaps: for "easy", slots 0 to 3 hold a sample
        // and every later one is null.
        QCOMPARE(d->GetSample(i) != nullptr, i < samples);
    }
    // With "easy", four samples of which two share a signature would give 3 here and fail.
    QCOMPARE(int(kinds.size()), samples);
    d->hide();
}

WS_TEST_MAIN(TestOptimizationTopicFrame)
#include "tst_OptimizationTopicFrame.moc"
