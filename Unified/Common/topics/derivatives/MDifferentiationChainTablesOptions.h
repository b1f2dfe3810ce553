// MDifferentiationChainTablesOptions: the option dialog of the rules with tables.
#pragma once

#include "MTopicOptions.h"

class MDifferentiationChainTablesOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationChainTablesOptions(QWidget* parent = nullptr);

    // One rule stays checked.
    void UpdateControls() override;
};
