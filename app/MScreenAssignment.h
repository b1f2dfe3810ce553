// MScreenAssignment: the worksheet on screen: its pages one under the other, selection, drag and drop, editing.
#pragma once

#include "CPoint.h"
#include "MHitRecord.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

class MainWindow;
class MDocument;
class MGenerator;
class MQuestion;
class MScreenPage;
class QAction;
class QMenu;
class QVBoxLayout;

// Keeps no layout of its own: counts and positions come from the document's last drawing pass. The
// selection holds questions in the order they were selected; its last element anchors range selection.
// A selected question is only ever read while one of the document's sets holds it.
class MScreenAssignment : public QWidget
{
    Q_OBJECT

public:
    explicit MScreenAssignment(QWidget* parent = nullptr);
    ~MScreenAssignment() override;

    void setMainWindow(MainWindow* window) { m_mainWindow = window; }
    MDocument* document() const { return m_document; }
    int zoom() const { return m_zoom; }
    QList<MQuestion*> selectedQuestions() const { return m_selection; }
    // True when a set of the document holds the question; the pointer itself is not followed.
    bool holdsQuestion(const MQuestion* question) const;
    // The questions numbered from the last selected one to pQuestion; false when there is no range
    // (an empty selection selects pQuestion instead).
    bool rangeFromLastTo(MQuestion* pQuestion, QList<MQuestion*>& range);
    // Page n (1-based), or null.
    MScreenPage* page(int n) const;
    int pageCount() const;
    // The hit point of a position in view pixels: page units and page number, or the pixels and page -1.
    MHitRecord hitPointAt(const QPoint& position) const;
    QPoint pageToViewPoint(int page, int x, int y) const;
    // Drops the selection without reading it; called before the document's sets are replaced.
    void forgetSelection();

public slots:
    void clearSelectedQuestions();
    void selectQuestionAdditional(MQuestion* pQuestion);
    void selectQuestionExclusive(MQuestion* pQuestion);
    void selectQuestionsExclusive(QList<MQuestion*> newSelection, MQuestion* pPutLast = nullptr);
    void selectSetAdditional(MGenerator* pGenerator);
    void selectSetExclusive(MGenerator* pGenerator);
    void selectFromLastToGivenExclusive(MQuestion* pQuestion);
    void selectFromLastToGivenAdditional(MQuestion* pQuestion);
    void selectPageAdditional(int nPage);
    void selectPageExclusive(int nPage);
    void deselectQuestion(MQuestion* pQuestion);
    void toggleSelection(MQuestion* pQuestion);

    void ensureVisible(MGenerator* pGenerator);
    void ensureVisible(MQuestion* pQuestion);
    void ensureVisible(QRect rect);

    void clearAllOutlineRects();
    void clearAllDragDropIndicatorRects();
    void redrawAllPages();
    void setDocument(MDocument* pDoc);
    void setZoom(int zoom);
    void docChanged();

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // ---- Commands on the selected questions and their context menu (MScreenAssignmentQuestions.cpp)
public:
    // The question commands in menu order.
    enum QuestionCommand {
        QuestionChangeOptions, QuestionEdit, QuestionRegen, QuestionDelete, QuestionToFreeResponse,
        QuestionToMultipleChoice, QuestionScrambleChoices, QuestionIncreaseSpace, QuestionDecreaseSpace,
        QuestionPresentationMode, QuestionExport, QuestionCommandCount
    };
    QAction* questionAction(QuestionCommand command) const { return m_questionActions.value(command); }
    bool ownsQuestionAction(const QObject* action) const;
    // Null until the first right click on a question.
    QMenu* contextMenu() const { return m_contextMenu; }
    // Fills the menu and sets the enabled states for the selection as it stands.
    void rebuildContextMenu();

public slots:
    void onActionQuestionChangeOptions();
    void onActionQuestionEdit();
    void onActionQuestionRegen();
    void onActionQuestionDelete();
    void onActionQuestionToFreeResponse();
    void onActionQuestionToMultipleChoice();
    void onActionQuestionScrambleChoices();
    void onActionQuestionIncreaseSpace();
    void onActionQuestionDecreaseSpace();
    void onActionQuestionPresentationMode();
    void onActionQuestionExport();

private:
    void createQuestionActions();
    void ShowContextMenu(const QPoint& globalPosition);
    void ChangeSelectedFormat(int32_t format);
    void AdjustSelectedSpace(int32_t delta);

    QList<QAction*> m_questionActions;
    QMenu* m_contextMenu = nullptr;
    // ---- end of the question commands

private:
    void matchPageCount();
    void renderPageWidget(int n);
    void renderPages(const QSet<int>& pages);
    // The question's page, or none for a question no set holds.
    void markPage(QSet<int>& pages, const MQuestion* question) const;
    MScreenPage* pageAt(const QPoint& position) const;
    void setDragCursor(Qt::CursorShape shape);
    void restoreDragCursor();
    void disarmDrag();
    void editHeading();
    void editDirections(MGenerator* set);
    // Brings the set of a clicked question up in the main window's list.
    void showSetOf(MQuestion* question);
    QRect QuestionViewRect(MQuestion* question, bool& ok) const;

    MainWindow* m_mainWindow = nullptr;
    QVBoxLayout* m_pageColumn;
    MDocument* m_document = nullptr;
    QList<MQuestion*> m_selection;
    int m_zoom = 100;
    bool m_dragArmed = false;
    MQuestion* m_dragSource = nullptr;
    bool m_overrideCursor = false;
};
