// The figure layer's services for piecewise functions: the plane's curve and point operations and the
// figure form of the brace, handed to the math-object layer.
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MTable.h"

#include "MPiecewiseFunction.h"
#include "MVerticalList.h"
#include "PiecewiseFigureServices.h"

#include "MExpression.h"
#include "MMathObject.h"

namespace {

constexpr int32_t LabelPlacement = 17;

void GetWindow(const MGeometryGraph& graph, int32_t& xmin, int32_t& xmax, int32_t& ymin, int32_t& ymax)
{
    graph.GetWindow(xmin, xmax, ymin, ymax);
}

void GraphPiece(MGeometryGraph& graph, const MExpression& piece, int32_t colour, const IntervalBounds* domain)
{
    graph.GraphFunction(piece, colour, colour, 1, 1, 1, 0, 0.01, domain);
}

void PlotOpenPoint(MGeometryGraph& graph, const MOrderedPair& point, int32_t colour)
{
    graph.PlotPoint(point, colour);
}

void PlotClosedPoint(MGeometryGraph& graph, const MOrderedPair& point, int32_t colour)
{
    if (MPointElement* mark = graph.AddOrderedPairPoint(point))
        mark->Style().SetColour(colour & 0xFFFFFF, 255);
}

// A table of "piece ," and condition rows inside a left brace, as a figure typeset with its y = 0 on
// the baseline that writes back as the function's markup.
MMathList FigureRow(const MPiecewiseFunction& function)
{
    MTable table;
    for (int i = 0; i < function.GetPieceCount(); ++i) {
        MMathList piece;
        piece.Add(MMathObject(*function.GetPiece(i)));
        piece.Add(MMathObject(","));
        table.SetEntry(i, 0, piece);
        table.SetEntry(i, 1, *function.GetCondition(i));
    }
    table.SetPlacement(MTable::CentredOnMathAxis);
    MMathList tableRow;
    table.ToMathList(tableRow);
    MVerticalList brace;
    brace.SetSurroundStyle(BRACE_LEFT);
    brace.AddRow(tableRow);
    MMathList content;
    content.Add(MMathObject(brace));
    MShape figure;
    figure.Add(new MLabel(content, MPoint(0, 0), LabelPlacement, CString()));
    figure.SetVerticalAlignment(MShape::OriginOnBaseline);
    figure.SetManualEdit(function.ToText());
    MMathList row;
    row.Add(MMathObject(static_cast<const MShape&>(figure)));
    return row;
}

bool InstallPiecewiseServices()
{
    MPiecewiseFigureServices& s = PiecewiseFigureServices();
    s.getWindow = &GetWindow;
    s.graphPiece = &GraphPiece;
    s.plotOpenPoint = &PlotOpenPoint;
    s.plotClosedPoint = &PlotClosedPoint;
    s.figureRow = &FigureRow;
    return true;
}

// The layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_piecewiseFigureInstalled = InstallPiecewiseServices();

} // namespace
