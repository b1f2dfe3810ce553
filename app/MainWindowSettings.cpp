// MainWindow: the window keys of the settings store, the recent files and the window title.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "ProgramInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QComboBox>

// Carries the window's state from one run to the next and keeps the file name, recent files and
// title in step. What WriteWindowSettings stores is read back here under the same keys, so a key
// renamed in one must be renamed in the other. Naming a file through setCurrentFile moves it to
// the head of m_recentFiles and notes its folder in m_lastDirectory; RebuildRecentFilesMenu then
// drops vanished paths and refills the menu actions. The same two fields, file name and last
// folder, feed startDirectory.
void MainWindow::loadSettings()
{
    QSettings settings;
    // Absent or damaged keys restore nothing and leave the form's layout.
    restoreGeometry(settings.value("mwGeometry").toByteArray());
    // The 1 is a state version: Qt restores nothing unless it equals the number given to saveState
    // in WriteWindowSettings.
    restoreState(settings.value("mwState").toByteArray(), 1);
    m_ui->splitter->restoreGeometry(settings.value("dwSplitterGeometry").toByteArray());
    m_ui->splitter->restoreState(settings.value("dwSplitterState").toByteArray());
    m_ui->listOrder->setCurrentIndex(settings.value("topicOrder", 0).toInt());
    m_lastDirectory = settings.value("lastDir", QString()).toString();
    if (!settings.allKeys().contains(QStringLiteral("mwGeometry")))
        m_maximiseOnStart = true;
    // Comes after restoreState, which can bring the dock back hidden.
    m_ui->dockWidget->setVisible(true);
    m_recentFiles = settings.value("recentFiles").toStringList();
    RebuildRecentFilesMenu();

    bool ok = false;
    int zoom = settings.value("zoom", 100).toInt(&ok);
    if (!ok)
        zoom = 100;
    // findData gives -1 for a zoom the combo does not list, so a stored 137 without an entry falls
    // back to the entry for 100.
    int index = m_zoomCombo->findData(zoom);
    if (index < 0)
        index = m_zoomCombo->findData(100);
    m_zoomCombo->setCurrentIndex(index);
    // Applied even when the choice did not change.
    onZoomComboChanged(index);
}

void MainWindow::WriteWindowSettings()
{
    QSettings settings;
    settings.setValue("mwGeometry", saveGeometry());
    settings.setValue("mwState", saveState(1));
    settings.setValue("dwSplitterGeometry", m_ui->splitter->saveGeometry());
    settings.setValue("dwSplitterState", m_ui->splitter->saveState());
    settings.setValue("recentFiles", m_recentFiles);
    settings.setValue("zoom", m_zoomCombo->currentData().toInt());
    settings.setValue("topicOrder", m_ui->listOrder->currentIndex());
    settings.setValue("lastDir", m_lastDirectory);
}

void MainWindow::setCurrentFile(const QString& fileName)
{
    m_currentFileName = fileName;
    setWindowModified(false);
    QString shown = tr("Assignment");
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        shown = info.fileName();
        // Removing before prepending keeps a path from appearing twice: with A, B, C stored,
        // opening C gives C, A, B.
        m_recentFiles.removeAll(fileName);
        m_recentFiles.prepend(fileName);
        RebuildRecentFilesMenu();
        const QString directory = info.absolutePath();
        if (!directory.isEmpty())
            m_lastDirectory = directory;
    }
    // Qt shows the [*] as a modified mark only while the window is flagged modified. Both texts go
    // in one arg call, so a file name holding "%2" stays as it is.
    setWindowTitle(tr("%1[*] - %2").arg(shown, ProgramInfo::Current()->m_productNameTr));
}

void MainWindow::RebuildRecentFilesMenu()
{
    // Runs backwards because removeAt shifts the later entries down; going forwards would skip the
    // one after each removal.
    for (int i = m_recentFiles.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(m_recentFiles.at(i)))
            m_recentFiles.removeAt(i);
    }
    // The number of actions limits what is shown, not what is kept: paths beyond it stay in
    // m_recentFiles, and actions without a path are hidden.
    for (int k = 0; k < m_recentFileActions.size(); ++k) {
        QAction* action = m_recentFileActions.at(k);
        if (k < m_recentFiles.size()) {
            const QString path = m_recentFiles.at(k);
            action->setText(tr("&%1 %2").arg(QString::number(k + 1), QFileInfo(path).fileName()));
            action->setData(path);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    if (m_recentFilesSeparator)
        m_recentFilesSeparator->setVisible(!m_recentFiles.isEmpty());
}

QString MainWindow::startDirectory() const
{
    // Never the folder the program was started from: a dialog given a folder that is not there opens
    // in the current one, so every candidate must exist and a relative one is passed over.
    if (!m_currentFileName.isEmpty()) {
        const QFileInfo worksheet(m_currentFileName);
        if (worksheet.isAbsolute() && worksheet.absoluteDir().exists())
            return worksheet.absolutePath();
    }
    if (!m_lastDirectory.isEmpty() && QDir::isAbsolutePath(m_lastDirectory)) {
        const QDir last(m_lastDirectory);
        if (last.exists())
            return m_lastDirectory;
        // Goes up one level only: if /a/b/c is gone, /a/b is used when it exists, otherwise the
        // documents folder is tried.
        QDir parent(m_lastDirectory);
        if (parent.cdUp())
            return parent.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}
