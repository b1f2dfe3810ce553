// MDiffAppMVTOptions: the Mean Value Theorem form and its presets.
#include "MDiffAppMVTOptions.h"

#include "MDiffAppMVTGenerator.h"

// Fills in the shared twin form for the Mean Value Theorem. The base constructor builds the
// widgets from these strings, whose order must match MMeanValueFormNames; the presets then turn
// the fourth kind on for hard only.
MDiffAppMVTOptions::MDiffAppMVTOptions(QWidget* parent)
    : MDiffAppMeanValueOptions(
          MDiffAppMVTGenerator::Fields(), "MDiffAppMVTOptions",
          {"Applications of Differentiation -  Mean Value Theorem", "label_53", "buttonGroup27", "label_54",
           "buttonGroup28", "label_55",
           "Find values of c that satisfy the Mean Value Theorem  \n(Theorem can be applied to all problems)",
           "Find values of c or explain why The MVT cannot be applied \n(Theorem can be applied to most problems)",
           "IDC_CHECK_CHAIN", "Rational exponent"},
          parent)
{
    SetMeanValuePresets({MDiffAppMVTGenerator::FourthKindField, 0, 0, 1});
}
