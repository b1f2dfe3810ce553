// MIntegrationUSubstitutionOptions: the option dialog of the power rule with substitution.
#pragma once

#include "MIntegrationOptions.h"

#include <cstdint>

class MIntegrationUSubstitutionOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationUSubstitutionOptions(QWidget* parent = nullptr);

    // One exponent kind stays checked; solving for x allows only a polynomial u.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t others, int32_t substitution, int32_t otherKinds);
};
