// Benchmark: generating a 20-question set of each differential equation topic, with the default options
// and with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MDiffEqIntroductionGenerator.h"
#include "MDiffEqExpGrowthDecayGenerator.h"
#include "MDiffEqSeparationGenerator.h"
#include "MDiffEqSlopeFieldGenerator.h"

#include <QtWidgets/QApplication>

namespace {

// Without similar forms a separable set holds one question per family, fewer than 20 for the general
// presets.
void AllowSimilarForms(MTopicOptions& dialog)
{
    dialog.m_settings.SetInt(MDiffEqSeparationGenerator::AllowSimilarField, 1);
}

void RegisterSeparable()
{
    for (const NamedPreset& p : NamedPresets())
        benchmark::RegisterBenchmark((std::string("separable/") + p.label).c_str(),
                                     TopicBench::GenerateSet<MDiffEqSeparationGenerator>, p.preset, AllowSimilarForms)
            ->Unit(benchmark::kMillisecond);
}

// A slope-field set holds one question per right side: 14 or 9 for the presets' groups, so the bench
// draws from both groups (23) to reach 20.
void EitherRightSide(MTopicOptions& dialog)
{
    dialog.m_settings.SetInt(MDiffEqSlopeFieldGenerator::RightSideField, MDiffEqSlopeFieldGenerator::EitherVariables);
}

void RegisterSlopeFields()
{
    for (const NamedPreset& p : NamedPresets())
        benchmark::RegisterBenchmark((std::string("slope fields/") + p.label + ", either right side").c_str(),
                                     TopicBench::GenerateSet<MDiffEqSlopeFieldGenerator>, p.preset, EitherRightSide)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MDiffEqIntroductionGenerator>("introduction");
    RegisterSeparable();
    RegisterSlopeFields();
    TopicBench::RegisterPresets<MDiffEqExpGrowthDecayGenerator>("growth and decay");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
