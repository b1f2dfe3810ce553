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

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(std::initializer_list<int32_t> values);
};
