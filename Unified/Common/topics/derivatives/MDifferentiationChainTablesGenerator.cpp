// MDifferentiationChainTablesGenerator: the value table, its walks and slopes, the parts by rule and
// the shifted wrong answers.
#include "MDifferentiationChainTablesGenerator.h"

#include "MDifferentiationChainTablesOptions.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"

#include "ExpressionValues.h"
#include "MElementStyle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MTable.h"
#include "MTerm.h"
#include "MVariableEntry.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>

// Makes questions in which derivatives are found from a table of f, f', g and g' by the rules
// checked in the options. MakeQuestion draws a point for each rule and two integer columns by
// Walk, derives the slope columns from them and fills the table; BuildParts then writes one
// question row and one answer row per checked rule. The drawn data stays in the members, so
// NextWrongChoice can call BuildParts again for the same table and points and get shifted values.
// The columns are indexed from 1, like the points.
IMPLEMENT_SERIAL(MDifferentiationChainTablesGenerator, CObject, 1)

namespace tables_generator {

using G = MDifferentiationChainTablesGenerator;

// Indexed by rule number in BuildParts and MakeQuestion, so the order must be that of the rule
// constants, from Sum to the composite.
const int kRuleFields[] = {G::RuleSumField,      G::RuleDifferenceField,  G::RuleProductField,
                           G::RuleQuotientField, G::RuleChainSquareField, G::RuleChainCompositeField};

// A stored record with no rule gets "Sum", as the dialog does.
void MendRules(MTopicRecord& r)
{
    // A record with at least one rule is left as it is; only one with all six flags at 0 gets past
    // the loop.
    for (int f : kRuleFields) {
        if (r.Int(f))
            return;
    }
    r.SetInt(G::RuleSumField, 1);
}

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDifferentiationChainTablesGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicCombo("dataPoints", "IDC_COMBO_SUBINTERVALS", "4", {"3", "4", "5", "6"}));
    t.Add(TopicFlag("answersIncludeSetup", "IDC_CHECK_ANSWER_SETUP", 0));
    t.Add(TopicFlag("ruleSum", "IDC_CHECK_RULE_SUM", 1));
    t.Add(TopicFlag("ruleDifference", "IDC_CHECK_RULE_DIFFERENCE", 1));
    t.Add(TopicFlag("ruleProduct", "IDC_CHECK_RULE_PRODUCT", 0));
    t.Add(TopicFlag("ruleQuotient", "IDC_CHECK_RULE_QUOTIENT", 0));
    t.Add(TopicFlag("ruleChainSquare", "IDC_CHECK_RULE_CHAIN", 0));
    t.Add(TopicFlag("ruleChainComposite", "IDC_CHECK_RULE_CHAIN2", 0));
    // Without this hook a record with no rule would lead to a question with a table and no parts.
    t.mend = MendRules;
    return t;
}

// name(x) for the letter and the point.
MExpression Evaluated(const MExpression& name, const MExpression& at)
{
    MExpression e;
    EvaluationAt(e, name, at);
    return e;
}

// name'(at).
MExpression Prime(const MExpression& name, const MExpression& at)
{
    // Done in two steps: the derivative of the name is built first, then the evaluation at the
    // point is put around it. The point may itself be an expression, as in f'(g(a)).
    MExpression derivative, e;
    LagrangeDerivativeAt(derivative, name, at, 1);
    EvaluationNode(e, derivative, at, 1);
    return e;
}

// The table's cell: a one-item math list of the expression.
MMathList Cell(const MExpression& e)
{
    return MMathList(MMathObject(e));
}

// h, or h with the part number as its subscript.
MExpression PartName(int part)
{
    // Part 0 stands for a question with a single part, whose function needs no number.
    if (part <= 0)
        return MExpression("h");
    MVariableEntry entry(uint8_t('h'), 1, new MMathObject(MExpression(part)));
    return MExpression(MTerm(entry));
}

} // namespace tables_generator

const MTopicFieldTable& MDifferentiationChainTablesGenerator::Fields()
{
    static const MTopicFieldTable table = tables_generator::MakeFields();
    return table;
}

const char* MDifferentiationChainTablesGenerator::TitleText()
{
    return "Differentiation - Rules, Using Tables";
}

// The dialog must be attached before the settings can be sent to it, hence the order in the body.
MDifferentiationChainTablesGenerator::MDifferentiationChainTablesGenerator()
    : MTopicGenerator(Fields(), 660, TitleText())
{
    AttachTopicOptions(new MDifferentiationChainTablesOptions(MainWindowForDialogs()));
    // The dialog starts from its own defaults; it shows the set's.
    SettingsToDialog();
}

CString MDifferentiationChainTablesGenerator::BuildDirections()
{
    return ApplyDirections("For each problem, you are given a table containing some values of differentiable "
                           "functions [eval(f,x)], [eval(g,x)] and their derivatives.  Use the table data and the "
                           "rules of differentiation to solve each problem.",
                           TitleText());
}

// Returns a column of n integers from 1 to n that climbs or falls by 1 or 2 and turns round at the
// ends. Neighbouring values differ, because a value held at an end is followed by a step away from
// it. With n = 4, an upward start at 2 and the steps 1, 2, 1 the column is 2, 3, 4, 3: the second
// step would reach 5 and is cut to 4. An avoidStart of 0 excludes nothing.
std::vector<int> MDifferentiationChainTablesGenerator::Walk(int avoidStart, int* start) const
{
    const int n = m_n;
    int down = RandomInt(0, 1);
    // Falling walks start at n - 1 or n, climbing ones at 1 or 2, so there is room to move in the
    // chosen direction.
    const int low = down ? n - 1 : 1;
    int s = RandomInt(low, low + 1);
    // Redrawing from a range of two until the start differs gives the other value.
    if (s == avoidStart)
        s = s == low ? low + 1 : low;
    if (start)
        *start = s;
    // One element more than there are rows: index 0 stays unused, so that the index is the point
    // itself.
    std::vector<int> values(size_t(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        values[size_t(r)] = s;
        const int step = RandomInt(1, 2);
        s += down ? -step : step;
        // The limits keep the values within the table's points. PartValue needs this, since it
        // uses a value of g as a row number.
        if (s <= 1) {
            s = 1;
            down = 0;
        }
        if (s >= n) {
            s = n;
            down = 1;
        }
    }
    return values;
}

// Gives each point the slope of the column there: the difference to the only neighbour at both
// ends, and half the difference between the two neighbours in between. The values 2, 3, 4, 3 give
// 1, (4 - 2)/2 = 1, (3 - 3)/2 = 0 and -1. Needs two rows at least, as v[2] is read for the first.
std::vector<MExpression> MDifferentiationChainTablesGenerator::Slopes(const std::vector<int>& v) const
{
    const int n = m_n;
    std::vector<MExpression> slopes(size_t(n) + 1, MExpression(0));
    for (int r = 1; r <= n; ++r) {
        if (r == 1)
            slopes[size_t(r)] = MExpression(v[2] - v[1]);
        else if (r == n)
            slopes[size_t(r)] = MExpression(v[size_t(n)] - v[size_t(n) - 1]);
        else
            slopes[size_t(r)] = Simplified(MExpression(v[size_t(r) + 1] - v[size_t(r) - 1]) / MExpression(2));
    }
    return slopes;
}

// Works out the right value of one part at point a from the stored columns. With f = 3, f' = 1, g
// = 4 and g' = -1 the product rule gives 3·(-1) + 4·1 = 1 and the quotient rule (4·1 - 3·(-1))/16
// = 7/16. The quotient can't divide by zero, because Walk gives no value below 1.
MExpression MDifferentiationChainTablesGenerator::PartValue(int rule, int a) const
{
    const MExpression f(F(a)), g(Gv(a));
    const MExpression& df = FPrime(a);
    const MExpression& dg = GPrime(a);
    switch (rule) {
    case Sum:
        return Simplified(df + dg);
    case Difference:
        return Simplified(df - dg);
    case Product:
        return Simplified(f * dg + g * df);
    case Quotient:
        return Simplified((g * df - f * dg) / (g ^ MExpression(2)));
    case ChainSquare:
        return Simplified(MExpression(2) * f * df);
    default:
        // g only takes values of the table's points, so f' at g(a) is in the table.
        return Simplified(FPrime(Gv(a)) * dg);
    }
}

// Writes the parts of the checked rules, one row each, for the right answer or a wrong choice. The
// question is optional and is extended, while answer is replaced. MakeQuestion must have drawn the
// points and columns before.
void MDifferentiationChainTablesGenerator::BuildParts(bool distractor, MMathList* question, MMathList& answer) const
{
    using namespace tables_generator;
    const MTopicRecord& o = Options();
    // The number of checked rules is needed before the first row: from two on, the parts are
    // numbered and the functions are called h with a subscript, otherwise there is just h.
    int count = 0;
    for (int f : kRuleFields)
        count += o.Int(f) ? 1 : 0;
    const MExpression& x = m_variable;
    const MExpression fName("f"), gName("g");
    MVerticalList q, rows;
    int part = 1;
    for (int rule = 0; rule < RuleCount; ++rule) {
        if (!o.Int(kRuleFields[rule]))
            continue;
        // The point belongs to the rule, not to the call, so right and wrong answers speak of the
        // same derivative.
        const int a = m_points[rule];
        const MExpression at(a);
        const int number = part;
        const MExpression name = PartName(count >= 2 ? number : 0);
        // Counts only the checked rules, so the numbers have no gaps: with Sum and Product
        // checked, Product is part 2.
        if (count >= 2)
            ++part;
        // A wrong answer has no question rows, and the setup is shown only when asked for: neither is made
        // without a reader.
        if (question) {
            MMathList row;
            if (count >= 2) {
                row.Add(MMathObject("Part "));
                row.Add(MMathObject(MExpression(number)));
                row.Add(MMathObject(") "));
            }
            const MExpression fx = Evaluated(fName, x), gx = Evaluated(gName, x);
            MExpression definition;
            switch (rule) {
            case Sum:
                definition = fx + gx;
                break;
            case Difference:
                definition = fx - gx;
                break;
            case Product:
                definition = fx * gx;
                break;
            case Quotient:
                definition = fx / gx;
                break;
            case ChainSquare:
                definition = fx ^ MExpression(2);
                break;
            default:
                definition = Evaluated(fName, gx);
                break;
            }
            row.Add(MMathObject("Given "));
            row.Add(MMathObject(MEquation(Evaluated(name, x), definition)));
            row.Add(MMathObject(", find "));
            row.Add(MMathObject(Prime(name, at)));
            q.AddRow(row);
        }
        // The setup shows the rule with f(a), g'(a) and so on still unevaluated. It is the same in
        // wrong choices, whose error is only in the final value.
        MExpression setup;
        if (o.Int(AnswersIncludeSetupField)) {
            const MExpression fa = Evaluated(fName, at), ga = Evaluated(gName, at);
            const MExpression dfa = Prime(fName, at), dga = Prime(gName, at);
            switch (rule) {
            case Sum:
                setup = dfa + dga;
                break;
            case Difference:
                setup = dfa - dga;
                break;
            case Product:
                setup = fa * dga + ga * dfa;
                break;
            case Quotient:
                setup = (ga * dfa - fa * dga) / (ga ^ MExpression(2));
                break;
            case ChainSquare:
                setup = MExpression(2) * (fa * dfa);
                break;
            default:
                // The outer derivative is taken at g(a), not at a; the reader has to look up g(a)
                // first and then f' in that row.
                setup = Prime(fName, ga) * dga;
                break;
            }
        }

        // Starts from the right value; for a wrong choice each part gets its own shift from -3 to
        // 3. The shift can be 0, so single parts of a wrong choice may be right.
        MExpression v = PartValue(rule, a);
        if (distractor)
            v = Simplified(v + MExpression(RandomInt(-3, 3)));
        MMathList answerRow;
        if (o.Int(AnswersIncludeSetupField))
            answerRow.Add(MMathObject(MEquation(Prime(name, at), setup)));
        else
            answerRow.Add(MMathObject(Prime(name, at)));
        answerRow.Add(MMathObject(" = "));
        answerRow.Add(MMathObject(v));
        rows.AddRow(answerRow);
    }
    if (question) {
        question->Add(MMathObject("\t\t"));
        question->Add(MMathObject(q));
        question->Add(MMathObject("\t\t\t\t\t\t\t\t\t\t\t"));
    }
    answer = MMathList(MMathObject(rows));
}

// Draws the data and builds the question, the right answer and the draft's other entries. The
// order matters: m_n bounds the points and both walks, the slopes need the finished columns, and
// BuildParts needs all of them.
bool MDifferentiationChainTablesGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    using namespace tables_generator;
    const MTopicRecord& o = Options();
    // Only 3 to 6 points are offered (a stored count is repaired on load); the slopes need two at least.
    m_n = std::min(std::max(int(o.LeadingNumber(DataPointsField)), 3), 6);
    CString unused;
    // Only the variable's letter is used; the functions are named f, g and h throughout.
    PickVariableAndFunctionLetters(1, 0, &m_variable, &unused);

    MTable table;
    // One row more than there are points, for the headings in row 0; that makes the table's row r
    // the point x = r.
    table.SetSize(m_n + 1, 5);
    table.SetAlignment(2);
    table.SetLeftPadding(120);
    table.SetRightPadding(120);
    table.SetAllBorders(MElementStyle(0, 12, 0));
    table.GetRow(0).SetBackgroundColour(0xFFDCDC);
    const MExpression fName("f"), gName("g");
    table.SetEntry(0, 0, Cell(m_variable));
    table.SetEntry(0, 1, Cell(Evaluated(fName, m_variable)));
    table.SetEntry(0, 2, Cell(Prime(fName, m_variable)));
    table.SetEntry(0, 3, Cell(Evaluated(gName, m_variable)));
    table.SetEntry(0, 4, Cell(Prime(gName, m_variable)));

    // Points are drawn for unchecked rules too; they simply aren't used.
    for (int& p : m_points)
        p = RandomInt(1, m_n);
    int fStart = 0;
    m_f = Walk(0, &fStart);
    // Given f's start to avoid, so f and g differ at least at the first point.
    m_g = Walk(fStart, nullptr);
    m_fPrime = Slopes(m_f);
    m_gPrime = Slopes(m_g);
    for (int r = 1; r <= m_n; ++r) {
        table.SetEntry(r, 0, Cell(MExpression(r)));
        table.SetEntry(r, 1, Cell(MExpression(F(r))));
        table.SetEntry(r, 2, Cell(FPrime(r)));
        table.SetEntry(r, 3, Cell(MExpression(Gv(r))));
        table.SetEntry(r, 4, Cell(GPrime(r)));
    }
    MMathList question;
    question.AddShape(table.CreateShape());
    // Must follow the table, as it appends the parts to the same question list.
    BuildParts(false, &question, draft.answer);
    draft.question = question;

    // One decimal digit per rule, holding its point or 0 when it is unchecked. Points are at most
    // 6, so no digit runs into the next: Sum at 3 and Difference at 2 give 3 + 20 = 23.
    int32_t ruleCode = 0, power = 1;
    for (int rule = 0; rule < RuleCount; ++rule, power *= 10)
        ruleCode += (o.Int(kRuleFields[rule]) ? 1 : 0) * m_points[rule] * power;
    draft.signature[0] = MExpression(F(1)).HashCode();
    draft.signature[1] = MExpression(Gv(1)).HashCode();
    draft.signature[2] = MExpression(F(2)).HashCode();
    draft.signature[3] = ruleCode;
    // The choices are stored without fitting them to the page: the shown count stays as set.
    draft.answerTest = MChoiceTest::FormNoFit;
    draft.wrongTest = MChoiceTest::FormNoFit;
    // Measured from the finished answer, so this has to come after BuildParts.
    draft.freeResponseSpace = draft.answer.Measure().Height() + 400;
    return true;
}

// Each call draws new shifts for the parts, with no question to write. It reports success without
// comparing the candidate with the right answer or with earlier ones.
bool MDifferentiationChainTablesGenerator::NextWrongChoice(int, MMathList& candidate)
{
    BuildParts(true, nullptr, candidate);
    return true;
}
