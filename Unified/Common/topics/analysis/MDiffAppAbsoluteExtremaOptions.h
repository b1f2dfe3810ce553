// MDiffAppAbsoluteExtremaOptions: the option dialog of absolute extrema.
#pragma once

#include "MAnalysisOptions.h"

// "Simple trigonometric" is cleared and disabled while the interval involves infinity.
class MDiffAppAbsoluteExtremaOptions : public MAnalysisOptions
{
    Q_OBJECT

public:
    explicit MDiffAppAbsoluteExtremaOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
