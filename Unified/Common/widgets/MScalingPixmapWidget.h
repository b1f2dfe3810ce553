// MScalingPixmapWidget: one picture scaled to the widget under an aspect-ratio mode, sharp at any pixel ratio.
#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

// The picture is drawn from the widget's top-left corner; the size hint is the picture's logical size.
class MScalingPixmapWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_Pixmap READ pixmap WRITE setPixmap DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit MScalingPixmapWidget(QWidget* parent = nullptr);
    ~MScalingPixmapWidget() override;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

    QPixmap pixmap() const { return m_Pixmap; }
    void setPixmap(const QPixmap& pixmap);
    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectRatioMode; }
    void setAspectRatioMode(Qt::AspectRatioMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture's pixel size over its device pixel ratio, rounded.
    QSize LogicalSize() const;

    QPixmap m_Pixmap;
    Qt::AspectRatioMode m_aspectRatioMode = Qt::KeepAspectRatio;
};
