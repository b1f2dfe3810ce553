// Benchmark: generating a 20-question set of each extrema, graphical comparison and motion topic, with the default options and with each
// preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppGraphicalComparisonGenerator.h"
#include "MDiffAppMotionLineGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MDiffAppRelativeExtremaGenerator>("relative_extrema");
    TopicBench::RegisterPresets<MDiffAppAbsoluteExtremaGenerator>("absolute_extrema");
    TopicBench::RegisterPresets<MDiffAppGraphicalComparisonGenerator>("graphical_comparison");
    TopicBench::RegisterPresets<MDiffAppMotionLineGenerator>("motion_line");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
