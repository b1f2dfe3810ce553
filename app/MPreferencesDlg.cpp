// MPreferencesDlg: the six pages of the user's defaults, edited on a working copy that only OK hands over.
#include "MPreferencesDlg.h"

#include "ui_MPreferencesDlg.h"

#include "MDocument.h"
#include "MHeading.h"
#include "MPreferencePageChoices.h"
#include "MPreferencePageFunctions.h"
#include "MPreferencePageGeneral.h"
#include "MPreferencePageHeading.h"
#include "MPreferencePageLayout.h"
#include "MPreferencePageMargins.h"
#include "MPrompts.h"
#include "PageSetupCheck.h"
#include "ProgramInfo.h"

#include <QtWidgets/QPushButton>

// Builds the preference pages on one shared working copy of the application's settings and applies
// that copy when the dialog is accepted. Each page edits the copy through its pointer, so
// cancelling leaves the application's settings alone. OK runs accept, which asks the pages in turn
// for consent; QDialog then emits accepted, and wasAccepted compares old settings with new,
// updates the open worksheet, overwrites the settings and saves them.
MPreferencesDlg::MPreferencesDlg(QWidget* parent)
    : QDialog(parent)
    , m_workingCopy(*MPreferences::Current())
    , m_ui(new Ui::MPreferencesDlg)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The same row order as the list.
    QStackedWidget* stack = m_ui->stackedWidget;
    stack->addWidget(new MPreferencePageGeneral(&m_workingCopy, this));
    stack->addWidget(new MPreferencePageHeading(&m_workingCopy, this));
    stack->addWidget(new MPreferencePageChoices(&m_workingCopy, this));
    stack->addWidget(new MPreferencePageMargins(&m_workingCopy, this));
    stack->addWidget(new MPreferencePageLayout(&m_workingCopy, this));
    stack->addWidget(new MPreferencePageFunctions(&m_workingCopy, this));
    connect(m_ui->buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &MPreferencesDlg::onRestoreDefaults_clicked);
    // The list row is used directly as the stack index, so a page inserted on one side needs its
    // counterpart on the other.
    connect(m_ui->listWidget, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    connect(this, &QDialog::accepted, this, &MPreferencesDlg::wasAccepted);
}

MPreferencesDlg::~MPreferencesDlg()
{
    delete m_ui;
}

MPreferencePage* MPreferencesDlg::page(int index) const
{
    return qobject_cast<MPreferencePage*>(m_ui->stackedWidget->widget(index));
}

void MPreferencesDlg::accept()
{
    // The first page that objects is brought to the front and the dialog stays open.
    // QDialog::accept is not reached then, so nothing is applied.
    for (int i = 0; i < m_ui->stackedWidget->count(); ++i) {
        MPreferencePage* p = page(i);
        if (p && !p->okToAccept()) {
            m_ui->stackedWidget->setCurrentIndex(i);
            return;
        }
    }
    QDialog::accept();
}

void MPreferencesDlg::onRestoreDefaults_clicked()
{
    // The row is -1 while nothing is selected, and then no page is reset.
    const int row = m_ui->listWidget->currentRow();
    if (MPreferencePage* p = row >= 0 ? page(row) : nullptr)
        p->restoreDefaults();
}

void MPreferencesDlg::wasAccepted()
{
    MPreferences* applied = MPreferences::Current();
    MDocument* doc = MDocument::Current();

    // Default margins that leave no room to print on are refused as File > Page setup refuses them: the old
    // default page settings stay, and every other change is taken.
    if (!MarginsFitPaper(m_workingCopy.m_defaultPageSize, m_workingCopy.m_defaultPageOrientation,
                         m_workingCopy.m_margins)) {
        // QDialog hides itself before it emits accepted, so the warning prefers the dialog's
        // parent as its owner.
        MPrompts::Current()->Warning(parentWidget() ? parentWidget() : this, ProgramInfo::Current()->m_productNameTr,
                                     MarginsLeaveNoRoomMessage());
        // All three go back together, because the check judges their combination and not a single
        // value.
        m_workingCopy.m_margins = applied->m_margins;
        m_workingCopy.m_defaultPageSize = applied->m_defaultPageSize;
        m_workingCopy.m_defaultPageOrientation = applied->m_defaultPageOrientation;
    }

    // A worksheet whose heading the user has edited keeps it.
    const bool hasOldDefaultHeading = applied->CreateDefaultHeading().IsEqual(doc->GetHeading());
    const MHeading newHeading = m_workingCopy.CreateDefaultHeading();
    const bool headingChanged = !newHeading.IsEqual(applied->CreateDefaultHeading());
    if (hasOldDefaultHeading && headingChanged)
        doc->SetHeading(newHeading);

    // These differences must be taken before the assignment below; afterwards both records are
    // equal and no change would be seen.
    const bool choicesChanged = m_workingCopy.m_numChoices != applied->m_numChoices;
    const bool lettersChanged = m_workingCopy.m_letters != applied->m_letters;
    const bool layoutChanged = m_workingCopy.m_tightLayout != applied->m_tightLayout;

    *applied = m_workingCopy;

    doc->SetTightLayout(applied->m_tightLayout);
    if (layoutChanged)
        emit doc->changed();
    // Renumbering depends on the letters alone, while either change marks the worksheet modified.
    if (choicesChanged) {
        doc->SetShownChoicesAll(applied->m_numChoices);
        if (lettersChanged)
            doc->RenumberQuestions();
        doc->SetModified(true);
    } else if (lettersChanged) {
        doc->RenumberQuestions();
        doc->SetModified(true);
    }
    applied->Save();
}
