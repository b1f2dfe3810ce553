// PainterUtilities: the twips painter set-up (y up), page/device conversions, picture margins, copying
// a device into an archive, the typesetter's small font metrics, angles and the radical sign.
#pragma once

#include "MPrintExtent.h"

#include "CPoint.h"
#include "CRect.h"

#include <QtGui/QRgb>

class CArchive;
class MPoint;
class QFont;
class QImage;
class QIODevice;
class QPainter;

// Window (0, 0) 144000 x -144000 twips (100 inches, y up); viewport round(logical DPI x 100 x zoom)
// pixels square; antialiasing on; pen colour from 0x00BBGGRR with full opacity; transparent background.
void PreparePainter(QPainter* painter, int colour, double zoom);

// Through the painter's current window and viewport; each result rounded half away from zero.
void LogicalToDevicePoint(QPainter* painter, CPoint& point);
void LogicalToDeviceRect(QPainter* painter, CRect& rect);
// A {width, height} pair; the results are absolute values.
void LogicalToDeviceSize(QPainter* painter, CPoint& size);
void DeviceToLogicalPoint(QPainter* painter, CPoint& point);
void DeviceToLogicalRect(QPainter* painter, CRect& rect);
void DeviceToLogicalSize(QPainter* painter, CPoint& size);
// The x of DeviceToLogicalPoint of (v, v); with 1, the logical width of one device pixel.
int DeviceToLogicalX(QPainter* painter, int v);

int InchesToTwips(double inches);
int MillimetresToTwips(double millimetres);

// Counts the rows and columns of background colour (alpha included) on each side; true when the picture
// holds nothing else.
bool MeasureImageMargins(const QImage& image, int& top, int& bottom, int& left, int& right,
                         QRgb background);

// int64 size, then the device's bytes; its position is restored. The reader is ReadBufferContents.
// Throws MArchiveCorruptData when the device delivers fewer bytes than its size.
void WriteDeviceToArchive(CArchive& ar, QIODevice* device);

// Typesetting metrics in page units, measured with DrawText at (0, 0).
int ScriptRaise(QPainter* painter, const QFont& font);         // FontLineHeight x 7 / 18
int SpaceWidth(QPainter* painter, const QFont& font);          // width of " "
int FontMidMinusAscent(QPainter* painter, const QFont& font);  // FontMidHeight - ascent of " "
int FontMidMinusDepth(QPainter* painter, const QFont& font);   // FontMidHeight - depth of " "
// Height of "Q" in the upright Symbol font - ScriptRaise - depth of "Q" in the script font.
int ExponentBaselineRaise(QPainter* painter, const QFont& font);
int XDepth(QPainter* painter, const QFont& font);              // depth of "x"
int MWidth(QPainter* painter, const QFont& font);              // width of "m"
int HalfHHeight(QPainter* painter, const QFont& font);         // height of "h" / 2
int HalfXWidth(QPainter* painter, const QFont& font);          // width of "x" / 2

// length x |pixel size| / 240, rounded half away from zero: a length given at the default size.
int ScaledToFont(int length, const QFont& font);
// Widens the extent by dx and, when drawing, moves the pen x by as much.
void AddHorizontalSpace(MPrintExtent& extent, MPenPosition* pen, int dx, int measureOnly);

// The smaller angle in degrees, in [0, 180], between two directions given in degrees.
double AngleBetween(double a, double b);
// The angle ABC in degrees, in [0, 180].
double VertexAngle(const MPoint& a, const MPoint& b, const MPoint& c);

// Fills the outline of a radical sign in the pen colour. (x, y) is the radicand's baseline minus its
// depth at the sign's left end; mWidth the sign's width (MWidth); radicand the box under the bar.
void DrawRadicalSign(QPainter* painter, const QFont& font, int x, int y, int mWidth,
                     const MPrintExtent& radicand);
