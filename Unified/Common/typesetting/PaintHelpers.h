// PaintHelpers: the font scaler and the reference-grid painter of the typesetter.
#pragma once

class QFont;
class QPainter;

// A copy of font with pixel size a * pixelSize / b (integer, truncated, at least 1);
// unchanged when b is 0 or the font has no pixel size.
QFont ScaledFont(const QFont& font, int a, int b);
// Draws a 360-twip reference grid and the axes (negative halves blue, positive red); the pen
// is restored afterwards.
void DrawReferenceGrid(QPainter* painter);
