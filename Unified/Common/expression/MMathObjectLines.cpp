// MMathObject: splitting a text to a width and cutting it into lines, for the row wrapper.
#include "MMathObject.h"

#include "MathFonts.h"
#include "PainterUtilities.h"
#include "StringHelpers.h"
#include "TextDrawing.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <utility>

namespace MMathObjectLines {

// Characters; a text longer than this is first measured by its beginning.
constexpr int LongText = 256;

} // namespace MMathObjectLines

namespace {

// The characters of text before the last break at which the first ones still fit in maxWidth: 0 when
// not even the first word fits (keepFirstWord takes the first word whatever its width).
int FittingLength(const CString& text, const QFont& font, QPainter* painter, int maxWidth, bool keepFirstWord)
{
    const int n = text.GetLength();
    int c = keepFirstWord ? FindNextBreak(text, 0) : 0;
    for (;;) {
        const int e = FindNextBreak(text, c + 1);
        MPenPosition origin(0, 0);
        const int width = DrawText(painter, font, text.Left(e).ToQString(), &origin, 1).Width();
        if (width > maxWidth || e >= n)
            break;
        c = e;
    }
    return c;
}

} // namespace

MMathObject MMathObject::TextPiece(const CString& text) const
{
    if (m_type == MathObjectFancyText && m_object && Kind()) {
        if (void* run = Kind()->CopyWithText(m_object, text))
            return MMathObject(MathObjectFancyText, run);
    }
    return MMathObject(text);
}

int MMathObject::CutToWidth(int maxWidth, bool keepFirstWord)
{
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);

    // A plain text is read where it is: the rest of a long text comes back here once per line.
    CString runText;
    QFont font = *DefaultMathFont();
    const bool plain = m_type == MathObjectText && m_object;
    const bool run = !plain && TextOfRun(runText);
    const CString& text = plain ? *GetText() : runText;
    if (run)
        font = Kind()->TextFont(m_object, font);

    // A long text whose beginning alone is too wide cannot fit whole: measuring all of it for every
    // line would make wrapping quadratic in its length.
    bool mayFit = true;
    if ((plain || run) && text.GetLength() > MMathObjectLines::LongText) {
        // Cut at a character boundary of the UTF-8 text.
        int length = MMathObjectLines::LongText;
        while (length > 0 && (static_cast<unsigned char>(text.GetAt(length)) & 0xC0) == 0x80)
            --length;
        CString start = text.Left(length);
        MPenPosition prefixOrigin(0, 0);
        if (plain) {
            // Measured in the holder itself, with its font attributes, the whole text set aside meanwhile.
            CString& own = *static_cast<CString*>(m_object);
            std::swap(own, start);
            mayFit = print(&painter, &prefixOrigin, 1).Width() < maxWidth;
            std::swap(own, start);
        } else {
            // A run prints in its own font anyway.
            mayFit = TextPiece(start).print(&painter, &prefixOrigin, 1).Width() < maxWidth;
        }
    }
    MPenPosition origin(0, 0);
    if (mayFit && print(&painter, &origin, 1).Width() < maxWidth)
        return -1;
    if (!plain && !run)
        return 0;
    return std::max(FittingLength(text, font, &painter, maxWidth, keepFirstWord), 0);
}

bool MMathObject::SplitToWidth(int maxWidth, MMathObject*& head, MMathObject*& tail, bool keepFirstWord)
{
    head = nullptr;
    tail = nullptr;
    const int c = CutToWidth(maxWidth, keepFirstWord);
    if (c < 0) {
        head = new MMathObject(*this);
        return true;
    }
    if (c == 0)
        return false;
    CString runText;
    const bool plain = m_type == MathObjectText && m_object;
    if (!plain)
        TextOfRun(runText);
    const CString& text = plain ? *GetText() : runText;
    head = new MMathObject(TextPiece(text.Left(c)));
    if (c + 1 < text.GetLength()) {
        const CString rest = text.Mid(c + 1);
        // A plain text's piece is a plain text, made in place rather than copied from a temporary.
        tail = plain ? new MMathObject(rest) : new MMathObject(TextPiece(rest));
    }
    return true;
}

bool MMathObject::SplitOffToWidth(int maxWidth, MMathObject*& head, bool& rest, bool keepFirstWord)
{
    head = nullptr;
    rest = false;
    // The rest of a plain text is a new holder with the default attributes: a holder that has them can
    // become it in place.
    const MMathObject defaults;
    const bool plainDefault = m_type == MathObjectText && m_object && m_fontSize == defaults.m_fontSize
        && m_color == defaults.m_color && m_weight == defaults.m_weight && m_italic == defaults.m_italic
        && m_underline == defaults.m_underline;
    if (!plainDefault) {
        MMathObject* tail = nullptr;
        if (!SplitToWidth(maxWidth, head, tail, keepFirstWord))
            return false;
        if (tail) {
            *this = *tail;
            delete tail;
            rest = true;
        }
        return true;
    }
    const int c = CutToWidth(maxWidth, keepFirstWord);
    if (c < 0) {
        head = new MMathObject(*this);
        return true;
    }
    if (c == 0)
        return false;
    CString& own = *static_cast<CString*>(m_object);
    head = new MMathObject(own.Left(c));
    if (c + 1 < own.GetLength()) {
        // The break character goes with the head's line.
        own.Delete(0, c + 1);
        rest = true;
    }
    return true;
}

bool MMathObject::DropLeadingBlanks()
{
    auto blanks = [](const CString& text) {
        int n = 0;
        while (n < text.GetLength() && text.GetAt(n) == ' ')
            ++n;
        return n;
    };
    if (m_type == MathObjectText && m_object) {
        CString& own = *static_cast<CString*>(m_object);
        const int n = blanks(own);
        if (n > 0)
            own.Delete(0, n);
        return n > 0;
    }
    CString runText;
    const int n = TextOfRun(runText) ? blanks(runText) : 0;
    if (n > 0)
        *this = TextPiece(runText.Mid(n));
    return n > 0;
}

std::vector<MMathObject> MMathObject::LinePieces() const
{
    std::vector<MMathObject> pieces;
    CString text;
    if (m_type == MathObjectText && m_object)
        text = *GetText();
    else if (!TextOfRun(text)) {
        pieces.push_back(*this);
        return pieces;
    }
    int start = 0;
    for (int at = text.FindChar('\n'); at >= 0; at = text.FindChar('\n', start)) {
        if (at > start)
            pieces.push_back(TextPiece(text.Mid(start, at - start)));
        pieces.push_back(MMathObject("\n"));
        start = at + 1;
    }
    if (start < text.GetLength())
        pieces.push_back(TextPiece(text.Mid(start)));
    return pieces;
}
