// Benchmark: generating a 20-question set of each limits and continuity topic, with the default options
// and with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MContinuityGenerator.h"
#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsBasicGenerator.h"

#include <QtWidgets/QApplication>

namespace {

// The removable topic's Hard preset has only eight distinct questions without the similar forms.
void AllowSimilarForms(MTopicOptions& dialog)
{
    dialog.m_settings.SetInt(MLimitsAtHolesGenerator::AllowSimilarTrigField, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MLimitsBasicGenerator>("limits_basic");
    TopicBench::RegisterPresets<MLimitsAtKinksJumpsGenerator>("limits_kinks_jumps");
    TopicBench::RegisterPresets<MLimitsAtHolesGenerator>("limits_holes", true);
    benchmark::RegisterBenchmark("limits_holes/hard_similar_trig", TopicBench::GenerateSet<MLimitsAtHolesGenerator>,
                                 &MQueryOptions::setHardOptions, AllowSimilarForms)
        ->Unit(benchmark::kMillisecond);
    TopicBench::RegisterPresets<MLimitsAtVerticalAsymptotesGenerator>("limits_essential");
    TopicBench::RegisterPresets<MLimitsAtInfinityGenerator>("limits_infinity");
    TopicBench::RegisterPresets<MContinuityGenerator>("continuity");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
