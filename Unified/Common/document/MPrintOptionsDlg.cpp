// MPrintOptionsDlg: the "Printing Options" dialog: what to print, the answers' form and the versions.
#include "MPrintOptionsDlg.h"

#include "ui_MPrintOptionsDlg.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QRegularExpressionValidator>

namespace {

// The combo-box order of "toPrint".
constexpr int kJustTheAssignment = 1;
constexpr int kJustTheAnswers = 2;

} // namespace

MPrintOptionsDlg::MPrintOptionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new Ui::MPrintOptionsDlg)
{
    // setupUi connects the on_ slots by name, so it comes before loadOptions: a stored choice that
    // changes the index of toPrint then also sets whether ansFormat is enabled.
    m_form->setupUi(this);
    loadOptions();
    // Storing hangs on accepted, so a dialog that is cancelled does not write its choices.
    connect(this, &QDialog::accepted, this, &MPrintOptionsDlg::storeOptions);
    m_form->numVersions->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]")), this));
    resize(sizeHint());
}

MPrintOptionsDlg::~MPrintOptionsDlg()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_form;
}

void MPrintOptionsDlg::loadOptions()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    // The second argument is what a key not yet stored yields, so a first run starts at entry 0
    // with format 2, no scrambling and regeneration on.
    m_form->toPrint->setCurrentIndex(settings.value(QStringLiteral("WhatToPrint"), 0).toInt());
    m_form->ansFormat->setCurrentIndex(settings.value(QStringLiteral("ansFormat"), 2).toInt());
    m_form->scrambleChoices->setChecked(settings.value(QStringLiteral("scrambleChoices"), false).toBool());
    m_form->scrambleQuestions->setChecked(settings.value(QStringLiteral("scrambleQuestions"), false).toBool());
    m_form->regenQuestions->setChecked(settings.value(QStringLiteral("regenQuestions"), true).toBool());
    settings.endGroup();
}

void MPrintOptionsDlg::storeOptions()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    settings.setValue(QStringLiteral("WhatToPrint"), m_form->toPrint->currentIndex());
    settings.setValue(QStringLiteral("ansFormat"), m_form->ansFormat->currentIndex());
    settings.setValue(QStringLiteral("scrambleChoices"), m_form->scrambleChoices->isChecked());
    settings.setValue(QStringLiteral("scrambleQuestions"), m_form->scrambleQuestions->isChecked());
    settings.setValue(QStringLiteral("regenQuestions"), m_form->regenQuestions->isChecked());
    settings.endGroup();
}

void MPrintOptionsDlg::on_toPrint_currentIndexChanged(int index)
{
    // The format is only greyed out and keeps its index, so AnswerMode has to test toPrint itself.
    m_form->ansFormat->setEnabled(index != kJustTheAssignment);
}

void MPrintOptionsDlg::on_numVersions_textChanged(const QString& text)
{
    bool isNumber = false;
    const int n = text.toInt(&isNumber, 10);
    // "12" enables the box; "1" and an empty field disable it, since one version leaves nothing to
    // vary.
    m_form->variationBox->setEnabled(isNumber && n != 1);
}

int32_t MPrintOptionsDlg::NumVersions() const
{
    bool isNumber = false;
    const int n = m_form->numVersions->text().toInt(&isNumber, 10);
    return isNumber ? n : 1;
}

int32_t MPrintOptionsDlg::AnswerMode() const
{
    if (m_form->toPrint->currentIndex() == kJustTheAssignment)
        return 3;
    const int format = m_form->ansFormat->currentIndex();
    // The combo box index is the mode itself; an index outside 0 to 2, such as -1 for no
    // selection, counts as no answers.
    return format >= 0 && format <= 2 ? format : 3;
}

bool MPrintOptionsDlg::PrintsAssignment() const
{
    return m_form->toPrint->currentIndex() != kJustTheAnswers;
}

bool MPrintOptionsDlg::SaveEachVersion() const
{
    return m_form->saveVersions->isChecked();
}

int32_t MPrintOptionsDlg::VariationFlags() const
{
    if (m_form->regenQuestions->isChecked())
        return 1;
    // The two boxes add up as bits: both checked give 6, none gives 0. Regeneration has already
    // returned 1 above, whatever the scramble boxes hold.
    return (m_form->scrambleQuestions->isChecked() ? 2 : 0) + (m_form->scrambleChoices->isChecked() ? 4 : 0);
}
