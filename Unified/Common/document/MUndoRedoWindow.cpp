// MUndoRedoWindow: the main window's base, which keeps the undo and redo history as whole worksheet snapshots.
#include "MUndoRedoWindow.h"

#include "CObList.h"
#include "MDocument.h"
#include "MGenerator.h"

// Keeps the history as two stacks of snapshots around m_current, which stands for the document as
// last saved or restored. saveUndoState is meant to run after a change: it pushes the older state
// and makes the new one current. Undo and redo are the same step with the stacks exchanged.
MUndoRedoWindow::MUndoRedoWindow(QWidget* parent)
    : QMainWindow(parent)
{
}

MUndoRedoWindow::~MUndoRedoWindow()
{
    ClearUndoRedo();
}

QByteArray* MUndoRedoWindow::TakeSnapshot()
{
    bool ok = false;
    QByteArray bytes = MDocument::Current()->GetCompressedPayload(&ok);
    return ok ? new QByteArray(std::move(bytes)) : nullptr;
}

void MUndoRedoWindow::ClearUndoRedo()
{
    qDeleteAll(m_undo);
    m_undo.clear();
    qDeleteAll(m_redo);
    m_redo.clear();
    delete m_current;
    m_current = nullptr;
}

void MUndoRedoWindow::ResetUndo()
{
    ClearUndoRedo();
    m_current = TakeSnapshot();
}

void MUndoRedoWindow::saveUndoState()
{
    QByteArray* snapshot = TakeSnapshot();
    // Leaving before any list is touched keeps the history intact when the snapshot fails.
    if (!snapshot)
        return;
    // With A current, saving B gives undo [A] and current B; undoing then gives redo [B] and
    // current A. Without a current snapshot the first save only sets the starting point.
    if (m_current)
        m_undo.append(m_current);
    m_current = snapshot;
    qDeleteAll(m_redo);
    m_redo.clear();
}

void MUndoRedoWindow::onUndo()
{
    Step(m_undo, m_redo);
}

void MUndoRedoWindow::onRedo()
{
    Step(m_redo, m_undo);
}

void MUndoRedoWindow::Step(QList<QByteArray*>& from, QList<QByteArray*>& to)
{
    if (from.isEmpty() || !m_current)
        return;
    // Restoring comes first, so a failure leaves both stacks and m_current matching the document.
    if (!RestoreSnapshot(*from.last()))
        return;
    to.append(m_current);
    // Only pointers move, so each snapshot keeps exactly one owner.
    m_current = from.takeLast();
}

bool MUndoRedoWindow::RestoreSnapshot(const QByteArray& snapshot)
{
    MDocument* document = MDocument::Current();
    aboutToReplaceDocument();
    const bool wasBlocked = document->blockSignals(true);
    const bool answers = document->AreAnswersRevealed();

    // The old sets are set aside, not deleted, until the snapshot has loaded.
    CObList old;
    old.AddTailList(document->GetSets());
    document->GetSets().RemoveAll();
    const bool loaded = document->LoadCompressedPayload(snapshot, false);
    if (loaded) {
        while (!old.IsEmpty())
            delete static_cast<MGenerator*>(old.RemoveHead());
        // Going back is itself a change to the document, even if it returns to a state that was
        // saved.
        document->SetModified(true);
        document->SetAnswersRevealed(answers);
    } else {
        document->GetSets().AddTailList(old);
        old.RemoveAll();
    }
    // Puts back the earlier blocking state instead of simply unblocking, in case a caller had
    // already blocked the signals.
    document->blockSignals(wasBlocked);
    return loaded;
}
