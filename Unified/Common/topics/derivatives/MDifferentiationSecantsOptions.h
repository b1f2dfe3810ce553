// MDifferentiationSecantsOptions: the option dialog of the average rates of change; the form the
// instantaneous rates' dialog shares.
#pragma once

#include "MTopicOptions.h"

#include <initializer_list>

class MDifferentiationSecantsOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationSecantsOptions(QWidget* parent = nullptr);

    // The function box only with a blank graph; one function kind stays checked.
    void UpdateControls() override;

protected:
    // The names of the parts the two rates forms name differently.
    struct FormNames
    {
        const char* notationLabel;
        const char* notationGroup;
        const char* intervalLabel;
        const char* findLabel;
        const char* findGroup;
        const char* functionsLabel;
    };
    MDifferentiationSecantsOptions(const MTopicFieldTable& table, const char* className, const char* title,
                                   const FormNames& names, std::initializer_list<MNamedControl> findButtons,
                                   QWidget* parent);
    // The graph and function-kind rules both rates dialogs apply.
    void ApplyRatesRules();
};
