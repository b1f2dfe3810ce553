// MainWindow: construction, start-up, shut-down and the slots that only touch the window's layout.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "MApplicationGlobals.h"
#include "MDocument.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MScreenAssignment.h"
#include "ProgramInfo.h"

#include <QtCore/QDataStream>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <cstdint>

// The set list's internal drag and drop carries each item's set pointer through a stream: all of it.
QDataStream& operator<<(QDataStream& out, MGenerator* const& set)
{
    // The address travels as 64 bits whatever the pointer size. It means something only inside
    // this process and only while the set exists, so these operators suit drag and drop within the
    // list and not data kept in a file.
    return out << quint64(reinterpret_cast<quintptr>(set));
}

QDataStream& operator>>(QDataStream& in, MGenerator*& set)
{
    // A stream with nothing left yields 0, which becomes a null pointer.
    quint64 value = 0;
    in >> value;
    set = reinterpret_cast<MGenerator*>(quintptr(value));
    return in;
}

MainWindow::MainWindow(QWidget* parent)
    : MUndoRedoWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    // Everything below reaches widgets through m_ui, so the form is set up first. setupUi also
    // connects the on_<object>_<signal> slots by name; renaming such a slot or its widget silently
    // breaks the link.
    m_ui->setupUi(this);
    m_ui->splitter->setCollapsible(0, false);
    m_ui->splitter->setCollapsible(1, false);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    const MPreferences* prefs = MPreferences::Current();
    m_ui->actionLargeToolbarIcons->setChecked(prefs->m_largeToolbarIcons != 0);
    updateToolbarIconSize();
    // Adding 0.5 and cutting off rounds the ratio: 1.5 gives 2 and gets the smaller icons, 1.25
    // gives 1 and 2.5 gives 3, and both keep the form's size.
    if (int(devicePixelRatioF() + 0.5) == 2) {
        for (QToolButton* button : {m_ui->onePageLonger, m_ui->onePageShorter, m_ui->respaceWithinEachPage})
            button->setIconSize(QSize(15, 15));
    }

    updateStatusCounts();
    AddToolbarControls();
    CreateRecentFileActions();
    createQuestionSetActions();
    SetUpWorksheetCommands();

    m_ui->actionNew->setShortcut(QKeySequence::New);
    m_ui->actionOpen->setShortcut(QKeySequence::Open);
    m_ui->actionSave->setShortcut(QKeySequence::Save);
    m_ui->actionSaveAs->setShortcut(QKeySequence::SaveAs);
    // Print keeps the form's Ctrl+P where the platform binds nothing.
    if (!QKeySequence::keyBindings(QKeySequence::Print).isEmpty())
        m_ui->actionPrint->setShortcut(QKeySequence::Print);
    m_ui->actionExit->setShortcut(QKeySequence::Quit);
    m_ui->actionUndo->setShortcut(QKeySequence::Undo);
    m_ui->actionRedo->setShortcut(QKeySequence::Redo);
    m_ui->actionHelp->setShortcut(QKeySequence::HelpContents);

    const QString product = ProgramInfo::Current()->m_productNameTr;
    m_ui->actionAbout->setText(tr("About %1...").arg(product));
    m_ui->actionAbout->setToolTip(tr("About %1").arg(product));

    resetUndoHistory();

    SetUpTopicList();
    // The string form of connect lets changed() call onDocumentChanged with its default argument,
    // true. saveFile disconnects and reconnects exactly this pair, so the three places must keep
    // the same signatures.
    connect(MDocument::Current(), SIGNAL(changed()), this, SLOT(onDocumentChanged()));
    connect(m_ui->actionExit, &QAction::triggered, this, &QWidget::close);

    screenAssignment()->setMainWindow(this);

    m_ui->searchFilter->installEventFilter(this);
    m_ui->scrollArea->installEventFilter(this);
    // A filter on the application sees the events of every object in the main thread. An event for
    // one of the widgets registered here can therefore reach eventFilter twice, first through the
    // application and then through the widget, unless the first pass consumes it.
    qApp->installEventFilter(this);
    m_ui->currentGenerators->installEventFilter(this);
    m_ui->dockWidget->installEventFilter(this);

    setCurrentFile(QString());
    // A zero timer fires only when the event loop runs, so loadSettings finds a fully constructed
    // window.
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
    updateActions();
    EnableOnlineActions();

    // The list items hold their set as a QVariant, and dragging writes that variant to a stream.
    // QVariant can do so for a custom type only when its stream operators are registered, so
    // without these lines a moved item would lose its set.
    qRegisterMetaType<MGenerator*>("MGenerator*");
    qRegisterMetaTypeStreamOperators<MGenerator*>("MGenerator*");
}

MainWindow::~MainWindow()
{
    // QObject would drop this filter by itself, but only after m_ui is gone; until then events
    // could still reach eventFilter. The topic lines also have to leave the list here, because
    // m_topicCatalogue is destroyed right after this body and the child widgets later still.
    // Deleting m_ui frees only the structure of pointers, not the widgets.
    qApp->removeEventFilter(this);
    ReleaseTopicList();
    delete m_ui;
}

MScreenAssignment* MainWindow::screenAssignment() const
{
    return qobject_cast<MScreenAssignment*>(m_ui->scrollAreaWidgetContents);
}

void MainWindow::AddToolbarControls()
{
    QToolBar* bar = m_ui->mainToolBar;
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Zoom:") + ' ', bar));
    m_zoomCombo = new QComboBox(bar);
    // The number goes in as item data, so onZoomComboChanged need not parse the translated text.
    for (int zoom : {25, 50, 80, 100, 120, 150, 200})
        m_zoomCombo->addItem(tr("%1%").arg(zoom), zoom);
    bar->addWidget(m_zoomCombo);
    // Connected after filling, because adding the first item to an empty combo box changes the
    // current index to 0 and would set the zoom to 25%.
    connect(m_zoomCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::onZoomComboChanged);

    bar->addSeparator();
    m_desiredLengthButton = new QPushButton(tr("Desired Length"), bar);
    auto* lengths = new QMenu(m_desiredLengthButton);
    lengths->addAction(tr("1 page"))->setData(1);
    for (int n = 2; n <= 10; ++n)
        lengths->addAction(tr("%1 pages").arg(n))->setData(n);
    m_desiredLengthButton->setMenu(lengths);
    bar->addWidget(m_desiredLengthButton);

    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Columns:") + ' ', bar));
    m_columnsCombo = new QComboBox(bar);
    m_columnsCombo->addItem(tr("1"), 1);
    m_columnsCombo->addItem(tr("2"), 2);
    // Index and column count differ by one: two columns select index 1. This is done before the
    // connection below, so showing the document's value does not count as a change by the user.
    m_columnsCombo->setCurrentIndex(MDocument::Current()->GetNumColumns() - 1);
    bar->addWidget(m_columnsCombo);
    connect(m_columnsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onNumColumnsComboChanged);
}

void MainWindow::CreateRecentFileActions()
{
    // Each action goes directly before Exit, so they stand in list order, and the separator added
    // last ends up between them and Exit. They stay hidden, with a placeholder text, until there
    // is a file to show.
    for (int i = 0; i < 4; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        action->setText(QStringLiteral("Sample %1").arg(i));
        connect(action, &QAction::triggered, this, &MainWindow::onRecentFile_triggered);
        m_ui->menu_File->insertAction(m_ui->actionExit, action);
        m_recentFileActions.append(action);
    }
    m_recentFilesSeparator = new QAction(this);
    m_recentFilesSeparator->setSeparator(true);
    m_ui->menu_File->insertAction(m_ui->actionExit, m_recentFilesSeparator);
}

// ---- Start-up and shut-down

void MainWindow::applicationStartup()
{
    // The window is shown before a file is opened, so messages from loading appear over a visible
    // window.
    if (m_maximiseOnStart)
        showMaximized();
    else
        show();
    OpenCommandLineFile(QCoreApplication::arguments());
    StartUpdateCheck();
    StartNotificationCheck();
}

void MainWindow::OpenCommandLineFile(const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return;
    MLogFile::Current()->log(1, "Opening assignment passed as command line parameter");
    // A relative name is taken from the folder the program was started in, and kept whole.
    loadFile(QFileInfo(arguments.at(1)).absoluteFilePath());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // maybeSave is false for Cancel and also for a save that failed or was abandoned. In each case
    // the window stays open and no settings have been written yet.
    if (m_askBeforeClosing && !maybeSave()) {
        event->ignore();
        return;
    }
    WriteWindowSettings();
    MPreferences::Current()->Save();
    event->accept();
    MLogFile::Current()->log(1, "Program ending normally.");
}

// ---- Layout

void MainWindow::updateToolbarIconSize()
{
    m_ui->mainToolBar->setIconSize(MPreferences::Current()->ToolbarIconSize(int(devicePixelRatioF() + 0.5)));
}

void MainWindow::on_actionLargeToolbarIcons_triggered(bool checked)
{
    // The triggered signal comes from the user's click and not from setChecked, so the
    // constructor's initial tick does not write the preference back.
    MPreferences::Current()->m_largeToolbarIcons = checked ? 1 : 0;
    updateToolbarIconSize();
}

void MainWindow::on_actionResetLayout_triggered()
{
    m_ui->dockWidget->setVisible(true);
    m_ui->dockWidget->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, m_ui->dockWidget);
    m_ui->mainToolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, m_ui->mainToolBar);
    // Looked up by value, so the list of zoom steps may change. Selecting the entry runs
    // onZoomComboChanged, which applies the zoom; at 100% already, nothing is emitted.
    const int index = m_zoomCombo->findData(100);
    if (index >= 0)
        m_zoomCombo->setCurrentIndex(index);
}

void MainWindow::onZoomComboChanged(int index)
{
    bool ok = false;
    // An index of -1 gives an invalid variant, ok becomes false and the zoom stays as it is.
    const int zoom = m_zoomCombo->itemData(index).toInt(&ok);
    if (ok)
        screenAssignment()->setZoom(zoom);
}

void MainWindow::onNumColumnsComboChanged(int index)
{
    bool ok = false;
    const int columns = m_columnsCombo->itemData(index).toInt(&ok);
    MDocument* doc = MDocument::Current();
    // The document is marked modified only when SetNumColumns returns true.
    if (ok && doc->SetNumColumns(columns))
        doc->SetModified(true);
}

void MainWindow::selectGenerator(MGenerator* pGenerator)
{
    QListWidget* list = m_ui->currentGenerators;
    for (int row = 0; row < list->count(); ++row) {
        // Only addresses are compared and pGenerator is never dereferenced. A set that is not in
        // the list leaves the current row alone.
        if (list->item(row)->data(Qt::UserRole).value<MGenerator*>() == pGenerator) {
            list->setCurrentRow(row);
            return;
        }
    }
}
