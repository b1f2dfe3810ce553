// UserGraphColors: element colours (0x00BBGGRR) as the toolkit's colours, and the three line thicknesses.
#pragma once

#include <QtGui/QColor>

#include <cstdint>

// Red in bits 0-7, green 8-15, blue 16-23; opaque.
QColor ColorFromElement(int32_t colour);
// red + green x 256 + blue x 65536; alpha is dropped.
int32_t ElementColorFrom(const QColor& color);

constexpr int32_t PackedColor(int red, int green, int blue)
{
    return int32_t(red + green * 256 + blue * 65536);
}

// The colours the graphing utility gives its rows.
namespace UserGraphPalette {
constexpr int32_t DarkBlue = PackedColor(0, 0, 170);
constexpr int32_t Green = PackedColor(0, 170, 0);
constexpr int32_t Purple = PackedColor(127, 25, 191);
constexpr int32_t Red = PackedColor(240, 5, 5);
constexpr int32_t DarkGrey = PackedColor(50, 50, 50);
constexpr int32_t BrightRed = PackedColor(255, 0, 0);
constexpr int32_t Yellow = PackedColor(253, 242, 3);
constexpr int32_t Rose = PackedColor(255, 0, 128);
constexpr int32_t Magenta = PackedColor(255, 0, 255);
constexpr int32_t Violet = PackedColor(128, 0, 255);
constexpr int32_t Black = PackedColor(0, 0, 0);
} // namespace UserGraphPalette

// The thicknesses the editor offers, in combo order: 0.65, 1.0, 1.5.
double ThicknessAtIndex(int index);
// 0, 1 or 2 for a thickness within 1e-13 of an offered one, else 1.
int ThicknessIndex(double thickness);
