// MIntegrationRiemannTableOptions: the form and the presets.
#include "MIntegrationRiemannTableOptions.h"

#include "MIntegrationRiemannTableGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace integration_riemann_table_options {

using G = MIntegrationRiemannTableGenerator;

// A label and its combo box, as the next row of the column.
void AddLabelledCombo(QVBoxLayout* column, QWidget* parent, const QString& text, const char* labelName,
                      const char* comboName, int width)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(text, parent);
    label->setObjectName(labelName);
    row->addWidget(label);
    // The combo is left empty; its entries are listed in the generator's field table under the
    // same control name, so the name passed in must match the one there.
    auto* combo = new QComboBox(parent);
    combo->setObjectName(comboName);
    combo->setFixedWidth(width);
    row->addWidget(combo);
    row->addStretch();
    // The row was created without a parent, and adding it to the column passes its ownership to
    // that layout.
    column->addLayout(row);
}

} // namespace integration_riemann_table_options

// Puts the method, the two combo rows and the negative-values box into the m_complexity column in
// reading order, then sets the presets and finishes the form.
MIntegrationRiemannTableOptions::MIntegrationRiemannTableOptions(QWidget* parent)
    : MIntegrationDefiniteOptions(integration_riemann_table_options::G::Fields(), "MIntegrationRiemannTableOptions",
                                  "Definite Integration - Riemann Sum Tables",
                                  "Provide a graph of the function data and rectangles", parent)
{
    using namespace integration_riemann_table_options;
    AddComplexityLabel("Method:", "label_40");
    auto* methods = new QHBoxLayout;
    methods->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The left-hand button comes first because method 0 means left and the generator takes any
    // other number as right.
    AddRadioButtons(methods, m_complexityGroup, "buttonGroup25",
                    {{"IDC_RADIO_LEFT_EP", "Left-hand Riemann sum"}, {"IDC_RADIO_RIGHT_EP", "Right-hand Riemann Sum"}});
    methods->addStretch();
    m_complexity->addLayout(methods);
    AddLabelledCombo(m_complexity, m_complexityGroup, Translated("Number of subintervals:"), "label_41",
                     "IDC_COMBO_SUBINTERVALS", 50);
    AddLabelledCombo(m_complexity, m_complexityGroup, Translated("Domain:"), "label_42", "IDC_COMBO_GRAPH_SIZE", 90);
    m_complexity->addWidget(
        NewCheckBox("IDC_CHECK_NEGATIVE", Translated("Allow function to have negative values"), m_complexityGroup));

    // Preset texts must be spelled exactly like the combo entries, since DomainCode compares whole
    // strings and reads an unknown one as the widest domain. Hard differs from Medium only in
    // allowing negative values.
    SetPresets({
        // field                Easy    Medium   Hard
        {G::SubintervalsField,  "4",    "5",     "5"},
        {G::DomainField,        "8-10", "11-20", "11-20"},
        {G::MethodField,        0,      0,       0},
        {G::AllowNegativeField, 0,      0,       1},
    });

    // Called last, once the widgets and presets are in place; add new controls above this line.
    FinishForm();
}
