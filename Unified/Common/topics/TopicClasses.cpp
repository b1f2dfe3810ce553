// TopicClasses: one line per topic class.
#include "TopicClasses.h"

#include "derivatives/MDifferentiationPowerRuleGenerator.h"
#include "diffeq/MDiffEqIntroductionGenerator.h"
#include "diffeq/MDiffEqSeparationGenerator.h"
#include "limits/MContinuityGenerator.h"
#include "limits/MLimitsAtHolesGenerator.h"
#include "limits/MLimitsAtInfinityGenerator.h"
#include "limits/MLimitsAtKinksJumpsGenerator.h"
#include "limits/MLimitsAtVerticalAsymptotesGenerator.h"
#include "limits/MLimitsBasicGenerator.h"

#include "ClassRegistry.h"

void RegisterTopicClasses()
{
    // Naming the records here also keeps their objects in a program that links the library plainly.
    for (CRuntimeClass* record : {RUNTIME_CLASS(MLimitsBasicGenerator), RUNTIME_CLASS(MLimitsAtKinksJumpsGenerator),
                                  RUNTIME_CLASS(MLimitsAtHolesGenerator), RUNTIME_CLASS(MLimitsAtInfinityGenerator),
                                  RUNTIME_CLASS(MLimitsAtVerticalAsymptotesGenerator), RUNTIME_CLASS(MContinuityGenerator),
                                  RUNTIME_CLASS(MDifferentiationPowerRuleGenerator),
                                  RUNTIME_CLASS(MDiffEqIntroductionGenerator), RUNTIME_CLASS(MDiffEqSeparationGenerator)})
        RegisterRuntimeClass(record->ClassName(), record);
}
