// MDiffAppMVTOptions: the option dialog of the Mean Value Theorem.
#pragma once

#include "MDiffAppMeanValueOptions.h"

class MDiffAppMVTOptions : public MDiffAppMeanValueOptions
{
    Q_OBJECT

public:
    explicit MDiffAppMVTOptions(QWidget* parent = nullptr);
};
