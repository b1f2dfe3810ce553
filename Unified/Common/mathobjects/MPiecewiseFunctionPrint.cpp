// MPiecewiseFunction: the printable form, a left brace before one line per piece.
#include "MPiecewiseFunction.h"

#include "MMathList.h"
#include "MVerticalList.h"

#include "MExpression.h"
#include "MMathObject.h"

// Each line reads "piece, condition". The figure form (a table in a labelled figure that writes back
// as the piecewise markup) needs the figure classes of the geometry layer.
void MPiecewiseFunction::ToMathList(MMathList& out) const
{
    out.RemoveAll();
    MVerticalList stack;
    stack.SetSurroundStyle(BRACE_LEFT);
    for (int i = 0; i < GetPieceCount(); ++i) {
        MMathList line;
        line.Add(MMathObject(*GetPiece(i)));
        line.Add(MMathObject(", "));
        line.Append(*GetCondition(i));
        stack.AddRow(line);
    }
    out.Add(MMathObject(stack));
}
