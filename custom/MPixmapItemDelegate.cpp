// MPixmapItemDelegate: draws a combo box item as the picture in its user data, centred, with margins.
#include "MPixmapItemDelegate.h"

#include <QtGui/QPainter>

QPixmap PixmapFromVariant(const QVariant& data)
{
    if (data.canConvert<QPixmap>())
        return data.value<QPixmap>();
    return QPixmap();
}

QPoint CentredPixmapOrigin(const QRect& rect, const QSize& size)
{
    // QRect's right() is left + width - 1, so both halves work on inclusive corners. A rectangle
    // 100 wide from 0 and a picture 20 wide give 99 / 2 - 19 / 2 = 49 - 9 = 40, which leaves 40
    // pixels free on either side.
    return QPoint((rect.left() + rect.right()) / 2 - (size.width() - 1) / 2,
                  (rect.top() + rect.bottom()) / 2 - (size.height() - 1) / 2);
}

MPixmapItemDelegate::MPixmapItemDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void MPixmapItemDelegate::setMargins(int horizontal, int vertical)
{
    horizontalMargin = horizontal;
    verticalMargin = vertical;
}

void MPixmapItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    // The base class goes first because it fills the item's background, selection included, which
    // would otherwise cover the picture.
    QItemDelegate::paint(painter, option, index);
    const QPixmap pixmap = PixmapFromVariant(index.data(Qt::UserRole));
    if (pixmap.isNull())
        return;
    painter->drawPixmap(CentredPixmapOrigin(option.rect, pixmap.size()), pixmap);
}

QSize MPixmapItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // An empty picture has size 0 x 0, which leaves just the margins.
    const QSize size = PixmapFromVariant(index.data(Qt::UserRole)).size();
    return QSize(size.width() + 2 * horizontalMargin, size.height() + 2 * verticalMargin);
}
