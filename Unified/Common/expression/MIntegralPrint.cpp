// MIntegral: hash, numeric value, fonts and the typesetting of the integral sign with its bounds.
#include "MIntegral.h"

#include "MExpression.h"
#include "MathFonts.h"
#include "NotationRowMetrics.h"
#include "NotationText.h"
#include "NumberHelpers.h"
#include "PaintHelpers.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include "CString.h"
#include "SimplifierServices.h"

#include <QtGui/QFont>

#include <algorithm>
#include <cmath>

namespace {

// The integral sign in the classic Symbol encoding, and the slant it is drawn with.
const int IntegralGlyph = 79;
// Used twice: RotatedSize computes the slanted box from it and DrawStretchedText draws with it, so
// both must keep the same angle.
const double SignSlantDegrees = 12.0;

// A missing part counts as 0. Working in uint32_t lets the multiplications in HashCode wrap
// around, where a signed overflow would be undefined.
uint32_t IntegralPartHash(const MExpression* part)
{
    return part ? uint32_t(part->HashCode()) : 0u;
}

} // namespace

int32_t MIntegral::HashCode() const
{
    // Each part has its own factor, so swapping the bounds changes the result: part hashes 2, 3, 4
    // and 5 give 20000 + 300 + 40 + 5 = 20345.
    return int32_t(IntegralPartHash(m_integrand) * 10000u + IntegralPartHash(m_variable) * 100u
                   + uint32_t(BoundRowHash(m_lowerRow)) * 10u + uint32_t(BoundRowHash(m_upperRow)));
}

bool MIntegral::GetMaxValue(double& value) const
{
    bool any = false;
    double best = 0.0;
    auto take = [&](bool ok, double v) {
        if (!ok)
            return false;
        if (!any || v > best)
            best = v;
        any = true;
        return true;
    };
    double v = 0.0;
    if (m_integrand && !take(m_integrand->NumericMagnitude(v), v))
        return false;
    if (m_lowerRow && !take(BoundRowMaxValue(m_lowerRow, v), v))
        return false;
    if (m_upperRow && !take(BoundRowMaxValue(m_upperRow, v), v))
        return false;
    // Written only on success, so the caller's variable keeps its value whenever false is
    // returned.
    if (any)
        value = best;
    return any;
}

QFont MIntegral::GetSignFont(const QFont& font)
{
    return ScaledFont(SymbolFont(font, false), 29, 12);
}

// Bounding box of a rectangle turned by an angle from 0 to 90 degrees (no absolute values are
// taken). A 10 by 100 box at 12 degrees becomes 31 by 100.
MPenPosition MIntegral::RotatedSize(const MPrintExtent& extent, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    const double w = extent.Width();
    const double h = extent.Height();
    return MPenPosition(RoundToInt(w * std::cos(a) + h * std::sin(a)), RoundToInt(w * std::sin(a) + h * std::cos(a)));
}

MPrintExtent MIntegral::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

MPrintExtent MIntegral::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags)
{
    // The code below dereferences the integrand and the variable without a null test, so this
    // check has to stay ahead of it.
    if (!IsWellFormed())
        return PrintNotationError(painter, pen, font, "Invalid Integral (XN2)", flags.measureOnly);

    const int x0 = pen->x;
    const int y0 = pen->y;
    // Integer division truncates: size 36 gives 25, size 12 gives 8.
    const int boundSize = FontPixelSize(font) * 25 / 36;
    const QFont boundFont = ScaledFont(font, 25, 36);
    const int parenthesize = m_integrand->GetNodeType() == NodeSum ? 1 : 0;

    // The measuring passes get this copy of the pen, so the caller's pen is not involved in them.
    MPenPosition scratch = *pen;
    const MPrintExtent I = m_integrand->PrintWithFont(painter, &scratch, &font,
                                                      MPrintFlags::Measure().Parenthesized(parenthesize));
    const int s = SpaceWidth(painter, font);

    // The differential: d times a single variable as one product, else the letter d and the variable.
    const bool single = m_variable->IsSingleVariable(false, true);
    MExpression d("d");
    MExpression product = d * *m_variable;
    RunSimplify(product, MSimplifyMode::Standard, nullptr);
    MPrintExtent Dx;
    if (single) {
        Dx = product.PrintWithFont(painter, &scratch, &font, MPrintFlags::Measure());
    } else {
        Dx = d.PrintWithFont(painter, &scratch, &font, MPrintFlags::Measure());
        Dx.Append(m_variable->PrintWithFont(painter, &scratch, &font, MPrintFlags::Measure()));
    }

    // PrintBoundRow takes no font, so the rows must get their size before they are measured.
    SetBoundRowFontSize(m_lowerRow, boundSize);
    SetBoundRowFontSize(m_upperRow, boundSize);
    const MPrintExtent L = PrintBoundRow(m_lowerRow, painter, &scratch, 1);
    const MPrintExtent U = PrintBoundRow(m_upperRow, painter, &scratch, 1);
    MPrintExtent X;
    if (m_lowerRow || m_upperRow) {
        MExpression x("x");
        X = x.PrintWithFont(painter, &scratch, &boundFont, MPrintFlags::Measure());
    }

    // The fraction 1/x, enlarged by a tenth, sets the least height of the sign, so a low integrand
    // such as a single letter still gets a tall one.
    MExpression reciprocal("1/x");
    MPrintExtent Q = reciprocal.PrintWithFont(painter, &scratch, &font, MPrintFlags::Measure());
    Q.Set(Q.Width(), Q.Height() + Q.Height() / 10, Q.Depth() + Q.Depth() / 10);
    const int A = std::max(I.Ascent(), Q.Ascent());
    const int C = std::max(I.Depth(), Q.Depth());

    const QFont signFont = GetSignFont(font);
    const QString sign = SymbolGlyph(IntegralGlyph);
    const MPrintExtent target(0, A + C, C);
    // Measured upright first, because the slanted box, and from it the drawing position, depends
    // on this size.
    const MPrintExtent N = DrawStretchedText(painter, signFont, sign, &scratch, target, 0, 1, 5, 0.0);
    const MPenPosition R = RotatedSize(N, SignSlantDegrees);
    const int Rw = R.x;
    const int Rh = R.y;
    // Splits the extra height of the slanted box evenly above and below the content: with A + C =
    // 46, C = 16 and Rh = 50 the depth is 2 + 16 = 18.
    const int dR = (Rh - (A + C)) / 2 + C;

    MPenPosition at(x0 + (Rw - N.Width()) / 2, y0 - Rh / 40);
    const MPrintExtent rotatedTarget(0, MulDivRounded(Rh, 104, 100), dR);
    const MPrintExtent S =
        DrawStretchedText(painter, signFont, sign, &at, rotatedTarget, 0, flags.measureOnly, 5, SignSlantDegrees);
    int x = x0 + (Rw - N.Width()) / 2 + S.Width();

    const int yTop = y0 + Rh - dR;
    const int yBottom = y0 - dR;
    int highest = yTop;
    int lowest = yBottom;
    x += s / 4;
    const int xs = x;
    int lowerRight = xs;
    int upperRight = xs;
    if (m_lowerRow) {
        const int lx = xs - (4 * Rw) / 10;
        // Puts the top of the row one x-ascent above the foot of the sign, so a taller bound grows
        // downwards. The upper bound mirrors this and grows upwards.
        const int baseline = yBottom + X.Ascent() - L.Ascent();
        lowerRight = lx + L.Width();
        lowest = std::min(lowest, baseline - L.Depth());
        MPenPosition rowPen(lx, baseline);
        PrintBoundRow(m_lowerRow, painter, &rowPen, flags.measureOnly);
    }
    if (m_upperRow) {
        const int baseline = yTop - X.Ascent() + U.Depth();
        upperRight = xs + U.Width();
        highest = std::max(highest, baseline + U.Ascent());
        MPenPosition rowPen(xs, baseline);
        PrintBoundRow(m_upperRow, painter, &rowPen, flags.measureOnly);
    }
    // Including xs keeps the integrand right of the sign when there is no bound, or when the lower
    // one, which starts further left, is short.
    x = std::max({xs, lowerRight, upperRight});

    at = MPenPosition(x, y0);
    // The parentheses must match those of the measuring pass, since x then advances by the width
    // measured there.
    m_integrand->PrintWithFont(painter, &at, &font, flags.Plain().Parenthesized(parenthesize));
    x += I.Width() + s;
    at = MPenPosition(x, y0);
    if (single) {
        product.PrintWithFont(painter, &at, &font, flags.Plain());
    } else {
        d.PrintWithFont(painter, &at, &font, flags.Plain());
        m_variable->PrintWithFont(painter, &at, &font, flags.Plain());
    }
    x += Dx.Width();

    // Width, full height and depth below the baseline: highest 32 and lowest -25 around y0 = 0
    // give height 57 and depth 25. The pen moves only when really drawing.
    const MPrintExtent extent(x - x0, highest - lowest, y0 - lowest);
    if (!flags.measureOnly)
        pen->x = x;
    return extent;
}
