// MDiffAppGraphicalComparisonOptions: the option dialog of the graphical comparison of f, f' and f''.
#pragma once

#include "MTopicOptions.h"

// Given f, the sketch is f' or f''; given f' or f'', the sketch is f. Free response with f'' given
// shows a note recommending multiple choice.
class MDiffAppGraphicalComparisonOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDiffAppGraphicalComparisonOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
