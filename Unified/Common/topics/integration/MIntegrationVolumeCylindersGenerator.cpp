// MIntegrationVolumeCylindersGenerator: the option fields, the draws, the region and its axis, the
// set-up and the exact volume, the graph and the wrong choices.
#include "MIntegrationVolumeCylindersGenerator.h"

#include "MIntegrationVolumeCylindersOptions.h"
#include "MTopicFieldTable.h"

#include "AreaRegions.h"
#include "NumericComparisons.h"
#include "RandomShift.h"
#include "RevolutionRegions.h"

#include "ExpressionValues.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MLogFile.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Makes questions on the volume of a solid of revolution by cylindrical shells. MakeQuestion turns
// the axis and solve options into a region kind, and DrawRegion fills one MRevolutionWork with the
// region, the axis value, the shell integrand and the exact volume, refusing it if a numeric check
// disagrees. The set-up is kept in m_setupRow, which has to be filled before AnswerRows reads it.
// NextWrongChoice later works from m_work and, when both parts are asked for, from the same
// m_setupRow.
IMPLEMENT_SERIAL(MIntegrationVolumeCylindersGenerator, CObject, 1)

namespace integration_volume_cylinders_generator {

MTopicFieldTable MakeFields()
{
    using D = MIntegrationDefiniteGenerator;
    // Options are read back by the numbers of enum Field, so the Add calls must stay in the order
    // of that enum.
    MTopicFieldTable t{"MIntegrationVolumeCylindersGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationAccumulationGenerator::FindOptionField(2));
    t.Add(TopicRadio("axis", "IDC_RADIO_X_ROTATE", 5, 1));
    t.Add(TopicRadio("solve", "IDC_RADIO_SOLVE_NO", 3, 0));
    t.Add(D::BlankGraphField());
    t.Add(D::FunctionGraphField("IDC_CHECK_GRAPH_FUNCTION"));
    return t;
}

MExpression Square(const MExpression& e)
{
    return e ^ MExpression(2);
}

// (v − k)·curve, simplified, without absolute values, for its antiderivative.
MExpression ShellProduct(const MExpression& v, int k, const MExpression& curve)
{
    MExpression p = Simplified((v - MExpression(k)) * curve, MSimplifyMode::Divided);
    p.RemoveAbsoluteValues();
    p.Simplify(MSimplifyMode::Divided);
    return p;
}

MExpression Evaluated(const MExpression& F, const MExpression& low, const MExpression& high)
{
    MExpression value;
    MEvaluation(F, low, high).ComputeValue(value);
    value.Simplify(MSimplifyMode::PositiveExponentsSplit);
    return value;
}

} // namespace integration_volume_cylinders_generator

const MTopicFieldTable& MIntegrationVolumeCylindersGenerator::Fields()
{
    // Built on the first call and kept for the whole run, so the reference handed to the base
    // class and the dialog stays valid.
    static const MTopicFieldTable table = integration_volume_cylinders_generator::MakeFields();
    return table;
}

const char* MIntegrationVolumeCylindersGenerator::TitleText()
{
    return "Applications of Integration - Volume by Cylinders";
}

MIntegrationVolumeCylindersGenerator::MIntegrationVolumeCylindersGenerator()
    : MIntegrationRevolutionGenerator(Fields(), 644, TitleText())
{
    AttachTopicOptions(new MIntegrationVolumeCylindersOptions(MainWindowForDialogs()));
}

CString MIntegrationVolumeCylindersGenerator::BuildDirections()
{
    return SolidDirections("For each problem, use the method of cylindrical shells to find the volume of the solid "
                           "that results when the region enclosed by the curves is revolved about the ",
                           AxisField, TitleText());
}

bool MIntegrationVolumeCylindersGenerator::DrawRegion(MRevolutionWork& w, bool shifted) const
{
    using namespace integration_volume_cylinders_generator;
    w.regionCode = SolidOfRevolutionRegion(0, 1, w.kind, w.x, w.y, w.fx, w.gx, w.xLow, w.xLowIsLine, w.xHigh,
                                           w.xHighIsLine, w.Fy, w.Gy, w.yLow, w.yLowIsLine, w.yHigh, w.yHighIsLine, 1);
    // Code 0 means that no region came out of the draw.
    if (w.regionCode == 0)
        return false;
    // Unshifted, the region lies on the positive side of its axis; shifted, region 5 is left out.
    if (!shifted && IsNumericallyLess(w.Low(), MExpression(0)))
        return false;
    if (shifted && w.regionCode == 5)
        return false;
    // k = 0 stands for the coordinate axis itself, so the unshifted case runs through the same
    // formulas below.
    w.k = 0;
    if (shifted) {
        // The axis never passes through the region's inside; it may touch an end.
        bool outside = false;
        for (int tries = 0; tries < RedrawBound() && !outside; ++tries) {
            w.k = RandomInt(-4, 5, true);
            const MExpression k(w.k);
            // For a region from 1 to 4, k = 2 is refused because 1 < 2 and 4 > 2, while k = 1, k =
            // 4 and k = -3 pass.
            outside = !(IsNumericallyLess(w.Low(), k) && IsNumericallyGreater(w.High(), k));
        }
        if (!outside)
            return false;
    }
    const MExpression& v = w.V();
    const MExpression k(w.k);
    // The radius must be positive over the region. For a region from 1 to 4, the axis k = -3 gives
    // v + 3 and the axis k = 5 gives 5 - v.
    MExpression radius = IsNumericallyGreaterOrEqual(w.Low(), k) ? v - k : k - v;
    radius.Simplify(MSimplifyMode::Divided);
    const MExpression O = Simplified(w.Outer(), MSimplifyMode::Divided);
    const MExpression I = Simplified(w.Inner(), MSimplifyMode::Divided);
    // The outer curve is the one farther from the coordinate axis; below that axis it is the lower one,
    // and the height of a shell is the upper curve less the lower.
    MExpression upper(O), lower(I), a(w.Low()), b(w.High());
    // If neither curve is above the other at the midpoint, there is no height to integrate and the
    // draw is refused.
    if (!IsAboveAtMidpoint(&upper, &lower, &a, &b) && !IsAboveAtMidpoint(&lower, &upper, &a, &b))
        return false;
    // With the outer curve at -4 and the inner at 0, the swap makes the height 0 - (-4) = 4
    // instead of -4.
    if (!IsAboveAtMidpoint(&upper, &lower, &a, &b))
        std::swap(upper, lower);
    // A lower curve of 0 is left out so that the shown set-up has no "- 0" in it.
    w.integrand = lower.IsEqual(MExpression(0)) ? radius * upper : radius * (upper - lower);
    w.integrand.Simplify(MSimplifyMode::Signs);

    MExpression F1, F2;
    const char letter = v.SoleVariable();
    // The two curves are integrated separately with the factor v - k, even where the shown radius
    // is k - v and whichever curve is the upper one. The result can therefore have the wrong sign,
    // which the absolute value below removes.
    if (!ShellProduct(v, w.k, O).Antiderivative(letter, F1) || !ShellProduct(v, w.k, I).Antiderivative(letter, F2))
        return false;
    MExpression difference;
    Abs(difference, Evaluated(F1, w.Low(), w.High()) - Evaluated(F2, w.Low(), w.High()));
    // With v from 0 to 1, O = 1, I = 0 and k = 2, the integral of v - 2 is 1/2 - 2 = -3/2. Its
    // absolute value 3/2 gives 2 · 3/2 · π = 3π.
    w.volume = Simplified(MExpression(2) * difference, MSimplifyMode::Divided) * Pi();
    w.volume.Simplify(MSimplifyMode::Divided);
    // The exact volume must agree with the set-up it answers.
    double quadrature = 0;
    // The integrand leaves out the factor 2π, so the quadrature is multiplied by it before the
    // comparison. The tolerance is relative for volumes above 1 and absolute below, and w.value is
    // filled here for later use.
    if (!w.volume.IsValid() || !NumberOfInRadians(w.volume, w.value) || !IntegralNumber(w, w.integrand, quadrature)
        || std::fabs(2 * PiValue * quadrature - w.value) > 1e-7 * std::max(1.0, std::fabs(w.value))) {
        MLogFile::Current()->log(2, "MIntegrationVolumeCylindersGenerator: region %d refused: volume %g, set-up %g",
                                 w.regionCode, w.value, 2 * PiValue * quadrature);
        return false;
    }
    return true;
}

MMathList MIntegrationVolumeCylindersGenerator::AnswerRows(int32_t find, const MExpression& value) const
{
    MVerticalList rows;
    if (find != 1)
        rows.AddRow(m_setupRow);
    if (find != 0) {
        MMathList row;
        // The equals sign joins the value to the set-up row above it, so it is left out when the
        // value stands alone.
        if (find == 2)
            row.Add(MMathObject(" = "));
        row.Add(MMathObject(value));
        rows.AddRow(row);
    }
    return MMathList(MMathObject(rows));
}

bool MIntegrationVolumeCylindersGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    MRevolutionWork w;
    w.x = MExpression(CString("x"));
    w.y = MExpression(CString("y"));

    const int32_t axis = o.Int(AxisField);
    int family = -1;  // 0 horizontal, 1 vertical
    bool shifted = false;
    if (axis >= 0 && axis <= 3) {
        // Axis values 0 to 3 are x, y, shifted x and shifted y: the parity gives the direction and
        // 2 or more means shifted. Value 3 gives a vertical, shifted axis.
        family = axis % 2;
        shifted = axis >= 2;
    } else if (axis == 4) {
        family = RandomInt(0, 1);
        shifted = PercentChance(50);
    }
    int solve = o.Int(SolveField);
    if (solve == 2)
        solve = RandomInt(0, 1);
    // Kinds 0 and 1 belong to a vertical axis, 2 and 3 to a horizontal one, and the odd kind of
    // each pair requires solving for the other variable. A shifted x axis with solve = 1 gives
    // kind 3.
    w.kind = 0;
    if (family == 0 && (solve == 0 || solve == 1))
        w.kind = 2 + solve;
    else if (family == 1 && (solve == 0 || solve == 1))
        w.kind = solve;
    w.horizontalAxis = w.kind == 2 || w.kind == 3;

    // Direction, shift and solve choice are settled before the redraws, so a refused region is
    // replaced by one that still matches the options.
    if (!DrawRegionWithin(w, draft, [&](MRevolutionWork& work) { return DrawRegion(work, shifted); }))
        return false;

    m_setupRow = MMathList(MMathObject(MExpression(2)));
    m_setupRow.Add(MMathObject(Pi()));
    m_setupRow.Append(IntegralItem(w, w.integrand));
    draft.answer = AnswerRows(Find(), w.volume);
    FinishDraft(question, draft, w, axis);
    return true;
}

bool MIntegrationVolumeCylindersGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace integration_volume_cylinders_generator;
    const MRevolutionWork& w = m_work;
    const int32_t find = Find();
    if (find == 0) {
        const MExpression& v = w.V();
        const MExpression& O = w.Outer();
        const MExpression& I = w.Inner();
        const MExpression k(w.k);
        MExpression h;
        // Each chance applies only if the ones before it failed. 12 percent of the remaining 90 is
        // about 11, 17 percent of the remaining 79 is about 13, and the later forms also come out
        // near 13 percent each. Adding or moving a branch changes the shares of those after it.
        if (PercentChance(10))
            h = O - I;
        else if (PercentChance(12))
            h = (v - k) * (Square(O) - Square(I));
        else if (PercentChance(17))
            h = (k - v) * (Square(O) - Square(I));
        else if (PercentChance(20))
            h = Square(v - k) * (O - I);
        else if (PercentChance(25))
            h = Square(k - v) * (O - I);
        else if (PercentChance(33))
            h = (MExpression(2) * v - k) * (O - I);
        else if (PercentChance(50))
            h = MExpression(RandomInt(2, 3, true)) * v * O;
        else
            h = MExpression(RandomInt(2, 3, true)) * v * I;
        OfferWrongSetup(w, h, 2, Simplified(MExpression(2) * Pi(), MSimplifyMode::Divided), candidate);
        return true;
    }
    // π is divided out so that the random change acts on the plain coefficient, 3 for a volume of
    // 3π, and it is multiplied back afterwards.
    MExpression D = Simplified(w.volume / Pi(), MSimplifyMode::Divided);
    RandomShiftOrScale(&D, 0);
    D = Simplified(Simplified(D, MSimplifyMode::Divided) * Pi(), MSimplifyMode::Divided);
    if (!D.IsValid() || counter >= FallbackCounter || D.IsEqual(MExpression(0)))
        D = FallbackValue(4, 8, true);
    double number = 0;
    // A value that is refused leaves candidate untouched, yet the method still returns true.
    if (!NumberOfInRadians(D, number) || !TakeChoiceValue(number))
        return true;
    // When both parts are asked for, the row above the value is the correct set-up, so such
    // choices differ only in their value.
    candidate = AnswerRows(find, D);
    return true;
}
