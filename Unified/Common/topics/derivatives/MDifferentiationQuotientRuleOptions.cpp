// MDifferentiationQuotientRuleOptions: the quotient rule's names and texts on the shared form.
#include "MDifferentiationQuotientRuleOptions.h"

#include "MDifferentiationQuotientRuleGenerator.h"

// Supplies the quotient rule's field table, object names and texts to the product rule dialog,
// whose protected constructor builds the whole form. The braced list fills FormTexts by position,
// so its entries must keep the order of that struct's members; the 40 is the gap between the size
// combos and the 0 the width of the spacer after the terms grid. The presets come from the shared
// form.
MDifferentiationQuotientRuleOptions::MDifferentiationQuotientRuleOptions(QWidget* parent)
    : MDifferentiationProductRuleOptions(MDifferentiationQuotientRuleGenerator::Fields(),
                                         {"MDifferentiationQuotientRuleOptions",
                                          "Differentiation -  Quotient Rule",
                                          "label_1",
                                          "buttonGroup1",
                                          "label_2",
                                          "buttonGroup2",
                                          "label_3",
                                          "label_4",
                                          40,
                                          "label_5",
                                          "Terms divided:",
                                          "buttonGroup3",
                                          {"One / two", "Two / two", "Three / two", "Any"},
                                          0,
                                          QSize(1016, 685)},
                                         parent)
{
}
