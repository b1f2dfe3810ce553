// MExpression: the expression of an integer polynomial, a sum of leaf terms in one letter.
#include "MExpression.h"
#include "MIntegerPolynomial.h"
#include "MNumber.h"

namespace {

// c times letter^power as a leaf term; the plain integer c for power 0.
MTerm PolynomialTerm(int c, char letter, int power)
{
    if (power == 0)
        return MTerm(c);
    MTerm term(letter, power);
    term.SetCoefficient(MNumber(c, 0));
    term.Normalize(MSimplifyMode::Shortest);
    return term;
}

} // namespace

MExpression::MExpression(const MIntegerPolynomial& polynomial, char letter, bool ascending)
    : m_term(0)
{
    InitBase();
    m_state = SimplifyStateStandard;
    const int degree = polynomial.GetDegree();
    const int nonZero = polynomial.CountNonZero();
    if (nonZero == 0)
        return;
    if (nonZero == 1) {
        for (int i = degree; i >= 0; --i) {
            if (polynomial.Coefficient(unsigned(i)) != 0) {
                m_term = PolynomialTerm(polynomial.Coefficient(unsigned(i)), letter, i);
                break;
            }
        }
        return;
    }
    m_type = NodeSum;
    m_children.Reserve(nonZero);
    for (int k = 0; k <= degree; ++k) {
        const int power = ascending ? k : degree - k;
        const int c = polynomial.Coefficient(unsigned(power));
        if (c == 0)
            continue;
        MExpression* child = new MExpression(PolynomialTerm(c, letter, power));
        child->m_state = SimplifyStateStandard;
        m_children.Add(child);
    }
}
