// MTerm: the operations that hand parts of a term to an expression.
#include "MTerm.h"

#include "MExpression.h"

// x^3 gives the leaf 3 and leaves x. A subscripted variable is refused: its exponent is not the one
// looked up by code.
bool MTerm::SplitOffExponent(MExpression& out)
{
    m_variables.Normalize(MSimplifyMode::Shortest);
    if (!m_coefficient.EqualsInteger(1) || m_variables.GetCount() != 1)
        return false;
    MVariableEntry entry = m_variables.GetEntry(0);
    if (entry.HasSubscript() || entry.GetExponent() == 1)
        return false;
    out = MExpression(entry.GetExponent());
    entry.SetExponent(1);
    m_variables.SetExponent(entry);
    m_layoutValid = 0;
    return true;
}
