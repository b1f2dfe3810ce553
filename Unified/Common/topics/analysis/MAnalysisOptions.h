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
    // The kinds of a preset, in field order from the quadratic to the trigonometric kind, and the last
    // field; the other fields keep their values.
    void SetKindPreset(std::initializer_list<int32_t> kinds, int32_t last);
    // "Quadratic" is checked when no kind is.
    void KeepOneKind();
};
