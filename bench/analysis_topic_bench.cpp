// Benchmark: generating a 20-question set of each analysis topic, with the default options and with each
// preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppConcavityGenerator.h"
#include "MDiffAppCurveSketchingGenerator.h"
#include "MDiffAppIncDecGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MDiffAppRelativeExtremaGenerator>("relative_extrema");
    TopicBench::RegisterPresets<MDiffAppAbsoluteExtremaGenerator>("absolute_extrema");
    TopicBench::RegisterPresets<MDiffAppIncDecGenerator>("increase_decrease");
    TopicBench::RegisterPresets<MDiffAppConcavityGenerator>("concavity");
    TopicBench::RegisterPresets<MDiffAppCurveSketchingGenerator>("curve_sketching");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
