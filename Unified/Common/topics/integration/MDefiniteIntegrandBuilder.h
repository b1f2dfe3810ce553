// MDefiniteIntegrandBuilder: the nineteen integrand kinds that the first fundamental theorem and the
// mean value theorem for integrals share: each kind's integrand (or pieces), its antiderivative, the
// interval and the exact integral over it, the kinds' option fields and their drawing on a plane.
#pragma once

#include "MExpression.h"

#include <cstdint>
#include <memory>

class MGeometryGraph;
class MPiecewiseFunction;
struct MTopicFieldTable;
struct MTopicGraph;
class MTopicRecord;

// The kinds in picker order; the option records hold them in another order (KindField).
enum MIntegrandKind {
    IntegrandQuadratic, IntegrandCubic, IntegrandQuartic, IntegrandQuintic, IntegrandRational,
    IntegrandRationalExponent, IntegrandTrig, IntegrandLinearAbs, IntegrandPiecewiseLinear,
    IntegrandPiecewiseLinearQuadratic, IntegrandQuadraticAbs, IntegrandRationalLn, IntegrandExponential,
    IntegrandRationalExponentSubs, IntegrandRationalSubs, IntegrandRationalLnSubs, IntegrandExponentialSubs,
    IntegrandInverseTrig, IntegrandLinear, IntegrandKindCount
};

// Where the two topics differ.
struct MIntegrandRules
{
    int rootIndex = 3;            // the rational exponent kinds' root: cube (any sign) or square
    bool squaresOnly = false;     // the rational kinds' power is 2 (values of c are asked)
    bool meanValueIntervals = false;  // square roots start at the shift; trigonometric ends by cascades
};

// One integrand with its interval and value.
struct MDefiniteIntegrand
{
    int kind = IntegrandQuadratic;
    int subKind = 0;  // the trigonometric and inverse trigonometric kinds' function
    int c = 1;        // the inverse trigonometric kinds' constant
    MExpression x;
    MExpression f;       // the integrand; for kinds 7 and 10 with its absolute value
    MExpression F;       // its antiderivative; empty for the split kinds 7 to 10
    MExpression left, right;  // the split kinds' pieces (kind 10: outer and middle)
    std::shared_ptr<MPiecewiseFunction> piecewise;  // kinds 8 and 9
    MExpression p, p2;   // split points (p2 = p but for kind 10)
    MExpression k;       // the singular point or the shift; 0 when the kind has none
    MExpression a, b;    // the interval, a < b
    MExpression V;       // the exact integral from a to b

    bool Split() const { return kind >= IntegrandLinearAbs && kind <= IntegrandQuadraticAbs; }
    bool Piecewise() const { return kind == IntegrandPiecewiseLinear || kind == IntegrandPiecewiseLinearQuadratic; }
    bool Radians() const { return kind == IntegrandTrig || kind == IntegrandInverseTrig; }
};

class MDefiniteIntegrandBuilder
{
public:
    MDefiniteIntegrandBuilder(const MIntegrandRules& rules, int redrawBound);

    // The kind's integrand, interval and value in the variable. An interval whose ends keep failing
    // the window test gives up the integrand for a new one; false when the second integrand fails too
    // (out then holds the last draw, without a value).
    bool Build(int kind, const MExpression& x, MDefiniteIntegrand& out) const;

    // The record offset (from the first kind field) of a picker kind, and back.
    static int KindField(int kind) { return (kind + 1) % IntegrandKindCount; }
    // The nineteen kind flags in record order, from Linear to Results in inverse trigonometric, with
    // their check boxes; the first n of them (in record order) default to 1. Returns the first field.
    static int AddKindFields(MTopicFieldTable& table, int ticked);
    // A kind drawn among the ticked ones (0 when none is), optionally only among allowed[kind].
    static int PickKind(const MTopicRecord& record, int firstKind, const bool* allowed = nullptr);

    // The plane of a question: −4 to 4 with π ticks for the trigonometric kind, else −8 to 8.
    static MTopicGraph Plane(const MDefiniteIntegrand& w, const CString& functionLetter);
    // The integrand (or the pieces) and the region between it and the x-axis over [a, b].
    static void Draw(MGeometryGraph& graph, const MDefiniteIntegrand& w, bool answerColours);
    // f(x) in the function letter.
    static MExpression FunctionOf(const CString& letter, const MExpression& x);

private:
    // The integrand and antiderivative of a single-interval kind.
    void BuildFunction(MDefiniteIntegrand& w) const;
    // A candidate interval of the kind's rule.
    void DrawInterval(MDefiniteIntegrand& w) const;
    // The split kinds: pieces, split points and the interval; false when the draws ran out.
    bool BuildSplit(MDefiniteIntegrand& w) const;
    bool BuildSingle(MDefiniteIntegrand& w) const;

    MIntegrandRules m_rules;
    int m_redrawBound;
};
