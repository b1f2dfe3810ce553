// Benchmark: generating a 20-question set of each differentiation topic, with the default options and
// with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#include "TopicBench.h"

#include "MDifferentiationPowerRuleGenerator.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TopicBench::RegisterPresets<MDifferentiationPowerRuleGenerator>("power_rule");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
