// MIntegrationVolumeKnownCrossSectionsOptions: the option dialog of the volume with known cross sections.
#pragma once

#include "MIntegrationAccumulationOptions.h"

class MIntegrationVolumeKnownCrossSectionsOptions : public MIntegrationAccumulationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationVolumeKnownCrossSectionsOptions(QWidget* parent = nullptr);

    // The graph rule; no parabola with a described base; at least one base and one cross section.
    void UpdateControls() override;
};
