// MDiffAppIncDecOptions: the option dialog of intervals of increase and decrease.
#pragma once

#include "MIntervalTopicOptions.h"

class MDiffAppIncDecOptions : public MIntervalTopicOptions
{
    Q_OBJECT

public:
    explicit MDiffAppIncDecOptions(QWidget* parent = nullptr);
};
