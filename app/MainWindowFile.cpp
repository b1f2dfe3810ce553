// MainWindow: the file commands and the question asked before a modified worksheet is dropped.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "MDocument.h"
#include "MFileDialogs.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MPrompts.h"
#include "MQueryMergeBehaviorDlg.h"
#include "MScreenAssignment.h"
#include "ProgramInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace {

// The extensions of every format the program writes begin with this.
const QString FormatPrefix = QStringLiteral("qz-");

} // namespace

bool MainWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer = MPrompts::Current()->Warning(
        this, ProgramInfo::Current()->m_productNameTr,
        tr("This assignment has been modified.  Do you want to save your changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    // The result of the save decides, so a cancelled Save As dialog or a failed write keeps the
    // worksheet just as Cancel does.
    if (answer == QMessageBox::Yes)
        return on_actionSave_triggered();
    // Only an explicit No lets the changes go; Cancel gives false.
    return answer == QMessageBox::No;
}

void MainWindow::aboutToReplaceDocument()
{
    screenAssignment()->forgetSelection();
}

void MainWindow::on_actionNew_triggered()
{
    if (!maybeSave())
        return;
    MDocument* doc = MDocument::Current();
    // The view must let go of its selected questions before Reset takes them away. The undo
    // history is reset after the document calls, so steps recorded on the way are dropped and Undo
    // cannot lead back into the previous worksheet.
    screenAssignment()->forgetSelection();
    doc->Reset();
    setCurrentFile(QString());
    doc->SetModified(false);
    resetUndoHistory();
    updateActions();
}

void MainWindow::on_actionOpen_triggered()
{
    if (!maybeSave())
        return;
    const QString fileName = MFileDialogs::Current()->GetOpenFileName(
        this, tr("Open Assignment"), startDirectory(), ProgramInfo::Current()->m_openFilter, nullptr);
    if (!fileName.isEmpty())
        loadFile(fileName);
}

void MainWindow::onRecentFile_triggered()
{
    // All recent-file actions share this slot; sender() tells which one was chosen, and its data
    // holds the path.
    auto* action = qobject_cast<QAction*>(sender());
    if (action && maybeSave())
        loadFile(action->data().toString());
}

bool MainWindow::on_actionSave_triggered()
{
    if (m_currentFileName.isEmpty())
        return on_actionSaveAs_triggered();
    return saveFile(m_currentFileName);
}

bool MainWindow::on_actionSaveAs_triggered()
{
    const QString start = startDirectory() + QLatin1Char('/') + suggestedFileName();
    const QString fileName = MFileDialogs::Current()->GetSaveFileName(
        this, tr("Save As"), start, ProgramInfo::Current()->m_saveFilter, nullptr);
    if (fileName.isEmpty())
        return false;
    return saveFile(fileName);
}

bool MainWindow::loadFile(const QString& fileName)
{
    MDocument* doc = MDocument::Current();
    screenAssignment()->forgetSelection();
    // The old worksheet is gone before the load is tried, so a failure does not bring it back; the
    // window is then left without a file name. Nothing here asks about unsaved changes, which is
    // why the menu commands call maybeSave first.
    doc->Reset();
    setWindowModified(false);
    const bool loaded = doc->LoadFromFile(fileName);
    setCurrentFile(loaded ? fileName : QString());
    doc->SetModified(false);
    resetUndoHistory();
    updateActions();
    return loaded;
}

bool MainWindow::saveFile(const QString& fileName)
{
    QString name = fileName;
    const QFileInfo info(fileName);
    // Only the first three characters of the suffix count, in either case, so "Quiz.QZ-x" keeps
    // its name. Otherwise the last suffix is replaced: "Week1.v2.old" becomes "Week1.v2" plus the
    // document extension, and a name without a suffix just gains one.
    if (info.suffix().left(3).compare(FormatPrefix, Qt::CaseInsensitive) != 0) {
        QString folder = info.path();
        // The path of a root folder already ends in a slash, and a second one must not be added.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QString extension = ProgramInfo::Current()->m_documentExtension;
        name = folder + info.completeBaseName() + QLatin1Char('.') + extension;
        // The completed name can belong to a different existing file than the one the user picked,
        // so it needs its own question. Declining ends the save before anything is written.
        if (!MayReplaceCompletedName(this, tr("New File Name"), fileName, name))
            return false;
        MLogFile::Current()->log(1, "Changing file name from '%s' to '%s'", info.fileName().toUtf8().constData(),
                                 QFileInfo(name).fileName().toUtf8().constData());
        MPrompts::Current()->Information(this, tr("New File Name"),
                                         tr("This file is being saved in a new format with the extension '%1'.")
                                             .arg(extension));
    }

    MDocument* doc = MDocument::Current();
    // Written beside the old file and put in its place only when complete.
    const bool stored = doc->StoreToFile(name);
    if (stored) {
        // Saving is no undo step.
        disconnect(doc, SIGNAL(changed()), this, SLOT(onDocumentChanged()));
        doc->SetModified(false);
        connect(doc, SIGNAL(changed()), this, SLOT(onDocumentChanged()));
    } else {
        MPrompts::Current()->Critical(this, tr("Unable to Save Assignment"),
                                      tr("The assignment could not be saved as %1. Any file of that name was "
                                         "left as it was.")
                                          .arg(QDir::toNativeSeparators(name)));
    }
    // Makes up for the changed() signal that was kept from the window above, and runs after a
    // failed save too.
    RefreshWindow();
    screenAssignment()->redrawAllPages();
    screenAssignment()->update();
    // After a failed save the window keeps its earlier file name and the document its modified
    // mark.
    if (stored)
        setCurrentFile(name);
    return stored;
}

void MainWindow::on_actionMerge_triggered()
{
    const QStringList files = MFileDialogs::Current()->GetOpenFileNames(
        this, tr("Merge Assignments"), startDirectory(), ProgramInfo::Current()->m_openFilter, nullptr);
    if (files.isEmpty())
        return;
    const int32_t method = MQueryMergeBehaviorDlg::AskMergeMethod(*MPreferences::Current(), this);
    // The two merge methods are 0 and 1; any other answer ends the command before a file is read.
    if (method != 0 && method != 1)
        return;
    MDocument* doc = MDocument::Current();
    // Remembered before the merge and applied again afterwards, so the whole result, added sets
    // included, follows the state this worksheet had.
    const bool answers = doc->AreAnswersRevealed();
    bool merged = false;
    for (const QString& fileName : files) {
        MDocument other;
        other.Reset();
        // A file that does not load has shown its message and is skipped.
        if (!other.LoadFromFile(fileName))
            continue;
        // The sets change owner; the other worksheet's heading and page setup go with it.
        CObList& sets = other.GetSets();
        // Taking from the head hands the sets over in file order. Each leaves the list of the
        // temporary document before that document is destroyed at the end of the pass, so it has
        // one owner at a time.
        while (!sets.IsEmpty())
            doc->AddSet(static_cast<MGenerator*>(sets.RemoveHead()));
        merged = true;
    }
    // Nothing loaded: the worksheet stays as it was, with no undo step.
    if (!merged)
        return;
    doc->SetAnswersRevealed(answers);
    // Method 0 groups the sets by directions, method 1 leaves them as added. Grouping can move
    // questions, so numbering has to follow it. Marking the document modified comes last, when the
    // order and numbers are final.
    if (method == 0)
        doc->GroupSetsByDirections();
    doc->RenumberQuestions();
    doc->SetModified(true);
}

QString MainWindow::suggestedFileName() const
{
    // Only the last suffix goes, so "Quiz.v2.qz-x" suggests "Quiz.v2". Without a current file the
    // base name is empty and the heading's title is used.
    QString name = QFileInfo(m_currentFileName).completeBaseName();
    if (name.isEmpty())
        name = QString::fromUtf8(MDocument::Current()->GetHeading().m_title.GetString());
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"/\\\\|?*]"));
    // Characters that Windows forbids in file names are removed, not replaced: "Test 1/2: Review?"
    // becomes "Test 12 Review". The result may be empty.
    return name.remove(forbidden);
}
