// MRegenerateFailedDlg: "Possibilities Exhausted", asked when a set runs out of distinct questions.
#include "MRegenerateFailedDlg.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

// Builds the message box in code: a word-wrapped label above an OK and a retry button. A caller
// sets the count through setNumGenerated, which composes the text and, once the known bound is
// reached, takes the retry button away for good. Both buttons report through buttonClicked, which
// turns the click into the dialog's result code.
MRegenerateFailedDlg::MRegenerateFailedDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("MRegenerateFailedDlg");
    setWindowTitle(tr("Possibilities Exhausted"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Retry, Qt::Horizontal, this);
    QPushButton* retry = m_buttons->button(QDialogButtonBox::Retry);
    retry->setText(tr("Keep trying..."));
    const int margin = style() ? style()->pixelMetric(QStyle::PM_ButtonMargin) : 6;
    const QSize hint = retry->sizeHint();
    // The button is widened by two margins on each side of its text: a hint of 80 with a margin of
    // 6 gives at least 104.
    retry->setMinimumSize(hint.width() + 4 * margin, hint.height());
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Retry is an accepting button too: the box's accepted() would end the dialog as OK right after
    // "Keep trying...", so both buttons end it here alone.
    connect(m_buttons, &QDialogButtonBox::clicked, this, &MRegenerateFailedDlg::buttonClicked);
    resize(409, 113);
}

void MRegenerateFailedDlg::setNumGenerated(int n)
{
    // A bound of -1 means unknown, so the retry button stays.
    setNumGenerated(n, -1);
}

void MRegenerateFailedDlg::setNumGenerated(int n, int distinctBound)
{
    // With a bound of 12, 12 questions count as reached and 11 do not. A bound of 0 is a real
    // bound, met even by 0 questions.
    const bool reached = distinctBound >= 0 && n >= distinctBound;
    QString text = tr("Only %n unique question(s) could be generated.", nullptr, n) + "\n\n";
    if (!reached) {
        text += tr("This must be near the theoretical maximum for the selected options.  To generate more "
                   "questions, relax the options or keep trying.");
    } else {
        // Nothing new can come of a retry, so none is offered, nor suggested.
        text += tr("This must be near the theoretical maximum for the selected options.  To generate more "
                   "questions, relax the options.")
                + "\n\n" + tr("With these options only %n different question(s) can be made.", nullptr, distinctBound);
        // The button is deleted rather than hidden, because offersKeepTrying tests whether it
        // exists. On a second call it is already gone, hence the null test; a later call with a
        // higher bound does not bring it back.
        if (QPushButton* retry = m_buttons->button(QDialogButtonBox::Retry)) {
            m_buttons->removeButton(retry);
            delete retry;
        }
    }
    m_label->setText(text);
}

bool MRegenerateFailedDlg::offersKeepTrying() const
{
    return m_buttons->button(QDialogButtonBox::Retry) != nullptr;
}

QString MRegenerateFailedDlg::text() const
{
    return m_label->text();
}

void MRegenerateFailedDlg::buttonClicked(QAbstractButton* button)
{
    // Once the retry button is removed the lookup returns null, so without the first test a null
    // argument would match it and end the dialog as a retry.
    if (button && button == m_buttons->button(QDialogButtonBox::Retry))
        done(KeepTryingResult);
    else if (button == m_buttons->button(QDialogButtonBox::Ok))
        done(QDialog::Accepted);
}
