// MDiffEqSeparationGenerator: the option fields, the family draw, the checks of a problem, the question,
// its choices and its graphs.
#include "MDiffEqSeparationGenerator.h"

#include "MDiffEqSeparationOptions.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"

#include "ExpressionValues.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"
#include "ValueEquality.h"
#include "VariableCodes.h"
#include "WholeNumberLogs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>

// Makes separable equations from a known solution, held both implicitly as G(y) = F(x) + C and
// explicitly as y in terms of x. DrawProblem repeats BuildFamily and DeriveValues until an attempt
// is accepted, and DeriveDomain then settles where the solution holds. MakeQuestion stores the
// problem, finds the equation by implicit differentiation and starts the list of explicit lines in
// m_explicitLines. NextWrongChoice compares against that list and extends it, so it depends on
// MakeQuestion having run for the current question.
IMPLEMENT_SERIAL(MDiffEqSeparationGenerator, CObject, 1)

namespace separation_generator {

using G = MDiffEqSeparationGenerator;

// The hundreds digit groups the families, and InHundreds tests it. The list has to agree with the
// ranges drawn in DrawFamily and counted in DistinctQuestionBound.
constexpr int kFamilies[] = {100, 101, 102, 103, 104, 105, 106, 107, 200, 201, 202, 203, 300, 301, 400, 401, 402, 403,
                             404, 405, 500, 501, 600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 700, 701, 800, 801,
                             900, 901};
// The value of C a general solution is tested with.
constexpr int kSampleConstant = 2;
// Near 4 pi / 3: the y steps of a solution labelled in pi fall near multiples of pi / 3, pi / 6 or pi / 9.
constexpr double kPiWidth = 4.18879;

// The options are read by field number, so the order of these additions decides which setting each
// number means. The last three are three-way choices with values 0 to 2.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDiffEqSeparationGenerator", 1, {}, {}, {}};
    MDiffEqGenerator::AddRecordHead(t);
    MDiffEqGenerator::AddGraphOptionFields(t);
    t.Add(TopicFlag("includeImplicit", "IDC_CHECK_INCLUDE_IMPLICIT", 1));
    t.Add(TopicFlag("allowSimilarForms", "IDC_CHECK_ALLOW_MULTIPLE2", 0));
    t.Add(TopicRadio("solutionToFind", "IDC_RADIO_GENERAL", 3, 0));
    t.Add(TopicRadio("particularDomain", "IDC_RADIO_DOMAIN_REAL", 3, 0));
    t.Add(TopicRadio("absOrSquare", "IDC_RADIO_CHOOSE_NO", 3, 0));
    return t;
}

bool InHundreds(int family, int hundreds)
{
    // Integer division drops the last two digits: 107 / 100 is 1.
    return family / 100 == hundreds;
}

bool Among(int family, std::initializer_list<int> families)
{
    return std::find(families.begin(), families.end(), family) != families.end();
}

bool BoundedFamily(int family)
{
    return Among(family, {403, 602, 603});
}

// General answers of these families show both branches.
bool ShowsBothBranches(int family)
{
    return Among(family, {100, 200, 201, 202});
}

bool LogarithmFamily(int family)
{
    return InHundreds(family, 1) || InHundreds(family, 7);
}

// Families 404, 405 and 608 need an initial condition: a general solution takes 600, 604 and 609.
int FamilyFor(int code, bool particular)
{
    if (particular)
        return code;
    // The replacements are also codes that can be drawn directly, so two different draws may end
    // in the same family; DistinctQuestionBound uses a set for that reason.
    return code == 404 ? 600 : code == 405 ? 604 : code == 608 ? 609 : code;
}

// The laws of logarithms, then the factored pass.
void ExpandLogs(MExpression& e)
{
    e.ExpandLogarithms();
    e.Simplify(MSimplifyMode::Factored);
}

bool Unusable(const MExpression& value)
{
    return value.ContainsImaginary() || !value.IsValid();
}

double ValueOf(const MExpression& e)
{
    return MDiffEqGenerator::BoundValue(e);
}

// G(y0) of an inverse trigonometric solution whose y0 is no exact angle: tan(arctan(v)), sin(arcsin(v)) and
// cos(arccos(v)) are v, which no simplification reads.
MExpression ThroughOwnInverse(const MExpression& g0)
{
    // The inverse must be the sole child of the outer function and must itself have a single
    // child. Any other shape, such as tan(2 arctan(v)), is returned unchanged.
    const MExpression* inner = g0.GetChildCount() == 1 ? g0.GetChild(0) : nullptr;
    if (!inner || inner->GetChildCount() != 1 || !inner->GetChild(0))
        return g0;
    const int32_t outer = g0.GetNodeType(), own = inner->GetNodeType();
    const bool undone = (outer == NodeTan && own == NodeArcTan) || (outer == NodeSin && own == NodeArcSin)
                        || (outer == NodeCos && own == NodeArcCos);
    return undone ? *inner->GetChild(0) : g0;
}

// C with the subscript 1: the implicit solution's own constant.
MExpression OwnConstant()
{
    return MExpression(MTerm(MVariableEntry('C', 1, new MMathObject(MExpression(1)))));
}

} // namespace separation_generator

const MTopicFieldTable& MDiffEqSeparationGenerator::Fields()
{
    static const MTopicFieldTable table = separation_generator::MakeFields();
    return table;
}

const char* MDiffEqSeparationGenerator::TitleText()
{
    return "Differential Equations - Separable";
}

const int* MDiffEqSeparationGenerator::FamilyCodes(int& count)
{
    count = int(std::size(separation_generator::kFamilies));
    return separation_generator::kFamilies;
}

MDiffEqSeparationGenerator::MDiffEqSeparationGenerator()
    : MDiffEqGenerator(Fields(), 657, TitleText())
{
    AttachTopicOptions(new MDiffEqSeparationOptions(MainWindowForDialogs()));
}

CString MDiffEqSeparationGenerator::BuildDirections()
{
    return SolutionDirections();
}

bool MDiffEqSeparationGenerator::Particular() const
{
    const int32_t kind = Options().Int(SolutionKindField);
    // Both kinds carry an initial condition; they differ in whether the answer has the number in
    // place of C or states C separately.
    return kind == 1 || kind == 2;
}

// ---------------------------------------------------------------- families

int MDiffEqSeparationGenerator::DrawFamily(bool distractor) const
{
    const MTopicRecord& o = Options();
    const int32_t absOrSquare = o.Int(AbsOrSquareField);
    const int32_t domain = o.Int(DomainField);
    auto draw = [&]() {
        // A general solution ignores the domain option. With absOrSquare at 0 the chances are 60%
        // for 400 to 405, 40% x 75% = 30% for 600 to 609, and 10% for 900 and 901.
        if (!Particular()) {
            const bool likely = PercentChance(60);
            const bool yes = absOrSquare == 1 || (absOrSquare == 2 && PercentChance(50));
            int code = 0;
            if (yes)
                code = likely ? RandomInt(100, 107) : (PercentChance(50) ? RandomInt(200, 203) : RandomInt(700, 701));
            else
                code = likely ? RandomInt(400, 405) : (PercentChance(75) ? RandomInt(600, 609) : RandomInt(900, 901));
            return code;
        }
        const bool yes = absOrSquare == 1 || (absOrSquare == 2 && PercentChance(50));
        // Domain 0 asks for all real numbers, 1 for an interval, and 2 leaves it to an even chance
        // on each draw.
        const bool allReal = domain == 0 || (domain == 2 && PercentChance(50));
        if (yes)
            return allReal ? RandomInt(100, 107) : (PercentChance(75) ? RandomInt(200, 203) : RandomInt(700, 701));
        if (allReal)
            return PercentChance(80) ? RandomInt(400, 405) : RandomInt(800, 801);
        // Half of these draws take 600 to 609. The other half is split almost evenly, about a
        // sixth of the whole each, among the 300, 500 and 900 groups.
        if (PercentChance(50))
            return RandomInt(600, 609);
        if (PercentChance(33))
            return RandomInt(300, 301);
        return PercentChance(50) ? RandomInt(500, 501) : RandomInt(900, 901);
    };
    auto general = [&](int code) { return separation_generator::FamilyFor(code, Particular()); };
    // A forced family replaces the draw but still passes through FamilyFor, so a forced 404
    // becomes 600 when a general solution is asked.
    if (!distractor)
        return general(m_forcedFamily ? m_forcedFamily : draw());
    const int drawn = general(draw());
    // From here on the draw is for a wrong choice, so m_problem must already be the question's
    // problem.
    const int own = m_problem.family;
    if (separation_generator::BoundedFamily(own)) {
        // The chances are taken one after another, so they come out nearly equal: 20% for 403, 25%
        // of the remaining 80% = 20% for 602, 33% of the remaining 60% = about 20% for 603, and
        // about 20% each for the question's own family and a free draw.
        if (PercentChance(20))
            return 403;
        if (PercentChance(25))
            return 602;
        if (PercentChance(33))
            return 603;
        return PercentChance(50) ? own : drawn;
    }
    return PercentChance(Particular() ? 80 : 50) ? own : drawn;
}

int MDiffEqSeparationGenerator::DistinctQuestionBound() const
{
    const MTopicRecord& o = Options();
    // With similar forms a question is its solution: too many to count.
    if (o.Int(AllowSimilarField) || m_forcedFamily)
        return -1;
    // Otherwise a question is its family: those the draw above reaches (the same ranges, chances aside).
    const int32_t absOrSquare = o.Int(AbsOrSquareField);
    const int32_t domain = o.Int(DomainField);
    // A setting of 2 means either, so it counts on both sides; yes and no, or allReal and
    // interval, can hold together.
    const bool yes = absOrSquare == 1 || absOrSquare == 2, no = absOrSquare != 1;
    const bool allReal = domain == 0 || domain == 2, interval = domain != 0;
    const bool particular = Particular();
    std::set<int> families;
    auto add = [&](int first, int last) {
        for (int code = first; code <= last; ++code)
            families.insert(separation_generator::FamilyFor(code, particular));
    };
    if (!particular) {
        if (yes) {
            add(100, 107);
            add(200, 203);
            add(700, 701);
        }
        if (no) {
            add(400, 405);
            add(600, 609);
            add(900, 901);
        }
    } else {
        if (yes && allReal)
            add(100, 107);
        if (yes && interval) {
            add(200, 203);
            add(700, 701);
        }
        if (no && allReal) {
            add(400, 405);
            add(800, 801);
        }
        if (no && interval) {
            add(600, 609);
            add(300, 301);
            add(500, 501);
            add(900, 901);
        }
    }
    // For general solutions with absOrSquare at 0 this gives 15: 400 to 403 are 4, 600 to 609
    // without 608 are 9, and 900 and 901 are 2. Codes 404, 405 and 608 add nothing new because
    // FamilyFor turns them into families already in the set.
    return int(families.size());
}

// ---------------------------------------------------------------- problems

bool MDiffEqSeparationGenerator::DrawProblem(int family, Problem& p) const
{
    // The sign branch is drawn once for the problem, not for each attempt.
    const bool other = (PercentChance(50) && separation_generator::InHundreds(family, 1))
                       || separation_generator::InHundreds(family, 2) || separation_generator::InHundreds(family, 7);
    for (int attempt = 0; attempt < RedrawBound(); ++attempt) {
        // Each attempt starts clean apart from the family and the sign branch, so no value of a
        // rejected attempt is carried over.
        p = Problem();
        p.family = family;
        p.secondBranch = other;
        // A bound still infinite after BuildFamily is read as unbounded by DeriveDomain and
        // ExplicitLine.
        p.lower = Infinity(-1);
        p.upper = Infinity(1);
        p.cValue = MExpression(RandomInt(-3, 3));
        int x0 = RandomInt(-3, 3);
        if (x0 == 0)
            x0 = RandomInt(-3, 3);
        p.x0 = MExpression(x0);
        // The order matters: DeriveValues works on the expressions BuildFamily supplies, and
        // DeriveDomain needs the constant that was accepted. A refusal by either of the first two
        // costs one attempt.
        if (!BuildFamily(p) || !DeriveValues(p))
            continue;
        DeriveDomain(p);
        return true;
    }
    // The last rejected attempt remains in the problem without its domain values; MakeQuestion
    // reports the failure and builds no graph for it.
    WarnExhausted("the problem's initial condition");
    return false;
}

bool MDiffEqSeparationGenerator::DeriveValues(Problem& p) const
{
    using namespace separation_generator;
    const MExpression c("C"), y("y");
    const int family = p.family;
    // This has to come before y0 is computed, so that the initial point lies on the chosen branch.
    // The branch swapped out later supplies the excluded curve. General solutions are not swapped,
    // as both branches may be shown there.
    if (p.secondBranch && Particular())
        std::swap(p.solution, p.otherBranch);
    // The angles of an inverse trigonometric solution are radians, in G(y) as in D: y0 = D(x0) and G(y0)
    // come out exact only in that unit (tan(pi/4) is 1, while the tangent of pi/4 degrees stays standing).
    if (p.bounded) {
        p.implicitLeft.SetDisplayOption(AngleRadians);
        p.solution.SetDisplayOption(AngleRadians);
    }
    p.y0 = Simplified(Substituted(Substituted(p.solution, c, p.cValue), m_variable, p.x0));

    // Leaves F(x0) alone by setting C to 0, so that G(y0) - F(x0) is the implicit constant. With G
    // = y^2, F = x^2, x0 = 1 and y0 = 2 it would be 4 - 1 = 3.
    MExpression b0 = Substituted(Substituted(p.implicitRight, c, MExpression(0)), m_variable, p.x0);
    MExpression g0 = Substituted(p.implicitLeft, y, p.y0);
    if (p.bounded)
        g0 = ThroughOwnInverse(g0);
    if (LogarithmFamily(family)) {
        if (b0.ContainsNodeType(NodeLog))
            ExpandLogs(b0);
        // Families in the 700s get a second expansion if a logarithm is still there after the
        // first.
        for (int pass = 0; pass < (InHundreds(family, 7) ? 2 : 1); ++pass) {
            if (g0.ContainsNodeType(NodeLog))
                ExpandLogs(g0);
        }
    }
    p.implicitC = Simplified(g0 - b0, MSimplifyMode::Factored);
    if (LogarithmFamily(family) && p.implicitC.ContainsNodeType(NodeLog))
        ExpandLogs(p.implicitC);
    if (family == 106 || (family == 105 && p.implicitC.ContainsNodeType(NodeLog)))
        p.implicitC.Simplify(MSimplifyMode::Standard);
    // ln|y0 + Q| − ln|x0| may be ln 4 − ln 2: the constant is ln 2.
    if (CombineWholeNumberLogs(p.implicitC))
        p.implicitC.Simplify(MSimplifyMode::Factored);

    // The two forms use different constants for the same solution: implicitC goes into the
    // implicit side and cValue into the explicit curve. Exchanging them would describe two
    // different curves.
    p.particularRight = Simplified(Substituted(p.implicitRight, c, p.implicitC), MSimplifyMode::Normalize);
    p.curve = Simplified(Substituted(p.solution, c, p.cValue), MSimplifyMode::Normalize);
    // A family whose other branch is absent or 0 leaves excludedCurve unset.
    if (p.otherBranch.IsLegal() && !p.otherBranch.IsEqual(MExpression(0)))
        p.excludedCurve = Simplified(Substituted(p.otherBranch, c, p.cValue), MSimplifyMode::Normalize);

    if (p.y0.IsEqual(MExpression(0)) && Among(family, {100, 201, 202, 607, 608, 609, 901}))
        return false;
    if (p.y0.IsEqual(MExpression(1)) && family == 200)
        return false;
    if (family == 104 && (p.implicitC.ContainsNodeType(NodeQuotient) || p.implicitC.ContainsNodeType(NodeSum)))
        return false;
    // Families 602 and 603 get exact initial values, 0 and pi / 2, and return before the checks on
    // the constant and on the range of y0.
    if (family == 602) {
        p.y0 = MExpression(0);
        return true;
    }
    if (family == 603) {
        p.y0 = Simplified(MExpression("pi") / MExpression(2));
        return true;
    }
    if (Unusable(p.implicitC) || Unusable(p.y0))
        return false;
    const double y0Value = ValueOf(p.y0);
    // The limits are inclusive, and yLow and yHigh can narrow them further. A y0 with no finite
    // value fails the first test.
    return std::isfinite(y0Value) && y0Value >= -3 && y0Value <= 3 && y0Value >= p.yLow && y0Value <= p.yHigh;
}

void MDiffEqSeparationGenerator::DeriveDomain(Problem& p) const
{
    using namespace separation_generator;
    const MExpression c("C");
    const int32_t kind = Options().Int(SolutionKindField);
    // For kind 1 the number replaces C before the bounds are copied for display, so the printed
    // domain is numeric.
    if (kind == 1) {
        p.lower = Substituted(p.lower, c, p.cValue);
        p.upper = Substituted(p.upper, c, p.cValue);
    }
    // For kind 2 these families keep their bounds as built, because the bounds are about to be
    // copied for display.
    if (!(kind == 2 && Among(p.family, {300, 604, 606, 900}))) {
        p.lower.Simplify(MSimplifyMode::Standard);
        p.upper.Simplify(MSimplifyMode::Standard);
    }
    // The copies must be taken before the substitution below: kind 2 prints bounds that may still
    // contain C, while the graph and the tests of a candidate need their values.
    p.shownLower = p.lower;
    p.shownUpper = p.upper;
    if (kind == 2) {
        p.lower = Simplified(Substituted(p.lower, c, p.cValue));
        p.upper = Simplified(Substituted(p.upper, c, p.cValue));
    }
    p.lowerValue = IsInfinite(p.lower) ? -INFINITY : ValueOf(p.lower);
    p.upperValue = IsInfinite(p.upper) ? INFINITY : ValueOf(p.upper);
    const bool lowerFinite = std::isfinite(p.lowerValue), upperFinite = std::isfinite(p.upperValue);
    // Family 300 dots the mirror image of its domain.
    const double mirror = p.family == 300 ? -1.0 : 1.0;
    p.domain = IntervalBounds(lowerFinite ? p.lowerValue : -5.0, 0, upperFinite ? p.upperValue : 5.0, 0);
    // A domain from -2 to 2 leaves two excluded pieces, -5 to -2 and 2 to 5. This is the one case
    // that sets rightExcluded.
    if (lowerFinite && upperFinite) {
        p.leftExcluded = IntervalBounds(-5.0, 0, p.lowerValue, 0);
        p.rightExcluded = IntervalBounds(p.upperValue, 0, 5.0, 0);
    } else if (upperFinite) {
        // With a single bound leftExcluded holds the piece whichever side it is on: an upper bound
        // of 2 gives 2 to 5. For family 300 an upper bound of -1 gives 1 to 5.
        p.leftExcluded = IntervalBounds(mirror * p.upperValue, 0, 5.0, 0);
    } else if (lowerFinite) {
        p.leftExcluded = IntervalBounds(-5.0, 0, mirror * p.lowerValue, 0);
    }
}

MMathList MDiffEqSeparationGenerator::ExplicitLine(const Problem& p) const
{
    using namespace separation_generator;
    const int32_t kind = Options().Int(SolutionKindField);
    const MExpression y("y");
    MMathList line;
    // Kind 1 shows the curve with its number; the other kinds show the solution with the symbol C.
    line.Add(MMathObject(MEquation(y, kind == 1 ? p.curve : p.solution)));
    if (kind == 0) {
        if (ShowsBothBranches(p.family)) {
            line.Add(MMathObject(" or "));
            line.Add(MMathObject(MEquation(y, p.otherBranch)));
        }
        return line;
    }
    // The shown bounds are used here, not the numeric ones, so that a domain printed beside C can
    // be written in terms of C.
    const bool lowerFinite = !IsInfinite(p.shownLower), upperFinite = !IsInfinite(p.shownUpper);
    if (lowerFinite || upperFinite) {
        line.Add(MMathObject(", "));
        if (lowerFinite && upperFinite)
            line.Add(MMathObject(MCompoundInequality(p.shownLower, 40, m_variable, 40, p.shownUpper)));
        else
            line.Add(MMathObject(upperFinite ? MInequality(m_variable, 40, p.shownUpper)
                                             : MInequality(m_variable, 50, p.shownLower)));
    }
    if (kind == 2) {
        line.Add(MMathObject(", "));
        line.Add(MMathObject(MEquation(MExpression("C"), p.cValue)));
    }
    return line;
}

MMathList MDiffEqSeparationGenerator::AnswerList(const Problem& p) const
{
    using namespace separation_generator;
    const MTopicRecord& o = Options();
    const int32_t kind = o.Int(SolutionKindField);
    const MExpression c("C");
    MMathList answer;
    int line = 0;
    if (o.Int(IncludeImplicitField)) {
        // The implicit and explicit constants often differ: y = 2e^x has C = 2, but ln|y| = x + C
        // needs ln 2. Unequal values get separate symbols, so that the answer does not give one C
        // two meanings.
        const MExpression constant = p.implicitC.IsNotEqual(p.cValue) ? OwnConstant() : c;
        if (kind == 1) {
            answer.AddToLine(0, MMathObject(MEquation(p.implicitLeft, p.particularRight)));
        } else {
            answer.AddToLine(0, MMathObject(MEquation(p.implicitLeft, Substituted(p.implicitRight, c, constant))));
            if (kind == 2) {
                answer.AddToLine(0, MMathObject(", "));
                answer.AddToLine(0, MMathObject(MEquation(constant, p.implicitC)));
            }
        }
        // The explicit solution moves to the second line when an implicit one is present and
        // otherwise takes the first.
        line = 1;
    }
    answer.AppendToLine(line, ExplicitLine(p));
    return answer;
}

bool MDiffEqSeparationGenerator::SolvesQuestion(const Problem& p) const
{
    using namespace separation_generator;
    const char x = m_variable.SoleVariable();
    if (!Particular()) {
        const MExpression c("C");
        const MExpression sample(kSampleConstant);
        // A general candidate is tested with C = 2, and where both branches are shown, either one
        // solving the equation is enough to count as a solution.
        if (SolvesOn(Substituted(p.solution, c, sample), x, m_rightSide, -INFINITY, INFINITY))
            return true;
        return ShowsBothBranches(p.family)
               && SolvesOn(Substituted(p.otherBranch, c, sample), x, m_rightSide, -INFINITY, INFINITY);
    }
    // The point comes from the question while the curve and its interval come from the candidate,
    // so a candidate drawn with another initial point is still caught if its curve passes through
    // the question's.
    return AnswersInitialValue(p.curve, x, m_rightSide, ValueOf(m_problem.x0), ValueOf(m_problem.y0), p.lowerValue,
                               p.upperValue);
}

// ---------------------------------------------------------------- the question

bool MDiffEqSeparationGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace separation_generator;
    const MTopicRecord& o = Options();
    // The letters must be settled before the problem is drawn, because x0 is substituted for
    // m_variable in its expressions.
    m_lagrange = DrawFunctionNotation(o.Int(NotationField));
    CString letter;
    PickVariableAndFunctionLetters(m_lagrange, o.Int(VaryLettersField), &m_variable, &letter);
    const MExpression y("y");
    const bool sound = DrawProblem(DrawFamily(false), m_problem);
    const Problem& p = m_problem;

    // dy/dx of G(y) = F(x) + C: (F_x - G_x) / (G_y - F_y).
    const char x = m_variable.SoleVariable();
    MExpression left(p.implicitLeft), right(p.implicitRight);
    // Dropping the bars lets ln|y| differentiate as ln(y), and 1/y holds for either sign of y.
    left.RemoveAbsoluteValues();
    right.RemoveAbsoluteValues();
    MExpression ax(left), bx(right), ay(left), by(right);
    ax.Differentiate(x, 0);
    bx.Differentiate(x, 0);
    ay.Differentiate('y', 0);
    by.Differentiate('y', 0);
    // For y^2 = x^2 + C the top is 2x and the bottom is 2y, which gives x/y. C drops out because
    // the derivatives are taken in x and y alone.
    MExpression top = bx - ax, bottom = ay - by;
    if (Among(p.family, {300, 301})) {
        top.Simplify(MSimplifyMode::PositiveExponentsCombined);
        bottom.Simplify(MSimplifyMode::PositiveExponentsCombined);
        m_rightSide = Simplified(top * (MExpression(1) / bottom), MSimplifyMode::PositiveExponentsCombined);
        m_rightSide.PowersToRoots();
    } else if (Among(p.family, {404, 600})) {
        // Written directly with the single power e^(x - y) rather than formed as a quotient of
        // derivatives.
        m_rightSide = Simplified(p.q * (MExpression("e") ^ (m_variable - y)));
    } else {
        top.Simplify(MSimplifyMode::Standard);
        bottom.Simplify(MSimplifyMode::Standard);
        m_rightSide = Simplified(top * (MExpression(1) / bottom));
    }

    MExpression derivative;
    if (m_lagrange)
        LagrangeDerivative(derivative, y, 1);
    else
        LeibnizDerivative(derivative, y, m_variable, 1);
    draft.question.Add(MMathObject(MEquation(derivative, m_rightSide)));
    if (p.conditions.GetCount() > 0) {
        draft.question.Add(MMathObject(", "));
        draft.question.Append(p.conditions);
    }
    if (Particular()) {
        MExpression condition;
        EvaluationAt(condition, y, p.x0);
        draft.question.Add(MMathObject(", "));
        draft.question.Add(MMathObject(MEquation(condition, p.y0)));
    }
    const bool similar = o.Int(AllowSimilarField) != 0;
    // Without similar forms the family alone identifies a question, in step with the count in
    // DistinctQuestionBound. With them it is the solution, and for a particular one also x0.
    draft.signature[0] = similar ? p.solution.HashCode() : p.family;
    draft.signature[1] = similar && Particular() ? p.x0.HashCode() : 0;
    draft.answer = AnswerList(p);
    // Restarts the list with the correct answer's line, which drops the lines of the previous
    // question and keeps a wrong choice from repeating the answer.
    m_explicitLines.assign(1, ExplicitLine(p));
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    if (sound && o.Int(BlankGraphField))
        BuildGraphs(question);
    return sound;
}

bool MDiffEqSeparationGenerator::NextWrongChoice(int, MMathList& candidate)
{
    Problem p;
    if (!DrawProblem(DrawFamily(true), p))
        return false;
    // The result is true while the candidate stays untouched: this draw gave nothing usable, but
    // another call may. False is kept for redraws that ran out.
    if (SolvesQuestion(p))
        return true;
    // The implicit lines may name their constants differently: the explicit lines tell the answers apart.
    const MMathList line = ExplicitLine(p);
    for (const MMathList& earlier : m_explicitLines) {
        if (HaveEqualValues(line, earlier))
            return true;
    }
    // The line is recorded as soon as its candidate is offered, so later draws with equal values
    // are passed over.
    m_explicitLines.push_back(line);
    candidate = AnswerList(p);
    return true;
}

// ---------------------------------------------------------------- graphs

void MDiffEqSeparationGenerator::BuildGraphs(MExpQuestion& question) const
{
    using namespace separation_generator;
    const MTopicRecord& o = Options();
    const Problem& p = m_problem;
    MGeometryGraph* plane = NewPlane(4);
    MGeometryGraph* overlay = NewPlane(4);
    BuildPlaneAxes(*plane, CString(m_variable.SoleVariable()), CString("y"), MGeometryGraph::TickNumbers,
                   p.bounded ? MGeometryGraph::TickPiMultiples : MGeometryGraph::TickNumbers);
    if (p.bounded) {
        // The labels are removed by name, so these strings must match the names the axis builder
        // gives them.
        plane->DeleteByName("y = PI / 2 Label", false);
        plane->DeleteByName("y = -PI / 2 Label", false);
    }
    // Radians are set on a copy, so the right side printed in the question keeps its own display
    // option.
    MExpression f(m_rightSide);
    if (p.bounded)
        f.SetDisplayOption(AngleRadians);
    const int count = GridCount(o.Text(IntervalField));
    const double dx = 4.0 / count;
    // A count of 8 gives a y step of 4.18879 / 8 = 0.5236, about pi / 6, in line with an axis
    // marked in multiples of pi; the x step is 0.5.
    const double dy = p.bounded ? kPiWidth / count : dx;
    AddFieldOrDots(*plane, *overlay, o.Int(SlopeFieldField) != 0, f, m_variable, dx, dy, p.yLow, p.yHigh);

    if (Particular()) {
        const bool onQuestion = o.Int(SolutionCurveField) != 0;
        MGeometryGraph& target = onQuestion ? *plane : *overlay;
        const int32_t colour = onQuestion ? kQuestionColour : kAnswerColour;
        const int32_t markColour = onQuestion ? kQuestionMarkColour : kAnswerMarkColour;
        MExpression curve(p.curve);
        if (p.bounded)
            curve.SetDisplayOption(AngleRadians);
        AddSolutionCurve(target, curve, !onQuestion, &p.domain);
        auto markEnd = [&](const MExpression& end, int32_t markIn) {
            // An unbounded side has no end point to mark.
            if (!IsInfinite(end))
                MarkPoint(target, end, Substituted(curve, m_variable, end), markIn);
        };
        // Bounded families mark their ends but draw no dotted parts, even when the excluded parts
        // are asked for.
        if (p.bounded) {
            markEnd(p.lower, colour);
            markEnd(p.upper, colour);
        } else {
            const int family = p.family;
            if (o.Int(ShowExcludedField)) {
                // These families can continue on the other sign branch, which is a different
                // formula and is drawn without an interval. The lists below redraw the same
                // formula on the excluded pieces; 203, 700 and 701 get both.
                if (InHundreds(family, 1) || InHundreds(family, 2) || InHundreds(family, 7))
                    MakeDotted(AddSolutionCurve(target, p.excludedCurve, !onQuestion, nullptr));
                if (Among(family, {203, 300, 500, 501, 604, 606, 607, 608, 609, 700, 701, 900, 901}))
                    MakeDotted(AddSolutionCurve(target, curve, !onQuestion, &p.leftExcluded));
                // Their domains can be closed off on both sides, so a second dotted piece is
                // needed to the right.
                if (Among(family, {501, 609, 900}))
                    MakeDotted(AddSolutionCurve(target, curve, !onQuestion, &p.rightExcluded));
            }
            // For 501 and 700 the origin is marked, and for 701 the point on the y axis at q, in
            // place of the ends of the domain.
            if (family == 501 || family == 700) {
                MarkPoint(target, MExpression(0), MExpression(0), colour);
            } else if (family == 701) {
                MarkPoint(target, MExpression(0), p.q, colour);
            } else {
                markEnd(p.lower, colour);
                markEnd(p.upper, markColour);
            }
        }
    }
    AttachPlanes(question, plane, overlay);
}
