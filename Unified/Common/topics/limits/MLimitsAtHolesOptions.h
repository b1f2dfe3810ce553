// MLimitsAtHolesOptions: the option dialog of limits at removable discontinuities.
#pragma once

#include "MLimitsOptions.h"

class MLimitsAtHolesOptions : public MLimitsOptions
{
    Q_OBJECT

public:
    explicit MLimitsAtHolesOptions(QWidget* parent = nullptr);

    // One function kind stays checked; the fractions box, the range and the similar-forms box follow
    // the kinds that use them.
    void UpdateControls() override;

    // The footnote under the function kinds.
    static QString Footnote();

private:
};
