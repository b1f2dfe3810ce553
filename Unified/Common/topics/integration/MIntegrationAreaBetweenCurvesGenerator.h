// MIntegrationAreaBetweenCurvesGenerator: the area of a region enclosed by two curves, between two
// bounding lines or between the points where the curves meet, with or without a crossing inside, in
// x or in y, as the set-up integrals, their value or both.
#pragma once

#include "MIntegrationAccumulationGenerator.h"

#include "CRuntimeClass.h"
#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"

#include <vector>

// What the latest question was made of.
struct MAreaBetweenWork
{
    int plan = 1;             // 1 to 6: how the region is formed
    bool bounded = true;      // two bounding lines
    bool crossing = false;    // the option's crossing, resolved
    bool symmetric = false;
    bool functionsOfX = true;
    bool trig = false;        // this attempt's curves are trigonometric
    int kind1 = 0, kind2 = 0, sub1 = 0, sub2 = 0;
    int regionCode = -1;
    MExpression v;            // the variable
    CString L;                // the other letter
    MExpression f, F, g, G;
    MExpression a, b;
    std::vector<MExpression> C;  // the crossing points strictly inside, ascending
    MExpression Z;
    MExpression c;            // plan 3's centre, kept across attempts
    MExpression area;
    double value = 0;
    MExpression first, second;  // the set-up's integrands (second only with a crossing)
};

class MIntegrationAreaBetweenCurvesGenerator : public MIntegrationAccumulationGenerator
{
    DECLARE_SERIAL(MIntegrationAreaBetweenCurvesGenerator)

public:
    enum Field { QuestionTypeField, FindField, FunctionsOfField, BoundedByLinesField, CurvesIntersectField,
                 FunctionKindField, SymmetryField, BlankGraphField, FunctionGraphField };

    static const MTopicFieldTable& Fields();
    static const char* Title();

    // f and F of the curve kind in v; kind 4 sets Z to 0.
    static void RandomCurveOfKind(int kind, const MExpression& v, MExpression& f, MExpression& F, MExpression& Z,
                                  int subKind);
    // a < b for the kind, or for kind 6 by the sub-kind (0 to 5) or the pair code (6 to 11); false when a
    // redraw loop ran out.
    static bool RandomIntervalForKind(int kind, MExpression& a, MExpression& b, const MExpression& Z, int code);
    // The first and last real roots of d become a and b and the others C (each window-tested on f); the
    // number of inner roots, or -1 (fewer than two roots, a root holding a root or a quotient, an inner
    // point outside the window, or no roots found).
    static int IntersectionBounds(const MExpression& d, const MExpression& f, MExpression& a, MExpression& b,
                                  std::vector<MExpression>& C);
    // c becomes the first real root of d when it counts as one term; 1 then, else 0.
    static int FirstRealRoot(const MExpression& d, MExpression& c);
    // No child of d (after the divided pass) has a degree more than 2 below the whole's.
    static bool DegreeSpreadWithinTwo(const MExpression& d);

    MIntegrationAreaBetweenCurvesGenerator();

    CString BuildDirections() override;
    // The catalogue regions that cross, when every question is one of them; -1 otherwise.
    int DistinctQuestionBound() const override;
    const MAreaBetweenWork& LastWork() const { return m_work; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // One attempt at the region by the plan; false when it failed (a new attempt follows).
    bool FormRegion(MAreaBetweenWork& w) const;
    bool PlanLinesWithoutCrossing(MAreaBetweenWork& w) const;
    bool PlanLinesWithCrossing(MAreaBetweenWork& w) const;
    bool PlanSymmetricCrossing(MAreaBetweenWork& w) const;
    bool PlanCurvesMeetTwice(MAreaBetweenWork& w) const;
    bool PlanCatalogueCrossing(MAreaBetweenWork& w) const;
    bool PlanSymmetricPair(MAreaBetweenWork& w) const;
    // The area, its acceptance tests and the set-up integrands; false when the attempt is refused.
    bool AcceptRegion(MAreaBetweenWork& w) const;
    // The integral of h from lower to upper in v, as one item, and its value by quadrature.
    MMathList IntegralItem(const MExpression& h, const MExpression& lower, const MExpression& upper) const;
    bool IntegralNumber(const MExpression& h, const MExpression& lower, const MExpression& upper, double& value) const;

    MAreaBetweenWork m_work;
    MMathList m_setupRows;  // the answer's set-up, a vertical list, for the rows of "Both"
};
