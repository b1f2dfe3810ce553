// Benchmark: generating a 20-question set of each differentiation topic, with the default options and
// with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MDifferentiationDefinitionGenerator.h"
#include "MDifferentiationHigherOrderGenerator.h"
#include "MDifferentiationPowerRuleGenerator.h"
#include "MDifferentiationProductRuleGenerator.h"
#include "MDifferentiationQuotientRuleGenerator.h"

#include <QtWidgets/QApplication>

namespace derivatives_topic_bench {

// The product and quotient rules with every structure drawn and both answer forms.
void AnyStructureBothAnswers(MTopicOptions& dialog)
{
    dialog.m_settings.SetInt(MDifferentiationProductRuleGenerator::TermsField, 3);
    dialog.m_settings.SetInt(MDifferentiationProductRuleGenerator::AnswersField, 2);
}

// Higher orders with any number of terms, any order and other exponents.
void AnyTermsAnyOrder(MTopicOptions& dialog)
{
    dialog.m_settings.SetInt(MDifferentiationHigherOrderGenerator::NumTermsField, 3);
    dialog.m_settings.SetInt(MDifferentiationHigherOrderGenerator::DerivativeOrderField, 3);
    dialog.m_settings.SetInt(MDifferentiationHigherOrderGenerator::OtherExponentsField, 1);
}

} // namespace derivatives_topic_bench

int main(int argc, char** argv)
{
    using namespace derivatives_topic_bench;
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MDifferentiationPowerRuleGenerator>("power_rule");
    TopicBench::RegisterPresets<MDifferentiationDefinitionGenerator>("definition");
    TopicBench::RegisterPresets<MDifferentiationHigherOrderGenerator>("higher_order");
    TopicBench::RegisterPresets<MDifferentiationProductRuleGenerator>("product_rule");
    TopicBench::RegisterPresets<MDifferentiationQuotientRuleGenerator>("quotient_rule");
    benchmark::RegisterBenchmark("higher_order/any_terms_any_order",
                                 TopicBench::GenerateSet<MDifferentiationHigherOrderGenerator>, nullptr,
                                 AnyTermsAnyOrder)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("product_rule/any_structure_both",
                                 TopicBench::GenerateSet<MDifferentiationProductRuleGenerator>, nullptr,
                                 AnyStructureBothAnswers)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("quotient_rule/any_structure_both",
                                 TopicBench::GenerateSet<MDifferentiationQuotientRuleGenerator>, nullptr,
                                 AnyStructureBothAnswers)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
