// MClickableLabel: a label that reports every mouse press on it.
#include "MClickableLabel.h"

MClickableLabel::MClickableLabel(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
}

void MClickableLabel::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}
