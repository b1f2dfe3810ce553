// MDiffAppConcavityOptions: the form.
#include "MDiffAppConcavityOptions.h"

#include "MDiffAppConcavityGenerator.h"

// Sets up the concavity dialog in its constructor alone: size and title first, then the interval
// form, built on the generator's own field table and title, and FinishForm last, once the controls
// have been laid out.
MDiffAppConcavityOptions::MDiffAppConcavityOptions(QWidget* parent)
    : MIntervalTopicOptions(MDiffAppConcavityGenerator::Fields(), "MDiffAppConcavityOptions", parent)
{
    SetFormSize(QSize(897, 617));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated(MDiffAppConcavityGenerator::TitleText()));
    BuildIntervalForm({"label_62", "buttonGroup31", "label_63", "IDC_CHECK_INFLECTION",
                       "x-coordinates of inflection points", "Open intervals where concave up or concave down",
                       "label_64", "Functions:"},
                      {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    FinishForm();
}
