// MDeferredChoicesGenerator: the base every topic's question set derives from.
#pragma once

#include "MGenerator.h"

// Adds one owned list of objects after the set's fields; nothing fills it, the destructor empties it.
class MDeferredChoicesGenerator : public MGenerator
{
public:
    MDeferredChoicesGenerator() = default;
    ~MDeferredChoicesGenerator() override;

protected:
    CObList m_deferredChoices;
};
