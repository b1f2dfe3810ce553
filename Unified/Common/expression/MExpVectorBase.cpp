// MExpVectorBase: a vector given by two or three component expressions, drawn as <a, b>.
#include "MExpVectorBase.h"

#include "MExpression.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QPoint>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPolygon>

namespace {

// Keeps a vector as a one-column matrix of expressions. Adding, scaling and storing are passed to
// the matrix, while texts, magnitudes and drawing walk its rows from 1 upward. The loops go by the
// matrix's row count; the separate dimension enters the hash. Drawing measures the components
// first, because the brackets are sized to them, and then moves one pen from left to right through
// bracket, components and bracket.
const int32_t VectorVersion = 1;

// An angle bracket one space b wide, sized to the content: height h - b/2 - b/6, depth d - b/6; drawn
// as a three-point polyline of width b/5 in the pen colour.
MPrintExtent DrawAngleBracket(const MPrintExtent& content, bool left, QPainter* painter, MPenPosition* pen,
                              const QFont& font, int measureOnly)
{
    const int b = SpaceWidth(painter, font);
    // With b = 12, a content of height 40 and depth 10 gets a bracket of height 32 and depth 8.
    // Its ascent is then 24 against 30, lower by b / 2.
    const MPrintExtent extent(b, content.Height() - b / 2 - b / 6, content.Depth() - b / 6);
    if (measureOnly || !painter || !pen)
        return extent;
    const int top = pen->y + extent.Ascent();
    const int bottom = pen->y - extent.Depth();
    const int middle = bottom + (top - bottom) / 2;
    // The points stay b / 5 inside the bracket's cell on both sides: with b = 10 they lie at 2 and
    // 8.
    const int inner = pen->x + b / 5;
    const int outer = pen->x + b - b / 5;
    QPolygon points;
    if (left)
        points << QPoint(outer, top) << QPoint(inner, middle) << QPoint(outer, bottom);
    else
        points << QPoint(inner, top) << QPoint(outer, middle) << QPoint(inner, bottom);
    painter->save();
    QPen bracketPen = painter->pen();
    bracketPen.setWidth(b / 5);
    bracketPen.setCapStyle(Qt::FlatCap);
    bracketPen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(bracketPen);
    painter->drawPolyline(points);
    painter->restore();
    // The pen moves only when drawing; a measuring call has returned above.
    pen->x += b;
    return extent;
}

} // namespace

MExpVectorBase::MExpVectorBase(int32_t dimension)
    : m_components(dimension, 1)
    , m_dimension(dimension)
{
}

MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject()
    , m_components(other.m_components)
    , m_dimension(other.m_dimension)
{
}

MExpVectorBase::~MExpVectorBase() = default;

MExpVectorBase& MExpVectorBase::operator=(const MExpVectorBase& other)
{
    if (&other != this) {
        m_dimension = other.m_dimension;
        m_components = other.m_components;
    }
    return *this;
}

void MExpVectorBase::Add(const MExpVectorBase& other)
{
    // The sum goes into a matrix of its own, so a refused addition leaves the components
    // untouched.
    MMatrix sum;
    if (MatrixAdd(m_components, other.m_components, sum))
        m_components = sum;
}

void MExpVectorBase::ScaleBy(const MExpression& factor)
{
    m_components.MultiplyEntriesBy(factor);
}

MExpression MExpVectorBase::MagnitudeExpression() const
{
    MExpression sum;
    for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
        const MExpression square = *m_components.At(i, 1) ^ MExpression(2);
        // The first square replaces the default 0 instead of being added to it, so <3, 4> gives
        // the root of 3 ^ 2 + 4 ^ 2 with no leading 0. Nothing is simplified here.
        sum = i == 1 ? square : sum + square;
    }
    MExpression root;
    SquareRoot(root, sum);
    return root;
}

CString MExpVectorBase::ToText() const
{
    CString text("<");
    for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
        if (i > 1)
            text += ", ";
        // Each row must hold an expression, since the entry is used without a null test.
        text += m_components.At(i, 1)->ToText();
    }
    return text + ">";
}

CString MExpVectorBase::ToReadableText() const
{
    CString text("vector(");
    for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
        if (i > 1)
            text += ", ";
        const MExpression& component = *m_components.At(i, 1);
        text += component.ToReadableText(false);
    }
    return text + ")";
}

void MExpVectorBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(VectorVersion);
        m_components.Serialize(ar);
        return;
    }
    // The version is checked before the matrix is read, so data from a newer version throws while
    // the components are still unchanged.
    if (ar.ReadInt32() > VectorVersion)
        ThrowFutureVersionException();
    m_components.Serialize(ar);
}

// Rows, columns and the determinant flag start the three sums; entry (i, j), counted from 0, joins
// sum (i + j) mod 3. All arithmetic wraps in 32 bits.
int32_t MExpVectorBase::HashCode() const
{
    uint32_t parts[3] = {0, 0, 0};
    if (m_components.IsWellFormed()) {
        parts[0] = uint32_t(m_components.GetRows());
        parts[1] = uint32_t(m_components.GetColumns());
        parts[2] = m_components.IsDeterminant() ? 1u : 0u;
        for (int32_t r = 1; r <= m_components.GetRows(); ++r) {
            for (int32_t c = 1; c <= m_components.GetColumns(); ++c) {
                const MExpression* entry = m_components.At(r, c);
                parts[(r - 1 + c - 1) % 3] += entry ? uint32_t(entry->HashCode()) : 0u;
            }
        }
    }
    // For <a, b> the sums start at 2, 1 and 0, and the hashes of a and b join the first two,
    // giving 2 * (2 + hash a) - 17 * (1 + hash b). A matrix that is not well formed gives 0.
    return int32_t(uint32_t(m_dimension) * parts[0] + 37u * parts[2] - 17u * parts[1]);
}

bool MExpVectorBase::NumericMagnitude(double& value) const
{
    if (!m_components.IsWellFormed())
        return false;
    bool any = false;
    double largest = 0;
    for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
        const MExpression* component = m_components.At(i, 1);
        double v = 0;
        // One component without a magnitude fails the whole vector, and value is not written, as
        // that happens after the loop.
        if (!component || !component->NumericMagnitude(v))
            return false;
        if (!any || v > largest)
            largest = v;
        any = true;
    }
    value = largest;
    return true;
}

MPrintExtent MExpVectorBase::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintInFont(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

MPrintExtent MExpVectorBase::PrintInFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags)
{
    const QString separator = QStringLiteral(", ");
    // This pass only adds up the size of components and separators, which the left bracket needs
    // before anything is drawn.
    MPrintExtent row;
    for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
        if (i > 1)
            row.Append(DrawText(painter, font, separator, pen, 1));
        if (MExpression* component = m_components.At(i, 1))
            row.Append(component->PrintWithFont(painter, pen, &font, MPrintFlags::Measure()));
    }
    MPrintExtent extent = DrawAngleBracket(row, true, painter, pen, font, flags.measureOnly);
    if (!flags.measureOnly) {
        // The left bracket has moved the pen past itself, so the components follow from there in
        // the order they were measured.
        for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
            if (i > 1)
                DrawText(painter, font, separator, pen, 0);
            if (MExpression* component = m_components.At(i, 1))
                component->PrintWithFont(painter, pen, &font, MPrintFlags::Draw());
        }
    }
    // The measured row is used in both modes, so drawing and measuring build the extent in the
    // same way.
    extent.Append(row);
    extent.Append(DrawAngleBracket(row, false, painter, pen, font, flags.measureOnly));
    return extent;
}
