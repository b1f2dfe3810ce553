// MReadOnlyGeneratorDlg: the option dialog of a read-only set: a note that it cannot be regenerated.
#include "MReadOnlyGeneratorDlg.h"

#include "ui_MReadOnlyGeneratorDlg.h"

MReadOnlyGeneratorDlg::MReadOnlyGeneratorDlg(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(std::make_unique<Ui::MReadOnlyGeneratorDlg>())
{
    m_ui->setupUi(this);
}

MReadOnlyGeneratorDlg::~MReadOnlyGeneratorDlg() = default;
