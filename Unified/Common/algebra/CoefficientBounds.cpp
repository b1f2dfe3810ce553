// CoefficientBounds: whether multiplying out keeps every coefficient a whole number a decimal holds.
#include "CoefficientBounds.h"

#include "MExpression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// Powers of sums past this are not multiplied out, so they count as one factor.
const int MaxCountedExponent = 32;
// Past this many told-apart terms the model is given up and the product is not multiplied out; the size
// bounds of multiplying out stop well before it.
const size_t MaxModelTerms = 20000;

// Letters and their exponents, by letter code, in order: a subscript counts with its letter.
using Monomial = std::vector<std::pair<uint8_t, int64_t>>;
using Polynomial = std::map<Monomial, double>;

bool IsCountedPower(const MExpression& e, int& n)
{
    const MExpression* exponent = e.GetChild(1);
    return e.GetNodeType() == NodePower && e.GetChildCount() == 2 && e.GetChild(0) && exponent
        && exponent->GetNodeType() == NodeTerm && exponent->GetIntegerConstant(n) && n >= 1 && n <= MaxCountedExponent;
}

bool IsCounted(const MExpression& e)
{
    int n = 0;
    const int type = e.GetNodeType();
    return type == NodeTerm || type == NodeSum || type == NodeProduct || IsCountedPower(e, n);
}

Monomial Normalized(Monomial m)
{
    std::sort(m.begin(), m.end());
    Monomial out;
    for (const auto& letter : m) {
        if (!out.empty() && out.back().first == letter.first)
            out.back().second += letter.second;
        else
            out.push_back(letter);
        if (out.back().second == 0)
            out.pop_back();
    }
    return out;
}

bool Within(const Polynomial& p)
{
    if (p.size() > MaxModelTerms)
        return false;
    for (const auto& term : p) {
        if (!(term.second < ExactCoefficientLimit))
            return false;
    }
    return true;
}

// p·q into p; false once a coefficient reaches the limit or the terms pass the model's bound.
bool MultiplyBy(Polynomial& p, const Polynomial& q)
{
    Polynomial product;
    for (const auto& a : p) {
        for (const auto& b : q) {
            Monomial m = a.first;
            m.insert(m.end(), b.first.begin(), b.first.end());
            double& c = product[Normalized(std::move(m))];
            c += a.second * b.second;
            if (!(c < ExactCoefficientLimit) || product.size() > MaxModelTerms)
                return false;
        }
    }
    p = std::move(product);
    return true;
}

// p^n into p, for n of 1 or more.
bool RaiseTo(Polynomial& p, int n)
{
    const Polynomial base = p;
    for (int k = 1; k < n; ++k) {
        if (!MultiplyBy(p, base))
            return false;
    }
    return true;
}

class Model
{
public:
    // Letters inside nodes other than sums, products, leaves and counted powers can be joined with others
    // by those nodes' rules (x·x^a is x^(a + 1)): they are not told apart anywhere.
    void FindJoinedLetters(const MExpression& e, bool inside)
    {
        if (e.GetNodeType() == NodeTerm) {
            const MVariableList& letters = e.GetTerm().GetVariables();
            for (int i = 0; inside && i < letters.GetCount(); ++i)
                m_joined.insert(letters.EntryAt(i).GetCode());
            return;
        }
        const bool within = inside || !IsCounted(e);
        for (int32_t i = 0; i < e.GetChildCount(); ++i) {
            if (e.GetChild(i))
                FindJoinedLetters(*e.GetChild(i), within);
        }
    }

    // The largest a coefficient of e multiplied out can be with every term counted together.
    double MergedBound(const MExpression& e)
    {
        switch (e.GetNodeType()) {
        case NodeTerm:
            return Coefficient(e);
        case NodeSum:
        case NodeProduct: {
            double bound = e.GetNodeType() == NodeSum ? 0 : 1;
            for (int32_t i = 0; i < e.GetChildCount(); ++i) {
                const double part = e.GetChild(i) ? MergedBound(*e.GetChild(i)) : 1;
                bound = e.GetNodeType() == NodeSum ? bound + part : bound * part;
            }
            return bound;
        }
        default: {
            int n = 0;
            if (IsCountedPower(e, n))
                return std::pow(MergedBound(*e.GetChild(0)), n);
            return OtherNodeBound(e);
        }
        }
    }

    // e multiplied out with the letters told apart; false once a coefficient reaches the limit.
    bool Expand(const MExpression& e, Polynomial& out)
    {
        out.clear();
        switch (e.GetNodeType()) {
        case NodeTerm: {
            Monomial m;
            const MVariableList& letters = e.GetTerm().GetVariables();
            for (int i = 0; i < letters.GetCount(); ++i) {
                const MVariableEntry& entry = letters.EntryAt(i);
                if (m_joined.count(entry.GetCode()) == 0)
                    m.emplace_back(entry.GetCode(), entry.GetExponent());
            }
            out[Normalized(std::move(m))] = Coefficient(e);
            return Within(out);
        }
        case NodeSum: {
            Polynomial part;
            for (int32_t i = 0; i < e.GetChildCount(); ++i) {
                if (!e.GetChild(i))
                    continue;
                if (!Expand(*e.GetChild(i), part))
                    return false;
                for (const auto& term : part)
                    out[term.first] += term.second;
            }
            return Within(out);
        }
        case NodeProduct: {
            out[Monomial()] = 1;
            Polynomial part;
            for (int32_t i = 0; i < e.GetChildCount(); ++i) {
                if (e.GetChild(i) && (!Expand(*e.GetChild(i), part) || !MultiplyBy(out, part)))
                    return false;
            }
            return true;
        }
        default: {
            int n = 0;
            if (!IsCountedPower(e, n)) {
                out[Monomial()] = OtherNodeBound(e);
                return Within(out);
            }
            return Expand(*e.GetChild(0), out) && RaiseTo(out, n);
        }
        }
    }

    // A rounded decimal somewhere: multiplying out cannot make it exact, so no bound applies.
    bool Rounded() const { return m_rounded; }

private:
    double Coefficient(const MExpression& leaf)
    {
        const MNumber& c = leaf.GetTerm().Coefficient();
        const double v = std::fabs(c.GetValue());
        if (c.IsDecimal() && !(v == std::floor(v) && v < ExactCoefficientLimit))
            m_rounded = true;
        // A coefficient below 1 counts as 1, so that no partial product is larger than the whole.
        return v < 1 ? 1 : v;
    }

    // A quotient's numerator is multiplied with the other factors; the coefficients of other nodes are
    // their own.
    double OtherNodeBound(const MExpression& e)
    {
        if (e.GetNodeType() == NodeQuotient && e.GetChildCount() == 2 && e.GetChild(0))
            return MergedBound(*e.GetChild(0));
        return 1;
    }

    std::set<uint8_t> m_joined;
    bool m_rounded = false;
};

// e^n multiplied out. Most products are settled by the bound with every term counted together, which
// costs one walk of the tree.
bool StaysExact(const MExpression& e, int n)
{
    Model model;
    const double merged = std::pow(model.MergedBound(e), n);
    if (model.Rounded() || merged < ExactCoefficientLimit)
        return true;
    model.FindJoinedLetters(e, false);
    Polynomial expanded;
    return model.Expand(e, expanded) && RaiseTo(expanded, n);
}

} // namespace

bool MultipliedOutStaysExact(const MExpression& product)
{
    return StaysExact(product, 1);
}

bool PowerStaysExact(const MExpression& sum, int n)
{
    return n < 1 || StaysExact(sum, n);
}
