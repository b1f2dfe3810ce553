// MPreferencePageHeading: the default heading of new worksheets: title lines, the labelled lines, the version.
#include "MPreferencePageHeading.h"

#include "ui_MPreferencePageHeading.h"

#include "MPreferences.h"

#include <QtWidgets/QCheckBox>

namespace {

// A label edit decides the line's visibility until the line's box has been clicked.
void FollowLabel(const QString& text, bool boxClicked, int32_t& show, QCheckBox* box)
{
    // A clicked box keeps the user's choice from then on: the flags are set by clicks and are not
    // cleared again while the page lives.
    if (boxClicked)
        return;
    // Only a truly empty label hides the line; a single blank counts as text and shows it.
    show = text.isEmpty() ? 0 : 1;
    // setChecked does not emit clicked, so following the label does not count as the user's own
    // click.
    box->setChecked(show != 0);
}

} // namespace

// Edits the heading in the working copy. Four lines (name, date, period, additional) pair a label
// with a check box, and editing the label also runs FollowLabel, which may switch the line on or
// off. The title, the subtitle and the version line have no such pairing and are stored directly.
MPreferencePageHeading::MPreferencePageHeading(MPreferences* workingCopy, QWidget* parent)
    : MPreferencePage(workingCopy, parent)
    , m_ui(new Ui::MPreferencePageHeading)
{
    m_ui->setupUi(this);
    fillControls();
}

MPreferencePageHeading::~MPreferencePageHeading()
{
    delete m_ui;
}

void MPreferencePageHeading::fillControls()
{
    // The working copy holds the switches as integers; any non-zero value shows as checked, while
    // a click writes back exactly 0 or 1.
    m_ui->showNameLine->setChecked(m_preferences->m_nameLine != 0);
    m_ui->showDateLine->setChecked(m_preferences->m_dateLine != 0);
    m_ui->showPeriodLine->setChecked(m_preferences->m_periodLine != 0);
    m_ui->showAdditionalLine->setChecked(m_preferences->m_additionalLine != 0);
    m_ui->showVersionNumber->setChecked(m_preferences->m_versionLine != 0);
    // setText does not emit textEdited, so loading does not run FollowLabel. A stored line that
    // has a label but is switched off therefore stays off when the page opens.
    m_ui->subtitleLineEdit->setText(m_preferences->m_subtitle.ToQString());
    m_ui->titleLineEdit->setText(m_preferences->m_title.ToQString());
    m_ui->nameLineEdit->setText(m_preferences->m_nameLineLabel.ToQString());
    m_ui->dateLineEdit->setText(m_preferences->m_dateLineLabel.ToQString());
    m_ui->periodLineEdit->setText(m_preferences->m_periodLineLabel.ToQString());
    m_ui->additionalLineEdit->setText(m_preferences->m_additionalLineLabel.ToQString());
}

void MPreferencePageHeading::restoreDefaults()
{
    // Switches and labels are copied together, so the defaults may pair them freely; FollowLabel
    // is not consulted here.
    MPreferences defaults;
    defaults.SetDefaults();
    m_preferences->m_nameLine = defaults.m_nameLine;
    m_preferences->m_dateLine = defaults.m_dateLine;
    m_preferences->m_periodLine = defaults.m_periodLine;
    m_preferences->m_additionalLine = defaults.m_additionalLine;
    m_preferences->m_versionLine = defaults.m_versionLine;
    m_preferences->m_subtitle = defaults.m_subtitle;
    m_preferences->m_title = defaults.m_title;
    m_preferences->m_nameLineLabel = defaults.m_nameLineLabel;
    m_preferences->m_dateLineLabel = defaults.m_dateLineLabel;
    m_preferences->m_periodLineLabel = defaults.m_periodLineLabel;
    m_preferences->m_additionalLineLabel = defaults.m_additionalLineLabel;
    // The clicked flags are left alone: a line whose box was clicked before the defaults were
    // restored still does not follow its label afterwards.
    fillControls();
}

void MPreferencePageHeading::on_subtitleLineEdit_textEdited(const QString& text)
{
    // Empty text is stored as it is; no check box depends on it.
    m_preferences->m_subtitle = CString(text);
}

void MPreferencePageHeading::on_titleLineEdit_textEdited(const QString& text)
{
    m_preferences->m_title = CString(text);
}

void MPreferencePageHeading::on_showNameLine_clicked(bool checked)
{
    m_preferences->m_nameLine = checked ? 1 : 0;
    // Any click sets the flag, even a second one that returns the box to its first state.
    m_nameClicked = true;
}

void MPreferencePageHeading::on_showDateLine_clicked(bool checked)
{
    m_preferences->m_dateLine = checked ? 1 : 0;
    // Each line has a flag of its own, so clicking the date box leaves the other three lines
    // following their labels.
    m_dateClicked = true;
}

void MPreferencePageHeading::on_showPeriodLine_clicked(bool checked)
{
    m_preferences->m_periodLine = checked ? 1 : 0;
    m_periodClicked = true;
}

void MPreferencePageHeading::on_showAdditionalLine_clicked(bool checked)
{
    m_preferences->m_additionalLine = checked ? 1 : 0;
    m_additionalClicked = true;
}

void MPreferencePageHeading::on_showVersionNumber_clicked(bool checked)
{
    // The version line has no label to follow, so there is no flag to set.
    m_preferences->m_versionLine = checked ? 1 : 0;
}

void MPreferencePageHeading::on_nameLineEdit_textEdited(const QString& text)
{
    m_preferences->m_nameLineLabel = CString(text);
    // The switch is passed by reference, so FollowLabel writes the working copy and the box in one
    // go. The label itself is stored first, whether or not the box has been clicked.
    FollowLabel(text, m_nameClicked, m_preferences->m_nameLine, m_ui->showNameLine);
}

void MPreferencePageHeading::on_dateLineEdit_textEdited(const QString& text)
{
    m_preferences->m_dateLineLabel = CString(text);
    FollowLabel(text, m_dateClicked, m_preferences->m_dateLine, m_ui->showDateLine);
}

void MPreferencePageHeading::on_periodLineEdit_textEdited(const QString& text)
{
    m_preferences->m_periodLineLabel = CString(text);
    FollowLabel(text, m_periodClicked, m_preferences->m_periodLine, m_ui->showPeriodLine);
}

void MPreferencePageHeading::on_additionalLineEdit_textEdited(const QString& text)
{
    m_preferences->m_additionalLineLabel = CString(text);
    // Typing "S" into an empty label switches the line on, and deleting it switches the line off
    // again, as long as the box has not been clicked.
    FollowLabel(text, m_additionalClicked, m_preferences->m_additionalLine, m_ui->showAdditionalLine);
}
