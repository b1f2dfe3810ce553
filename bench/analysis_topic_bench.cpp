// Benchmark: generating a 20-question set of each extrema topic, with the default options and with each
// preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppMVTGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"
#include "MDiffAppRollesMVTGenerator.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MDiffAppRelativeExtremaGenerator>("relative_extrema");
    TopicBench::RegisterPresets<MDiffAppAbsoluteExtremaGenerator>("absolute_extrema");
    TopicBench::RegisterPresets<MDiffAppRollesMVTGenerator>("rolles_theorem");
    TopicBench::RegisterPresets<MDiffAppMVTGenerator>("mean_value_theorem");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
