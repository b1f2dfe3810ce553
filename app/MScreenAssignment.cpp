// MScreenAssignment: the worksheet on screen: its pages one under the other, selection, drag and drop, editing.
#include "MScreenAssignment.h"

#include "MChangeDirectionsDlg.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MHeadingOptions.h"
#include "MPrompts.h"
#include "MQuestion.h"
#include "MScreenPage.h"
#include "MainWindow.h"
#include "NumberHelpers.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace {

// The document reports left/top/right/bottom in page units; a page widget takes it one short.
QRect PageRect(const CRect& r)
{
    // QRect's second corner is inclusive, so left 10 and right 50 become 10 to 49, a width of 40.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

// Puts the page column between two stretches, which keeps it centred when the widget is wider than
// a page.
MScreenAssignment::MScreenAssignment(QWidget* parent)
    : QWidget(parent)
    , m_pageColumn(new QVBoxLayout)
{
    m_pageColumn->setSpacing(10);
    m_pageColumn->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->addStretch();
    row->addLayout(m_pageColumn);
    row->addStretch();
    // Moves must arrive without a pressed button too, since mouseMoveEvent also outlines what lies
    // under the pointer.
    setMouseTracking(true);
    setDocument(MDocument::Current());
    createQuestionActions();
}

MScreenAssignment::~MScreenAssignment()
{
    // The override cursor belongs to the whole application and would outlive this widget.
    restoreDragCursor();
}

bool MScreenAssignment::holdsQuestion(const MQuestion* question) const
{
    // Asks the document by pointer. The selection and the drag source hold plain pointers to
    // questions the document may have dropped, so this check comes before such a question's hit
    // record is read.
    return m_document && m_document->FindGeneratorOfQuestion(question);
}

MScreenPage* MScreenAssignment::page(int n) const
{
    // Pages count from 1 and layout items from 0; a number outside the column gives null.
    if (n < 1 || n > m_pageColumn->count())
        return nullptr;
    QLayoutItem* item = m_pageColumn->itemAt(n - 1);
    return item ? qobject_cast<MScreenPage*>(item->widget()) : nullptr;
}

int MScreenAssignment::pageCount() const
{
    return m_pageColumn->count();
}

void MScreenAssignment::forgetSelection()
{
    m_selection.clear();
    m_dragSource = nullptr;
    m_dragArmed = false;
}

// ---- Pages

void MScreenAssignment::matchPageCount()
{
    // Without a document the target is 0 pages, so the loop below removes them all.
    const int n = m_document ? std::max(0, CeilToInt(m_document->MeasurePageCount(true, false))) : 0;
    if (m_pageColumn->count() == n)
        return;
    // The column changes while hidden, so half-built states are not shown; a widget that was
    // hidden before stays hidden.
    const bool wasVisible = isVisible();
    hide();
    while (m_pageColumn->count() < n)
        m_pageColumn->addWidget(new MScreenPage(m_pageColumn->count() + 1, m_document, this));
    while (m_pageColumn->count() > n) {
        // takeAt hands over only the layout item; the page widget belongs to this widget and has
        // to be deleted separately.
        QLayoutItem* item = m_pageColumn->takeAt(m_pageColumn->count() - 1);
        delete item->widget();
        delete item;
    }
    if (wasVisible)
        show();
}

void MScreenAssignment::redrawAllPages()
{
    for (int n = 1; n <= pageCount(); ++n)
        renderPageWidget(n);
}

void MScreenAssignment::renderPageWidget(int n)
{
    if (MScreenPage* p = page(n)) {
        p->renderPage();
        p->update();
    }
}

void MScreenAssignment::renderPages(const QSet<int>& pages)
{
    for (int n : pages)
        renderPageWidget(n);
}

void MScreenAssignment::markPage(QSet<int>& pages, const MQuestion* question) const
{
    // Callers collect pages in a set and render afterwards, so a page holding several affected
    // questions is rendered once. A question that has left the document has no page to mark and is
    // skipped.
    if (holdsQuestion(question))
        pages.insert(question->GetHitRecord().page);
}

void MScreenAssignment::docChanged()
{
    // Questions a command destroyed are dropped before anything reads them.
    for (int i = m_selection.size() - 1; i >= 0; --i) {
        // Walking backwards keeps removeAt from shifting entries not yet visited.
        if (!holdsQuestion(m_selection.at(i)))
            m_selection.removeAt(i);
    }
    if (!holdsQuestion(m_dragSource))
        disarmDrag();
    // The page count is settled before rendering, so that new pages are drawn and surplus ones are
    // gone.
    matchPageCount();
    redrawAllPages();
    update();
}

void MScreenAssignment::setDocument(MDocument* pDoc)
{
    if (pDoc == m_document)
        return;
    if (m_document)
        disconnect(m_document, &MDocument::changed, this, &MScreenAssignment::docChanged);
    // The selection and the drag source point into the old document, so they go before the switch.
    forgetSelection();
    m_document = pDoc;
    if (m_document)
        connect(m_document, &MDocument::changed, this, &MScreenAssignment::docChanged);
    matchPageCount();
    redrawAllPages();
    updateGeometry();
}

void MScreenAssignment::setZoom(int zoom)
{
    // A zoom outside 1..1000 is ignored, not clamped.
    if (zoom == m_zoom || zoom < 1 || zoom > 1000)
        return;
    m_zoom = zoom;
    hide();
    emit changed();
    show();
}

void MScreenAssignment::clearAllOutlineRects()
{
    // page(n) needs no null check here, because matchPageCount puts only MScreenPage widgets into
    // the column.
    for (int n = 1; n <= pageCount(); ++n)
        page(n)->clearOutlineRect();
}

void MScreenAssignment::clearAllDragDropIndicatorRects()
{
    for (int n = 1; n <= pageCount(); ++n)
        page(n)->clearDragDropIndicatorRect();
}

void MScreenAssignment::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const int w = r.width();
    // The blend runs between the outer tenths, and PadSpread fills those with the end colours. At
    // width 1000 it goes from x 100 to 899.
    QLinearGradient gradient(QPointF(r.left() + w / 10, r.top()), QPointF(r.right() - w / 10, r.top()));
    gradient.setColorAt(0, QColor(200, 200, 200));
    gradient.setColorAt(1, QColor(160, 160, 160));
    gradient.setSpread(QGradient::PadSpread);
    painter.fillRect(r, gradient);
}

// ---- Coordinates

MScreenPage* MScreenAssignment::pageAt(const QPoint& position) const
{
    // Between pages and in the margins childAt finds nothing, and the cast passes the null on.
    return qobject_cast<MScreenPage*>(childAt(position));
}

MHitRecord MScreenAssignment::hitPointAt(const QPoint& position) const
{
    MHitRecord hit;
    if (MScreenPage* p = pageAt(position)) {
        const QPoint local = p->mapFrom(this, position);
        const CPoint point = p->pixelToPagePoint(local.x(), local.y());
        hit.x = point.x;
        hit.y = point.y;
        hit.page = p->pageNumber();
    } else {
        hit.x = position.x();
        hit.y = position.y();
        // Off the pages the record keeps raw widget pixels and page -1; its x and y are page units
        // only when the page is a real one.
        hit.page = -1;
    }
    return hit;
}

QPoint MScreenAssignment::pageToViewPoint(int n, int x, int y) const
{
    MScreenPage* p = page(n);
    if (!p)
        return QPoint(x, y);
    const CPoint pixel = p->pageToPixelPoint(x, y);
    // The reverse of hitPointAt. Pages are direct children of this widget, so pos() is already in
    // its coordinates.
    return QPoint(pixel.x, pixel.y) + p->pos();
}

// ---- Selection

void MScreenAssignment::clearSelectedQuestions()
{
    QSet<int> pages;
    // The list is emptied before rendering, so the pages are redrawn with nothing selected.
    while (!m_selection.isEmpty())
        markPage(pages, m_selection.takeLast());
    renderPages(pages);
}

void MScreenAssignment::selectQuestionAdditional(MQuestion* pQuestion)
{
    // Each question is in the selection at most once. Order matters as well: the last entry is the
    // anchor from which rangeFromLastTo starts.
    if (!pQuestion || m_selection.contains(pQuestion))
        return;
    m_selection.append(pQuestion);
    QSet<int> pages;
    markPage(pages, pQuestion);
    renderPages(pages);
}

void MScreenAssignment::deselectQuestion(MQuestion* pQuestion)
{
    if (!m_selection.contains(pQuestion))
        return;
    m_selection.removeAll(pQuestion);
    QSet<int> pages;
    markPage(pages, pQuestion);
    renderPages(pages);
}

void MScreenAssignment::toggleSelection(MQuestion* pQuestion)
{
    if (m_selection.contains(pQuestion))
        deselectQuestion(pQuestion);
    else
        selectQuestionAdditional(pQuestion);
}

void MScreenAssignment::selectQuestionExclusive(MQuestion* pQuestion)
{
    QSet<int> pages;
    // The old pages are marked before the list is cleared, or their highlights would stay on
    // screen. A null question just clears the selection.
    for (MQuestion* q : qAsConst(m_selection))
        markPage(pages, q);
    m_selection.clear();
    if (pQuestion) {
        m_selection.append(pQuestion);
        markPage(pages, pQuestion);
    }
    renderPages(pages);
}

void MScreenAssignment::selectQuestionsExclusive(QList<MQuestion*> newSelection, MQuestion* pPutLast)
{
    QSet<int> pages;
    for (MQuestion* q : qAsConst(m_selection))
        markPage(pages, q);
    m_selection.clear();
    // Nulls and duplicates are dropped here, so callers may pass raw lists.
    for (MQuestion* q : qAsConst(newSelection)) {
        if (q && !m_selection.contains(q))
            m_selection.append(q);
    }
    for (MQuestion* q : qAsConst(m_selection))
        markPage(pages, q);
    // The given question becomes the anchor of the next range. With question 6 as anchor and a
    // shift click on 3, the selection ends up as 4, 5, 6, 3, and the next range starts at 3.
    if (pPutLast) {
        m_selection.removeAll(pPutLast);
        m_selection.append(pPutLast);
        markPage(pages, pPutLast);
    }
    renderPages(pages);
}

void MScreenAssignment::selectSetExclusive(MGenerator* pGenerator)
{
    QList<MQuestion*> questions;
    if (pGenerator) {
        for (int i = 0; i < pGenerator->GetQuestionCount(); ++i)
            questions.append(pGenerator->GetQuestionAt(i));
    }
    // A null or empty set clears the selection, whereas selectSetAdditional leaves it alone.
    selectQuestionsExclusive(questions);
}

void MScreenAssignment::selectSetAdditional(MGenerator* pGenerator)
{
    if (!pGenerator)
        return;
    QSet<int> pages;
    for (int i = 0; i < pGenerator->GetQuestionCount(); ++i) {
        MQuestion* q = pGenerator->GetQuestionAt(i);
        if (!m_selection.contains(q)) {
            m_selection.append(q);
            markPage(pages, q);
        }
    }
    renderPages(pages);
}

void MScreenAssignment::selectPageExclusive(int nPage)
{
    QList<MQuestion*> questions;
    if (m_document)
        m_document->GetQuestionsOnPage(nPage, questions);
    selectQuestionsExclusive(questions);
}

void MScreenAssignment::selectPageAdditional(int nPage)
{
    QList<MQuestion*> questions;
    if (m_document)
        m_document->GetQuestionsOnPage(nPage, questions);
    for (MQuestion* q : qAsConst(questions)) {
        if (!m_selection.contains(q))
            m_selection.append(q);
    }
    // The questions added all come from this page, so no other page needs rendering.
    renderPageWidget(nPage);
}

bool MScreenAssignment::rangeFromLastTo(MQuestion* pQuestion, QList<MQuestion*>& range)
{
    if (!pQuestion || !m_document)
        return false;
    if (m_selection.isEmpty()) {
        // With no anchor the clicked question is simply selected. The false result tells the
        // callers that there is no range left to apply.
        selectQuestionAdditional(pQuestion);
        return false;
    }
    MQuestion* anchor = m_selection.last();
    // A click on the anchor itself leaves the selection as it is.
    if (anchor == pQuestion || !holdsQuestion(anchor))
        return false;
    // The clicked question may come before or after the anchor, so the numbers are sorted first.
    const int a = std::min(anchor->GetNumber(), pQuestion->GetNumber());
    const int b = std::max(anchor->GetNumber(), pQuestion->GetNumber());
    // The 64-bit counter can step past b even when b is the largest int. Numbers without a
    // question are skipped.
    for (int64_t i = a; i <= b; ++i) {
        if (MQuestion* q = m_document->FindQuestionByNumber(int32_t(i)))
            range.append(q);
    }
    return true;
}

void MScreenAssignment::selectFromLastToGivenExclusive(MQuestion* pQuestion)
{
    QList<MQuestion*> range;
    if (rangeFromLastTo(pQuestion, range))
        selectQuestionsExclusive(range, pQuestion);
}

void MScreenAssignment::selectFromLastToGivenAdditional(MQuestion* pQuestion)
{
    QList<MQuestion*> range;
    if (!rangeFromLastTo(pQuestion, range))
        return;
    for (MQuestion* q : qAsConst(range)) {
        if (q != pQuestion)
            selectQuestionAdditional(q);
    }
    // Moved to the end even if it was selected already, so that it becomes the next anchor.
    m_selection.removeAll(pQuestion);
    m_selection.append(pQuestion);
    QSet<int> pages;
    markPage(pages, pQuestion);
    renderPages(pages);
}

// ---- Scrolling

void MScreenAssignment::ensureVisible(QRect rect)
{
    // A scroll area's widget is a child of its viewport, so the area is two parents up. Placed
    // anywhere else, this widget scrolls nothing.
    QWidget* viewport = parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!area)
        return;
    int left = rect.left();
    int top = rect.top();
    int right = rect.right();
    int bottom = rect.bottom();
    const int h = area->viewport()->height();
    // A block taller than the viewport shows its top edge.
    if (bottom - top + 1 > h)
        bottom = top + h - 1;
    // QScrollArea takes a point and margins, so the rectangle is passed as its centre and half
    // sizes. Half the viewport as vertical margin centres the block. With height 600 and a block
    // from 100 to 999, bottom becomes 699, the centre 399, and the view starts at 99.
    area->ensureVisible((left + right) / 2, (top + bottom) / 2, (right - left + 1) / 2 + 20, h / 2);
}

QRect MScreenAssignment::QuestionViewRect(MQuestion* question, bool& ok) const
{
    // The order matters: the hit record is read only once the document is known to hold the
    // question.
    ok = holdsQuestion(question) && page(question->GetHitRecord().page);
    if (!ok)
        return QRect();
    const MHitRecord& hit = question->GetHitRecord();
    const QPoint topLeft = pageToViewPoint(hit.page, hit.x, hit.y);
    // Page y points up and hit.y is the top edge, so the bottom edge is hit.y - hit.height.
    const QPoint bottomRight = pageToViewPoint(hit.page, hit.x + hit.width, hit.y - hit.height);
    return QRect(topLeft, QPoint(bottomRight.x() - 1, bottomRight.y() - 1));
}

void MScreenAssignment::ensureVisible(MQuestion* pQuestion)
{
    bool ok = false;
    const QRect r = QuestionViewRect(pQuestion, ok);
    if (ok)
        ensureVisible(r);
}

void MScreenAssignment::ensureVisible(MGenerator* pGenerator)
{
    if (!pGenerator || pGenerator->GetQuestionCount() == 0)
        return;
    QRect all;
    for (int i = 0; i < pGenerator->GetQuestionCount(); ++i) {
        bool ok = false;
        const QRect r = QuestionViewRect(pGenerator->GetQuestionAt(i), ok);
        // Questions that cannot be placed are left out. If the united rectangle is taller than the
        // viewport, scrolling shows its top.
        if (ok)
            all = all.isNull() ? r : all.united(r);
    }
    if (!all.isNull())
        ensureVisible(all);
}

// ---- Mouse

void MScreenAssignment::showSetOf(MQuestion* question)
{
    if (!m_mainWindow || !m_document)
        return;
    if (MGenerator* set = m_document->FindGeneratorOfQuestion(question))
        m_mainWindow->selectGenerator(set);
}

void MScreenAssignment::mousePressEvent(QMouseEvent* event)
{
    if (!m_document)
        return;
    const MHitRecord hit = hitPointAt(event->pos());
    const CPoint point(hit.x, hit.y);
    CRect rect;
    if (event->button() == Qt::LeftButton) {
        MQuestion* q = m_document->HitTestQuestion(hit.page, point, rect);
        if (q) {
            const bool shift = event->modifiers() & Qt::ShiftModifier;
            const bool ctrl = event->modifiers() & Qt::ControlModifier;
            // A plain click selects and arms a drag. Ctrl toggles, Shift selects the range from
            // the anchor, and both together add that range; none of these arms a drag.
            if (!shift && !ctrl) {
                selectQuestionExclusive(q);
                m_dragArmed = true;
                m_dragSource = q;
            } else if (!shift) {
                toggleSelection(q);
            } else if (!ctrl) {
                selectFromLastToGivenExclusive(q);
            } else {
                selectFromLastToGivenAdditional(q);
            }
            showSetOf(q);
            return;
        }
        const Qt::KeyboardModifiers keys = event->modifiers();
        // Away from questions, Shift selects the whole page and Ctrl+Shift adds it. Without Shift,
        // or on the heading or directions, the click clears the selection.
        if (!(keys & Qt::ShiftModifier) || m_document->HitTestHeading(hit.page, point, rect)
            || m_document->HitTestDirections(hit.page, point, rect)) {
            clearSelectedQuestions();
        } else if (keys & Qt::ControlModifier) {
            selectPageAdditional(hit.page);
        } else {
            selectPageExclusive(hit.page);
        }
    } else if (event->button() == Qt::RightButton) {
        // A right press during a left-button drag must not change the selection or open the menu.
        if (m_dragArmed)
            return;
        MQuestion* q = m_document->HitTestQuestion(hit.page, point, rect);
        if (!q) {
            clearSelectedQuestions();
            return;
        }
        // A right click inside a multiple selection keeps it, so that the menu opens over all of
        // it.
        if (!m_selection.contains(q))
            selectQuestionExclusive(q);
        showSetOf(q);
        ShowContextMenu(event->globalPos());
    }
}

void MScreenAssignment::setDragCursor(Qt::CursorShape shape)
{
    const QCursor* active = QGuiApplication::overrideCursor();
    // Override cursors stack. The current one is popped before another is pushed, so a single
    // restore is always enough; an unchanged shape is left alone, since this runs on each move of
    // a drag.
    if (m_overrideCursor && active && active->shape() == shape)
        return;
    restoreDragCursor();
    QGuiApplication::setOverrideCursor(QCursor(shape));
    m_overrideCursor = true;
}

void MScreenAssignment::restoreDragCursor()
{
    if (!m_overrideCursor)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_overrideCursor = false;
}

void MScreenAssignment::disarmDrag()
{
    m_dragArmed = false;
    m_dragSource = nullptr;
}

void MScreenAssignment::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_document)
        return;
    const MHitRecord hit = hitPointAt(event->pos());
    const CPoint point(hit.x, hit.y);
    MScreenPage* under = pageAt(event->pos());
    CRect rect;

    if (m_dragArmed) {
        MQuestion* target = m_document->HitTestQuestion(hit.page, point, rect);
        MGenerator* sourceSet = m_document->FindGeneratorOfQuestion(m_dragSource);
        // A question can be dropped only on another question of its own set; mouseReleaseEvent
        // applies the same test.
        if (target && target != m_dragSource && sourceSet
            && sourceSet == m_document->FindGeneratorOfQuestion(target)) {
            setDragCursor(Qt::DragMoveCursor);
            if (under)
                under->setDragDropIndicator(PageRect(rect), target->GetNumber(), m_dragSource->GetNumber());
        } else {
            setDragCursor(Qt::ForbiddenCursor);
            clearAllDragDropIndicatorRects();
        }
    }

    CRect outline;
    // The tests stop at the first hit, so outline holds the rectangle of the heading, the
    // directions or the question, in that order of preference.
    const bool found = m_document->HitTestHeading(hit.page, point, outline)
                       || m_document->HitTestDirections(hit.page, point, outline)
                       || m_document->HitTestQuestion(hit.page, point, outline);
    if (found && under)
        under->setOutlineRect(PageRect(outline));
    else
        clearAllOutlineRects();
}

void MScreenAssignment::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_document && m_dragArmed && event->button() == Qt::LeftButton) {
        const MHitRecord hit = hitPointAt(event->pos());
        CRect rect;
        MQuestion* target = m_document->HitTestQuestion(hit.page, CPoint(hit.x, hit.y), rect);
        MGenerator* set = m_document->FindGeneratorOfQuestion(m_dragSource);
        if (target && target != m_dragSource && set && set == m_document->FindGeneratorOfQuestion(target)) {
            // Kept in a local, because disarmDrag clears m_dragSource before the move uses it.
            MQuestion* source = m_dragSource;
            disarmDrag();
            restoreDragCursor();
            clearAllDragDropIndicatorRects();
            set->MoveQuestion(source, target);
            // The move changes the order, so the numbers are redone before the document is marked
            // as modified.
            m_document->RenumberQuestions();
            m_document->SetModified(true);
            return;
        }
    }
    // Also reached after a plain click, where target and source are the same question. Releasing
    // another button resets the cursor but leaves the drag armed, and the next move sets the
    // cursor again.
    restoreDragCursor();
    clearAllDragDropIndicatorRects();
    if (event->button() == Qt::LeftButton)
        disarmDrag();
}

void MScreenAssignment::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_document)
        return;
    const MHitRecord hit = hitPointAt(event->pos());
    const CPoint point(hit.x, hit.y);
    CRect rect;
    if (m_document->HitTestHeading(hit.page, point, rect)) {
        editHeading();
    } else if (MGenerator* set = m_document->HitTestDirections(hit.page, point, rect)) {
        // The selection is tested instead of the point: a plain first press on empty space has
        // cleared it, so a double click there edits nothing.
        editDirections(set);
    } else if (m_selection.size() == 1) {
        // The first press of the double click selected the question.
        onActionQuestionEdit();
    }
}

void MScreenAssignment::editHeading()
{
    // Relies on the caller having checked m_document. The heading is written back only after
    // acceptance.
    MHeadingOptions dialog(&m_document->GetHeading(), m_mainWindow);
    if (MPrompts::Current()->ExecDialog(&dialog) != 1)
        return;
    m_document->SetHeading(dialog.m_heading);
    m_document->SetModified(true);
}

void MScreenAssignment::editDirections(MGenerator* set)
{
    // Taken before the dialog runs, because ChangeSharedDirections needs the old text beside the
    // new one.
    const CString oldDirections = set->GetDirections();
    MChangeDirectionsDlg dialog(m_mainWindow);
    dialog.setDirections(oldDirections);
    if (MPrompts::Current()->ExecDialog(&dialog) == 0)
        return;
    // The set may have gone while the dialog ran.
    if (!m_document->GetSets().Find(set))
        return;
    // The document counts as modified only when the call reports a change.
    if (m_document->ChangeSharedDirections(set, oldDirections, dialog.directions(), false))
        m_document->SetModified(true);
}
