// MIntegrationKindsOptions: the graph row, the three groups of kinds and their rules.
#include "MIntegrationKindsOptions.h"

#include "MDefiniteIntegrandBuilder.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// Extends the definite integral form with a row of two graph boxes and, through a separate call to
// AddKindGroups, with the check boxes for the kinds of integrand. The kinds are found by their
// offset from m_firstKindField, so a topic's table must hold those flags in one unbroken run.
// UpdateControls hands over to ApplyKindAndGraphRules, which keeps at least one kind ticked and
// applies the rule for the two graph fields.
MIntegrationKindsOptions::MIntegrationKindsOptions(const MTopicFieldTable& table, const char* className,
                                                   const char* title, int firstKindField, int blankGraphField,
                                                   int functionGraphField, QWidget* parent)
    : MIntegrationDefiniteOptions(table, className, title, nullptr, parent)
    , m_firstKindField(firstKindField)
    , m_blankGraph(blankGraphField)
    , m_functionGraph(functionGraphField)
{
    auto* graphs = new QHBoxLayout;
    // The group box is looked up by object name, so the base constructor must have created it
    // under this name; findChild gives null otherwise.
    auto* options = findChild<QGroupBox*>("groupBox_Options");
    graphs->addWidget(NewCheckBox("IDC_CHECK_GRAPH", Translated("Provide a blank graph"), options));
    graphs->addWidget(NewCheckBox("IDC_CHECK_FUNCTION2", Translated("Provide a graph of the function"), options));
    // The stretch takes up the spare width and keeps both boxes at the left.
    graphs->addStretch();
    OptionsLayout()->addLayout(graphs);
}

void MIntegrationKindsOptions::AddKindGroups(int firstLabel)
{
    // The three headings take consecutive numbers: firstLabel = 40 gives label_40, label_41 and
    // label_42. A topic has to leave all three free.
    const QByteArray one = "label_" + QByteArray::number(firstLabel);
    const QByteArray two = "label_" + QByteArray::number(firstLabel + 1);
    const QByteArray three = "label_" + QByteArray::number(firstLabel + 2);
    AddComplexityLabel("Functions that can be integrated over one interval:", one.constData());
    AddCheckGrid(m_complexity, m_complexityGroup,
                 {{"IDC_CHECK_LINEAR", "Linear", 0, 0},
                  {"IDC_CHECK_QUADRATIC", "Quadratic", 0, 1},
                  {"IDC_CHECK_CUBIC", "Cubic", 0, 2},
                  {"IDC_CHECK_QUARTIC", "Quartic", 0, 3},
                  {"IDC_CHECK_QUINTIC", "Quintic", 0, 4}});
    // A second grid under the same heading: its rows and columns count from 0 again, so these
    // wider captions do not have to share the five columns above.
    AddCheckGrid(m_complexity, m_complexityGroup,
                 {{"IDC_CHECK_RATIONAL_EXPONENT", "Rational exponent", 0, 0},
                  {"IDC_CHECK_RATIONAL_EXPONENT_SUBS", "Rational exponent w/ substitution", 0, 1},
                  {"IDC_CHECK_RATIONAL", "Rational", 1, 0},
                  {"IDC_CHECK_RATIONAL_SUBS", "Rational w/ substitution", 1, 1},
                  {"IDC_CHECK_RATIONAL_LN", "Rational (resulting in ln)", 2, 0},
                  {"IDC_CHECK_RATIONAL_LN_SUBS", "Rational (ln) w/ substitution", 2, 1},
                  {"IDC_CHECK_EXPONENTIAL", "Exponential", 3, 0},
                  {"IDC_CHECK_EXPONENTIAL_SUBS", "Exponential w/ substitution", 3, 1},
                  {"IDC_CHECK_TRIG", "Trigonometric", 4, 0},
                  {"IDC_CHECK_INVERSE_TRIG", "Results in inverse trigonometric", 5, 0}});
    AddComplexityLabel("Functions that must be integrated over two intervals and summed:", two.constData());
    AddCheckGrid(m_complexity, m_complexityGroup,
                 {{"IDC_CHECK_LINEAR_ABS", "Linear with absolute value", 0, 0},
                  {"IDC_CHECK_PIECEWISE_LINEAR", "Piecewise with two linears", 0, 1},
                  {"IDC_CHECK_PIECEWISE_LINEAR_QUAD", "Piecewise with linear and quadratic", 1, 0, 2}});
    AddComplexityLabel("Functions that must be integrated over three intervals and summed:", three.constData());
    AddCheckGrid(m_complexity, m_complexityGroup, {{"IDC_CHECK_QUADRATIC_ABS", "Quadratic with absolute value", 0, 0}});
}

int MIntegrationKindsOptions::FieldOfKind(int kind) const
{
    // KindField translates a kind into its offset among the flags, so callers need not assume that
    // kinds and fields are numbered alike.
    return m_firstKindField + MDefiniteIntegrandBuilder::KindField(kind);
}

void MIntegrationKindsOptions::ApplyKindAndGraphRules()
{
    UpdateData(true);
    bool any = false;
    // Walks the offsets directly, without FieldOfKind, since the order does not matter when asking
    // whether any flag is set.
    for (int i = 0; i < IntegrandKindCount; ++i)
        any = any || m_settings.Int(m_firstKindField + i) != 0;
    if (!any) {
        // The linear kind is the fallback. If the form has no box for it, nothing is checked and
        // the selection stays empty.
        if (QCheckBox* linear = CheckBox(FieldOfKind(IntegrandLinear)))
            linear->setChecked(true);
    }
    ApplyGraphRule(m_blankGraph, m_functionGraph);
    // Ticking a box changes the control but not m_settings, which was read before. This second
    // read brings in the linear fallback and whatever the graph rule changed.
    UpdateData(true);
}

void MIntegrationKindsOptions::UpdateControls()
{
    // A subclass that overrides this must call ApplyKindAndGraphRules itself to keep the shared
    // rules.
    ApplyKindAndGraphRules();
}
