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

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t rational, int32_t radical, int32_t complex, int32_t trigBeginner, int32_t trigHard);
};
