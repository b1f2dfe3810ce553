// MUserGraphElementListWidget: the graph element list editor: a column of element rows and an
// "Add another" link.
#include "MUserGraphElementListWidget.h"

#include "MUserGraphElementWidget.h"
#include "UserGraphColors.h"

#include "MUserGraphElement.h"

#include "ui_MUserGraphElementListWidget.h"

#include <QtWidgets/QVBoxLayout>

MUserGraphElementListWidget::MUserGraphElementListWidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::MUserGraphElementListWidget>())
{
    ui->setupUi(this);
    for (MUserGraphElementWidget* row : { ui->questionElement_1, ui->questionElement_2 }) {
        // The list stores the address of the row's own member, so an edit in the row shows through
        // the list without copying, and the entry is good only while the row lives.
        elementList.Add(&row->element);
        connect(row, &MUserGraphElementWidget::changedByUser, this, &MUserGraphElementListWidget::changedByUser);
    }
    connect(ui->addQuestionElement, &QLabel::linkActivated, this, &MUserGraphElementListWidget::addElementWidget);
}

MUserGraphElementListWidget::~MUserGraphElementListWidget()
{
    // The rows own their elements; the toolkit deletes the rows.
    elementList.Clear();
}

QList<MUserGraphElementWidget*> MUserGraphElementListWidget::elementWidgets() const
{
    // The search follows the order in which children were added, and a new row is added last to
    // both the children and elementList, so the same index means the same row in both.
    return findChildren<MUserGraphElementWidget*>();
}

void MUserGraphElementListWidget::addElementWidget()
{
    auto* box = qobject_cast<QVBoxLayout*>(layout());
    if (!box)
        return;
    auto* row = new MUserGraphElementWidget(this);
    // The last layout item stays last: with 3 items in the box, the row goes in at index 2.
    box->insertWidget(box->count() - 1, row);
    elementList.Add(&row->element);
    // This writes the colour into the new element as well as the swatch, so the two agree from the
    // start.
    row->setColor(ColorFromElement(defaultColor));
    connect(row, &MUserGraphElementWidget::changedByUser, this, &MUserGraphElementListWidget::changedByUser);
}

void MUserGraphElementListWidget::updateControls()
{
    for (MUserGraphElementWidget* row : elementWidgets())
        row->updateControls();
}

void MUserGraphElementListWidget::setAllColors(int32_t colour)
{
    // The colour passes through QColor and back, so the element keeps its low 24 bits and the top
    // byte becomes 0.
    for (MUserGraphElementWidget* row : elementWidgets())
        row->setColor(ColorFromElement(colour));
}

void MUserGraphElementListWidget::setElements(const MUserGraphElementList& elements)
{
    const int n = elements.GetCount();
    while (elementWidgets().size() < n) {
        // addElementWidget() returns without a row when the layout is not a vertical box; an
        // unchanged count ends the loop, which would otherwise run forever.
        const int before = elementWidgets().size();
        addElementWidget();
        if (elementWidgets().size() == before)
            break;
    }
    const QList<MUserGraphElementWidget*> rows = elementWidgets();
    // The second bound matters after that early end, when there are fewer rows than elements.
    // Elements are copied into the rows, so the addresses in elementList stay valid.
    for (int i = 0; i < n && i < rows.size(); ++i)
        rows[i]->setElement(*elements.GetAt(i));
}
