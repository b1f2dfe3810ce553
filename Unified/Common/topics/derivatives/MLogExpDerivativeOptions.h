// MLogExpDerivativeOptions: what the two logarithm and exponential dialogs share: the strategy group,
// the rules that keep the boxes consistent with the strategy, and the presets.
#pragma once

#include "MTopicOptions.h"

// The names a dialog gives its labels, button groups and function boxes.
struct MLogExpFormNames
{
    const char* notationLabel;
    const char* notationGroup;
    const char* answersLabel;
    const char* answersGroup;
    const char* strategyLabel;
    const char* strategyGroup;
    const char* withLabel;
    const char* andLabel;
    const char* rulesLabel;
    const char* logarithms;   // the function boxes' texts
    const char* exponentials;
};

// One function box and one rule box stay checked. The chain rule once clears and disables the layer
// boxes; the rules of logarithms keep logarithms alone with a power or a root; the rules of exponents
// keep exponentials alone; neither of those allows a product or a quotient.
class MLogExpDerivativeOptions : public MTopicOptions
{
    Q_OBJECT

public:
    void UpdateControls() override;

protected:
    MLogExpDerivativeOptions(const MTopicFieldTable& table, const char* className, QWidget* parent);

    // The "Options" group's notation, answers and letters rows (the size row is the dialog's own).
    void AddOptionRows(const MLogExpFormNames& names);
    // The "Complexity" group.
    void AddComplexityGroup(const MLogExpFormNames& names);
};
