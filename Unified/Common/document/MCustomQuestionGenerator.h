// MCustomQuestionGenerator: the question set of one user-written question.
#pragma once

#include "CRuntimeClass.h"
#include "MGenerator.h"

// Registered so that worksheets holding one can be read and converted; the editor builds on it.
class MCustomQuestionGenerator : public MGenerator
{
    DECLARE_SERIAL(MCustomQuestionGenerator)

public:
    MCustomQuestionGenerator() = default;

    MQuestion* CreateQuestion() override;
    void SettingsToDialog() override {}
    void DialogToSettings() override {}
};
