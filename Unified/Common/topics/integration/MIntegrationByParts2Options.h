// MIntegrationByParts2Options: the option dialog of integration by parts.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationByParts2Options : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationByParts2Options(QWidget* parent = nullptr);
};
