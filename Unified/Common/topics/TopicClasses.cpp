// TopicClasses: one line per topic class.
#include "TopicClasses.h"

#include "derivatives/MDifferentiationChainTablesGenerator.h"
#include "derivatives/MDifferentiationChainRuleGenerator.h"
#include "derivatives/MDifferentiationChainRuleInvTrigGenerator.h"
#include "derivatives/MDifferentiationChainRuleTrigGenerator.h"
#include "derivatives/MDifferentiationDefinitionGenerator.h"
#include "derivatives/MDifferentiationExponentialGenerator.h"
#include "derivatives/MDifferentiationExponentialOtherBaseGenerator.h"
#include "derivatives/MDifferentiationHigherOrderGenerator.h"
#include "derivatives/MDifferentiationImplicitGenerator.h"
#include "derivatives/MDifferentiationInstROCGenerator.h"
#include "derivatives/MDifferentiationLogGenerator.h"
#include "derivatives/MDifferentiationInverseGenerator.h"
#include "derivatives/MDifferentiationPowerRuleGenerator.h"
#include "derivatives/MDifferentiationPowerRuleTangentGenerator.h"
#include "derivatives/MDifferentiationProductRuleGenerator.h"
#include "derivatives/MDifferentiationQuotientRuleGenerator.h"
#include "derivatives/MDifferentiationSecantsGenerator.h"
#include "analysis/MDiffAppAbsoluteExtremaGenerator.h"
#include "analysis/MDiffAppMVTGenerator.h"
#include "analysis/MDiffAppConcavityGenerator.h"
#include "analysis/MDiffAppCurveSketchingGenerator.h"
#include "analysis/MDiffAppIncDecGenerator.h"
#include "analysis/MDiffAppRelativeExtremaGenerator.h"
#include "analysis/MDifferentialsGenerator.h"
#include "analysis/MLHopitalsGenerator.h"
#include "analysis/MLimitsDerivativeFormGenerator.h"
#include "analysis/MNewtonsMethodGenerator.h"
#include "analysis/MDiffAppRollesMVTGenerator.h"
#include "analysis/MDiffAppOptimizationGenerator.h"
#include "analysis/MDiffAppGraphicalComparisonGenerator.h"
#include "analysis/MDiffAppMotionLineGenerator.h"
#include "integration/MIntegrationIndefiniteExpGenerator.h"
#include "integration/MIntegrationIndefiniteGenerator.h"
#include "integration/MIntegrationIndefiniteTrigGenerator.h"
#include "integration/MIntegrationIndefiniteTrigInverseGenerator.h"
#include "integration/MIntegrationDefiniteSubsGenerator.h"
#include "integration/MIntegrationFirstTheoremGenerator.h"
#include "integration/MIntegrationMVTGenerator.h"
#include "integration/MIntegrationRiemannGenerator.h"
#include "integration/MIntegrationRiemannTableGenerator.h"
#include "integration/MIntegrationIndExpSubsGenerator.h"
#include "integration/MIntegrationIndefiniteTrigSubsGenerator.h"
#include "integration/MIntegrationIndTrigInvSubGenerator.h"
#include "integration/MIntegrationUSubstitutionGenerator.h"
#include "integration/MIntegrationByParts2Generator.h"
#include "integration/MIntegrationAreaUnderCurveGenerator.h"
#include "integration/MIntegrationAreaBetweenCurvesGenerator.h"
#include "integration/MIntegrationVolumeWashersGenerator.h"
#include "integration/MIntegrationVolumeCylindersGenerator.h"
#include "integration/MIntegrationMotionLineGenerator.h"
#include "integration/MIntegrationVolumeKnownCrossSectionsGenerator.h"
#include "diffeq/MDiffEqIntroductionGenerator.h"
#include "diffeq/MDiffEqSeparationGenerator.h"
#include "diffeq/MDiffEqSlopeFieldGenerator.h"
#include "diffeq/MDiffEqExpGrowthDecayGenerator.h"
#include "limits/MContinuityGenerator.h"
#include "limits/MLimitsAtHolesGenerator.h"
#include "limits/MLimitsAtInfinityGenerator.h"
#include "limits/MLimitsAtKinksJumpsGenerator.h"
#include "limits/MLimitsAtVerticalAsymptotesGenerator.h"
#include "limits/MLimitsBasicGenerator.h"
#include "integration/MIntegrationAreaByLimitsGenerator.h"
#include "integration/MIntegrationSecondTheoremGenerator.h"
#include "analysis/MDiffAppRelatedRatesGenerator.h"

#include "ClassRegistry.h"

// Lists the runtime class records of the topics and registers them under their class names.
// TopicClassRecords owns the one list, and RegisterTopicClasses walks it, so a topic missing from
// the list is not registered here. A new topic needs both its header among the includes and an
// entry in the list; added at the end, it keeps the existing order. Registration has to run before
// anything looks one of these classes up by name. The list is a local static, filled on the first
// call, so it does not depend on the order in which other files set up their globals.
const std::vector<CRuntimeClass*>& TopicClassRecords()
{
    // Naming the records here also keeps their objects in a program that links the library plainly.
    static const std::vector<CRuntimeClass*> records = {
        RUNTIME_CLASS(MLimitsBasicGenerator), RUNTIME_CLASS(MLimitsAtKinksJumpsGenerator),
        RUNTIME_CLASS(MLimitsAtHolesGenerator), RUNTIME_CLASS(MLimitsAtInfinityGenerator),
        RUNTIME_CLASS(MLimitsAtVerticalAsymptotesGenerator), RUNTIME_CLASS(MContinuityGenerator),
        RUNTIME_CLASS(MDifferentiationPowerRuleGenerator),
        RUNTIME_CLASS(MIntegrationIndefiniteGenerator),
        RUNTIME_CLASS(MIntegrationIndefiniteExpGenerator),
        RUNTIME_CLASS(MIntegrationIndefiniteTrigGenerator),
        RUNTIME_CLASS(MIntegrationIndefiniteTrigInverseGenerator),
        RUNTIME_CLASS(MIntegrationRiemannGenerator),
        RUNTIME_CLASS(MIntegrationRiemannTableGenerator),
        RUNTIME_CLASS(MIntegrationDefiniteSubsGenerator),
        RUNTIME_CLASS(MIntegrationFirstTheoremGenerator),
        RUNTIME_CLASS(MIntegrationMVTGenerator),
        RUNTIME_CLASS(MIntegrationUSubstitutionGenerator),
        RUNTIME_CLASS(MIntegrationIndExpSubsGenerator),
        RUNTIME_CLASS(MIntegrationIndefiniteTrigSubsGenerator),
        RUNTIME_CLASS(MIntegrationIndTrigInvSubGenerator),
        RUNTIME_CLASS(MIntegrationByParts2Generator),
        RUNTIME_CLASS(MIntegrationAreaUnderCurveGenerator),
        RUNTIME_CLASS(MIntegrationAreaBetweenCurvesGenerator),
        RUNTIME_CLASS(MDifferentiationDefinitionGenerator),
        RUNTIME_CLASS(MDifferentiationHigherOrderGenerator),
        RUNTIME_CLASS(MDifferentiationProductRuleGenerator),
        RUNTIME_CLASS(MDifferentiationQuotientRuleGenerator),
        RUNTIME_CLASS(MDifferentiationSecantsGenerator),
        RUNTIME_CLASS(MDifferentiationInstROCGenerator),
        RUNTIME_CLASS(MDifferentiationChainTablesGenerator),
        RUNTIME_CLASS(MDifferentiationImplicitGenerator),
        RUNTIME_CLASS(MDifferentiationInverseGenerator),
        RUNTIME_CLASS(MDifferentiationPowerRuleTangentGenerator),
        RUNTIME_CLASS(MDiffAppRelativeExtremaGenerator),
        RUNTIME_CLASS(MDiffAppAbsoluteExtremaGenerator),
        RUNTIME_CLASS(MNewtonsMethodGenerator),
        RUNTIME_CLASS(MLimitsDerivativeFormGenerator),
        RUNTIME_CLASS(MLHopitalsGenerator),
        RUNTIME_CLASS(MDiffAppRollesMVTGenerator),
        RUNTIME_CLASS(MDiffAppMVTGenerator),
        RUNTIME_CLASS(MDiffAppOptimizationGenerator),
        RUNTIME_CLASS(MDiffAppGraphicalComparisonGenerator),
        RUNTIME_CLASS(MDiffAppMotionLineGenerator),
        RUNTIME_CLASS(MDiffAppIncDecGenerator),
        RUNTIME_CLASS(MDiffAppConcavityGenerator),
        RUNTIME_CLASS(MDiffAppCurveSketchingGenerator),
        RUNTIME_CLASS(MDifferentialsGenerator),
        RUNTIME_CLASS(MDifferentiationChainRuleGenerator),
        RUNTIME_CLASS(MDifferentiationChainRuleTrigGenerator),
        RUNTIME_CLASS(MDifferentiationChainRuleInvTrigGenerator),
        RUNTIME_CLASS(MDifferentiationExponentialGenerator),
        RUNTIME_CLASS(MDifferentiationExponentialOtherBaseGenerator),
        RUNTIME_CLASS(MDifferentiationLogGenerator),
        RUNTIME_CLASS(MDiffEqIntroductionGenerator),
        RUNTIME_CLASS(MDiffEqSeparationGenerator),
        RUNTIME_CLASS(MDiffEqSlopeFieldGenerator),
        RUNTIME_CLASS(MDiffEqExpGrowthDecayGenerator),
        RUNTIME_CLASS(MIntegrationVolumeWashersGenerator),
        RUNTIME_CLASS(MIntegrationVolumeCylindersGenerator),
        RUNTIME_CLASS(MIntegrationMotionLineGenerator),
        RUNTIME_CLASS(MIntegrationVolumeKnownCrossSectionsGenerator),
        RUNTIME_CLASS(MIntegrationAreaByLimitsGenerator),
        RUNTIME_CLASS(MIntegrationSecondTheoremGenerator),
        RUNTIME_CLASS(MDiffAppRelatedRatesGenerator)};
    // The reference stays valid until the program's statics are destroyed, and each caller sees
    // the same vector, so callers need not copy it. The vector holds plain pointers and deletes
    // nothing: the records belong to their classes.
    return records;
}

// Takes the name from the record itself instead of repeating it as text here, so the name and the
// class cannot drift apart. The other side of this is that renaming a class also changes the name
// it is registered under, and whoever asks for the old name no longer finds it through this
// registration. A repeated call passes the same pairs of name and record again, because the list
// does not change after it is built.
void RegisterTopicClasses()
{
    // The records are registered in list order, one call for each entry. Only the class record is
    // handed over, so no question set is created at this point.
    for (CRuntimeClass* record : TopicClassRecords())
        RegisterRuntimeClass(record->ClassName(), record);
}
