// Benchmark: generating a 20-question set of each antiderivative topic, with the default options and
// with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MIntegrationIndefiniteExpGenerator.h"
#include "MIntegrationIndefiniteGenerator.h"
#include "MIntegrationIndefiniteTrigGenerator.h"
#include "MIntegrationIndefiniteTrigInverseGenerator.h"
#include "MIntegrationDefiniteSubsGenerator.h"
#include "MIntegrationRiemannGenerator.h"
#include "MIntegrationRiemannTableGenerator.h"
#include "MTopicFieldTable.h"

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
    const struct {
        const char* label;
        TopicBench::Preset preset;
    } presets[] = {{"defaults", nullptr},
                   {"easy", &MQueryOptions::setEasyOptions},
                   {"medium", &MQueryOptions::setMediumOptions},
                   {"hard", &MQueryOptions::setHardOptions}};
    for (const auto& p : presets)
        benchmark::RegisterBenchmark((name + "/" + p.label).c_str(), TopicBench::GenerateSet<G>, p.preset, SizeTen)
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
