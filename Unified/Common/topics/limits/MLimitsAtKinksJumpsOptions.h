// MLimitsAtKinksJumpsOptions: the option dialog of limits at jump discontinuities and kinks.
#pragma once

#include "MLimitsOptions.h"

class MLimitsAtKinksJumpsOptions : public MLimitsOptions
{
    Q_OBJECT

public:
    explicit MLimitsAtKinksJumpsOptions(QWidget* parent = nullptr);

    // Kinks rule out greatest-integer and exponential functions; one function type stays checked.
    void UpdateControls() override;
};
