// MainWindow: the file commands and the question asked before a modified worksheet is dropped.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "MDocument.h"
#include "MPrompts.h"
#include "MScreenAssignment.h"
#include "ProgramInfo.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

bool MainWindow::canUndo() const
{
    return false;
}

bool MainWindow::canRedo() const
{
    return false;
}

bool MainWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer = MPrompts::Current()->Warning(
        this, ProgramInfo::Current()->m_productNameTr,
        tr("This assignment has been modified.  Do you want to save your changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        return on_actionSave_triggered();
    return answer == QMessageBox::No;
}

void MainWindow::on_actionNew_triggered()
{
    if (!maybeSave())
        return;
    MDocument* doc = MDocument::Current();
    screenAssignment()->forgetSelection();
    doc->Reset();
    setCurrentFile(QString());
    doc->SetModified(false);
    resetUndoHistory();
    updateActions();
}

void MainWindow::on_actionOpen_triggered()
{
}

void MainWindow::onRecentFile_triggered()
{
}

bool MainWindow::on_actionSave_triggered()
{
    if (m_currentFileName.isEmpty())
        return on_actionSaveAs_triggered();
    return saveFile(m_currentFileName);
}

bool MainWindow::on_actionSaveAs_triggered()
{
    return false;
}

void MainWindow::on_actionMerge_triggered()
{
}

void MainWindow::on_actionUndo_triggered()
{
}

void MainWindow::on_actionRedo_triggered()
{
}

bool MainWindow::loadFile(const QString& fileName)
{
    return false;
}

bool MainWindow::saveFile(const QString& fileName)
{
    return false;
}

QString MainWindow::suggestedFileName() const
{
    QString name = QFileInfo(m_currentFileName).completeBaseName();
    if (name.isEmpty())
        name = QString::fromUtf8(MDocument::Current()->GetHeading().m_title.GetString());
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"/\\\\|?*]"));
    return name.remove(forbidden);
}
