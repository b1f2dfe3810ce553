// Benchmark: generating a 20-question set of each antiderivative topic, with the default options and
// with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MIntegrationIndefiniteExpGenerator.h"
#include "MIntegrationIndefiniteGenerator.h"
#include "MIntegrationIndefiniteTrigGenerator.h"
#include "MIntegrationIndefiniteTrigInverseGenerator.h"
#include "MIntegrationDefiniteSubsGenerator.h"
#include "MIntegrationFirstTheoremGenerator.h"
#include "MIntegrationMVTGenerator.h"
#include "MIntegrationAreaBetweenCurvesGenerator.h"
#include "MIntegrationAreaUnderCurveGenerator.h"
#include "MIntegrationVolumeKnownCrossSectionsGenerator.h"
#include "MIntegrationRiemannGenerator.h"
#include "MIntegrationRiemannTableGenerator.h"
#include "MIntegrationByParts2Generator.h"
#include "MIntegrationIndExpSubsGenerator.h"
#include "MIntegrationIndTrigInvSubGenerator.h"
#include "MIntegrationIndefiniteTrigSubsGenerator.h"
#include "MIntegrationUSubstitutionGenerator.h"
#include "MIntegrationMotionLineGenerator.h"
#include "MTopicFieldTable.h"
#include "MIntegrationVolumeWashersGenerator.h"
#include "MIntegrationVolumeCylindersGenerator.h"
#include "MIntegrationAreaByLimitsGenerator.h"
#include "MIntegrationSecondTheoremGenerator.h"

#include <QtWidgets/QApplication>

namespace integration_topic_bench {

// Three rules times five constants are fifteen different problems: a set of 20 needs the size "10".
void SizeTen(MTopicOptions& dialog)
{
    dialog.m_settings.SetText(dialog.m_settings.Table().Find("numberSize"), "10");
}

// name/defaults, name/easy, name/medium and name/hard, each with the size "10".
template <class G>
void RegisterPresetsAtSizeTen(const std::string& name)
{
    for (const NamedPreset& p : NamedPresets())
        benchmark::RegisterBenchmark((name + "/" + p.label).c_str(), TopicBench::GenerateSet<G>, p.preset, SizeTen)
            ->Unit(benchmark::kMillisecond);
}

// Bounding lines "Either" (the hard preset of the curves between asks for none).
void EitherLines(MTopicOptions& dialog)
{
    dialog.m_settings.SetInt(dialog.m_settings.Table().Find("boundedByLines"), 2);
}

// Without "Allow multiple problems with similar forms" a by-parts set holds each kind once (at most 14),
// and with the size "1" every k is 1: a set of 20 needs both changed.
void MultipleAtSizeFive(MTopicOptions& dialog)
{
    MTopicRecord& s = dialog.m_settings;
    s.SetText(s.Table().Find("numberSize"), "5");
    s.SetInt(s.Table().Find("allowMultiple"), 1);
}

template <class G>
void RegisterPresetsAdjusted(const std::string& name, void (*adjust)(MTopicOptions&))
{
    for (const NamedPreset& p : NamedPresets())
        benchmark::RegisterBenchmark((name + "/" + p.label).c_str(), TopicBench::GenerateSet<G>, p.preset, adjust)
            ->Unit(benchmark::kMillisecond);
}

} // namespace integration_topic_bench

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MIntegrationIndefiniteGenerator>("power_rule");
    TopicBench::RegisterPresets<MIntegrationIndefiniteExpGenerator>("logarithms_exponentials");
    TopicBench::RegisterPresets<MIntegrationIndefiniteTrigGenerator>("trigonometric");
    integration_topic_bench::RegisterPresetsAtSizeTen<MIntegrationIndefiniteTrigInverseGenerator>(
        "inverse_trigonometric_size_10");
    TopicBench::RegisterPresets<MIntegrationRiemannGenerator>("approximating_area");
    TopicBench::RegisterPresets<MIntegrationRiemannTableGenerator>("riemann_tables");
    TopicBench::RegisterPresets<MIntegrationDefiniteSubsGenerator>("definite_substitution");
    TopicBench::RegisterPresets<MIntegrationFirstTheoremGenerator>("first_theorem");
    TopicBench::RegisterPresets<MIntegrationMVTGenerator>("mean_value_theorem");
    TopicBench::RegisterPresets<MIntegrationAreaUnderCurveGenerator>("area_under_curve");
    // The hard preset's regions without lines come from fifteen catalogue pairs, one question each: a set
    // of 20 needs bounding lines allowed too.
    TopicBench::RegisterPresets<MIntegrationAreaBetweenCurvesGenerator>("area_between_curves", true);
    benchmark::RegisterBenchmark("area_between_curves_either_lines/hard",
                                 TopicBench::GenerateSet<MIntegrationAreaBetweenCurvesGenerator>,
                                 &MQueryOptions::setHardOptions, integration_topic_bench::EitherLines)
        ->Unit(benchmark::kMillisecond);
    TopicBench::RegisterPresets<MIntegrationUSubstitutionGenerator>("power_rule_substitution");
    TopicBench::RegisterPresets<MIntegrationIndExpSubsGenerator>("logarithms_exponentials_substitution");
    TopicBench::RegisterPresets<MIntegrationIndefiniteTrigSubsGenerator>("trigonometric_substitution");
    TopicBench::RegisterPresets<MIntegrationIndTrigInvSubGenerator>("inverse_trigonometric_substitution");
    integration_topic_bench::RegisterPresetsAdjusted<MIntegrationByParts2Generator>(
        "integration_by_parts_multiple_size_5", integration_topic_bench::MultipleAtSizeFive);
    TopicBench::RegisterPresets<MIntegrationVolumeWashersGenerator>("volume_disks_washers");
    TopicBench::RegisterPresets<MIntegrationVolumeCylindersGenerator>("volume_cylinders");
    TopicBench::RegisterPresets<MIntegrationMotionLineGenerator>("motion_along_a_line_revisited");
    TopicBench::RegisterPresets<MIntegrationVolumeKnownCrossSectionsGenerator>("known_cross_sections");
    TopicBench::RegisterPresets<MIntegrationAreaByLimitsGenerator>("area_by_limit_of_sums");
    TopicBench::RegisterPresets<MIntegrationSecondTheoremGenerator>("second_theorem");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
