// MIntegrationVolumeWashersGenerator: the option fields, the draws, the region, the set-up and the
// exact volume, the graph and the wrong choices.
#include "MIntegrationVolumeWashersGenerator.h"

#include "MIntegrationVolumeWashersOptions.h"
#include "MTopicFieldTable.h"

#include "AreaRegions.h"
#include "RandomShift.h"
#include "RevolutionRegions.h"
#include "WasherRegions.h"

#include "ExpressionValues.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MLogFile.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Draws a region and an axis from the options, then works out the volume of the solid of
// revolution in two independent ways. MakeQuestion turns the options into draws, and DrawRegion
// turns those into curves, limits, an integrand and an exact volume, which must match a numerical
// integration of the integrand. The set-up row is kept in m_setupRows, because wrong choices for a
// question that shows both set-up and value repeat it with another number. NextWrongChoice
// therefore depends on a question having been made first.
IMPLEMENT_SERIAL(MIntegrationVolumeWashersGenerator, CObject, 1)

namespace integration_volume_washers_generator {

using G = MIntegrationVolumeWashersGenerator;

// The fields must be added in the order of the enum Field, since the options are read by those
// numbers: AxisField is 4 and has to find the fifth entry. The number after the first button's
// name is the count of choices, five for the axis.
MTopicFieldTable MakeFields()
{
    using D = MIntegrationDefiniteGenerator;
    MTopicFieldTable t{"MIntegrationVolumeWashersGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationAccumulationGenerator::FindOptionField(2));
    t.Add(TopicRadio("solid", "IDC_RADIO_DISK", 3, 0));
    t.Add(TopicRadio("functionKind", "IDC_RADIO_ALGEBRAIC", 3, 0));
    t.Add(TopicRadio("axis", "IDC_RADIO_X_ROTATE", 5, 0));
    t.Add(TopicRadio("solve", "IDC_RADIO_SOLVE_NO", 3, 0));
    t.Add(D::BlankGraphField());
    t.Add(D::FunctionGraphField("IDC_CHECK_GRAPH_FUNCTION"));
    return t;
}

// In C++ the operator ^ binds more loosely than + and −, so a ^ 2 − b ^ 2 written out would group
// as a ^ (2 − b) ^ 2. Squaring through this function keeps each power whole.
MExpression Square(const MExpression& e)
{
    return e ^ MExpression(2);
}

// The squared radius about k, simplified, without absolute values, for its antiderivative.
MExpression SquaredRadius(const MExpression& curve, int k)
{
    MExpression r = Simplified(Square(curve - MExpression(k)), MSimplifyMode::Divided);
    // Dropping the bars may let terms combine, hence the second simplification. The shown
    // integrand is built separately from the curves, so DrawRegion's numerical comparison also
    // covers this step.
    r.RemoveAbsoluteValues();
    r.Simplify(MSimplifyMode::Divided);
    return r;
}

// F(high) − F(low), simplified.
MExpression Evaluated(const MExpression& F, const MExpression& low, const MExpression& high)
{
    MExpression value;
    MEvaluation(F, low, high).ComputeValue(value);
    value.Simplify(MSimplifyMode::PositiveExponentsSplit);
    return value;
}

// Applied to the right volume and to the wrong choices alike, so a trigonometric wrong value is
// held to the same form as the answer.
bool QuotientAndSum(const MExpression& e)
{
    return e.ContainsNodeType(NodeQuotient) && e.ContainsNodeType(NodeSum);
}

} // namespace integration_volume_washers_generator

const MTopicFieldTable& MIntegrationVolumeWashersGenerator::Fields()
{
    // Built on the first call and kept for the rest of the run, so the generator and its option
    // form can both hold references to the same table.
    static const MTopicFieldTable table = integration_volume_washers_generator::MakeFields();
    return table;
}

const char* MIntegrationVolumeWashersGenerator::TitleText()
{
    return "Applications of Integration - Volume by Slicing, Disks and Washers";
}

MIntegrationVolumeWashersGenerator::MIntegrationVolumeWashersGenerator()
    : MIntegrationRevolutionGenerator(Fields(), 643, TitleText())
{
    AttachTopicOptions(new MIntegrationVolumeWashersOptions(MainWindowForDialogs()));
}

CString MIntegrationVolumeWashersGenerator::BuildDirections()
{
    return SolidDirections("For each problem, find the volume of the solid that results when the region enclosed by "
                           "the curves is revolved about the ",
                           AxisField, TitleText());
}

// Reads washer, trig, kind and k from w, so MakeQuestion must settle them first. A false return
// can leave w partly filled.
bool MIntegrationVolumeWashersGenerator::DrawRegion(MRevolutionWork& w) const
{
    using namespace integration_volume_washers_generator;
    MExpression A1, A2;
    if (w.trig) {
        const bool inX = w.kind == 0;
        MExpression O, I, low, high;
        w.regionCode = TrigRegionForWashers(w.washer ? 1 : 0, inX ? w.x : w.y, O, I, low, high, A1, A2);
        if (w.regionCode == 0)
            return false;
        (inX ? w.fx : w.Fy) = O;
        (inX ? w.gx : w.Gy) = I;
        (inX ? w.xLow : w.yLow) = low;
        (inX ? w.xHigh : w.yHigh) = high;
        // The trigonometric draw reports no line flags, so they are set here for both variables,
        // whichever one is in use.
        w.xLowIsLine = w.xHighIsLine = w.yLowIsLine = w.yHighIsLine = 1;
        A1.SetDisplayOption(AngleRadians);
        A2.SetDisplayOption(AngleRadians);
    } else {
        w.regionCode = SolidOfRevolutionRegion(w.k, w.washer ? 1 : 0, w.kind, w.x, w.y, w.fx, w.gx, w.xLow,
                                               w.xLowIsLine, w.xHigh, w.xHighIsLine, w.Fy, w.Gy, w.yLow,
                                               w.yLowIsLine, w.yHigh, w.yHighIsLine, 0);
        if (w.regionCode == 0)
            return false;
    }
    MExpression k(w.k);
    MExpression O(w.Outer()), I(w.Inner()), low(w.Low()), high(w.High());
    // With the axis above the outer curve the radii are written k − O and k − I, so they show as
    // positive lengths: for k = 2 and O = 1 the radius is 2 − 1, not 1 − 2. The squares are equal
    // either way.
    if (IsAboveAtMidpoint(&k, &O, &low, &high))
        w.integrand =
            Square(Simplified(k - O, MSimplifyMode::Divided)) - Square(Simplified(k - I, MSimplifyMode::Divided));
    else
        w.integrand = Square(O - k) - Square(I - k);
    w.integrand.Simplify(MSimplifyMode::Normalize);
    w.integrand.Simplify(MSimplifyMode::Signs);
    if (w.trig)
        w.integrand.SetDisplayOption(AngleRadians);
    // The trigonometric draw has already supplied both antiderivatives; an algebraic region needs
    // its own, taken about the line k in the variable of integration. A radius that cannot be
    // integrated rejects the region.
    if (!w.trig) {
        const char v = w.V().SoleVariable();
        A1 = MExpression();
        A2 = MExpression();
        if (!SquaredRadius(O, w.k).Antiderivative(v, A1) || !SquaredRadius(I, w.k).Antiderivative(v, A2))
            return false;
    }
    MExpression difference;
    // Evaluating the antiderivatives may give a negative difference; −8/3 becomes 8/3 here and the
    // volume 8π/3.
    Abs(difference, Evaluated(A1, low, high) - Evaluated(A2, low, high));
    difference.Simplify(MSimplifyMode::Divided);
    w.volume = difference * Pi();
    w.volume.Simplify(MSimplifyMode::Divided);
    if (w.trig && QuotientAndSum(w.volume))
        return false;
    // The exact volume must agree with the set-up it answers.
    double quadrature = 0;
    // The tests stop at the first failure, and quadrature starts at 0 so that the log line has a
    // defined number even then. The tolerance is relative above 1 and absolute below: 5e-6 for a
    // volume of 50, 1e-7 for 0.5.
    if (!w.volume.IsValid() || !NumberOfInRadians(w.volume, w.value) || !IntegralNumber(w, w.integrand, quadrature)
        || std::fabs(PiValue * quadrature - w.value) > 1e-7 * std::max(1.0, std::fabs(w.value))) {
        MLogFile::Current()->log(2, "MIntegrationVolumeWashersGenerator: region %d refused: volume %g, set-up %g",
                                 w.regionCode, w.value, PiValue * quadrature);
        return false;
    }
    return true;
}

// Settles the draws in order, since later ones override earlier ones: a trigonometric region
// cancels both solving and a shifted axis, whatever the options say.
bool MIntegrationVolumeWashersGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace integration_volume_washers_generator;
    const MTopicRecord& o = Options();
    MRevolutionWork w;
    w.x = MExpression(CString("x"));
    w.y = MExpression(CString("y"));

    const int32_t solid = o.Int(SolidField);
    w.washer = solid == 0 ? false : solid == 1 ? true : PercentChance(50);
    const int32_t functions = o.Int(FunctionKindField);
    w.trig = functions == 1 || (functions == 2 && PercentChance(25));
    const int32_t axis = o.Int(AxisField);
    int family = -1;  // 0 horizontal, 1 vertical
    if (axis == 0 || axis == 2)
        family = 0;
    else if (axis == 1 || axis == 3)
        family = 1;
    else if (axis == 4)
        family = RandomInt(0, 1);
    int solve = o.Int(SolveField);
    if (solve == 2)
        solve = RandomInt(0, 1);
    // A trigonometric region is drawn directly in the variable of integration. With solve left at
    // 1, a horizontal axis would get kind 1, and DrawRegion would take its y branch.
    if (w.trig)
        solve = 0;
    if (axis == 2 || axis == 3)
        w.k = RandomInt(-2, 2, true);
    else if (axis == 4)
        w.k = PercentChance(50) ? RandomInt(-2, 2, true) : 0;
    // TrigRegionForWashers is not given k, so its antiderivatives cannot account for a shifted
    // axis.
    if (w.trig)
        w.k = 0;
    // kind joins axis and variable: 0 and 1 are horizontal axes, 2 and 3 vertical ones, the odd
    // numbers meaning that the curves must be solved first. A shifted y-axis with solving gives 2
    // + 1 = 3.
    w.kind = 0;
    if (family == 0 && (solve == 0 || solve == 1))
        w.kind = solve;
    else if (family == 1 && (solve == 0 || solve == 1))
        w.kind = 2 + solve;
    w.horizontalAxis = w.kind == 0 || w.kind == 1;

    if (!DrawRegionWithin(w, draft, [this](MRevolutionWork& work) { return DrawRegion(work); }))
        return false;

    MVerticalList setup;
    // π stands in front of the integral, so the integrand holds only the difference of squares, as
    // in w.volume.
    MMathList setupRow{MMathObject(Pi())};
    setupRow.Append(IntegralItem(w, w.integrand));
    setup.AddRow(setupRow);
    // Stored as a single item wrapping the vertical list; NextWrongChoice casts that item back and
    // relies on this shape.
    m_setupRows = MMathList(MMathObject(setup));
    draft.answer = FindRows(Find(), setup, w.volume);
    FinishDraft(question, draft, w, axis);
    return true;
}

bool MIntegrationVolumeWashersGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace integration_volume_washers_generator;
    const MRevolutionWork& w = m_work;
    const int32_t find = Find();
    if (find == 0) {
        const MExpression& O = w.Outer();
        const MExpression& I = w.Inner();
        const MExpression k(w.k);
        MExpression h;
        // Each test is reached only when those before it missed, so the rising percentages even
        // out the odds: 10%, then 12% of the remaining 90%, or 10.8%, and about 13% for each later
        // form. Inserting a form means recomputing the percentages after it.
        if (PercentChance(10))
            h = Square(O - I - k);
        else if (PercentChance(12))
            h = O - I - k;
        else if (PercentChance(17))
            h = I - O - k;
        else if (PercentChance(20))
            h = MExpression(2) * (O - I - k);
        else if (PercentChance(25))
            h = MExpression(2) * Square(O - I - k);
        else if (PercentChance(33))
            h = MExpression(2) * (Square(O - k) - Square(I - k));
        else if (PercentChance(50))
            h = MExpression(RandomInt(-3, 3, true)) * O;
        else
            h = MExpression(RandomInt(-3, 3, true)) * I;
        OfferWrongSetup(w, h, 1, Pi(), candidate);
        return true;
    }
    // π is divided out so that the shift acts on the coefficient alone: 8π/3 is varied as 8/3 and
    // then multiplied by π again.
    MExpression D = Simplified(w.volume / Pi(), MSimplifyMode::Divided);
    RandomShiftOrScale(&D, w.trig ? 1 : 0);
    D = Simplified(Simplified(D, MSimplifyMode::Divided) * Pi(), MSimplifyMode::Divided);
    bool reject = w.trig && QuotientAndSum(D);
    // The fallback replaces D, so an objection to the old form no longer applies and reject is
    // cleared.
    if (!D.IsValid() || counter >= FallbackCounter || D.IsEqual(MExpression(0))) {
        reject = false;
        D = FallbackValue(4, 8, true);
    }
    double number = 0;
    // A refused value leaves candidate untouched yet still returns true. TakeChoiceValue comes
    // last, so it sees only values that could be evaluated and were not rejected.
    if (reject || !NumberOfInRadians(D, number) || !TakeChoiceValue(number))
        return true;
    const auto* setup = static_cast<const MVerticalList*>(m_setupRows.GetAt(0)->GetPrintable());
    candidate = FindRows(find, *setup, D);
    return true;
}
