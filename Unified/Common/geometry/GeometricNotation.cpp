// GeometricNotation: the builders of the geometry notations of math text.
#include "GeometricNotation.h"

#include "MBezierFigure.h"
#include "MCircle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MFancyText.h"
#include "MMathObject.h"
#include "TextDrawing.h"

#include <memory>

namespace {

// The letters' text box starts on the baseline at the anchor; the prefix letter ends 10 left of it.
constexpr int32_t PlaceFirst = 68;
constexpr int32_t PlaceOnBaseline = 17;
constexpr int32_t PlaceBeforeOnBaseline = 18;
const MPoint PrefixAnchor(-10, 0);
// Angle and triangle signs stand before the letters.
const MPoint AfterSign(155, 0);

// Without a left arrowhead the bar starts at x = 6; with one it starts at 21. BarDrop is
// subtracted from the label's height to give the bar's y, so a larger value brings the bar closer
// to the letters.
constexpr int32_t BarStart = 6;
constexpr int32_t BarStartWithArrow = 21;
constexpr int32_t BarOverhang = 20;
constexpr int32_t BarMinimum = 100;
constexpr int32_t BarDrop = 60;
constexpr double BarArrowSize = 0.4;
// Solid, square cap, round join.
constexpr int32_t BarStyle = 0x100;

constexpr double ArcLift = 32;
constexpr double ArcApex = 87;
// Solid, flat cap, miter join.
constexpr int32_t SignStyle = 0x2200;
constexpr int32_t SignWidth = 8;
constexpr double SignLift = 7;

constexpr int32_t CongruenceCode = 81;
constexpr int32_t CongruencePoints = 12;

MMathList ItalicRow(const CString& text)
{
    MMathList row;
    row.Add(MMathObject(text));
    row.SetItalic(1);
    return row;
}

// The label comes back as a bare pointer, so the caller has to pass it to a figure's Add, or hold
// it itself until then.
MLabel* LettersLabel(const MMathList& letters, const MPoint& anchor)
{
    auto* label = new MLabel(letters, anchor, PlaceFirst);
    label->SetPlacement(PlaceOnBaseline);
    return label;
}

MLabel* PrefixLabel(const CString& prefix)
{
    return new MLabel(ItalicRow(prefix), PrefixAnchor, PlaceBeforeOnBaseline);
}

// The row of one plain copy of the figure, unnamed, recording the markup.
MMathList Wrap(const MShape& figure, const CString& markup)
{
    // The name and markup are set on the shape inside the row, since figure belongs to the caller
    // and is only read here. If the row yields no single shape, it is returned without them.
    MMathList row;
    row.Add(MMathObject(figure));
    if (MShape* copy = row.GetSingleShape()) {
        copy->SetName(CString());
        copy->SetManualEdit(markup);
    }
    return row;
}

// BuildBarNotation leaves the markup out because it takes a finished row of letters; here the
// plain text is still known, so "ray" and "AB" are recorded as [ray AB].
MMathList BarNotation(const CString& letters, bool endArrow, bool startArrow, const char* keyword)
{
    MMathList row = BuildBarNotation(ItalicRow(letters), endArrow, startArrow);
    if (MShape* copy = row.GetSingleShape()) {
        copy->SetName(CString());
        copy->SetManualEdit(CString("[") + keyword + " " + letters + "]");
    }
    return row;
}

// The sign's outline moved up onto the baseline and drawn thin.
template <class Sign>
Sign* StyledSign(Sign* sign)
{
    sign->Style().SetStyleWord(SignStyle);
    sign->Style().SetWidth(SignWidth);
    sign->Move(0, SignLift);
    return sign;
}

} // namespace

MMathList BuildBarNotation(const MMathList& letters, bool endArrow, bool startArrow)
{
    // The label has to be measured before the bar can be placed, so it exists before the figure
    // does; the unique_ptr owns it until release() hands it to Add.
    std::unique_ptr<MLabel> label(LettersLabel(letters, MPoint(0, 0)));
    const CPoint size = label->GetSize();
    int32_t x1 = startArrow ? BarStartWithArrow : BarStart;
    int32_t x2 = size.x + BarOverhang;
    // Short letters still get a bar of about 100 or more, centred over them.
    if (size.x < BarMinimum) {
        // A label 60 wide gives d = 20: the bar without arrows then runs from 6 - 20 = -14 to 80 +
        // 20 = 100, which is 114 long. Integer division drops the odd half unit.
        const int32_t d = (BarMinimum - size.x) / 2;
        x1 -= d;
        x2 += d;
    }
    const double y = size.y - BarDrop;
    MLineSegment figure(x1, y, x2, y, CString());
    figure.GetSegment()->Style().SetPattern(BarStyle);
    if (endArrow)
        figure.AddEndArrow(BarArrowSize, false);
    if (startArrow)
        figure.AddStartArrow(BarArrowSize, false);
    figure.Add(label.release());
    figure.SetVerticalAlignment(MShape::OriginOnBaseline);
    MMathList row;
    row.Add(MMathObject(static_cast<const MShape&>(figure)));
    return row;
}

MMathList BuildLineNotation(const CString& letters)
{
    return BarNotation(letters, true, true, "line");
}

MMathList BuildRayNotation(const CString& letters)
{
    return BarNotation(letters, true, false, "ray");
}

MMathList BuildSegmentNotation(const CString& letters)
{
    return BarNotation(letters, false, false, "segment");
}

MMathObject* BuildSegmentMeasureNotation(const CString& letters)
{
    // No bar is drawn, so the recorded markup is what tells this figure from plain italic letters.
    MShape figure;
    figure.Add(LettersLabel(ItalicRow(letters), MPoint(0, 0)));
    figure.SetVerticalAlignment(MShape::OriginOnBaseline);
    figure.SetManualEdit("[measure of segment " + letters + "]");
    return new MMathObject(static_cast<const MShape&>(figure));
}

MMathList BuildArcNotation(const CString& letters, const CString& prefix)
{
    MMathList row = ItalicRow(letters);
    MLabel* label = LettersLabel(row, MPoint(0, 0));
    // The arc spans the inked letters: from the pen to the rightmost ink, above the topmost ink.
    double w = 0;
    double a = 0;
    const CRect ink = row.InkRect(1.0);
    // When the ink reaches neither right of the pen nor above the baseline, as with empty letters,
    // the typeset width and ascent stand in for it.
    if (ink.right > 0 || ink.top > 0) {
        w = ink.right;
        a = ink.top;
    } else {
        const MPrintExtent e = row.Measure();
        w = e.Width();
        a = e.Ascent();
    }
    // With w = 180 and a = 140 the ends are (0, 172) and (200, 172) and m is (100, 227). The
    // weights 8 and 12 out of 20 then put the control points at (60, 205) and (140, 205), and the
    // curve peaks at y = 196.75.
    const MPoint p0(0, a + ArcLift);
    const MPoint p3(w + BarOverhang, a + ArcLift);
    const MPoint m((w + BarOverhang) / 2, a + ArcApex);
    // The inner control points lie 60 % of the way from each end towards the apex.
    const MPoint p1((8 * p0.x + 12 * m.x) / 20, (8 * p0.y + 12 * m.y) / 20);
    const MPoint p2((8 * p3.x + 12 * m.x) / 20, (8 * p3.y + 12 * m.y) / 20);

    MBezierFigure figure{CString()};
    figure.AddCubic(p0, p1, p2, p3);
    if (!prefix.IsEmpty())
        figure.Add(PrefixLabel(prefix));
    figure.Add(label);
    figure.SetVerticalAlignment(MShape::OriginOnBaseline);
    CString form = "[arc ";
    if (prefix.CompareNoCase("M") == 0)
        form = "[measure of arc ";
    else if (prefix.CompareNoCase("L") == 0)
        form = "[length of arc ";
    return Wrap(figure, form + letters + "]");
}

MMathList BuildAngleNotation(const CString& letters, int measure)
{
    MShape figure;
    auto* sign = new MSimplePolyLine;
    // An open line: the vertex is the middle point (0, 0), with one arm along the baseline and one
    // rising to the right. It ends at x = 140, leaving 15 before the letters at AfterSign.
    for (const MPoint& p : {MPoint(140, 0), MPoint(0, 0), MPoint(120, 130)})
        sign->AddPoint(p);
    figure.Add(StyledSign(sign));
    figure.Add(LettersLabel(ItalicRow(letters), AfterSign));
    if (measure)
        figure.Add(PrefixLabel("m"));
    figure.SetVerticalAlignment(MShape::OriginOnBaseline);
    return Wrap(figure, CString(measure ? "[measure of angle " : "[angle ") + letters + "]");
}

MMathList BuildTriangleNotation(const CString& letters)
{
    MShape figure;
    auto* sign = new MSimplePolygon(0);
    // Three corners are enough because a polygon closes itself. The base is as wide as the angle
    // sign, so both share AfterSign.
    for (const MPoint& p : {MPoint(0, 0), MPoint(70, 150), MPoint(140, 0)})
        sign->AddPoint(p);
    figure.Add(StyledSign(sign));
    figure.Add(LettersLabel(ItalicRow(letters), AfterSign));
    figure.SetVerticalAlignment(MShape::OriginOnBaseline);
    return Wrap(figure, "[triangle " + letters + "]");
}

MMathList BuildCircleNotation(const CString& letters)
{
    // Unlike the angle and triangle signs, the circle goes to the left of the origin, so the
    // letters stay at x = 0.
    MLabel* label = LettersLabel(ItalicRow(letters), MPoint(0, 0));
    // Just left of the letters: x from -154 to -4, y from 8 to 158.
    const MPoint centre(-79, 83);
    MCircle figure(centre.x, centre.y, 75, CString());
    figure.Style().SetWidth(SignWidth);
    // Called before the dot and the label are added, so it cannot touch the dot's own width of 12.
    figure.PropagateStyle();
    auto* dot = new MPointElement(centre);
    dot->Style().SetWidth(12);
    figure.Add(dot);
    figure.Add(label);
    figure.SetVerticalAlignment(MShape::OriginOnBaseline);
    return Wrap(figure, "[circle " + letters + "]");
}

MMathObject* BuildCongruenceSign()
{
    // Code 81 of the Symbol font ("@") is the congruence sign.
    const MFancyText sign(CString(SymbolGlyph(CongruenceCode)), 0, CongruencePoints, "Symbol", 0);
    MMathList row;
    row.Add(MMathObject(sign));
    // This figure is allocated and passed as a pointer, for the item to own; the other builders
    // pass a local figure by const reference.
    auto* figure = new MShape;
    figure->Add(new MLabel(row, MPoint(0, 0), PlaceOnBaseline));
    figure->SetVerticalAlignment(MShape::OriginOnBaseline);
    return new MMathObject(figure);
}
