// MPresentationView: one to four questions of the worksheet shown large for a projector.
#include "MPresentationView.h"

#include "ui_MPresentationView.h"

#include "MCustomQuestionGenerator.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "MPresentationViewWidget.h"
#include "MPrompts.h"
#include "MQuestion.h"
#include "MReadOnlyGenerator.h"
#include "ProgramInfo.h"

#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

namespace {
// Zoom percentage of a slider value.
int PresentationZoomOf(int sliderValue)
{
    // The slider's range of 0 to 24 gives 100 to 508 percent; the default position 7 gives 100 +
    // 17 * 7 = 219.
    return 100 + 17 * sliderValue;
}

// Regenerate gives up on a position after this many new questions equal to the old one.
constexpr int kPresentationRegenerateTries = 20;
}

// Builds the toolbar's zoom slider, sets the starting number and browsing mode, and then loads the
// settings. That order matters: loading already shows questions, which needs the number, and sets
// the slider, which must exist by then. The on_action slots have no connect call here because
// setupUi connects them by name, so renaming an action or its slot breaks the link silently.
MPresentationView::MPresentationView(QWidget* parent, int firstNumber)
    : QMainWindow(parent)
    , m_ui(new Ui::MPresentationView)
{
    m_ui->setupUi(this);
    // Adding 0.5 before the cut to int rounds the pixel ratio to the nearest whole number: 1.25
    // becomes 1 and 1.5 becomes 2.
    m_ui->toolBar->setIconSize(MPreferences::Current()->ToolbarIconSize(int(devicePixelRatioF() + 0.5)));
    m_zoomSlider = new QSlider(Qt::Horizontal, m_ui->toolBar);
    m_zoomSlider->setObjectName("zoomSlider");
    m_zoomSlider->setRange(0, 24);
    m_zoomSlider->setMinimumSize(50, 19);
    m_zoomSlider->setMaximumSize(120, 19);
    m_zoomSlider->setToolTip(tr("Zoom"));
    m_ui->toolBar->insertWidget(m_ui->actionRegenerate, new QLabel("  ", m_ui->toolBar));
    m_ui->toolBar->insertWidget(m_ui->actionRegenerate, m_zoomSlider);
    m_ui->toolBar->insertSeparator(m_ui->actionRegenerate);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &MPresentationView::onZoomChanged);
    connect(m_ui->toolBar, &QToolBar::orientationChanged, this, &MPresentationView::onToolbarOrientationChanged);
    connect(m_ui->splitter, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    connect(m_ui->splitter_2, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);

    // Kept so that closeEvent can put the document's answer setting back to what it was when the
    // view opened.
    m_answersAtOpening = MDocument::Current()->AreAnswersRevealed();
    setWindowTitle(ProgramInfo::Current()->m_productNameTr);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    m_currentNumber = firstNumber == 0 ? 1 : firstNumber;

    for (QFrame* frame : {m_ui->frameTL, m_ui->frameTR, m_ui->frameBL, m_ui->frameBR}) {
        QPalette white = frame->palette();
        white.setColor(QPalette::Window, Qt::white);
        frame->setPalette(white);
        frame->setAutoFillBackground(true);
    }
    SetDeciding(false);
    // An action whose picture is missing shows its text instead of an empty button.
    for (QAction* action : m_ui->toolBar->actions()) {
        if (!action->isSeparator() && action->icon().availableSizes().isEmpty())
            action->setIcon(QIcon());
    }

    loadSettings();
    // Called directly because the slider signals only a changed value: a stored 0 equals its
    // starting value and would leave the widgets without their zoom.
    onZoomChanged(m_zoomSlider->value());
    updateNavigation();
    updateRegenerateEnabled();
}

MPresentationView::~MPresentationView()
{
    // Covers a view destroyed without a close event. After a close the slots are already null and
    // this does nothing. It has to come before m_ui is deleted, since releasing a question reaches
    // the widgets through it.
    DeleteNewQuestions();
    delete m_ui;
}

MQuestion* MPresentationView::newQuestion(int position) const
{
    return position >= 0 && position < 4 ? m_newQuestions[position] : nullptr;
}

int MPresentationView::PositionCount(int layout)
{
    // Any value outside 0 to 3, negative ones included, counts as four positions, which matches
    // the frames that setProblemSetup shows for it.
    switch (layout) {
    case 0:
        return 1;
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    default:
        return 4;
    }
}

MPresentationViewWidget* MPresentationView::positionWidget(int position) const
{
    if (position < 0 || position >= PositionCount(m_layout))
        return nullptr;
    // Position 0 is the top left widget in every layout; only the later positions move.
    if (position == 0)
        return m_ui->questionWidgetTL;
    // The same position can mean different widgets: position 1 is top right in layout 1 but bottom
    // left in layout 2. With four questions, positions 1 to 3 map to entries 0 to 2 of the array.
    switch (m_layout) {
    case 1:
        return m_ui->questionWidgetTR;
    case 2:
        return m_ui->questionWidgetBL;
    case 3:
        return position == 1 ? m_ui->questionWidgetTR : m_ui->questionWidgetBL;
    default: {
        MPresentationViewWidget* const rest[] = {m_ui->questionWidgetTR, m_ui->questionWidgetBL,
                                                 m_ui->questionWidgetBR};
        return rest[position - 1];
    }
    }
}

MQuestion* MPresentationView::WorksheetQuestion(int position) const
{
    // With 5 as the current number, position 2 is question 7. Past the end of the worksheet the
    // result is null, which callers must expect.
    return MDocument::Current()->FindQuestionByNumber(m_currentNumber + position);
}

MGenerator* MPresentationView::RegeneratingSet(MQuestion* question)
{
    MGenerator* set = question ? MDocument::Current()->FindGeneratorOfQuestion(question) : nullptr;
    if (!set || dynamic_cast<MReadOnlyGenerator*>(set) || dynamic_cast<MCustomQuestionGenerator*>(set))
        return nullptr;
    return set;
}

// ---- Settings

void MPresentationView::loadSettings()
{
    QSettings settings;
    settings.beginGroup("Isolate");
    const bool autoHide = settings.value("AutoHideAnswer", 1).toInt() != 0;
    // Auto-hide wins over a stored wish to show answers, so a view with auto-hide on opens with
    // the answers hidden.
    const bool printAnswer = !autoHide && settings.value("PrintAnswer", 0).toInt() != 0;
    // The layout comes first. It pushes the actions' present states to the widgets, and the
    // setChecked calls below then only have to report the states that differ, through their
    // toggled slots.
    setProblemSetup(settings.value("N-up", 0).toInt());
    // QSlider clamps the value to its range, so an out-of-range stored size ends at 0 or 24.
    m_zoomSlider->setValue(settings.value("Size", 7).toInt());
    m_ui->actionShowNumbers->setChecked(settings.value("PrintNumber", 1).toInt() != 0);
    m_ui->actionShowDirections->setChecked(settings.value("PrintDirections", 1).toInt() != 0);
    m_ui->actionShowAnswers->setChecked(printAnswer);
    m_ui->actionAutoHide->setChecked(autoHide);
    m_ui->actionShowLines->setChecked(settings.value("DrawLines", 1).toInt() != 0);
    settings.beginGroup("Window");
    // With nothing stored yet, restoreGeometry and restoreState fail without changing anything,
    // and the maximized state set in the constructor remains.
    restoreGeometry(settings.value("Geometry").toByteArray());
    // The version 0 must equal the one given to saveState, or Qt rejects the stored state.
    restoreState(settings.value("State").toByteArray(), 0);
    settings.endGroup();
    settings.endGroup();

    // The restored state may include a hidden toolbar, and the view's commands sit on it, so it is
    // brought back.
    if (m_ui->toolBar->isHidden())
        m_ui->toolBar->show();
    if (toolBarArea(m_ui->toolBar) == Qt::NoToolBarArea)
        addToolBar(Qt::TopToolBarArea, m_ui->toolBar);
}

void MPresentationView::saveSettings()
{
    QSettings settings;
    settings.beginGroup("Isolate");
    settings.setValue("AutoHideAnswer", m_ui->actionAutoHide->isChecked() ? 1 : 0);
    settings.setValue("PrintAnswer", m_ui->actionShowAnswers->isChecked() ? 1 : 0);
    settings.setValue("N-up", m_layout);
    settings.setValue("Size", m_zoomSlider->value());
    settings.setValue("PrintNumber", m_ui->actionShowNumbers->isChecked() ? 1 : 0);
    settings.setValue("PrintDirections", m_ui->actionShowDirections->isChecked() ? 1 : 0);
    settings.setValue("DrawLines", m_ui->actionShowLines->isChecked() ? 1 : 0);
    settings.beginGroup("Window");
    // Geometry and state go into the nested group, under Isolate/Window, where loadSettings looks
    // for them.
    settings.setValue("Geometry", saveGeometry());
    settings.setValue("State", saveState(0));
    settings.endGroup();
    settings.endGroup();
}

// ---- Layout and showing

void MPresentationView::setProblemSetup(int layout)
{
    // Layout 0 shows the top left frame alone, 1 adds the top right, 2 adds the bottom left
    // instead, 3 has both, and other values show all four. These conditions must agree with
    // PositionCount and positionWidget, or a question would land in a hidden frame.
    m_layout = layout;
    m_ui->frameTL->setVisible(true);
    m_ui->frameTR->setVisible(layout != 0 && layout != 2);
    m_ui->frameBL->setVisible(layout != 0 && layout != 1);
    m_ui->frameBR->setVisible(layout < 0 || layout > 3);
    // An emptied right column would keep its half of the width.
    m_ui->splitter_2->setVisible(!m_ui->frameTR->isHidden() || !m_ui->frameBR->isHidden());
    // Equal halves once the frames are shown: a column without a shown frame takes no room.
    for (QSplitter* splitter : {m_ui->splitter, m_ui->splitter_2, m_ui->splitter_3})
        splitter->setSizes({2000, 2000});
    QAction* const layouts[] = {m_ui->actionShowOneQuestion, m_ui->actionShowTwoQuestionsLeftRight,
                                m_ui->actionShowTwoQuestionsTopBottom, m_ui->actionShowThreeQuestions,
                                m_ui->actionShowFourQuestions};
    // Checks the action of the current layout and unchecks the others, so the five behave as one
    // choice even when the layout came from the settings.
    for (int i = 0; i < 5; ++i)
        layouts[i]->setChecked(i == layout);
    showQuestions();
    updateRegenerateEnabled();
}

void MPresentationView::showQuestions()
{
    // Widgets outside the layout let go too, so none keeps a question a later command deletes.
    for (MPresentationViewWidget* widget : {m_ui->questionWidgetTL, m_ui->questionWidgetTR,
                                            m_ui->questionWidgetBL, m_ui->questionWidgetBR})
        widget->setQuestion(nullptr);
    // A new question waiting for a decision takes precedence over the worksheet's question at that
    // position. Once its slot is null, the same call brings the worksheet's question back.
    for (int k = 0; k < PositionCount(m_layout); ++k)
        positionWidget(k)->setQuestion(m_newQuestions[k] ? m_newQuestions[k] : WorksheetQuestion(k));
    for (MPresentationViewWidget* widget : {m_ui->questionWidgetTL, m_ui->questionWidgetTR,
                                            m_ui->questionWidgetBL, m_ui->questionWidgetBR}) {
        // Widgets outside the layout get the switches too, so they are already right when a later
        // layout shows them.
        widget->setPrintNumber(m_ui->actionShowNumbers->isChecked());
        widget->showAnswers(m_ui->actionShowAnswers->isChecked());
        widget->showLines(m_ui->actionShowLines->isChecked());
    }
    // Directions depend on which set the shown question belongs to, so they are looked up again
    // whenever the questions change and not just when the switch does.
    on_actionShowDirections_toggled(m_ui->actionShowDirections->isChecked());
}

void MPresentationView::on_actionShowDirections_toggled(bool checked)
{
    // All four are cleared first, so a position that has no question or lies outside the layout
    // does not keep the text of an earlier set.
    for (MPresentationViewWidget* widget : {m_ui->questionWidgetTL, m_ui->questionWidgetTR,
                                            m_ui->questionWidgetBL, m_ui->questionWidgetBR})
        widget->setDirections(CString());
    if (!checked)
        return;
    for (int k = 0; k < PositionCount(m_layout); ++k) {
        // The worksheet's question is asked even where a new one is shown. The new one was made by
        // the same set, so the directions fit both.
        if (MQuestion* question = WorksheetQuestion(k)) {
            if (MGenerator* set = MDocument::Current()->FindGeneratorOfQuestion(question))
                positionWidget(k)->setDirections(set->GetDirections());
        }
    }
}

void MPresentationView::on_actionShowNumbers_toggled(bool checked)
{
    for (MPresentationViewWidget* widget : {m_ui->questionWidgetTL, m_ui->questionWidgetTR,
                                            m_ui->questionWidgetBL, m_ui->questionWidgetBR})
        widget->setPrintNumber(checked);
}

void MPresentationView::on_actionShowLines_toggled(bool checked)
{
    for (MPresentationViewWidget* widget : {m_ui->questionWidgetTL, m_ui->questionWidgetTR,
                                            m_ui->questionWidgetBL, m_ui->questionWidgetBR})
        widget->showLines(checked);
}

void MPresentationView::on_actionShowAnswers_toggled(bool checked)
{
    for (MPresentationViewWidget* widget : {m_ui->questionWidgetTL, m_ui->questionWidgetTR,
                                            m_ui->questionWidgetBL, m_ui->questionWidgetBR})
        widget->showAnswers(checked);
}

void MPresentationView::onZoomChanged(int value)
{
    for (MPresentationViewWidget* widget : {m_ui->questionWidgetTL, m_ui->questionWidgetTR,
                                            m_ui->questionWidgetBL, m_ui->questionWidgetBR})
        widget->setZoom(PresentationZoomOf(value));
}

void MPresentationView::onToolbarOrientationChanged(Qt::Orientation orientation)
{
    // A vertical toolbar swaps the slider's width and height limits: 50 to 120 long and 19 thick
    // either way.
    m_zoomSlider->setOrientation(orientation);
    if (orientation == Qt::Vertical) {
        m_zoomSlider->setMaximumSize(19, 120);
        m_zoomSlider->setMinimumSize(19, 50);
    } else {
        m_zoomSlider->setMaximumSize(120, 19);
        m_zoomSlider->setMinimumSize(50, 19);
    }
}

void MPresentationView::on_splitterMoved()
{
    // A direct call has no sender, so the cast gives null and the left splitter is taken as the
    // one moved.
    QSplitter* moved = qobject_cast<QSplitter*>(sender());
    if (moved != m_ui->splitter_2)
        moved = m_ui->splitter;
    QSplitter* other = moved == m_ui->splitter ? m_ui->splitter_2 : m_ui->splitter;
    // Blocking signals keeps the mirrored splitter from setting off this slot in turn. The earlier
    // block state is restored afterwards instead of simply being cleared.
    const bool wasBlocked = other->blockSignals(true);
    other->setSizes(moved->sizes());
    other->blockSignals(wasBlocked);
}

void MPresentationView::on_actionShowOneQuestion_triggered()
{
    setProblemSetup(0);
}

void MPresentationView::on_actionShowTwoQuestionsLeftRight_triggered()
{
    setProblemSetup(1);
}

void MPresentationView::on_actionShowTwoQuestionsTopBottom_triggered()
{
    setProblemSetup(2);
}

void MPresentationView::on_actionShowThreeQuestions_triggered()
{
    setProblemSetup(3);
}

void MPresentationView::on_actionShowFourQuestions_triggered()
{
    setProblemSetup(4);
}

// ---- Navigation

void MPresentationView::AutoHideAnswers()
{
    // Unchecking the action is enough: its toggled slot hides the answers in all four widgets.
    if (m_ui->actionAutoHide->isChecked() && m_ui->actionShowAnswers->isChecked())
        m_ui->actionShowAnswers->setChecked(false);
}

// Answers are hidden before the new questions appear, so theirs do not flash up. The number must
// be set before the three refreshes, which all read it. Callers check beforehand that the number
// exists.
void MPresentationView::MoveTo(int number)
{
    AutoHideAnswers();
    m_currentNumber = number;
    showQuestions();
    updateNavigation();
    updateRegenerateEnabled();
}

void MPresentationView::on_actionPrevious_triggered()
{
    // Moves by a single number in every layout, so with four questions shown, three of them stay
    // in view.
    if (MDocument::Current()->FindQuestionByNumber(m_currentNumber - 1))
        MoveTo(m_currentNumber - 1);
}

void MPresentationView::on_actionNext_triggered()
{
    if (MDocument::Current()->FindQuestionByNumber(m_currentNumber + 1))
        MoveTo(m_currentNumber + 1);
}

void MPresentationView::on_actionJump_triggered()
{
    const MDocument* doc = MDocument::Current();
    const int first = doc->GetStartNumber();
    const int count = doc->GetQuestionCount();
    if (count < 1)
        return;
    // With a start number of 5 and 10 questions the last number is 14, and the prompt offers 5 to
    // 14.
    const int last = first + count - 1;
    const QString label = tr("Jump to problem # (") + QString::number(first) + "-" + QString::number(last) + "):";
    bool ok = false;
    const int chosen = MPrompts::Current()->GetInt(this, ProgramInfo::Current()->m_productNameTr, label,
                                                   m_currentNumber, first, last, 1, &ok);
    if (ok && doc->FindQuestionByNumber(chosen))
        MoveTo(chosen);
}

void MPresentationView::updateNavigation()
{
    const MDocument* doc = MDocument::Current();
    m_ui->actionPrevious->setEnabled(doc->FindQuestionByNumber(m_currentNumber - 1) != nullptr);
    // Looks just past the first position, not past the last one shown. With questions 1 to 10 in
    // the four-question layout, Next still works at 9, and positions without a question stay
    // empty.
    m_ui->actionNext->setEnabled(doc->FindQuestionByNumber(m_currentNumber + 1) != nullptr);
    m_ui->actionJump->setEnabled(doc->GetQuestionCount() > 1);
}

void MPresentationView::updateRegenerateEnabled()
{
    // One position whose set can make questions is enough, because regenerating skips the others.
    bool any = false;
    for (int k = 0; k < PositionCount(m_layout) && !any; ++k)
        any = RegeneratingSet(WorksheetQuestion(k)) != nullptr;
    m_ui->actionRegenerate->setEnabled(any);
}

// ---- New questions

void MPresentationView::SetDeciding(bool deciding)
{
    for (QAction* action : {m_ui->actionDiscard, m_ui->actionReplace, m_ui->actionAdd})
        action->setVisible(deciding);
    // Navigation and layouts are hidden while deciding because the new questions are stored by
    // position: another number or layout would pair them with the wrong worksheet questions.
    // Regenerate is not in the list, so it can be used again for a further try.
    for (QAction* action : {m_ui->actionPrevious, m_ui->actionNext, m_ui->actionJump, m_ui->actionShowOneQuestion,
                            m_ui->actionShowTwoQuestionsLeftRight, m_ui->actionShowTwoQuestionsTopBottom,
                            m_ui->actionShowThreeQuestions, m_ui->actionShowFourQuestions})
        action->setVisible(!deciding);
}

void MPresentationView::ReleaseFromWidgets(const MQuestion* question)
{
    // Has to run before the question is deleted or handed over, since a widget would otherwise
    // keep a dangling pointer. A null question only matches widgets that are already empty.
    for (MPresentationViewWidget* widget : {m_ui->questionWidgetTL, m_ui->questionWidgetTR,
                                            m_ui->questionWidgetBL, m_ui->questionWidgetBR}) {
        if (widget->question() == question)
            widget->setQuestion(nullptr);
    }
}

void MPresentationView::DeleteNewQuestions()
{
    // The loop variable is a reference to the pointer, so setting it to null empties the slot
    // itself and a second call finds nothing to delete.
    for (MQuestion*& question : m_newQuestions) {
        if (!question)
            continue;
        ReleaseFromWidgets(question);
        delete question;
        question = nullptr;
    }
}

void MPresentationView::on_actionRegenerate_triggered()
{
    SetDeciding(true);
    for (int k = 0; k < PositionCount(m_layout); ++k) {
        MQuestion* old = WorksheetQuestion(k);
        // A position that is empty or whose set cannot make questions is skipped and goes on
        // showing what the worksheet has.
        MGenerator* set = RegeneratingSet(old);
        if (!set)
            continue;
        // Each try replaces the one before. If all 20 are duplicates, the last one stays in the
        // slot and is shown; whether it is taken is decided by the set when it is handed over.
        for (int attempt = 0; attempt < kPresentationRegenerateTries; ++attempt) {
            // On a repeated Regenerate or a further try, the slot may hold a question a widget
            // still shows, so it is released before it is deleted.
            ReleaseFromWidgets(m_newQuestions[k]);
            delete m_newQuestions[k];
            m_newQuestions[k] = set->CreateUniqueQuestion();
            // The set could not make a question. The slot stays null, so this position falls back
            // to the worksheet's question.
            if (!m_newQuestions[k])
                break;
            // The new question borrows the old one's number, so the view shows it under the number
            // it stands in for.
            m_newQuestions[k]->SetNumber(old->GetNumber());
            // Neither the old question nor another of its set: the set would refuse either.
            if (!set->IsDuplicate(*m_newQuestions[k]))
                break;
        }
    }
    AutoHideAnswers();
    showQuestions();
}

void MPresentationView::on_actionDiscard_triggered()
{
    SetDeciding(false);
    // The slots must be empty before showQuestions runs, because it prefers whatever they hold.
    DeleteNewQuestions();
    showQuestions();
}

void MPresentationView::on_actionReplace_triggered()
{
    HandOverNewQuestions(true);
}

void MPresentationView::on_actionAdd_triggered()
{
    HandOverNewQuestions(false);
    // An added question can make Next or Jump available, for example when the worksheet had just
    // one question before.
    updateNavigation();
}

void MPresentationView::HandOverNewQuestions(bool replace)
{
    SetDeciding(false);
    MDocument* doc = MDocument::Current();
    // The shown questions are found before any is handed over: a question taken in renumbers the rest.
    MQuestion* shown[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int k = 0; k < 4; ++k)
        shown[k] = m_newQuestions[k] ? WorksheetQuestion(k) : nullptr;
    int handedOver = 0;
    for (int k = 0; k < 4; ++k) {
        // Once offered, the question is the set's or gone: never the view's again.
        MQuestion* fresh = m_newQuestions[k];
        if (!fresh)
            continue;
        // The slot is emptied and the widgets let go before the set gets the question, so from
        // here on this function alone decides who owns it.
        m_newQuestions[k] = nullptr;
        ReleaseFromWidgets(fresh);
        MQuestion* old = shown[k];
        MGenerator* set = old ? doc->FindGeneratorOfQuestion(old) : nullptr;
        // A true result means the set has taken ownership. If it refuses, or no set is found, the
        // question is deleted here.
        if (set && (replace ? set->ReplaceQuestion(old, fresh) : set->AddQuestion(fresh)))
            ++handedOver;
        else
            delete fresh;
    }
    doc->SetAnswersRevealed(doc->AreAnswersRevealed());
    // Sets that refused everything leave the worksheet as it was: no undo step.
    if (handedOver > 0) {
        // An added question shifts the numbers after it; a replaced one keeps its place.
        if (!replace)
            doc->RenumberQuestions();
        doc->SetModified(true);
    }
    // All slots are null by now, so this shows the worksheet's own questions, including those just
    // taken in.
    showQuestions();
}

// ---- Keys and closing

void MPresentationView::keyPressEvent(QKeyEvent* event)
{
    // close leads to closeEvent, so Escape also saves the settings and drops undecided questions.
    if (event->key() == Qt::Key_Escape)
        close();
    // Every key that arrives here is accepted, which keeps it from travelling on to the parent
    // window.
    event->accept();
}

void MPresentationView::closeEvent(QCloseEvent* event)
{
    saveSettings();
    MDocument::Current()->SetAnswersRevealed(m_answersAtOpening);
    // Closing while a decision is still open counts as discarding the new questions.
    DeleteNewQuestions();
    event->accept();
}
