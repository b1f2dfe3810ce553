// MDifferentiationExponentialOtherBaseOptions: the form.
#include "MDifferentiationExponentialOtherBaseOptions.h"

#include "MDifferentiationExponentialOtherBaseGenerator.h"

// Lays out the option form for other-base logarithm and exponential derivatives from the shared
// rows of its base class, with its own label and group names.
MDifferentiationExponentialOtherBaseOptions::MDifferentiationExponentialOtherBaseOptions(QWidget* parent)
    : MLogExpDerivativeOptions(MDifferentiationExponentialOtherBaseGenerator::Fields(),
                               "MDifferentiationExponentialOtherBaseOptions", parent)
{
    SetFormSize(QSize(1016, 674));
    setWindowTitle(Translated("Differentiation -  Other Base Logarithms and Exponentials"));
    const MLogExpFormNames names{"label_2", "buttonGroup1", "label_3", "buttonGroup2", "label_7", "buttonGroup3",
                                 "label_9", "label_8", "label_10", "Logarithms", "Exponentials"};
    AddOptionRows(names);
    // Base size comes first and has no counterpart in the natural logarithm form; the coefficient
    // and exponent rows use the same control names in both.
    AddSizeRow({{"Base size:", "IDC_COMBO_BASE_SIZE", 50, "label_4"},
                {"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_5"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, "label_6"}},
               40);
    AddComplexityGroup(names);
    FinishForm();
}
