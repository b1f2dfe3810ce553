// MPresentationView: one to four questions of the worksheet shown large for a projector.
#pragma once

#include <QtWidgets/QMainWindow>

class MGenerator;
class MPresentationViewWidget;
class MQuestion;
class QSlider;

namespace Ui {
class MPresentationView;
}

// Application-modal, so the worksheet cannot change under it. While browsing, the keys step and jump
// through the question numbers and switch layouts; after regenerate, the new questions (owned here
// until a set takes them) wait to be discarded, put in place of the shown ones or added.
class MPresentationView : public QMainWindow
{
    Q_OBJECT

public:
    // Opens at the question numbered firstNumber (0: at 1).
    MPresentationView(QWidget* parent, int firstNumber);
    ~MPresentationView() override;

    int currentNumber() const { return m_currentNumber; }
    int layout() const { return m_layout; }
    // The question regenerated for a position (0..3), while it is still the view's; else null.
    MQuestion* newQuestion(int position) const;
    QSlider* zoomSlider() const { return m_zoomSlider; }
    // The widget of a position in the current layout; null past the layout's positions.
    MPresentationViewWidget* positionWidget(int position) const;
    static int PositionCount(int layout);
    Ui::MPresentationView* form() const { return m_ui; }
    // Gives the other column's splitter the sizes of the one moved (the sender, else the left one).
    void on_splitterMoved();

public slots:
    void onZoomChanged(int value);
    void setProblemSetup(int layout);
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionShowNumbers_toggled(bool checked);
    void on_actionShowDirections_toggled(bool checked);
    void on_actionShowLines_toggled(bool checked);
    void on_actionJump_triggered();
    void on_actionRegenerate_triggered();
    void on_actionDiscard_triggered();
    void on_actionReplace_triggered();
    void on_actionAdd_triggered();
    void on_actionShowAnswers_toggled(bool checked);
    void onToolbarOrientationChanged(Qt::Orientation orientation);
    void on_actionShowOneQuestion_triggered();
    void on_actionShowTwoQuestionsLeftRight_triggered();
    void on_actionShowTwoQuestionsTopBottom_triggered();
    void on_actionShowThreeQuestions_triggered();
    void on_actionShowFourQuestions_triggered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showQuestions();
    void updateNavigation();
    void updateRegenerateEnabled();
    void loadSettings();
    void saveSettings();

    // The worksheet's question of a position, numbered current + position; null when none.
    MQuestion* WorksheetQuestion(int position) const;
    // The set of a worksheet question, when it can make new questions (neither read-only nor custom).
    static MGenerator* RegeneratingSet(MQuestion* question);
    // Unchecks the answers when auto-hide is on: the shown questions are about to change.
    void AutoHideAnswers();
    // Deciding shows Discard, Replace and Add and hides navigation and layouts; browsing the reverse.
    void SetDeciding(bool deciding);
    void DeleteNewQuestions();
    // Replace (or Add) hands each new question to the set of the question it stands beside.
    void HandOverNewQuestions(bool replace);
    // No widget keeps the question: it is about to be deleted or to become a set's.
    void ReleaseFromWidgets(const MQuestion* question);
    // Moves the view to another number and refreshes it.
    void MoveTo(int number);

    Ui::MPresentationView* m_ui;
    QSlider* m_zoomSlider = nullptr;
    bool m_answersAtOpening = false;
    int m_currentNumber = 1;
    int m_layout = 0;
    MQuestion* m_newQuestions[4] = {nullptr, nullptr, nullptr, nullptr};
};
