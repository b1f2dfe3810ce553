// MUndoRedoWindow: the main window's base, which keeps the undo and redo history as whole worksheet snapshots.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtWidgets/QMainWindow>

// Every snapshot is the open document's compressed payload; the window owns them all. Restoring one runs
// with the document's signals blocked, so it records nothing itself; the answers flag is not history.
class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MUndoRedoWindow(QWidget* parent = nullptr);
    ~MUndoRedoWindow() override;

    // Drops both stacks and the current snapshot, then takes the document as it is now.
    void ResetUndo();
    void resetUndoHistory() { ResetUndo(); }
    // Drops both stacks and the current snapshot, leaving none.
    void ClearUndoRedo();

    bool IsUndoStackEmpty() const { return m_undo.isEmpty(); }
    bool IsRedoStackEmpty() const { return m_redo.isEmpty(); }
    bool HasCurrentSnapshot() const { return m_current != nullptr; }

public slots:
    // Nothing without a current snapshot or with an empty stack to take from; a snapshot that does not
    // load leaves the document and both stacks as they were.
    void onUndo();
    void onRedo();
    // The current snapshot goes onto the undo stack and the redo stack is dropped; a document that cannot
    // be stored changes nothing.
    void saveUndoState();

protected:
    // Runs before a snapshot replaces the document's question sets, while they still exist: a view that
    // holds questions lets go of them here.
    virtual void aboutToReplaceDocument() {}

private:
    // A new snapshot of the open document, or null when it cannot be stored.
    static QByteArray* TakeSnapshot();
    bool RestoreSnapshot(const QByteArray& snapshot);
    // Moves the current snapshot onto one stack and the last of the other in its place, restoring it.
    void Step(QList<QByteArray*>& from, QList<QByteArray*>& to);

    QList<QByteArray*> m_undo;
    QList<QByteArray*> m_redo;
    QByteArray* m_current = nullptr;
};
