// MIntegrationVolumeWashersGenerator: the volume of the solid made by revolving a region about a
// horizontal or vertical axis, set up by disks or washers, as the set-up integral, its value or both.
#pragma once

#include "MIntegrationRevolutionGenerator.h"

#include "CRuntimeClass.h"

class MIntegrationVolumeWashersGenerator : public MIntegrationRevolutionGenerator
{
    DECLARE_SERIAL(MIntegrationVolumeWashersGenerator)

public:
    enum Field { QuestionTypeField, FindField, SolidField, FunctionKindField, AxisField, SolveField, BlankGraphField,
                 FunctionGraphField };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MIntegrationVolumeWashersGenerator();

    CString BuildDirections() override;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // One region by the draws in m_work with its set-up and exact volume; false when the draw failed
    // or its volume is refused (a trigonometric volume holding a quotient and a sum).
    bool DrawRegion(MRevolutionWork& w) const;

    MMathList m_setupRows;  // the answer's set-up row, a vertical list, for the rows of "Both"
};
