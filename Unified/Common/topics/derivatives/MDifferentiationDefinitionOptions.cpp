// MDifferentiationDefinitionOptions: the form, the kind rule and the presets.
#include "MDifferentiationDefinitionOptions.h"

#include "MDifferentiationDefinitionGenerator.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace definition_options {
using G = MDifferentiationDefinitionGenerator;
} // namespace definition_options

// Lays out the option form for derivatives by definition and keeps at least one function kind
// checked. The constructor adds the notation row, the letters box and the kind grid, sets the
// presets and ends with FinishForm. UpdateControls applies the one-kind minimum to the same five
// fields that the presets set.
MDifferentiationDefinitionOptions::MDifferentiationDefinitionOptions(QWidget* parent)
    : MTopicOptions(definition_options::G::Fields(), "MDifferentiationDefinitionOptions", parent)
{
    SetFormSize(QSize(897, 617));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated("Differentiation -  Definition of the Derivative"));

    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", "label_38", "buttonGroup14");
    AddLettersBox();

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setSpacing(3);
    AddLabel(column, box, "Functions:", "label_39");
    // The control names are the ones the generator's field table gives its kind flags, so a name
    // has to change in both places. All entries sit in column 0, one per row.
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_LINEAR", "Linear", 0, 0},
                  {"IDC_CHECK_SQUARE", "Quadratic (ax\u00B2+c)", 1, 0},
                  {"IDC_CHECK_FULL_QUADRATIC", "Quadratic (ax\u00B2+bx+c)", 2, 0},
                  {"IDC_CHECK_ROOT", "Square root: Requires rationalizing numerator", 3, 0},
                  {"IDC_CHECK_QUOTIENT", "Rational: Requires adding expressions with unlike denominators", 4, 0}});

    using G = definition_options::G;
    // Easy and Medium allow a single kind each, while Hard allows three, from which the generator
    // picks one at random for each question.
    SetPresets({
        // field                Easy Medium Hard
        {G::LinearField,        1,   0,     0},
        {G::SquareField,        0,   1,     0},
        {G::FullQuadraticField, 0,   0,     1},
        {G::SquareRootField,    0,   0,     1},
        {G::RationalField,      0,   0,     1},
    });

    FinishForm();
}

void MDifferentiationDefinitionOptions::UpdateControls()
{
    using G = definition_options::G;
    UpdateData(true);
    // Linear is the fallback here and in the generator's MendKinds, so the form and a stored
    // record without a kind end up alike.
    KeepOneChecked({G::LinearField, G::SquareField, G::FullQuadraticField, G::SquareRootField, G::RationalField},
                   G::LinearField);
}
