// MColorPickerWidget: the 20 x 20 colour swatch of a graph element; a click opens the colour dialog.
#include "MColorPickerWidget.h"

#include "MColorDialogs.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

namespace MColorPickerWidgetForm {

// Paints a fixed square in the current colour and lets the user replace it through the colour
// dialog. Both setColor and an accepted dialog store the colour and repaint, but the dialog path
// alone emits changedByUser, so code that loads a colour does not hear its own change.
constexpr int Side = 20;

} // namespace MColorPickerWidgetForm

MColorPickerWidget::MColorPickerWidget(QWidget* parent)
    : QWidget(parent)
{
    using MColorPickerWidgetForm::Side;
    setObjectName(QStringLiteral("MColorPickerWidget"));
    resize(Side, Side);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(Side, Side);
    setMaximumSize(Side, Side);
}

void MColorPickerWidget::setColor(const QColor& value)
{
    color = value;
    update();
}

QSize MColorPickerWidget::sizeHint() const
{
    return QSize(MColorPickerWidgetForm::Side, MColorPickerWidgetForm::Side);
}

void MColorPickerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget that took the press also gets the release, wherever the pointer is by then;
    // letting go outside the swatch cancels the click.
    if (!rect().contains(event->pos()))
        return;
    QColor chosen;
    if (!MColorDialogs::Current()->ChooseColor(this, color, &chosen))
        return;
    color = chosen;
    update();
    emit changedByUser(color);
}

void MColorPickerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color);
    // Drawn after the fill, which covers the whole rectangle and would hide the frame.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Box;
    frame.lineWidth = 1;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}
