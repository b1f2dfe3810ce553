// MQueryLengthDlg: asks whether a worksheet that cannot get as short as asked takes its shortest length
// or rounds up to whole pages.
#pragma once

#include "MFixedSizeDialog.h"

#include <cstdint>

class QAbstractButton;

namespace Ui {
class MQueryLengthDlg;
}

// Ends with RoundUpResult (Yes), ShortestResult (No) or 0 (Cancel or closed).
class MQueryLengthDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int ShortestResult = 910;
    static constexpr int RoundUpResult = 911;

    explicit MQueryLengthDlg(QWidget* parent = nullptr);
    ~MQueryLengthDlg() override;

    // shortest in pages (2.5); pages the whole number Yes rounds up to.
    void SetLength(double shortest, int32_t pages);

private slots:
    void onButtonClicked(QAbstractButton* button);

private:
    Ui::MQueryLengthDlg* m_form;
};
