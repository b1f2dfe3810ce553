// MDiffAppConcavityOptions: the option dialog of intervals of concavity.
#pragma once

#include "MIntervalTopicOptions.h"

class MDiffAppConcavityOptions : public MIntervalTopicOptions
{
    Q_OBJECT

public:
    explicit MDiffAppConcavityOptions(QWidget* parent = nullptr);
};
