// MPreferencePageLayout: spacious or tight question layout, chosen by picture.
#include "MPreferencePageLayout.h"

#include "ui_MPreferencePageLayout.h"

#include "MPreferences.h"
#include "PreferenceImages.h"

// Chooses between two layouts by picture button. A click writes 0 or 1 to the working copy, and
// fillControls checks the matching button at construction and after the defaults are restored.
MPreferencePageLayout::MPreferencePageLayout(MPreferences* workingCopy, QWidget* parent)
    : MPreferencePage(workingCopy, parent)
    , m_ui(new Ui::MPreferencePageLayout)
{
    m_ui->setupUi(this);
    // Other ratios keep the icons from the form.
    if (devicePixelRatio() == 2) {
        UseDoubleResolutionIcon(m_ui->spacious, ":/res/Images/Default-Layout-2x.png");
        UseDoubleResolutionIcon(m_ui->tight, ":/res/Images/Tight-Layout-2x.png");
    }
    fillControls();
}

MPreferencePageLayout::~MPreferencePageLayout()
{
    delete m_ui;
}

void MPreferencePageLayout::fillControls()
{
    (m_preferences->m_tightLayout != 0 ? m_ui->tight : m_ui->spacious)->setChecked(true);
}

void MPreferencePageLayout::restoreDefaults()
{
    MPreferences defaults;
    defaults.SetDefaults();
    // The one field this page owns; the rest of the shared working copy is left alone.
    m_preferences->m_tightLayout = defaults.m_tightLayout;
    fillControls();
}

void MPreferencePageLayout::on_spacious_clicked()
{
    m_preferences->m_tightLayout = 0;
}

void MPreferencePageLayout::on_tight_clicked()
{
    // fillControls treats any non-zero value as tight.
    m_preferences->m_tightLayout = 1;
}
