// MIntegrationMVTGenerator: the option fields, the average, the values of c, the rows, the graph and
// the wrong answers.
#include "MIntegrationMVTGenerator.h"

#include "MIntegrationGenerator.h"
#include "MIntegrationMVTOptions.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MPiecewiseFunction.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

IMPLEMENT_SERIAL(MIntegrationMVTGenerator, CObject, 1)

namespace integration_mvt_generator {

using G = MIntegrationMVTGenerator;

// Asking for values of c leaves only the kinds that have them; "Linear" when none is left.
void MendKinds(MTopicRecord& r)
{
    bool any = false;
    for (int kind = 0; kind < IntegrandKindCount; ++kind) {
        const int field = G::FirstKindField + MDefiniteIntegrandBuilder::KindField(kind);
        if (r.Int(G::FindField) != G::FindAverage && !G::HasValuesOfC(kind))
            r.SetInt(field, 0);
        any = any || r.Int(field) != 0;
    }
    if (!any)
        r.SetInt(G::FirstKindField + MDefiniteIntegrandBuilder::KindField(IntegrandLinear), 1);
}

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationMVTGenerator", 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicRadio("find", "IDC_RADIO_AVERAGE", 3, 0));
    MDefiniteIntegrandBuilder::AddKindFields(t, 2);
    t.Add(MIntegrationDefiniteGenerator::BlankGraphField());
    MTopicField function = MIntegrationDefiniteGenerator::FunctionGraphField("IDC_CHECK_FUNCTION2");
    // A set stored before the second box had one graph, which showed the function.
    function.sinceVersion = 2;
    function.migrateFrom = G::BlankGraphField;
    t.Add(function);
    t.Add(TopicHidden("reserved", 0));
    t.recordOrder = t.MemoryOrderMoving(G::FunctionGraphField);
    t.mend = MendKinds;
    return t;
}

// The values joined by ", ", each exact with its decimal.
MMathList ValuesRow(const std::vector<MExpression>& values)
{
    MMathList row;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            row.Add(MMathObject(", "));
        row.Append(MIntegrationDefiniteGenerator::ValueRow(values[i]));
    }
    return row;
}

// A made-up value near an end of the interval, for a wrong average none of whose values lies in it.
MExpression NearAnEnd(const MExpression& a, const MExpression& b)
{
    double av = 0, bv = 0;
    a.Evaluate(av, 0, 0);
    b.Evaluate(bv, 0, 0);
    const MExpression A(int(std::trunc(av))), B(int(std::trunc(bv)));
    const auto part = [](int n) { return MExpression(1) / MExpression(n); };
    MExpression t;
    if (PercentChance(16))
        t = A + part(4);
    else if (PercentChance(20))
        t = B - part(4);
    else if (PercentChance(25))
        t = A + part(2);
    else if (PercentChance(33))
        t = A + part(3);
    else if (PercentChance(50))
        t = B - part(2);
    else
        t = B - part(3);
    return Simplified(t);
}

} // namespace integration_mvt_generator

const MTopicFieldTable& MIntegrationMVTGenerator::Fields()
{
    static const MTopicFieldTable table = integration_mvt_generator::MakeFields();
    return table;
}

const char* MIntegrationMVTGenerator::TitleText()
{
    return "Definite Integration - Mean Value Theorem";
}

bool MIntegrationMVTGenerator::HasValuesOfC(int kind)
{
    switch (kind) {
    case IntegrandQuadratic:
    case IntegrandRational:
    case IntegrandRationalExponent:
    case IntegrandRationalExponentSubs:
    case IntegrandRationalSubs:
    case IntegrandLinear:
        return true;
    default:
        return false;
    }
}

MIntegrationMVTGenerator::MIntegrationMVTGenerator()
    : MIntegrationDefiniteGenerator(Fields(), 640, TitleText())
{
    AttachTopicOptions(new MIntegrationMVTOptions(MainWindowForDialogs()));
}

CString MIntegrationMVTGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions;
    switch (o.Int(FindField)) {
    case FindAverage:
        directions = "For each problem, find the average value of the function over the given interval.";
        break;
    case FindValuesOfC:
        directions = "For each problem, find the values of [c] that satisfy the Mean Value Theorem for Integrals.";
        break;
    default:
        directions = "For each problem, find the average value of the function over the given interval.  Then, find "
                     "the values of [c] that satisfy the Mean Value Theorem for Integrals.";
        break;
    }
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

bool MIntegrationMVTGenerator::AsksForC() const
{
    return Options().Int(FindField) != FindAverage && HasValuesOfC(m_work.integrand.kind);
}

bool MIntegrationMVTGenerator::ShowsOnlyAverage() const
{
    return m_work.integrand.Split() || !AsksForC();
}

std::vector<MExpression> MIntegrationMVTGenerator::ValuesAtLevel(const MDefiniteIntegrand& w,
                                                                 const MExpression& level)
{
    using namespace integration_mvt_generator;
    std::vector<MExpression> inside;
    const MExpression e = Simplified(w.f - level);
    MSolutionSet all;
    if (!e.SolveEqualsZero(all))
        return inside;
    all.RemoveNonReal();
    all.Sort();
    for (int i = 0; i < all.GetCount(); ++i) {
        MExpression t;
        if (!all.GetValue(i, t))
            continue;
        if ((IsNumericallyLess(w.a, t) && IsNumericallyLess(t, w.b)) || t.IsEqual(w.b) || t.IsEqual(w.a))
            inside.push_back(t);
    }
    return inside;
}

MMathList MIntegrationMVTGenerator::AnswerRows(const MExpression& average, const std::vector<MExpression>& c) const
{
    using namespace integration_mvt_generator;
    MVerticalList rows;
    if (ShowsOnlyAverage()) {
        rows.AddRow(ValueRow(average));
    } else if (Options().Int(FindField) == FindValuesOfC) {
        rows.AddRow(ValuesRow(c));
    } else {
        MMathList first(MMathObject("Average value of function: "));
        first.Append(ValueRow(average));
        rows.AddRow(first);
        MMathList second(MMathObject("Values that satisfy MVT: "));
        second.Append(ValuesRow(c));
        rows.AddRow(second);
    }
    return MMathList(MMathObject(rows));
}

bool MIntegrationMVTGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace integration_mvt_generator;
    const MTopicRecord& o = Options();
    const bool asksForC = o.Int(FindField) != FindAverage;
    MExpression x;
    PickVariableAndFunctionLetters(1, o.Int(VaryLettersField), &x, &m_letter);
    // A record that asks for c with a kind that has none (a damaged file) draws only kinds that have.
    bool allowed[IntegrandKindCount];
    for (int kind = 0; kind < IntegrandKindCount; ++kind)
        allowed[kind] = !asksForC || HasValuesOfC(kind);
    const int kind = MDefiniteIntegrandBuilder::PickKind(o, FirstKindField, allowed);
    const MDefiniteIntegrandBuilder builder(MIntegrandRules{2, asksForC, true}, RedrawBound());

    bool sound = false;
    for (int tries = 0; tries < RedrawBound() && !sound; ++tries) {
        m_work = MMeanValueWork();
        if (!builder.Build(kind, x, m_work.integrand))
            break;
        const MDefiniteIntegrand& w = m_work.integrand;
        m_work.average = Simplified(w.V / (w.b - w.a));
        if (!m_work.average.Evaluate(m_average, 0, 0) || !std::isfinite(m_average))
            continue;
        if (HasValuesOfC(kind))
            m_work.c = ValuesAtLevel(w, m_work.average);
        // The theorem promises a value of c: a list without one would be a wrong answer.
        sound = !(asksForC && m_work.c.empty());
    }
    const MDefiniteIntegrand& w = m_work.integrand;

    const MExpression fx = MDefiniteIntegrandBuilder::FunctionOf(m_letter, x);
    MMathList row;
    if (w.Piecewise() && w.piecewise) {
        row.Add(MMathObject(fx));
        row.Add(MMathObject(", "));
        row.Add(MMathObject(fx));
        row.Add(MMathObject(" = "));
        MMathList pieces;
        w.piecewise->ToMathList(pieces);
        row.Append(pieces);
    } else {
        row.Add(MMathObject(MEquation(fx, w.f)));
    }
    row.Add(MMathObject(";  ["));
    row.Add(MMathObject(w.a));
    row.Add(MMathObject(", "));
    row.Add(MMathObject(w.b));
    row.Add(MMathObject("]"));
    MVerticalList rows;
    rows.AddRow(row);
    draft.question = MMathList(MMathObject(rows));
    if (!sound) {
        WarnExhausted("the function and interval");
        return false;
    }

    draft.answer = AnswerRows(m_work.average, m_work.c);
    m_offeredC.clear();
    StartChoiceValues(m_average);
    FinishIntegrandDraft(question, draft, w, m_letter);
    return true;
}

bool MIntegrationMVTGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace integration_mvt_generator;
    MExpression wrong;
    double value = 0;
    // Not a number, or the answer's average again: no candidate; the frame counts the draw.
    if (!WrongValue(counter, m_work.average, m_average, 1, wrong, value))
        return true;
    // Two averages written apart may be one number ("ln 4 − 2 ln 2" and "0"). Where the choices show
    // values of c, the check of those below refuses the repeat.
    if (ShowsOnlyAverage() && !TakeChoiceValue(value))
        return true;
    std::vector<MExpression> c;
    if (AsksForC()) {
        const MDefiniteIntegrand& w = m_work.integrand;
        c = ValuesAtLevel(w, wrong);
        if (c.empty())
            c.push_back(NearAnEnd(w.a, w.b));
        // A made-up value may be a right one (the midpoint of a line's interval), and two wrong
        // averages may make up the same: such a choice would read as half right, or as another.
        std::vector<double> values;
        for (const MExpression& t : c) {
            double v = 0;
            t.Evaluate(v, 0, 0);
            for (const MExpression& right : m_work.c) {
                double r = 0;
                if (right.Evaluate(r, 0, 0) && SameNumber(v, r))
                    return true;
            }
            values.push_back(v);
        }
        for (const std::vector<double>& earlier : m_offeredC) {
            bool same = earlier.size() == values.size();
            for (size_t i = 0; same && i < values.size(); ++i)
                same = SameNumber(earlier[i], values[i]);
            if (same)
                return true;
        }
        m_offeredC.push_back(values);
    }
    candidate = AnswerRows(wrong, c);
    return true;
}
