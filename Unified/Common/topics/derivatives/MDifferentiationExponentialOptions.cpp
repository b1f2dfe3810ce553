// MDifferentiationExponentialOptions: the form.
#include "MDifferentiationExponentialOptions.h"

#include "MDifferentiationExponentialGenerator.h"

// Lays out the option form for natural logarithm and base e derivatives from the shared rows of
// its base class, giving them its own label and group names.
MDifferentiationExponentialOptions::MDifferentiationExponentialOptions(QWidget* parent)
    : MLogExpDerivativeOptions(MDifferentiationExponentialGenerator::Fields(), "MDifferentiationExponentialOptions",
                               parent)
{
    SetFormSize(QSize(1016, 674));
    setWindowTitle(Translated("Differentiation -  Natural Logarithms and Exponentials"));
    const MLogExpFormNames names{"label_30", "buttonGroup13", "label_31", "buttonGroup14", "label_34", "buttonGroup15",
                                 "label_36", "label_35", "label_37", "Natural logarithms", "Base e exponentials"};
    AddOptionRows(names);
    // Only coefficient and exponent sizes are offered, as the base is fixed at e; the other-base
    // form adds a base size.
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_32"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, "label_33"}},
               40);
    AddComplexityGroup(names);
    FinishForm();
}
