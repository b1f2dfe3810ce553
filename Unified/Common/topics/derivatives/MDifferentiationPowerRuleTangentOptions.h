// MDifferentiationPowerRuleTangentOptions: the option dialog of slopes, tangent and normal lines.
#pragma once

#include "MTopicOptions.h"

// Horizontal tangents use a = 0 (no range) and leave out the families they cannot ask about.
class MDifferentiationPowerRuleTangentOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationPowerRuleTangentOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
