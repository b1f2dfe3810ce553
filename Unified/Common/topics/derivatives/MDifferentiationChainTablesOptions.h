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

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    // The six rules in their fixed order.
    void SetRules(std::initializer_list<int32_t> rules);
};
