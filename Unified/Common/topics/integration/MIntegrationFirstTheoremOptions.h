// MIntegrationFirstTheoremOptions: the option dialog of the first fundamental theorem.
#pragma once

#include "MIntegrationKindsOptions.h"

class MIntegrationFirstTheoremOptions : public MIntegrationKindsOptions
{
    Q_OBJECT

public:
    explicit MIntegrationFirstTheoremOptions(QWidget* parent = nullptr);
};
