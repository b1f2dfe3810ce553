// BenchPresets: the options a topic's set is timed or recorded with: its defaults and each preset.
#pragma once

#include "MQueryOptions.h"

#include <array>

using Preset = void (MQueryOptions::*)();

struct NamedPreset
{
    const char* label;
    Preset preset; // null: the defaults
};

inline const std::array<NamedPreset, 4>& NamedPresets()
{
    static const std::array<NamedPreset, 4> presets = {{{"defaults", nullptr},
                                                        {"easy", &MQueryOptions::setEasyOptions},
                                                        {"medium", &MQueryOptions::setMediumOptions},
                                                        {"hard", &MQueryOptions::setHardOptions}}};
    return presets;
}
