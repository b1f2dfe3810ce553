// MDifferentiationInstROCOptions: the four find modes, the interval rule and the presets.
#include "MDifferentiationInstROCOptions.h"

#include "MDifferentiationInstROCGenerator.h"

#include <QtWidgets/QComboBox>

namespace instroc_options {
using G = MDifferentiationInstROCGenerator;
} // namespace instroc_options

// The button order must match FindMode, because the index of the checked button is the value the
// generator switches on: 0 the rate, 1 both rates, 2 the tangent, 3 both lines.
MDifferentiationInstROCOptions::MDifferentiationInstROCOptions(QWidget* parent)
    : MDifferentiationSecantsOptions(
          instroc_options::G::Fields(), "MDifferentiationInstROCOptions",
          "Differentiation - Instantaneous Rates of Change",
          {"label_54", "buttonGroup23", "label_55", "label_56", "buttonGroup24", "label_57"},
          {{"IDC_RADIO_INSTANTANEOUS_RATE", "The instantaneous rate of change"},
           {"IDC_RADIO_BOTH_RATES", "The average and instantaneous rates of change"},
           {"IDC_RADIO_TANGENT", "The tangent line"},
           {"IDC_RADIO_BOTH_LINES", "The secant line and tangent line"}},
          parent)
{
    using G = instroc_options::G;
    // PresetKeep leaves the user's interval size alone in Easy and Medium, whose modes 0 and 2
    // disable that combo. Hard uses mode 3, which shows two points, and sets the size itself.
    SetPresets({
        // field               Easy        Medium      Hard
        {G::QuadraticField,    1,          1,          1},
        {G::RationalField,     0,          1,          1},
        {G::FindWhatField,     0,          2,          3},
        {G::IntervalSizeField, PresetKeep, PresetKeep, "< .5"},
    });
}

void MDifferentiationInstROCOptions::UpdateControls()
{
    using G = instroc_options::G;
    UpdateData(true);
    const int32_t mode = m_settings.Int(G::FindWhatField);
    if (QComboBox* interval = ComboBox(G::IntervalSizeField))
        interval->setEnabled(mode == G::BothRates || mode == G::BothLines);
    ApplyRatesRules();
}
