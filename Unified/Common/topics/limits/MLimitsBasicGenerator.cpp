// MLimitsBasicGenerator: the option fields and the question body.
#include "MLimitsBasicGenerator.h"

#include "LimitsValues.h"
#include "MLimitsBasicOptions.h"
#include "MTopicFieldTable.h"

#include "PolynomialBuilders.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RandomTerms.h"
#include "RationalFunctions.h"
#include "TrigFunctionWrappers.h"

#include "ExpressionValues.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Draws questions whose limit is simply the value of the function at the point. MakeBody picks the
// kind of function once, then redraws point and function together until the answer is small enough
// to graph. DrawFunction fills in work.function and work.answer and may change the point to suit
// the function, so the point is stored only after the loop. m_kind and m_degree carry the choice
// on to the window and to WrongChoice, which must therefore run after MakeBody for the same
// question.
IMPLEMENT_SERIAL(MLimitsBasicGenerator, CObject, 1)

namespace {

MTopicFieldTable BasicFields()
{
    using G = MLimitsBasicGenerator;
    const std::vector<CString> ranges = MLimitsGenerator::UsualRanges();
    MTopicFieldTable t{"MLimitsBasicGenerator", 2, {}, {}, {}};
    MLimitsGenerator::AddTypeAndLetterFields(t);
    MLimitsGenerator::AddRangeFields(t, ranges);
    MLimitsGenerator::AddGraphFields(t);
    t.Add(TopicFlag("linear", "IDC_CHECK_LINEAR", 1));
    t.Add(TopicFlag("quadraticOrCubic", "IDC_CHECK_POLYNOMIAL", 0));
    t.Add(TopicFlag("radical", "IDC_CHECK_COMPOSITE", 0));
    t.Add(TopicFlag("rational", "IDC_CHECK_QUOTIENT_DIRECT", 0));
    t.Add(TopicFlag("trigonometric", "IDC_CHECK_TRIG", 0));
    // The function graph flag stands last here, while the exchange order below follows the order
    // in which the fields were added above. Both lists must name each field.
    t.recordOrder = {G::QuestionTypeField, G::VaryLettersField,      G::XValueRangeField, G::IncludeFractionsField,
                     G::BlankGraphField,   G::LinearField,           G::QuadraticOrCubicField, G::RadicalField,
                     G::RationalField,     G::TrigonometricField,    G::FunctionGraphField};
    t.exchangeOrder = {G::QuestionTypeField, G::VaryLettersField,     G::XValueRangeField,      G::IncludeFractionsField,
                       G::BlankGraphField,   G::FunctionGraphField,   G::LinearField,           G::QuadraticOrCubicField,
                       G::RadicalField,      G::RationalField,        G::TrigonometricField};
    return t;
}


// The value of f at a, simplified; a function without a variable is its own value.
MExpression BasicValueAt(const MExpression& f, const MExpression& a)
{
    if (f.CountVariables(true, true) == 0)
        return Simplified(f);
    MExpression value;
    f.SubstituteSoleVariable(value, a);
    return Simplified(value);
}


} // namespace

const MTopicFieldTable& MLimitsBasicGenerator::Fields()
{
    // One table, built on first use, serves each generator object as well as the callers of this
    // static method.
    static const MTopicFieldTable table = BasicFields();
    return table;
}

const char* MLimitsBasicGenerator::TitleText()
{
    return "Limits - By Direct Evaluation";
}

MLimitsBasicGenerator::MLimitsBasicGenerator()
    : MLimitsGenerator(Fields(), TitleText(), 616)
    , m_kind(KindLinear)
    , m_degree(0)
{
    AttachTopicOptions(new MLimitsBasicOptions(MainWindowForDialogs()));
}

bool MLimitsBasicGenerator::MakeBody(MLimitsWork& work)
{
    const MTopicRecord& o = Options();
    // The first kind is switched off with a constant 0, so the places that can come up are 1 to 5,
    // matching the cases below. With nothing enabled the default case yields a constant function.
    const int place = PickRandomEnabledKind6(0, o.Int(LinearField), o.Int(QuadraticOrCubicField), o.Int(RadicalField),
                                             o.Int(RationalField), o.Int(TrigonometricField));
    switch (place) {
    case 1:
        // Constants have no check box of their own; they take about a fifth of the linear
        // questions.
        m_kind = PercentChance(20) ? KindConstant : KindLinear;
        break;
    case 2:
        m_kind = KindPolynomial;
        break;
    case 3:
        m_kind = PercentChance(50) ? KindSquareRoot : KindCubeRoot;
        break;
    case 4:
        m_kind = KindRational;
        break;
    case 5:
        m_kind = KindTrigonometric;
        break;
    default:
        m_kind = KindConstant;
        break;
    }
    // Only the polynomial draw sets a degree, so 0 stands for the other kinds.
    m_degree = 0;

    const int r = XValueRange();
    // An answer that cannot be evaluated keeps the previous attempt's value for the bound.
    double value = 0.0;
    bool found = false;
    MExpression a;
    // The kind stays fixed while the point and the function are both drawn afresh. For example, 2x
    // + 5 at 3 gives 11 and is rejected, while the same line at 1 gives 7 and is kept.
    for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
        a = MExpression(RandomInt(-r, r));
        if (o.Int(IncludeFractionsField) && PercentChance(80))
            a = Simplified(a / MExpression(2));
        // A false result ends the question at once instead of using up more tries, because
        // DrawFunction has already done its own redraws and logged the warning.
        if (!DrawFunction(work, a))
            return false;
        double v = 0;
        if (work.answer.Evaluate(v, 0, 0.0))
            value = v;
        found = std::fabs(value) <= 7.0;
    }
    if (!found) {
        WarnExhausted("the answer bound");
        return false;
    }
    // Taken after the loop, since DrawFunction may have flipped the sign of a or replaced it with
    // an angle.
    work.point = a;
    work.direction = 0;

    // An answer without a value (kept by the bound above) centres the window on 0.
    const int p = LimitsValues::Truncated(NumberOf(a).value_or(0));
    const int l = LimitsValues::Truncated(NumberOf(work.answer).value_or(0));
    if (m_kind == KindTrigonometric) {
        if (o.Int(BlankGraphField))
            work.function.SetDisplayOption(AngleRadians);
        work.window[0] = p - 4;
        work.window[1] = p + 4;
        work.window[2] = -4;
        work.window[3] = 4;
        work.xTickType = 3;
    } else {
        // A cubic gets a fixed height of -8 to 8 instead of one centred on the answer. The bound
        // of 7 above keeps the point of interest inside it.
        const bool cubic = m_kind == KindPolynomial && m_degree == 3;
        // With a = 2 and an answer of 5, the window runs from -6 to 10 across and, unless the
        // function is cubic, from -3 to 13 upwards.
        work.window[0] = p - 8;
        work.window[1] = p + 8;
        work.window[2] = cubic ? -8 : l - 8;
        work.window[3] = cubic ? 8 : l + 8;
        work.xTickType = 1;
    }

    MExpression limit;
    // Direction 0 makes the limit two-sided, in line with work.direction.
    Limit(limit, work.x, a, work.function, 0);
    work.row = MMathList(MMathObject(limit));
    work.signature[0] = limit.HashCode();
    work.signature[1] = work.answer.HashCode();
    return true;
}

// Draws one function of the current kind and its value at a. Most kinds break out of the switch
// and share the substitution at the end; constant, rational and trigonometric functions set the
// answer themselves and return early. The point is an in-out argument.
bool MLimitsBasicGenerator::DrawFunction(MLimitsWork& work, MExpression& a)
{
    const MExpression& x = work.x;
    MExpression& f = work.function;
    switch (m_kind) {
    case KindConstant:
        RandomPowerTerm(6, 1, 0, 0, -5, 5, x, &f, nullptr);
        // A constant has the same limit at each point, so the function is its own answer and a
        // plays no part.
        work.answer = f;
        return true;
    case KindLinear:
        RandomLinearFunction(x, -2, 2, -5, 5, f, 0);
        break;
    case KindPolynomial:
        m_degree = RandomInt(2, 3);
        // A window that the shape cannot meet only leaves the last draw; that is still a polynomial.
        RandomPolynomialOfDegree(m_degree, x, f, 0, 0, 0);
        break;
    case KindCubeRoot:
        // A cube root is real for negative radicands too, so the point needs no sign adjustment
        // here, unlike in the square root case.
        RandomLinearFunction(x, -2, 2, -5, 5, f, 1);
        WrapInOuterFunction(5, 3, 3, &f, nullptr);
        if (PercentChance(50))
            f = -f;
        break;
    case KindSquareRoot: {
        // The point's sign follows the slope's, so the radicand is not negative there.
        const bool falling = PercentChance(50);
        if (falling)
            RandomLinearFunction(x, -2, -1, 0, 5, f, 1);
        else
            RandomLinearFunction(x, 1, 2, 0, 5, f, 1);
        double v = 0;
        a.Evaluate(v, 0, 0.0);
        // The constant term is at least 0, so making slope times point nonnegative is enough. For
        // -2x + 3 the point 2 becomes -2 and the radicand 7; for x + 4 the point -3 becomes 3,
        // again giving 7. At 0 only the constant term remains.
        if ((falling && v > 0) || (!falling && v < 0))
            a = -a;
        a.Simplify(MSimplifyMode::Standard);
        WrapInOuterFunction(5, 2, 2, &f, nullptr);
        // The sign is put outside the root, so it does not affect the radicand.
        if (PercentChance(50))
            f = -f;
        break;
    }
    case KindRational:
        return RationalFunction(work, a);
    case KindTrigonometric: {
        MExpression variable = x;
        // Each try overwrites f and the answer, but the caller's point changes only once the
        // answer is legal. This filters out angles where the function is undefined.
        for (int tries = 0; tries < RedrawBound(); ++tries) {
            MExpression point;
            if (!TrigFunctionForLimits(0, &variable, &f, &work.answer, &point, 0))
                continue;
            if (work.answer.IsLegal()) {
                a = point;
                return true;
            }
        }
        WarnExhausted("the trigonometric draw");
        return false;
    }
    }
    // Plain substitution gives the limit because the functions that reach this line are continuous
    // at a.
    work.answer = BasicValueAt(f, a);
    return true;
}

// Places the builder's second and third arguments near a and redraws until the function has a
// value at a. The point itself is fixed, so only the function changes from try to try.
bool MLimitsBasicGenerator::RationalFunction(MLimitsWork& work, const MExpression& a)
{
    MExpression x = work.x;
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        const int d = RandomInt(-3, 3, true);
        MExpression b = Simplified(a + MExpression(d));
        MExpression c;
        // The nested chances give b + 2, b - 2, b + 3 and b - 3 about a quarter each. Only the
        // structure 9 draw uses this c; the other two branches set their own.
        if (PercentChance(25))
            c = b + MExpression(2);
        else if (PercentChance(33))
            c = b - MExpression(2);
        else if (PercentChance(50))
            c = b + MExpression(3);
        else
            c = b - MExpression(3);
        c.Simplify(MSimplifyMode::Standard);
        // Structures 0 to 4 share 80% of the draws, and structures 9 and 7 get about 10% each.
        if (PercentChance(80)) {
            c = Simplified(b + MExpression(RandomInt(-3, 3, true)));
            RandomRationalFunction(RandomInt(0, 4), &x, &b, &c, &work.function);
        } else if (PercentChance(50)) {
            RandomRationalFunction(9, &x, &b, &c, &work.function);
        } else {
            c = MExpression(RandomInt(-3, 3, true));
            // With a = 2 and d = -2, b would be 0 and is replaced by 1. The validity test below
            // still applies to the result.
            if (b.IsEqual(MExpression(0)))
                b = MExpression(1);
            RandomRationalFunction(7, &x, &b, &c, &work.function);
        }
        // Substituting a also serves as the test: a draw that is undefined at a gives an invalid
        // answer and is thrown away.
        work.answer = BasicValueAt(work.function, a);
        if (work.answer.IsValid())
            return true;
    }
    WarnExhausted("the rational draw");
    return false;
}

bool MLimitsBasicGenerator::WrongChoice(const MLimitsWork& work, int, MExpression& candidate)
{
    // The candidate is built from √2, √3, 1, 2 or 0, about a fifth each, then halved, doubled or
    // left alone, about a third each, and negated half the time. So √3 can become √3/2 and then
    // -√3/2, which looks like a value at a special angle.
    if (m_kind == KindTrigonometric) {
        MExpression value;
        if (PercentChance(20))
            SquareRoot(value, MExpression(2));
        else if (PercentChance(25))
            SquareRoot(value, MExpression(3));
        else if (PercentChance(33))
            value = MExpression(1);
        else if (PercentChance(50))
            value = MExpression(2);
        else
            value = MExpression(0);
        if (PercentChance(33))
            value = value / MExpression(2);
        else if (PercentChance(50))
            value = MExpression(2) * value;
        if (PercentChance(50))
            value = -value;
        candidate = Simplified(value);
        return true;
    }
    if (PercentChance(50)) {
        for (int tries = 0; tries < RedrawBound(); ++tries) {
            // Each try starts again from the true answer, so changes from a rejected try do not
            // pile up.
            candidate = work.answer;
            candidate.PerturbConstantsByPercent(50, 10, 100, 0);
            candidate.Simplify(MSimplifyMode::Standard);
            if (candidate.IsValid())
                return true;
        }
        WarnExhausted("the wrong answer");
        return false;
    }
    // The range matches the bound of 7 that MakeBody puts on the true answer, so the size of a
    // choice does not give it away.
    candidate = MExpression(RandomInt(-7, 7));
    return true;
}
