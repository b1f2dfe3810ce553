// MIntegrationDefiniteSubsOptions: the option dialog of substitution with change of variables.
#pragma once

#include "MIntegrationDefiniteOptions.h"

class MIntegrationDefiniteSubsOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    explicit MIntegrationDefiniteSubsOptions(QWidget* parent = nullptr);
};
