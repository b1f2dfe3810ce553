// Benchmark: generating a 20-question set of each antiderivative topic, with the default options and
// with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MIntegrationIndefiniteExpGenerator.h"
#include "MIntegrationIndefiniteGenerator.h"
#include "MIntegrationIndefiniteTrigGenerator.h"
#include "MIntegrationIndefiniteTrigInverseGenerator.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MIntegrationIndefiniteGenerator>("power_rule");
    TopicBench::RegisterPresets<MIntegrationIndefiniteExpGenerator>("logarithms_exponentials");
    TopicBench::RegisterPresets<MIntegrationIndefiniteTrigGenerator>("trigonometric");
    TopicBench::RegisterPresets<MIntegrationIndefiniteTrigInverseGenerator>("inverse_trigonometric");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
