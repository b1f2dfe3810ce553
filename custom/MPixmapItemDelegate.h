// MPixmapItemDelegate: draws a combo box item as the picture in its user data, centred, with margins.
#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QItemDelegate>

class QVariant;

// The picture of an item: the QPixmap in the data, or what the data converts to; else an empty picture.
QPixmap PixmapFromVariant(const QVariant& data);
// The top-left corner that centres a picture of that size in the rectangle, by its inclusive corners in
// integer arithmetic (truncating toward zero).
QPoint CentredPixmapOrigin(const QRect& rect, const QSize& size);

// Items keep their pictures under Qt::UserRole and have no text or icon.
class MPixmapItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit MPixmapItemDelegate(QObject* parent = nullptr);

    // Pixels added on each side of the picture in the size hint.
    void setMargins(int horizontal, int vertical);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int horizontalMargin = 0;
    int verticalMargin = 0;
};
