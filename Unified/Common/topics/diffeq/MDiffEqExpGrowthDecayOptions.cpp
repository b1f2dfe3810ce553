// MDiffEqExpGrowthDecayOptions: the form, the graph and provide rules and the presets.
#include "MDiffEqExpGrowthDecayOptions.h"

#include "MDiffEqExpGrowthDecayGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace growth_decay_options {

using G = MDiffEqExpGrowthDecayGenerator;

// The layout is made without a parent. It gets an owner once addLayout places it in another
// layout, so every result has to be added somewhere in the form.
template <class Layout>
Layout* NamedLayout(const char* name)
{
    auto* layout = new Layout;
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

// A row of the column: a fixed 10-pixel indent, the inner layout, a stretch.
void AddIndented(QVBoxLayout* column, const char* rowName, QLayout* inner)
{
    QHBoxLayout* row = NamedLayout<QHBoxLayout>(rowName);
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addLayout(inner);
    row->addStretch();
    column->addLayout(row);
}

// The gap is fixed at 6 pixels high, so it keeps its size when the dialog is stretched.
void AddGap(QVBoxLayout* column)
{
    column->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

} // namespace growth_decay_options

// Builds the form from top to bottom, each row being filled before it is added to its column. The
// button texts are listed in the order of the stored values: for the answers, setup, numeric and
// both stand as 0, 1 and 2 in the generator's Answers enum. Moving a button therefore means
// changing the presets and the rules in UpdateControls too.
MDiffEqExpGrowthDecayOptions::MDiffEqExpGrowthDecayOptions(QWidget* parent)
    : MDiffEqOptions(growth_decay_options::G::Fields(), "MDiffEqExpGrowthDecayOptions", parent)
{
    using namespace growth_decay_options;
    SetFormSize(QSize(1001, 619));
    SetPreviewMinimum(QSize(550, 550));
    setWindowTitle(Translated(G::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    QVBoxLayout* column = OptionsLayout();
    column->setObjectName("verticalLayout_2");
    AddLabel(column, options, "Answers:", "label_9");
    QHBoxLayout* answers = NamedLayout<QHBoxLayout>("horizontalLayout_8");
    answers->setSpacing(12);
    AddRadioButtons(answers, options, "buttonGroupAnswers",
                    {{"radioButtonAnswerExact", "Possible setup"},
                     {"radioButtonAnswerApproximate", "Numeric"},
                     {"radioButtonAnswerBoth", "Both"}});
    AddIndented(column, "horizontalLayout_9", answers);
    // This row repeats the indent and stretch of AddIndented by hand, because the check boxes go
    // straight into the row without an inner layout.
    QHBoxLayout* graphs = NamedLayout<QHBoxLayout>("horizontalLayout_5");
    graphs->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    graphs->addWidget(NewCheckBox("checkBoxGraph", Translated("Provide a blank graph"), options));
    graphs->addWidget(NewCheckBox("checkBoxFunction", Translated("Provide a graph of the function"), options));
    graphs->addStretch();
    column->addLayout(graphs);

    QVBoxLayout* complexity = nullptr;
    // NewGroup hands back the layout of the new group through complexity, which is null until
    // then, so nothing can be added to it before this call.
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", complexity);
    complexity->setObjectName("verticalLayout_4");
    AddLabel(complexity, box, "Problem type:", "label_10");
    QHBoxLayout* type = NamedLayout<QHBoxLayout>("horizontalLayout_3");
    AddRadioButtons(type, box, "buttonGroupGrowthOrDecay",
                    {{"radioButtonProblemGrowth", "Growth"},
                     {"radioButtonProblemDecay", "Decay"},
                     {"radioButtonProblemEither", "Either"}});
    AddIndented(complexity, "horizontalLayout_4", type);
    AddGap(complexity);
    AddLabel(complexity, box, "Provide:", "label_11");
    QVBoxLayout* provide = NamedLayout<QVBoxLayout>("verticalLayout");
    provide->setSpacing(0);
    AddRadioButtons(provide, box, "buttonGroupProvide",
                    {{"radioButtonProvideRateQuantity", "Rate and quantity"},
                     {"radioButtonProvideRate", "Rate"},
                     {"radioButtonProvideTwoQuantities", "Quantities at different t values"},
                     {"radioButtonProvideTimeFactor", "Factor change in quantity and change in t"}});
    AddIndented(complexity, "horizontalLayout", provide);
    AddGap(complexity);
    AddLabel(complexity, box, "Determine:", "label");
    QVBoxLayout* determine = NamedLayout<QVBoxLayout>("verticalLayout_3");
    determine->setSpacing(0);
    AddRadioButtons(determine, box, "buttonGroupDetermine",
                    {{"radioButtonDetermineQuantity", "Quantity at greater t value"},
                     {"radioButtonDetermineQuantityPast", "Quantity at lesser t value"},
                     {"radioButtonDetermineTime", "Change in t for quantity to be reached"},
                     {"radioButtonDetermineTimeFactor", "Change in t for factor change in quantity"},
                     {"radioButtonDetermineRate", "Rate"}});
    AddIndented(complexity, "horizontalLayout_2", determine);

    // The numbers are button positions: Hard is either problem type (2), quantities at different t
    // values (2) and the quantity at the greater t value (0). The provide and determine of a
    // column must be a pair that Allowed accepts, or the next UpdateControls changes the
    // determine.
    SetPresets({
        // field              Easy Medium Hard
        {G::ProblemTypeField, 0,   2,     2},
        {G::ProvideField,     0,   0,     2},
        {G::DetermineField,   0,   2,     0},
    });

    FinishForm();
}

void MDiffEqExpGrowthDecayOptions::UpdateControls()
{
    using G = growth_decay_options::G;
    // The controls are read first, so that the rules below work on the current choices and not on
    // older settings.
    UpdateData(true);
    // The setting is cleared as well as the box disabled, so a greyed box does not stay ticked.
    // Ticking the blank graph again leaves the function graph off until it is chosen anew.
    if (!m_settings.Int(G::BlankGraphField))
        m_settings.SetInt(G::FunctionGraphField, 0);
    if (QWidget* function = Control(G::FunctionGraphField))
        function->setEnabled(m_settings.Int(G::BlankGraphField) != 0);
    const int provide = m_settings.Int(G::ProvideField);
    // The provide wins over the determine: only the determine is moved when the two do not fit.
    m_settings.SetInt(G::DetermineField, G::CorrectedDetermine(provide, m_settings.Int(G::DetermineField)));
    // The bound is the number of determine buttons made in the constructor, and both must change
    // together.
    for (int determine = 0; determine < 5; ++determine) {
        if (QRadioButton* button = RadioButton(G::DetermineField, determine))
            button->setEnabled(G::Allowed(provide, determine));
    }
    // Writing back comes last, so the controls show the corrected determine and the cleared
    // function graph.
    UpdateData(false);
}
