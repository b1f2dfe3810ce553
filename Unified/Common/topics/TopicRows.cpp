// TopicRows: the defining equation and the derivative answer rows.
#include "TopicRows.h"

#include "DerivativeAnswers.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MVerticalList.h"

// Builds the rows that state a function and its derivative. Both functions wrap their result as
// one item of a list, so callers can append to it. DerivativeAnswerRows puts s on the first row
// for form 1 and d otherwise; form 2 may add a row with s.
MMathList FunctionDefinitionRow(bool functionNotation, const CString& letter, const MExpression& variable,
                                const MExpression& f)
{
    MExpression left(letter);
    if (functionNotation)
        EvaluationAt(left, MExpression(letter), variable);
    return MMathList(MMathObject(MEquation(left, f)));
}

MMathList DerivativeAnswerRows(int derivativeCode, bool functionNotation, const CString& letter,
                               const MExpression& variable, const MExpression& d, const MExpression& s, int form,
                               MSecondRow rule, const MExpression& point)
{
    MVerticalList rows;
    MMathList first;
    AppendDerivativeEquation(derivativeCode, functionNotation ? 1 : 0, letter, variable, form == 1 ? s : d, point,
                             &first);
    rows.AddRow(first);
    if (form == 2) {
        // Always ends in false here, so the second row is written even when s and d are alike.
        const bool same = rule == MSecondRow::UnlessSameHash          ? s.HashCode() == d.HashCode()
                          : rule == MSecondRow::UnlessSameOrderedHash ? s.OrderedHashCode() == d.OrderedHashCode()
                                                                      : false;
        if (!same) {
            // The wider lead in function notation makes up for the longer left side above.
            MMathList second(MMathObject(functionNotation ? "          = " : "      = "));
            second.Add(MMathObject(s));
            rows.AddRow(second);
        }
    }
    return MMathList(MMathObject(rows));
}
