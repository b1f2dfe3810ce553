// MPixmapComboBox: a combo box whose items are pictures only, drawn from each item's user data.
#include "MPixmapComboBox.h"

#include "MPixmapItemDelegate.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

MPixmapComboBox::MPixmapComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void MPixmapComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    // The text area, clear of the frame and of the drop-down button on the right.
    const QRect area = option.rect.adjusted(4, 2, -18, -2);
    painter.setClipRect(area, Qt::ReplaceClip);
    const QPixmap pixmap = PixmapFromVariant(itemData(currentIndex(), Qt::UserRole));
    if (!pixmap.isNull())
        painter.drawPixmap(CentredPixmapOrigin(area, pixmap.size()), pixmap);
}
