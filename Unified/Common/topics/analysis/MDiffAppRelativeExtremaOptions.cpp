// MDiffAppRelativeExtremaOptions: the form, the presets and the enable rules.
#include "MDiffAppRelativeExtremaOptions.h"

#include "MDiffAppRelativeExtremaGenerator.h"

#include <QtWidgets/QRadioButton>

namespace relative_extrema_options {
using G = MDiffAppRelativeExtremaGenerator;
} // namespace relative_extrema_options

// Builds the relative extrema form and keeps its choices consistent. The constructor sets the
// sizes and title, builds the form, applies the presets and finishes it. UpdateControls runs the
// shared rules and KeepOneKind first, then reads the kinds from m_settings to decide whether the
// second presence choice is open.
MDiffAppRelativeExtremaOptions::MDiffAppRelativeExtremaOptions(QWidget* parent)
    : MAnalysisOptions(relative_extrema_options::G::Fields(), "MDiffAppRelativeExtremaOptions", parent)
{
    SetFormSize(QSize(897, 617));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated("Applications of Differentiation -  Relative Extrema"));
    BuildAnalysisForm({"label_1", "buttonGroup1", "label_2",
                       "For each problem, find all points of relative extrema, where:", "buttonGroup2", "label_3",
                       "Trigonometric"},
                      {{"IDC_RADIO_ALL", "All problems have relative extrema"},
                       {"IDC_RADIO_SOME", "Some problems do not have relative extrema"}});
    SetAnalysisPresets({relative_extrema_options::G::ExtremaPresenceField, 0, 0, 0});
    FinishForm();
}

void MDiffAppRelativeExtremaOptions::UpdateControls()
{
    using G = relative_extrema_options::G;
    MAnalysisOptions::UpdateControls();
    KeepOneKind();
    const bool someCanLack = m_settings.Int(G::CubicField) || m_settings.Int(G::RationalField)
                             || m_settings.Int(G::RationalExpEasyField) || m_settings.Int(G::TrigonometricField);
    QRadioButton* some = RadioButton(G::ExtremaPresenceField, 1);
    // If the selected kinds cannot lack extrema, the first button is checked before the second is
    // disabled, so the disabled button does not remain the selected one. With the cubic kind on,
    // both stay available.
    if (some) {
        if (!someCanLack)
            RadioButton(G::ExtremaPresenceField, 0)->setChecked(true);
        some->setEnabled(someCanLack);
    }
    ApplyGraphRule(G::BlankGraphField, G::FunctionGraphField);
}
