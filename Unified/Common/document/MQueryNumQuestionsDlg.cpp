// MQueryNumQuestionsDlg: asks for the total number of questions the worksheet is scaled to.
#include "MQueryNumQuestionsDlg.h"

#include "ui_MQueryNumQuestionsDlg.h"

#include <QtGui/QValidator>
#include <QtWidgets/QPushButton>

// Asks for a count and keeps the OK button in step with what is typed. The validator holds the
// range, 1 to 100 until SetQuestionRange replaces it, and the text slot puts each new text to it.
// GetRequestedCount parses the field afresh and does not check the range.
MQueryNumQuestionsDlg::MQueryNumQuestionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new Ui::MQueryNumQuestionsDlg)
    , m_validator(nullptr)
    , m_minimumShown(false)
{
    // The validator exists before setupUi connects the text slot by name.
    m_validator = new QIntValidator(1, 100, this);
    m_form->setupUi(this);
    m_form->numQuestions->setValidator(m_validator);
    m_form->errorMsg->setText(QString());
    m_form->errorMsg->setStyleSheet(QStringLiteral("QLabel{color:blue;}"));
}

MQueryNumQuestionsDlg::~MQueryNumQuestionsDlg()
{
    delete m_form;
}

void MQueryNumQuestionsDlg::SetQuestionRange(int32_t minimum, int32_t current, int32_t maximum)
{
    m_validator->setRange(minimum, maximum);
    m_form->numQuestions->setText(QString::number(current));
    m_form->numQuestions->selectAll();
    // Called directly because setText emits no textChanged when the text stays the same, while the
    // range may have changed.
    on_numQuestions_textChanged(m_form->numQuestions->text());
}

int32_t MQueryNumQuestionsDlg::GetRequestedCount() const
{
    bool ok = false;
    const int32_t n = m_form->numQuestions->text().toInt(&ok, 10);
    return ok ? n : 0;
}

void MQueryNumQuestionsDlg::on_numQuestions_textChanged(const QString& text)
{
    QString probe = text;
    int at = 0;
    const bool acceptable = m_validator->validate(probe, at) == QValidator::Acceptable;
    if (QPushButton* ok = m_form->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(acceptable);
    if (!acceptable) {
        bool isInteger = false;
        const int32_t n = text.toInt(&isInteger, 10);
        // With a minimum of 10, typing the "1" of "12" already sets the flag; an empty field is no
        // integer and does not.
        if (isInteger && n < m_validator->bottom())
            m_minimumShown = true;
    }
    if (m_minimumShown)
        m_form->errorMsg->setText(tr("Minimum is %1").arg(m_validator->bottom()));
}
