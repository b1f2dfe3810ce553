// MainWindow: the program's one top-level window: menus, tool bar, the dock with the topic list and sets, the worksheet.
#pragma once

#include "MGenerator.h"
#include "MTopicCatalogue.h"
#include "MUndoRedoWindow.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class MDocument;
class MScreenAssignment;
class QAction;
class QComboBox;
class QListWidgetItem;
class QPushButton;

namespace Ui {
class MainWindow;
}

Q_DECLARE_METATYPE(MGenerator*)

// The window mirrors the one open document: every change of the document refreshes the actions,
// counts and set list, and the title's modified mark follows the document's flag.
class MainWindow : public MUndoRedoWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    bool loadFile(const QString& fileName);
    bool saveFile(const QString& fileName);
    // True when the caller may drop the worksheet: not modified, saved, or the user declined to save.
    bool maybeSave();
    QString suggestedFileName() const;
    QString startDirectory() const;
    void setCurrentFile(const QString& fileName);
    void WriteWindowSettings();
    void RebuildRecentFilesMenu();
    void updateActions();
    void updateStatusCounts();
    void RefreshQuestionSetList();
    // Opens the first argument after the program's path, when there is one and it is not empty.
    void OpenCommandLineFile(const QStringList& arguments);

    QString currentFileName() const { return m_currentFileName; }
    QString lastDirectory() const { return m_lastDirectory; }
    const QStringList& recentFiles() const { return m_recentFiles; }
    QList<QAction*> recentFileActions() const { return m_recentFileActions; }
    QAction* recentFilesSeparator() const { return m_recentFilesSeparator; }
    bool maximiseOnStart() const { return m_maximiseOnStart; }
    MScreenAssignment* screenAssignment() const;
    QComboBox* zoomCombo() const { return m_zoomCombo; }
    QComboBox* columnsCombo() const { return m_columnsCombo; }
    Ui::MainWindow* form() const { return m_ui; }

public slots:
    void applicationStartup();
    void selectGenerator(MGenerator* pGenerator);

private slots:
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void onRecentFile_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionMerge_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionLargeToolbarIcons_triggered(bool checked);
    void on_actionResetLayout_triggered();
    void onZoomComboChanged(int index);
    void onNumColumnsComboChanged(int index);
    void onDocumentChanged(bool doSaveUndoState = true);
    void loadSettings();
    void updateToolbarIconSize();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The view lets go of its selected questions before a snapshot replaces them.
    void aboutToReplaceDocument() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- Topic catalogue, search filter and topic activation (MainWindowTopics.cpp)
public:
    const MTopicCatalogue& topicCatalogue() const { return m_topicCatalogue; }

private slots:
    void updateTopicList();
    void on_listWidget_itemActivated(QListWidgetItem* item);

private:
    // Builds the catalogue, shows it once, then follows the filter and the order selector.
    void SetUpTopicList();
    // The list widget deletes what it holds; the catalogue's lines must leave it first.
    void ReleaseTopicList();
    // A new set of the line's class, or null where the line behaves as a heading.
    MGenerator* CreateTopicSet(const QListWidgetItem* item);
    void ShowHeadingNotice();
    MTopicCatalogue m_topicCatalogue;

private:
    void AddToolbarControls();
    void CreateRecentFileActions();
    // The refresh that follows a change the document did not announce.
    void RefreshWindow();
    bool FilterSearchKeys(QKeyEvent* event);
    // The document is told nothing when a file's sets are taken over; its message box already spoke.
    bool LoadInto(MDocument& document, const QString& fileName);

    bool m_askBeforeClosing = true;
    Ui::MainWindow* m_ui;
    QStringList m_recentFiles;
    QList<QAction*> m_recentFileActions;
    QAction* m_recentFilesSeparator = nullptr;
    QString m_currentFileName;
    QString m_lastDirectory;
    bool m_maximiseOnStart = false;
    bool m_updateCheckStarted = false;
    QComboBox* m_zoomCombo = nullptr;
    QComboBox* m_columnsCombo = nullptr;
    QPushButton* m_desiredLengthButton = nullptr;
};
