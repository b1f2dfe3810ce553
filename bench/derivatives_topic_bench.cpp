// Benchmark: generating a 20-question set of each differentiation topic, with the default options and
// with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MDifferentiationChainTablesGenerator.h"
#include "MDifferentiationChainRuleGenerator.h"
#include "MDifferentiationChainRuleInvTrigGenerator.h"
#include "MDifferentiationChainRuleTrigGenerator.h"
#include "MDifferentiationDefinitionGenerator.h"
#include "MDifferentiationExponentialGenerator.h"
#include "MDifferentiationExponentialOtherBaseGenerator.h"
#include "MDifferentiationHigherOrderGenerator.h"
#include "MDifferentiationImplicitGenerator.h"
#include "MDifferentiationInstROCGenerator.h"
#include "MDifferentiationLogGenerator.h"
#include "MDifferentiationInverseGenerator.h"
#include "MDifferentiationPowerRuleGenerator.h"
#include "MDifferentiationPowerRuleTangentGenerator.h"
#include "MDifferentiationProductRuleGenerator.h"
#include "MDifferentiationQuotientRuleGenerator.h"
#include "MDifferentiationSecantsGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"

#include <QtWidgets/QApplication>

namespace derivatives_topic_bench {

// The product and quotient rules with every structure drawn and both answer forms.
void AnyStructureBothAnswers(MTopicOptions& dialog)
{
    // The field numbers are the product rule's, but main also uses this function for the quotient
    // rule. Both topics must therefore keep these two fields at the same numbers.
    dialog.m_settings.SetInt(MDifferentiationProductRuleGenerator::TermsField, 3);
    dialog.m_settings.SetInt(MDifferentiationProductRuleGenerator::AnswersField, 2);
}

// Higher orders with any number of terms, any order and other exponents.
void AnyTermsAnyOrder(MTopicOptions& dialog)
{
    // Only these three fields change; everything else keeps its default, as the bench is
    // registered without a preset.
    dialog.m_settings.SetInt(MDifferentiationHigherOrderGenerator::NumTermsField, 3);
    dialog.m_settings.SetInt(MDifferentiationHigherOrderGenerator::DerivativeOrderField, 3);
    dialog.m_settings.SetInt(MDifferentiationHigherOrderGenerator::OtherExponentsField, 1);
}

// Implicit derivatives at a point of equations of four terms.
void AtAPointFourTerms(MTopicOptions& dialog)
{
    // Both fields are choices counted from 0, so 1 is the second one.
    dialog.m_settings.SetInt(MDifferentiationImplicitGenerator::FindDerivativeField, 1);
    dialog.m_settings.SetInt(MDifferentiationImplicitGenerator::NumTermsField, 1);
}

// The chain-rule topics at their dearest: the chain rule twice, with the quotient rule where the topic has
// it, and both answer forms (the until-stable pass runs on the largest derivatives).
void TwiceQuotientBoth(MTopicOptions& dialog)
{
    // A reference, not a copy: the lookups below go through the same record that is being written.
    // They ask only for field numbers, which setting a value does not change.
    const MTopicRecord& r = dialog.m_settings;
    // Looked up by name because one function serves three topics whose tables need not agree on
    // the number. The result is used unchecked, so every topic registered with this function must
    // have a "chainRule" field.
    dialog.m_settings.SetInt(r.Table().Find("chainRule"), 1);
    // This number comes from MChainDerivativeGenerator and is used for all three chain-rule topics
    // alike.
    dialog.m_settings.SetInt(MChainDerivativeGenerator::AnswersField, 2);
    // The other rule choices are cleared so that they do not stand beside the quotient rule set
    // below. A topic may lack either field: Find then gives a negative number, and the field is
    // skipped.
    for (const char* name : {"noAdditionalRules", "productRule"}) {
        if (r.Table().Find(name) >= 0)
            dialog.m_settings.SetInt(r.Table().Find(name), 0);
    }
    // Checked for presence like the two above; a topic without the field runs with the chain rule
    // and both answer forms alone.
    if (r.Table().Find("quotientRule") >= 0)
        dialog.m_settings.SetInt(r.Table().Find("quotientRule"), 1);
    // These two are not checked for presence, so each of the three topics must have both.
    for (const char* name : {"positiveIntegerExponents", "roots"})
        dialog.m_settings.SetInt(r.Table().Find(name), 1);
}

// The logarithms and exponentials with the chain rule twice and every layer box checked.
void TwiceEveryLayer(MTopicOptions& dialog)
{
    using L = MLogExpDerivativeGenerator;
    // L is the class whose field numbers are used for both the natural and the other-base topic.
    dialog.m_settings.SetInt(L::StrategyField, L::ChainTwice);
    // Walks the field numbers from the logarithms to the trigonometric functions, both ends
    // included. The layer boxes must stay consecutive in the enumeration: a field of another kind
    // placed between them would be set to 1 as well.
    for (int f = L::LogarithmsField; f <= L::TrigFunctionsField; ++f)
        dialog.m_settings.SetInt(f, 1);
}

} // namespace derivatives_topic_bench

// Registers all benches first and runs them at the end. Their order matters only for the report,
// since GenerateSet restores the default preferences and seeds rand with 1 at the start of each
// bench.
int main(int argc, char** argv)
{
    using namespace derivatives_topic_bench;
    // Must exist before any widget is made, and must outlive the run, so it is a local of main. Qt
    // removes the options it knows from argc and argv before Google Benchmark reads them.
    QApplication app(argc, argv);
    // Four benches per topic, named by the text given here plus the preset, such as
    // power_rule/easy. The names are what a filter on the command line selects by, so renaming one
    // breaks comparison with saved results.
    TopicBench::RegisterPresets<MDifferentiationPowerRuleGenerator>("power_rule");
    TopicBench::RegisterPresets<MDifferentiationDefinitionGenerator>("definition");
    TopicBench::RegisterPresets<MDifferentiationHigherOrderGenerator>("higher_order");
    TopicBench::RegisterPresets<MDifferentiationProductRuleGenerator>("product_rule");
    TopicBench::RegisterPresets<MDifferentiationQuotientRuleGenerator>("quotient_rule");
    TopicBench::RegisterPresets<MDifferentiationSecantsGenerator>("average_rates");
    TopicBench::RegisterPresets<MDifferentiationInstROCGenerator>("instantaneous_rates");
    TopicBench::RegisterPresets<MDifferentiationChainTablesGenerator>("rules_with_tables");
    TopicBench::RegisterPresets<MDifferentiationImplicitGenerator>("implicit");
    TopicBench::RegisterPresets<MDifferentiationInverseGenerator>("inverse_functions");
    TopicBench::RegisterPresets<MDifferentiationPowerRuleTangentGenerator>("tangent_lines");
    // The benches registered one by one, like this, pass a null preset: the set starts from the
    // defaults and the adjust function then changes single fields.
    benchmark::RegisterBenchmark("implicit/at_a_point_four_terms",
                                 TopicBench::GenerateSet<MDifferentiationImplicitGenerator>, nullptr, AtAPointFourTerms)
        ->Unit(benchmark::kMillisecond);
    TopicBench::RegisterPresets<MDifferentiationChainRuleGenerator>("chain_rule");
    TopicBench::RegisterPresets<MDifferentiationChainRuleTrigGenerator>("trigonometric");
    TopicBench::RegisterPresets<MDifferentiationChainRuleInvTrigGenerator>("inverse_trigonometric");
    // Measures the heavy end of the topic, which the presets need not reach.
    benchmark::RegisterBenchmark("chain_rule/twice_quotient_both",
                                 TopicBench::GenerateSet<MDifferentiationChainRuleGenerator>, nullptr, TwiceQuotientBoth)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("trigonometric/twice_quotient_both",
                                 TopicBench::GenerateSet<MDifferentiationChainRuleTrigGenerator>, nullptr,
                                 TwiceQuotientBoth)
        ->Unit(benchmark::kMillisecond);
    // The name leaves out the quotient, although the function is the same as for the two benches
    // above; it sets that rule only where the topic's table has it.
    benchmark::RegisterBenchmark("inverse_trigonometric/twice_both",
                                 TopicBench::GenerateSet<MDifferentiationChainRuleInvTrigGenerator>, nullptr,
                                 TwiceQuotientBoth)
        ->Unit(benchmark::kMillisecond);
    TopicBench::RegisterPresets<MDifferentiationExponentialGenerator>("natural_log_exp");
    TopicBench::RegisterPresets<MDifferentiationExponentialOtherBaseGenerator>("other_base_log_exp");
    TopicBench::RegisterPresets<MDifferentiationLogGenerator>("logarithmic");
    // Shares its adjust function with the other-base bench below, so the two times compare the
    // topics under equal settings.
    benchmark::RegisterBenchmark("natural_log_exp/twice_every_layer",
                                 TopicBench::GenerateSet<MDifferentiationExponentialGenerator>, nullptr, TwiceEveryLayer)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("other_base_log_exp/twice_every_layer",
                                 TopicBench::GenerateSet<MDifferentiationExponentialOtherBaseGenerator>, nullptr,
                                 TwiceEveryLayer)
        ->Unit(benchmark::kMillisecond);
    // Every set still has to reach 20 questions with these settings, or the bench reports an error
    // instead of a time.
    benchmark::RegisterBenchmark("higher_order/any_terms_any_order",
                                 TopicBench::GenerateSet<MDifferentiationHigherOrderGenerator>, nullptr,
                                 AnyTermsAnyOrder)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("product_rule/any_structure_both",
                                 TopicBench::GenerateSet<MDifferentiationProductRuleGenerator>, nullptr,
                                 AnyStructureBothAnswers)
        ->Unit(benchmark::kMillisecond);
    // Uses the function written with the product rule's field numbers; see there before moving a
    // field in either topic.
    benchmark::RegisterBenchmark("quotient_rule/any_structure_both",
                                 TopicBench::GenerateSet<MDifferentiationQuotientRuleGenerator>, nullptr,
                                 AnyStructureBothAnswers)
        ->Unit(benchmark::kMillisecond);
    // Comes after all registrations and before the run, which depends on the options read here.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Returned even when a bench ended in an error, so a script has to look at the report itself.
    return 0;
}
