// MReadOnlyGeneratorDlg: the option dialog of a read-only set: a note that it cannot be regenerated.
#pragma once

#include "MQueryOptions.h"

#include <memory>

namespace Ui {
class MReadOnlyGeneratorDlg;
}

// Has none of the standard controls; it is never shown by the commands that open option dialogs.
class MReadOnlyGeneratorDlg : public MQueryOptions
{
public:
    explicit MReadOnlyGeneratorDlg(QWidget* parent = nullptr);
    ~MReadOnlyGeneratorDlg() override;

private:
    std::unique_ptr<Ui::MReadOnlyGeneratorDlg> m_ui;
};
