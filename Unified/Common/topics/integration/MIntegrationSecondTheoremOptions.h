// MIntegrationSecondTheoremOptions: the option dialog of the second fundamental theorem.
#pragma once

#include "MIntegrationDefiniteOptions.h"

class MIntegrationSecondTheoremOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    explicit MIntegrationSecondTheoremOptions(QWidget* parent = nullptr);

    // One function kind stays ticked; nothing is ever disabled.
    void UpdateControls() override;
};
