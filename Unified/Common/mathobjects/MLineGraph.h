// MLineGraph: a printable number line over an integer range with ticks, labels and interval bars.
#pragma once

#include "MPrintable.h"

#include "CObList.h"
#include "CObject.h"
#include "CRuntimeClass.h"

#include <QtGui/QBrush>
#include <QtGui/QPen>

#include <cstdint>

class MInterval;

// The tick step in whole units for an axis of this many inches over a positive span: the smallest
// power of ten whose ticks stand at least 0.12 inch apart, thinned to a fifth or a half where that
// still keeps them apart.
int64_t AxisTickStep(double inches, int64_t span);
// The power-of-ten rule behind every tick step: with length / span the spacing of one unit, the smallest
// power of ten m from firstPower on whose spacing reaches minimum (at most 10^18), then the first of m/5,
// m/4 (with quarters, for m > 10) and m/2 whose spacing still exceeds minimum, else m; 1 stays 1.
int64_t PowerOfTenTickStep(double length, double span, double minimum, int64_t firstPower, bool quarters);

// Colour modes of a number line.
enum MLineGraphMode : int32_t {
    LineGraphNormal = 0,      // black axis, blue intervals
    LineGraphAnswer = 1,      // dark red axis, red intervals
    LineGraphRedIntervals = 2 // red intervals on a black axis
};

// Draws in twips with y up. The intervals are owned and drawn in list order; an interval end outside
// the range is drawn as an arrowhead. A line whose range is empty (min >= max) or whose length is not
// a positive finite number of inches up to MaxLengthInches measures and draws as nothing.
class MLineGraph : public CObject, public MPrintable
{
    DECLARE_SERIAL(MLineGraph)

public:
    // Longer lines are refused when read: no page holds one, and the twips must fit an int.
    static constexpr double MaxLengthInches = 1000.0;

    // -10..10 over 2 inches, mode 0, no intervals.
    MLineGraph();
    MLineGraph(int32_t min, int32_t max, double lengthInches);
    MLineGraph(const MLineGraph& other);
    MLineGraph& operator=(const MLineGraph& other);
    ~MLineGraph() override;

    // Appends a copy.
    void AddInterval(const MInterval& interval);
    // Appends copies of the other line's intervals (its own are kept).
    void CopyIntervals(const MLineGraph& other);
    void RemoveAllIntervals();
    int GetIntervalCount() const { return int(m_intervals.GetCount()); }
    // The interval at a position in drawing order; null outside the list.
    const MInterval* GetInterval(int index) const;

    int32_t GetMin() const { return m_min; }
    int32_t GetMax() const { return m_max; }
    double GetLength() const { return m_length; }
    int32_t GetMode() const { return m_mode; }
    // The holder's answer colouring sets mode 1.
    void SetMode(int32_t mode) { m_mode = mode; }

    // The same number of intervals and each of ours equal to one of theirs; range, length and mode are
    // not compared.
    bool IsEqual(const MLineGraph& other) const;

    // True when the range and the length can be drawn.
    bool IsDrawable() const;
    // The distance between ticks in range units: the smallest power of ten at least 0.12 inch apart,
    // refined to a fifth or a half of it when those are still more than 0.12 inch apart. 1 for a line
    // that cannot be drawn.
    int64_t TickStep() const;

    // Pens and brushes of the current mode (square caps, miter joins, opaque colours).
    QPen MakeAxisPen() const;
    QPen MakeBarPen() const;
    QPen MakeCirclePen() const;
    QBrush MakeClosedBrush() const;
    QBrush MakeOpenBrush() const;

    // The extent is L + 500 wide (L = length in twips); the axis lies 72 below the pen, the labels hang
    // below it. Drawing advances the pen by the width; measuring leaves it.
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Version 1; min; max; length (double); mode; the intervals as a list of objects. A range with
    // min >= max, a length that is not drawable and an element that is not a new interval are refused
    // as corrupt data, and the line is left as it was.
    void Serialize(CArchive& ar) override;

private:
    // x0 and y0 the pen, L the length in twips, R the right end of the axis.
    void DrawIntervals(QPainter* painter, int64_t x0, int64_t y0, int64_t L, int64_t R) const;
    void CopyIntervalsFrom(const CObList& intervals);

    int32_t m_min;
    int32_t m_max;
    double m_length;
    int32_t m_mode;
    CObList m_intervals;
};
