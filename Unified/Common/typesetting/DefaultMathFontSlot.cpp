// DefaultMathFontSlot: where the shared default math font pointer is kept, so every layer finds the one font.
#include "DefaultMathFontSlot.h"

namespace {

QFont** g_slot = nullptr;
QFont* g_standInFont = nullptr;

} // namespace

QFont*& DefaultMathFontSlot()
{
    return g_slot ? *g_slot : g_standInFont;
}

void SetDefaultMathFontSlot(QFont** slot)
{
    g_slot = slot;
}
