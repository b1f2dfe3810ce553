// MQueryLengthDlg: asks whether a worksheet that cannot get as short as asked takes its shortest length
// or rounds up to whole pages.
#include "MQueryLengthDlg.h"

#include "ui_MQueryLengthDlg.h"

#include <QtWidgets/QPushButton>

// Puts a choice between two lengths to the user and turns the button pressed into the dialog's
// result code. SetLength writes both lengths into the question and onto the Yes and No buttons,
// and onButtonClicked ends the dialog with the code that belongs to the button.
MQueryLengthDlg::MQueryLengthDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new Ui::MQueryLengthDlg)
{
    m_form->setupUi(this);
    connect(m_form->buttonBox, &QDialogButtonBox::clicked, this, &MQueryLengthDlg::onButtonClicked);
}

MQueryLengthDlg::~MQueryLengthDlg()
{
    delete m_form;
}

void MQueryLengthDlg::SetLength(double shortest, int32_t pages)
{
    // Two decimals at all times: 2.5 reads "2.50", the same in the question and on the No button.
    const QString shortestText = QString::number(shortest, 'f', 2);
    m_form->label->setText(tr("The shortest the assignment can be is %1 pages.").arg(shortestText) + QLatin1Char('\n')
                           + tr("Would you like to make it that length or round up to %n page(s)?", nullptr, pages));
    m_form->buttonBox->button(QDialogButtonBox::Yes)->setText(tr("%n page(s)", nullptr, pages));
    m_form->buttonBox->button(QDialogButtonBox::No)->setText(tr("%1 pages").arg(shortestText));
}

void MQueryLengthDlg::onButtonClicked(QAbstractButton* button)
{
    switch (m_form->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Yes:
        done(RoundUpResult);
        break;
    case QDialogButtonBox::No:
        done(ShortestResult);
        break;
    // Any other button ends with 0, the value of QDialog::Rejected.
    default:
        done(0);
        break;
    }
}
