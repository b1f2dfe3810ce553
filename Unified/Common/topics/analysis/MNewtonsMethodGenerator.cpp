// MNewtonsMethodGenerator: the option fields, the functions and their zeros, the guesses, the runs of
// Newton's method and the wrong choices.
#include "MNewtonsMethodGenerator.h"

#include "MNewtonsMethodOptions.h"
#include "MTopicFieldTable.h"
#include "TopicRows.h"

#include "CriticalPoints.h"
#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"

#include "ExpressionValues.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "NewtonZeros.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Makes questions on Newton's method: zeros of a function, intersections of two curves, or a
// positive root of an integer. All three are reduced to one function F, held in m_target, whose
// zeros are the answers; for intersections it is f - g. MakeQuestion draws functions until
// ScanZeros, ZerosFit and RunNewton succeed in that order, since each reads what the one before
// left in m_zeros, m_guesses and m_answers. It then lays out the question, the optional graph and
// the answer from those members. NextWrongChoice later shifts the values still in m_answers, so
// they must stay as the last question left them.
IMPLEMENT_SERIAL(MNewtonsMethodGenerator, CObject, 1)

namespace newtons_method_generator {

using G = MNewtonsMethodGenerator;

// The scan's window, grid, rounding and the |F| below which it starts Newton's method.
constexpr double kScanFrom = -8;
constexpr double kScanTo = 8;
constexpr double kScanStep = 0.05;
constexpr double kScanLimit = 1.0;
constexpr double kZeroRounding = 0.0001;

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MNewtonsMethodGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    t.Add(TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0));
    t.Add(TopicRadio("problemKind", "IDC_RADIO_ZEROS", 3, 0));
    // Read by MakeQuestion as 0 for one zero, 1 for two, and 2 for a fresh choice between one and
    // two with each question.
    t.Add(TopicRadio("numZeros", "IDC_RADIO_ONE", 3, 0));
    // Value 0 shows the guesses and value 1 withholds them. Withholding them also switches the
    // question to approximate mode, see IsApproximateMode.
    t.Add(TopicRadio("provideGuess", "IDC_RADIO_YES_GUESS", 2, 0));
    // Value 0 means two steps, 1 means three, and 2 means running until successive values differ
    // by less than 0.001. Approximate mode ignores this field.
    t.Add(TopicRadio("iterate", "IDC_RADIO_TWO_TIMES", 3, 0));
    return t;
}

MExpression SinOf(const MExpression& x)
{
    MExpression r;
    Sin(r, x);
    return r;
}

MExpression CosOf(const MExpression& x)
{
    MExpression r;
    Cos(r, x);
    return r;
}

// A degree drawn among the flagged ones of 0 .. 5.
int DrawDegree(int d3, int d4, int d5)
{
    return PickRandomEnabledKind6(0, 0, 0, d3, d4, d5);
}

// c from {0, 2, 3}.
int DrawZeroTwoThree()
{
    return PickRandomEnabledKind4(1, 0, 1, 1);
}

} // namespace newtons_method_generator

const MTopicFieldTable& MNewtonsMethodGenerator::Fields()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and the constructor can pass it to the base class before any member exists.
    static const MTopicFieldTable table = newtons_method_generator::MakeFields();
    return table;
}

const char* MNewtonsMethodGenerator::TitleText()
{
    return "Applications of Differentiation - Newton's Method";
}

MNewtonsMethodGenerator::MNewtonsMethodGenerator()
    : MTopicGenerator(Fields(), 655, TitleText())
    , m_variable("x")
    , m_name("y")
    , m_secondName("y")
{
    AttachTopicOptions(new MNewtonsMethodOptions(MainWindowForDialogs()));
}

// Without a given guess, students may start anywhere, so a fixed number of steps has no single
// result. In this mode RunNewton runs to a tolerance of 0.0001 and rounds to four decimals, and
// the answer and the wrong choices both start with "~ ". Intersections and roots use it even when
// guesses are shown. The callers must agree on this test, or the answer and the choices would
// differ in form.
bool MNewtonsMethodGenerator::IsApproximateMode() const
{
    const MTopicRecord& o = Options();
    return o.Int(ProvideGuessField) == 1 || o.Int(ProblemKindField) == IntersectionsKind
           || o.Int(ProblemKindField) == RootKind;
}

CString MNewtonsMethodGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    const int kind = o.Int(ProblemKindField);
    // The inherited text survives only if the kind is none of the three handled below.
    CString d = m_directions;
    if (kind == ZerosKind) {
        if (o.Int(ProvideGuessField) == 1)
            d = "Use Newton's Method to approximate the real zeros of each function.";
        else if (o.Int(IterateField) == 0)
            d = "Use two iterations of Newton's Method to approximate the real zeros of each function.";
        else if (o.Int(IterateField) == 1)
            d = "Use three iterations of Newton's Method to approximate the real zeros of each function.";
        else
            d = "Use Newton's Method to approximate the real zeros of each function.  Continue until two "
                "successive approximations differ by less than 0.001.";
    } else if (kind == IntersectionsKind) {
        d = "Use Newton's Method to approximate the [x]-coordinates where the two functions intersect.";
    } else if (kind == RootKind) {
        d = "For each problem, use Newton's Method to approximate the positive root.";
    }
    if (o.Int(ProvideGuessField) == 0) {
        if (o.Int(NumZerosField) != 0 && kind != RootKind)
            d += "  Use the provided initial guesses.";
        else
            d += "  Use the provided initial guess.";
    }
    // The graph sentences are appended last. A zeros or intersections question whose curves are
    // already drawn gets no extra sentence, while a root question does, because its function is
    // not written in the question.
    if (o.Int(BlankGraphField)) {
        if (!o.Int(FunctionGraphField)) {
            if (kind == RootKind)
                d += "  You may use the provided graph to sketch the function needed to find the root.";
            else if (kind == IntersectionsKind)
                d += "  You may use the provided graph to sketch the two functions.";
            else
                d += "  You may use the provided graph to sketch the function.";
        } else if (kind == RootKind) {
            d += "  The graph shows the function needed to find the root.";
        }
    }
    return ApplyDirections(d, TitleText());
}

// ---------------------------------------------------------------- the functions

void MNewtonsMethodGenerator::DrawTrigonometricPair(MExpression& f, MExpression& g) const
{
    const MExpression& x = m_variable;
    const MExpression two(2);
    // m_zerosWanted is the count less one, so 0 asks for a pair that meets once. The chances below
    // are nested, each applying to what the earlier ones left: 12% for the first form, then 25% of
    // the remaining 88%, which is 22%, and about 22% for each of the other three.
    if (m_zerosWanted == 0) {
        if (PercentChance(12)) {
            const int a = RandomInt(2, 3);
            const int b = RandomInt(2, 3);
            f = newtons_method_generator::CosOf(MExpression(a) * x);
            g = PercentChance(50) ? MExpression(-b) * x : MExpression(b) * x;
        } else if (PercentChance(25)) {
            // The sine's slope stays within -1 and 1, so its difference from a line of slope 1 or
            // -1 does not change direction, and the two cross exactly once. The cosine with a line
            // below works the same way.
            const MExpression c(RandomInt(-2, 2, true));
            f = newtons_method_generator::SinOf(x);
            g = PercentChance(50) ? (-x) - c : x - c;
        } else if (PercentChance(33)) {
            const MExpression c(newtons_method_generator::DrawZeroTwoThree());
            f = newtons_method_generator::CosOf(x);
            g = PercentChance(50) ? ((-x) - c) + two : (x - c) + two;
        } else if (PercentChance(50)) {
            const MExpression c(newtons_method_generator::DrawZeroTwoThree());
            f = newtons_method_generator::CosOf(x);
            g = PercentChance(50) ? (-(x ^ MExpression(3)) - c) + two : ((x ^ MExpression(3)) - c) + two;
        } else {
            const MExpression c(RandomInt(-2, 2, true));
            f = newtons_method_generator::SinOf(x);
            g = PercentChance(50) ? -(x ^ MExpression(3)) - c : (x ^ MExpression(3)) - c;
        }
        return;
    }
    // Two crossings come from a parabola. For cos(x) and x^2 - c with c from 0 to 2, the
    // difference is 1 + c at x = 0 and negative far out on both sides, so there is one zero on
    // each side, at about -0.824 and 0.824 when c is 0.
    if (PercentChance(50)) {
        f = newtons_method_generator::CosOf(x);
        g = (x ^ two) - MExpression(RandomInt(0, 2));
    } else if (PercentChance(50)) {
        f = newtons_method_generator::SinOf(x);
        g = -(x ^ two) + MExpression(RandomInt(1, 3));
    } else {
        f = newtons_method_generator::SinOf(x);
        g = (x ^ two) - MExpression(RandomInt(1, 3));
    }
}

// For a zeros question this writes m_target directly and leaves f and g alone; DrawFunctions
// copies the target into f afterwards. For intersections it draws both curves and derives the
// target from them. The number of zeros is not settled here: the degrees only make it likely, and
// ZerosFit decides.
bool MNewtonsMethodGenerator::DrawPolynomialTarget(int kind, MExpression& f, MExpression& g)
{
    using newtons_method_generator::DrawDegree;
    const bool two = m_zerosWanted == 1;
    if (kind == ZerosKind) {
        // A quartic for two zeros, and a cubic or quintic for one, because an odd degree
        // guarantees at least one real zero.
        if (two)
            return RandomPolynomialOfDegree(4, m_variable, m_target, 0, 5, 0);
        return RandomPolynomialOfDegree(DrawDegree(1, 0, 1), m_variable, m_target, 0, 0, 0);
    }
    for (int draw = 0; draw < RedrawBound(); ++draw) {
        bool built = RandomPolynomialOfDegree(two ? DrawDegree(1, 1, 0) : DrawDegree(1, 1, 1), m_variable, f, 1, 5, 0);
        // The call stands before "&& built", so g is drawn even when f failed.
        built = RandomPolynomialOfDegree(two ? 4 : DrawDegree(1, 0, 1), m_variable, g, 2, 5, 0) && built;
        if (!built)
            continue;
        // Flipping both signs turns the curves over without moving their crossings, since f = g
        // exactly when -f = -g.
        if (PercentChance(50)) {
            f = Simplified(-f, MSimplifyMode::Divided);
            g = Simplified(-g, MSimplifyMode::Divided);
        }
        m_target = Simplified(f - g);
        // If f and g differ by a constant, everything with the variable cancels and there is
        // nothing to solve, so the pair is drawn again.
        if (m_target.CountVariables(true, true) > 0)
            return true;
    }
    return false;
}

bool MNewtonsMethodGenerator::DrawFunctions(int kind, MExpression& f, MExpression& g)
{
    const MExpression& x = m_variable;
    m_trigonometric = false;
    if (kind == RootKind) {
        const int n = RandomInt(2, 5);
        // The flags switch on the values 2, 3, 5, 6 and 7 for a square root, and 4 as well for
        // higher roots. The square root of 4 would be the integer 2, while the cube, fourth and
        // fifth roots of 4 are irrational.
        const int k = n == 2 ? PickRandomEnabledKind8(0, 0, 1, 1, 0, 1, 1, 1) : PickRandomEnabledKind8(0, 0, 1, 1, 1, 1, 1, 1);
        m_target = Simplified((x ^ MExpression(n)) - MExpression(k));
        f = m_target;
        // The radical the question shows.
        g = MExpression();
        Root(g, MExpression(n), MExpression(k));
        return true;
    }
    // A third of the zeros and intersections questions drawn here are trigonometric. The target is
    // formed before f and g are simplified for display, and for a zeros question it is the target,
    // f - g, that is shown.
    if (PercentChance(33)) {
        m_trigonometric = true;
        DrawTrigonometricPair(f, g);
        m_target = Simplified(f - g);
        f.Simplify(MSimplifyMode::Standard);
        g.Simplify(MSimplifyMode::Standard);
        return true;
    }
    if (!DrawPolynomialTarget(kind, f, g))
        return false;
    if (kind == ZerosKind)
        f = m_target;
    return true;
}

// Collects the zeros of target between -8 and 8 in two passes over one grid, Newton's method first
// and changes of sign second, then sorts them. RunNewton relies on that order to tell the left
// zero of a pair from the right one.
void MNewtonsMethodGenerator::ScanZeros(const MExpression& target, MSolutionSet& zeros)
{
    using namespace newtons_method_generator;
    std::vector<double> grid;
    FindZerosByNewtonOnGrid(target, zeros, kScanFrom, kScanTo, kZeroRounding, kScanStep, kScanLimit, &grid);
    // Newton's method starts only where |F| <= 1, so a steep crossing (F(-4) = 2, F(-3.95) = -3.09) is
    // passed over: every change of sign between two grid points is a zero too, found by bisection.
    const char letter = target.SoleVariable();
    // The values Newton's method read on the same grid, when it read them with the same letter.
    if (target.SoleVariableOr(0) != letter)
        grid.clear();
    // Shared by exact hits and bisection. Two values one rounding unit apart, such as 1.3247 and
    // 1.3248, count as one zero because the limit is 0.00015; without this, one crossing could be
    // counted twice and the draw refused.
    auto add = [&zeros](double z) {
        const double rounded = RoundToMultiple(z, kZeroRounding);
        for (int i = 0; i < zeros.GetCount(); ++i) {
            MExpression known;
            double value = 0;
            // The same zero, reached by Newton's method and rounded the other way.
            if (zeros.GetValue(i, known) && NumberOf(known, value) && std::fabs(value - rounded) < 1.5 * kZeroRounding)
                return;
        }
        zeros.AddSolution(MExpression(rounded), 1);
    };
    double a = 0, fa = 0;
    bool previous = false;
    for (int k = 0;; ++k) {
        // Computed from k instead of adding the step repeatedly, so rounding errors do not pile up
        // and k still matches the index into grid. The values run from k = 0 to k = 320.
        const double x = kScanFrom + k * kScanStep;
        if (!(x <= kScanTo))
            break;
        double fx = 0;
        const bool valued = size_t(k) < grid.size() ? std::isfinite(fx = grid[size_t(k)])
                                                    : target.Evaluate(fx, letter, x) && std::isfinite(fx);
        // A point without a finite value breaks the chain, so no bracket reaches across a gap in
        // the domain.
        if (!valued) {
            previous = false;
            continue;
        }
        // A grid point that hits the zero exactly is added here. On the next point fa is 0, which
        // the test below excludes, so the same zero is not searched for again.
        if (fx == 0) {
            add(x);
        } else if (previous && fa != 0 && (fa < 0) != (fx < 0)) {
            double low = a, high = x, fLow = fa;
            // Sixty halvings take the 0.05 bracket below the resolution of a double, so the loop
            // is bounded and usually ends early through the breaks. The sign at low stays equal to
            // that of fLow, which keeps the crossing between low and high.
            for (int step = 0; step < 60; ++step) {
                const double middle = 0.5 * (low + high);
                double fm = 0;
                if (!target.Evaluate(fm, letter, middle) || !std::isfinite(fm))
                    break;
                // A step that leaves the bracket as it was is repeated by every step left: they are not made.
                if ((fm < 0) == (fLow < 0)) {
                    if (SameBits(middle, low) && SameBits(fm, fLow))
                        break;
                    low = middle;
                    fLow = fm;
                } else {
                    if (SameBits(middle, high))
                        break;
                    high = middle;
                }
            }
            double fz = 0;
            const double z = 0.5 * (low + high);
            // A change of sign across a pole is no zero.
            if (target.Evaluate(fz, letter, z) && std::fabs(fz) <= 1e-6 * std::max({1.0, std::fabs(fa), std::fabs(fx)}))
                add(z);
        }
        a = x;
        fa = fx;
        previous = true;
    }
    zeros.Sort();
}

// Decides from the scan alone whether a draw is usable, before any run of Newton's method. A root
// question needs one or more zeros, as an even power brings a negative one too; the other kinds
// need exactly m_zerosWanted + 1.
bool MNewtonsMethodGenerator::ZerosFit(int kind, const MExpression& f) const
{
    const int count = m_zeros.GetCount();
    // Only zeros where F changes sign: at a double zero (the curves touch) Newton's method creeps and its
    // fourth decimal place is not to be trusted.
    const char letter = m_variable.SoleVariable();
    for (int i = 0; i < count; ++i) {
        MExpression z;
        m_zeros.GetValue(i, z);
        double at = 0, left = 0, right = 0;
        // F is read 0.001 to each side and the product must be negative. Written as a negation,
        // the test also refuses a product that is zero or not a number.
        if (!NumberOf(z, at) || !m_target.Evaluate(left, letter, at - 0.001)
            || !m_target.Evaluate(right, letter, at + 0.001) || !(left * right < 0))
            return false;
    }
    if (kind == RootKind)
        return count >= 1;
    if (count != m_zerosWanted + 1)
        return false;
    // The scan does not check the trigonometric pairs' count; that test does. Polynomials also need
    // zeros that are no integers, apart, and (intersections) points inside the window.
    if (m_trigonometric)
        return true;
    for (int i = 0; i < count; ++i) {
        MExpression z;
        m_zeros.GetValue(i, z);
        if (z.IsInteger())
            return false;
        if (kind == IntersectionsKind && !PointFitsWindow(f, z, 4))
            return false;
    }
    if (count == 2) {
        MExpression a, b;
        m_zeros.GetValue(0, a);
        m_zeros.GetValue(1, b);
        MExpression distance;
        Abs(distance, a - b);
        // Two polynomial zeros must lie at least 2 apart: -0.5 and 1.4 are refused, -0.7 and 1.4
        // pass.
        if (IsNumericallyLess(distance, MExpression(2)))
            return false;
    }
    return true;
}

// Places a guess beside each zero, runs Newton's method from it and stores the results in
// m_answers. It returns false, and the caller draws new functions, when a run fails, settles
// elsewhere, repeats an answer or leaves the wrong number of them.
bool MNewtonsMethodGenerator::RunNewton(int kind)
{
    const MTopicRecord& o = Options();
    const bool approximate = IsApproximateMode();
    const int count = m_zeros.GetCount();
    m_guesses.clear();
    std::vector<double> besideZero;
    for (int i = 0; i < count; ++i) {
        MExpression z;
        m_zeros.GetValue(i, z);
        // The guess lies between 1/6 and 1/4 from the zero before rounding to one decimal. A zero
        // at 1.3247 with an offset of 1/5 gives 1.5 above or 1.1 below. With two zeros the left
        // guess goes below and the right one above, so both lie outside the pair.
        const MExpression offset = MExpression(1) / MExpression(RandomInt(4, 6));
        const bool above = count == 1 ? PercentChance(50) : i > 0;
        MExpression guess = above ? z + offset : z - offset;
        if (!guess.EvaluateAndRoundToMultiple(0.1))
            return false;
        guess.Simplify(MSimplifyMode::Standard);
        double value = 0;
        if (!NumberOf(guess, value))
            return false;
        // For x^2 - 5 the zero at -2.2361 is dropped here, since the question asks for the
        // positive root.
        if (kind == RootKind && value < 0)
            continue;
        bool known = false;
        for (double earlier : m_guesses)
            known = known || earlier == value;
        // A repeated guess is skipped, not refused here; the missing answer then fails the count
        // at the end.
        if (known)
            continue;
        double zero = 0;
        NumberOf(z, zero);
        // The two vectors are filled together, so index i pairs a guess with its zero in the check
        // below.
        m_guesses.push_back(value);
        besideZero.push_back(zero);
    }

    double tolerance = 0.001;
    // Zero steps stands for a run governed by the tolerance. Approximate mode leaves it at 0,
    // whatever the iteration field says.
    int steps = 0;
    if (approximate)
        tolerance = 0.0001;
    else if (o.Int(IterateField) == 0)
        steps = 2;
    else if (o.Int(IterateField) == 1)
        steps = 3;
    m_answers.clear();
    for (size_t i = 0; i < m_guesses.size(); ++i) {
        double x = m_guesses[i];
        // A run that fails stops anywhere; its value is no answer.
        if (!m_target.NewtonIterate(m_derivative, x, tolerance, steps) || !std::isfinite(x))
            return false;
        // A run meant to settle must settle on the zero its guess stands beside.
        if (steps == 0 && std::fabs(x - besideZero[i]) > 0.01)
            return false;
        if (approximate) {
            // The rounded value is read back into x, so 1.324718 becomes 1.3247 and the comparison
            // with earlier answers works on what will be shown.
            MExpression rounded(x);
            if (!rounded.EvaluateAndRound(10000) || !NumberOf(rounded, x))
                return false;
        }
        if (kind == RootKind && !(x > 0))
            continue;
        for (double earlier : m_answers) {
            if (earlier == x)
                return false;
        }
        m_answers.push_back(x);
    }
    const size_t wanted = kind == RootKind ? 1 : size_t(m_zerosWanted + 1);
    return m_answers.size() == wanted;
}

// ---------------------------------------------------------------- the question

bool MNewtonsMethodGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    int kind = o.Int(ProblemKindField);
    // A stored kind outside the known range is treated as a zeros question.
    if (kind < ZerosKind || kind > RootKind)
        kind = ZerosKind;
    const int numZeros = o.Int(NumZerosField);
    m_zerosWanted = numZeros == 0 ? 0 : (numZeros == 2 ? RandomInt(0, 1) : 1);
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    CString letter;
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &letter);
    m_name = m_functionNotation ? "f" : "y";
    m_secondName = m_functionNotation ? "g" : "y";
    const char v = m_variable.SoleVariable();

    MExpression f, g;
    bool found = false;
    // Each draw starts from empty results, so nothing from a refused draw reaches the question.
    // The loop ends at the first accepted draw or at the redraw bound.
    for (int draw = 0; draw < RedrawBound() && !found; ++draw) {
        m_zeros.Clear();
        m_guesses.clear();
        m_answers.clear();
        if (!DrawFunctions(kind, f, g))
            continue;
        // Differentiate works in place, so it is given a copy and m_target stays whole for the
        // scan.
        m_derivative = m_target;
        if (m_derivative.Differentiate(v, 0) == 0)
            continue;
        // Set before the scan and the runs, so that the displayed functions, F and its derivative
        // all carry the same angle setting.
        if (m_trigonometric) {
            f.SetDisplayOption(AngleRadians);
            g.SetDisplayOption(AngleRadians);
            m_target.SetDisplayOption(AngleRadians);
            m_derivative.SetDisplayOption(AngleRadians);
        }
        ScanZeros(m_target, m_zeros);
        // The cheaper check goes first, and RunNewton is skipped when the zeros do not fit.
        found = ZerosFit(kind, f) && RunNewton(kind);
    }
    if (!found) {
        WarnExhausted("the functions");
        return false;
    }

    MVerticalList rows;
    // A root question shows just the radical held in g; finding the function x^n - k is left to
    // the student.
    if (kind == RootKind) {
        rows.AddRow(MMathList(MMathObject(g)));
    } else if (kind == IntersectionsKind) {
        rows.AddRow(FunctionDefinitionRow(m_functionNotation, m_name, m_variable, f));
        rows.AddRow(FunctionDefinitionRow(m_functionNotation, m_secondName, m_variable, g));
    } else {
        rows.AddRow(FunctionDefinitionRow(m_functionNotation, m_name, m_variable, m_target));
    }
    if (o.Int(ProvideGuessField) == 0) {
        MMathList guessRow(MMathObject(m_guesses.size() <= 1 ? "Guess: " : "Guesses: "));
        for (size_t i = 0; i < m_guesses.size(); ++i) {
            if (i > 0)
                guessRow.Add(MMathObject(", "));
            guessRow.Add(MMathObject(MExpression(m_guesses[i])));
        }
        rows.AddRow(guessRow);
    }
    draft.question = MMathList(MMathObject(rows));

    if (o.Int(BlankGraphField)) {
        MTopicGraph plane;
        plane.xAxisName = CString(v);
        plane.yAxisName = m_functionNotation && kind == ZerosKind ? YAxisName(true, m_name, m_variable)
                                                                   : CString(m_functionNotation ? "y" : m_name);
        if (m_trigonometric) {
            plane.window[0] = plane.window[2] = -4;
            plane.window[1] = plane.window[3] = 4;
            plane.xTickType = 3;
        }
        plane.curveOnQuestion = o.Int(FunctionGraphField) != 0;
        const MExpression first = kind == IntersectionsKind ? f : m_target;
        const MExpression second = g;
        const bool pair = kind == IntersectionsKind;
        // The lambda holds its own copies of the functions, so drawing does not depend on the
        // locals f and g still existing.
        AttachGraph(question, plane, [first, second, pair](MGeometryGraph& graph, bool answerColours) {
            DrawFunctionCurve(graph, first, answerColours);
            if (pair)
                DrawFunctionCurve(graph, second, answerColours);
        });
    }

    MMathList answerRow;
    if (IsApproximateMode())
        answerRow.Add(MMathObject("~ "));
    for (size_t i = 0; i < m_answers.size(); ++i) {
        if (i > 0)
            answerRow.Add(MMathObject(", "));
        answerRow.Add(MMathObject(MExpression(m_answers[i])));
    }
    MVerticalList answerRows;
    answerRows.AddRow(answerRow);
    draft.answer = MMathList(MMathObject(answerRows));
    // The hash is taken from F, so two intersection pairs with the same difference share a
    // signature.
    draft.signature[0] = m_target.HashCode();
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    // While the counter is negative, NextWrongChoice adds no extra digit, which gives the plain
    // shifted values the first thirty attempts.
    draft.firstCounter = -30;
    return true;
}

// Shifts each answer up or down by its own random amount and keeps the layout of the right answer.
// It does not compare the result with the answer or with earlier choices, and it always reports a
// candidate.
bool MNewtonsMethodGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    const MTopicRecord& o = Options();
    const bool approximate = IsApproximateMode();
    double divisor = 1000;
    int low = 5, high = 20;
    // The shift is 0.015 to 0.03 in approximate mode, 0.0005 to 0.002 for three steps or a run to
    // tolerance, and 0.005 to 0.02 for two steps. An approximate 1.3247 with a draw of 22 becomes
    // 1.3467 or 1.3027.
    if (approximate) {
        low = 15;
        high = 30;
    } else if (o.Int(IterateField) == 1 || o.Int(IterateField) == 2) {
        divisor = 10000;
    }
    MMathList row;
    if (approximate)
        row.Add(MMathObject("~ "));
    for (size_t i = 0; i < m_answers.size(); ++i) {
        const double step = RandomInt(low, high) / divisor;
        MExpression moved(PercentChance(50) ? m_answers[i] + step : m_answers[i] - step);
        // Rounded to four decimals like the real answers, so the number of digits does not give
        // the right choice away.
        if (approximate)
            moved.EvaluateAndRound(10000);
        if (i > 0)
            row.Add(MMathObject(", "));
        row.Add(MMathObject(moved));
    }
    // From the 31st to the 98th attempt a digit follows, so that choices still differ.
    if (counter >= 0 && counter <= 67)
        row.Add(MMathObject(MExpression(RandomInt(1, 10))));
    // The row is wrapped in a vertical list just as MakeQuestion wraps the answer, so right and
    // wrong choices have the same structure.
    MVerticalList rows;
    rows.AddRow(row);
    candidate = MMathList(MMathObject(rows));
    return true;
}
