// MAnalysisOptions: the option dialog frame of the extrema topics: the "Options" group (notation,
// letters, the two graph boxes), the "Complexity" group with its radio choice and its grid of function
// kinds, and the rules they share.
#pragma once

#include "MTopicOptions.h"

#include <initializer_list>

// The object names and texts of a form that differ between the topics.
struct MAnalysisFormNames
{
    const char* notationLabel;
    const char* notationGroup;
    const char* complexityLabel;
    const char* complexityText;
    const char* choiceGroup;
    const char* functionsLabel;
    const char* trigText;
};

class MAnalysisOptions : public MTopicOptions
{
    Q_OBJECT

public:
    MAnalysisOptions(const MTopicFieldTable& table, const char* className, QWidget* parent);

protected:
    // Both groups; the choice's radio buttons stand one under another between the complexity label and
    // the functions label.
    void BuildAnalysisForm(const MAnalysisFormNames& names, std::initializer_list<MNamedControl> choices);
    // The presets: the kinds' rows, then the choice's.
    void SetAnalysisPresets(const MPresetRow& choice);
    // "Quadratic" is checked when no kind is.
    void KeepOneKind();
};
