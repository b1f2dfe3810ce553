// MainWindow: the program's one top-level window: menus, tool bar, the dock with the topic list and sets, the worksheet.
#pragma once

#include "MGenerator.h"
#include "MTopicCatalogue.h"
#include "MUndoRedoWindow.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class MDocument;
class MOnlineTask;
class MPresentationView;
class MPrintOptionsDlg;
class MScreenAssignment;
class MUpdateCheckTaskBase;
class QAction;
class QComboBox;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class QPagedPaintDevice;
class QPainter;
class QPoint;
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
    // Preferences and about box (MainWindowPreferences.cpp).
    void on_actionPreferences_triggered();
    void on_actionAbout_triggered();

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

    // ---- Question-set list and printing (MainWindowSets.cpp, MainWindowPrint.cpp)
public:
    // The question-set commands in menu order ("Change options for this set" first).
    enum SetCommand {
        SetModify, SetRegenerate, SetDelete, SetChangeDirections, SetToFreeResponse, SetToMultipleChoice,
        SetScrambleQuestions, SetScrambleChoices, SetIncreaseSpace, SetDecreaseSpace, SetMoveUp, SetMoveDown,
        SetHighlight, SetCommandCount
    };
    QAction* questionSetAction(SetCommand command) const { return m_setActions.value(command); }
    QMenu* questionSetMenu() const { return m_setMenu; }

    // Draws every version on the device, then puts the worksheet back as it was; false when nothing was
    // drawn (a failure is reported here). Pages below 1 mean from the first and to the last page of one
    // version.
    bool printDocument(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int firstPage,
                              int lastPage);
    void printOneVersion(QPainter* painter, int firstPage, int lastPage, int answerKind, bool includeAssignment,
                         bool firstPageOfOutput);

private slots:
    void onSetModify();
    void onSetRegenerate();
    void onSetDelete();
    void onSetChangeDirections();
    void onSetToFreeResponse();
    void onSetToMultipleChoice();
    void onSetScrambleQuestions();
    void onSetScrambleChoices();
    void onSetIncreaseSpace();
    void onSetDecreaseSpace();
    void onSetMoveUp();
    void onSetMoveDown();
    void onSetHighlight();
    void onSetDragAndDrop(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                          const QModelIndex& destinationParent, int destinationRow);
    void questionSetContextMenu(const QPoint& position);
    void on_currentGenerators_clicked(const QModelIndex& index);
    void on_actionPrint_triggered();
    void on_actionPrint_to_PDF_triggered();

private:
    void createQuestionSetActions();
    // The set of the list's current line, when the document still holds it; else null.
    MGenerator* CurrentListSet() const;
    void MakeRowCurrent(int row);
    // Alt+F and the first "Increase space" key reach their set commands; true when consumed.
    bool FilterSetShortcut(QObject* watched, QEvent* event);
    // One step of a set up (-1) or down (+1) the worksheet.
    void MoveCurrentSet(int step);

    QList<QAction*> m_setActions;
    QMenu* m_setMenu = nullptr;
    // ---- end of the question-set list and printing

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

    // ---- Presentation view (MainWindowPresentation.cpp)
public slots:
    // A new application-modal view at the question number (0: at 1), deleted when it closes; the
    // question context menu opens it here too.
    MPresentationView* openPresentationView(int firstNumber);

private slots:
    // At the first selected question, else at the start number when that question exists.
    void on_actionPresentation_View_triggered();
    // ---- end of the presentation view

    // ---- Whole-worksheet commands (MainWindowWorksheet.cpp)
public:
    // The length "One page shorter" asks for at p pages, or 0 where it removes all extra space instead.
    static int OnePageShorterTarget(double pages);
    // The length "One page longer" asks for at p pages.
    static int OnePageLongerTarget(double pages);

private slots:
    void on_actionToggleAnswers_triggered();
    void on_actionPunchHoles_triggered();
    void on_actionAllFreeResponse_triggered();
    void on_actionAllMultipleChoice_triggered();
    void on_actionScrambleChoices_triggered();
    void on_actionScrambleQuestions_triggered();
    void on_actionModifyHeading_triggered();
    void on_actionRegenerateAll_triggered();
    void on_actionStartingNumber_triggered();
    void onDesiredLengthChanged(QAction* action);
    void on_actionScale_triggered();
    void on_actionRespace_triggered();
    void on_respaceWithinEachPage_clicked();
    void on_onePageShorter_clicked();
    void on_onePageLonger_clicked();
    void on_actionPageSetup_triggered();
    void on_actionHelp_triggered();
    void on_actionFeedback_triggered();
    void on_actionGraphAndGraphPaper_triggered();

private:
    void SetUpWorksheetCommands();
    // The commands whose dialogs a higher layer supplies are enabled only once it has.
    void EnableSuppliedCommands();
    // After a snapshot replaced the worksheet: the window, the view's selection and its pages.
    void ShowRestoredSnapshot(int32_t paperBefore, int32_t orientationBefore);
    // ---- end of the whole-worksheet commands

    // ---- Online start-up checks and the installer hand-off (MainWindowOnline.cpp)
public:
    // The start-up decisions: at most one of the two tasks starts, and the update check wins.
    void StartUpdateCheck();
    void StartNotificationCheck();
    MUpdateCheckTaskBase* updateCheckTask() const { return m_updateCheckTask; }
    MOnlineTask* notificationsTask() const { return m_notificationsTask; }
    bool asksBeforeClosing() const { return m_askBeforeClosing; }

private slots:
    void updateAvailable();
    void on_actionCheckForUpdates_triggered();
    // Checks the package, starts the installer with it and closes; on any failure the program keeps running.
    void closeAndRunInstaller(const QString& msiFileName);

private:
    void EnableOnlineActions();
    void RunUpdateWizard(MUpdateCheckTaskBase* finishedCheck);
    bool StartCheckedInstaller(const QString& msiFileName, QString* failure);

    MUpdateCheckTaskBase* m_updateCheckTask = nullptr;
    MOnlineTask* m_notificationsTask = nullptr;
};
