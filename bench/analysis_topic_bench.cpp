// Benchmark: generating a 20-question set of each analysis topic, with the default options and with each
// preset, and of optimization at each level of work (Google Benchmark; report the median with
// --benchmark_repetitions).
#include "TopicBench.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppConcavityGenerator.h"
#include "MDiffAppCurveSketchingGenerator.h"
#include "MDiffAppGraphicalComparisonGenerator.h"
#include "MDiffAppIncDecGenerator.h"
#include "MDiffAppMVTGenerator.h"
#include "MDiffAppMotionLineGenerator.h"
#include "MDiffAppOptimizationGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"
#include "MDifferentialsGenerator.h"
#include "MLHopitalsGenerator.h"
#include "MLimitsDerivativeFormGenerator.h"
#include "MNewtonsMethodGenerator.h"
#include "MDiffAppRollesMVTGenerator.h"
#include "MDiffAppRelatedRatesGenerator.h"

#include <QtWidgets/QApplication>

#include <utility>

namespace {

// Twenty optimization questions need repeated structures: a level has two to six scenarios.
template <int Level>
void OptimizationLevel(MTopicOptions& dialog)
{
    // The level is a template parameter because GenerateSet takes a plain function pointer, which
    // cannot carry a value along. Both fields are written straight into the settings record, after
    // the enable rules have run and before DialogToSettings is called.
    dialog.m_settings.SetInt(MDiffAppOptimizationGenerator::SameStructureField, 1);
    dialog.m_settings.SetInt(MDiffAppOptimizationGenerator::ComplexityField, Level);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs its application object before any widget is made, so it comes ahead of everything
    // else. It also takes its own options out of argc and argv, leaving the rest for Google
    // Benchmark below.
    QApplication app(argc, argv);
    // Each such call registers four benches, here from relative_extrema/defaults to
    // relative_extrema/hard. No question is generated until RunSpecifiedBenchmarks.
    TopicBench::RegisterPresets<MDiffAppRelativeExtremaGenerator>("relative_extrema");
    TopicBench::RegisterPresets<MDiffAppAbsoluteExtremaGenerator>("absolute_extrema");
    TopicBench::RegisterPresets<MNewtonsMethodGenerator>("newtons_method");
    TopicBench::RegisterPresets<MLimitsDerivativeFormGenerator>("derivative_form_limits");
    // The medium and hard forms have fewer than twenty problem codes: their sets allow repeated techniques.
    void (*repeats)(MTopicOptions&) = [](MTopicOptions& d) {
        // GenerateSet calls this after the preset, so the value holds whatever the preset put into
        // the field.
        d.m_settings.SetInt(MLHopitalsGenerator::SameTechniqueField, 1);
    };
    // RegisterPresets passes no adjust function, so a topic that needs one for some presets lists
    // its benches in a table. The names say which rows allow repeats, since their times belong to
    // a different setting.
    const struct {
        const char* name;
        TopicBench::Preset preset;
        void (*adjust)(MTopicOptions&);
    } hopital[] = {{"lhopitals_rule/defaults", nullptr, nullptr},
                   {"lhopitals_rule/easy", &MQueryOptions::setEasyOptions, nullptr},
                   {"lhopitals_rule/medium, repeats", &MQueryOptions::setMediumOptions, repeats},
                   {"lhopitals_rule/hard, repeats", &MQueryOptions::setHardOptions, repeats}};
    // The name, preset and function pointer are passed on by value, so the registered bench does
    // not depend on the table.
    for (const auto& h : hopital)
        benchmark::RegisterBenchmark(h.name, TopicBench::GenerateSet<MLHopitalsGenerator>, h.preset, h.adjust)
            ->Unit(benchmark::kMillisecond);
    TopicBench::RegisterPresets<MDiffAppRollesMVTGenerator>("rolles_theorem");
    TopicBench::RegisterPresets<MDiffAppMVTGenerator>("mean_value_theorem");
    // No preset is given, so each level starts from the defaults and changes just the two fields
    // of OptimizationLevel; "any" writes 3 into ComplexityField. The pairs must all have the same
    // type for the braced list to compile, which is why each holds a plain function pointer.
    for (auto [name, adjust] : {std::pair{"optimization/straightforward", &OptimizationLevel<0>},
                                std::pair{"optimization/more_work", &OptimizationLevel<1>},
                                std::pair{"optimization/most_work", &OptimizationLevel<2>},
                                std::pair{"optimization/any", &OptimizationLevel<3>}})
        benchmark::RegisterBenchmark(name, TopicBench::GenerateSet<MDiffAppOptimizationGenerator>, nullptr, adjust)
            ->Unit(benchmark::kMillisecond);
    // These topics run with their presets as they are, so each preset must be able to supply 20
    // questions; a shorter set is reported as an error instead of a time.
    TopicBench::RegisterPresets<MDiffAppGraphicalComparisonGenerator>("graphical_comparison");
    TopicBench::RegisterPresets<MDiffAppMotionLineGenerator>("motion_line");
    TopicBench::RegisterPresets<MDiffAppIncDecGenerator>("increase_decrease");
    TopicBench::RegisterPresets<MDiffAppConcavityGenerator>("concavity");
    TopicBench::RegisterPresets<MDiffAppCurveSketchingGenerator>("curve_sketching");
    TopicBench::RegisterPresets<MDifferentialsGenerator>("differentials");
    void (*sketch)(MTopicOptions&) = [](MTopicOptions& d) {
        // The kind is set along with the sketch, because the enable rules do not run again after
        // adjust: the two fields have to fit together as written here.
        d.m_settings.SetInt(MDifferentialsGenerator::ProblemKindField, MDifferentialsGenerator::IncrementKind);
        d.m_settings.SetInt(MDifferentialsGenerator::SketchField, 1);
    };
    // An extra bench beside the four presets of the topic, starting from the defaults.
    benchmark::RegisterBenchmark("differentials/kind 2, sketch", TopicBench::GenerateSet<MDifferentialsGenerator>,
                                 nullptr, sketch)
        ->Unit(benchmark::kMillisecond);
    // No preset has twenty problem structures (the defaults and easy five, medium 17, hard 12): the sets
    // allow repeated structures.
    void (*repeatedStructures)(MTopicOptions&) = [](MTopicOptions& d) {
        // Without this a set would stop short of 20 questions and GenerateSet would report an
        // error.
        d.m_settings.SetInt(MDiffAppRelatedRatesGenerator::SameStructureField, 1);
    };
    // Unlike the table for lhopitals_rule, every row here needs the adjust function, the defaults
    // included.
    const struct {
        const char* name;
        TopicBench::Preset preset;
        void (*adjust)(MTopicOptions&);
    } relatedRates[] = {{"related_rates/defaults, repeats", nullptr, repeatedStructures},
                        {"related_rates/easy, repeats", &MQueryOptions::setEasyOptions, repeatedStructures},
                        {"related_rates/medium, repeats", &MQueryOptions::setMediumOptions, repeatedStructures},
                        {"related_rates/hard, repeats", &MQueryOptions::setHardOptions, repeatedStructures}};
    for (const auto& rr : relatedRates)
        benchmark::RegisterBenchmark(rr.name, TopicBench::GenerateSet<MDiffAppRelatedRatesGenerator>, rr.preset,
                                     rr.adjust)
            ->Unit(benchmark::kMillisecond);
    // Reads the --benchmark_ options, such as a filter on the names registered above, so it has to
    // precede the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A set with too few questions shows up as an error in the report only; the exit status stays
    // 0.
    return 0;
}
