// MPiecewiseFunction: the printable form, a left brace before one line per piece.
#include "MPiecewiseFunction.h"

#include "MMathList.h"
#include "MVerticalList.h"
#include "PiecewiseFigureServices.h"

#include "MExpression.h"
#include "MMathObject.h"

void MPiecewiseFunction::ToMathList(MMathList& out) const
{
    if (const auto figureRow = PiecewiseFigureServices().figureRow) {
        out = figureRow(*this);
        return;
    }
    ToBraceRow(out);
}

// Each line reads "piece, condition".
void MPiecewiseFunction::ToBraceRow(MMathList& out) const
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
