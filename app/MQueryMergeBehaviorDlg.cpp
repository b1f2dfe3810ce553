// MQueryMergeBehaviorDlg: asks how another worksheet is merged into the open one.
#include "MQueryMergeBehaviorDlg.h"

#include "MPreferences.h"
#include "MPrompts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>

// Offers two ways of merging and a box to keep the choice. AskMergeMethod is the usual way in: it
// returns a stored method at once and runs the dialog only when the record holds 2. The answer for
// this merge and the value to store are worked out separately, so a choice can be used once
// without being remembered.
MQueryMergeBehaviorDlg::MQueryMergeBehaviorDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName("MQueryMergeBehaviorDlg");
    setWindowTitle(tr("Merge Method"));
    resize(400, 112);

    m_organize = new QRadioButton(tr("Group similar topics together"), this);
    m_organize->setObjectName("organize");
    m_organize->setChecked(true);
    m_append = new QRadioButton(tr("Place the assignments end to end"), this);
    m_append->setObjectName("append");
    auto* choices = new QButtonGroup(this);
    choices->addButton(m_organize);
    choices->addButton(m_append);

    m_remember = new QCheckBox(tr("Always do it this way"), this);
    m_remember->setObjectName("remember");
    auto* rememberRow = new QHBoxLayout;
    // Indents the check box under the two choices.
    rememberRow->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rememberRow->addWidget(m_remember);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName("buttonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_organize);
    layout->addWidget(m_append);
    layout->addLayout(rememberRow);
    layout->addWidget(buttons);
}

int32_t MQueryMergeBehaviorDlg::MergeAnswer() const
{
    // The buttons exclude each other and one starts checked, so "not append" means grouping.
    return m_append->isChecked() ? 1 : 0;
}

int32_t MQueryMergeBehaviorDlg::MergeMethodToStore() const
{
    return m_remember->isChecked() ? MergeAnswer() : 2;
}

int32_t MQueryMergeBehaviorDlg::AskMergeMethod(MPreferences& preferences, QWidget* parent)
{
    // Any value but 2 is returned as it stands, without a question.
    if (preferences.m_mergeMethod != 2)
        return preferences.m_mergeMethod;
    MQueryMergeBehaviorDlg dialog(parent);
    // Through the prompts, so that a scripted answer can stand in for the user.
    if (MPrompts::Current()->ExecDialog(&dialog) != QDialog::Accepted)
        return 3;
    // Not saved here; the next Save stores the change.
    preferences.m_mergeMethod = dialog.MergeMethodToStore();
    return dialog.MergeAnswer();
}
