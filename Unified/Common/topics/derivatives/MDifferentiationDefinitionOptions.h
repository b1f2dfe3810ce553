// MDifferentiationDefinitionOptions: the option dialog of the definition of the derivative.
#pragma once

#include "MTopicOptions.h"

class MDifferentiationDefinitionOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationDefinitionOptions(QWidget* parent = nullptr);

    // One function kind stays checked.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    // The five function kinds, as the kind flags list them.
    void SetKinds(int32_t linear, int32_t square, int32_t fullQuadratic, int32_t squareRoot, int32_t rational);
};
