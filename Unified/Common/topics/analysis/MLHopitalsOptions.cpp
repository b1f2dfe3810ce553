// MLHopitalsOptions: the form, the presets and the enable rules.
#include "MLHopitalsOptions.h"

#include "MLHopitalsGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace lhopital_options {

using G = MLHopitalsGenerator;

// Lays out the option dialog for L'Hôpital questions in code and keeps its dependent boxes
// consistent. The constructor fills a general group, then a complexity group whose three labelled
// blocks are indented by a fixed 10-pixel spacer, and finally hands over the values behind Easy,
// Medium and Hard. Presets and enable rules both address controls by the generator's field
// numbers, while the widgets are created under object names. UpdateControls applies the rules that
// cross fields, with the choice of problems deciding which indeterminate forms stay open.
QHBoxLayout* IndentedLine(const char* name)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(name));
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return row;
}

} // namespace lhopital_options

MLHopitalsOptions::MLHopitalsOptions(QWidget* parent)
    : MTopicOptions(lhopital_options::G::Fields(), "MLHopitalsOptions", parent)
{
    using lhopital_options::IndentedLine;
    SetFormSize(QSize(897, 617));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated(lhopital_options::G::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    OptionsLayout()->setObjectName("verticalLayout_4");
    AddLettersBox();
    AddGraphBoxes("IDC_CHECK_FUNCTION2");
    OptionsLayout()->addWidget(
        NewCheckBox("IDC_CHECK_MORE", Translated("Allow multiple problems with same solving technique"), options));

    // NewGroup sets this pointer through its parameter. The layout calls below and the gap lambda,
    // which captures it by reference, depend on that.
    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setObjectName("verticalLayout_3");
    column->setSpacing(3);
    auto gap = [&]() { column->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed)); };

    // The two escapes are the UTF-8 bytes of ô. The p after them is no hex digit, so the second
    // escape ends there; a letter from a to f would be read into it.
    AddLabel(column, box, "Number of applications of L'H\xC3\xB4pital's rule required:", "label_20");
    QHBoxLayout* applicationsRow = IndentedLine("horizontalLayout_4");
    auto* applications = new QHBoxLayout;
    applications->setObjectName("horizontalLayout");
    applications->setSpacing(12);
    AddRadioButtons(applications, box, "buttonGroup17",
                    {{"IDC_RADIO_ONE", "One"}, {"IDC_RADIO_TWO", "Two"}, {"IDC_RADIO_EITHER", "Either"}});
    applicationsRow->addLayout(applications);
    applicationsRow->addStretch();
    column->addLayout(applicationsRow);
    gap();

    AddLabel(column, box, "L'H\xC3\xB4pital's rule can be applied to:", "label_21");
    QHBoxLayout* appliedRow = IndentedLine("horizontalLayout_3");
    auto* applied = new QVBoxLayout;
    applied->setObjectName("verticalLayout_2");
    applied->setSpacing(0);
    // Button order gives the stored number: 0 for all problems, 1 for most problems.
    // UpdateControls tests for 1, so swapping the rows would reverse its rule.
    AddRadioButtons(applied, box, "buttonGroup18",
                    {{"IDC_RADIO_ALL_PROBLEMS", "All problems"},
                     {"IDC_RADIO_MOST_PROBLEMS", "Most problems (Student must indicate if rule cannot be applied)"}});
    appliedRow->addLayout(applied);
    column->addLayout(appliedRow);
    gap();

    AddLabel(column, box, "Indeterminate forms:", "label_22");
    QHBoxLayout* formsRow = IndentedLine("horizontalLayout_2");
    auto* forms = new QVBoxLayout;
    forms->setObjectName("verticalLayout");
    forms->setSpacing(0);
    forms->addWidget(NewCheckBox("IDC_CHECK_ZERO_OVER_ZERO", Translated("Ratio: 0/0 or infinity/infinity"), box));
    forms->addWidget(NewCheckBox("IDC_CHECK_ZERO_BY_INF", Translated("Product: 0 \xC2\xB7 infinity"), box));
    forms->addWidget(NewCheckBox("IDC_CHECK_INF_MINUS_INF", Translated("Difference: infinity - infinity"), box));
    forms->addWidget(NewCheckBox("IDC_CHECK_EXPONENTS", Translated("Power: 0^0, 1^0, or infinity^0"), box));
    formsRow->addLayout(forms);
    column->addLayout(formsRow);

    using G = lhopital_options::G;
    // Easy pairs the ratio form with "Most problems" (1), the one combination that UpdateControls
    // leaves untouched. Medium and Hard use other forms, so they need "All problems" (0).
    SetPresets({
        // field                Easy Medium Hard
        {G::RatioField,         1,   0,     0},
        {G::PowerField,         0,   0,     1},
        {G::ProductField,       0,   1,     0},
        {G::DifferenceField,    0,   1,     0},
        {G::ApplicationsField,  0,   2,     2},
        {G::CanBeAppliedField,  1,   0,     0},
        {G::SameTechniqueField, 0,   0,     0},
    });

    FinishForm();
}

void MLHopitalsOptions::UpdateControls()
{
    using G = lhopital_options::G;
    MTopicOptions::UpdateControls();
    const bool most = m_settings.Int(G::CanBeAppliedField) == 1;
    for (int field : {G::ProductField, G::DifferenceField, G::PowerField}) {
        if (QCheckBox* box = CheckBox(field)) {
            if (most)
                box->setChecked(false);
            // Runs in both directions, so going back to "All problems" opens the boxes again; the
            // ticks cleared above are not restored.
            box->setEnabled(!most);
        }
    }
    // Carries the boxes just cleared into the settings before the two rules below run.
    UpdateData(true);
    // With "Most problems" the other three forms are already clear, so the ratio form, named as
    // the fallback, is the one that remains.
    KeepOneChecked({G::RatioField, G::PowerField, G::ProductField, G::DifferenceField}, G::RatioField);
    ApplyGraphRule(G::BlankGraphField, G::FunctionGraphField);
}
