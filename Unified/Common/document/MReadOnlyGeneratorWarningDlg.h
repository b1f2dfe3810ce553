// MReadOnlyGeneratorWarningDlg: the "Read-Only Questions" notice, shown after reading a worksheet that kept read-only question sets.
#pragma once

#include "MFixedSizeDialog.h"

namespace Ui {
class MReadOnlyGeneratorWarningDlg;
}

// Accepting it with "Don't show this again" ticked turns the preference "ShowReadOnlyNotice" off and saves the
// preferences; closing it any other way leaves the preference alone.
class MReadOnlyGeneratorWarningDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorWarningDlg(QWidget* parent = nullptr);
    ~MReadOnlyGeneratorWarningDlg() override;

private slots:
    void on_MReadOnlyGeneratorWarningDlg_accepted();

private:
    Ui::MReadOnlyGeneratorWarningDlg* m_form;
};
