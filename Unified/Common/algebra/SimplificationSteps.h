// Free functions of the simplification steps: common factors, polynomial division and support operations.
#pragma once

#include "MSimplifyMode.h"

#include <memory>
#include <vector>

class MExpression;
class MExpressionArray;
class MSimplifyOptions;

// The factored pass on the node for the factored rule pass, else the standard pass.
void RunFactoredOrStandard(MExpression& node, int pass, MSimplifyOptions* options);

// Whether some node of the tree holds a payload object. A copy carries only the one its node type names,
// so a tree with one is not taken over where a copy of it would go.
bool HoldsPayloadObject(const MExpression& e);

// Writes the greatest common factor of a and b into result (a new expression) and returns it.
MExpression& CommonFactor(MExpression& result, const MExpression& a, const MExpression& b);
// CommonFactor that may take a's tree for its factors, leaving a moved from.
MExpression& CommonFactorTaking(MExpression& result, MExpression& a, const MExpression& b);
// The term-wise smaller of two exponents; false when no pair of like terms was found.
bool MinimumExponent(MExpression x, MExpression y, MExpression& result);

bool IsPolynomialExpression(const MExpression& node);
bool HasConstantDivisorsAndExponents(const MExpression& node);
// False, with quotient and remainder untouched, when the division does not apply.
bool PolynomialDivide(const MExpression& dividend, const MExpression& divisor, MExpression& quotient,
                      MExpression& remainder);

bool EqualUpToCoefficients(const MExpression& a, const MExpression& b);

// A term without its coefficients, as EqualUpToCoefficients compares it, kept for comparing against
// many others: the standard pass runs on it once instead of once per comparison, and not at all when the
// pass memo holds the outcome for the same form.
class CoefficientFreeForm
{
public:
    explicit CoefficientFreeForm(const MExpression& term);
    ~CoefficientFreeForm();
    CoefficientFreeForm(const CoefficientFreeForm&) = delete;
    CoefficientFreeForm& operator=(const CoefficientFreeForm&) = delete;

    // EqualUpToCoefficients of the two terms.
    bool Matches(const CoefficientFreeForm& other) const;
    // The value of the term's form at the first of ValuePoints, found without making the form; false when
    // it has none. The passes keep values, so two terms whose values are apart cannot match: one evaluation
    // per term settles most pairs of a long sum.
    // nodes gives the values of the nodes other than leaves, products and quotients: the terms of an
    // expanded sum carry identical copies of the same few function nodes.
    class NodeValues
    {
    public:
        virtual bool ValueOf(const MExpression& node, double& value) = 0;

    protected:
        ~NodeValues() = default;
    };
    static bool ValueOf(const MExpression& term, double& value, NodeValues* nodes = nullptr);
    // A node's value at the first of ValuePoints.
    static bool NodeValue(const MExpression& node, double& value);
    // For its lifetime, the values above are taken at x instead of the first of ValuePoints: a sum whose
    // terms have no value there settles none of its pairs by value.
    class AtPoint
    {
    public:
        explicit AtPoint(double x);
        ~AtPoint();
        AtPoint(const AtPoint&) = delete;
        AtPoint& operator=(const AtPoint&) = delete;

    private:
        double m_saved;
    };
    // The values of the nodes met so far, each with its node; an identical node takes the value of the
    // first. The nodes are read where they stand, so the owner calls KeepCopies before it changes or frees
    // any node it asked about.
    class KnownValues : public NodeValues
    {
    public:
        bool ValueOf(const MExpression& node, double& value) override { return ValueOf(node, value, nullptr); }
        // code, when not null, is the node's encoding (PassMemo::Encode).
        bool ValueOf(const MExpression& node, double& value, const std::vector<uint64_t>* code);
        // Holds a copy of every node read where it stands; the nodes are then free to change.
        void KeepCopies();

    private:
        struct Known
        {
            // The node where it stands, or copy.
            const MExpression* node;
            std::unique_ptr<MExpression> copy;
            bool defined;
            double value;
        };
        std::vector<Known> m_known;
    };

private:
    const MExpression& Standard() const;
    // The hash of the raw form's types and counts, which identical forms share.
    uint64_t RawHash() const;
    // The standard forms' hashes of what equality compares differ, so they are not equal.
    bool ShapesApart(const CoefficientFreeForm& other) const;

    std::unique_ptr<MExpression> m_raw;
    mutable std::unique_ptr<MExpression> m_standard;
    // m_standard, or the pass memo's result for the same form.
    mutable const MExpression* m_standardForm = nullptr;
    mutable bool m_rawHashed = false;
    mutable uint64_t m_rawHash = 0;
    // 0 not yet found, 1 none, 2 coarse only, 3 fine too.
    mutable int m_shapeState = 0;
    mutable uint64_t m_coarseShape = 0;
    mutable uint64_t m_fineShape = 0;
};

// Positive points where trees are compared by value: the rules that join roots and powers hold there.
extern const double ValuePoints[3];
// Where a value test looks for a point at which factors have values: the value points, points further out
// and below 0 (a root of a quartic that is negative near the origin has values there), then a grid over
// [-4.9, 4.9] for a radicand positive only on a short interval.
constexpr size_t FixedSearchPoints = 7;
const std::vector<double>& SearchPoints();
// The index of the k-th of the first count search points to try: the one last found to give values comes
// first, since the quotients and sums of one formula share their roots and so their domain.
size_t SearchPointIndex(size_t k, size_t count);
void FoundSearchPoint(size_t index);
// The radicand of an even root that every evaluation of e evaluates (sums, products, quotients, powers,
// roots and absolute values evaluate all their children), or null: where it is negative or has no value,
// neither has e, which a long sum then shows without being evaluated to its last term.
const MExpression* EvenRootRadicand(const MExpression& e);
// Whether an even root of the radicand has a value at x: the radicand has one there, and it is not negative.
bool RadicandHasValueAt(const MExpression& radicand, double x);
// Whether the radicand is negative or without a value at every search point. The roots of one formula
// recur in call after call, so the last few answers are kept.
bool NegativeAtSearchPoints(const MExpression& radicand);
// Whether two values differ by more than rounding: the relative gap is over 1e-6.
bool ApartInValue(double a, double b);
void SwapChildArrays(MExpressionArray& a, MExpressionArray& b);
void ExpandSumPairsInTree(MExpression& node, MSimplifyMode mode);
void ExpandSumPairsAndFlatten(MExpression& node, MSimplifyMode mode);

// Nesting counters that rules read to stop runaway rewrites (so a pass's result depends on them).
int CommonTermExtractionDepth();
int DerivativeNestingDepth();

// A product with two or more factors, one of them the integer 0.
bool HasZeroFactor(const MExpression& product);
// Whether a factor is a matrix or a component vector: the products of matrices and the scaling of a vector
// by a leaf need one, and change nothing in a product without.
bool HasArrayFactor(const MExpression& product);

// -e written as the standard pass would leave it for leaves, sums and products with a leaf factor.
MExpression NegatedCopy(const MExpression& e);
// Not known to be 0 or more while its negation is (-3, -x^2, -3·|x|): an even root of it is real only at 0.
bool IsKnownNonPositive(const MExpression& e);
