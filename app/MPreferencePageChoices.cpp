// MPreferencePageChoices: the defaults of multiple-choice questions: choices shown, "None of these", letters, scrambling.
#include "MPreferencePageChoices.h"

#include "ui_MPreferencePageChoices.h"

#include "MPreferences.h"
#include "MPrompts.h"

#include <QtCore/QRegExp>
#include <QtCore/QSettings>
#include <QtGui/QRegExpValidator>

#include <algorithm>

namespace {

// Edits the number of choices, the "None of these" setting, scrambling and the answer letters in
// the working copy. The slots write user changes there at once, while fillControls carries values
// back to the controls and corrects those that do not fit together. Changing a combo box row from
// code also fires its slot, so filling the controls can write to the working copy as well. The two
// radio buttons decide whether the letters come from the preset list or the free text; that choice
// lives in QSettings, not in the preferences.
QString WithoutSeparators(QString text)
{
    text.remove(' ');
    text.remove('-');
    return text;
}

} // namespace

MPreferencePageChoices::MPreferencePageChoices(MPreferences* workingCopy, QWidget* parent)
    : MPreferencePage(workingCopy, parent)
    , m_ui(new Ui::MPreferencePageChoices)
{
    m_ui->setupUi(this);
    // Five letters, an optional blank, hyphen and blank, five letters; any prefix may be typed.
    m_validator = new QRegExpValidator(
        QRegExp("[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][ ]?[-]?[ ]?[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]",
                Qt::CaseSensitive, QRegExp::RegExp),
        this);
    m_ui->customLetters->setValidator(m_validator);
    // The radio button must be set before fillControls runs, because fillControls reads it to
    // decide where to show the letters.
    if (QSettings().value("Defaults/CustomLetters", false).toBool())
        m_ui->customLettersRadio->setChecked(true);
    fillControls();
}

MPreferencePageChoices::~MPreferencePageChoices()
{
    // The button's state has to be read before the form is deleted.
    QSettings().setValue("Defaults/CustomLetters", m_ui->customLettersRadio->isChecked());
    delete m_ui;
}

void MPreferencePageChoices::fillControls()
{
    // A count outside 2 to 5 comes only from an edited settings store: the nearest count is kept.
    m_preferences->m_numChoices = std::min(5, std::max(2, m_preferences->m_numChoices));
    // Row 0 stands for two choices, so a count of 4 selects row 2. A changed row enters
    // on_numChoices_currentIndexChanged, which calls fillControls again; that inner call finds the
    // row already set, so the recursion ends.
    m_ui->numChoices->setCurrentIndex(m_preferences->m_numChoices - 2);
    m_ui->alwaysChangeAnswers->setChecked(m_preferences->m_scramble != 0);
    // With two choices "None of these" is not offered, and its stored value is cleared too. Going
    // from three choices to two and back therefore does not bring the old setting back.
    if (m_ui->numChoices->currentIndex() <= 0) {
        m_ui->noneOfThese->setEnabled(false);
        m_preferences->m_noneOfThese = 0;
        m_ui->noneOfThese->setCurrentIndex(0);
    } else {
        m_ui->noneOfThese->setEnabled(true);
        const int32_t none = m_preferences->m_noneOfThese;
        // Any stored value other than 0 or 1 is shown as row 2.
        m_ui->noneOfThese->setCurrentIndex(none == 0 ? 0 : none == 1 ? 1 : 2);
    }
    if (m_ui->presetLettersRadio->isChecked()) {
        const int index = m_ui->letterChoices->findText(m_preferences->m_letters.ToQString());
        // Letters that are not in the preset list leave the current row as it is.
        if (index >= 0)
            m_ui->letterChoices->setCurrentIndex(index);
    } else {
        // setText does not emit textEdited, so showing the letters neither rewrites them nor moves
        // the radio button.
        m_ui->customLetters->setText(m_preferences->m_letters.ToQString());
    }
}

void MPreferencePageChoices::restoreDefaults()
{
    MPreferences defaults;
    defaults.SetDefaults();
    m_preferences->m_numChoices = defaults.m_numChoices;
    m_preferences->m_letters = defaults.m_letters;
    m_preferences->m_scramble = defaults.m_scramble;
    m_preferences->m_noneOfThese = defaults.m_noneOfThese;
    // The preset button comes first so that fillControls looks the default letters up in the list
    // instead of putting them into the custom field.
    m_ui->presetLettersRadio->setChecked(true);
    m_ui->customLetters->clear();
    fillControls();
}

bool MPreferencePageChoices::okToAccept()
{
    // "ABCDE - PQRST" counts as 10 once its blanks and hyphen are gone and is accepted; "ABC"
    // counts as 3 and keeps the dialog open. The count matters only while the custom button is
    // chosen.
    const int count = WithoutSeparators(m_ui->customLetters->text()).size();
    if (!m_ui->customLettersRadio->isChecked() || count == 5 || count == 10)
        return true;
    MPrompts::Current()->Warning(nullptr, tr("Multiple Choice Custom Letters"),
                                 tr("The multiple-choice letters you entered will not be used.  You must enter\n"
                                    "five characters (like \"ABCDE\") or ten characters (like \"ABCDE - PQSRT\")"));
    return false;
}

void MPreferencePageChoices::on_numChoices_currentIndexChanged(int index)
{
    // Qt reports -1 when a combo box has no current row.
    if (index < 0)
        return;
    m_preferences->m_numChoices = index + 2;
    // Refilling makes the "None of these" box follow the new count.
    fillControls();
}

void MPreferencePageChoices::on_noneOfThese_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_preferences->m_noneOfThese = index;
}

void MPreferencePageChoices::on_alwaysChangeAnswers_clicked(bool checked)
{
    m_preferences->m_scramble = checked ? 1 : 0;
}

void MPreferencePageChoices::on_presetLettersRadio_clicked(bool)
{
    m_preferences->m_letters = CString(m_ui->letterChoices->currentText());
}

void MPreferencePageChoices::on_letterChoices_currentIndexChanged(int)
{
    // Picking a preset switches away from custom letters, even if the custom button was chosen
    // before.
    m_ui->presetLettersRadio->setChecked(true);
    m_preferences->m_letters = CString(m_ui->letterChoices->currentText());
}

void MPreferencePageChoices::on_customLettersRadio_clicked(bool)
{
    // The letters change only when the custom text is edited.
}

void MPreferencePageChoices::on_customLetters_textEdited(const QString& text)
{
    m_ui->customLettersRadio->setChecked(true);
    // Up to eight characters are stored without separators, longer text as typed: "ABCDE - "
    // becomes "ABCDE", while "ABCDE - P" stays whole. Unfinished text is stored too; okToAccept is
    // what stops OK from closing on it.
    m_preferences->m_letters = CString(text.size() <= 8 ? WithoutSeparators(text) : text);
}
