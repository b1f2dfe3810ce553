// MPreferencePageFunctions: how formulas write the greatest-integer function, combinatorics and vectors.
#include "MPreferencePageFunctions.h"

#include "ui_MPreferencePageFunctions.h"

#include "MPreferences.h"
#include "PreferenceImages.h"

// Offers three independent formula styles as picture buttons. A click stores the button's number
// in the working copy, and fillControls translates the stored numbers back into checked buttons,
// so the two mappings must stay in step. restoreDefaults changes the numbers first and then
// refills the buttons.
MPreferencePageFunctions::MPreferencePageFunctions(MPreferences* workingCopy, QWidget* parent)
    : MPreferencePage(workingCopy, parent)
    , m_ui(new Ui::MPreferencePageFunctions)
{
    m_ui->setupUi(this);
    // Only a ratio of exactly 2 swaps the pictures; a ratio of 1 or 3 keeps the icons the form set
    // up.
    if (devicePixelRatio() == 2) {
        UseDoubleResolutionIcon(m_ui->floor, ":/res/Images/StyleFloor 2x.png");
        UseDoubleResolutionIcon(m_ui->bracket, ":/res/Images/StyleBracket 2x.png");
        UseDoubleResolutionIcon(m_ui->hollow, ":/res/Images/StyleHollow 2x.png");
        UseDoubleResolutionIcon(m_ui->combSubscript, ":/res/Images/Combinatorics-Subscript 2x.png");
        UseDoubleResolutionIcon(m_ui->combFunction, ":/res/Images/Combinatorics-Function 2x.png");
        UseDoubleResolutionIcon(m_ui->vectBold, ":/res/Images/VectorBold 2x.png");
        UseDoubleResolutionIcon(m_ui->vectArrow, ":/res/Images/VectorArrow 2x.png");
    }
    fillControls();
}

MPreferencePageFunctions::~MPreferencePageFunctions()
{
    delete m_ui;
}

void MPreferencePageFunctions::fillControls()
{
    // 3 is floor, 1 is bracket, and anything else shows as hollow. A stored 0 thus checks hollow
    // but stays 0 until a button is clicked, since setChecked does not emit clicked.
    const int32_t style = m_preferences->m_greatIntStyle;
    (style == 3 ? m_ui->floor : style == 1 ? m_ui->bracket : m_ui->hollow)->setChecked(true);
    (m_preferences->m_combinatoricsStyle != 0 ? m_ui->combFunction : m_ui->combSubscript)->setChecked(true);
    (m_preferences->m_vectorStyle != 0 ? m_ui->vectArrow : m_ui->vectBold)->setChecked(true);
}

void MPreferencePageFunctions::restoreDefaults()
{
    // Only this page's three fields are copied, so edits made by other pages in the shared working
    // copy survive.
    MPreferences defaults;
    defaults.SetDefaults();
    m_preferences->m_greatIntStyle = defaults.m_greatIntStyle;
    m_preferences->m_combinatoricsStyle = defaults.m_combinatoricsStyle;
    m_preferences->m_vectorStyle = defaults.m_vectorStyle;
    fillControls();
}

void MPreferencePageFunctions::on_floor_clicked()
{
    m_preferences->m_greatIntStyle = 3;
}

void MPreferencePageFunctions::on_bracket_clicked()
{
    m_preferences->m_greatIntStyle = 1;
}

void MPreferencePageFunctions::on_hollow_clicked()
{
    // Hollow has a number of its own, 2, although fillControls would also show it for unknown
    // values.
    m_preferences->m_greatIntStyle = 2;
}

void MPreferencePageFunctions::on_combSubscript_clicked()
{
    m_preferences->m_combinatoricsStyle = 0;
}

void MPreferencePageFunctions::on_combFunction_clicked()
{
    // fillControls reads any non-zero value as the function style; a click writes exactly 1.
    m_preferences->m_combinatoricsStyle = 1;
}

void MPreferencePageFunctions::on_vectBold_clicked()
{
    m_preferences->m_vectorStyle = 0;
}

void MPreferencePageFunctions::on_vectArrow_clicked()
{
    // As with combinatorics, zero selects the first button and any other value the second.
    m_preferences->m_vectorStyle = 1;
}
