// MIntegrationIndefiniteOptions: the option dialog of the power rule for antiderivatives.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationIndefiniteOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndefiniteOptions(QWidget* parent = nullptr);

    // In order, each rule seeing what the one before left: one term needs no rewriting; rewriting all
    // problems rules out negative exponents; rewriting some of them with negative exponents brings
    // exponents in the denominator; one exponent kind stays checked.
    void UpdateControls() override;
};
