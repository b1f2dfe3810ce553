// MIntegrationAreaUnderCurveOptions: the option dialog of the area under a curve.
#pragma once

#include "MIntegrationAccumulationOptions.h"

class MIntegrationAreaUnderCurveOptions : public MIntegrationAccumulationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationAreaUnderCurveOptions(QWidget* parent = nullptr);
};
