// Tests of the undo and redo history: walking the snapshots, what stays out of the history, and snapshots
// that cannot be taken or restored.
#include "TestMain.h"
#include "WorksheetFileFixtures.h"
#include "WorksheetFixtures.h"

#include "MArchiveException.h"
#include "MPreferences.h"
#include "MReadOnlyGenerator.h"
#include "MUndoRedoWindow.h"
#include "ScriptedClock.h"
#include "ScriptedPrompts.h"

#include <QtTest/QtTest>

#include <memory>

namespace MUndoRedoWindowTest {

bool g_breakQuestionLoads = false;

// A question that cannot be read back while g_breakQuestionLoads is set; copies of it keep its class.
class FragileQuestion : public MQuestion
{
    // Gives the class its own runtime class, so that a load creates a FragileQuestion again and
    // reaches the override below.
    DECLARE_SERIAL(FragileQuestion)

public:
    void Serialize(CArchive& ar) override
    {
        // Thrown before the base class reads anything. Storing is not affected, so snapshots can
        // still be written.
        if (ar.IsLoading() && g_breakQuestionLoads)
            throw MArchiveCorruptData();
        MQuestion::Serialize(ar);
    }
    bool IsInvalid() const override { return false; }
    void ScrambleChoices(int) override {}
    CPoint PrintQuestion(QPainter*, const CPoint&, bool, bool, bool) override { return CPoint(); }
    CPoint PrintAnswer(QPainter*, const CPoint&, bool) override { return CPoint(); }
};

IMPLEMENT_SERIAL(FragileQuestion, CObject, 1)

// A set that fails while it is written.
class UnwritableSet : public StandInTopic
{
public:
    void Serialize(CArchive& ar) override
    {
        // Fails before any part of the set is written, while loading passes through to the base
        // class.
        if (ar.IsStoring())
            throw MArchiveCorruptData();
        StandInTopic::Serialize(ar);
    }
};

// Records what the document held when it was told that its sets are about to go.
class RecordingWindow : public MUndoRedoWindow
{
public:
    QList<int> setCountsSeen;

protected:
    // The count tells when the call came: before the replacement it is that of the outgoing sets,
    // afterwards it would be that of the restored ones.
    void aboutToReplaceDocument() override { setCountsSeen << MDocument::Current()->GetSets().GetCount(); }
};

// Adds the set with the document's answers flag, as a new set takes it.
void Add(MDocument& d, MGenerator* set)
{
    d.AddSet(set);
    set->SetAnswersShown(d.AreAnswersRevealed());
}

// Each case makes its window as a local, so the window is gone before cleanup deletes the
// document.
class TestMUndoRedoWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoWalksBackToTheOpenedState();
    void aNewChangeDropsTheRedoStack();
    void answersStayOutOfTheHistory();
    void nothingWithoutSnapshots();
    void viewIsToldBeforeTheSetsGo();
    void snapshotThatDoesNotLoadLeavesTheState();
    void failedPayloadTakesNoSnapshot();
    void restoredReadOnlySetsShowTheNotice();

private:
    WorksheetFixture f;
    std::unique_ptr<ScriptedClock> clock;
};

void TestMUndoRedoWindow::init()
{
    f.InstallProgramInfo();
    f.NewDocument();
    clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    g_breakQuestionLoads = false;
}

void TestMUndoRedoWindow::cleanup()
{
    g_breakQuestionLoads = false;
    clock.reset();
    f.DeleteDocument();
    WorksheetFixture::RemoveProgramInfo();
}

void TestMUndoRedoWindow::undoWalksBackToTheOpenedState()
{
    MUndoRedoWindow window;
    Add(*f.doc, StandInSet(2, "Opened."));
    window.ResetUndo();
    const QByteArray opened = f.doc->StorePayload();
    // The index is the number of changes made: states.at(0) is the opened document and
    // states.at(3) the last one, so the first undo must give states.at(2).
    QList<QByteArray> states{opened};
    int changes = 0;
    // Connected before the changes are made, so the final count of 0 also requires that AddSet,
    // SetStartNumber and saveUndoState emit nothing. The snapshots here come from the explicit
    // calls alone.
    connect(f.doc, &MDocument::changed, [&] { ++changes; });
    for (int i = 0; i < 3; ++i) {
        Add(*f.doc, StandInSet(1 + i, "Change."));
        f.doc->SetStartNumber(10 + i);
        window.saveUndoState();
        states << f.doc->StorePayload();
    }
    for (int i = 2; i >= 0; --i) {
        window.onUndo();
        QCOMPARE(f.doc->StorePayload(), states.at(i));
        // Holds after the last step as well: being back at the opened state does not make the
        // document unmodified.
        QVERIFY(f.doc->IsModified());
    }
    QVERIFY(window.IsUndoStackEmpty());
    // One undo more than there are snapshots must leave the document as it is.
    window.onUndo();
    QCOMPARE(f.doc->StorePayload(), opened);
    // Restoring is silent: no change signal, so no snapshot of its own.
    QCOMPARE(changes, 0);

    for (int i = 1; i <= 3; ++i) {
        window.onRedo();
        QCOMPARE(f.doc->StorePayload(), states.at(i));
    }
    QVERIFY(window.IsRedoStackEmpty());
    QCOMPARE(f.doc->GetSets().GetCount(), 4);
}

// The undone set "A." waits on the redo stack until another change is saved. From then on it
// belongs to an abandoned branch, and a redo must not bring it back.
void TestMUndoRedoWindow::aNewChangeDropsTheRedoStack()
{
    MUndoRedoWindow window;
    window.resetUndoHistory();
    Add(*f.doc, StandInSet(2, "A."));
    window.saveUndoState();
    window.onUndo();
    QVERIFY(!window.IsRedoStackEmpty());
    f.doc->SetStartNumber(4);
    window.saveUndoState();
    QVERIFY(window.IsRedoStackEmpty());
    const QByteArray now = f.doc->StorePayload();
    window.onRedo();
    QCOMPARE(f.doc->StorePayload(), now);
}

// Both snapshots are taken with answers revealed and the toggle comes after them. An undo that
// restored the flag would reveal the answers again; it must bring back only the start number.
void TestMUndoRedoWindow::answersStayOutOfTheHistory()
{
    MUndoRedoWindow window;
    Add(*f.doc, StandInSet(2, "A."));
    window.ResetUndo();
    f.doc->SetStartNumber(8);
    window.saveUndoState();
    f.doc->toggleAnswers();
    QVERIFY(!f.doc->AreAnswersRevealed());
    window.onUndo();
    QCOMPARE(f.doc->GetStartNumber(), 1);
    QVERIFY(!f.doc->AreAnswersRevealed());
    // The restored set has to follow the document's present flag, not the one in force when it was
    // stored.
    QVERIFY(!SetNo(*f.doc, 0)->AreAnswersShown());
    window.onRedo();
    QCOMPARE(f.doc->GetStartNumber(), 8);
    QVERIFY(!f.doc->AreAnswersRevealed());
}

void TestMUndoRedoWindow::nothingWithoutSnapshots()
{
    MUndoRedoWindow window;
    Add(*f.doc, StandInSet(2, "A."));
    window.onUndo();
    window.onRedo();
    QVERIFY(!window.HasCurrentSnapshot());
    QCOMPARE(f.doc->GetSets().GetCount(), 1);
    QVERIFY(!f.doc->IsModified());
    window.ResetUndo();
    // Clearing also drops the current snapshot, which returns the window to the state it had
    // before ResetUndo.
    window.ClearUndoRedo();
    QVERIFY(!window.HasCurrentSnapshot() && window.IsUndoStackEmpty());
}

void TestMUndoRedoWindow::viewIsToldBeforeTheSetsGo()
{
    RecordingWindow window;
    Add(*f.doc, StandInSet(2, "A."));
    window.ResetUndo();
    Add(*f.doc, StandInSet(1, "B."));
    window.saveUndoState();
    window.onUndo();
    window.onRedo();
    // The undo starts from two sets and the redo from one. A call made after the replacement would
    // have recorded 1, 2 instead.
    QCOMPARE(window.setCountsSeen, (QList<int>{2, 1}));
}

void TestMUndoRedoWindow::snapshotThatDoesNotLoadLeavesTheState()
{
    MUndoRedoWindow window;
    StandInTopic* set = StandInSet(1, "A.");
    set->AddQuestion(new FragileQuestion);
    f.doc->AddSet(set);
    window.ResetUndo();
    f.doc->SetStartNumber(6);
    window.saveUndoState();
    const QByteArray now = f.doc->StorePayload();

    ScriptedPrompts prompts;
    // Set only once both snapshots exist, so the failure falls on the load inside the undo.
    g_breakQuestionLoads = true;
    window.onUndo();
    QCOMPARE(prompts.Seen().size(), 0);
    QCOMPARE(f.doc->GetSets().GetCount(), 1);
    // Compares pointers: the set must be the same object, not an equal one loaded anew.
    QVERIFY(SetNo(*f.doc, 0) == set);
    // The failed step moves nothing between the stacks, which is why the same undo can succeed
    // further down once loading works again.
    QVERIFY(!window.IsUndoStackEmpty());
    QVERIFY(window.IsRedoStackEmpty());
    g_breakQuestionLoads = false;
    QCOMPARE(f.doc->StorePayload(), now);

    window.onUndo();
    QCOMPARE(f.doc->GetStartNumber(), 1);
    QVERIFY(window.IsUndoStackEmpty());
}

void TestMUndoRedoWindow::failedPayloadTakesNoSnapshot()
{
    MUndoRedoWindow window;
    window.ResetUndo();
    auto* broken = new UnwritableSet;
    f.doc->AddSet(broken);
    window.saveUndoState();
    QVERIFY(window.IsUndoStackEmpty());
    // Emptying the list does not delete what it held, so the set is taken out first and then
    // deleted; the document keeps no pointer to it.
    f.doc->GetSets().RemoveAll();
    delete broken;
    f.doc->SetStartNumber(3);
    window.saveUndoState();
    // The snapshot from ResetUndo outlived the failure, so the next change that can be stored has
    // a state to go back to.
    QVERIFY(!window.IsUndoStackEmpty());
}

void TestMUndoRedoWindow::restoredReadOnlySetsShowTheNotice()
{
    MUndoRedoWindow window;
    MPreferences::Current()->m_showReadOnlyNotice = 1;
    // Sets that another product of the family wrote stay read-only when a snapshot is restored.
    f.info.m_productName = "Fictional Algebra";
    Add(*f.doc, StandInSet(2, "A."));
    window.ResetUndo();
    f.doc->SetStartNumber(9);
    window.saveUndoState();
    // Put back before the undo, so the product named in the snapshot differs from the running one
    // when the sets are loaded.
    f.info.m_productName = "Fictional Sheets";
    ScriptedPrompts prompts;
    // Queued beforehand, because the notice opens inside onUndo.
    prompts.AnswerDialog(QDialog::Rejected);
    window.onUndo();
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().at(0).kind, QString("dialog"));
    QVERIFY(f.doc->HasReadOnlySets());
    QCOMPARE(f.doc->GetQuestionCount(), 2);
}

} // namespace MUndoRedoWindowTest

WS_TEST_MAIN(MUndoRedoWindowTest::TestMUndoRedoWindow)
#include "tst_MUndoRedoWindow.moc"
