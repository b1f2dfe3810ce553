// MLineGraph: a printable number line over an integer range with ticks, labels and interval bars.
#include "MLineGraph.h"

#include "MInterval.h"

#include "MathFonts.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "ClampToInt32.h"
#include "CheckedReads.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"
#include "OwnedObjectReads.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_SERIAL(MLineGraph, CObject, 1)

namespace {

const int32_t LineGraphVersion = 1;
const int32_t DefaultMin = -10;
const int32_t DefaultMax = 10;
const double DefaultLength = 2.0;

// Page units (twips).
const int64_t TwipsPerInch = 1440;
const int64_t EndMargin = 250;       // from each end of the axis to the first and last range value
const int64_t AxisDrop = 72;         // the axis lies this far below the pen
const int64_t ChevronHeight = 144;
const int64_t CircleRadius = 72;
const int64_t LabelGap = 64;         // from the axis to the top of a label

const int AxisWidth = 24;
const int BarWidth = 56;
const int CircleWidth = 8;

QColor ModeColour(int32_t mode, bool axis)
{
    if (axis)
        return mode == LineGraphAnswer ? QColor(210, 4, 4) : QColor(0, 0, 0);
    if (mode == LineGraphAnswer || mode == LineGraphRedIntervals)
        return QColor(250, 10, 10);
    return QColor(10, 10, 240);
}

QPen MakePen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QPointF Point(int64_t x, int64_t y)
{
    return QPointF(double(x), double(y));
}

bool IsDrawableLength(double length)
{
    return std::isfinite(length) && length > 0.0 && length <= MLineGraph::MaxLengthInches;
}

} // namespace

// ---------------------------------------------------------------- construction

MLineGraph::MLineGraph()
    : MLineGraph(DefaultMin, DefaultMax, DefaultLength)
{
}

MLineGraph::MLineGraph(int32_t min, int32_t max, double lengthInches)
    : m_min(min)
    , m_max(max)
    , m_length(lengthInches)
    , m_mode(LineGraphNormal)
{
}

MLineGraph::MLineGraph(const MLineGraph& other)
    : CObject()
    , MPrintable()
    , m_min(other.m_min)
    , m_max(other.m_max)
    , m_length(other.m_length)
    , m_mode(other.m_mode)
{
    CopyIntervalsFrom(other.m_intervals);
}

MLineGraph& MLineGraph::operator=(const MLineGraph& other)
{
    if (this == &other)
        return *this;
    RemoveAllIntervals();
    m_min = other.m_min;
    m_max = other.m_max;
    m_length = other.m_length;
    m_mode = other.m_mode;
    CopyIntervalsFrom(other.m_intervals);
    return *this;
}

MLineGraph::~MLineGraph()
{
    RemoveAllIntervals();
}

void MLineGraph::AddInterval(const MInterval& interval)
{
    m_intervals.AddTail(new MInterval(interval));
}

void MLineGraph::CopyIntervals(const MLineGraph& other)
{
    if (&other == this) {
        // Copy first: appending while walking our own list would never end.
        MLineGraph copy(other);
        CopyIntervalsFrom(copy.m_intervals);
        return;
    }
    CopyIntervalsFrom(other.m_intervals);
}

void MLineGraph::CopyIntervalsFrom(const CObList& intervals)
{
    for (POSITION pos = intervals.GetHeadPosition(); pos; pos = pos->next)
        AddInterval(*static_cast<const MInterval*>(static_cast<CObject*>(pos->element)));
}

void MLineGraph::RemoveAllIntervals()
{
    while (!m_intervals.IsEmpty())
        delete static_cast<MInterval*>(m_intervals.RemoveHead());
}

const MInterval* MLineGraph::GetInterval(int index) const
{
    const POSITION pos = m_intervals.FindIndex(index);
    return pos ? static_cast<const MInterval*>(static_cast<CObject*>(pos->element)) : nullptr;
}

bool MLineGraph::IsEqual(const MLineGraph& other) const
{
    if (m_intervals.GetCount() != other.m_intervals.GetCount())
        return false;
    for (POSITION pos = m_intervals.GetHeadPosition(); pos; pos = pos->next) {
        const auto* mine = static_cast<const MInterval*>(static_cast<CObject*>(pos->element));
        bool found = false;
        for (POSITION theirs = other.m_intervals.GetHeadPosition(); theirs && !found; theirs = theirs->next)
            found = mine->IsEqual(*static_cast<const MInterval*>(static_cast<CObject*>(theirs->element)));
        if (!found)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- pens

QPen MLineGraph::MakeAxisPen() const { return MakePen(ModeColour(m_mode, true), AxisWidth); }
QPen MLineGraph::MakeBarPen() const { return MakePen(ModeColour(m_mode, false), BarWidth); }
QPen MLineGraph::MakeCirclePen() const { return MakePen(ModeColour(m_mode, false), CircleWidth); }
QBrush MLineGraph::MakeClosedBrush() const { return QBrush(ModeColour(m_mode, false), Qt::SolidPattern); }
QBrush MLineGraph::MakeOpenBrush() const { return QBrush(QColor(255, 255, 255), Qt::SolidPattern); }

// ---------------------------------------------------------------- layout

int64_t AxisTickStep(double inches, int64_t span)
{
    // Ticks closer than this many inches are thinned to the next step.
    constexpr double MinTickSpacing = 0.12;
    return PowerOfTenTickStep(inches, double(span), MinTickSpacing, 1, false);
}

int64_t PowerOfTenTickStep(double length, double span, double minimum, int64_t firstPower, bool quarters)
{
    // 10^18 is the largest power of ten in an int64; no int32 range needs more.
    constexpr int64_t MaxTick = 1000000000000000000;
    int64_t tick = firstPower > 0 ? firstPower : 1;
    double d = double(tick) * length / span;
    while (d < minimum && tick <= MaxTick / 10) {
        tick *= 10;
        d = double(tick) * length / span;
    }
    if (tick <= 1)
        return tick;
    if (d / 5 > minimum)
        return tick / 5;
    if (quarters && tick > 10 && d / 4 > minimum)
        return tick / 4;
    if (d / 2 > minimum)
        return tick / 2;
    return tick;
}

bool MLineGraph::IsDrawable() const
{
    return m_min < m_max && IsDrawableLength(m_length);
}

int64_t MLineGraph::TickStep() const
{
    if (!IsDrawable())
        return 1;
    return AxisTickStep(m_length, int64_t(m_max) - int64_t(m_min));
}

MPrintExtent MLineGraph::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    if (!IsDrawable() || !pen)
        return MPrintExtent();
    const int64_t x0 = pen->x;
    const int64_t y0 = pen->y;
    // The length is at most MaxLengthInches, so L fits comfortably.
    const int64_t L = int64_t(m_length * double(TwipsPerInch));
    const int64_t R = x0 + L + 2 * EndMargin;
    const int64_t yA = y0 - AxisDrop;
    const int64_t range = int64_t(m_max) - int64_t(m_min);

    const int64_t step = TickStep();
    const int64_t first = step * (m_min / step);
    const int64_t last = (m_max / step) * step;
    const int64_t h = step * L / range;

    const QFont labelFont = SmallSymbolFont();
    MPenPosition scratch;
    const MPrintExtent firstText = DrawText(painter, labelFont, QString::number(first), &scratch, 1);
    const MPrintExtent lastText = DrawText(painter, labelFont, QString::number(last), &scratch, 1);

    // The labels hang below the axis, their tops LabelGap under it, so the depth reaches their bottoms
    // (and the arrowheads' ends). The ascent above the pen stays at a quarter label plus 104, which
    // clears the square caps of the chevrons' upper ends and keeps the line where rows and questions
    // have always placed it.
    const int64_t labelHeight = std::max(firstText.Height(), lastText.Height());
    const int64_t ascent = std::max<int64_t>(labelHeight + 104 - labelHeight * 3 / 4, BarWidth);
    const int64_t depth = std::max<int64_t>(AxisDrop + LabelGap + labelHeight, ChevronHeight + BarWidth);
    MPrintExtent extent(ClampToInt32(L + 2 * EndMargin), ClampToInt32(ascent + depth), ClampToInt32(depth));
    if (measureOnly || !painter)
        return extent;

    // Labels are kept apart by a third of the wider label; the stride stops growing once one stride
    // spans the whole range (then at most one label shows), so a line of zero twips cannot loop.
    const int64_t widest = std::max(firstText.Width(), lastText.Width());
    int64_t k = 1;
    while (k * h < widest * 4 / 3 && k * step <= range)
        k *= 2;

    painter->save();
    const QPen axisPen = MakeAxisPen();
    painter->setPen(axisPen);
    painter->drawLine(Point(x0, yA), Point(R, yA));

    QPainterPath chevrons;
    chevrons.moveTo(Point(R - 60, y0));
    chevrons.lineTo(Point(R + 20, yA));
    chevrons.lineTo(Point(R - 60, y0 - ChevronHeight));
    chevrons.moveTo(Point(x0 + 60, y0));
    chevrons.lineTo(Point(x0 - 20, yA));
    chevrons.lineTo(Point(x0 + 60, y0 - ChevronHeight));
    painter->strokePath(chevrons, axisPen);

    // At most about length / 0.12 + 2 ticks: the step keeps them 0.12 inch apart.
    for (int64_t v = first; v <= last; v += step) {
        const int64_t X = (v - m_min) * L / range + x0 + EndMargin;
        painter->setPen(axisPen);
        painter->drawLine(Point(X, y0 - 24), Point(X, y0 - 120));
        if (v % (k * step) == 0) {
            const QString text = QString::number(v);
            MPenPosition measurePen;
            const MPrintExtent size = DrawText(painter, labelFont, text, &measurePen, 1);
            MPenPosition labelPen(ClampToInt32(X - size.Width() / 2),
                                  ClampToInt32(yA - LabelGap - size.Ascent()));
            DrawText(painter, labelFont, text, &labelPen, 0);
        }
    }
    painter->restore();

    DrawIntervals(painter, x0, y0, L, R);
    pen->x = ClampToInt32(x0 + L + 2 * EndMargin);
    return extent;
}

void MLineGraph::DrawIntervals(QPainter* painter, int64_t x0, int64_t y0, int64_t L, int64_t R) const
{
    const int64_t yA = y0 - AxisDrop;
    const int64_t range = int64_t(m_max) - int64_t(m_min);
    const double min = m_min;
    const double max = m_max;
    // (end - min) x L is below 2^33 x 2^21 for an end within the range, so the truncation is safe.
    const auto endX = [&](double end) -> int64_t {
        if (min <= end && end <= max)
            return int64_t((end - min) * double(L)) / range + x0 + EndMargin;
        return end < min ? x0 : R;
    };

    painter->save();
    const QPen barPen = MakeBarPen();
    const QPen circlePen = MakeCirclePen();
    for (POSITION pos = m_intervals.GetHeadPosition(); pos; pos = pos->next) {
        const auto* interval = static_cast<const MInterval*>(static_cast<CObject*>(pos->element));
        const int64_t left = endX(interval->Left());
        const int64_t right = endX(interval->Right());
        if (left == right && (left == x0 || left == R))
            continue;

        painter->setPen(barPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(Point(left, yA), Point(right, yA));

        if (left == x0) {
            QPainterPath arrow;
            arrow.moveTo(Point(x0 + 80 - 20, y0));
            arrow.lineTo(Point(x0 - 20, yA));
            arrow.lineTo(Point(x0 + 80 - 20, y0 - ChevronHeight));
            painter->strokePath(arrow, barPen);
        } else {
            painter->setPen(circlePen);
            painter->setBrush(interval->IsLeftClosed() ? MakeClosedBrush() : MakeOpenBrush());
            painter->drawEllipse(Point(left, yA), double(CircleRadius), double(CircleRadius));
        }

        if (right != R) {
            painter->setPen(circlePen);
            painter->setBrush(interval->IsRightClosed() ? MakeClosedBrush() : MakeOpenBrush());
            painter->drawEllipse(Point(right, yA), double(CircleRadius), double(CircleRadius));
        } else {
            QPainterPath arrow;
            arrow.moveTo(Point(R - 80 + 20, y0));
            arrow.lineTo(Point(R + 20, yA));
            arrow.lineTo(Point(R - 80 + 20, y0 - ChevronHeight));
            painter->strokePath(arrow, barPen);
        }
    }
    painter->restore();
}

// ---------------------------------------------------------------- archive

void MLineGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(LineGraphVersion);
        ar.WriteInt32(m_min);
        ar.WriteInt32(m_max);
        ar.WriteDouble(m_length);
        ar.WriteInt32(m_mode);
        m_intervals.Serialize(ar);
        return;
    }
    if (ReadCheckedInt32(ar) > LineGraphVersion)
        ThrowFutureVersionException();
    const int32_t min = ReadCheckedInt32(ar);
    const int32_t max = ReadCheckedInt32(ar);
    const double length = ReadCheckedDouble(ar);
    const int32_t mode = ReadCheckedInt32(ar);
    if (min >= max || !IsDrawableLength(length))
        MArchiveCorruptData().raise();

    RequireBytes(ar, 2);
    const uint32_t count = ar.ReadCount();
    // Each element is a new interval: a two-byte tag at least and a 28-byte record.
    ar.CheckElementCount(count, 30);
    CObList read;
    try {
        for (uint32_t i = 0; i < count; ++i) {
            const int32_t mapped = ar.MapCount();
            CObject* object = ReadOwnedObject(ar, RUNTIME_CLASS(MInterval));
            // A reference to an object read before belongs to someone else; the list owns its own.
            if (!object || ar.MapCount() == mapped)
                MArchiveCorruptData().raise();
            if (!dynamic_cast<MInterval*>(object)) {
                delete object;
                MArchiveCorruptData().raise();
            }
            read.AddTail(object);
        }
    } catch (...) {
        while (!read.IsEmpty())
            delete static_cast<MInterval*>(read.RemoveHead());
        throw;
    }
    RemoveAllIntervals();
    m_min = min;
    m_max = max;
    m_length = length;
    m_mode = mode;
    while (!read.IsEmpty())
        m_intervals.AddTail(read.RemoveHead());
}
