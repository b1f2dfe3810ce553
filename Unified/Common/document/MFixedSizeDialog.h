// MFixedSizeDialog: the base of the small dialogs that are not resized and show no context-help button.
#pragma once

#include <QtWidgets/QDialog>

class MFixedSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MFixedSizeDialog(QWidget* parent = nullptr);
};
