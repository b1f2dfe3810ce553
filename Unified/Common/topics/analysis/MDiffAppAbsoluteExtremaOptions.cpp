// MDiffAppAbsoluteExtremaOptions: the form, the presets and the enable rules.
#include "MDiffAppAbsoluteExtremaOptions.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"

#include <QtWidgets/QCheckBox>

namespace absolute_extrema_options {
using G = MDiffAppAbsoluteExtremaGenerator;
} // namespace absolute_extrema_options

// Lays out the option form for absolute extrema and keeps its boxes consistent. The constructor
// fixes sizes and title, lists the five interval choices in the order of the field's values 0 to
// 4, sets the presets and finishes the form; UpdateControls then applies the rules that tie one
// box to another.
MDiffAppAbsoluteExtremaOptions::MDiffAppAbsoluteExtremaOptions(QWidget* parent)
    : MAnalysisOptions(absolute_extrema_options::G::Fields(), "MDiffAppAbsoluteExtremaOptions", parent)
{
    SetFormSize(QSize(897, 617));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated("Applications of Differentiation -  Absolute Extrema"));
    BuildAnalysisForm({"label_4", "buttonGroup3", "label_5",
                       "For each problem, find all points of absolute extrema over:", "buttonGroup4", "label_6",
                       "Simple trigonometric"},
                      {{"IDC_RADIO_CLOSED", "A closed interval"},
                       {"IDC_RADIO_OPEN", "An open interval"},
                       {"IDC_RADIO_HALF", "A half open interval"},
                       {"IDC_RADIO_ALL", "An interval involving infinity"},
                       {"IDC_RADIO_ANY", "Any"}});
    SetAnalysisPresets({absolute_extrema_options::G::IntervalKindField, 0, 0, 4});
    FinishForm();
}

void MDiffAppAbsoluteExtremaOptions::UpdateControls()
{
    using G = absolute_extrema_options::G;
    MAnalysisOptions::UpdateControls();
    if (QCheckBox* trig = CheckBox(G::TrigonometricField)) {
        // Value 3 is the fourth radio button, the interval involving infinity.
        const bool infinite = m_settings.Int(G::IntervalKindField) == 3;
        // Only an infinite interval clears the box; choosing another kind enables it again but
        // does not tick it.
        if (infinite)
            trig->setChecked(false);
        trig->setEnabled(!infinite);
    }
    // A trigonometric box just cleared counts as cleared below.
    UpdateData(true);
    KeepOneKind();
    ApplyGraphRule(G::BlankGraphField, G::FunctionGraphField);
}
