// MLimitsAtKinksJumpsGenerator: the option fields and the question body.
#include "MLimitsAtKinksJumpsGenerator.h"

#include "LimitsValues.h"
#include "MLimitsAtKinksJumpsOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"
#include "SplitPiecewise.h"

#include "ExpressionValues.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <QtCore/QCoreApplication>

#include <cmath>

// Makes limit questions at a point where a function jumps or has a corner. MakeBody draws the
// point, the kind of function and the side of approach, and a builder for that kind writes the
// function and the answer and, for the kinds other than absolute value, the two one-sided values
// that centre the graph. Piecewise functions live in m_piecewise, while work.function holds only
// their name, so the row, the signature and DrawCurve all go back to that member. DrawCurve and
// the row must therefore use the state left by the same MakeBody call.
IMPLEMENT_SERIAL(MLimitsAtKinksJumpsGenerator, CObject, 1)

namespace {

using G = MLimitsAtKinksJumpsGenerator;

MTopicFieldTable MakeFields()
{
    const std::vector<CString> ranges = MLimitsGenerator::UsualRanges();
    MTopicFieldTable t{"MLimitsAtKinksJumpsGenerator", 2, {}, {}, {}};
    MLimitsGenerator::AddTypeAndLetterFields(t);
    MLimitsGenerator::AddRangeFields(t, ranges);
    MLimitsGenerator::AddGraphFields(t);
    t.Add(TopicRadio("limitSides", "IDC_RADIO_ONE_SIDED", 3, 0));
    t.Add(TopicRadio("discontinuityKind", "IDC_RADIO_NONE", 3, 0));
    t.Add(TopicFlag("absoluteValue", "IDC_CHECK_ABSOLUTE_VALUE", 1));
    t.Add(TopicFlag("greatestInteger", "IDC_CHECK_GREATEST_INTEGER", 1));
    t.Add(TopicFlag("piecewise", "IDC_CHECK_PIECEWISE", 1));
    t.Add(TopicFlag("exponential", "IDC_CHECK_EXPONENTIAL", 0));
    // The record and exchange orders differ only in the function graph, which is last in the
    // record but follows the blank graph in the exchange. A new field has to be entered in both
    // lists.
    t.recordOrder = {G::QuestionTypeField, G::VaryLettersField,     G::XValueRangeField,     G::IncludeFractionsField,
                     G::BlankGraphField,   G::LimitSidesField,      G::DiscontinuityKindField, G::AbsoluteValueField,
                     G::GreatestIntegerField, G::PiecewiseField,    G::ExponentialField,     G::FunctionGraphField};
    t.exchangeOrder = {G::QuestionTypeField, G::VaryLettersField,   G::XValueRangeField,       G::IncludeFractionsField,
                       G::BlankGraphField,   G::FunctionGraphField, G::LimitSidesField,        G::DiscontinuityKindField,
                       G::AbsoluteValueField, G::GreatestIntegerField, G::PiecewiseField,      G::ExponentialField};
    return t;
}

using LimitsValues::Truncated;

MExpression Half(const MExpression& e)
{
    // An odd number gives a fraction and an even one a whole number: 3 becomes 3/2, 4 becomes 2.
    return Simplified(e / MExpression(2));
}

// The value of a at x, simplified.
MExpression At(const MExpression& f, const MExpression& a)
{
    MExpression value;
    // The substitution names no variable, so f must contain just one.
    f.SubstituteSoleVariable(value, a);
    value.Simplify(MSimplifyMode::Standard);
    return value;
}

} // namespace

const MTopicFieldTable& MLimitsAtKinksJumpsGenerator::Fields()
{
    static const MTopicFieldTable table = MakeFields();
    return table;
}

const char* MLimitsAtKinksJumpsGenerator::TitleText()
{
    return "Limits - At Jump Discontinuities and Kinks";
}

// The starting kind is only a defined value until MakeBody picks one.
MLimitsAtKinksJumpsGenerator::MLimitsAtKinksJumpsGenerator()
    : MLimitsGenerator(Fields(), TitleText(), 617)
    , m_kind(KindAbsoluteValue)
{
    AttachTopicOptions(new MLimitsAtKinksJumpsOptions(MainWindowForDialogs()));
}

bool MLimitsAtKinksJumpsGenerator::MakeBody(MLimitsWork& work)
{
    const MTopicRecord& o = Options();
    const int r = XValueRange();
    MExpression a(RandomInt(-r, r));
    // The piecewise flag is passed twice, so it fills two of the five places. The table below must
    // keep the same order: places 2 and 3 both mean piecewise.
    const int place = PickRandomEnabledKind5(o.Int(AbsoluteValueField), o.Int(GreatestIntegerField), o.Int(PiecewiseField),
                                             o.Int(PiecewiseField), o.Int(ExponentialField));
    static const Kind kinds[] = {KindAbsoluteValue, KindGreatestInteger, KindPiecewise, KindPiecewise,
                                 KindExponential};
    m_kind = kinds[place];
    // Clears the pieces of the previous question, which would otherwise stay behind when another
    // kind is drawn.
    m_piecewise.RemoveAll();
    // Piecewise questions draw their own point later and replace this one, applying the fractions
    // option again there.
    if (o.Int(IncludeFractionsField) && PercentChance(50))
        a = Half(a);

    // Direction is -1 from the left, 1 from the right and 0 for both sides. The mixed setting
    // gives 0 half of the time and each single side a quarter.
    switch (o.Int(LimitSidesField)) {
    case 0:
        work.direction = PercentChance(50) ? -1 : 1;
        break;
    case 1:
        work.direction = 0;
        break;
    default:
        work.direction = PercentChance(50) ? 0 : (PercentChance(50) ? -1 : 1);
        break;
    }

    // The absolute-value builder does not fill these, so its graph stays centred on height 0.
    MExpression left(0), right(0);
    bool sound = true;
    switch (m_kind) {
    case KindExponential:
        sound = ExponentialFunction(work, a, left, right);
        break;
    case KindGreatestInteger:
        sound = GreatestIntegerFunction(work, a, left, right);
        break;
    case KindPiecewise:
        sound = PiecewiseFunction(work, a, left, right);
        break;
    case KindAbsoluteValue:
        sound = AbsoluteValueFunction(work, a);
        break;
    }
    if (!sound)
        return false;
    work.answer.Simplify(MSimplifyMode::Standard);
    work.point = a;

    // A point of 5/2 is cut to 2, so x runs from -6 to 10. The height is centred midway between
    // the one-sided values, which keeps both sides of a jump in view.
    const int p = Truncated(NumberOf(a).value_or(0));
    const int y0 = Truncated((NumberOf(left).value_or(0) + NumberOf(right).value_or(0)) / 2);
    work.window[0] = p - 8;
    work.window[1] = p + 8;
    work.window[2] = y0 - 8;
    work.window[3] = y0 + 8;

    MExpression limit;
    Limit(limit, work.x, a, work.function, work.direction);
    work.row = MMathList(MMathObject(limit));
    // The limit shows only the function's name, so its definition has to follow in the row as a
    // table of pieces.
    if (m_kind == KindPiecewise) {
        work.row.Add(MMathObject(", "));
        work.row.Add(MMathObject(work.function));
        work.row.Add(MMathObject(" = "));
        MMathList table;
        m_piecewise.ToMathList(table);
        work.row.Append(table);
    }
    // Two piecewise questions at the same point can show an identical limit, so the pieces
    // themselves are hashed as well.
    work.signature[0] = m_kind == KindPiecewise ? m_piecewise.Hash() : 0;
    work.signature[1] = limit.HashCode();
    work.signature[2] = work.answer.HashCode();
    return true;
}

// With p = e^(1/(x-a)) the function is c·p/(p+1) + s. From the right p grows without bound and the
// fraction tends to 1; from the left p goes to 0. No draw can fail here, so the result is true in
// all cases.
bool MLimitsAtKinksJumpsGenerator::ExponentialFunction(MLimitsWork& work, const MExpression& a, MExpression& left,
                                               MExpression& right)
{
    const MExpression d = Simplified(work.x - a, MSimplifyMode::Divided);
    // The value c is the height of the jump; at 0 both sides would agree and there would be no
    // discontinuity.
    const int c = RandomInt(-3, 3, true);
    const int s = RandomInt(-2, 2);
    const MExpression power = MExpression(CString("e")) ^ (MExpression(1) / d);
    MExpression numerator = c == 1 ? power : c == -1 ? -power : MExpression(c) * power;
    MExpression f = numerator / (power + MExpression(1));
    if (s != 0)
        f = f + MExpression(s);
    work.function = f;
    // With c = 3 and s = -1 the right side tends to 2 and the left side to -1, so the two-sided
    // limit does not exist.
    right = Simplified(MExpression(c + s));
    left = MExpression(s);
    work.answer = work.direction == 1 ? right : work.direction == -1 ? left : LimitsValues::NoLimitValue();
    return true;
}

// Draws u = k·x + m, or 1/m in place of m, until its greatest integer steps at the given point.
// The point itself is never redrawn, only the coefficients.
bool MLimitsAtKinksJumpsGenerator::GreatestIntegerFunction(MLimitsWork& work, const MExpression& a,
                                                           MExpression& left, MExpression& right)
{
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        // At the point, u is a multiple of 1/4, since the point and the constant are multiples of
        // 1/2 and k is 1, 2 or 1/2 up to sign. A shift of 1/8 thus crosses an integer only if u is
        // exactly one there.
        MExpression shift = MExpression(1) / MExpression(8);
        const int m = RandomInt(-2, 2, true);
        const MExpression mExpr = PercentChance(50) ? MExpression(1) / MExpression(m) : MExpression(m);
        int k = RandomInt(1, 2);
        if (PercentChance(50)) {
            k = -k;
            // With a negative k, u falls as x rises, so the shift changes sign to keep below on
            // the left and above on the right. For u = -x + 1 at 2 the left value is -1 and the
            // right value is -2.
            shift = -shift;
        }
        MExpression kExpr = Simplified(MExpression(k));
        if (PercentChance(50))
            kExpr = Simplified(MExpression(1) / kExpr);
        MExpression u = Simplified(kExpr * work.x + mExpr, MSimplifyMode::Divided);
        u.SortTermsByDegree();
        MExpression below, above;
        ::GreatestInteger(below, u - shift);
        ::GreatestInteger(above, u + shift);
        left = At(below, a);
        right = At(above, a);
        const double l = NumberOf(left).value_or(0), r = NumberOf(right).value_or(0);
        // Equal values mean no step at this point, and values beyond 7 either way are rejected;
        // both cases draw new coefficients.
        if (left.IsNotEqual(right) && std::fabs(l) <= 7 && std::fabs(r) <= 7) {
            ::GreatestInteger(work.function, u);
            if (work.direction == -1)
                work.answer = left;
            else if (work.direction == 1)
                work.answer = right;
            else
                work.answer = left.IsEqual(right) ? left : LimitsValues::NoLimitValue();
            return true;
        }
    }
    WarnExhausted("the greatest-integer draw");
    return false;
}

// Draws two pieces and a split point, and replaces the caller's point with that split. Where the
// pieces meet decides the case: at the split for a kink, away from it for a jump.
bool MLimitsAtKinksJumpsGenerator::PiecewiseFunction(MLimitsWork& work, MExpression& a, MExpression& left,
                                                     MExpression& right)
{
    const MTopicRecord& o = Options();
    const int r = XValueRange();
    const int kindOption = o.Int(DiscontinuityKindField);
    // Setting 1 asks for a kink, 2 mixes in three kinks to one jump, and the remaining setting
    // gives jumps.
    const bool kink = kindOption == 1 || (kindOption == 2 && PercentChance(75));
    bool found = false;
    for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
        const int c1 = RandomInt(-r, r);
        const bool halve = o.Int(IncludeFractionsField) && PercentChance(50);
        const MExpression meet = halve ? Half(MExpression(c1)) : MExpression(c1);
        if (kink) {
            a = meet;
        } else {
            int split = c1;
            bool near = false;
            for (int k = 0; k < RedrawBound() && !near; ++k) {
                // The split is moved up to 3 units from the meeting point and must stay within the
                // range. With a range of 3, a meeting point of 2 and a move of -3 give a split at
                // -1, while a move of 2 is drawn again.
                split = c1 + RandomInt(-3, 3, true);
                near = std::abs(split) <= r;
            }
            if (!near)
                continue;
            a = halve ? Half(MExpression(split)) : MExpression(split);
        }
        const int continuous = BuildSplitPiecewise(work.x, a, meet, &m_piecewise, 0, nullptr, nullptr);
        // The builder's own report is checked, so a draw is kept only when its continuity matches
        // the case wanted.
        found = kink ? continuous == 1 : continuous == 0;
    }
    if (!found) {
        WarnExhausted("the piecewise draw");
        return false;
    }
    // Sets the displayed function to the letter applied to x, such as f(x); the values below come
    // from the pieces.
    EvaluationAt(work.function, MExpression(work.letter), work.x);
    m_piecewise.ValueAtSide(work.answer, a, work.x, work.direction);
    m_piecewise.ValueAtSide(left, a, work.x, -1);
    m_piecewise.ValueAtSide(right, a, work.x, 1);
    return true;
}

// Builds a corner or a jump at the point out of one absolute value. A corner is continuous, so its
// answer is the function's value there whatever the direction; only the jump depends on the side.
bool MLimitsAtKinksJumpsGenerator::AbsoluteValueFunction(MLimitsWork& work, const MExpression& a)
{
    const MTopicRecord& o = Options();
    const int kindOption = o.Int(DiscontinuityKindField);
    const bool kink = kindOption == 1 || (kindOption == 2 && PercentChance(50));
    const bool sumForm = PercentChance(50);
    const MExpression& x = work.x;
    if (kink && sumForm) {
        bool found = false;
        for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
            const int n = RandomInt(1, 2);
            const int k = RandomInt(1, 3);
            // The absolute value is 0 at the point, which leaves n·a. With n = 2, k = 1 and a = 3
            // the answer is 6, and the slope changes from 1 to 3.
            MExpression inside = MExpression(k) * x + (-a) * MExpression(k);
            MExpression absolute;
            Abs(absolute, inside);
            work.function = Simplified(MExpression(n) * x + absolute);
            work.answer = Simplified(MExpression(n) * a);
            // Answers beyond 7 either way are drawn again: at a = 5, n = 2 gives 10 and is
            // rejected, n = 1 gives 5 and is kept.
            found = std::fabs(NumberOf(work.answer).value_or(0)) <= 7;
        }
        if (!found) {
            WarnExhausted("the absolute-value kink");
            return false;
        }
    } else if (kink) {
        const int c = RandomInXValueRange();
        MExpression absolute;
        Abs(absolute, x - a);
        work.function = Simplified((PercentChance(50) ? -absolute : absolute) + MExpression(c));
        work.answer = MExpression(c);
    } else {
        // Both quotients below equal the sign of n, which is the direction itself for x - a.
        // Reversing n reverses that sign, so base is flipped along with it.
        int base = work.direction;
        MExpression n = x - a;
        if (!PercentChance(50)) {
            n = -x + a;
            base = -base;
        }
        n.Simplify(MSimplifyMode::Standard);
        MExpression absolute;
        Abs(absolute, n);
        MExpression f = PercentChance(50) ? n / absolute : absolute / n;
        const int g = RandomInt(1, 5);
        work.function = Simplified(MExpression(g) * f);
        // With g = 4 and n = -x + a, approaching from the right makes n negative, so the answer is
        // -4. From both sides the values 4 and -4 disagree and there is no limit.
        work.answer = work.direction == 0 ? LimitsValues::NoLimitValue() : Simplified(MExpression(g * base));
    }
    return true;
}

bool MLimitsAtKinksJumpsGenerator::WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate)
{
    // Tested first, so the no-limit choice below is offered only when the answer is a legal
    // expression. Here the choices are whole numbers from -10 to 10.
    if (!work.answer.IsLegal()) {
        candidate = MExpression(RandomInt(-10, 10));
        return true;
    }
    // Only a two-sided question gets this choice, as its second one.
    if (work.direction == 0 && counter == 2) {
        candidate = LimitsValues::NoLimitValue();
        return true;
    }
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        candidate = work.answer;
        candidate.PerturbConstantsByPercent(50, 10, 100, 0);
        candidate.Simplify(MSimplifyMode::Standard);
        // A perturbed answer that is no longer valid is discarded and another is made from the
        // original answer.
        if (candidate.IsValid())
            return true;
    }
    WarnExhausted("the wrong answer");
    return false;
}

void MLimitsAtKinksJumpsGenerator::DrawCurve(const MLimitsWork& work, MGeometryGraph& graph, bool answerGraph)
{
    // For a piecewise question work.function is just a name applied to x, so the curve has to be
    // drawn from the pieces.
    if (m_kind == KindPiecewise)
        m_piecewise.GraphOn(graph, CurveColour(answerGraph));
    else
        MLimitsGenerator::DrawCurve(work, graph, answerGraph);
}
