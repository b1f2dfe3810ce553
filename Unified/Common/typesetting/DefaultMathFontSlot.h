// DefaultMathFontSlot: where the shared default math font pointer is kept, so every layer finds the one font.
#pragma once

class QFont;

// The pointer the typesetter fills on first use. The application globals register their own
// member (and own the font); until then a process-wide stand-in slot is used.
QFont*& DefaultMathFontSlot();
void SetDefaultMathFontSlot(QFont** slot);
