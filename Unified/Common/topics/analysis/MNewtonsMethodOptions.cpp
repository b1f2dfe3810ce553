// MNewtonsMethodOptions: the form, the presets and the enable rules.
#include "MNewtonsMethodOptions.h"

#include "MNewtonsMethodGenerator.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace newtons_method_options {

using G = MNewtonsMethodGenerator;

// The fixed spacer, 10 pixels wide, sets the radios in from the label above them. The row comes
// back without a parent, so the caller has to add it to a layout, which then owns it; the
// constructor does so once the row is filled.
QHBoxLayout* IndentedRow(const char* name)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(name));
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return row;
}

} // namespace newtons_method_options

// The form is built from top to bottom, and the order of the calls is the order on screen: the
// options group first, then the Complexity group with its four questions. Each question is a
// label, an indented row and a nested layout that holds its radios.
MNewtonsMethodOptions::MNewtonsMethodOptions(QWidget* parent)
    : MTopicOptions(newtons_method_options::G::Fields(), "MNewtonsMethodOptions", parent)
{
    using newtons_method_options::IndentedRow;
    SetFormSize(QSize(897, 617));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated("Applications of Differentiation -  Newton's Method"));

    QGroupBox* options = BeginOptionsGroup();
    OptionsLayout()->setObjectName("verticalLayout_4");
    AddNotationRow("y =", "f(x) =", "label_15", "buttonGroup12");
    OptionsLayout()->addWidget(NewCheckBox("IDC_CHECK_LETTERS", Translated("Vary letters for variables"), options));
    AddGraphBoxes();

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setObjectName("verticalLayout_3");
    column->setSpacing(3);
    // Captures column by reference, so it can be called only after NewGroup has set the pointer,
    // which starts as null.
    auto gap = [&]() { column->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed)); };

    AddLabel(column, box, "Approximate:", "label_16");
    QHBoxLayout* kindRow = IndentedRow("horizontalLayout_6");
    auto* kinds = new QVBoxLayout;
    kinds->setObjectName("verticalLayout_2");
    kinds->setSpacing(0);
    // The buttons stand in the order of ProblemKind (zeros 0, intersections 1, root 2), the values
    // UpdateControls compares the setting with.
    AddRadioButtons(kinds, box, "buttonGroup13",
                    {{"IDC_RADIO_ZEROS", "Zeros of a function"},
                     {"IDC_RADIO_INTERSECTIONS", "Intersections of two functions"},
                     {"IDC_RADIO_ROOT", "Positive root of a number"}});
    kindRow->addLayout(kinds);
    column->addLayout(kindRow);
    gap();

    AddLabel(column, box, "Number of zeros or intersections:", "label_17");
    QHBoxLayout* zerosRow = IndentedRow("horizontalLayout_5");
    auto* zeros = new QHBoxLayout;
    zeros->setObjectName("horizontalLayout_2");
    zeros->setSpacing(12);
    AddRadioButtons(zeros, box, "buttonGroup14",
                    {{"IDC_RADIO_ONE", "One"}, {"IDC_RADIO_TWO", "Two"}, {"IDC_RADIO_ONE_OR_TWO", "Either"}});
    zerosRow->addLayout(zeros);
    // The stretch takes the spare width, which keeps the radios together at the left.
    zerosRow->addStretch();
    column->addLayout(zerosRow);
    gap();

    AddLabel(column, box, "Provide initial guess:", "label_18");
    QHBoxLayout* guessRow = IndentedRow("horizontalLayout_4");
    auto* guess = new QHBoxLayout;
    guess->setObjectName("horizontalLayout");
    guess->setSpacing(16);
    // Yes is 0 and No is 1; UpdateControls tests for 1 to learn that no guess is shown.
    AddRadioButtons(guess, box, "buttonGroup15", {{"IDC_RADIO_YES_GUESS", "Yes"}, {"IDC_RADIO_NO_GUESS", "No"}});
    guessRow->addLayout(guess);
    guessRow->addStretch();
    column->addLayout(guessRow);
    gap();

    AddLabel(column, box, "Iterate:", "label_19");
    QHBoxLayout* iterateRow = IndentedRow("horizontalLayout_3");
    auto* iterate = new QVBoxLayout;
    iterate->setObjectName("verticalLayout");
    iterate->setSpacing(0);
    AddRadioButtons(iterate, box, "buttonGroup16",
                    {{"IDC_RADIO_TWO_TIMES", "Two times"},
                     {"IDC_RADIO_THREE_TIMES", "Three times"},
                     {"IDC_RADIO_UNTIL", "Until consecutive approximations differ by less than .001"}});
    iterateRow->addLayout(iterate);
    column->addLayout(iterateRow);

    using G = newtons_method_options::G;
    // Easy asks for zeros with a guess shown, Medium for intersections, Hard for a root without a
    // guess. By the rules in UpdateControls the iteration radios are therefore enabled only at
    // Easy, and the number radios are disabled at Hard.
    SetPresets({
        // field               Easy Medium Hard
        {G::ProblemKindField,  0,   1,     2},
        {G::NumZerosField,     0,   0,     0},
        {G::ProvideGuessField, 0,   0,     1},
        {G::IterateField,      0,   0,     0},
    });

    FinishForm();
}

void MNewtonsMethodOptions::EnableRadios(int field, bool enabled)
{
    // Three is the size of both groups this is called for; an index without a button gives null
    // and is passed over.
    for (int i = 0; i < 3; ++i) {
        if (QRadioButton* radio = RadioButton(field, i))
            radio->setEnabled(enabled);
    }
}

void MNewtonsMethodOptions::UpdateControls()
{
    using G = newtons_method_options::G;
    // The base class goes first, so the topic's own rules below have the last word on these
    // radios.
    MTopicOptions::UpdateControls();
    const int kind = m_settings.Int(G::ProblemKindField);
    // A kind outside the three values leaves the number radios as they were.
    if (kind == G::ZerosKind || kind == G::IntersectionsKind)
        EnableRadios(G::NumZerosField, true);
    else if (kind == G::RootKind)
        EnableRadios(G::NumZerosField, false);
    // Kind 0 with guess 0 enables the iteration radios; kind 0 with guess 1 disables them, as do
    // kinds 1 and 2 whatever the guess.
    EnableRadios(G::IterateField, m_settings.Int(G::ProvideGuessField) != 1 && kind != G::IntersectionsKind
                                      && kind != G::RootKind);
    ApplyGraphRule(G::BlankGraphField, G::FunctionGraphField);
}
