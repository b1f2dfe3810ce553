// MClickableLabel: a label that reports every mouse press on it.
#pragma once

#include <QtWidgets/QLabel>

class MClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    // Whatever the button.
    void mousePressEvent(QMouseEvent* event) override;
};
