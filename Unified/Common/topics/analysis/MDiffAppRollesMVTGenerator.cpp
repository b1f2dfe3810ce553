// MDiffAppRollesMVTGenerator: the record, the directions and the functions of Rolle's Theorem.
#include "MDiffAppRollesMVTGenerator.h"

#include "MDiffAppRollesMVTOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "PolynomialOfDegree.h"
#include "TrigFunctionWrappers.h"

#include "CArchive.h"
#include "ExpressionValues.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Makes Rolle's Theorem problems on top of a shared mean value generator, which gets the field
// table and title through the constructor. BuildProblem chooses a builder by p.family, and the
// builder fills p with the function and the ends a and b, plus a special point or failure reason
// where there is one. The algebraic builders arrange f(a) = f(b), either by symmetry about a
// vertex or by taking zeros as the ends.
IMPLEMENT_SERIAL(MDiffAppRollesMVTGenerator, CObject, 1)

const MTopicFieldTable& MDiffAppRollesMVTGenerator::Fields()
{
    static const MTopicFieldTable table = MeanValueFields("MDiffAppRollesMVTGenerator", true, "IDC_CHECK_TRIG");
    return table;
}

const char* MDiffAppRollesMVTGenerator::TitleText()
{
    return "Applications of Differentiation - Rolle's Theorem";
}

MDiffAppRollesMVTGenerator::MDiffAppRollesMVTGenerator()
    : MDiffAppMeanValueGenerator(Fields(), 627, TitleText(), true)
{
    AttachTopicOptions(new MDiffAppRollesMVTOptions(MainWindowForDialogs()));
}

void MDiffAppRollesMVTGenerator::Serialize(CArchive& ar)
{
    MDiffAppMeanValueGenerator::Serialize(ar);
    // The spare is set after the base class call, so this assignment cannot alter what that call
    // has already written.
    if (ar.IsStoring())
        m_settings.SetInt(SpareField, m_settings.Int(FunctionGraphField));
}

CString MDiffAppRollesMVTGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions = m_directions;
    if (o.Int(ProblemKindField) == 0)
        directions = "For each problem, find the values of [c] that satisfy Rolle's Theorem.";
    else if (o.Int(ProblemKindField) == 1)
        directions = "For each problem, determine if Rolle's Theorem can be applied.  If it can, find all values of "
                     "[c] that satisfy the theorem.  If it cannot, explain why not.";
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

bool MDiffAppRollesMVTGenerator::BuildQuadratic(MeanValueProblem& p) const
{
    const int style = RandomInt(1, 3);
    bool sound = RandomPolynomialOfDegree(2, m_variable, p.f, 0, style, 0);
    MExpression derivative = p.f;
    sound = derivative.Differentiate(m_variable.SoleVariable(), 0) != 0 && sound;
    MSolutionSet vertex;
    if (!derivative.SolveEqualsZero(vertex))
        return false;
    vertex.RemoveNonReal();
    MExpression c0;
    if (!vertex.GetValue(0, c0))
        return false;
    // The function stays; only the half-width is drawn again until both ends fit the window.
    for (int draw = 0; draw < RedrawBound(); ++draw) {
        // The ends lie k on either side of the vertex, so f(a) = f(b) for any k. Style 2 forces k
        // = 1, style 3 allows 1 or 2, and style 1 gives 1, 2 or 3 about equally. A vertex at 2
        // with k = 3 gives [-1, 5].
        int k = 3;
        if (PercentChance(33) || style == 2)
            k = 1;
        else if (PercentChance(50) || style == 3)
            k = 2;
        p.a = Simplified(c0 - MExpression(k));
        p.b = Simplified(c0 + MExpression(k));
        if (PointFitsWindow(p.f, p.a, 0) && PointFitsWindow(p.f, p.b, 0))
            return sound;
    }
    WarnExhausted("the interval");
    return false;
}

void MDiffAppRollesMVTGenerator::BuildCubic(MeanValueProblem& p) const
{
    const MExpression& x = m_variable;
    int right = 0, left = -1, d = 0;
    MExpression f;
    // Two of the three zeros become the ends, and adding d or changing the sign affects both ends
    // alike. For (x² - 1)(x - 3) + 2 on [-1, 3], both ends give 2. The nested chances make the
    // four forms about equally likely.
    if (PercentChance(25)) {
        f = (x * x - MExpression(1)) * (x - MExpression(3));
        right = 3;
        d = RandomInt(-4, 4);
    } else if (PercentChance(33)) {
        f = (x * x - MExpression(1)) * (x - MExpression(2));
        right = 2;
        d = RandomInt(-6, 5);
    } else if (PercentChance(50)) {
        f = (x * x - MExpression(1)) * (x - MExpression(4));
        right = 4;
        d = RandomInt(1, 3);
    } else {
        f = (x * x - MExpression(4)) * (x - MExpression(1));
        left = -2;
        right = 2;
        d = RandomInt(-6, 1);
    }
    f = f + MExpression(d);
    if (PercentChance(50))
        f = -f;
    p.f = Simplified(f);
    p.a = MExpression(left);
    p.b = MExpression(right);
}

void MDiffAppRollesMVTGenerator::BuildRational(MeanValueProblem& p) const
{
    const MExpression& x = m_variable;
    const bool applies = !ExplainMode() || PercentChance(75);
    if (applies && PercentChance(50)) {
        const int m = RandomInt(2, 6), n = RandomInt(2, 6);
        // The ends are the zeros, and the pole lies one unit outside. With m = 2 and n = 3, (x -
        // 2)(x + 3) / (x + 4) is 0 at -3 and 2 with its pole at -4. The next branch is the mirror
        // image, with the pole on the right.
        p.f = ((x - MExpression(m)) * (x + MExpression(n))) / (x + MExpression(n + 1));
        p.a = MExpression(-n);
        p.b = MExpression(m);
        p.specialPoint = MExpression(1 - n);
        p.sideCode = 2;
    } else if (applies) {
        const int m = RandomInt(2, 6), n = RandomInt(2, 6);
        p.f = ((-x - MExpression(m)) * (-x + MExpression(n))) / (-x + MExpression(n + 1));
        p.a = MExpression(-m);
        p.b = MExpression(n);
        p.specialPoint = MExpression(n - 1);
        p.sideCode = 1;
    } else {
        const int k = RandomInt(1, 3);
        const int w = RandomInt(2, 4);
        // Reached only in explain mode. The pole at 0 lies between the ends -k and k, so
        // continuity fails even though f is 0 at both ends.
        p.f = Simplified(((x ^ MExpression(2)) - MExpression(k * k)) / (MExpression(w) * x));
        p.specialPoint = MExpression(0);
        p.failure = MeanValueProblem::NotContinuous;
        MExpression root;
        Root(root, MExpression(2), MExpression(k * k));
        p.a = Simplified(-root);
        p.b = Simplified(root);
        p.sideCode = 0;
    }
    p.specialPoint = Simplified(p.specialPoint);
    if (PercentChance(50))
        p.f = -p.f;
    p.f = Simplified(p.f);
}

bool MDiffAppRollesMVTGenerator::BuildProblem(MeanValueProblem& p)
{
    switch (p.family) {
    case CubicFamily:
        BuildCubic(p);
        return true;
    case RationalFamily:
        BuildRational(p);
        return true;
    case TrigonometricFamily: {
        MExpression x = m_variable;
        const bool built = TrigFunctionForMeanValue(ExplainMode() ? 4 : 5, &x, &p.f, &p.criticalValues,
                                                    &p.discontinuities);
        p.f.SetDisplayOption(AngleRadians);
        p.failure = p.discontinuities.GetCount() > 0 ? MeanValueProblem::NotContinuous : MeanValueProblem::Applies;
        p.a = Simplified(-Pi());
        p.b = Pi();
        return built;
    }
    default:
        // An unlisted family is recorded as quadratic, so p.family agrees with the function that
        // is built.
        p.family = QuadraticFamily;
        return BuildQuadratic(p);
    }
}
