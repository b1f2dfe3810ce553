// Tests of the option-dialog base: standard controls by name, quantity, custom directions, presets, samples, runs.
#include "TestMain.h"
#include "ArchiveBuffers.h"
#include "LookAt.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MPreviewWidget.h"
#include "MQueryOptions.h"
#include "MQuestionWidget.h"
#include "PainterUtilities.h"
#include "ScriptedClock.h"
#include "ScriptedPrompts.h"
#include "StandInOptions.h"
#include "StandInTopic.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace QueryOptionsTest {

// The archived bytes serve as a snapshot: a test takes them before a run and compares them
// afterwards, so a change to anything the set writes to the archive shows up as a difference.
QByteArray Archived(StandInTopic& set)
{
    return Store([&](CArchive& ar) { ar.WriteObject(&set); });
}

// The caller gets the set as owner and the dialog as a plain pointer. Deleting the set deletes its
// dialog, so the returned set must stay in scope for as long as the dialog pointer is used.
std::unique_ptr<StandInTopic> MakeSet(StandInOptions** dialog)
{
    auto set = std::make_unique<StandInTopic>();
    set->SetStartNumber(1);
    *dialog = set->AttachOptionDialog();
    return set;
}

// The signature's second value is the level the question was made at.
bool SamplesAtLevel(const MQueryOptions& dialog, int count, int32_t level)
{
    // The loop goes over every slot, not just the first count, so a sample left behind in a slot
    // that should be empty is also caught.
    for (int i = 0; i < MQueryOptions::kMaxSamples; ++i) {
        MQuestion* sample = dialog.GetSample(i);
        // The two sides must agree. With count 2, slots 0 and 1 must hold a sample and slots 2 and
        // 3 must be null.
        if ((i < count) != (sample != nullptr))
            return false;
        // Sample numbers start at 1 while slots start at 0, so slot 0 must hold number 1 and slot
        // 3 number 4. Answers must be switched on in a sample.
        if (sample && (sample->GetSignature(1) != level || sample->GetNumber() != i + 1 || !sample->AreAnswersShown()))
            return false;
        // This compares pointers: the preview must show the very object the dialog holds, and for
        // an empty slot both must be null.
        if (dialog.GetPreview()->questionWidgets().at(i)->question() != sample)
            return false;
    }
    return true;
}

// One control of each kind that refreshes the samples, and a count of the refreshes.
class WiredOptions : public MQueryOptions
{
public:
    // The order matters here. The controls are filled and given their ranges before
    // connectStandardControls, because adding the first item to an empty combo box already changes
    // its index and would count as a refresh once connected. The layout makes the dialog the
    // parent of the widgets, which then go with it.
    WiredOptions()
    {
        auto* column = new QVBoxLayout(this);
        column->addWidget(box = new QCheckBox("box"));
        column->addWidget(radio = new QRadioButton("radio"));
        column->addWidget(slider = new QSlider(Qt::Horizontal));
        column->addWidget(combo = new QComboBox);
        column->addWidget(text = new QPlainTextEdit);
        auto* area = new QScrollArea;
        // The preview area is looked up by this object name. Without it connectStandardControls
        // prints a warning, as missingControlsAreSkipped shows.
        area->setObjectName("preview");
        column->addWidget(area);
        combo->addItems({"one", "two"});
        slider->setRange(0, 10);
        connectStandardControls();
    }
    void optionsChanged() override
    {
        // The call is counted before the base class does its work, so the number of calls is
        // recorded whatever the base does with the samples.
        ++changes;
        MQueryOptions::optionsChanged();
    }

    int changes = 0;
    QCheckBox* box;
    QRadioButton* radio;
    QSlider* slider;
    QComboBox* combo;
    QPlainTextEdit* text;
};

// Qt Test runs each private slot as a test, apart from init and cleanup, which it runs around
// every test and every data row, and the slots ending in _data, which supply the rows for the slot
// of the same name. A new test must be declared here to be run.
class TestQueryOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standardControlsFound();
    void missingControlsAreSkipped();
    void controlsRefreshTheSamples();
    void quantityValidation_data();
    void quantityValidation();
    void showingWithoutCount();
    void customDirections_data();
    void customDirections();
    void presets_data();
    void presets();
    void fourSamplesRefreshed();
    void samplesKeepTheSetsSpacing();
    void samplesAreDistinct_data();
    void samplesAreDistinct();
    void sliderStepRefreshesOnceAfterItMoved();
    void nestedRefreshAsksForAnotherPass();
    void deletedWhileMakingSamples_data();
    void deletedWhileMakingSamples();
    void runOptionsDialog_data();
    void runOptionsDialog();
    void thirdButton_data();
    void thirdButton();
    void dialogDeletedWhileItRuns();
    void sampleWidgetFitsItsInk();
    void lookAtIt();

private:
    std::unique_ptr<ScriptedClock> m_clock;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

// Preferences are shared by the whole process, so they go back to their defaults before each test;
// otherwise a test could depend on the one before it.
void TestQueryOptions::init()
{
    MPreferences::Current()->SetDefaults();
    m_clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 10);
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void TestQueryOptions::cleanup()
{
    // Objects released with deleteLater are destroyed here, while the scripted prompts and clock
    // still exist. Qt does not deliver these deletions through a plain processEvents call made at
    // the same loop level, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An override cursor still set at this point would mean that some refresh or run had set one
    // without restoring it.
    QVERIFY(!QApplication::overrideCursor());
    m_prompts.reset();
    m_clock.reset();
}

void TestQueryOptions::standardControlsFound()
{
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    QCOMPARE(d->m_generator, static_cast<MGenerator*>(set.get()));
    QVERIFY(d->m_quantityEdit && d->m_quantityEdit->objectName() == "quantity");
    QVERIFY(d->m_okButton && d->m_okButton->objectName() == "ok");
    QVERIFY(d->m_addContinueButton && d->m_addContinueButton->objectName() == "addContinue");
    QVERIFY(d->m_cancelButton && d->m_cancelButton->objectName() == "cancel");
    QVERIFY(d->m_moreExamples && d->m_moreExamples->objectName() == "moreExamples");
    QVERIFY(d->m_directionsEdit && d->m_directionsEdit->objectName() == "directions");

    auto* area = d->findChild<QScrollArea*>("preview");
    QCOMPARE(area->widget(), static_cast<QWidget*>(d->m_preview));
    QVERIFY(area->widgetResizable());
    // The four preview widgets exist as soon as the controls are connected, before the dialog is
    // shown and any sample is made.
    QCOMPARE(d->m_preview->questionWidgets().size(), 4);

    QCOMPARE(d->m_okButton->text(), QString("OK"));
    // In a Qt button text a double ampersand stands for one visible ampersand; a single one would
    // mark a shortcut key.
    QCOMPARE(d->m_addContinueButton->text(), QString("Add && Continue"));
    QCOMPARE(d->m_cancelButton->text(), QString("Cancel"));
    QCOMPARE(d->m_moreExamples->text(), QString("<a href=\"More\">More samples</a>"));
    QCOMPARE(d->findChild<QLabel*>("numQuestionsLabel")->text(), QString("Number of questions:"));
    QCOMPARE(d->findChild<QGroupBox*>("presetsGroup")->title(), QString("Preset choices"));
    QCOMPARE(d->findChild<QGroupBox*>("typeGroup")->title(), QString("Question type"));
    QCOMPARE(d->findChild<QPushButton*>("easy")->text(), QString("Easy"));
    QCOMPARE(d->findChild<QPushButton*>("medium")->text(), QString("Medium"));
    QCOMPARE(d->findChild<QPushButton*>("hard")->text(), QString("Hard"));
    QCOMPARE(d->m_freeResponse->text(), QString("Free response"));
    QCOMPARE(d->m_multipleChoiceButton->text(), QString("Multiple choice"));
    QCOMPARE(d->m_addContinueLabel, CString("Add && Continue"));

    auto* validator = qobject_cast<const QIntValidator*>(d->m_quantityEdit->validator());
    QVERIFY(validator);
    // Zero is allowed as input although it cannot be accepted: quantityValidation checks that it
    // turns the buttons off instead.
    QCOMPARE(validator->bottom(), 0);
    QCOMPARE(validator->top(), 99);
    QCOMPARE(d->m_levelSlider->pageStep(), 2);

    // The range label keeps its own text but has room for the widest one.
    QCOMPARE(d->m_rangeLabel->text(), QString::fromUtf8("(\u00b120)"));
    QLabel widest(QString::fromUtf8("(\u00b1100)"));
    // The width of a text depends on its font, so the comparison label must use the range label's
    // font before its size hint is read.
    widest.setFont(d->m_rangeLabel->font());
    QVERIFY(d->m_rangeLabel->minimumWidth() >= widest.sizeHint().width());
}

void TestQueryOptions::missingControlsAreSkipped()
{
    // Only the preview: nothing else to find, and the dialog still shows its samples.
    StandInTopic set;
    auto* bare = new MQueryOptions;
    auto* column = new QVBoxLayout(bare);
    auto* area = new QScrollArea;
    area->setObjectName("preview");
    column->addWidget(area);
    bare->connectStandardControls();
    QVERIFY(!bare->m_quantityEdit && !bare->m_okButton && !bare->m_addContinueButton);
    QVERIFY(!bare->m_cancelButton && !bare->m_moreExamples && !bare->m_directionsEdit);
    // The dialog must belong to a set before it is shown, since showing it makes the samples and
    // those come from the set.
    set.SetOptionDialog(bare);
    bare->show();
    QVERIFY(SamplesAtLevel(*bare, 4, 1));
    bare->hide();

    // Without a preview area the preview is kept out of sight, and nothing is lost.
    auto* none = new MQueryOptions;
    // The expected warning has to be announced before the call that prints it. Qt Test also fails
    // the test if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "MQueryOptions: the form has no \"preview\" area");
    none->connectStandardControls();
    // With the dialog as its parent, the preview is still deleted along with the dialog although
    // no scroll area took it in.
    QCOMPARE(none->m_preview->parentWidget(), static_cast<QWidget*>(none));
    set.SetOptionDialog(none);
    none->updateExamples();
    QVERIFY(SamplesAtLevel(*none, 4, 1));
}

void TestQueryOptions::controlsRefreshTheSamples()
{
    WiredOptions d;
    d.show();
    const int afterShow = d.changes;
    // Showing the dialog refreshes once by itself. The later counts are taken relative to this
    // value.
    QCOMPARE(afterShow, 1);

    d.box->click();
    d.radio->click();
    d.combo->setCurrentIndex(1);
    d.text->insertPlainText("x");
    emit d.slider->sliderReleased();
    // Five actions give five refreshes: check box, radio button, combo box, text edit and slider
    // release. The combo box goes from index 0 to 1, as setting the index it already has would
    // emit nothing.
    QCOMPARE(d.changes, afterShow + 5);

    // A discrete slider step refreshes only once the event loop runs; a drag move not at all.
    d.slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Both actions come before the event loop runs, so the single refresh found afterwards belongs
    // to the step and the drag move has added none.
    d.slider->triggerAction(QAbstractSlider::SliderMove);
    QCOMPARE(d.changes, afterShow + 5);
    QCoreApplication::processEvents();
    QCOMPARE(d.changes, afterShow + 6);

    d.disconnectPlainTextEdits();
    d.text->insertPlainText("y");
    QCOMPARE(d.changes, afterShow + 6);
    // The one text edit was disconnected just above, so the second attempt finds nothing to
    // disconnect and must report 1 of 1 as failed.
    QTest::ignoreMessage(QtWarningMsg, "Failed to disconnect signal for 1 out of 1 plain text edits");
    d.disconnectPlainTextEdits();

    // Connecting twice still refreshes once per edit.
    d.connectPlainTextEdits();
    // The count goes up by one for the edit below, from 6 to 7. A second connection left in place
    // would have made it 8.
    d.connectPlainTextEdits();
    d.text->insertPlainText("z");
    QCOMPARE(d.changes, afterShow + 7);

    d.debugSignals();
    QCOMPARE(d.changes, afterShow + 8);
}

void TestQueryOptions::quantityValidation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("zero") << "0" << "0" << false;
    QTest::newRow("twelve") << "12" << "12" << true;
    // With an upper limit of 99, the validator takes 1 and 12 but refuses the keystroke that would
    // make 123, so 12 stays in the field.
    QTest::newRow("no third digit") << "123" << "12" << true;
    QTest::newRow("letters are refused") << "a" << "" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("ninety-nine") << "99" << "99" << true;
}

void TestQueryOptions::quantityValidation()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    // A starting count of 5 leaves the OK button enabled, so the rows that expect it disabled see
    // a real change.
    d->m_quantity = 5;
    d->m_allowAddContinue = 1;
    d->show();
    QVERIFY(d->m_okButton->isEnabled());
    // Showing the dialog has put 5 in the field. The empty row types nothing, so without this line
    // the 5 would stay and keep the buttons enabled.
    d->m_quantityEdit->clear();
    // Key clicks pass through the validator as real typing does. QLineEdit's setText would put the
    // text in unchecked.
    QTest::keyClicks(d->m_quantityEdit, typed);
    QCOMPARE(d->m_quantityEdit->text(), shown);
    QCOMPARE(d->m_okButton->isEnabled(), enabled);
    QCOMPARE(d->m_addContinueButton->isEnabled(), enabled);
}

void TestQueryOptions::showingWithoutCount()
{
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    d->m_quantity = 0;
    d->show();
    QVERIFY(d->m_quantityEdit->text().isEmpty());
    QVERIFY(!d->m_okButton->isEnabled());
    // QWidget's focusWidget gives the child that last received the focus within the dialog, so the
    // check does not need the dialog to be the active window.
    QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->m_quantityEdit));
    QTest::keyClicks(d->m_quantityEdit, "3");
    QVERIFY(d->m_okButton->isEnabled());
    // The fields are filled when the dialog is shown. It has to be hidden first, because showing a
    // visible dialog again does nothing.
    d->hide();

    // A count above 0 is shown selected, ready to be typed over.
    d->m_quantity = 8;
    d->show();
    QCOMPARE(d->m_quantityEdit->text(), QString("8"));
    QCOMPARE(d->m_quantityEdit->selectedText(), QString("8"));
}

void TestQueryOptions::customDirections_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("custom");
    QTest::newRow("own text") << "Simplify." << true;
    QTest::newRow("the default typed back") << "Answer each question." << false;
}

void TestQueryOptions::customDirections()
{
    QFETCH(QString, typed);
    QFETCH(bool, custom);
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    QString shownFirst, styleFirst, styleMarked, styleLast;
    bool marked = false, customLast = false;
    CString kept;
    // The lambda plays the user and runs when RunOptionsDialog opens the dialog. The checking
    // macros leave with a plain return, which does not fit a lambda that returns a result, so the
    // values are stored in locals and checked after the run.
    m_prompts->AnswerDialog([&](QDialog*) {
        d->show();
        shownFirst = d->m_directionsEdit->text();
        styleFirst = d->m_directionsEdit->styleSheet();
        // Both rows pass through an own text first. The second row therefore goes from marked back
        // to unmarked, rather than never having been marked.
        d->m_directionsEdit->setText("Simplify.");
        marked = d->m_useCustomDirections;
        styleMarked = d->m_directionsEdit->styleSheet();
        d->m_directionsEdit->setText(typed);
        customLast = d->m_useCustomDirections;
        styleLast = d->m_directionsEdit->styleSheet();
        kept = d->m_customDirections;
        d->m_quantityEdit->setText("3");
        d->m_okButton->click();
        return d->result();
    });
    QCOMPARE(set->RunOptionsDialog(false, false, 3, "Add && Continue"), 1);
    // The samples bring the default directions up to date; the field shows them unmarked.
    QCOMPARE(shownFirst, QString("Answer each question."));
    QVERIFY(styleFirst.isEmpty());
    QVERIFY(marked);
    QCOMPARE(styleMarked, QString("QLineEdit{background:#fffae0;}"));
    QCOMPARE(customLast, custom);
    QCOMPARE(styleLast.isEmpty(), !custom);
    // The last own text is kept either way.
    QCOMPARE(kept, CString("Simplify."));
    // The set must agree with the last state of the field: accepting the dialog with the default
    // typed back leaves the set on its default directions.
    QCOMPARE(set->UsesCustomDirections(), custom);
    QCOMPARE(set->GetDirections(), CString(typed));
    QCOMPARE(set->GetQuestionCount(), 3);
}

void TestQueryOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("level");
    QTest::newRow("easy") << "easy" << 1;
    QTest::newRow("medium") << "medium" << 3;
    QTest::newRow("hard") << "hard" << 5;
}

void TestQueryOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, level);
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    d->m_quantity = 5;
    d->show();
    // What the user typed elsewhere stays; only the preset's own fields change.
    d->m_quantityEdit->setText("7");
    d->m_levelSlider->setValue(2);
    d->m_wordingCombo->setCurrentIndex(1);
    // The counts are taken after the slider and combo box have been changed, so refreshes from
    // those changes are not charged to the preset.
    const int changes = d->m_optionsChangedCalls;
    const int created = set->Created();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(d->m_level, level);
    QCOMPARE(d->m_levelSlider->value(), level);
    QCOMPARE(d->m_quantityEdit->text(), QString("7"));
    // The field held 5 and the edit said 7, so the preset must read the controls into the fields
    // before it sets its own. Otherwise writing the fields back would undo what was typed.
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(d->m_wording, 1);
    // The preset moves the slider as well, yet the whole click must cost one refresh, hence one
    // pass of four new samples.
    QCOMPARE(d->m_optionsChangedCalls, changes + 1);
    QCOMPARE(set->Created(), created + 4);
    QVERIFY(SamplesAtLevel(*d, 4, level));
}

void TestQueryOptions::fourSamplesRefreshed()
{
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    d->m_quantity = 4;
    d->show();
    QCOMPARE(set->Created(), 4);
    QVERIFY(SamplesAtLevel(*d, 4, 1));
    for (MQuestionWidget* w : d->GetPreview()->questionWidgets())
        QVERIFY(!w->sizeHint().isEmpty());
    QCOMPARE(d->m_firstShownCalls, 1);

    // "More samples" makes four new ones; the first-fill hook stays at one call.
    emit d->m_moreExamples->linkActivated("More");
    QCOMPARE(set->Created(), 8);
    // Here the first signature value follows the order of creation. The first pass made 1 to 4, so
    // the first sample of the second pass has 5.
    QCOMPARE(d->GetSample(0)->GetSignature(0), 5);
    QVERIFY(SamplesAtLevel(*d, 4, 1));
    QCOMPARE(d->m_firstShownCalls, 1);

    // Fewer samples leave the other slots empty; more than four is four.
    d->SetSampleCount(2);
    // The new count takes effect in the slots through this refresh, so it has to follow
    // SetSampleCount.
    d->updateExamples();
    QVERIFY(SamplesAtLevel(*d, 2, 1));
    // An empty widget asks for no room, so unused slots leave no gap in the preview.
    QCOMPARE(d->GetPreview()->questionWidgets().at(3)->sizeHint(), QSize(0, 0));
    d->SetSampleCount(9);
    // The count is cut to the number of slots: 9 becomes 4.
    QCOMPARE(d->GetSampleCount(), 4);
    d->updateExamples();
    QVERIFY(SamplesAtLevel(*d, 4, 1));

    // The preview ignores slots it does not have and widgets it already holds.
    d->GetPreview()->setQuestion(4, d->GetSample(0));
    d->GetPreview()->setQuestion(-1, d->GetSample(0));
    d->GetPreview()->addWidget(d->GetPreview()->questionWidgets().at(0));
    QCOMPARE(d->GetPreview()->questionWidgets().size(), 4);
    QVERIFY(SamplesAtLevel(*d, 4, 1));
}

void TestQueryOptions::samplesKeepTheSetsSpacing()
{
    // The topic stores 400 in the set's spacing for multiple choice while it makes a question.
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    // 720 differs from the 400 stored while a multiple-choice question is made, so a spacing that
    // leaked into the set would be seen.
    set->SetSpacePerQuestion(720);
    d->m_quantity = 4;
    d->show();
    d->m_multipleChoiceButton->click();
    QCOMPARE(d->m_multipleChoice, 1);
    QCOMPARE(d->GetSample(0)->GetSpaceAfter(), 400);
    QCOMPARE(d->GetSample(0)->GetFormat(), 8);
    // The sample keeps 400 while the set is back at 720: the refresh has to restore what making a
    // sample changed in the set.
    QCOMPARE(set->GetSpacePerQuestion(), 720);
    QVERIFY(!d->m_exactBox->isEnabled());
}

void TestQueryOptions::samplesAreDistinct_data()
{
    // The table holds the signature values that the questions take in turn. A bound of -1 sets no
    // limit on how many distinct questions are expected.
    QTest::addColumn<QVector<int32_t>>("table");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QVector<int32_t>>("shown");  // first signature value per slot, 0 for an empty slot
    QTest::addColumn<int>("created");
    // Draw by draw: 1 is kept, 1 is dropped, 2 is kept, 1 is dropped, 3 is kept, 2 is dropped and
    // 4 is kept. That is seven questions made for four slots.
    QTest::newRow("repeats are drawn again") << QVector<int32_t>{1, 1, 2, 1, 3, 2, 4} << -1
                                             << QVector<int32_t>{1, 2, 3, 4} << 7;
    // Slots 0 and 1 take one draw each. Slots 2 and 3 each use up kSampleCandidates draws without
    // finding a new value, which gives the total below.
    QTest::newRow("a slot that finds only repeats stays empty")
        << QVector<int32_t>{1, 2} << -1 << QVector<int32_t>{1, 2, 0, 0} << 2 + 2 * MQueryOptions::kSampleCandidates;
    // Same table, but the bound says that two distinct questions are all there are. Once both are
    // found, the other slots are left empty without a draw, so two are made in total.
    QTest::newRow("past the bound nothing more is tried") << QVector<int32_t>{1, 2} << 2
                                                          << QVector<int32_t>{1, 2, 0, 0} << 2;
}

void TestQueryOptions::samplesAreDistinct()
{
    QFETCH(QVector<int32_t>, table);
    QFETCH(int, bound);
    QFETCH(QVector<int32_t>, shown);
    QFETCH(int, created);
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    // The table and the bound must be in place before the dialog is shown, since showing it draws
    // the first samples.
    set->SetTable(table);
    set->SetDistinctBound(bound);
    d->m_quantity = 4;
    d->show();
    for (int i = 0; i < MQueryOptions::kMaxSamples; ++i) {
        const MQuestion* sample = d->GetSample(i);
        QCOMPARE(sample ? sample->GetSignature(0) : 0, shown.at(i));
        QCOMPARE(d->GetPreview()->questionWidgets().at(i)->question(), sample);
    }
    QCOMPARE(set->Created(), created);
}

void TestQueryOptions::sliderStepRefreshesOnceAfterItMoved()
{
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    d->m_quantity = 4;
    d->show();
    const int changes = d->m_optionsChangedCalls;
    const int created = set->Created();
    // QAbstractSlider emits actionTriggered before the new value takes effect. A refresh run
    // straight from that signal would still read level 1, which is why it waits for the event
    // loop.
    d->m_levelSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(d->m_optionsChangedCalls, changes);
    QCoreApplication::processEvents();
    QCOMPARE(d->m_optionsChangedCalls, changes + 1);
    QCOMPARE(set->Created(), created + 4);
    // Level 2 in the samples proves that the delayed refresh read the value after the step.
    QVERIFY(SamplesAtLevel(*d, 4, 2));
}

void TestQueryOptions::nestedRefreshAsksForAnotherPass()
{
    // A slider step made while the second sample is made: its queued refresh arrives while the
    // samples are being made, and must neither run inside that pass nor leak a sample.
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    d->m_quantity = 4;
    d->show();
    const int created = set->Created();
    const int changes = d->m_optionsChangedCalls;
    bool stepped = false;
    set->SetCreateHook([&](int made) {
        // Four samples exist from the first showing, so this fires when the sixth is made, the
        // second one of the new pass. The flag keeps it to a single step.
        if (!stepped && made == created + 2) {
            stepped = true;
            d->m_levelSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
    });
    // No event loop is run by this test after the link. The queued slider refresh has to arrive
    // and be dealt with before this call returns.
    emit d->m_moreExamples->linkActivated("More");
    QVERIFY(stepped);
    QCOMPARE(d->m_optionsChangedCalls, changes + 1);
    // Two samples of the stopped pass, then four at the new level.
    QCOMPARE(set->Created(), created + 2 + 4);
    QVERIFY(SamplesAtLevel(*d, 4, 2));
    // The hook refers to local variables of this test that are destroyed before the set, so it is
    // removed while they still exist.
    set->SetCreateHook(nullptr);
}

void TestQueryOptions::deletedWhileMakingSamples_data()
{
    QTest::addColumn<bool>("deleteSet");
    QTest::newRow("dialog deleted") << false;
    QTest::newRow("set deleted, which deletes its dialog") << true;
}

void TestQueryOptions::deletedWhileMakingSamples()
{
    QFETCH(bool, deleteSet);
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    // The guarded pointer turns null when the dialog is destroyed, whichever side deletes it, and
    // so can be tested where the plain pointer d can no longer be used.
    QPointer<StandInOptions> watch(d);
    d->m_quantity = 4;
    d->show();
    const int created = set->Created();
    set->SetCreateHook([&](int made) {
        if (made != created + 2)
            return;
        // The zero timer moves the deletion out of the hook, which is called from inside the set's
        // own code. It happens when events are next processed, in the middle of the refresh.
        QTimer::singleShot(0, [&] {
            if (deleteSet)
                set.reset();
            else
                delete d;
        });
    });
    d->updateExamples();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
    QVERIFY(!QApplication::overrideCursor());
    // In the other row the set is gone and its pointer is null, so the checks on the set apply to
    // this row alone.
    if (!deleteSet) {
        // The set let go of the dialog; it stops making samples and deletes nothing twice.
        QVERIFY(set);
        QVERIFY(!set->GetOptionDialog());
        // Six questions in all: four from the first showing and two from the pass that was cut
        // short.
        QCOMPARE(set->Created(), created + 2);
        set->SetCreateHook(nullptr);
    }
}

void TestQueryOptions::runOptionsDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK") << "ok" << "5" << 1;
    // 909 is the result that tells the caller the third button was used, as opposed to 1 for OK
    // and 0 for a run that changes nothing.
    QTest::newRow("Add && Continue") << "addContinue" << "6" << 909;
    QTest::newRow("Cancel") << "cancel" << "5" << 0;
    QTest::newRow("window closed") << "" << "5" << 0;
    // An empty quantity disables the OK button, so the click has no effect and the dialog's result
    // stays 0.
    QTest::newRow("no quantity") << "ok" << "" << 0;
}

void TestQueryOptions::runOptionsDialog()
{
    QFETCH(QString, button);
    QFETCH(QString, quantity);
    QFETCH(int, expected);
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    set->GenerateQuestions(3, false, false);
    set->SetDescription("three questions");
    set->SetSpacePerQuestion(720);
    // The snapshot must come after the questions, description and spacing have been set, as a
    // cancelled run has to bring back exactly this state.
    const QByteArray before = Archived(*set);

    m_prompts->AnswerDialog([&](QDialog* dialog) {
        dialog->show();
        // Every option the dialog holds changes, and the samples rewrite the set's texts and spacing.
        d->findChild<QPushButton*>("hard")->click();
        d->m_multipleChoiceButton->click();
        d->m_wordingCombo->setCurrentIndex(1);
        d->m_directionsEdit->setText("Pick one.");
        d->m_quantityEdit->setText(quantity);
        if (!button.isEmpty())
            d->findChild<QPushButton*>(button)->click();
        else
            d->reject();
        return dialog->result();
    });
    // Old questions ignored, so every new one takes the new format.
    QCOMPARE(set->RunOptionsDialog(true, true, -1, "Add && Continue"), expected);
    // Nothing left unanswered means that the scripted dialog really was opened and the lambda ran.
    QCOMPARE(m_prompts->Unanswered(), 0);
    if (expected == 0) {
        QCOMPARE(Archived(*set), before);
        QCOMPARE(set->m_multipleChoice, 0);
        QCOMPARE(set->m_wording, 0);
        QCOMPARE(set->GetSpacePerQuestion(), 720);
        // The dialog shows the set's settings again.
        QCOMPARE(d->m_level, 1);
        // The dialog had been switched to level 5 and multiple choice, so these values show that
        // its own fields were reset too, not just the set's.
        QCOMPARE(d->m_multipleChoice, 0);
        return;
    }
    // The typed count replaces the three old questions rather than adding to them: 5 typed gives
    // 5, not 8.
    QCOMPARE(set->GetQuestionCount(), quantity.toInt());
    QCOMPARE(set->m_level, 5);
    QCOMPARE(set->m_multipleChoice, 1);
    // Format 8 is what a multiple-choice sample has in samplesKeepTheSetsSpacing. An old question
    // kept by the run would still have its former format.
    QVERIFY(set->AllQuestionsHaveFormat(8));
    QCOMPARE(set->GetDirections(), CString("Pick one."));
    QCOMPARE(set->GetDescription(), MGenerator::TitleCase("stand-in questions at level 5"));
}

void TestQueryOptions::thirdButton_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("hidden") << false << "Add && Continue" << "";
    QTest::newRow("the catalogue's label") << true << "Add && Continue" << "Add && Continue";
    QTest::newRow("the modify command's label") << true << "Edit && Continue" << "Edit && Continue";
}

void TestQueryOptions::thirdButton()
{
    QFETCH(bool, allowed);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    // Starting from the opposite of the expected value makes the test fail if the lambda does not
    // run.
    bool visible = !allowed;
    QString text;
    m_prompts->AnswerDialog([&](QDialog* dialog) {
        dialog->show();
        visible = d->m_addContinueButton->isVisible();
        text = d->m_addContinueButton->text();
        // Returning 0 ends the run as a cancel, so the result is the same in every row and just
        // the button's look differs.
        return 0;
    });
    QCOMPARE(set->RunOptionsDialog(true, allowed, 2, CString(label)), 0);
    QCOMPARE(visible, allowed);
    if (allowed)
        QCOMPARE(text, shown);
}

void TestQueryOptions::dialogDeletedWhileItRuns()
{
    // Its parent window closing deletes the dialog under the run: that ends as a cancel.
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    set->GenerateQuestions(2, false, false);
    const QByteArray before = Archived(*set);
    m_prompts->AnswerDialog([&](QDialog* dialog) {
        dialog->show();
        d->m_quantityEdit->setText("6");
        d->findChild<QPushButton*>("hard")->click();
        // The dialog goes while RunOptionsDialog is still on the call stack. After the dialog
        // returns, the run must find out that it is gone before reading anything from it.
        delete dialog;
        // The scripted answer claims acceptance, yet the run must give 0, because there is no
        // dialog left to take options from.
        return 1;
    });
    QCOMPARE(set->RunOptionsDialog(false, false, 2, "Add && Continue"), 0);
    QVERIFY(!set->GetOptionDialog());
    QCOMPARE(Archived(*set), before);
    QCOMPARE(set->GetQuestionCount(), 2);
}

void TestQueryOptions::sampleWidgetFitsItsInk()
{
    // Drawn as the widget draws it, on a roomy picture of the widget's resolution, the question's
    // ink fits the widget's size.
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    d->m_multipleChoice = 1;
    d->updateExamples();
    MQuestionWidget* w = d->GetPreview()->questionWidgets().at(0);
    const QSize hint = w->sizeHint();
    // More than twice the hinted size leaves room for ink that runs past the hint; on a picture of
    // just that size it would be clipped and go unnoticed. A hint of 300 by 100 gives 800 by 400.
    QImage picture(hint.width() * 2 + 200, hint.height() * 2 + 200, QImage::Format_ARGB32);
    // An inch is 0.0254 metres, so dots per inch divided by that gives dots per metre: 96 dpi
    // becomes 3780. The text then comes out at the same pixel size as in the widget.
    picture.setDotsPerMeterX(qRound(w->logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(qRound(w->logicalDpiY() / 0.0254));
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is measured, so that drawing is
        // finished by then.
        QPainter painter(&picture);
        PreparePainter(&painter, 0, 1.0);
        // Starting 100 pixels in from the left and top also leaves room for ink drawn before the
        // starting point. The point is then converted to the painter's logical units, which
        // PrintQuestion is given.
        CPoint pen(100, 100);
        DeviceToLogicalPoint(&painter, pen);
        w->question()->PrintQuestion(&painter, pen, false, true, false);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    QVERIFY(!MeasureImageMargins(picture, top, bottom, left, right, qRgb(255, 255, 255)));
    // The width less both margins is the width of the ink. With a picture 800 wide and margins of
    // 100 and 420, the ink is 280 wide and fits a hint of 300.
    QVERIFY2(picture.width() - left - right <= hint.width(),
             qPrintable(QString("ink %1 wide, widget %2").arg(picture.width() - left - right).arg(hint.width())));
    QVERIFY(picture.height() - top - bottom <= hint.height());
}

void TestQueryOptions::lookAtIt()
{
    StandInOptions* d = nullptr;
    auto set = MakeSet(&d);
    d->m_quantity = 10;
    d->m_allowAddContinue = 1;
    d->resize(860, 520);
    d->show();
    d->m_multipleChoiceButton->click();
    // Clicking multiple choice makes new samples with other sizes. Running the events lets the
    // layout settle before the picture is taken.
    QCoreApplication::processEvents();
    QVERIFY(SamplesAtLevel(*d, 4, 1));

    const QString path = SaveLookAt(d, "query_options.png");
    QVERIFY(!path.isEmpty());
    // Each sample widget holds ink of its own.
    for (MQuestionWidget* w : d->GetPreview()->questionWidgets()) {
        const QImage picture = w->grab().toImage();
        QVERIFY(!picture.isNull());
        bool inked = false;
        // The search stops at the first pixel darker than mid-grey. A light background alone does
        // not count as ink, so a blank widget fails.
        for (int y = 0; y < picture.height() && !inked; ++y)
            for (int x = 0; x < picture.width() && !inked; ++x)
                inked = qGray(picture.pixel(x, y)) < 128;
        QVERIFY(inked);
    }
}

} // namespace QueryOptionsTest

WS_TEST_MAIN(QueryOptionsTest::TestQueryOptions)
#include "tst_QueryOptions.moc"
