// MContinuityOptions: the option dialog of continuity, determining and classifying.
#pragma once

#include "MLimitsOptions.h"

// A discontinuity kind and its alternate name ("Jump"/"Step", "Essential"/"Infinite",
// "Removable"/"Point") are never left checked together after a click on either.
class MContinuityOptions : public MLimitsOptions
{
    Q_OBJECT

public:
    explicit MContinuityOptions(QWidget* parent = nullptr);

    // The graph rule, and "Jump" comes back when no kind is checked.
    void UpdateControls() override;

public slots:
    // A click on "Essential", "Jump" or "Removable".
    void on_left_one_selected();
    // A click on "Infinite", "Step" or "Point".
    void on_right_one_selected();

private:
    bool AnyKindChecked() const;
    void CheckJump();
    // Unchecks the other member of a pair when the given one is on.
    void Exclude(int onField, int offField);
};
