// MColorPickerWidget: the 20 x 20 colour swatch of a graph element; a click opens the colour dialog.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// Shows its colour with a box frame; the dialog runs through MColorDialogs.
class MColorPickerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MColorPickerWidget(QWidget* parent = nullptr);

    QColor colorValue() const { return color; }
    // Stores and repaints; emits nothing.
    void setColor(const QColor& value);

    QSize sizeHint() const override;

signals:
    // The colour the user accepted in the dialog.
    void changedByUser(QColor color);

protected:
    // Any button released over the swatch opens the dialog on the current colour.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color{ 255, 255, 255, 255 };
};
