// MIntegrationUSubstitutionOptions: the option dialog of the power rule with substitution.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationUSubstitutionOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationUSubstitutionOptions(QWidget* parent = nullptr);

    // One exponent kind stays checked; solving for x allows only a polynomial u.
    void UpdateControls() override;
};
