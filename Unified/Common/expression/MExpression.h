// MExpression: one node of the symbolic expression tree, its builders, queries, edits and evaluation.
#pragma once

#include "MSimplifyMode.h"
#include "MBlockCache.h"
#include "MExpressionArray.h"
#include "MPrintExtent.h"
#include "MPrintFlags.h"
#include "MPrintable.h"
#include "MTerm.h"

#include <cstdint>

class CArchive;
class CString;
struct IntervalBounds;
class MEvaluation;
class MExpVector2D;
class MExpVector3D;
class MExpVectorBase;
class MIntegerPolynomial;
class MIntegral;
class MMatrix;
class MNumber;
class MSimplifyOptions;
class MSolutionSet;
class MSummation;
class MVariableList;
class MVectorVar;
class QFont;
class QPainter;

// Node type codes; the comment gives the children in order.
enum MNodeType : int32_t {
    NodeSum = 10,             // addends (stored count)
    NodeProduct = 11,         // factors (stored count)
    NodeQuotient = 12,        // numerator, denominator
    NodePower = 13,           // base, exponent
    NodeTerm = 14,            // none: the leaf term
    NodeAbs = 15,             // argument
    NodeRoot = 16,            // index, radicand
    NodeLog = 17,             // base, argument
    NodeMatrix = 18,          // none: the matrix object
    NodeSummation = 19,       // none: the summation object
    NodeSin = 20,
    NodeCos = 21,
    NodeTan = 22,
    NodeSec = 23,
    NodeCsc = 24,
    NodeCot = 25,
    NodeArcSin = 26,
    NodeArcCos = 27,
    NodeArcTan = 28,
    NodeLimit = 29,           // variable, approach, function [, direction -1 or 1] (stored count)
    NodeCompose = 30,         // the composed functions (stored count)
    NodeEvaluation = 31,      // none: the evaluation object
    NodeLagrange = 32,        // order, function [, point] (stored count)
    NodeLeibniz = 33,         // order, function, variable
    NodeArcSec = 34,
    NodeArcCsc = 35,
    NodeArcCot = 36,
    NodeIntegral = 37,        // none: the integral object
    NodeGreatestInteger = 38,
    NodeFactorial = 39,
    NodePermutations = 40,    // n, r
    NodeCombinations = 41,    // n, r
    NodeVectorVar = 42,       // none: the vector variable object
    NodeVector2D = 43,        // none: the 2-D component vector
    NodeVector3D = 44,        // none: the 3-D component vector
    NodeNorm = 45,            // argument
    NodeIllegal = -99         // the result of a failed parse or operation
};

// The types whose node holds a payload object ("none: the ... object" above). A copy copies the object its
// type names (CopyObjectInto), so a copy of a node of any other type holds none.
constexpr bool IsPayloadType(int32_t type)
{
    // One range test, which most nodes (sums, products, leaves) fail, and one bit.
    constexpr uint32_t types = 1u << (NodeMatrix - NodeMatrix) | 1u << (NodeSummation - NodeMatrix)
        | 1u << (NodeEvaluation - NodeMatrix) | 1u << (NodeIntegral - NodeMatrix) | 1u << (NodeVectorVar - NodeMatrix)
        | 1u << (NodeVector2D - NodeMatrix) | 1u << (NodeVector3D - NodeMatrix);
    const uint32_t offset = uint32_t(type) - uint32_t(NodeMatrix);
    return offset <= uint32_t(NodeVector3D - NodeMatrix) && (types >> offset & 1u) != 0;
}

enum MSimplifyState : int32_t {
    SimplifyStateDirty = 850,
    SimplifyStateStandard = 851,
    SimplifyStateFactored = 852
};

// Each code belongs to one group; setting a code changes only its group's field.
enum MDisplayOption : int32_t {
    FractionStacked = 101,
    FractionInline = 102,
    FractionStackedIfSimple = 103,
    ProductDotSign = 201,            // factors joined by a centred dot where a sign is needed
    ProductTimesSign = 202,          // joined by a times sign
    ProductBracketedFactors = 203,   // written side by side, each factor in brackets, no sign
    TermBracketNegatives = 301,      // a negative constant standing alone in brackets
    TermPlainNegatives = 302,
    JuxtaposeBracketImaginary = 401, // an imaginary number set beside a factor in brackets
    JuxtaposePlainImaginary = 402,
    AngleDegrees = 90,
    AngleRadians = 91
};

// One class serves every node kind: a leaf term, one owned notation or vector object, or owned children.
class MExpression final : public MPrintable
{
public:
    // ---- Construction and copying
    MExpression();
    MExpression(const MTerm& term);
    MExpression(const MNumber& number);
    MExpression(int n);
    MExpression(double x);
    // Takes both pointers over without copying (null pointers are stored too).
    MExpression(int32_t type, MExpression* first, MExpression* second);
    MExpression(const MSummation& summation);
    MExpression(const MEvaluation& evaluation);
    MExpression(const MIntegral& integral);
    MExpression(const MMatrix& matrix);
    MExpression(const MVectorVar& vector);
    MExpression(const MExpVector2D& vector);
    MExpression(const MExpVector3D& vector);
    MExpression(const MIntegerPolynomial& polynomial, char letter, bool ascending);
    MExpression(const MExpression& other);
    MExpression(MExpression&& other) noexcept;
    ~MExpression() override;

    MExpression& operator=(const MExpression& other);
    MExpression& operator=(MExpression&& other) noexcept;

    // Nodes are taken from and given back to the thread's block cache: rewriting frees and makes them
    // by the hundred thousand.
    static void* operator new(std::size_t size) { return MBlockCache::Allocate(size); }
    static void operator delete(void* node, std::size_t size) noexcept { MBlockCache::Release(node, size); }
    // Construction in place (containers, metatypes) still takes the caller's storage.
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    void CopyTo(MExpression& target) const;
    void TakeOver(MExpression& source);
    bool Reset();
    void DeleteSubObjects();
    void MarkDirty();

    // ---- Fields
    int32_t GetNodeType() const { return m_type; }
    bool SetNodeType(int32_t type);
    int32_t GetChildCount() const { return m_children.GetCount(); }
    MExpression* GetChild(int32_t i) const { return m_children.At(i); }
    MExpressionArray& Children() { return m_children; }
    const MExpressionArray& Children() const { return m_children; }
    const MTerm& GetTerm() const { return m_term; }
    MTerm& Term() { return m_term; }
    void SetTerm(const MTerm& term);

    int32_t GetFractionStyle() const { return m_fractionStyle; }
    int32_t GetProductStyle() const { return m_productStyle; }
    int32_t GetTermStyle() const { return m_termStyle; }
    int32_t GetJuxtaposeStyle() const { return m_juxtaposeStyle; }
    int32_t GetAngleUnit() const { return m_angleUnit; }
    int32_t GetState() const { return m_state; }
    // The raw state field, for the simplification passes.
    void SetState(int32_t state) { m_state = state; }

    bool IsLayoutCached() const { return m_layoutCached != 0; }
    const MPrintExtent& GetCachedExtent() const { return m_cachedExtent; }
    void SetCachedExtent(const MPrintExtent& extent);

    MMatrix* GetMatrix() const { return m_matrix; }
    MSummation* GetSummation() const { return m_summation; }
    MEvaluation* GetEvaluation() const { return m_evaluation; }
    MIntegral* GetIntegral() const { return m_integral; }
    MVectorVar* GetVectorVar() const { return m_vectorVar; }
    MExpVector2D* GetVector2D() const { return m_vector2D; }
    MExpVector3D* GetVector3D() const { return m_vector3D; }
    // Whether this node itself holds a payload object: one test of the seven pointers together, since
    // nearly every node holds none.
    bool HasPayloadObject() const
    {
        return (reinterpret_cast<uintptr_t>(m_matrix) | reinterpret_cast<uintptr_t>(m_summation)
                | reinterpret_cast<uintptr_t>(m_evaluation) | reinterpret_cast<uintptr_t>(m_integral)
                | reinterpret_cast<uintptr_t>(m_vectorVar) | reinterpret_cast<uintptr_t>(m_vector2D)
                | reinterpret_cast<uintptr_t>(m_vector3D))
            != 0;
    }

    // ---- Operators: copies, never simplified
    MExpression& operator+=(const MExpression& b);
    MExpression& operator-=(const MExpression& b);
    MExpression& operator*=(const MExpression& b);
    MExpression& operator/=(const MExpression& b);

    // ---- Structural queries
    bool IsLegal() const { return m_type != NodeIllegal; }
    bool IsValid() const;
    bool ContainsNodeType(int32_t type) const;
    bool ContainsRoot() const { return ContainsNodeType(NodeRoot); }
    bool HasChildOfType(int32_t type) const;
    bool IsFunctionNode() const;
    bool ContainsFunctionNode() const;
    bool IsTrigType(int32_t type = 0) const;
    bool IsTrigPower() const;
    bool ContainsTrig() const;
    bool HasNodeOfType(int32_t type, bool needsVariable) const;
    bool HasSumInsideProduct() const;
    bool IsVectorNode() const { return m_type == NodeVector2D || m_type == NodeVector3D; }
    MExpVectorBase* GetVectorObject() const;

    bool IsLimitFromLeft() const;
    bool IsLimitFromRight() const;
    bool IsTwoSidedLimit() const;
    static bool SameLimitDirection(const MExpression& a, const MExpression& b);

    bool EqualsInteger(int n) const;
    bool IsConstantTerm(bool ignoreE, bool ignorePi) const;
    bool IsRealConstant() const;
    bool IsPositiveConstant() const;
    bool IsNegativeConstant() const;
    bool GetIntegerConstant(int& out) const;
    bool GetReducedInteger(int& out) const;
    bool LeafIntegerValue(int& out) const;
    bool IsSingleVariable(bool acceptI, bool countE) const;
    bool HasUnitLeadingCoefficient() const;
    bool EndsWithRealConstant() const;
    bool HasNegativeLeadingCoefficient() const;
    bool HasNegativeFirstTerm() const;
    bool IsConstantQuotient() const;
    bool IsSignedConstantQuotient() const;
    bool IsRealConstantQuotient() const;
    bool NeedsParenthesesAsBase() const;
    bool IsFactorLike(bool flagA, bool flagB) const;

    bool ContainsImaginary() const;
    bool IsNonConstant(bool countImaginary) const;
    bool ContainsVariable(char letter) const;
    int CountVariableOccurrences(char letter) const;
    MTerm VariablePart(bool ignoreE, bool ignorePi) const;
    // Writes the codes and a terminating 0 into letters, which must hold the count plus one.
    void ListVariables(int& count, char* letters, bool ignoreE, bool ignorePi) const;
    void CollectVariables(MVariableList& list) const;
    int CountVariables(bool skipE, bool skipPi) const;
    bool HasVariable(char letter) const;
    char SoleVariable() const;
    bool HasVariableExponent() const;
    bool IsAngleConstant() const;
    char FirstUnusedLetter(const char* candidates) const;

    bool IsIdentical(const MExpression& other) const;
    static bool IsIdentical(const MExpression& a, const MExpression& b) { return a.IsIdentical(b); }
    bool IsEqual(const MExpression& other) const;
    bool IsNotEqual(const MExpression& other) const { return !IsEqual(other); }
    static bool ChildrenEqualInOrder(const MExpression& a, const MExpression& b);
    static bool ChildrenEqualUnordered(const MExpression& a, const MExpression& b);
    void CollectFunctionNodes(MExpressionArray& list) const;
    static bool HaveDifferentFunctionNodes(const MExpression& a, const MExpression& b);
    bool IsAscendingIntegerPolynomial() const;
    bool IsDescendingIntegerPolynomial() const;
    int Size() const;
    int NodeCount() const;
    // NodeCount, the counting stopped once it reaches limit (then limit is returned).
    int NodeCountUpTo(int limit) const;
    // The size bound of every step on a tree: a text whose tree would have more nodes is refused, an
    // expansion or distribution whose result would is not made, and a derivative that would is refused.
    static constexpr int MaxNodes = 20000;

    // ---- In-place edits
    bool ApplyDisplayOption(int32_t code, bool noRecurse);
    void SetDisplayOption(int32_t code) { ApplyDisplayOption(code, false); }
    void SetSimplifyState(int32_t state, bool includeTerms);
    void InvalidateLayout();
    void NormalizeTerms();
    void DropVariables(bool keepE, bool keepPi);
    void DropCoefficients();
    void DifferentiateTerm(char letter, int variant);
    bool NegateLeadingLeaf();

    void CombineLeafFactors();
    bool MoveLeafFactorFirst();
    bool OrderProductFactors();
    bool MoveVectorFactorsLast();
    bool MoveQuotientFactorsFirst();
    bool MultiplyMatrixFactors(int pass);
    bool AddMatrixChildren(int pass);

    bool SplitPower(MExpression& exponent);
    void SplitIntoFactorLists(MExpressionArray& first, MExpressionArray& second);
    void KeepNumerator();
    void ReplaceByChild(int32_t index);
    void UnwrapSingleChild();
    void SimplifyChildren(MSimplifyOptions* options);
    void SimplifyChildrenFactored(MSimplifyOptions* options);
    bool EvaluateAndRoundToMultiple(double step);

    // ---- Simplification (the algebra layer)
    void Simplify(MSimplifyMode mode, MSimplifyOptions* options = nullptr);
    void SimplifyImpl(MSimplifyMode mode, MSimplifyOptions* options);
    void Normalize() { Simplify(MSimplifyMode::Normalize, nullptr); }
    void SimplifyNode(MSimplifyOptions* options);
    void SimplifyNodeFactored(MSimplifyOptions* options);
    bool Flatten();
    void FlattenTree();
    void NormalizeLeafTerms();
    // Runs the pass a rule names: 800 the factored pass, 801 the standard pass, any other code none.
    void RunRulePass(int pass, MSimplifyOptions* options);
    // RunRulePass, looked up first among the passes the outermost call kept, whatever the node's shape: the
    // copies that rules simplify on the side come back identical many times over.
    void RunKeptPass(int pass, MSimplifyOptions* options);
    // The body of mode 670; it takes no options record.
    void ApplyCoefficientForm();
    // The standard pass's own rules (MExpressionSimplifyStandard.cpp); true when the node was rewritten.
    bool ExactTrigValueRule();
    bool ExactInverseTrigRule();
    bool EvaluateLimit(int pass, MSimplifyOptions* options);
    bool CancelQuotientPowers(int pass, MSimplifyOptions* options);
    void SimplifyLogNode(MSimplifyOptions* options);
    // The rules of the passes, grouped as their files are (MExpressionRules*.cpp). Sums:
    bool CollectLikeTerms();
    bool AddVectorTerms(int pass);
    bool ApplyZeroRule();
    bool AddFractions(int pass, MSimplifyOptions* options);
    // Products:
    bool ScaleVectorByTerm(int pass);
    int CombinePowersOfSameBase(MSimplifyOptions* options);
    bool CombineAbsoluteValueFactors(int pass, MSimplifyOptions* options);
    bool CombineRootFactors(int pass, MSimplifyOptions* options);
    bool DistributeOverSum(int pass, MSimplifyOptions* options, bool simplifyFirst);
    bool MergeQuotientFactors();
    // Quotients and rationalising; FindPowerOfBase returns a detached power the caller owns, or null:
    bool FlattenQuotientNumerator(int pass, MSimplifyOptions* options);
    bool ReduceLeafCoefficients();
    bool CancelCommonFactors(MSimplifyOptions* options);
    // The term operation of that name, so that members still reach it by its short name.
    static void CancelCommonFactors(MTerm& a, MTerm& b) { ::CancelCommonFactors(a, b); }
    MExpression* FindPowerOfBase(const MExpression& base, const MExpression& numeratorExponent);
    static bool PowersMayCombine(const MExpression& numeratorExponent, const MExpression& denominatorExponent);
    bool RationalizeDenominator(int pass, MSimplifyOptions* options);
    bool RationalizingFactor(MExpression& factor, MSimplifyOptions* options) const;
    bool IsFreeOfRadicals(bool ignoreConstants) const;
    bool HasOnlySquareRoots() const;
    // Powers:
    bool FlattenPowerOfPower(MSimplifyOptions* options);
    bool EvaluateConstantPowerOrLog();
    bool AbsToEvenPower();
    bool PowerOfMatchingLog();
    bool RationalExponentToRoot(int pass, MSimplifyOptions* options);
    bool ReduceRootPower(int pass, MSimplifyOptions* options);
    bool DistributePowerOverQuotient(int pass, MSimplifyOptions* options);
    bool ExpandPowerOfSum(MSimplifyOptions* options);
    bool ExpandPowerToProduct(int pass, MSimplifyOptions* options);
    bool DistributePowerOverProduct(int pass, MSimplifyOptions* options);
    bool PowerOfLeafTerm(int pass, MSimplifyOptions* options);
    bool ApplyTrivialPowerRules();
    bool NegativeExponentToQuotient(int pass, MSimplifyOptions* options);
    bool PowerToRoot();
    bool RootToPower();
    bool InvertRootAsPower(MSimplifyMode mode, MSimplifyOptions* options);
    // Roots:
    bool FlattenNestedRoots(MSimplifyOptions* options);
    bool ExtractPerfectPowers(int pass, MSimplifyOptions* options);
    bool ApplyTrivialRootRules(MSimplifyOptions* options);
    bool RootOfQuotient(int pass, MSimplifyOptions* options);
    void SplitPerfectPower(int n, MExpression& outside, MExpression& inside, MSimplifyOptions* options) const;
    // Logarithms:
    bool ApplyTrivialLogRules();
    bool SimplifyLogValue();

    // ---- Numeric evaluation
    bool Evaluate(double& out, char letter, double value) const;
    bool EvaluateAt(const double* value, double& out, char letter) const;
    bool NewtonIterate(const MExpression& derivative, double& x, double tolerance, int steps) const;
    bool FindJumpMarkers(double a, double b, char letter, int& first, int& second) const;
    bool FindFloorJumpMarkers(double a, double b, char letter, int& first, int& second) const;
    // Every node takes its value from all its children and none is a greatest integer: a tree defined at
    // both samples is then defined there in every node, and FindJumpMarkers finds no jump between them.
    bool DefinedEndsRuleOutJumps() const;

    // ---- Typesetting
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    // The routines of the node types; each gives a zero extent for a node of another type. Called directly they
    // need a font and a pen, and a painter unless measuring (PrintWithFont supplies defaults for all three).
    MPrintExtent PrintSum(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintProduct(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintQuotient(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintPower(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    // This node is the exponent: set as a superscript after a base already laid out, which is widened
    // and raised in place.
    void AttachSuperscript(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintExtent* base,
                           MPrintFlags flags);
    MPrintExtent PrintBars(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintMatrixObject(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintSummationObject(QPainter* painter, MPenPosition* pen, const QFont* font,
                                      MPrintFlags flags);
    MPrintExtent PrintEvaluationObject(QPainter* painter, MPenPosition* pen, const QFont* font,
                                       MPrintFlags flags);
    MPrintExtent PrintIntegralObject(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintVectorVarObject(QPainter* painter, MPenPosition* pen, const QFont* font,
                                      MPrintFlags flags);
    MPrintExtent PrintVectorObject(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    // typeOverride 0: the node's own type. superscript may be null.
    MPrintExtent PrintTrig(QPainter* painter, MPenPosition* pen, const QFont* font, MExpression* superscript,
                           MPrintFlags flags, int typeOverride);
    MPrintExtent PrintRoot(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintLog(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintLimit(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintComposition(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintLagrange(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintLeibniz(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintGreatestInteger(QPainter* painter, MPenPosition* pen, const QFont* font,
                                      MPrintFlags flags);
    MPrintExtent PrintFactorial(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintPermutations(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintCombinations(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    // n and r (the first two children) with the letter "P" or "C", in the "CombinatoricsStyle" preference.
    MPrintExtent PrintChoose(const QString& letter, QPainter* painter, MPenPosition* pen, const QFont* font,
                             MPrintFlags flags);
    // Whether this node, as a factor of a product of the given style, is drawn in parentheses.
    bool ParenthesizeFactor(int isFirst, int omitSign, int style) const;
    // Whether a sign stands between the neighbouring factors; false means they are juxtaposed.
    static bool NeedsMultiplicationSign(const MExpression& left, const MExpression& right, int index,
                                        int unitLead);
    // The node contains the only variable of other; false when other has no single variable.
    bool ContainsSoleVariableOf(const MExpression& other) const;

    // ---- Shared read-only constants, built before main() in a fixed order
    static const MExpression Zero;
    static const MExpression One;
    static const MExpression Two;
    static const MExpression Three;
    static const MExpression Four;
    static const MExpression Ten;
    static const MExpression MinusOne;
    static const MExpression I;
    static const MExpression E;

    // ---- Equality, hashes, parts, variables, substitution and small rewrites (MExpressionEquality.cpp,
    // MExpressionParts.cpp, MExpressionSubstitution.cpp)
    bool ContainsSubexpression(const MExpression& other) const;
    int32_t HashCode() const;
    int32_t OrderedHashCode() const;
    bool SplitFractionCoefficients();
    bool RemoveUnitFactors();
    bool GetNumerator(MExpression& out) const;
    bool GetDenominator(MExpression& out) const;
    void SplitFraction(MExpression& numerator, MExpression& denominator) const;
    bool MakeDenominatorPositive(MSimplifyOptions* options);
    void FindExponent(MExpression& out) const;
    bool LeadingIntegerCoefficient(int& out) const;
    bool IsInteger() const;
    bool FindNodeOfType(int32_t type, MExpression& out, bool needsVariable) const;
    bool FindNodeOrPowerOfType(int32_t type, MExpression& out) const;
    bool NumericMagnitude(double& out) const;
    void VariableLetters(CString& out, bool skipE) const;
    char SoleVariableOr(char defaultCode) const;
    bool SoleVariableEntry(MVariableEntry& out, bool skipE, bool skipPi, bool skipZeroExponents) const;
    MExpression MainVariableTerm(const MVariableEntry& defaultEntry) const;
    void SubstituteVariable(char letter, const MExpression& expression, int flag);
    void SubstituteSoleVariable(MExpression& out, const MExpression& expression) const;
    bool ReplaceSubexpression(const MExpression& target, const MExpression& replacement);
    MExpression Translated(int h, int k) const;
    // The graph moved right by h and up by k: f(x - h) + k, each part applied only when not 0.
    MExpression ShiftedCopy(int h, int k) const { return Translated(h, k); }
    bool EvaluateAndRound(int n);
    int Degree(bool piAsOne, bool eAsOne) const;
    bool IsPolynomial() const;
    bool Antiderivative(char letter, MExpression& out) const;
    void AntiderivativeTerms(const CString& variable, MExpression& out) const;

    // ---- Text form: the parser (MExpressionParser.cpp) and the writers (MExpressionWriter.cpp)
    // Parses the expression text syntax; a text that fails is the illegal node at the failing place
    // (the whole tree when the characters, the brackets or the nesting depth are wrong).
    MExpression(const char* text);
    MExpression(const CString& text);
    static void PreprocessText(CString& text);
    static void PrepareParseText(CString& text);
    // Fills this node from preprocessed text; false when the node became illegal.
    bool ParseText(CString& text);
    bool ParseFunctionArguments(int32_t type, const CString& text, int minimum, int maximum);
    bool ParseArguments(const CString& text);
    // The inverse of a trigonometric type and back (type 0: this node's type); 0 for others.
    int32_t InverseTrigType(int32_t type = 0) const;
    // Compact text: every operation parenthesised, '|x|', 'lim(x --> 0 of f)'.
    void WriteText(CString& out) const;
    CString ToText() const;
    void ToText(CString& out) const;
    // Text that parses back to the same tree. The non-const forms first split fraction
    // coefficients into quotients in place; the const form does that on a copy.
    CString ToReadableText(bool inBrackets = false);
    void ToReadableText(CString& out, bool inBrackets);
    CString ToReadableText(bool inBrackets = false) const;

    // ---- Random perturbation of constants and expression lists from user text (MExpressionPerturb.cpp,
    // MExpressionLists.cpp)
    // Moves coefficients by random offsets up to the amplitude (steps of 0.1 for non-integers), each
    // with the chance in percent; never power exponents or root indexes, the log base only without
    // skipLogBase. Every visited node is left dirty (850).
    void PerturbConstants(int32_t amplitude, int32_t chancePercent, int32_t keepNonNegative, int32_t skipLogBase);
    // The amplitude is percent of the expression's value, at least minimumAmplitude.
    void PerturbConstantsByPercent(int32_t percent, int32_t minimumAmplitude, int32_t chancePercent,
                                   int32_t keepNonNegative);

    // ---- Simplification steps: structural normalisation, powers and quotients, common factors, polynomial
    // division and the support operations (MExpressionStructural.cpp and the algebra files beside it).
    // The free functions of these steps are declared in SimplificationSteps.h.
    void NormalizeStructure();
    void TidyProducts();
    void TidyMinimal();
    void ArrangeFactors(bool merge);
    // Pass code 800 re-runs the factored pass, 801 the standard pass, any other nothing; false for a non-product.
    bool LiftQuotientFactor(int passCode, MSimplifyOptions* options);
    void LiftQuotientsInProducts();
    bool FoldDecimalQuotient();
    int CountTerms() const;
    bool IsCompactWhenDivided() const;
    void CollectPowers(MSimplifyOptions* options);
    void MergePowersInProducts(MSimplifyMode mode, MSimplifyOptions* options);
    void RootsToPowersInTree(MSimplifyMode mode, MSimplifyOptions* options, bool onlyNonConstant);
    void PowersToRoots();
    // Level 1 moves negative exponents into denominators, level 2 denominators into negative exponents.
    void NormalizeExponentSigns(MSimplifyMode mode, int level, MSimplifyOptions* options);
    void ExpandAndMergePowers(MSimplifyMode mode, MSimplifyOptions* options);
    bool ExpandSumPairs(MSimplifyMode mode);
    // Multiplies out, in every product (children first), each pair of sum factors, every partial product
    // and their sum simplified with the mode; then nested sums and products are flattened. A pair whose product would
    // pass MaxNodes is left as it stands.
    void ExpandProducts(MSimplifyMode mode);
    bool CancelQuotientFactors(MSimplifyMode mode, int flag, MSimplifyOptions* options);
    bool SplitSumQuotient(MSimplifyMode mode);
    bool DivideQuotient(MSimplifyOptions* options);
    void SeparateConstantDenominators(bool productRule);
    bool CleanUpSigns();
    // New factor expressions owned by the caller are appended to the list.
    MExpressionArray& MultiplicativeFactors(MExpressionArray& list) const;
    void CombineLikeFunctionTerms();
    bool SortTermsByDegree();
    bool SplitQuotientOverTerms(MSimplifyOptions* options);
    void KeepNumericCoefficients();
    bool SplitNumericFactor();
    bool MergeNumericQuotients();
    bool MoveNumericFactorIntoQuotient();
    bool MergeNumericQuotientAndTerm();
    // Takes the pointers of both lists over and leaves the lists empty.
    void AssembleQuotient(MExpressionArray& numeratorFactors, MExpressionArray& denominatorFactors);
    bool SubstituteAndTest(const MExpression& variable, const MExpression& value, MExpression& result) const;

    // ---- Factoring (MExpressionFactor.cpp, MExpressionFactorSpecial.cpp): each method works on a sum in
    // place and leaves it unchanged when its preconditions fail; true when it rewrote the node.
    // The fixed sequence of preparations and methods that mode 601 runs on sums; always true.
    bool Factor(MSimplifyOptions* options);
    // True when the node was accepted as an integer polynomial, even when nothing factored.
    bool FactorIntegerPolynomial(int bound, MSimplifyOptions* options);
    bool ExtractCommonTermFactor(MSimplifyOptions* options);
    bool FactorByRationalRoots(int degree, MSimplifyOptions* options);
    // Only for one letter: the expression vanishes (within 1e-13) with the letter set to the value.
    bool IsRootAt(const MNumber& value, const char* letters, int letterCount) const;
    bool FactorByGrouping();
    // a + b with its common term factor taken out; true, with out the product, when that gave a product.
    static bool TryGrouping(const MExpression& a, const MExpression& b, MExpression& out);
    // Order 500 ascending, 501 descending by the letter's exponent; sums of leaf terms only.
    bool SortTermsByExponent(char letter, int order);
    // By the main variable of the first (else the last) term; false when neither has one.
    bool SortTermsByLeadingVariable(int order);
    bool FactorTwoTermSquares(MSimplifyOptions* options);
    bool FactorSquareTrinomial(MSimplifyOptions* options);
    bool FactorCubicForm(MSimplifyOptions* options);

    // ---- Differentiation (MExpressionDerivative.cpp, MExpressionDerivativeTrig.cpp,
    // MExpressionDerivativePowers.cpp). The entry: 1 when a rule ran; 0 when the request was refused (no
    // single variable, the letter e or i: the node unchanged) or the result holds an illegal node (a part
    // without a derivative, or nesting beyond the bound). The variant code asks for a wrong derivative.
    int Differentiate(char letter, int variant, int ignored = 0);
    // The dispatcher the rules call for inner derivatives: 1 when a rule ran and the node stayed legal.
    int DifferentiateImpl(char letter, int variant);
    // The node rules of the dispatcher. Each works in place, builds its result unsimplified, leaves the
    // node dirty (850) and does nothing on a node of another type.
    void DifferentiateSum(char letter, int variant);
    void DifferentiateProduct(char letter, int variant);
    void DifferentiateQuotient(char letter, int variant);
    void DifferentiateLeibniz(char letter);
    void DifferentiateTrig(char letter, int variant);
    void DifferentiatePower(char letter, int variant);
    void DifferentiateRoot(char letter, int variant);
    void DifferentiateLog(char letter, int variant);
    // c / (power of a variable) written as c times the power with the exponent negated; true when it
    // rewrote the quotient (whose numerator must be free of the letter).
    bool DenominatorPowerToNumerator(char letter);

    // ---- Integer polynomials, sort keys, logarithm expansion and the rules of the special nodes
    // (the algebra layer)
    // Rules of the special nodes (MExpressionSpecialNodes.cpp); each is true when it rewrote the node.
    bool FlattenNestedAbs();
    bool RemoveAbsoluteValues();
    bool ResolveAbsInLimit();
    bool EvaluateGreatestInteger();
    bool EvaluateFactorial();
    bool EvaluatePermutations();
    bool EvaluateCombinations();
    bool EvaluateNorm();
    bool MergeNestedLeibniz();
    // Sort keys (MExpressionSortKeys.cpp): false when the shape has no key (the key is then meaningless).
    bool ComputeSortKey(double& key, int trigGrouping, char keepLetter) const;
    bool SortTermsByKey();
    // Laws of logarithms from the outside in, in place, nothing simplified (MExpressionLogExpansion.cpp).
    int ExpandLogarithms();

    // ---- Solving (the math-object layer, MExpressionSolve*.cpp; the layers below never call these).
    // Every solver adds values to a set owned by the caller; a domain pointer may be null (no domain).
    // Solves this = 0 through MEquation::Solve (excluding undefined values); false when it cannot.
    bool SolveEqualsZero(MSolutionSet& set, const IntervalBounds* domain = nullptr) const;
    // Deepest first: powers with a positive integer exponent become products, each node then normalised.
    void ExpandIntegerPowersDeep(MSimplifyOptions* options = nullptr);
    int CountExpandedFactors() const;
    // Expands this in place, then appends a new copy of each factor (or of the whole non-product).
    void GetExpandedFactors(MExpressionArray& factors);
    // The coefficient of the degree-k part; the flags keep the powers of pi and e in the coefficient.
    MExpression& CoefficientOfDegree(MExpression& out, int k, bool keepPi, bool keepE) const;
    // 0 not linear, 1 root added, 2 root added and the line falls.
    int SolveLinear(MSolutionSet& set) const;
    int SolveQuadratic(MSolutionSet& set) const;
    bool SolveBinomial(MSolutionSet& set) const;
    // Rewrites this = right into target = right; false when the target cannot be isolated.
    bool Isolate(const MExpression& target, MExpression& right) const;
    bool SplitByVariable(char letter, MExpression& withLetter, MExpression& negatedRest) const;
    bool DivideByTerm(const MTerm& divisor, MExpression& quotient) const;
    bool SolveRootEquation(MSolutionSet& set) const;
    bool SolvePowerEquation(MSolutionSet& set) const;
    bool SolveLogEquation(MSolutionSet& set);
    bool CombineLogarithms();
    bool SolveAbsEquation(MSolutionSet& set) const;
    bool SolveTrigEquation(MSolutionSet& set, bool degrees);
    // ---- Excluded values, discontinuities, asymptotes and numeric zeros (MExpressionSolveAnalysis.cpp)
    MSolutionSet& ExcludedValues(MSolutionSet& set, const IntervalBounds* domain = nullptr) const;
    bool FindDiscontinuities(MSolutionSet& holes, MSolutionSet& asymptotes,
                             const IntervalBounds* domain = nullptr) const;
    // 1 found (value set), -1 none, 0 not a quotient of polynomials.
    int HorizontalAsymptote(MExpression& value) const;
    bool FindZerosByNewton(MSolutionSet& set, double from, double to, double precision, double gridStep,
                           double limit) const;

private:
    friend CArchive& ReadExpression(CArchive& ar, MExpression& expression);
    friend CArchive& WriteExpression(CArchive& ar, const MExpression& expression);

    // ---- Simplification steps
    // The node becomes the leaf, keeping its display options; state 850.
    void BecomeLeaf(const MTerm& term);

    // ---- Typesetting helpers
    MPrintExtent PrintNode(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintLeaf(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintStackedQuotient(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);
    MPrintExtent PrintInlineQuotient(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags);

    void InitBase();
    // Some leaf has a variable other than e and pi.
    bool IsNonConstantIgnoringConstants() const;
    void DeleteChildren();
    void CopyObjectInto(MExpression& target) const;
    // The copy constructor's copies of the children, into the new node's empty array.
    void CopyChildrenOf(const MExpression& other);
    // The copy of a node's own fields, without its payload object and children: the whole copy of a leaf.
    struct OwnFields
    {
    };
    MExpression(const MExpression& other, OwnFields);
    // delete of a child in the destructor's loop.
    static void FreeChild(MExpression* child);
    bool EvaluateNode(double& out, char letter, double value) const;
    bool EvaluatePower(double& out, char letter, double value) const;
    bool EvaluateRoot(double& out, char letter, double value) const;
    bool EvaluateTrig(double& out, char letter, double value) const;
    bool HoleJumpAt(double point, double other, char letter, int direction) const;
    void MultiplyMatrixEntries(const MExpression& leaf, bool leafFirst, int pass);

    // ---- Simplification (the algebra layer)
    // Budget and nesting bookkeeping of both passes: false when the node must not be processed.
    bool EnterPass(MSimplifyOptions* options, bool& counted);
    void LeavePass(MSimplifyOptions* options, bool counted, int32_t state);
    void SimplifySum(MSimplifyOptions* options);
    void SimplifyProduct(MSimplifyOptions* options);
    void SimplifyQuotient(MSimplifyOptions* options);
    void SimplifyPower(MSimplifyOptions* options);
    void SimplifyAbs(MSimplifyOptions* options);
    void SimplifyRoot(MSimplifyOptions* options);
    void SimplifyLeibniz(MSimplifyOptions* options);
    void SimplifyOtherNode(MSimplifyOptions* options, bool factored);
    void FactoredSum(MSimplifyOptions* options);
    void FactoredProduct(MSimplifyOptions* options);
    void FactoredQuotient(MSimplifyOptions* options);
    void FactoredPower(MSimplifyOptions* options);
    void FactoredAbs(MSimplifyOptions* options);
    void FactoredRoot(MSimplifyOptions* options);
    void DispatchMode(MSimplifyMode mode, MSimplifyOptions* options);
    void SimplifyExponentFamily(MSimplifyMode mode, MSimplifyOptions* options);
    void SimplifyShortestOf(MSimplifyOptions* options);
    // input: the node as it entered mode 672, given back when the repetition does not settle.
    void SimplifyUntilStableLoop(MSimplifyOptions* options, const MExpression& input);
    // a/(b/c) becomes a·(c/b), marked dirty; false when the node is not of that shape.
    bool InvertInnerDenominator();
    // The node takes over a copy of the expression, keeping nothing of its own. plainApart: the caller
    // knows that neither tree holds a payload object and neither holds the other.
    void BecomeCopyOf(const MExpression& other, bool plainApart = false);
    // BecomeCopyOf a result the pass memo kept, root term included; the node is the one looked up with it.
    void BecomeKeptResult(const MExpression& kept);

    // The pass memo keeps a pass's result for a tree equal to its input in every field a pass reads: each
    // field below is either one of the words a node is encoded by (OwnWords in algebra/PassMemo.cpp), or
    // a field that, when set, keeps the tree from being encoded. A new field must become one or the other
    // there, or a kept result is handed to a tree that differs in it; EncodedNodeLayout's static_asserts
    // beside OwnWords fail until the words have been looked at again. The result memos' keys
    // (MemoKey::AddNode in ResultMemo.cpp) read the same fields and must follow; tests/support/FieldChanges.h
    // holds the one-field changes both must tell apart.
    friend struct EncodedNodeLayout;
    int32_t m_type;                  // encoded, with the child count
    unsigned char m_padding[4];      // the bytes the term's alignment leaves, named so that no field hides in them; never read
    MTerm m_term;                    // encoded: state, coefficient, variables; a valid layout or a subscript refuses
    MMatrix* m_matrix;               // the seven payload objects: any one refuses
    MSummation* m_summation;
    MEvaluation* m_evaluation;
    MIntegral* m_integral;
    MVectorVar* m_vectorVar;
    MExpVector2D* m_vector2D;
    MExpVector3D* m_vector3D;
    MExpressionArray m_children;     // encoded: the count, then each child's words in order; a missing child refuses
    int32_t m_fractionStyle;         // encoded, with the product style
    int32_t m_productStyle;
    int32_t m_termStyle;             // encoded, with the juxtaposition style
    int32_t m_juxtaposeStyle;
    int32_t m_angleUnit;             // encoded, with the state
    int32_t m_state;
    int32_t m_layoutCached;          // refuses when set
    // Trivially destroyed, as every field but the term and the child array must be: FreeChild relies on it.
    // Read only where m_layoutCached is set, which refuses.
    MPrintExtent m_cachedExtent;
};

// ---- Operators: each builds a new default node over copies of its operands, state 850.
MExpression operator+(const MExpression& a, const MExpression& b);
MExpression operator-(const MExpression& a, const MExpression& b);
MExpression operator-(const MExpression& a);
MExpression operator*(const MExpression& a, const MExpression& b);
MExpression operator/(const MExpression& a, const MExpression& b);
MExpression operator^(const MExpression& a, const MExpression& b);

// ---- Builders: the result is rebuilt in place around copies of the operands, state 850.
void UnaryNode(MExpression& result, int32_t type, const MExpression& x);
void Sin(MExpression& result, const MExpression& x);
void Cos(MExpression& result, const MExpression& x);
void Tan(MExpression& result, const MExpression& x);
void Sec(MExpression& result, const MExpression& x);
void Csc(MExpression& result, const MExpression& x);
void Cot(MExpression& result, const MExpression& x);
void ArcSin(MExpression& result, const MExpression& x);
void ArcCos(MExpression& result, const MExpression& x);
void ArcTan(MExpression& result, const MExpression& x);
void ArcSec(MExpression& result, const MExpression& x);
void ArcCsc(MExpression& result, const MExpression& x);
void ArcCot(MExpression& result, const MExpression& x);
void Abs(MExpression& result, const MExpression& x);
void GreatestInteger(MExpression& result, const MExpression& x);
void Log(MExpression& result, const MExpression& base, const MExpression& x);
void Ln(MExpression& result, const MExpression& x);
void Root(MExpression& result, const MExpression& index, const MExpression& radicand);
void SquareRoot(MExpression& result, const MExpression& x);
void Limit(MExpression& result, const MExpression& variable, const MExpression& approach,
           const MExpression& function, int direction);
void Compose(MExpression& result, const MExpression& f, const MExpression& g);
void EvaluationAt(MExpression& result, const MExpression& expression, const MExpression& value);
void EvaluationNode(MExpression& result, const MExpression& expression, const MExpression& value, int kind);
void LeibnizDerivative(MExpression& result, const MExpression& f, const MExpression& x, int n);
void LeibnizDerivative(MExpression& result, const MExpression& f, const MExpression& x, const MExpression& order);
// A limit written in words: [lim as [x] approaches [a] of [f] FromTheLeft]; illegal without the three groups.
MExpression ParseLimitWords(const CString& text);
// Prime-notation derivatives [order, function, point]; a point equal to 0 is left out (MExpressionSubstitution.cpp).
void LagrangeDerivativeAt(MExpression& result, const MExpression& function, const MExpression& point, int order);
void LagrangeDerivative(MExpression& result, const MExpression& function, int order);
void LagrangeDerivativeOfOrder(MExpression& result, const MExpression& function, const MExpression& point,
                               const MExpression& order);

// ---- Simplification (the algebra layer): rules on two expressions (MExpressionRules*.cpp).
void ReduceDenominatorPair(MExpression& a, MExpression& b);
bool CancelNegativeOneFactors(MExpression& node, MSimplifyOptions* options);
bool CancelPowersAcrossQuotient(MExpression& part, MExpression& denominator);
void RootsToPowers(MExpression& node);
bool LogRatio(const MExpression& x, const MExpression& base, MExpression& result);

// ---- Equality (MExpressionEquality.cpp).
// A power without variables (e and pi are constants), which equality compares by value.
bool IsConstantPower(const MExpression& e);
// Hashes that IsEqual keeps on trees whose inner nodes are all in the standard state: trees it calls equal
// hash alike, so trees whose hashes differ are not equal. There IsEqual is leaves by their normal forms,
// identical trees, constant powers by value, or one type and child count with children equal in order
// (sums and products: matched one to one), and for the types that compare more than their children, the
// type and count alone. Leaves hash as their variables, constant powers as one, sums and products as the
// multiset of their children. Coefficients compare within a tolerance unless both are integers, so only
// trees whose leaves all have integer coefficients (integral) hash them too (fine); coarse leaves them
// out. False for a tree the hashes do not follow.
struct EqualityHashes
{
    uint64_t coarse = 0;
    uint64_t fine = 0;
    bool integral = true;
};
bool HashForEquality(const MExpression& node, EqualityHashes& hashes);
// Folds a word into a running 64-bit hash; the equality hashes and the pass memo share it.
inline void MixHashWord(uint64_t& h, uint64_t value)
{
    h ^= value + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}

// ---- Archive record of a whole tree (the node and, through its payload, everything below it).
CArchive& WriteExpression(CArchive& ar, const MExpression& expression);
CArchive& ReadExpression(CArchive& ar, MExpression& expression);

// ---- Rules for powers, roots and logarithms: free tests (MExpressionRulesPowers.cpp).
// The node is a power whose exponent evaluates below 0, or is a leaf with a negative real coefficient (-2x).
bool HasNegativeExponent(const MExpression& node);

// ---- Integer polynomials, sort keys, logarithm expansion and the rules of the special nodes: free tests
// (MExpressionSpecialNodes.cpp).
// True when the form of the expression guarantees a value >= 0.
bool IsKnownNonNegative(const MExpression& node);
// True when the form of the expression guarantees integer values.
bool IsIntegerValued(const MExpression& node);
// Every |a| becomes a or -a by the sign of a with the variable set to the value; true when any was replaced.
bool ResolveAbsoluteValuesAt(MExpression& node, char variable, double value);

// ---- Random perturbation of constants and expression lists from user text: the lists (MExpressionLists.cpp).
// The arguments of a call text 'name(a, b, ...)' as expressions, each with the display option; an array
// for delete[], or null with the message. count is the number of arguments once all are valid.
MExpression* ParseExpressionList(const CString& text, int& count, CString& message, int32_t displayOption);
// The values of the expressions with no variable; an array for delete[], or null (with the message when
// an expression has no value).
double* ApproximateExpressions(const MExpression* expressions, int count, CString& message);
// ParseExpressionList, then ApproximateExpressions; count stays the number of arguments.
double* ParseNumberList(const CString& text, int& count, CString& message, int32_t displayOption);

// ---- Differentiation: the reducing builders (MExpressionDerivative.cpp). Each returns a new expression
// built from copies; a constant operand (no variable) equal to 0 or 1 is dropped or absorbed.
MExpression SmartProduct(const MExpression& a, const MExpression& b);
MExpression SmartSum(const MExpression& a, const MExpression& b);
MExpression SmartDifference(const MExpression& a, const MExpression& b);
MExpression SmartQuotient(const MExpression& a, const MExpression& b);
MExpression SmartPower(const MExpression& a, const MExpression& b);
