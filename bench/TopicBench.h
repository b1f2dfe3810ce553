// TopicBench: the benchmark of a topic on the frame: a 20-question set with the default options and
// with each preset (Google Benchmark; report the median with --benchmark_repetitions).
#pragma once

#include "MTopicGenerator.h"
#include "MTopicOptions.h"

#include "MPreferences.h"

#include "BenchPresets.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace TopicBench {

using ::Preset;

// The set of class G, its dialog set by the preset (none: the defaults) and by adjust, generating 20
// questions per iteration.
template <class G>
void GenerateSet(benchmark::State& state, Preset preset, void (*adjust)(MTopicOptions&))
{
    MPreferences::Current()->SetDefaults();
    std::srand(1);
    G set;
    MTopicOptions* dialog = set.TopicOptions();
    if (preset) {
        (dialog->*preset)();
        // The preset changes the fields only; the enable rules run as after a click on its button.
        dialog->UpdateData(false);
        dialog->UpdateControls();
    }
    if (adjust)
        adjust(*dialog);
    set.DialogToSettings();
    for (auto _ : state) {
        if (set.GenerateQuestions(20, false, true) != 20)
            state.SkipWithError("fewer than 20 questions");
    }
}

// name/defaults, name/easy, name/medium and name/hard; skipHard leaves the last to a bench of its own.
template <class G>
void RegisterPresets(const std::string& name, bool skipHard = false)
{
    for (const NamedPreset& p : NamedPresets()) {
        if (skipHard && p.preset == &MQueryOptions::setHardOptions)
            continue;
        benchmark::RegisterBenchmark((name + "/" + p.label).c_str(), GenerateSet<G>, p.preset, nullptr)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace TopicBench
