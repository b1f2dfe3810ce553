// MPixmapComboBox: a combo box whose items are pictures only, drawn from each item's user data.
#pragma once

#include <QtWidgets/QComboBox>

// Items hold a QPixmap under Qt::UserRole, an empty text and no icon; MPixmapItemDelegate draws the list.
class MPixmapComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MPixmapComboBox(QWidget* parent = nullptr);

protected:
    // The style's frame and button, then the current item's picture centred in the text area.
    void paintEvent(QPaintEvent* event) override;
};
