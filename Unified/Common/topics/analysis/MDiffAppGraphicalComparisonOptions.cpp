// MDiffAppGraphicalComparisonOptions: the form, the presets and the enable rules of the sketch row.
#include "MDiffAppGraphicalComparisonOptions.h"

#include "MDiffAppGraphicalComparisonGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace graphical_comparison_options {
using G = MDiffAppGraphicalComparisonGenerator;
} // namespace graphical_comparison_options

// Builds the dialog that selects the function difficulty, the given graph and the graph to sketch,
// and keeps the last two a sensible pair. The constructor lays out three rows of radio buttons, an
// empty note label and the presets, then finishes the form. UpdateControls reads the given choice
// from m_settings and from it enables, disables or checks the sketch buttons and fills the note.
MDiffAppGraphicalComparisonOptions::MDiffAppGraphicalComparisonOptions(QWidget* parent)
    : MTopicOptions(graphical_comparison_options::G::Fields(), "MDiffAppGraphicalComparisonOptions", parent)
{
    SetFormSize(QSize(997, 617));
    SetPreviewMinimum(QSize(550, 550));
    setWindowTitle(Translated(graphical_comparison_options::G::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    OptionsLayout()->setObjectName("verticalLayout");
    OptionsLayout()->addWidget(NewCheckBox("IDC_CHECK_GRAPH", Translated("Provide a blank graph"), options));

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    auto* grid = new QGridLayout;
    grid->setObjectName("gridLayout");
    grid->setHorizontalSpacing(24);
    column->addLayout(grid);
    const char* labels[][2] = {{"label_1", "Functions:"}, {"label_2", "Given:"}, {"label_3", "Sketch a possible:"}};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(Translated(labels[row][1]), box);
        label->setObjectName(labels[row][0]);
        grid->addWidget(label, row, 0);
    }
    // The order gives the stored values 0, 1 and 2, which DrawKind in the generator tests, so the
    // buttons cannot be reordered freely.
    AddRadioGrid(grid, box, "buttonGroup1",
                 {{"IDC_RADIO_0_FUNC_EASY", "Easy", 0, 1},
                  {"IDC_RADIO_1_FUNC_HARD", "Hard", 0, 2},
                  {"IDC_RADIO_2_FUNC_EITHER", "Either", 0, 3}});
    AddRadioGrid(grid, box, "buttonGroup2",
                 {{"IDC_RADIO_3_GIVEN_F", "f(x)", 1, 1},
                  {"IDC_RADIO_4_GIVEN_FP", "f '(x)", 1, 2},
                  {"IDC_RADIO_5_GIVEN_FPP", "f ''(x)", 1, 3}});
    AddRadioGrid(grid, box, "buttonGroup3",
                 {{"IDC_RADIO_6_SKETCH_F", "f(x)", 2, 1},
                  {"IDC_RADIO_7_SKETCH_FP", "f '(x)", 2, 2},
                  {"IDC_RADIO_8_SKETCH_FPP", "f ''(x)", 2, 3}});
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 3, 0);
    auto* warning = new QLabel(QString(), box);
    warning->setObjectName("IDC_STATIC_WARNING");
    // The height is reserved while the label is empty, so a one-line note does not push the layout
    // around.
    warning->setMinimumHeight(40);
    warning->setWordWrap(true);
    grid->addWidget(warning, 4, 0, 1, 4);

    using G = graphical_comparison_options::G;
    // The given and sketch values are set as pairs that UpdateControls allows: f with f', f with
    // f'', and f' with f.
    SetPresets({
        // field             Easy Medium Hard
        {G::ComplexityField, 0,   0,     1},
        {G::GivenField,      0,   0,     1},
        {G::SketchField,     1,   2,     0},
    });

    FinishForm();
}

void MDiffAppGraphicalComparisonOptions::UpdateControls()
{
    using G = graphical_comparison_options::G;
    MTopicOptions::UpdateControls();
    const int32_t given = m_settings.Int(G::GivenField);
    QRadioButton* sketchF = RadioButton(G::SketchField, 0);
    QRadioButton* sketchFp = RadioButton(G::SketchField, 1);
    QRadioButton* sketchFpp = RadioButton(G::SketchField, 2);
    if (sketchF && sketchFp && sketchFpp) {
        if (given == 0) {
            sketchF->setEnabled(false);
            sketchFp->setEnabled(true);
            sketchFpp->setEnabled(true);
            // Only a selected f is moved on to f'; a choice of f' or f'' stays as it is.
            if (m_settings.Int(G::SketchField) == 0)
                sketchFp->setChecked(true);
        } else if (given == 1 || given == 2) {
            sketchF->setEnabled(true);
            // f is the only sketch left for a given derivative, so it is checked whatever was
            // selected before.
            sketchF->setChecked(true);
            sketchFp->setEnabled(false);
            sketchFpp->setEnabled(false);
        }
    }
    if (auto* warning = findChild<QLabel*>("IDC_STATIC_WARNING")) {
        // A free response to a given f'' has many correct answers: x^2 and x^2 + 3x + 1 both have
        // the second derivative 2. In other cases the text is cleared, so an old note does not
        // linger.
        const bool note = m_settings.Int(G::QuestionTypeField) == 0 && given == 2;
        warning->setText(note ? Translated("<font color = 'blue'>Note: Multiple choice problems are recommended for "
                                           "the options choosen.<font>")
                              : QString());
    }
}
