// PiecewiseFigureServices: what drawing and showing a piecewise function needs of the figure layer (the
// coordinate plane and the figure form of the brace), which the figure layer supplies at start-up.
#pragma once

#include "MMathList.h"

#include <cstdint>

class MExpression;
class MGeometryGraph;
class MOrderedPair;
class MPiecewiseFunction;
struct IntervalBounds;

// Without the figure layer every entry is null: pieces are not drawn and the markup reader reads a
// piecewise group as an ordinary math object.
struct MPiecewiseFigureServices
{
    void (*getWindow)(const MGeometryGraph& graph, int32_t& xmin, int32_t& xmax, int32_t& ymin,
                      int32_t& ymax) = nullptr;
    // The curve of one piece over the domain (null: the whole window), with its jump and hole marks.
    void (*graphPiece)(MGeometryGraph& graph, const MExpression& piece, int32_t colour,
                       const IntervalBounds* domain) = nullptr;
    // A hollow mark (open end) and a filled mark (closed end) at the pair, inside the window.
    void (*plotOpenPoint)(MGeometryGraph& graph, const MOrderedPair& point, int32_t colour) = nullptr;
    void (*plotClosedPoint)(MGeometryGraph& graph, const MOrderedPair& point, int32_t colour) = nullptr;
    // The printable form: a row holding one figure item whose markup is the function's text.
    MMathList (*figureRow)(const MPiecewiseFunction& function) = nullptr;
};

MPiecewiseFigureServices& PiecewiseFigureServices();
