// MElementStyle: colour with alpha, line width and the pattern/cap/join style word of a drawn element.
#pragma once

#include "CObject.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPen>

#include <cstdint>

// The style word: pattern in bits 0-3, cap in bits 8-11, join in bits 12-15.
enum MElementPattern : int32_t {
    PatternSolid = 0,
    PatternDash = 1,
    PatternDot = 2,
    PatternDashDot = 3,
    PatternDashDotDot = 4,
    PatternBigDash = 7
};
enum MElementCap : int32_t { CapRound = 0x000, CapSquare = 0x100, CapFlat = 0x200 };
enum MElementJoin : int32_t { JoinRound = 0x0000, JoinBevel = 0x1000, JoinMiter = 0x2000 };

// Copied by value; the pen and brush are made again from the fields whenever they are needed.
class MElementStyle : public CObject
{
    DECLARE_SERIAL(MElementStyle)

public:
    // Opaque black, width 10, style word 0x2000 (solid, round cap, miter join).
    MElementStyle();
    // colour 0x00BBGGRR, opaque; the style word from SetPattern.
    MElementStyle(int32_t colour, int32_t width, int32_t pattern);
    MElementStyle(const MElementStyle& other);
    MElementStyle& operator=(const MElementStyle& other);
    ~MElementStyle() override = default;

    void Reset();
    // 0-4 and 7: that pattern with a flat cap and a miter join; -1: 0x2000; anything else is taken
    // as a whole style word.
    void SetPattern(int32_t pattern);
    // colour 0x00BBGGRR; alpha 0..255 (clamped).
    void SetColour(int32_t colour, int32_t alpha = 255);
    void SetWidth(int32_t width) { m_width = width; }
    // width x factor, rounded half away from zero.
    void ScaleWidth(double factor);
    void SetStyleWord(int32_t word) { m_styleWord = word; }

    int32_t GetColour() const;
    int32_t GetAlpha() const { return m_colour.alpha(); }
    const QColor& GetQColor() const { return m_colour; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetStyleWord() const { return m_styleWord; }

    // Colour (alpha included), width and style word; the cached pen and brush do not count.
    bool IsEqual(const MElementStyle& other) const;

    // The width scaled by the "LineThickness" preference (truncated, kept within the toolkit's 0 .. 32767),
    // the colour, pattern, cap and join.
    QPen MakePen();
    QBrush MakeBrush();

    CString ColourName() const;
    CString PatternText() const;
    CString Describe() const;

    // Schema 2: schema, colour 0x00BBGGRR, width, style word, alpha (schema 1 has no alpha: opaque).
    void Serialize(CArchive& ar) override;

private:
    QColor m_colour;
    int32_t m_width;
    int32_t m_styleWord;
    QPen m_pen;
    QBrush m_brush;
};

// 0x00BBGGRR of a colour, alpha dropped, and the opaque colour of such a value.
int32_t ColourToBgr(const QColor& colour);
QColor BgrToColour(int32_t colour, int32_t alpha = 255);
