// MIntegrationRiemannOptions: the option dialog of approximating the area under a curve.
#pragma once

#include "MIntegrationDefiniteOptions.h"

class MIntegrationRiemannOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    explicit MIntegrationRiemannOptions(QWidget* parent = nullptr);

    // One function kind stays ticked; the second graph box only with the first.
    void UpdateControls() override;
};
