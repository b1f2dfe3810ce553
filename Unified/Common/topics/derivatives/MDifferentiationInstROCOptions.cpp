// MDifferentiationInstROCOptions: the four find modes, the interval rule and the presets.
#include "MDifferentiationInstROCOptions.h"

#include "MDifferentiationInstROCGenerator.h"

#include <QtWidgets/QComboBox>

namespace instroc_options {
using G = MDifferentiationInstROCGenerator;
} // namespace instroc_options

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

void MDifferentiationInstROCOptions::setEasyOptions()
{
    SetPreset(1, 0, 0, nullptr);
}

void MDifferentiationInstROCOptions::setMediumOptions()
{
    SetPreset(1, 1, 2, nullptr);
}

void MDifferentiationInstROCOptions::setHardOptions()
{
    SetPreset(1, 1, 3, "< .5");
}
