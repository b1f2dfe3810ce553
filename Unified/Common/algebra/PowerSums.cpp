// Power sums: a polynomial summand in k written with sigma signs and in the closed forms of sums of powers.
#include "PowerSums.h"

#include "MExpression.h"
#include "MSummation.h"
#include "NumberHelpers.h"

#include <cmath>
#include <vector>

namespace {

// The integer coefficient of a leaf; a coefficient without a finite value counts 0.
int LeafCoefficient(const MExpression& leaf)
{
    if (leaf.GetNodeType() != NodeTerm)
        return 0;
    const double v = leaf.GetTerm().GetCoefficient().GetValue();
    return std::isfinite(v) && std::fabs(v) < 2e9 ? RoundToInt(v) : 0;
}

// Σ k^d for k = 1 .. n, held by a summation node.
MExpression Sigma(int degree)
{
    const MExpression n("n");
    const MExpression k("k");
    MExpression power = degree == 0 ? MExpression(1) : degree == 1 ? k : k ^ MExpression(degree);
    return MExpression(MSummation(k, MExpression(1), n, power));
}

// The closed form of Σ k^d over k = 1 .. n.
MExpression ClosedForm(int degree)
{
    const MExpression n("n");
    const MExpression one(1);
    switch (degree) {
    case 0:
        return n;
    case 1:
        return (n * (n + one)) / MExpression(2);
    case 2:
        return ((n * (n + one)) * (MExpression(2) * n + one)) / MExpression(6);
    default:
        return ((n ^ MExpression(2)) * ((n + one) ^ MExpression(2))) / MExpression(4);
    }
}

} // namespace

bool BuildPowerSumForms(const MExpression& summand, MExpression& sigma, MExpression& closed)
{
    std::vector<const MExpression*> terms;
    if (summand.GetNodeType() == NodeSum) {
        for (int32_t i = 0; i < summand.GetChildCount(); ++i)
            terms.push_back(summand.GetChild(i));
    } else {
        terms.push_back(&summand);
    }

    bool first = true;
    for (const MExpression* term : terms) {
        if (!term)
            return false;
        const bool quotient = term->GetNodeType() == NodeQuotient && term->GetChildCount() == 2;
        // A power or product of constants and k (as parsed) becomes its leaf first.
        MExpression leaf = quotient ? *term->GetChild(0) : *term;
        if (leaf.GetNodeType() != NodeTerm)
            leaf.Simplify(MSimplifyMode::Standard, nullptr);
        const int c = LeafCoefficient(leaf);
        const int d = leaf.Degree(false, false);
        if (d < 0 || d > 3)
            return false;

        MExpression sigmaFactor(c);
        MExpression closedFactor(c);
        if (quotient) {
            const int m = term->GetChild(1)->Degree(false, false);
            const MExpression n("n");
            const MExpression denominator = m == 1 ? n : n ^ MExpression(m);
            sigmaFactor = MExpression(c) / denominator;
            sigmaFactor.Simplify(MSimplifyMode::Standard, nullptr);
            closedFactor = MExpression(c) / denominator;
            closedFactor.Simplify(MSimplifyMode::Standard, nullptr);
        }
        MExpression sigmaPart = sigmaFactor * Sigma(d);
        MExpression closedPart = closedFactor * ClosedForm(d);
        if (first) {
            sigma = sigmaPart;
            closed = closedPart;
            first = false;
        } else {
            sigma = sigma + sigmaPart;
            closed = closed + closedPart;
        }
    }
    return !first;
}
