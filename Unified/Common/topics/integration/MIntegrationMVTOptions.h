// MIntegrationMVTOptions: the option dialog of the mean value theorem for integrals.
#pragma once

#include "MIntegrationKindsOptions.h"

class MIntegrationMVTOptions : public MIntegrationKindsOptions
{
    Q_OBJECT

public:
    explicit MIntegrationMVTOptions(QWidget* parent = nullptr);

    // Asking for values of c clears and greys the kinds that have none; then the kind and graph rules.
    void UpdateControls() override;
};
