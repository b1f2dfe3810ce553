// TopicClasses: one line per topic class.
#include "TopicClasses.h"

#include "derivatives/MDifferentiationChainRuleGenerator.h"
#include "derivatives/MDifferentiationChainRuleInvTrigGenerator.h"
#include "derivatives/MDifferentiationChainRuleTrigGenerator.h"
#include "derivatives/MDifferentiationDefinitionGenerator.h"
#include "derivatives/MDifferentiationHigherOrderGenerator.h"
#include "derivatives/MDifferentiationPowerRuleGenerator.h"
#include "derivatives/MDifferentiationProductRuleGenerator.h"
#include "derivatives/MDifferentiationQuotientRuleGenerator.h"
#include "integration/MIntegrationIndefiniteExpGenerator.h"
#include "integration/MIntegrationIndefiniteGenerator.h"
#include "integration/MIntegrationIndefiniteTrigGenerator.h"
#include "integration/MIntegrationIndefiniteTrigInverseGenerator.h"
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
                                  RUNTIME_CLASS(MIntegrationIndefiniteGenerator),
                                  RUNTIME_CLASS(MIntegrationIndefiniteExpGenerator),
                                  RUNTIME_CLASS(MIntegrationIndefiniteTrigGenerator),
                                  RUNTIME_CLASS(MIntegrationIndefiniteTrigInverseGenerator),
                                  RUNTIME_CLASS(MDifferentiationDefinitionGenerator),
                                  RUNTIME_CLASS(MDifferentiationHigherOrderGenerator),
                                  RUNTIME_CLASS(MDifferentiationProductRuleGenerator),
                                  RUNTIME_CLASS(MDifferentiationQuotientRuleGenerator),
                                  RUNTIME_CLASS(MDifferentiationChainRuleGenerator),
                                  RUNTIME_CLASS(MDifferentiationChainRuleTrigGenerator),
                                  RUNTIME_CLASS(MDifferentiationChainRuleInvTrigGenerator),
                                  RUNTIME_CLASS(MDiffEqIntroductionGenerator),
                                  RUNTIME_CLASS(MDiffEqSeparationGenerator)})
        RegisterRuntimeClass(record->ClassName(), record);
}
