// MDiffAppCurveSketchingOptions: the form, the presets, the find-item buttons and the rules.
#include "MDiffAppCurveSketchingOptions.h"

#include "MDiffAppCurveSketchingGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace curve_sketching_options {
using G = MDiffAppCurveSketchingGenerator;
// Builds the curve sketching dialog and keeps its dependent controls consistent. The constructor
// creates the controls, registers the presets, finishes the form and connects the two find
// buttons. Those buttons write m_settings through SetAllFindItems and then refresh the form, while
// UpdateControls reads m_settings to adjust the graph size buttons and the function boxes.
// kFindFields is the list that both buttons walk, so a find item missing from it would be left
// behind by "Select all" and "Deselect all".
const int kFindFields[] = {G::FindCriticalPointsField, G::FindAsymptotesField,  G::FindIncDecField,
                           G::FindInflectionPointsField, G::FindConcavityField, G::FindInterceptsField,
                           G::FindExtremaField};
} // namespace curve_sketching_options

MDiffAppCurveSketchingOptions::MDiffAppCurveSketchingOptions(QWidget* parent)
    : MAnalysisOptions(MDiffAppCurveSketchingGenerator::Fields(), "MDiffAppCurveSketchingOptions", parent)
{
    SetFormSize(QSize(997, 717));
    SetPreviewMinimum(QSize(550, 650));
    setWindowTitle(Translated(MDiffAppCurveSketchingGenerator::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    AddNotationRow("y =", "f(x) =", "label_10", "buttonGroup7");
    OptionsLayout()->addWidget(NewCheckBox("IDC_CHECK_GRAPH", Translated("Provide a blank graph"), options));
    AddLabel(OptionsLayout(), options, "Graph size:", "label_11");
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setObjectName("horizontalLayout_3");
    // The position in the list is the stored value: Small is 0 and Large is 1, the indexes
    // UpdateControls passes to RadioButton.
    AddRadioButtons(sizeRow, options, "buttonGroup8", {{"IDC_RADIO_1616", "Small"}, {"IDC_RADIO_3232", "Large"}});
    sizeRow->addStretch();
    OptionsLayout()->addLayout(sizeRow);

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    AddLabel(column, box, "For each problem, find the following and then sketch the \ngraph of the function.",
             "label_12");
    auto* findRow = new QHBoxLayout;
    findRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* findColumn = new QVBoxLayout;
    findColumn->setObjectName("verticalLayout");
    // This order only sets the display. kFindFields holds the matching fields in another order, so
    // a new item needs an entry in both, and a row in the presets below.
    const MNamedControl finds[] = {{"IDC_CHECK_XY_INTERCEPTS", "x and y intercepts"},
                                   {"IDC_CHECK_DISCONTINUITIES", "Asymptotes"},
                                   {"IDC_CHECK_CRITICAL_NUMBERS", "x-coordinates of critical points"},
                                   {"IDC_CHECK_INTERVALS", "Open intervals where increasing and decreasing"},
                                   {"IDC_CHECK_INFLECTION", "x-coordinates of inflection points"},
                                   {"IDC_CHECK_INTERVALS2", "Open intervals where concave up or concave down"},
                                   {"IDC_CHECK_EXTREMA", "Relative extrema"}};
    for (const MNamedControl& c : finds)
        findColumn->addWidget(NewCheckBox(c.name, Translated(c.text), box));
    findRow->addLayout(findColumn);
    auto* buttons = new QVBoxLayout;
    buttons->setObjectName("verticalLayout_2");
    auto* selectAll = new QPushButton(Translated("Select all"), box);
    selectAll->setObjectName("IDC_BUTTON_SELECT_ALL");
    auto* deselectAll = new QPushButton(Translated("Deselect all"), box);
    deselectAll->setObjectName("IDC_BUTTON_DESELECT_ALL");
    buttons->addWidget(selectAll);
    buttons->addWidget(deselectAll);
    // The stretch takes the spare height, which keeps the two buttons at the top beside the first
    // find items.
    buttons->addStretch();
    findRow->addLayout(buttons);
    findRow->addStretch();
    column->addLayout(findRow);
    AddLabel(column, box, "Functions:", "label_13");
    // The two numbers are row and column: polynomials go down column 0, rational functions column
    // 1, rational exponents column 2. Some object names differ from their captions, as
    // IDC_CHECK_CHAIN is the box for "Rational exponent, easy".
    QGridLayout* grid = AddCheckGrid(column, box,
                                     {{"IDC_CHECK_QUADRATIC", "Quadratic", 0, 0},
                                      {"IDC_CHECK_QUOTIENT", "Rational, easy", 0, 1},
                                      {"IDC_CHECK_CHAIN", "Rational exponent, easy", 0, 2},
                                      {"IDC_CHECK_CUBIC", "Cubic", 1, 0},
                                      {"IDC_CHECK_RATIONAL_HARD", "Rational, hard", 1, 1},
                                      {"IDC_CHECK_RATIONAL_EXP", "Rational exponent, hard", 1, 2},
                                      {"IDC_CHECK_QUARTIC", "Quartic", 2, 0}});
    grid->setObjectName("gridLayout");

    using G = curve_sketching_options::G;
    // PresetKeep leaves a field as the user set it, so only Easy puts notation and graph size back
    // to 0. Easy turns on quadratics alone and therefore leaves asymptotes off, since a polynomial
    // has none. The blank graph flag has no row here.
    SetPresets({
        // field                       Easy Medium      Hard
        {G::NotationField,             0,   PresetKeep, PresetKeep},
        {G::GraphSizeField,            0,   PresetKeep, PresetKeep},
        {G::SketchQuadraticField,      1,   0,          0},
        {G::SketchCubicField,          0,   1,          0},
        {G::SketchQuarticField,        0,   0,          1},
        {G::SketchRationalEasyField,   0,   1,          0},
        {G::SketchRationalHardField,   0,   0,          1},
        {G::SketchExponentEasyField,   0,   1,          0},
        {G::SketchExponentHardField,   0,   0,          1},
        {G::FindCriticalPointsField,   1,   1,          1},
        {G::FindAsymptotesField,       0,   1,          1},
        {G::FindIncDecField,           1,   1,          1},
        {G::FindInflectionPointsField, 1,   1,          1},
        {G::FindConcavityField,        1,   1,          1},
        {G::FindInterceptsField,       1,   1,          1},
        {G::FindExtremaField,          1,   1,          1},
    });

    FinishForm();
    // The connections are made by hand from the local button pointers. The slot names also fit the
    // pattern of QMetaObject::connectSlotsByName, so using that on this form as well would run a
    // slot twice for one click.
    connect(selectAll, &QPushButton::clicked, this, &MDiffAppCurveSketchingOptions::on_IDC_BUTTON_SELECT_ALL_clicked);
    connect(deselectAll, &QPushButton::clicked, this,
            &MDiffAppCurveSketchingOptions::on_IDC_BUTTON_DESELECT_ALL_clicked);
}

// Runs the base rules first, then applies the two rules of this topic to the result: graph size
// depends on the blank graph, and the function kinds may not all be off.
void MDiffAppCurveSketchingOptions::UpdateControls()
{
    using G = curve_sketching_options::G;
    MAnalysisOptions::UpdateControls();
    QRadioButton* small = RadioButton(G::GraphSizeField, 0);
    QRadioButton* large = RadioButton(G::GraphSizeField, 1);
    if (small && large) {
        const bool blank = m_settings.Int(G::SketchBlankGraphField) != 0;
        // The size means nothing without a blank graph, so Large must not stay selected while
        // greyed out. With Large chosen and the box cleared, Small becomes checked and both
        // buttons are disabled; ticking the box again enables both, with Small selected.
        if (!blank)
            small->setChecked(true);
        small->setEnabled(blank);
        large->setEnabled(blank);
    }
    // The last argument names the quadratic box as the one to fall back on when no kind is
    // checked. The find items are not in this list, so "Deselect all" can leave them all off.
    KeepOneChecked({G::SketchQuadraticField, G::SketchCubicField, G::SketchQuarticField, G::SketchRationalEasyField,
                    G::SketchRationalHardField, G::SketchExponentEasyField, G::SketchExponentHardField},
                   G::SketchQuadraticField);
}

// Changes the record rather than the check boxes, then lets the form catch up, so the order of the
// steps matters.
void MDiffAppCurveSketchingOptions::SetAllFindItems(int32_t value)
{
    // The typed count is read before UpdateData(false) refills the form, otherwise the refill
    // would put the older m_quantity back over it. QString::toInt gives 0 for empty or non-numeric
    // text.
    if (m_quantityEdit)
        m_quantity = m_quantityEdit->text().toInt(nullptr, 10);
    for (int field : curve_sketching_options::kFindFields)
        m_settings.SetInt(field, value);
    UpdateData(false);
    // Announced last, when the record and the form already agree on the new values.
    optionsChanged();
}

void MDiffAppCurveSketchingOptions::on_IDC_BUTTON_SELECT_ALL_clicked()
{
    SetAllFindItems(1);
}

void MDiffAppCurveSketchingOptions::on_IDC_BUTTON_DESELECT_ALL_clicked()
{
    SetAllFindItems(0);
}
