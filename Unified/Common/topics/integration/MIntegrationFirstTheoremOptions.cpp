// MIntegrationFirstTheoremOptions: the form and the presets.
#include "MIntegrationFirstTheoremOptions.h"

#include "MIntegrationFirstTheoremGenerator.h"

namespace integration_first_theorem_options {

using G = MIntegrationFirstTheoremGenerator;

} // namespace integration_first_theorem_options

// Sets up the dialog for choosing integrand kinds, leaving most of the layout to the base class.
// The constructor hands the base the field numbers of the first kind, the blank graph and the
// function graph, so these must agree with the generator's enum. AddKindGroups then creates the
// kind controls, and the presets address each kind through FieldOfKind instead of a fixed number.
// FinishForm comes last, once controls and presets exist.
MIntegrationFirstTheoremOptions::MIntegrationFirstTheoremOptions(QWidget* parent)
    : MIntegrationKindsOptions(integration_first_theorem_options::G::Fields(), "MIntegrationFirstTheoremOptions",
                               "Definite Integration - First Fundamental Theorem of Calculus",
                               integration_first_theorem_options::G::FirstKindField,
                               integration_first_theorem_options::G::BlankGraphField,
                               integration_first_theorem_options::G::FunctionGraphField, parent)
{
    SetFormSize(QSize(902, 617));
    AddKindGroups(51);

    // Each kind is ticked in exactly one column: 3 at Easy, 6 at Medium and 10 at Hard, 19 in all.
    // The levels therefore don't build on each other; Hard unticks the linear integrand that Easy
    // ticks. A new kind needs a row here, with at least one level that ticks it if a preset is to
    // offer it.
    SetPresets({
        // field                                         Easy Medium Hard
        {FieldOfKind(IntegrandLinear),                   1,   0,     0},
        {FieldOfKind(IntegrandQuadratic),                1,   0,     0},
        {FieldOfKind(IntegrandCubic),                    1,   0,     0},
        {FieldOfKind(IntegrandQuartic),                  0,   1,     0},
        {FieldOfKind(IntegrandQuintic),                  0,   1,     0},
        {FieldOfKind(IntegrandRational),                 0,   1,     0},
        {FieldOfKind(IntegrandRationalExponent),         0,   1,     0},
        {FieldOfKind(IntegrandTrig),                     0,   0,     1},
        {FieldOfKind(IntegrandLinearAbs),                0,   0,     1},
        {FieldOfKind(IntegrandPiecewiseLinear),          0,   0,     1},
        {FieldOfKind(IntegrandPiecewiseLinearQuadratic), 0,   0,     1},
        {FieldOfKind(IntegrandQuadraticAbs),             0,   0,     1},
        {FieldOfKind(IntegrandRationalLn),               0,   1,     0},
        {FieldOfKind(IntegrandExponential),              0,   1,     0},
        {FieldOfKind(IntegrandRationalExponentSubs),     0,   0,     1},
        {FieldOfKind(IntegrandRationalSubs),             0,   0,     1},
        {FieldOfKind(IntegrandRationalLnSubs),           0,   0,     1},
        {FieldOfKind(IntegrandExponentialSubs),          0,   0,     1},
        {FieldOfKind(IntegrandInverseTrig),              0,   0,     1},
    });

    FinishForm();
}
