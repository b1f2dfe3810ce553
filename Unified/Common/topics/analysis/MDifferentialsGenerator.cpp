// MDifferentialsGenerator: the option fields, the functions of each problem kind, the sketch figures,
// the answer rows with and without the setup, and the wrong choices.
#include "MDifferentialsGenerator.h"

#include "MDifferentialsOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "FormatRoundedAnswer.h"
#include "LettersAndFingerprints.h"
#include "NumberHelpers.h"
#include "NumericComparisons.h"
#include "PiMultiples.h"

#include "ExpressionValues.h"
#include "MApproximation.h"
#include "MElementStyle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MFancyText.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"
#include "TextDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Makes differentials problems of five kinds: dy alone, general formulas for dy and Δy, both at a
// given point, a linear approximation, and a propagated error. MakeQuestion draws a function,
// differentiates it, lets a helper for the kind draw the point and increment, and starts over when
// a draw is rejected; it then builds the answer rows. The members are shared state: the answer
// builders leave the unrounded value and the setup block in them, and NextWrongChoice alters
// these, so it needs a completed MakeQuestion first.
IMPLEMENT_SERIAL(MDifferentialsGenerator, CObject, 1)

namespace differentials_generator {

using G = MDifferentialsGenerator;

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDifferentialsGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("problemKind", "IDC_RADIO_DIFFERENTIAL", 5, 0));
    t.Add(TopicFlag("sketch", "IDC_CHECK_SKETCH", 0));
    t.Add(TopicFlag("setup", "IDC_CHECK_SETUP", 0));
    t.Add(TopicFlag("setup2", "IDC_CHECK_SETUP2", 0));
    return t;
}

// f with its only variable replaced by the point.
MExpression At(const MExpression& f, const MExpression& point)
{
    MExpression out;
    f.SubstituteSoleVariable(out, point);
    return out;
}

// The derivative as the questions show it: mode 644, absolute values removed, 644 again.
MExpression Cleaned(MExpression e)
{
    e.Simplify(MSimplifyMode::PositiveExponentsSplit);
    // Removing absolute values can leave factors that combine, hence the second simplification.
    e.RemoveAbsoluteValues();
    e.Simplify(MSimplifyMode::PositiveExponentsSplit);
    return e;
}

MMathObject Symbol(const char* text)
{
    return MMathObject(MFancyText(CString(text), 0, 12, "Symbol", 0));
}

MMathObject PlusMinus()
{
    return Symbol("±");
}

MMathObject ApproximatelyEqual()
{
    return MMathObject(MFancyText(CString(SymbolGlyph(49)), 0, 12, "Symbol", 0));
}

void AppendItems(MMathList& row, const MMathList& items)
{
    for (int i = 0; i < items.GetCount(); ++i)
        row.Add(*items.GetAt(i));
}

// Truncation toward zero.
int32_t Trunc(double v)
{
    return int32_t(std::trunc(v));
}

// Widened until the truncated ends enclose 0 and are not both 0.
void WidenWindow(double& lower, double& upper)
{
    // Both ends move at least once, by 0.1 a step. A window from 1 to 5 becomes 0.9 to 5.1, which
    // truncates to 0 and 5 and is accepted. The loop is bounded, so ends more than about 1000 from
    // 0 are left as they stand after the last step.
    for (int i = 0; i < 10000; ++i) {
        lower -= 0.1;
        upper += 0.1;
        if (Trunc(lower) <= 0 && Trunc(upper) >= 0 && !(Trunc(lower) == 0 && Trunc(upper) == 0))
            return;
    }
}

MExpression Half(int n)
{
    return MExpression(n) / MExpression(2);
}

// The factor is 1 to 4 or 1/2 to 1/4. It can be 1, so w may come back unchanged.
MExpression Multiplied(const MExpression& w)
{
    return PercentChance(50) ? w * MExpression(RandomInt(1, 4)) : w / MExpression(RandomInt(2, 4));
}

// w times k / (k + n), k from 5 to 10, n from -3 to 3 but not 0.
MExpression Moved(const MExpression& w)
{
    // The divisor k + n is at least 5 - 3 = 2, so there is no division by 0. The factor runs from
    // 5/8 to 5/2 and is never 1, so a nonzero w always changes.
    const int k = RandomInt(5, 10);
    const int n = RandomInt(-3, 3, true);
    return (w * MExpression(k)) / MExpression(k + n);
}

} // namespace differentials_generator

const MTopicFieldTable& MDifferentialsGenerator::Fields()
{
    static const MTopicFieldTable table = differentials_generator::MakeFields();
    return table;
}

const char* MDifferentialsGenerator::TitleText()
{
    return "Applications of Differentiation - Differentials";
}

MDifferentialsGenerator::MDifferentialsGenerator()
    : MTopicGenerator(Fields(), 656, TitleText())
    , m_variable("x")
{
    AttachTopicOptions(new MDifferentialsOptions(MainWindowForDialogs()));
}

CString MDifferentialsGenerator::PickLengthUnit()
{
    switch (RandomInt(0, 2)) {
    case 0:
        return "cm";
    case 1:
        return "in";
    default:
        return "ft";
    }
}

CString MDifferentialsGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString d = m_directions;
    switch (o.Int(ProblemKindField)) {
    case DifferentialKind:
        d = "For each problem, find the differential [dy].";
        break;
    case GeneralKind:
        d = "For each problem, find the general formulas for [dy] and [capdelta][y].";
        break;
    case IncrementKind:
        d = "For each problem, find [dy] and [capdelta][y], given [x0] and [dx] = [capdelta][x].";
        // MakeQuestion builds the figures under the same two conditions, this kind and the sketch
        // flag. Keep them in step, or the directions will mention a graph that is not there.
        if (o.Int(SketchField))
            d += "  You may use the provided graph of the function to sketch [dx], [capdelta][x], [dy], and "
                 "[capdelta][y].";
        break;
    case ApproximationKind:
        d = "For each problem, find a linear approximation of the given quantity.";
        break;
    case ErrorKind:
        d = "Use differentials to solve each problem.";
        break;
    default:
        break;
    }
    return ApplyDirections(d, TitleText());
}

// ---------------------------------------------------------------- kinds 0 to 2

void MDifferentialsGenerator::DrawGeneralFunction()
{
    const MExpression& x = m_variable;
    // The family is kept in m_subKind because DrawIncrementValues chooses a point and increment to
    // suit it: a parabola, a cubic, a square root or a reciprocal.
    m_subKind = RandomInt(0, 3);
    switch (m_subKind) {
    case 0: {
        // The vertex position is a member because the point is later placed relative to it.
        m_c = RandomInt(-2, 2);
        const int d = RandomInt(1, 4);
        m_f = ((x - MExpression(m_c)) ^ MExpression(2)) - MExpression(d);
        if (PercentChance(50))
            m_f = -m_f;
        m_f = Simplified(m_f);
        break;
    }
    case 1:
        m_f = (x ^ MExpression(3)) + MExpression(RandomInt(-3, 3, true));
        if (PercentChance(50))
            m_f = -m_f;
        m_f = Simplified(m_f);
        break;
    case 2:
        m_f = MExpression();
        Root(m_f, MExpression(2), x);
        if (PercentChance(50))
            m_f = -m_f;
        break;
    default:
        m_f = MExpression(RandomInt(1, 3)) / x;
        if (PercentChance(50))
            m_f = -m_f;
        m_f = Simplified(m_f);
        break;
    }
}

// Draws x0 and h for the current function and derives dy, Δy, the window and the tangent from
// them. m_f, m_derivative, m_shifted, m_copy and m_subKind must already belong to the same
// function. False means that the redraws ran out, and MakeQuestion then tries another function.
bool MDifferentialsGenerator::DrawIncrementValues()
{
    using namespace differentials_generator;
    for (int draw = 0; draw < RedrawBound(); ++draw) {
        switch (m_subKind) {
        case 0:
            // The point stays 1 or 2 units from the vertex, where the slope is not 0. For (x - 1)²
            // - 2 with x0 = 2 and h = 1, dy is 2 and Δy is 2 - (-1) = 3.
            m_point = MExpression(m_c + RandomInt(-2, 2, true));
            m_increment = Half(RandomInt(2, 6));
            if (PercentChance(50))
                m_increment = -m_increment;
            break;
        case 1:
            // At 0 the slope of the cubic would be 0 and so would dy, so 0 is excluded.
            m_point = MExpression(RandomInt(-4, 4, true));
            m_increment = Half(RandomInt(-4, 4, true));
            break;
        case 2: {
            bool fits = false;
            // The root needs x0 + h above 0. Small points move right by 2.5 to 4 and larger ones
            // move left by the same amounts; the lowest end is 5 - 4 = 1.
            for (int pair = 0; pair < RedrawBound() && !fits; ++pair) {
                if (PercentChance(50)) {
                    m_point = MExpression(RandomInt(1, 3));
                    m_increment = Half(RandomInt(5, 8));
                } else {
                    m_point = MExpression(RandomInt(5, 7));
                    m_increment = Half(-RandomInt(5, 8));
                }
                fits = !IsNumericallyLessOrEqual(m_point + m_increment, MExpression(0));
            }
            if (!fits)
                return false;
            break;
        }
        default:
            // The reciprocal must not cross its pole at 0. Points 1 or 2 move away from 0 by 1 to
            // 2, and points 4 or 5 move toward it by 2 to 3, ending at 1 or beyond. Changing both
            // signs together mirrors the pair and keeps it on one side.
            if (PercentChance(50)) {
                m_point = MExpression(RandomInt(1, 2));
                m_increment = Half(RandomInt(2, 4));
            } else {
                m_point = MExpression(RandomInt(4, 5));
                m_increment = Half(-RandomInt(4, 6));
            }
            if (PercentChance(50)) {
                m_point = -m_point;
                m_increment = -m_increment;
            }
            break;
        }
        m_point = Simplified(m_point);
        m_increment = Simplified(m_increment);

        // m_shifted is f(x + u) and m_copy is f(x), so putting h for u and x0 for x gives the
        // exact change f(x0 + h) - f(x0). This is the value that dy only approximates.
        m_deltaYValue = m_shifted - m_copy;
        m_deltaYValue.ReplaceSubexpression(MExpression("u"), m_increment);
        m_deltaYValue.ReplaceSubexpression(m_variable, m_point);
        m_deltaYValue = Simplified(m_deltaYValue);
        m_dyValue = Simplified(At(m_derivative, m_point) * m_increment);

        double x0 = 0, h = 0, y0 = 0, dy = 0, deltaY = 0;
        // A value that cannot be turned into a number rejects the draw. BuildSketch relies on this
        // when it converts the same values again without testing the results.
        if (!NumberOf(m_point, x0) || !NumberOf(m_increment, h) || !NumberOf(m_dyValue, dy)
            || !NumberOf(m_deltaYValue, deltaY) || !NumberOf(At(m_f, m_point), y0))
            continue;
        // The window must hold both x ends and three heights: the start, the curve at x0 + h and
        // the tangent at x0 + h. Truncation can take less than 1 off an end, while the margin of 1
        // and the widening of at least 0.1 add more than that, so the points stay inside. With x0
        // = 2 and h = 1 the x range 1 to 4 ends as 0 to 4.
        m_xWindow[0] = std::min(x0, x0 + h) - 1;
        m_xWindow[1] = std::max(x0, x0 + h) + 1;
        m_yWindow[0] = std::min({y0, y0 + deltaY, y0 + dy}) - 1;
        m_yWindow[1] = std::max({y0, y0 + deltaY, y0 + dy}) + 1;
        WidenWindow(m_xWindow[0], m_xWindow[1]);
        WidenWindow(m_yWindow[0], m_yWindow[1]);
        m_window[0] = Trunc(m_xWindow[0]);
        m_window[1] = Trunc(m_xWindow[1]);
        m_window[2] = Trunc(m_yWindow[0]);
        m_window[3] = Trunc(m_yWindow[1]);

        const MExpression tip = At(m_f, m_point) + m_dyValue;
        // The tip is the height of the tangent at x0 + h and must lie strictly between -7 and 7. A
        // zero dy or Δy is refused because its segment would have no length. For x² - 1 with x0 =
        // -1 and h = 2, both ends have height 0, so Δy is 0 and the pair is drawn again.
        if (!PointFitsWindow(m_f, m_point, 0) || !PointFitsWindow(m_f, Simplified(m_point + m_increment), 0)
            || IsNumericallyGreaterOrEqual(tip, MExpression(7)) || IsNumericallyLessOrEqual(tip, MExpression(-7))
            || m_dyValue.IsEqual(MExpression(0)) || m_deltaYValue.IsEqual(MExpression(0)))
            continue;
        // This is the line through (x0, f(x0)) with slope f'(x0). For (x - 1)² - 2 at x0 = 2 it is
        // 2x - 5, which gives 1 at x = 3, the same as f(x0) + dy = -1 + 2.
        m_tangent = Simplified(At(m_derivative, m_point) * m_variable + At(m_f, m_point)
                               - At(m_derivative, m_point) * m_point);
        return true;
    }
    return false;
}

// Allocates both figures and hands them to the caller even when it returns false, so the caller
// must take ownership before testing the result. The window, the tangent and the values come from
// the last successful DrawIncrementValues. False means that something in the answer figure
// overlaps.
bool MDifferentialsGenerator::BuildSketch(MGeometryGraph*& questionFigure, MGeometryGraph*& answerFigure)
{
    using namespace differentials_generator;
    questionFigure = new MGeometryGraph(CString());
    answerFigure = new MGeometryGraph(CString());
    questionFigure->SetXAxisName(CString(m_variable.SoleVariable()));
    questionFigure->SetYAxisName("y");
    for (MGeometryGraph* figure : {questionFigure, answerFigure}) {
        figure->SetWindow(m_window[0], m_window[1], m_window[2], m_window[3], 2880.0, 2880.0);
        figure->BuildAxes(true, false, false, true, 1, 1, false);
    }
    // At this point the answer figure holds only what BuildAxes added, so this count marks the
    // items to take out at the end.
    const int axisCount = answerFigure->GetCount();
    questionFigure->GraphFunction(m_f, kQuestionColour, kQuestionMarkColour, 1, 1, 0, 0, 0.01, nullptr);
    answerFigure->GraphFunction(m_tangent, kAnswerColour, kAnswerMarkColour, 1, 1, 1, 1, 0.01, nullptr);

    double x0 = 0, h = 0, y0 = 0, dy = 0, deltaY = 0;
    NumberOf(m_point, x0);
    NumberOf(m_increment, h);
    NumberOf(m_dyValue, dy);
    NumberOf(m_deltaYValue, deltaY);
    NumberOf(At(m_f, m_point), y0);
    const double x1 = x0 + h;
    // The three segments are dx along the height of the start point, Δy up or down to the curve,
    // and dy up or down to the tangent. The last two share the vertical at x1, which is why their
    // dimension lines are moved to opposite sides.
    const double ends[3][4] = {{x0, y0, x1, y0}, {x1, y0, x1, y0 + deltaY}, {x1, y0, x1, y0 + dy}};
    for (const auto& e : ends) {
        auto* segment = new MLineSegment(e[0], e[1], e[2], e[3], CString());
        segment->SetStyle(MElementStyle(kAnswerColour, 20, 1));
        answerFigure->AddInGraphUnits(segment);
    }

    // Dimension lines beside the segments, 100 twips off: dx below (or above), Δy left, dy right.
    const double offsets[3][2] = {{0, deltaY > 0 ? -100.0 : 100.0}, {-100, 0}, {100, 0}};
    const MMathObject texts[3] = {MMathObject(MEquation(m_deltaX, m_dx)), MMathObject(m_deltaY), MMathObject(m_dy)};
    // The Δy and dy lines stand on opposite sides of one vertical, so equal signs need opposite
    // side values. The value for dx depends on whether h and Δy have the same sign.
    const int32_t sides[3] = {(h > 0 && deltaY > 0) || (h < 0 && deltaY < 0) ? 0 : 1, deltaY > 0 ? 1 : 0,
                              dy > 0 ? 0 : 1};
    for (int i = 0; i < 3; ++i) {
        MVector a, b;
        SetPointCoordinates(a, ends[i][0], ends[i][1]);
        SetPointCoordinates(b, ends[i][2], ends[i][3]);
        // The ends are converted to page points before the offset is added, because the offset is
        // in page units and must not scale with the window.
        MPoint p = answerFigure->GraphVectorToPagePoint(a);
        MPoint q = answerFigure->GraphVectorToPagePoint(b);
        p.x += offsets[i][0];
        q.x += offsets[i][0];
        p.y += offsets[i][1];
        q.y += offsets[i][1];
        MMathList content(texts[i]);
        content.SetFontSize(-140);
        content.SetColour(kAnswerColour);
        const MLabel label(content, MPoint(0, 0), 68, CString());
        answerFigure->AddDimensionLine(label, p, q, kAnswerColour, sides[i], 0.5, 0.0, 40);
    }
    // The overlap test runs while the axes are still in the figure, so labels that meet an axis
    // are caught too.
    if (answerFigure->HasOverlaps(0, false))
        return false;
    // The axes are the first items, and removing them from the last to the first keeps the
    // remaining indices valid. The answer figure then holds just the tangent, the segments and the
    // dimension lines.
    for (int i = axisCount - 1; i >= 0; --i)
        answerFigure->RemoveAt(i);
    return true;
}

// ---------------------------------------------------------------- kind 3

void MDifferentialsGenerator::DrawApproximationFunction()
{
    const MExpression& x = m_variable;
    // Sub-kinds 4 and 5 are the sine and cosine. ApproximationValues and ApproximationAnswer test
    // for 4 or more to switch to radians, so new algebraic functions have to come before them.
    m_subKind = RandomInt(0, 5);
    m_f = MExpression();
    switch (m_subKind) {
    case 0:
        Root(m_f, MExpression(2), x);
        break;
    case 1:
        Root(m_f, MExpression(3), x);
        break;
    case 2:
        m_f = x ^ MExpression(3);
        break;
    case 3:
        m_f = x ^ MExpression(4);
        break;
    case 4:
        Sin(m_f, x);
        break;
    default:
        Cos(m_f, x);
        break;
    }
}

void MDifferentialsGenerator::ApproximationValues(MMathList& questionRow)
{
    using namespace differentials_generator;
    const bool trigonometric = m_subKind >= 4;
    switch (m_subKind) {
    case 0:
        // The points are perfect squares here and perfect cubes in the next case, so f(x0) is a
        // whole number. The nested chances make the listed values about equally likely. With x0 =
        // 9 and h = -1/5 the question is the root of 8.8, and dy is (1/6)(-1/5) = -1/30.
        m_point = MExpression(PercentChance(25) ? 4 : PercentChance(33) ? 9 : PercentChance(50) ? 16 : 25);
        m_increment = MExpression(RandomInt(-3, 3, true)) / MExpression(10);
        break;
    case 1:
        m_point = MExpression(PercentChance(33) ? 8 : PercentChance(50) ? 27 : 64);
        m_increment = MExpression(RandomInt(-4, 4, true)) / MExpression(10);
        break;
    case 2:
    case 3:
        m_point = MExpression(RandomInt(1, 10));
        m_increment = MExpression(RandomInt(-4, 4, true)) / MExpression(100);
        break;
    default: {
        const MExpression pi("PI");
        // The point is a multiple of π from π/6 to 5π/6, with π/4 as the fallback when none is
        // found. The increment is 1 or 2 degrees either way, written in radians: 2 degrees becomes
        // π/90.
        if (!RandomMultipleOfPiInRange(pi / MExpression(6), (MExpression(5) * pi) / MExpression(6), m_point))
            m_point = pi / MExpression(4);
        m_increment = Simplified((MExpression(RandomInt(-2, 2, true)) * pi) / MExpression(180));
        break;
    }
    }
    m_point = Simplified(m_point);
    m_increment = Simplified(m_increment);
    // The derivatives of sine and cosine hold for radians, so the calculation uses them although
    // the question shows degrees.
    if (trigonometric) {
        m_point.SetDisplayOption(AngleRadians);
        m_increment.SetDisplayOption(AngleRadians);
        m_f.SetDisplayOption(AngleRadians);
        m_derivative.SetDisplayOption(AngleRadians);
    }
    m_dyValue = Simplified(At(m_derivative, m_point) * m_increment);
    // m_number is the argument x0 + h as a decimal. The question shows it for roots and powers,
    // and MakeQuestion evaluates the function there to judge the approximation.
    const MExpression sum = Simplified(m_point + m_increment);
    if (!NumberOf(sum, m_number))
        m_number = 0;

    MExpression shown;
    if (trigonometric) {
        // The sum goes back to degrees for display: π/4 + π/180 is shown as 46.
        const MExpression degrees = Simplified((sum * MExpression(180)) / MExpression("PI"));
        if (m_subKind == 4)
            Sin(shown, degrees);
        else
            Cos(shown, degrees);
        questionRow.Add(MMathObject(shown));
        questionRow.Add(MMathObject(MExpression("DEGREES")));
        return;
    }
    const MExpression number{MNumber(m_number)};
    switch (m_subKind) {
    case 0:
        Root(shown, MExpression(2), number);
        break;
    case 1:
        Root(shown, MExpression(3), number);
        break;
    default:
        shown = number ^ MExpression(m_subKind == 2 ? 3 : 4);
        break;
    }
    questionRow.Add(MMathObject(shown));
}

MVerticalList MDifferentialsGenerator::ApproximationAnswer()
{
    using namespace differentials_generator;
    const bool trigonometric = m_subKind >= 4;
    MVerticalList rows;
    MMathList last;
    // With the setup the answer has three lines: the function and its derivative, then x0 and Δx,
    // then the approximation formula followed by the value. Without it, last stays empty up to the
    // value, which becomes the only row.
    if (Options().Int(SetupField)) {
        const MExpression name("f"), x("x"), x0("x0");
        MExpression fx, fPrime, prime, fx0, fPrime0, prime0, fShifted;
        EvaluationAt(fx, name, x);
        LagrangeDerivativeAt(prime, name, x, 1);
        EvaluationNode(fPrime, prime, m_variable, 1);
        MMathList row1{MMathObject(MEquation(fx, m_f))};
        row1.Add(MMathObject(", "));
        row1.Add(MMathObject(MEquation(fPrime, m_derivative)));
        rows.AddRow(row1);

        MMathList row2{MMathObject(x0)};
        row2.Add(MMathObject(" = "));
        row2.Add(MMathObject(m_point));
        if (trigonometric)
            row2.Add(MMathObject(" radians"));
        row2.Add(MMathObject(", "));
        row2.Add(MMathObject(m_deltaX));
        row2.Add(MMathObject(" = "));
        // Angles keep their exact multiple of π, while other increments are shown as decimals.
        if (trigonometric) {
            row2.Add(MMathObject(m_increment));
            row2.Add(MMathObject(" radians"));
        } else {
            double h = 0;
            NumberOf(m_increment, h);
            row2.Add(MMathObject(MExpression(MNumber(h))));
        }
        rows.AddRow(row2);

        EvaluationAt(fShifted, name, x0 + m_deltaX);
        EvaluationAt(fx0, name, x0);
        LagrangeDerivativeAt(prime0, name, x0, 1);
        EvaluationNode(fPrime0, prime0, x0, 1);
        last.Add(MMathObject(MApproximation(fShifted, fx0 + fPrime0 * m_deltaX)));
        last.Add(MMathObject(" = "));
        m_setupBlock = MMathList(MMathObject(rows));
        m_setupBlock.AppendToLine(2, last);
    }
    if (trigonometric) {
        m_dyValue.SetDisplayOption(AngleRadians);
        m_f.SetDisplayOption(AngleRadians);
    }
    // The unrounded estimate f(x0) + dy stays in a member because the wrong choices are scaled
    // from it. For x0 = 9 and h = -1/5 it is 3 - 1/30 = 89/30.
    m_approximation = Simplified(At(m_f, m_point) + m_dyValue, MSimplifyMode::Factored);
    AppendItems(last, FormatRoundedAnswer(m_approximation, 10000, false));
    rows.AddRow(last);
    return rows;
}

// ---------------------------------------------------------------- kind 4

void MDifferentialsGenerator::DrawErrorFunction()
{
    using namespace differentials_generator;
    // The scenario is the index into the tables of letters, quantities, unit suffixes and
    // sentences here and in ErrorValues, so their order must agree with this switch.
    m_scenario = RandomInt(0, 6);
    m_subKind = m_scenario;
    const MExpression pi("PI");
    const char* letters[7] = {"s", "s", "r", "r", "r", "THETA", "THETA"};
    const char* quantities[7] = {"A", "V", "V", "A", "A", "x", "x"};
    // This replaces the letter picked in MakeQuestion, so the derivative has to be taken after
    // this call. m_dx, built from the earlier letter, does not fit this kind, and ErrorAnswer
    // makes its own.
    m_variable = MExpression(letters[m_scenario]);
    m_quantity = quantities[m_scenario];
    const MExpression& x = m_variable;
    switch (m_scenario) {
    case 0:
        m_f = x ^ MExpression(2);
        break;
    case 1:
        m_f = x ^ MExpression(3);
        break;
    case 2:
        m_f = Simplified(((MExpression(4) / MExpression(3)) * pi) * (x ^ MExpression(3)), MSimplifyMode::ArrangeFactors);
        break;
    case 3:
        m_f = Simplified((MExpression(4) * pi) * (x ^ MExpression(2)), MSimplifyMode::ArrangeFactors);
        break;
    case 4:
        m_f = Simplified(pi * (x ^ MExpression(2)), MSimplifyMode::ArrangeFactors);
        break;
    default: {
        // The cosine gives the side adjacent to the angle and the sine the opposite side, matching
        // the last two closing sentences.
        m_hypotenuse = MExpression(RandomInt(5, 10));
        MExpression t;
        if (m_scenario == 5)
            Cos(t, x);
        else
            Sin(t, x);
        m_f = m_hypotenuse * t;
        break;
    }
    }
}

void MDifferentialsGenerator::ErrorValues(MMathList& questionRow)
{
    using namespace differentials_generator;
    const MExpression pi("PI");
    const bool triangle = m_scenario >= 5;
    if (!triangle) {
        m_point = MExpression(RandomInt(4, 9));
        m_degreeError = MExpression(RandomInt(1, 3));
        // The error is 0.1 to 0.3 of the unit. Here m_degreeError just holds the number of tenths;
        // it is a number of degrees only for the triangles. A square with side 5 and error 0.2
        // gives dA = 2 · 5 · 0.2 = 2.
        m_increment = m_degreeError / MExpression(10);
    } else {
        // The angles are 30, 45 and 60 degrees. The question shows the degrees, but m_point and
        // m_increment are in radians because the derivative needs them. For 10 sin θ at 30 degrees
        // with an error of 2 degrees, dx is 10 · cos(π/6) · π/90, about 0.3023.
        m_point = pi / MExpression(PercentChance(33) ? 6 : PercentChance(50) ? 4 : 3);
        m_degrees = Simplified((m_point * MExpression(180)) / pi);
        m_degreeError = MExpression(RandomInt(1, 3));
        m_increment = Simplified((m_degreeError * pi) / MExpression(180));
    }
    m_increment = Simplified(m_increment);
    // The variable is replaced by its letter; for spheres and circles the derivative holds PI as
    // well.
    MExpression p = m_derivative;
    p.ReplaceSubexpression(m_variable, m_point);
    m_dyValue = Simplified(p * m_increment);
    m_unit = PickLengthUnit();
    // Areas get a square and volumes a cube on the unit, while the triangle sides stay plain
    // lengths.
    static const char* const suffixes[7] = {"²", "³", "³", "²", "²", "", ""};
    m_unitText = m_unit + suffixes[m_scenario];

    auto text = [&](const CString& t) { questionRow.Add(MMathObject(t)); };
    auto item = [&](const MExpression& e) { questionRow.Add(MMathObject(e)); };
    static const char* const openings[5] = {
        "The sides of a square are measured to be ", "The sides of a cube are measured to be ",
        "The radius of a sphere is measured to be ", "The radius of a sphere is measured to be ",
        "The radius of a circle is measured to be "};
    static const char* const closings[7] = {
        ".  Estimate the possible propagated error in the calculated area.",
        ".  Estimate the possible propagated error in the calculated volume.",
        ".  Estimate the possible propagated error in the calculated volume.",
        ".  Estimate the possible propagated error in the calculated surface area.",
        ".  Estimate the possible propagated error in the calculated area.",
        ".  Estimate the possible propagated error in the side adjacent to the measured angle.",
        ".  Estimate the possible propagated error in the side opposite to the measured angle."};
    // The table of openings has entries for scenarios 0 to 4 only, so the triangles must take the
    // other path and never index it.
    if (!triangle) {
        text(openings[m_scenario]);
        item(m_point);
        text(" " + m_unit + ", with a possible error of ");
        questionRow.Add(PlusMinus());
        item(m_increment);
        text(" " + m_unit + closings[m_scenario]);
        return;
    }
    text("The hypotenuse of a right triangle is known to be exactly ");
    item(m_hypotenuse);
    text(" " + m_unit + ".  One of the acute angles is measured to be ");
    item(m_degrees);
    item(MExpression("DEGREES"));
    text(", with a possible error of ");
    questionRow.Add(PlusMinus());
    item(m_degreeError);
    item(MExpression("DEGREES"));
    text(closings[m_scenario]);
}

void MDifferentialsGenerator::AddErrorAmount(MMathList& row, const MExpression& amount) const
{
    using namespace differentials_generator;
    // The caller has already added the exact amount. An integer needs only its unit, while another
    // amount also gets its decimal: a cube of side 4 with error 0.1 gives 3 · 16 · 0.1 = 24/5,
    // followed by ±4.8 and the unit.
    if (!amount.IsInteger()) {
        double v = 0;
        NumberOf(amount, v);
        row.Add(MMathObject(" "));
        if (amount.CountVariables(true, false) > 0)
            row.Add(ApproximatelyEqual());
        else
            row.Add(MMathObject("="));
        row.Add(MMathObject(" "));
        row.Add(PlusMinus());
        row.Add(MMathObject(MExpression(MNumber(RoundToFraction(v, 10000)))));
    }
    row.Add(MMathObject(" " + m_unitText));
}

MVerticalList MDifferentialsGenerator::ErrorAnswer()
{
    using namespace differentials_generator;
    const bool triangle = m_scenario >= 5;
    MVerticalList rows;
    MMathList scratch;
    if (Options().Int(Setup2Field)) {
        // The differentials are built again from the scenario's own letters, such as ds and dA,
        // because the members still carry the letter picked before the scenario was drawn.
        const MExpression dx = Simplified(MExpression("d") * m_variable);
        const MExpression dy = Simplified(MExpression("d") * MExpression(m_quantity));
        const MExpression deltaY = MExpression("CAPDELTA") * MExpression(m_quantity);
        MMathList row0{MMathObject(MEquation(MExpression(m_quantity), m_f))};
        row0.Add(MMathObject(", "));
        row0.Add(MMathObject(MEquation(dy, m_derivative)));
        row0.Add(MMathObject(" "));
        row0.Add(MMathObject(dx));
        rows.AddRow(row0);
        MMathList row1{MMathObject(m_variable)};
        row1.Add(MMathObject(" = "));
        row1.Add(MMathObject(m_point));
        if (triangle)
            row1.Add(MMathObject(" radians"));
        row1.Add(MMathObject(", "));
        row1.Add(MMathObject(dx));
        row1.Add(MMathObject(" = "));
        row1.Add(PlusMinus());
        if (triangle) {
            row1.Add(MMathObject(m_increment));
            row1.Add(MMathObject(" radians"));
        } else {
            double h = 0;
            NumberOf(m_increment, h);
            row1.Add(MMathObject(MExpression(MNumber(h))));
        }
        rows.AddRow(row1);
        scratch.Add(MMathObject(MApproximation(deltaY, dy)));
        scratch.Add(MMathObject(" = "));
        // Saved before the amount is added, so that WrongError can complete the same block with
        // another amount.
        m_setupBlock = MMathList(MMathObject(rows));
        m_setupBlock.AppendToLine(2, scratch);
    }
    scratch.Add(PlusMinus());
    // The cosine has a negative derivative at an acute angle, so its dy is negative. Turning the
    // sign leaves a positive amount after the plus-minus sign. WrongError scales this unrounded
    // value.
    m_error = m_scenario == 5 ? -m_dyValue : m_dyValue;
    m_error.SetDisplayOption(AngleRadians);
    m_error = Simplified(m_error, MSimplifyMode::Factored);
    scratch.Add(MMathObject(m_error));
    AddErrorAmount(scratch, m_error);
    rows.AddRow(scratch);
    return rows;
}

// ---------------------------------------------------------------- the question

bool MDifferentialsGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace differentials_generator;
    const MTopicRecord& o = Options();
    m_kind = o.Int(ProblemKindField);
    // A damaged record is repaired on load; a kind outside the five still makes kind 0, never a
    // question without an answer.
    if (m_kind < DifferentialKind || m_kind > ErrorKind)
        m_kind = DifferentialKind;
    CString letter;
    PickVariableAndFunctionLetters(0, 0, &m_variable, &letter);
    const MExpression y("y");
    // These symbols depend on the letter just picked, so they are built again for every question.
    m_dx = Simplified(MExpression("d") * m_variable);
    m_dy = Simplified(MExpression("d") * y);
    m_deltaX = Simplified(MExpression("CAPDELTA") * m_variable);
    m_deltaY = Simplified(MExpression("CAPDELTA") * y);
    m_point = MExpression(0);
    m_increment = MExpression(0);
    // Figures and setup from an earlier question are forgotten here, since a question without a
    // sketch or setup does not set them again.
    m_questionFigure = m_answerFigure = nullptr;
    m_setupBlock = MMathList();

    const bool sketch = m_kind == IncrementKind && o.Int(SketchField);
    // The figures are owned locally until the question is accepted, so rejected ones are deleted
    // on the next reset or on return.
    std::unique_ptr<MGeometryGraph> questionFigure, answerFigure;
    MMathList questionRow;
    bool made = false;
    // A rejected draw leaves made false and starts again with a new function and an empty row, so
    // no text or value from the failed attempt reaches the question.
    for (int draw = 0; draw < RedrawBound() && !made; ++draw) {
        questionRow = MMathList();
        if (m_kind == ErrorKind)
            DrawErrorFunction();
        else if (m_kind == ApproximationKind)
            DrawApproximationFunction();
        else
            DrawGeneralFunction();
        // The comparison relies on the order of the kinds: the first three show the equation,
        // while the last two word their question in their own helpers.
        if (m_kind <= IncrementKind)
            questionRow.Add(MMathObject(MEquation(y, m_f)));
        m_derivative = m_f;
        m_derivative.Differentiate(m_variable.SoleVariable(), 0);
        m_derivative = Cleaned(m_derivative);
        m_shifted = m_f;
        // The letter u stands for the change in x until it is replaced, by a number in
        // DrawIncrementValues or by Δx for the general formulas.
        m_shifted.ReplaceSubexpression(m_variable, m_variable + MExpression("u"));
        m_copy = m_f;

        if (m_kind == DifferentialKind || m_kind == GeneralKind) {
            // The difference is simplified while the change is still the single letter u, and Δx
            // goes in afterwards. For x² - 1 it becomes 2xu + u² first and then 2xΔx + (Δx)².
            m_deltaYValue = Simplified(m_shifted - m_copy, MSimplifyMode::Divided);
            m_deltaYValue.SubstituteVariable('u', m_deltaX, 0);
            m_dyValue = m_derivative * m_dx;
        } else if (m_kind == IncrementKind) {
            if (!DrawIncrementValues())
                continue;
            questionRow.Add(MMathObject(";  "));
            questionRow.Add(MMathObject(MExpression("x0")));
            questionRow.Add(MMathObject(" = "));
            questionRow.Add(MMathObject(m_point));
            questionRow.Add(MMathObject(",  "));
            questionRow.Add(MMathObject(m_dx));
            questionRow.Add(MMathObject(" = "));
            questionRow.Add(MMathObject(m_deltaX));
            questionRow.Add(MMathObject(" = "));
            questionRow.Add(MMathObject(m_increment));
        } else if (m_kind == ApproximationKind) {
            ApproximationValues(questionRow);
            // The fourth power just below 1 (0.96^4) is more than 1 % off its linear approximation.
            MExpression exact = m_f;
            exact.SetDisplayOption(AngleRadians);
            double truth = 0, estimate = 0;
            // The estimate must be within 1 % of the true value. For 0.96^4 it is 1 - 0.16 = 0.84
            // against 0.8493, which is just too far off. The negated comparison also rejects a
            // result that is not a number.
            if (!exact.Evaluate(truth, m_variable.SoleVariable(), m_number)
                || !NumberOf(At(exact, m_point) + m_dyValue, estimate)
                || !(std::fabs(estimate - truth) <= 0.01 * std::fabs(truth)))
                continue;
        } else {
            ErrorValues(questionRow);
        }
        if (sketch) {
            MGeometryGraph* q = nullptr;
            MGeometryGraph* a = nullptr;
            const bool clear = BuildSketch(q, a);
            // Ownership is taken before the result is tested, because BuildSketch hands over its
            // figures even when they overlap.
            questionFigure.reset(q);
            answerFigure.reset(a);
            if (!clear)
                continue;
        }
        made = true;
    }
    if (!made) {
        WarnExhausted(sketch ? "the sketch" : "the point and increment");
        return false;
    }

    MVerticalList rows;
    switch (m_kind) {
    case DifferentialKind:
    case GeneralKind:
        rows.AddRow(MMathList(MMathObject(MEquation(m_dy, m_dyValue))));
        if (m_kind == GeneralKind)
            rows.AddRow(MMathList(MMathObject(MEquation(m_deltaY, m_deltaYValue))));
        break;
    case IncrementKind: {
        MMathList row1{MMathObject(m_dy)};
        row1.Add(MMathObject(" = "));
        AppendItems(row1, FormatRoundedAnswer(m_dyValue, 10000, false));
        MMathList row2{MMathObject(m_deltaY)};
        row2.Add(MMathObject(" = "));
        AppendItems(row2, FormatRoundedAnswer(m_deltaYValue, 10000, false));
        rows.AddRow(row1);
        rows.AddRow(row2);
        break;
    }
    case ApproximationKind:
        // Besides returning the rows, the two answer builders store the value and the setup block
        // that the wrong choices start from.
        rows = ApproximationAnswer();
        break;
    default:
        rows = ErrorAnswer();
        break;
    }
    draft.question = questionRow;
    draft.question.WrapToWidth(8640);
    draft.answer = MMathList(MMathObject(rows));
    // The function, point and increment identify the question. For the two general kinds the point
    // and increment stay 0, so the function alone tells questions apart.
    draft.signature[0] = m_f.HashCode();
    draft.signature[1] = m_point.HashCode();
    draft.signature[2] = m_increment.HashCode();
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;

    if (sketch) {
        // After release the local pointers no longer delete the figures, which are passed on to
        // the question; the members keep plain pointers to them.
        m_questionFigure = questionFigure.release();
        m_answerFigure = answerFigure.release();
        question.SetShape(m_questionFigure);
        question.SetAnswerShape(m_answerFigure);
        question.SetShapeAlwaysShown(true);
        question.SetAnswerTextWithShape(true);
    }
    return true;
}

// ---------------------------------------------------------------- wrong choices

bool MDifferentialsGenerator::WrongGeneral(MMathList& candidate)
{
    using namespace differentials_generator;
    // The wrong dy uses either f itself or a scaled derivative. For x² - 1 that can be 3(x² - 1)
    // dx, or x dx from halving 2x.
    MExpression w = Cleaned(Multiplied(PercentChance(50) ? m_f : m_derivative));
    MVerticalList rows;
    rows.AddRow(MMathList(MMathObject(MEquation(m_dy, w * m_dx))));
    if (m_kind == GeneralKind) {
        // The change may be taken in reverse, f(x) - f(x + Δx), before scaling. It is simplified
        // with u and then given Δx in the same order as the right answer, so both have the same
        // form.
        MExpression change = Multiplied(PercentChance(50) ? m_shifted - m_copy : m_copy - m_shifted);
        change = Simplified(change, MSimplifyMode::Divided);
        change.SubstituteVariable('u', m_deltaX, 0);
        rows.AddRow(MMathList(MMathObject(MEquation(m_deltaY, change))));
    }
    candidate = MMathList(MMathObject(rows));
    return true;
}

// Alters both values of the answer. dy may keep its value, since its factor can be 1, but Δy is
// nonzero and is scaled by a factor other than 1, so the exact pair differs from the right one. A
// Δy of 3 with k = 5 and n = 1 becomes 15/6 = 2.5.
bool MDifferentialsGenerator::WrongIncrement(MMathList& candidate)
{
    using namespace differentials_generator;
    MExpression w = PercentChance(50) ? m_dyValue * MExpression(RandomInt(1, 2))
                                      : m_dyValue / MExpression(RandomInt(2, 4));
    if (PercentChance(50))
        w = -w;
    w = Simplified(w);
    MMathList row1{MMathObject(m_dy)};
    row1.Add(MMathObject(" = "));
    AppendItems(row1, FormatRoundedAnswer(w, 10000, false));
    MExpression change = Simplified(Moved(m_deltaYValue), MSimplifyMode::Factored);
    change = Simplified(change);
    MMathList row2{MMathObject(m_deltaY)};
    row2.Add(MMathObject(" = "));
    AppendItems(row2, FormatRoundedAnswer(change, 10000, false));
    MVerticalList rows;
    rows.AddRow(row1);
    rows.AddRow(row2);
    candidate = MMathList(MMathObject(rows));
    return true;
}

bool MDifferentialsGenerator::WrongApproximation(MMathList& candidate)
{
    using namespace differentials_generator;
    const MExpression w = Simplified(Moved(m_approximation), MSimplifyMode::Factored);
    const MMathList value = FormatRoundedAnswer(w, 10000, false);
    if (Options().Int(SetupField)) {
        candidate = m_setupBlock;
        for (int i = 0; i < value.GetCount(); ++i)
            candidate.AddToLine(2, *value.GetAt(i));
        return true;
    }
    MVerticalList rows;
    rows.AddRow(value);
    candidate = MMathList(MMathObject(rows));
    return true;
}

bool MDifferentialsGenerator::WrongError(MMathList& candidate)
{
    using namespace differentials_generator;
    const int m = RandomInt(5, 10);
    const int n = RandomInt(-3, 3, true);
    // The factor m / (m + n) is never 1 and its divisor is at least 2. An error of 2 with m = 6
    // and n = -2 becomes 12/4 = 3. The amount stays positive, as the plus-minus sign expects.
    const MExpression w = Simplified((m_error * MExpression(m)) / MExpression(m + n), MSimplifyMode::Factored);
    MMathList scratch;
    scratch.Add(PlusMinus());
    scratch.Add(MMathObject(w));
    AddErrorAmount(scratch, w);
    if (Options().Int(Setup2Field)) {
        candidate = m_setupBlock;
        candidate.AppendToLine(2, scratch);
        return true;
    }
    MVerticalList rows;
    rows.AddRow(scratch);
    candidate = MMathList(MMathObject(rows));
    return true;
}

// Makes one random candidate from the state left by MakeQuestion; the number passed in is not
// used, so repeated calls can give the same candidate. The default case serves both general kinds.
bool MDifferentialsGenerator::NextWrongChoice(int, MMathList& candidate)
{
    switch (m_kind) {
    case IncrementKind:
        return WrongIncrement(candidate);
    case ApproximationKind:
        return WrongApproximation(candidate);
    case ErrorKind:
        return WrongError(candidate);
    default:
        return WrongGeneral(candidate);
    }
}
