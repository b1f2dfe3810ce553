// MJustAHeadingDlg: the "Not a Topic" notice, shown when a chapter heading of the topic catalogue is activated.
#pragma once

#include "MFixedSizeDialog.h"

namespace Ui {
class MJustAHeadingDlg;
}

// Accepting it with "Don't show this again" ticked turns the preference "WarnOnHeadingClick" off and saves the
// preferences; closing it any other way leaves the preference alone.
class MJustAHeadingDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MJustAHeadingDlg(QWidget* parent = nullptr);
    ~MJustAHeadingDlg() override;

private slots:
    void on_MJustAHeadingDlg_accepted();

private:
    Ui::MJustAHeadingDlg* m_form;
};
