// MIntegrationRiemannTableOptions: the option dialog of Riemann sum tables.
#pragma once

#include "MIntegrationDefiniteOptions.h"

class MIntegrationRiemannTableOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    explicit MIntegrationRiemannTableOptions(QWidget* parent = nullptr);
};
