// MDiffAppMeanValueOptions: the option dialog the Rolle's Theorem and Mean Value Theorem forms share.
#pragma once

#include "MAnalysisOptions.h"

// The object names and texts in which the twin forms differ.
struct MMeanValueFormNames
{
    const char* windowTitle;
    const char* notationLabel;
    const char* notationGroup;
    const char* problemLabel;
    const char* problemGroup;
    const char* functionsLabel;
    const char* findText;
    const char* explainText;
    const char* fourthControl;
    const char* fourthText;
};

// Explain mode leaves out the quadratic and cubic kinds, which always satisfy the theorem.
class MDiffAppMeanValueOptions : public MAnalysisOptions
{
    Q_OBJECT

public:
    MDiffAppMeanValueOptions(const MTopicFieldTable& table, const char* className, const MMeanValueFormNames& names,
                             QWidget* parent);

    void UpdateControls() override;

protected:
    // The presets: the quadratic, cubic and rational kinds and the problem kind, then the fourth kind's row.
    void SetMeanValuePresets(const MPresetRow& fourthKind);
};
