// MIntervalTopicOptions: the option dialog both interval topics share: the "Options" group of the
// analysis topics, the "Complexity" group with its three find boxes and its grid of nine function
// kinds, the presets and the rules.
#pragma once

#include "MAnalysisOptions.h"

// The object names and texts of a form that differ between the two topics.
struct MIntervalFormNames
{
    const char* notationLabel;
    const char* notationGroup;
    const char* findLabel;
    const char* pointsBox;
    const char* pointsText;
    const char* intervalsText;
    const char* functionsLabel;
    const char* functionsText;
};

// A check box's cell on the kinds grid.
struct MKindCell
{
    int row;
    int column;
};

class MIntervalTopicOptions : public MAnalysisOptions
{
    Q_OBJECT

public:
    MIntervalTopicOptions(const MTopicFieldTable& table, const char* className, QWidget* parent);

    void UpdateControls() override;

protected:
    // Cells in the order quadratic, cubic, quartic, quintic, rational easy, rational hard, rational
    // exponent easy, rational exponent hard, trigonometric.
    void BuildIntervalForm(const MIntervalFormNames& names, const MKindCell (&cells)[9]);
};
