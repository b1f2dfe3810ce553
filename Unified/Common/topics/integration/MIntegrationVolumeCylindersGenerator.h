// MIntegrationVolumeCylindersGenerator: the volume of the solid made by revolving a region about a
// vertical or horizontal axis, set up by cylindrical shells, as the set-up integral, its exact value or
// both.
#pragma once

#include "MIntegrationRevolutionGenerator.h"

#include "CRuntimeClass.h"

class MIntegrationVolumeCylindersGenerator : public MIntegrationRevolutionGenerator
{
    DECLARE_SERIAL(MIntegrationVolumeCylindersGenerator)

public:
    enum Field { QuestionTypeField, FindField, AxisField, SolveField, BlankGraphField, FunctionGraphField };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MIntegrationVolumeCylindersGenerator();

    CString BuildDirections() override;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // One region, its axis value, set-up and exact volume; false when a draw failed or was refused.
    bool DrawRegion(MRevolutionWork& w, bool shifted) const;
    // The rows of an answer: the set-up (2, π and the integral) for 0 and 2, the value for 1 and 2.
    MMathList AnswerRows(int32_t find, const MExpression& value) const;

    MMathList m_setupRow;
};
