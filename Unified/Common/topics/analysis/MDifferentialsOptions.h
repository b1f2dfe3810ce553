// MDifferentialsOptions: the option dialog of differentials.
#pragma once

#include "MTopicOptions.h"

// Each "Show setup" box and the sketch box belong to one problem kind: enabled only under it, keeping
// its state while disabled.
class MDifferentialsOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentialsOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
