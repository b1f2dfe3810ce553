// MMathListWidget: a row of typeset items with alignment, padding and a background colour.
#pragma once

#include "MMathList.h"

#include <QtGui/QRgb>
#include <QtWidgets/QWidget>

// Alignment bits: 1 left, 2 right, 4 horizontal centre, 8 top, 0x20 bottom, 0x40 vertical centre.
class MMathListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MMathListWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    const MMathList& list() const { return m_list; }
    int alignment() const { return m_alignment; }
    int padding() const { return m_padding; }
    int zoom() const { return m_zoom; }
    QRgb backgroundColor() const { return m_background; }

public slots:
    void setList(MMathList list);
    void setAlignment(int laAlignment);
    void setZoom(int zoom);
    void setPadding(int padding);
    void setBackgroundColor(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb m_background = 0xFFFFFFFF;
    int m_padding = 4;
    int m_alignment = 9;
    int m_zoom = 100;
    mutable MMathList m_list;
};
