// MLHopitalsOptions: the option dialog of L'Hôpital's rule.
#pragma once

#include "MTopicOptions.h"

// Only the ratio form makes problems the rule cannot be applied to, so "Most problems" clears and
// disables the other forms; one form always stays checked.
class MLHopitalsOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MLHopitalsOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
