// MDifferentiationHigherOrderOptions: the option dialog of higher-order derivatives.
#pragma once

#include "MTopicOptions.h"

// Every combination of its controls is valid: it has no rules of its own.
class MDifferentiationHigherOrderOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationHigherOrderOptions(QWidget* parent = nullptr);
};
