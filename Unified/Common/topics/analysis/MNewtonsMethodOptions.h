// MNewtonsMethodOptions: the option dialog of Newton's method.
#pragma once

#include "MTopicOptions.h"

// The number of zeros means nothing for roots, and the iteration choice only for zeros with a guess
// shown: those radios are disabled then, keeping their choice.
class MNewtonsMethodOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MNewtonsMethodOptions(QWidget* parent = nullptr);

    void UpdateControls() override;

private:
    void EnableRadios(int field, bool enabled);
};
