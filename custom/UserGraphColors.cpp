// UserGraphColors: element colours (0x00BBGGRR) as the toolkit's colours, and the three line thicknesses.
#include "UserGraphColors.h"

#include "NumberHelpers.h"

namespace UserGraphColorsTable {

constexpr double Thicknesses[] = { 0.65, 1.0, 1.5 };
constexpr double Tolerance = 1e-13;

} // namespace UserGraphColorsTable

QColor ColorFromElement(int32_t colour)
{
    // Unsigned, so that the shifts bring in no sign bits. For example, 0x000505F0 gives red 0xF0 =
    // 240, green 5 and blue 5; the top byte is ignored.
    const uint32_t c = uint32_t(colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), 255);
}

int32_t ElementColorFrom(const QColor& color)
{
    return PackedColor(color.red(), color.green(), color.blue());
}

double ThicknessAtIndex(int index)
{
    // Any other index gets 1.0, including the -1 a combo box reports when nothing is selected.
    if (index == 0 || index == 2)
        return UserGraphColorsTable::Thicknesses[index];
    return 1.0;
}

int ThicknessIndex(double thickness)
{
    for (int i = 0; i < 3; ++i) {
        if (NearlyEqual(thickness, UserGraphColorsTable::Thicknesses[i], UserGraphColorsTable::Tolerance))
            return i;
    }
    // A thickness such as 2.0 is shown as the middle entry, so converting it to an index and back
    // gives 1.0, not 2.0.
    return 1;
}
