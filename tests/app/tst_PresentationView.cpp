// Tests of the presentation view driven by its keys: layouts, zoom, stepping, jumping, new questions, settings.
#include "TestMain.h"
#include "InkRecorder.h"
#include "LookAt.h"
#include "ShellFixtures.h"
#include "ScriptedPrompts.h"

#include "MContinuityGenerator.h"
#include "MDiffEqSlopeFieldGenerator.h"
#include "MDifferentialsGenerator.h"
#include "MTopicFieldTable.h"
#include "MPresentationView.h"
#include "MPresentationViewWidget.h"
#include "MReadOnlyGenerator.h"
#include "MainWindow.h"
#include "ProgramInfo.h"
#include "ui_MPresentationView.h"
#include "ui_MainWindow.h"

#include <QtCore/QPointer>
#include <QtWidgets/QSlider>
#include <QtTest/QtTest>

#include <cstdlib>

using Keys = QList<int>;
using Numbers = QList<int>;

// Drives the presentation view through keys, actions and its zoom slider, and checks what it
// shows, what it stores in the settings and what it leaves in the document. One main window serves
// all the tests, while the settings are cleared before and the document reset after each of them.
// A test first fills the document, stores any settings it needs, and then opens the view, which
// reads both. The view is held by a guarded pointer, and its deletion is a posted event that has
// to be sent before the pointer turns null. The data functions supply the rows for the tests that
// share their names.
class TestPresentationView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void settings_data();
    void settings();
    void jump_data();
    void jump();
    void newQuestions_data();
    void newQuestions();
    void refusedQuestionsAreDeletedOnce_data();
    void refusedQuestionsAreDeletedOnce();
    void readOnlySetsKeepTheirQuestions();
    void closingRestoresTheAnswerFlags();
    void openers();
    void splittersStayAligned();
    void linesAndPanes_data();
    void linesAndPanes();
    void lookAtIt();
    void lookAtTallAndWideQuestions();

private:
    // Real sets: multiple-choice slope fields (numbers 1 to 2) and differentials (3 to 4), free-response
    // differentials (5 to 6) and continuity (7, and 8 without space after).
    MDocument* TallAndWideWorksheet();
    // Sets of 3, 4 and 2 questions (numbers 1, 4 and 8), unmodified, with no undo history.
    MDocument* Worksheet(std::initializer_list<int> sizes = {3, 4, 2});
    MPresentationView* Open(int firstNumber);
    void Close();
    void Press(const Keys& keys);
    // The printed number each position shows, 0 for an empty one.
    Numbers Shown() const;

    MainWindow* m_window = nullptr;
    // Turns null by itself once the view is deleted, so Close can be called again from cleanup and
    // a test can check that the view is gone.
    QPointer<MPresentationView> m_view;
};

void TestPresentationView::initTestCase()
{
    StartShellGlobals();
    QVERIFY(OpenFreshWindow(m_window, QSize(1000, 700)));
}

void TestPresentationView::cleanupTestCase()
{
    CloseFreshWindow(m_window);
}

// Clearing belongs before a test rather than after it: a view stores its layout, zoom and answer
// choices when it closes, and that may happen as late as cleanup.
void TestPresentationView::init()
{
    QSettings().clear();
}

// Also runs after a test that failed halfway with its view still open. The view is closed before
// the reset, so that it is not left showing questions of a document that has been reset under it.
void TestPresentationView::cleanup()
{
    Close();
    MDocument::Current()->Reset();
    MDocument::Current()->SetModified(false);
}

MDocument* TestPresentationView::Worksheet(std::initializer_list<int> sizes)
{
    MDocument* doc = FreshWorksheet(sizes);
    // Hidden on the worksheet, so that what the view reveals shows in the questions' own flags.
    doc->SetAnswersRevealed(false);
    // Making a question gives a set's description its title case; start with it.
    for (int i = 0; i < doc->GetSets().GetCount(); ++i)
        SetAtIndex(doc, i)->SetDescription(MGenerator::TitleCase(SetAtIndex(doc, i)->GetDescription()));
    // Comes after the changes above so that they do not count as edits. Tests that expect an
    // unmodified worksheet, or one undo step back to the start, rely on this and on the cleared
    // history.
    doc->SetModified(false);
    m_window->resetUndoHistory();
    return doc;
}

// The number is where the view starts; 0 starts it at question 1. Settings that a test wants
// honoured must be stored before this call.
MPresentationView* TestPresentationView::Open(int firstNumber)
{
    m_view = m_window->openPresentationView(firstNumber);
    m_view->activateWindow();
    QApplication::setActiveWindow(m_view);
    // A warning rather than a failure, so that a desktop which is slow to activate windows leaves
    // the verdict to the test's own checks.
    if (!QTest::qWaitForWindowActive(m_view))
        qWarning("the view did not become active");
    return m_view;
}

void TestPresentationView::Close()
{
    if (m_view)
        m_view->close();
    // Closing only posts the view's deletion. Without sending that event here, m_view would still
    // point at the closed view, and findChild could still find it under the main window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPresentationView::Press(const Keys& keys)
{
    // The focus widget is looked up again for each key, because the key before may have moved the
    // focus. With no focus widget the view itself gets the key.
    for (int key : keys)
        QTest::keyClick(m_view->focusWidget() ? m_view->focusWidget() : m_view.data(), Qt::Key(key));
}

Numbers TestPresentationView::Shown() const
{
    Numbers numbers;
    // The layout decides how many positions are read, not the number of questions left: layout 4
    // opened at 7 of 9 questions gives 7, 8, 9, 0.
    for (int k = 0; k < MPresentationView::PositionCount(m_view->layout()); ++k) {
        MQuestion* q = m_view->positionWidget(k)->question();
        numbers << (q ? q->GetNumber() : 0);
    }
    return numbers;
}

// The first column is the number to open at, the others the state after the keys. Layouts are
// numbered 0 for one question, 1 for two side by side, 2 for two stacked, 3 for three and 4 for
// four, so key 2 leads to layout 1 while keys 3 and 4 match their layouts.
void TestPresentationView::keys_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("layout");
    QTest::addColumn<Numbers>("shown");
    QTest::addColumn<bool>("answers");

    QTest::newRow("opens at one") << 0 << Keys{} << 1 << 0 << Numbers{1} << false;
    QTest::newRow("right steps on") << 1 << Keys{Qt::Key_Right, Qt::Key_Right} << 3 << 0 << Numbers{3} << false;
    QTest::newRow("left steps back") << 5 << Keys{Qt::Key_Left} << 4 << 0 << Numbers{4} << false;
    QTest::newRow("left at the first stays") << 1 << Keys{Qt::Key_Left} << 1 << 0 << Numbers{1} << false;
    // The default worksheet has 3 + 4 + 2 = 9 questions, so 9 is the last one and a further step
    // is refused.
    QTest::newRow("right at the last stays") << 9 << Keys{Qt::Key_Right} << 9 << 0 << Numbers{9} << false;
    QTest::newRow("2 side by side") << 4 << Keys{Qt::Key_2} << 4 << 1 << Numbers{4, 5} << false;
    QTest::newRow("3 three") << 4 << Keys{Qt::Key_3} << 4 << 3 << Numbers{4, 5, 6} << false;
    QTest::newRow("4 four past the end") << 7 << Keys{Qt::Key_4} << 7 << 4 << Numbers{7, 8, 9, 0} << false;
    QTest::newRow("4 then 1") << 2 << Keys{Qt::Key_4, Qt::Key_1} << 2 << 0 << Numbers{2} << false;
    QTest::newRow("A reveals") << 2 << Keys{Qt::Key_A} << 2 << 0 << Numbers{2} << true;
    QTest::newRow("A twice hides") << 2 << Keys{Qt::Key_A, Qt::Key_A} << 2 << 0 << Numbers{2} << false;
    QTest::newRow("stepping hides the answers") << 2 << Keys{Qt::Key_A, Qt::Key_Right} << 3 << 0 << Numbers{3} << false;
    // Hiding the answers belongs to a step that is really taken: at 9 the right key moves nothing,
    // so the answers revealed by A stay.
    QTest::newRow("a refused step keeps them") << 9 << Keys{Qt::Key_A, Qt::Key_Right} << 9 << 0 << Numbers{9} << true;
    QTest::newRow("other keys do nothing") << 2 << Keys{Qt::Key_Space, Qt::Key_X, Qt::Key_Down} << 2 << 0 << Numbers{2} << false;
}

void TestPresentationView::keys()
{
    QFETCH(int, current);
    QFETCH(int, layout);
    QFETCH(Numbers, shown);
    QFETCH(bool, answers);
    QFETCH(int, first);
    QFETCH(Keys, keys);
    Worksheet();
    Open(first);
    Press(keys);
    QCOMPARE(m_view->currentNumber(), current);
    QCOMPARE(m_view->layout(), layout);
    QCOMPARE(Shown(), shown);
    QCOMPARE(m_view->form()->actionShowAnswers->isChecked(), answers);
    QCOMPARE(m_view->positionWidget(0)->showsAnswers(), m_view->form()->actionShowAnswers->isChecked());
    // Listed in the order of the layout numbers, so that the index in the loop below can be
    // compared with layout() directly; exactly one action may be checked.
    QAction* const layouts[] = {m_view->form()->actionShowOneQuestion, m_view->form()->actionShowTwoQuestionsLeftRight,
                                m_view->form()->actionShowTwoQuestionsTopBottom,
                                m_view->form()->actionShowThreeQuestions, m_view->form()->actionShowFourQuestions};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(layouts[i]->isChecked(), i == m_view->layout());
    QCOMPARE(m_view->form()->actionPrevious->isEnabled(), m_view->currentNumber() > 1);
    QCOMPARE(m_view->form()->actionNext->isEnabled(), m_view->currentNumber() < 9);
    // Stepping, changing the layout and revealing answers are ways of viewing, and must not mark
    // the worksheet as edited.
    QVERIFY(!MDocument::Current()->IsModified());

    // Escape closes the view. The posted deletion is sent by hand so that the guarded pointer can
    // show that the view is destroyed, not merely hidden.
    Press({Qt::Key_Escape});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_view.isNull());
}

// Zoom follows the stored slider value as 100 + 17 * Size: 0 gives 100, 24 gives 508, and the
// default 219 is the value at 7.
void TestPresentationView::settings_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("directions");

    QTest::newRow("defaults") << QVariantMap{} << 0 << 219 << false << true << true << true;
    // With both stored as 1 the view opens with its answers hidden; PrintAnswer takes effect once
    // auto-hide is off, as the next row shows.
    QTest::newRow("auto-hide wins over answers")
        << QVariantMap{{"AutoHideAnswer", 1}, {"PrintAnswer", 1}} << 0 << 219 << false << true << true << true;
    QTest::newRow("answers without auto-hide")
        << QVariantMap{{"AutoHideAnswer", 0}, {"PrintAnswer", 1}} << 0 << 219 << true << true << true << true;
    QTest::newRow("smallest zoom") << QVariantMap{{"Size", 0}} << 0 << 100 << false << true << true << true;
    QTest::newRow("largest zoom") << QVariantMap{{"Size", 24}} << 0 << 508 << false << true << true << true;
    // 99 is held at the slider's end, 24, and so gives the same 508 as the row before.
    QTest::newRow("zoom past the slider") << QVariantMap{{"Size", 99}} << 0 << 508 << false << true << true << true;
    QTest::newRow("top and bottom, plain")
        << QVariantMap{{"N-up", 2}, {"DrawLines", 0}, {"PrintNumber", 0}, {"PrintDirections", 0}} << 2 << 219
        << false << false << false << false;
}

void TestPresentationView::settings()
{
    QFETCH(int, layout);
    QFETCH(int, zoom);
    QFETCH(bool, answers);
    QFETCH(bool, numbers);
    QFETCH(bool, lines);
    QFETCH(bool, directions);
    QFETCH(QVariantMap, stored);
    {
        // Stored before Open, since the view takes its settings from the "Isolate" group when it
        // opens. An empty map leaves the group empty and so tests the defaults.
        QSettings settings;
        settings.beginGroup("Isolate");
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    Worksheet();
    Open(3);
    const Ui::MPresentationView* form = m_view->form();
    QCOMPARE(m_view->layout(), layout);
    QCOMPARE(m_view->positionWidget(0)->zoom(), zoom);
    QCOMPARE(form->actionShowAnswers->isChecked(), answers);
    QCOMPARE(m_view->positionWidget(0)->showsLines(), lines);
    QCOMPARE(m_view->positionWidget(0)->printsNumber(), numbers);
    QCOMPARE(m_view->positionWidget(0)->directions(), directions ? CString("Answer each question.") : CString());
    QVERIFY(m_view->windowModality() == Qt::ApplicationModal);
    QVERIFY(m_view->windowState() & Qt::WindowMaximized);

    // What the view closes with is what the next one reads.
    m_view->zoomSlider()->setValue(3);
    // 100 + 17 * 3 = 151; moving the slider changes the zoom of the shown question at once.
    QCOMPARE(m_view->positionWidget(0)->zoom(), 151);
    form->actionShowTwoQuestionsLeftRight->trigger();
    // Auto-hide must be off here, or the next view would open with the answers hidden although
    // PrintAnswer is stored as 1.
    form->actionAutoHide->setChecked(false);
    form->actionShowAnswers->setChecked(true);
    Close();
    QSettings settings;
    settings.beginGroup("Isolate");
    QCOMPARE(settings.value("N-up").toInt(), 1);
    QCOMPARE(settings.value("Size").toInt(), 3);
    QCOMPARE(settings.value("AutoHideAnswer").toInt(), 0);
    QCOMPARE(settings.value("PrintAnswer").toInt(), 1);
    // Lines were not touched after opening, so the stored value has to come back as it was read: 0
    // for the plain row, 1 for the others.
    QCOMPARE(settings.value("DrawLines").toInt(), lines ? 1 : 0);
    QVERIFY(!settings.value("Window/Geometry").toByteArray().isEmpty());
    QVERIFY(!settings.value("Window/State").toByteArray().isEmpty());
    Open(3);
    QCOMPARE(m_view->layout(), 1);
    // Position 1 exists because layout 1 was restored, and it has to take the restored zoom just
    // as position 0 does.
    QCOMPARE(m_view->positionWidget(1)->zoom(), 151);
    QVERIFY(m_view->form()->actionShowAnswers->isChecked());
}

void TestPresentationView::jump_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("current");

    QTest::newRow("to seven") << 7 << true << 7;
    QTest::newRow("to the first") << 1 << true << 1;
    QTest::newRow("cancel") << 7 << false << 4;
    // jump() takes the number away from the ninth question, so 9 is within the prompt's range but
    // finds nothing, and the view stays at 4, where it was opened.
    QTest::newRow("a number without a question") << 9 << true << 4;
    QTest::newRow("past the end") << 42 << true << 4;
    // Unlike 42, which leaves the view at 4, 0 leads to the first question.
    QTest::newRow("zero") << 0 << true << 1;
}

void TestPresentationView::jump()
{
    QFETCH(int, answer);
    QFETCH(bool, ok);
    QFETCH(int, current);
    MDocument* doc = Worksheet();
    // An unnumbered last question: the range still counts it, but no question has its number.
    MQuestion* last = SetAtIndex(doc, 2)->GetQuestionAt(1);
    // Giving it 50 first keeps a leftover 9 from being found once the question is unnumbered; the
    // check below confirms that no question answers to 9 any more.
    last->SetNumber(50);
    last->SetNumbered(false);
    doc->RenumberQuestions();
    QVERIFY(!doc->FindQuestionByNumber(9));
    Open(4);
    // With auto-hide on, moving to another question would hide the answers. Turning it off lets
    // the last check show that a jump, taken or cancelled, leaves revealed answers alone.
    m_view->form()->actionAutoHide->setChecked(false);
    Press({Qt::Key_A});
    ScriptedPrompts prompts;
    // The reply has to be in place before the Up key, because the prompt opens and is answered
    // during that key press. Seen() then tells which prompt came up and with what text.
    prompts.AnswerInt(answer, ok);
    Press({Qt::Key_Up});
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().at(0).kind, QString("int"));
    QCOMPARE(prompts.Seen().at(0).text, QString("Jump to problem # (1-9):"));
    QCOMPARE(m_view->currentNumber(), current);
    QCOMPARE(Shown(), Numbers{m_view->currentNumber()});
    QVERIFY(m_view->form()->actionShowAnswers->isChecked());
}

void TestPresentationView::newQuestions_data()
{
    QTest::addColumn<QString>("decision");
    QTest::addColumn<Numbers>("setSizes");
    QTest::addColumn<bool>("modified");

    QTest::newRow("discard") << "Discard" << Numbers{3, 4, 2} << false;
    QTest::newRow("replace") << "Replace" << Numbers{3, 4, 2} << true;
    // The view shows questions 3 and 4, which belong to the first and the second set, so each of
    // these gains one question: 3 becomes 4, 4 becomes 5, and the third set keeps its 2.
    QTest::newRow("add") << "Add" << Numbers{4, 5, 2} << true;
}

void TestPresentationView::newQuestions()
{
    QFETCH(Numbers, setSizes);
    QFETCH(bool, modified);
    QFETCH(QString, decision);
    MDocument* doc = Worksheet();
    // Fresh signatures, so the sets take the new questions.
    for (int i = 0; i < 3; ++i)
        static_cast<StandInTopic*>(SetAtIndex(doc, i))->SetTable({101 + 10 * i, 102 + 10 * i});
    // The reference for two later checks: discarding must leave the saved form byte for byte the
    // same, and one undo must bring it back after replacing or adding.
    const QByteArray before = SavedPayload();
    Open(3);
    // Two positions are shown so that questions of two sets are regenerated together, and the
    // answers are revealed so that the check below can show that regenerating hides them.
    Press({Qt::Key_2, Qt::Key_A});
    MQuestion* old3 = doc->FindQuestionByNumber(3);
    MQuestion* old4 = doc->FindQuestionByNumber(4);
    m_view->form()->actionRegenerate->trigger();
    // newQuestion(k) is the question on offer at position k, and null when there is none. The
    // offer is shown in place of the old question and takes over its number, but does not yet
    // belong to the worksheet.
    MQuestion* new3 = m_view->newQuestion(0);
    MQuestion* new4 = m_view->newQuestion(1);
    QVERIFY(new3 && new4);
    QCOMPARE(m_view->positionWidget(0)->question(), new3);
    QCOMPARE(m_view->positionWidget(1)->question(), new4);
    QCOMPARE(new3->GetNumber(), 3);
    QVERIFY(!new3->IsSameQuestion(*old3));
    QVERIFY(!m_view->form()->actionShowAnswers->isChecked());
    // The deciding actions and the stepping actions take turns: while an offer stands Discard is
    // visible and Next is not, and the decision below swaps them back.
    QVERIFY(m_view->form()->actionDiscard->isVisible() && !m_view->form()->actionNext->isVisible());
    // While deciding, the view stays on these questions.
    Press({Qt::Key_Right, Qt::Key_Left, Qt::Key_1, Qt::Key_4});
    QCOMPARE(m_view->currentNumber(), 3);
    QCOMPARE(m_view->layout(), 1);
    // Regenerating again replaces the offer.
    m_view->form()->actionRegenerate->trigger();
    QVERIFY(m_view->newQuestion(0) && m_view->newQuestion(0) != old3);
    // Both pointers are read again, because those of the first offer no longer stand for anything
    // once it has been replaced.
    new3 = m_view->newQuestion(0);
    new4 = m_view->newQuestion(1);

    if (decision == "Discard")
        Press({Qt::Key_Delete});
    else if (decision == "Replace")
        m_view->form()->actionReplace->trigger();
    else
        m_view->form()->actionAdd->trigger();
    // Whatever the decision, no offer may remain: a question is now either in its set or gone, and
    // the view shows worksheet questions again.
    QVERIFY(!m_view->newQuestion(0) && !m_view->newQuestion(1));
    QVERIFY(!m_view->form()->actionDiscard->isVisible() && m_view->form()->actionNext->isVisible());
    QCOMPARE(m_view->currentNumber(), 3);
    QCOMPARE(Shown(), (Numbers{3, 4}));
    if (decision == "Discard") {
        QCOMPARE(m_view->positionWidget(0)->question(), old3);
    } else if (decision == "Replace") {
        QCOMPARE(doc->FindQuestionByNumber(3), new3);
        QCOMPARE(doc->FindQuestionByNumber(4), new4);
    } else {
        // New questions go to the end of their own sets and the worksheet is renumbered. The first
        // set becomes 1, 2, 3 and the new 4, which pushes old question 4 to 5; the second set then
        // runs from 5 to 9, with its new question as 9. The view still shows 3 and 4, but 4 is now
        // the new question.
        QCOMPARE(doc->FindQuestionByNumber(3), old3);
        QCOMPARE(doc->FindQuestionByNumber(4), new3);
        QCOMPARE(doc->FindQuestionByNumber(5), old4);
        QCOMPARE(SetAtIndex(doc, 1)->GetQuestionAt(4), new4);
        QCOMPARE(new4->GetNumber(), 9);
    }
    Close();
    Numbers sizes;
    for (int i = 0; i < 3; ++i)
        sizes << SetAtIndex(doc, i)->GetQuestionCount();
    QCOMPARE(sizes, setSizes);
    QCOMPARE(doc->IsModified(), modified);
    if (decision == "Discard")
        QVERIFY(SavedPayload() == before);
    // The worksheet's questions still stand after the view is gone (a deleted one would fail here).
    for (int n = 1; n <= doc->GetQuestionCount(); ++n) {
        QVERIFY(doc->FindQuestionByNumber(n));
        // The view reveals answers through the questions' own flags, so after closing these must
        // agree with the document's setting again, for new questions as well as old ones.
        QCOMPARE(doc->FindQuestionByNumber(n)->AreAnswersShown(), doc->AreAnswersRevealed());
    }
    if (modified) {
        QVERIFY(!m_window->IsUndoStackEmpty());
        // One undo has to take back the whole decision, although it changed two sets.
        QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionUndo_triggered"));
        QVERIFY(SavedPayload() == before);
    }
}

// The signature becomes the only entry in the table of a set with one question, which decides what
// regenerating can produce.
void TestPresentationView::refusedQuestionsAreDeletedOnce_data()
{
    QTest::addColumn<QString>("decision");
    QTest::addColumn<int>("signature");

    // A set that can only repeat itself: the 20th duplicate is offered and the set refuses it.
    QTest::newRow("duplicate refused by add") << "Add" << 1;
    QTest::newRow("duplicate kept by replace") << "Replace" << 1;
    // An invalid question: neither add nor replace takes it.
    QTest::newRow("invalid refused by add") << "Add" << -1;
    QTest::newRow("invalid refused by replace") << "Replace" << -1;
}

void TestPresentationView::refusedQuestionsAreDeletedOnce()
{
    QFETCH(QString, decision);
    QFETCH(int, signature);
    MDocument* doc = Worksheet({1});
    auto* set = static_cast<StandInTopic*>(SetAtIndex(doc, 0));
    set->SetTable({signature});
    // Taken as a starting point because the set has already made the worksheet's own question. The
    // difference after regenerating, 20, is the number of tries before a duplicate is offered
    // anyway.
    const int createdBefore = set->Created();
    const QByteArray before = SavedPayload();
    Open(1);
    m_view->form()->actionRegenerate->trigger();
    QVERIFY(m_view->newQuestion(0));
    if (signature > 0)
        QCOMPARE(set->Created() - createdBefore, 20);
    QCOMPARE(m_view->positionWidget(0)->question(), m_view->newQuestion(0));
    if (decision == "Add")
        m_view->form()->actionAdd->trigger();
    else
        m_view->form()->actionReplace->trigger();
    QVERIFY(!m_view->newQuestion(0));
    // One question in all four rows: a refused offer is not put in, and replacing with a duplicate
    // swaps one for one.
    QCOMPARE(set->GetQuestionCount(), 1);
    // The position must be back on the set's own question; left on the refused offer, it would
    // point at a deleted object when next painted.
    QVERIFY(m_view->positionWidget(0)->question() == set->GetQuestionAt(0));
    Close();
    // Replace takes a duplicate of the very question it replaces; everything refused changes nothing.
    if (decision == "Replace" && signature > 0) {
        QVERIFY(doc->IsModified());
    } else {
        QVERIFY(!doc->IsModified());
        QVERIFY(SavedPayload() == before);
    }
}

void TestPresentationView::readOnlySetsKeepTheirQuestions()
{
    MDocument* doc = Worksheet({2, 2});
    MGenerator* plain = SetAtIndex(doc, 1);
    static_cast<StandInTopic*>(plain)->SetTable({201, 202});
    // The first set becomes a read-only one holding the same questions.
    MGenerator* first = SetAtIndex(doc, 0);
    MReadOnlyGenerator* readOnly = first->MakeReadOnlyCopy();
    QVERIFY(readOnly);
    CObList& sets = doc->GetSets();
    // SetAt overwrites the pointer in the list without deleting the old set, so that one has to be
    // deleted by hand, and only after it has left the list.
    sets.SetAt(sets.FindIndex(0), readOnly);
    delete first;
    doc->RenumberQuestions();
    Open(1);
    // One question is shown, from the read-only set, so there is nothing to regenerate. With four
    // positions, questions 3 and 4 of the plain set come into view and the action is enabled.
    QVERIFY(!m_view->form()->actionRegenerate->isEnabled());
    Press({Qt::Key_4});
    QVERIFY(m_view->form()->actionRegenerate->isEnabled());
    m_view->form()->actionRegenerate->trigger();
    // Offers follow the positions: 0 and 1 hold read-only questions and get none, while 2 and 3
    // get one each. Position 0 goes on showing the worksheet's question beside them.
    QVERIFY(!m_view->newQuestion(0) && !m_view->newQuestion(1));
    QVERIFY(m_view->newQuestion(2) && m_view->newQuestion(3));
    QCOMPARE(m_view->positionWidget(0)->question(), doc->FindQuestionByNumber(1));
    m_view->form()->actionAdd->trigger();
    QCOMPARE(readOnly->GetQuestionCount(), 2);
    // Both plain questions had an offer and both offers were added, hence 2 + 2. They land at the
    // end as 5 and 6, so the four shown numbers stay the same.
    QCOMPARE(plain->GetQuestionCount(), 4);
    QCOMPARE(Shown(), (Numbers{1, 2, 3, 4}));
    Close();
    QVERIFY(doc->IsModified());
}

void TestPresentationView::closingRestoresTheAnswerFlags()
{
    MDocument* doc = Worksheet({2});
    Open(1);
    Press({Qt::Key_2, Qt::Key_A});
    // Paints immediately instead of waiting for the event loop, so that the flags below are read
    // after the view has drawn with revealed answers.
    m_view->repaint();
    QVERIFY(doc->FindQuestionByNumber(1)->AreAnswersShown());
    // Revealing in the view works on the shown questions alone; the document's own setting has to
    // stay hidden, as it is what the flags return to.
    QVERIFY(!doc->AreAnswersRevealed());
    // The posted deletion is not sent here, so the flags must already be right when the view has
    // closed, without waiting for it to be destroyed.
    Press({Qt::Key_Escape});
    QVERIFY(!doc->FindQuestionByNumber(1)->AreAnswersShown());
    QVERIFY(!doc->FindQuestionByNumber(2)->AreAnswersShown());
    QVERIFY(!doc->IsModified());
}

void TestPresentationView::openers()
{
    MDocument* doc = Worksheet({});
    QAction* command = m_window->form()->actionPresentation_View;
    // With no questions on the worksheet the command must not open a view at all.
    command->trigger();
    QVERIFY(!m_window->findChild<MPresentationView*>());

    doc = Worksheet();
    // A disabled action ignores trigger(), so the window's actions are brought up to date with the
    // filled worksheet before the command is used.
    m_window->updateActions();
    command->trigger();
    // The command opens the view without going through Open(), so the view is looked up among the
    // main window's children and put in m_view, where Close() can find it.
    m_view = m_window->findChild<MPresentationView*>();
    QVERIFY(m_view);
    QCOMPARE(m_view->windowModality(), Qt::ApplicationModal);
    QCOMPARE(m_view->currentNumber(), 1);
    QCOMPARE(m_view->windowTitle(), ProgramInfo::Current()->m_productNameTr);
    QVERIFY(!(m_view->windowFlags() & Qt::WindowContextHelpButtonHint));
    Close();
    QVERIFY(!m_window->findChild<MPresentationView*>());

    MScreenAssignment* pages = m_window->screenAssignment();
    pages->docChanged();
    // 6 is selected first and 2 added to it, so the result 6 shows that the view starts at the
    // question selected first, not at the lowest number.
    pages->selectQuestionExclusive(doc->FindQuestionByNumber(6));
    pages->selectQuestionAdditional(doc->FindQuestionByNumber(2));
    command->trigger();
    m_view = m_window->findChild<MPresentationView*>();
    QVERIFY(m_view);
    QCOMPARE(m_view->currentNumber(), 6);
    Close();
    // Drops the selection so that it cannot decide where the next opener starts.
    pages->clearSelectedQuestions();

    // The question context menu's entry opens at the selected question.
    pages->selectQuestionExclusive(doc->FindQuestionByNumber(4));
    pages->questionAction(MScreenAssignment::QuestionPresentationMode)->trigger();
    m_view = m_window->findChild<MPresentationView*>();
    QVERIFY(m_view);
    QCOMPARE(m_view->windowModality(), Qt::ApplicationModal);
    QCOMPARE(m_view->currentNumber(), 4);
    Close();
    pages->clearSelectedQuestions();

    // The question commands' opener: modal as well.
    Open(5);
    QCOMPARE(m_view->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), m_view.data());
    QCOMPARE(m_view->currentNumber(), 5);
}

void TestPresentationView::splittersStayAligned()
{
    Worksheet();
    Open(1);
    Press({Qt::Key_4});
    QCOMPARE(m_view->layout(), 4);
    // The view opens maximized, so it has to go back to a normal window before a size can be given
    // to it.
    m_view->showNormal();
    m_view->resize(1000, 600);
    QSplitter* left = m_view->form()->splitter;
    QSplitter* right = m_view->form()->splitter_2;
    // Layouts settle as events are processed, so the test waits until both columns have a real
    // height and the fourth position is visible; sizes set before that would not hold.
    QTRY_VERIFY(left->height() > 300 && right->height() > 300 && right->widget(1)->isVisible());
    for (QSplitter* moved : {left, right}) {
        QSplitter* other = moved == left ? right : left;
        // The left splitter is set to 100 against 300 and the right one to 150 against 300. With a
        // different share on the second pass the columns start out of line, so the other splitter
        // really has to follow.
        moved->setSizes({100 + (moved == left ? 0 : 50), 300});
        // setSizes does not emit this signal, which normally comes from dragging the handle, so it
        // is emitted by hand to let the view align the other column.
        emit moved->splitterMoved(100, 1);
        QVERIFY(moved->sizes().at(0) < moved->sizes().at(1));
        // Within the pixel the toolkit's rounding may take when the columns differ by one in height.
        QVERIFY2(std::abs(other->sizes().at(0) - moved->sizes().at(0)) <= 1,
                 qPrintable(QString("%1 against %2").arg(other->sizes().at(0)).arg(moved->sizes().at(0))));
    }
}

// number is the question at position 0, zoom is a slider value, and lines and beside tell whether
// position 0 has writing lines and whether some of them stand next to the question rather than
// below it. Positions further on are checked for overlap and for staying inside, but not against
// these two columns.
void TestPresentationView::linesAndPanes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("beside");

    // Slope fields are tall (four planes as choices, drawn smaller to the full height of one question,
    // leaving no room for lines); differentials wide (fractions side by side).
    const int choices = QuestionMultipleChoice;
    const int free = QuestionFreeResponse;
    QTest::newRow("tall, one question") << 1 << 0 << choices << false << 7 << false << false;
    QTest::newRow("tall, two questions") << 1 << 1 << choices << false << 7 << true << false;
    QTest::newRow("tall, four questions") << 1 << 4 << choices << false << 7 << false << false;
    QTest::newRow("wide, one question") << 3 << 0 << choices << false << 7 << true << false;
    QTest::newRow("wide, two questions") << 3 << 1 << choices << false << 7 << true << false;
    // Lines beside a tall free-response question, clear of its plane.
    QTest::newRow("tall free response, one question") << 1 << 0 << free << false << 7 << true << true;
    // A revealed answer fills the space after its row: the lines keep below it, and at the largest zoom
    // the question is drawn smaller with its answer whole.
    QTest::newRow("answer, one question") << 5 << 0 << free << true << 7 << true << true;
    QTest::newRow("answer, one question, largest zoom") << 5 << 0 << free << true << 24 << false << false;
    QTest::newRow("answer, two questions") << 5 << 1 << free << true << 7 << true << false;
    QTest::newRow("answer, two questions, largest zoom") << 5 << 1 << free << true << 24 << false << false;
    QTest::newRow("answer, four questions") << 5 << 4 << free << true << 7 << true << false;
    QTest::newRow("answer, four questions, largest zoom") << 5 << 4 << free << true << 24 << true << false;
    // An answer filled into its column runs past the block's own width: the lines beside it start past it.
    QTest::newRow("answer past the block, one question") << 7 << 0 << free << true << 7 << true << true;
    QTest::newRow("answer below the block, two questions, largest zoom")
        << 8 << 1 << free << true << 24 << true << false;
}

void TestPresentationView::linesAndPanes()
{
    QFETCH(int, number);
    QFETCH(int, layout);
    QFETCH(int, format);
    QFETCH(bool, answers);
    QFETCH(int, zoom);
    QFETCH(bool, lines);
    QFETCH(bool, beside);
    MDocument* doc = TallAndWideWorksheet();
    // Changes the whole set that holds the question. It matters for the row that shows question 1
    // as free response, since slope fields are made as multiple choice.
    doc->FindGeneratorOfQuestion(doc->FindQuestionByNumber(number))->SetQuestionFormat(format);
    Open(number);
    m_view->showNormal();
    m_view->resize(1600, 1000);
    m_view->setProblemSetup(layout);
    m_view->zoomSlider()->setValue(zoom);
    m_view->form()->actionShowAnswers->setChecked(answers);
    for (int k = 0; k < MPresentationView::PositionCount(layout); ++k) {
        MPresentationViewWidget* widget = m_view->positionWidget(k);
        QTRY_VERIFY(widget->width() > 300 && widget->height() > 200);
        QVERIFY(widget->showsLines());
        QCOMPARE(widget->showsAnswers(), answers);
        // A layout may reach past the last question: opened at 8 of 8 side by side, position 1 is
        // empty and has nothing to draw.
        if (!widget->question())
            continue;

        // The widget's drawing recorded in its own proportions: a pixel is 1440 / dpi device units.
        InkRecordingDevice device;
        // At 96 dots per inch a pixel is 15 units, so a widget 800 pixels wide is drawn into an
        // area 12000 units wide. The same factor later serves as the one-pixel tolerance.
        const double unit = 1440.0 / widget->logicalDpiX();
        const QSize area(int(widget->width() * unit), int(widget->height() * unit));
        {
            // The inner scope ends the painter before the recorded items are read from the device.
            QPainter painter(&device);
            widget->draw(&painter, area);
        }
        QVector<InkItemBox> drawnLines;
        QVector<InkItemBox> question;
        for (const InkItemBox& item : device.Items())
            (item.kind == "writing line" ? drawnLines : question).append(item);
        QVERIFY(!question.isEmpty());
        const auto kinds = [&question] {
            QStringList names;
            for (const InkItemBox& item : question)
                names << item.kind;
            return names;
        };
        // Keeps the checks below from passing on a question whose answer was never drawn.
        if (answers && widget->question()->GetFormat() == QuestionFreeResponse)
            QVERIFY2(kinds().contains("answer"), qPrintable(kinds().join(", ")));
        // Page y runs upward and the content lies below 0, so the lowest edge is the smallest
        // value: bottoms of -300 and -900 give -900.
        double questionBottom = 0;
        for (const InkItemBox& item : question) {
            // Whole within the widget (page y runs upward from its top edge), to the pixel a text's box adds.
            QVERIFY2(item.left >= -unit && item.right <= area.width() + unit && item.top <= unit
                         && item.bottom >= -area.height() - unit,
                     qPrintable(QString("position %1: %2 at %3..%4 across, %5..%6 down, in %7 x %8")
                                    .arg(k).arg(item.kind).arg(item.left).arg(item.right).arg(-item.top)
                                    .arg(-item.bottom).arg(area.width()).arg(area.height())));
            questionBottom = std::min(questionBottom, item.bottom);
        }
        bool linesBeside = false;
        for (const InkItemBox& line : drawnLines) {
            for (const InkItemBox& item : question) {
                // Two boxes are apart when one lies wholly to a side of the other. As y runs
                // upward, a line is below an item when its top is less than the item's bottom.
                // Boxes that merely touch count as striking.
                const bool apart = line.right < item.left || line.left > item.right || line.top < item.bottom
                    || line.bottom > item.top;
                QVERIFY2(apart, qPrintable(QString("position %1: a line %2 down from %3 strikes the %4 at %5..%6 "
                                                   "across, %7..%8 down")
                                               .arg(k).arg(-line.top).arg(line.left).arg(item.kind)
                                               .arg(item.left).arg(item.right).arg(-item.top).arg(-item.bottom)));
            }
            // Choices are a question's last rows: every line starts below them.
            if (widget->question()->GetFormat() == QuestionMultipleChoice)
                QVERIFY(line.top < questionBottom);
            // A line beside the question starts right of the widget's left edge, beside its ink.
            if (line.left > unit && line.top > questionBottom)
                linesBeside = true;
        }
        if (k == 0) {
            // Position 0 holds the question that the row names; the other positions hold its
            // successors, which may be of another shape and have their own room for lines.
            QCOMPARE(!drawnLines.isEmpty(), lines);
            QCOMPARE(linesBeside, beside);
        }
    }
}

void TestPresentationView::lookAtIt()
{
    MDocument* doc = Worksheet({3, 3});
    SetAtIndex(doc, 0)->SetQuestionFormat(QuestionMultipleChoice);
    SetAtIndex(doc, 1)->SetQuestionFormat(QuestionFreeResponse);
    SetAtIndex(doc, 1)->SetDefaultDirections("Find each value; show your work.");
    {
        QSettings settings;
        settings.setValue("Isolate/AutoHideAnswer", 0);
        // Slider value 4 gives a zoom of 100 + 17 * 4 = 168, below the default, as up to four
        // questions share a window of 1204 by 586.
        settings.setValue("Isolate/Size", 4);
    }
    // Starting at 2 lets the four-question layout show 2 to 5, two multiple-choice questions of
    // the first set and two free-response ones of the second, in one picture.
    Open(2);
    m_view->showNormal();
    m_view->resize(1204, 586);
    Press({Qt::Key_A});
    // Indexed by layout number. The 0 stands for layout 2, two stacked questions, which the loop
    // below reaches through its action instead of a key.
    const Keys layoutKeys = {Qt::Key_1, Qt::Key_2, 0, Qt::Key_3, Qt::Key_4};
    for (int layout = 0; layout < 5; ++layout) {
        if (layoutKeys.at(layout))
            Press({layoutKeys.at(layout)});
        else
            m_view->form()->actionShowTwoQuestionsTopBottom->trigger();
        QCOMPARE(m_view->layout(), layout);
        // Every position's widget gets room of its own.
        for (int k = 0; k < MPresentationView::PositionCount(layout); ++k)
            QTRY_VERIFY(m_view->positionWidget(k)->width() > 300 && m_view->positionWidget(k)->height() > 150);
        // One column (layouts 0 and 2) takes the whole width.
        if (layout == 0 || layout == 2)
            QTRY_VERIFY(m_view->positionWidget(0)->width() > 1000);
        QVERIFY(!SaveLookAt(m_view, QString("presentation-layout-%1.png").arg(layout)).isEmpty());
    }
    m_view->form()->actionShowNumbers->setChecked(false);
    m_view->form()->actionShowDirections->setChecked(false);
    m_view->form()->actionShowLines->setChecked(false);
    // A was pressed once before, so this second press hides the answers again, and 1 goes back
    // from four questions to one.
    Press({Qt::Key_A, Qt::Key_1});
    QTRY_VERIFY(m_view->positionWidget(0)->width() > 1000);
    QVERIFY(!SaveLookAt(m_view, "presentation-plain.png").isEmpty());
}

MDocument* TestPresentationView::TallAndWideWorksheet()
{
    MDocument* doc = FreshWorksheet({});
    const auto add = [doc](MTopicGenerator* set, unsigned seed, int format, int count) {
        // Seeded just before each set is generated, so that its questions depend on its own seed
        // and not on the sets made before. The shapes that linesAndPanes expects hold for these
        // seeds with the rand() in use, so a changed seed or changed random calls in a generator
        // may call for new ones.
        std::srand(seed);
        // The question type has to be set before generating, because the questions are made from
        // the settings as they stand at that moment.
        set->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format == QuestionMultipleChoice ? 1 : 0);
        set->GenerateQuestions(count, false, true);
        doc->AddSet(set);
        return set;
    };
    add(new MDiffEqSlopeFieldGenerator, 3, QuestionMultipleChoice, 2);
    add(new MDifferentialsGenerator, 5, QuestionMultipleChoice, 2);
    // y = -sqrt(x) and y = 1/x: answers of stacked fractions, one with a fraction in its exponent.
    add(new MDifferentialsGenerator, 302, QuestionFreeResponse, 2);
    // f(x) = -2 tan(2x) on [-pi, pi]: five intervals, in two lines the first of which is wider than the block.
    add(new MContinuityGenerator, 193, QuestionFreeResponse, 1);
    // The same without space after: the answer stands beside the row, in lines reaching far below the block.
    add(new MContinuityGenerator, 193, QuestionFreeResponse, 1)->SetSpaceAfterAll(0);
    doc->SetAnswersRevealed(false);
    // Numbers are given once all the sets are in: 2 + 2 + 2 + 1 + 1 makes 1 to 8, which the rows
    // of linesAndPanes refer to.
    doc->RenumberQuestions();
    doc->SetModified(false);
    m_window->resetUndoHistory();
    return doc;
}

void TestPresentationView::lookAtTallAndWideQuestions()
{
    TallAndWideWorksheet();
    Open(1);
    m_view->showNormal();
    m_view->resize(1600, 1000);
    for (const int layout : {1, 0}) {
        m_view->setProblemSetup(layout);
        QTRY_VERIFY(m_view->positionWidget(0)->width() > 600);
        for (const int first : {1, 3}) {
            // The step is refused at the last question, so this loop ends only because the
            // worksheet has more questions than the number asked for.
            while (m_view->currentNumber() < first)
                m_view->on_actionNext_triggered();
            QVERIFY(!SaveLookAt(m_view, QString("presentation-%1-from-%2.png").arg(layout).arg(first)).isEmpty());
        }
        // Back to the start, so that the second layout takes its pictures from the same questions
        // as the first.
        while (m_view->currentNumber() > 1)
            m_view->on_actionPrevious_triggered();
    }
    // Revealed free-response answers, side by side, at the default and the largest zoom.
    m_view->setProblemSetup(1);
    while (m_view->currentNumber() < 5)
        m_view->on_actionNext_triggered();
    // Revealed after the stepping, not before it: auto-hide is on by default and would hide the
    // answers again at the next step.
    m_view->form()->actionShowAnswers->setChecked(true);
    for (const int zoom : {7, 24}) {
        m_view->zoomSlider()->setValue(zoom);
        QVERIFY(!SaveLookAt(m_view, QString("presentation-answers-zoom-%1.png").arg(zoom)).isEmpty());
    }
}

WS_TEST_MAIN(TestPresentationView)
#include "tst_PresentationView.moc"
