// MDiffAppRelativeExtremaOptions: the option dialog of relative extrema.
#pragma once

#include "MAnalysisOptions.h"

// "Some problems do not have relative extrema" is offered only with a kind that can have none (cubic,
// rational, easy rational exponent, trigonometric).
class MDiffAppRelativeExtremaOptions : public MAnalysisOptions
{
    Q_OBJECT

public:
    explicit MDiffAppRelativeExtremaOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
