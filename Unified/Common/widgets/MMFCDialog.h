// MMFCDialog: the base of option dialogs, binding their controls to plain member variables.
#pragma once

#include "CDataExchange.h"

#include <QtWidgets/QDialog>

// DoDataExchange lists every control with its variable; UpdateData runs the list one way.
class MMFCDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MMFCDialog(QWidget* parent = nullptr);

    // True: controls into variables; false: variables into controls.
    virtual void UpdateData(bool saving);
    virtual void DoDataExchange(CDataExchange* dx);

public slots:
    void onAccepted();
};
