// MDiffAppRollesMVTOptions: the Rolle's Theorem form and its presets.
#include "MDiffAppRollesMVTOptions.h"

#include "MDiffAppRollesMVTGenerator.h"

// Supplies the Rolle's Theorem labels, wording and field table to the shared mean value form, then
// sets its presets. The two long labels separate problems where the theorem can be applied from a
// mix that includes cases to explain.
MDiffAppRollesMVTOptions::MDiffAppRollesMVTOptions(QWidget* parent)
    : MDiffAppMeanValueOptions(
          MDiffAppRollesMVTGenerator::Fields(), "MDiffAppRollesMVTOptions",
          {"Applications of Differentiation -  Rolle's Theorem", "label_50", "buttonGroup25", "label_51",
           "buttonGroup26", "label_52",
           "Find values of c that satisfy Rolle's Theorem  \n(Theorem can be applied to all problems)",
           "Find values of c or explain why Rolle's Theorem cannot be applied \n(Theorem can be applied to most "
           "problems)",
           "IDC_CHECK_TRIG", "Trigonometric"},
          parent)
{
    SetMeanValuePresets({MDiffAppRollesMVTGenerator::FourthKindField, 0, 0, 0});
}
