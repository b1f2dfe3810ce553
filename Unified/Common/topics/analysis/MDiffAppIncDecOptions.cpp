// MDiffAppIncDecOptions: the form.
#include "MDiffAppIncDecOptions.h"

#include "MDiffAppIncDecGenerator.h"

// Builds the interval-topic dialog from the generator's own field table and title, so that both
// work on one set of fields. Sizes and title come first, then BuildIntervalForm takes the object
// names, texts and grid cells, and FinishForm ends the construction.
MDiffAppIncDecOptions::MDiffAppIncDecOptions(QWidget* parent)
    : MIntervalTopicOptions(MDiffAppIncDecGenerator::Fields(), "MDiffAppIncDecOptions", parent)
{
    SetFormSize(QSize(904, 617));
    SetPreviewMinimum(QSize(457, 550));
    setWindowTitle(Translated(MDiffAppIncDecGenerator::TitleText()));
    BuildIntervalForm({"label_59", "buttonGroup30", "label_60", "IDC_CHECK_CRITICAL_NUMBERS",
                       "x-coordinates of critical points", "Open intervals where increasing and decreasing",
                       "label_61", "Function:"},
                      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}});
    FinishForm();
}
