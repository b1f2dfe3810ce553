// Benchmark: generating a 20-question set of each extrema topic, with the default options and with each
// preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"
#include "MDifferentialsGenerator.h"
#include "MLHopitalsGenerator.h"
#include "MLimitsDerivativeFormGenerator.h"
#include "MNewtonsMethodGenerator.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MDiffAppRelativeExtremaGenerator>("relative_extrema");
    TopicBench::RegisterPresets<MDiffAppAbsoluteExtremaGenerator>("absolute_extrema");
    TopicBench::RegisterPresets<MNewtonsMethodGenerator>("newtons_method");
    TopicBench::RegisterPresets<MLimitsDerivativeFormGenerator>("derivative_form_limits");
    // The medium and hard forms have fewer than twenty problem codes: their sets allow repeated techniques.
    void (*repeats)(MTopicOptions&) = [](MTopicOptions& d) {
        d.m_settings.SetInt(MLHopitalsGenerator::SameTechniqueField, 1);
    };
    const struct {
        const char* name;
        TopicBench::Preset preset;
        void (*adjust)(MTopicOptions&);
    } hopital[] = {{"lhopitals_rule/defaults", nullptr, nullptr},
                   {"lhopitals_rule/easy", &MQueryOptions::setEasyOptions, nullptr},
                   {"lhopitals_rule/medium, repeats", &MQueryOptions::setMediumOptions, repeats},
                   {"lhopitals_rule/hard, repeats", &MQueryOptions::setHardOptions, repeats}};
    for (const auto& h : hopital)
        benchmark::RegisterBenchmark(h.name, TopicBench::GenerateSet<MLHopitalsGenerator>, h.preset, h.adjust)
            ->Unit(benchmark::kMillisecond);
    TopicBench::RegisterPresets<MDifferentialsGenerator>("differentials");
    void (*sketch)(MTopicOptions&) = [](MTopicOptions& d) {
        d.m_settings.SetInt(MDifferentialsGenerator::ProblemKindField, MDifferentialsGenerator::IncrementKind);
        d.m_settings.SetInt(MDifferentialsGenerator::SketchField, 1);
    };
    benchmark::RegisterBenchmark("differentials/kind 2, sketch", TopicBench::GenerateSet<MDifferentialsGenerator>,
                                 nullptr, sketch)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
