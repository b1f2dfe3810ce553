// MIntegrationRevolutionGenerator: what the two solids-of-revolution topics (disks and washers, and
// cylindrical shells) share: the region in both descriptions, the set-up kinds, the question rows with
// the stated axis, the graph of the region with its axis of rotation, and a quadrature that settles
// where a root meets its partner.
#pragma once

#include "MIntegrationAccumulationGenerator.h"

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"

#include <functional>

// One region and what the latest question made of it.
struct MRevolutionWork
{
    // 0: integration in x, curves shown as y = f(x); 1: in x, shown as x = F(y); 2: in y, shown as
    // x = F(y); 3: in y, shown as y = f(x).
    int kind = 0;
    int k = 0;                 // the axis value: the axis is y = k or x = k
    bool horizontalAxis = true;
    bool washer = false;
    bool trig = false;
    int regionCode = 0;
    MExpression x, y;
    MExpression fx, gx, xLow, xHigh;
    int xLowIsLine = 0, xHighIsLine = 0;
    MExpression Fy, Gy, yLow, yHigh;
    int yLowIsLine = 0, yHighIsLine = 0;
    MExpression integrand;     // the set-up's integrand (without the constant before the integral)
    MExpression volume;        // exact
    double value = 0;          // its number

    bool InX() const { return kind == 0 || kind == 1; }
    bool ShowsFunctionsOfX() const { return kind == 0 || kind == 3; }
    const MExpression& V() const { return InX() ? x : y; }
    const MExpression& Outer() const { return InX() ? fx : Fy; }
    const MExpression& Inner() const { return InX() ? gx : Gy; }
    const MExpression& Low() const { return InX() ? xLow : yLow; }
    const MExpression& High() const { return InX() ? xHigh : yHigh; }
};

class MIntegrationRevolutionGenerator : public MIntegrationAccumulationGenerator
{
public:
    MIntegrationRevolutionGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title);

    // The integral of h (in the letter, radians) from lo to hi by Gauss-Legendre panels graded towards
    // both ends; false where h has no finite value at a node.
    static bool GradedQuadrature(const MExpression& h, char letter, double lo, double hi, double& value);
    static constexpr double PiValue = 3.14159265358979323846;

    const MRevolutionWork& LastWork() const { return m_work; }

protected:
    // The bounding curves in the form the kind shows, with the listed lines, and, when stated, the row
    // "Axis: " letter " = " k.
    MMathList QuestionRows(const MRevolutionWork& w, bool stateAxis) const;
    // The integral of h in the work's variable over its interval, as one item, and the value of the
    // constant times it by quadrature.
    MMathList IntegralItem(const MRevolutionWork& w, const MExpression& h) const;
    bool IntegralNumber(const MRevolutionWork& w, const MExpression& h, double& value) const;
    // The plane (−8 to 8, or −4 to 4 for trigonometric curves with π ticks along the variable's axis)
    // with the curves, the listed lines, the shaded region and the dashed axis of rotation.
    void AttachRegionGraph(MExpQuestion& question, const MRevolutionWork& w);
    // What both solids give a question once its answer rows are made: the question rows (the axis stated
    // when it is shifted), the region graph when asked, the signature, the choice tests, the space and the
    // value the wrong choices are measured against.
    void FinishDraft(MExpQuestion& question, MTopicDraft& draft, const MRevolutionWork& w, int32_t axis);
    // A wrong set-up is attempted again when its integrand holds no variable.
    static bool HoldsVariable(const MExpression& h) { return h.CountVariables(true, true) > 0; }
    // The opening, then the axis (the axis field's 0 "[x]-axis.", 1 "[y]-axis.", else "given axis."), the
    // set-up sentence when the integral is not evaluated and the sketch sentence with a blank graph alone.
    CString SolidDirections(const char* opening, int axisField, const char* title);
    // Draws the region again, within the bound, until draw accepts it, and keeps it as the work of the
    // question; false (logged, the question row empty) when the bound ran out.
    bool DrawRegionWithin(MRevolutionWork& w, MTopicDraft& draft, const std::function<bool(MRevolutionWork&)>& draw);
    // The wrong set-up constant times the integral of h, h normalized (in radians for trigonometric
    // curves); no candidate when h holds no variable or factor·π times its value is refused.
    void OfferWrongSetup(const MRevolutionWork& w, MExpression h, double factor, const MExpression& constant,
                         MMathList& candidate);

    MRevolutionWork m_work;
};
