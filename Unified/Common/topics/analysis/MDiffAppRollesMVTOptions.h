// MDiffAppRollesMVTOptions: the option dialog of Rolle's Theorem.
#pragma once

#include "MDiffAppMeanValueOptions.h"

class MDiffAppRollesMVTOptions : public MDiffAppMeanValueOptions
{
    Q_OBJECT

public:
    explicit MDiffAppRollesMVTOptions(QWidget* parent = nullptr);
};
