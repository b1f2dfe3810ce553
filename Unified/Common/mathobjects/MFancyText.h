// MFancyText: a printable run of text in a font of its own (family, size, style flags, colour).
#pragma once

#include "MPrintable.h"

#include "CObject.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <QtGui/QFont>

#include <cstdint>

// Style flags of a run.
enum MFancyTextStyle : int32_t {
    FancyBold = 1,
    FancyItalic = 2,
    FancyUnderline = 4,
    FancyOverline = 8
};

// Carries words inside formulas and figures where the surrounding math font does not apply; it always
// prints in its own font, whatever font its holder has.
class MFancyText : public CObject, public MPrintable
{
    DECLARE_SERIAL(MFancyText)

public:
    // The empty text, bold italic, 12 points, "Times New Roman", black (the registry's default).
    MFancyText();
    // size in points; colour 0x00BBGGRR.
    MFancyText(const CString& text, int32_t style, int32_t size, const CString& family, int32_t colour);
    // Family, italic, underline and bold (weight above 57) of the font; size = |pixel size / 20|.
    MFancyText(const CString& text, const QFont& font);
    MFancyText(const MFancyText& other);
    MFancyText& operator=(const MFancyText& other);
    ~MFancyText() override;

    bool IsEqual(const MFancyText& other) const;
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }
    int32_t GetStyle() const { return m_style; }
    int32_t GetSize() const { return m_size; }
    const CString& GetFamily() const { return m_family; }
    int32_t GetColor() const { return m_colour; }
    void SetColor(int32_t colour) { m_colour = colour; }

    // Pixel size size x 20 page units; italic, weight 75 and underline from the flags. The overline
    // is no font property: print draws it.
    QFont MakeFont() const;

    // The trimmed extent of the text in the run's own font; the overline is drawn only when drawing.
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Bracketed markup that is neither a math object nor an expression is kept as a run of its whole
    // text in this style (orange, underlined), so that it shows and is written back unchanged.
    static MFancyText CreateUnparsedMarker(const CString& text);
    // The marker style; the family is compared without regard to case.
    bool IsUnparsedMarker() const;

    void Serialize(CArchive& ar) override;

private:
    CString m_text;
    int32_t m_style;
    int32_t m_size;
    CString m_family;
    int32_t m_colour;
};
