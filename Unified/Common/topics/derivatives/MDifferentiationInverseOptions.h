// MDifferentiationInverseOptions: the option dialog of the derivatives of inverse functions.
#pragma once

#include "MTopicOptions.h"

// Function kinds whose inverse may have no formula never ask for a direct computation.
class MDifferentiationInverseOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationInverseOptions(QWidget* parent = nullptr);

    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t functionKind);
};
