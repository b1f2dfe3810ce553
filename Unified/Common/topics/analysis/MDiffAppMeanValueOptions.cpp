// MDiffAppMeanValueOptions: the twin form and its kind rules.
#include "MDiffAppMeanValueOptions.h"

#include "MDiffAppMeanValueGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace mean_value_options {
using G = MDiffAppMeanValueGenerator;
} // namespace mean_value_options

// Control names such as IDC_CHECK_QUADRATIC repeat those in MeanValueFields and must stay the same
// in both places, as they tie a widget to its field. What differs between the twins comes in
// through names.
MDiffAppMeanValueOptions::MDiffAppMeanValueOptions(const MTopicFieldTable& table, const char* className,
                                                   const MMeanValueFormNames& names, QWidget* parent)
    : MAnalysisOptions(table, className, parent)
{
    SetFormSize(QSize(1016, 635));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated(names.windowTitle));
    BeginOptionsGroup();
    AddNotationRow("y =", "f(x) =", names.notationLabel, names.notationGroup);
    AddLettersBox();
    AddGraphBoxes();

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    AddLabel(column, box, "For each problem:", names.problemLabel);
    auto* choices = new QVBoxLayout;
    choices->setContentsMargins(10, 0, 0, 0);
    AddRadioButtons(choices, box, names.problemGroup,
                    {{"IDC_RADIO_FIND_C", names.findText}, {"IDC_RADIO_BOTH", names.explainText}});
    column->addLayout(choices);
    AddLabel(column, box, "Functions:", names.functionsLabel);
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_QUADRATIC", "Quadratic", 0, 0},
                  {"IDC_CHECK_QUOTIENT", "Rational", 0, 1},
                  {"IDC_CHECK_CUBIC", "Cubic", 1, 0},
                  {names.fourthControl, names.fourthText, 1, 1}});
    FinishForm();
}

void MDiffAppMeanValueOptions::UpdateControls()
{
    using G = mean_value_options::G;
    UpdateData(true);
    const bool explain = m_settings.Int(G::ProblemKindField) == 1;
    for (int field : {G::QuadraticField, G::CubicField}) {
        if (QCheckBox* box = CheckBox(field)) {
            // Cleared as well as disabled, because a grey box left checked would still be read as
            // a chosen kind.
            if (explain)
                box->setChecked(false);
            box->setEnabled(!explain);
        }
    }
    // The first read was needed for the problem kind. This one picks up the boxes just cleared, so
    // that KeepOneChecked judges the present state of the form.
    UpdateData(true);
    // If clearing left no kind checked, explain mode falls back on the rational kind, as the
    // quadratic box is disabled then.
    KeepOneChecked({G::QuadraticField, G::CubicField, G::RationalField, G::FourthKindField},
                   explain ? G::RationalField : G::QuadraticField);
    ApplyGraphRule(G::BlankGraphField, G::FunctionGraphField);
}

void MDiffAppMeanValueOptions::SetMeanValuePresets(const MPresetRow& fourthKind)
{
    using G = mean_value_options::G;
    // fourthKind has the same layout, a field and its three values. Hard sets explain mode, so its
    // quadratic and cubic entries must be 0 to agree with UpdateControls.
    SetPresets({
        // field              Easy Medium Hard
        {G::QuadraticField,   1,   0,     0},
        {G::CubicField,       0,   1,     0},
        {G::RationalField,    0,   0,     1},
        {G::ProblemKindField, 0,   0,     1},
        fourthKind,
    });
}
