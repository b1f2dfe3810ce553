// MDiffAppOptimizationOptions: the form, the presets and the enable rules.
#include "MDiffAppOptimizationOptions.h"

#include "MDiffAppOptimizationGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace optimization_options {

using G = MDiffAppOptimizationGenerator;

// A row of the column indented by 10 pixels.
void AddIndentedWidget(QVBoxLayout* column, QWidget* widget)
{
    // The row has no parent until addLayout gives it to the column, which then takes ownership.
    // The fixed spacer makes the 10 pixel indent, and the stretch at the end takes up spare width
    // so the widget stays at the left.
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addWidget(widget);
    row->addStretch();
    column->addLayout(row);
}

} // namespace optimization_options

MDiffAppOptimizationOptions::MDiffAppOptimizationOptions(QWidget* parent)
    : MAnalysisOptions(optimization_options::G::Fields(), "MDiffAppOptimizationOptions", parent)
{
    using namespace optimization_options;
    SetFormSize(QSize(997, 667));
    SetPreviewMinimum(QSize(550, 600));
    setWindowTitle(Translated("Applications of Differentiation -  Optimization"));

    QGroupBox* options = BeginOptionsGroup();
    QVBoxLayout* column = OptionsLayout();
    AddLabel(column, options, "Answers:", "label_7");
    auto* answers = new QVBoxLayout;
    answers->setSpacing(0);
    AddRadioButtons(answers, options, "buttonGroup5",
                    {{"IDC_RADIO_NUMERIC", "Numeric answer only"},
                     {"IDC_RADIO_BOTH_ANSWERS", "Possible setup and numeric answer"}});
    // The same indent is built by hand here because AddIndentedWidget takes a widget, while the
    // radio buttons sit in a layout of their own.
    auto* answersRow = new QHBoxLayout;
    answersRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    answersRow->addLayout(answers);
    answersRow->addStretch();
    column->addLayout(answersRow);
    column->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addWidget(NewCheckBox("IDC_CHECK_SKETCH_AREA",
                                  Translated("Provide explict blank area to sketch problem setup"), options));
    // The indent shows that this box depends on the sketch area box above it; UpdateControls
    // enforces that dependency.
    AddIndentedWidget(column, NewCheckBox("IDC_CHECK_SKETCH", Translated("Provide illustration of problem"), options));
    column->addWidget(NewCheckBox("IDC_CHECK_GRAPH",
                                  Translated("Provide blank graph to sketch function to be minimized/maximized"),
                                  options));
    column->addWidget(NewCheckBox("IDC_CHECK_MORE2", Translated("Allow multiple problems with same structure"), options));

    // NewGroup supplies this layout through its last argument, so it must run before anything is
    // added to complexity.
    QVBoxLayout* complexity = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", complexity);
    AddLabel(complexity, box, "Problems:", "label_8");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    AddRadioGrid(grid, box, "buttonGroup6",
                 {{"IDC_RADIO_EASY_PROBLEMS", "Straightforward", 0, 0},
                  {"IDC_RADIO_MEDIUM_PROBLEMS", "Requires more work", 0, 1},
                  {"IDC_RADIO_HARD_PROBLEMS", "Requires most work", 1, 0},
                  {"IDC_RADIO_EITHER_PROBLEMS", "Any", 1, 1}});
    auto* gridRow = new QHBoxLayout;
    gridRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    gridRow->addLayout(grid);
    gridRow->addStretch();
    complexity->addLayout(gridRow);
    m_note = new QLabel(box);
    m_note->setObjectName("IDC_STATIC_WARNING");
    // NoteText carries a font tag, so the format is fixed as rich text rather than left to the
    // label's own detection.
    m_note->setTextFormat(Qt::RichText);
    // The label stays in the layout when it has no note to show, and this minimum keeps its space
    // from collapsing.
    m_note->setMinimumHeight(40);
    complexity->addWidget(m_note);

    // Complexity is the one field the three presets list; answer style, figures and repeats have
    // no entry here.
    SetPresets({
        // field             Easy Medium Hard
        {G::ComplexityField, 0,   1,     2},
    });

    FinishForm();
}

// In rich text the newline inside the string counts as a space, so the visible line breaks come
// from the label's width and word wrap.
const char* MDiffAppOptimizationOptions::NoteText()
{
    return "<font color = 'blue'>Note: Options chosen may result in a reduced number of multiple\n"
           "choice answers in order to fit on page.<font>";
}

void MDiffAppOptimizationOptions::UpdateControls()
{
    using G = optimization_options::G;
    // The base class goes first so that the rules below have the last word on the illustration
    // box.
    MAnalysisOptions::UpdateControls();
    if (QCheckBox* illustration = CheckBox(G::IllustrationField)) {
        const bool box = m_settings.Int(G::SketchAreaField) != 0;
        // Disabling a check box leaves its tick in place, so the tick is cleared as well. Turning
        // the sketch area on again enables the box but does not bring the tick back.
        if (!box)
            illustration->setChecked(false);
        illustration->setEnabled(box);
    }
    if (m_note) {
        // Either figure is enough, but the answer style and the type must both be 1. With graph 1,
        // sketch area 0, style 1 and type 1 the note appears; changing the style to 0 removes it.
        const bool note = (m_settings.Int(G::GraphField) || m_settings.Int(G::SketchAreaField))
                          && m_settings.Int(G::AnswerStyleField) == 1 && m_settings.Int(G::TypeField) == 1;
        if (note) {
            m_note->setWordWrap(true);
            m_note->setText(Translated(NoteText()));
        } else {
            m_note->setText(Translated(""));
        }
    }
}
