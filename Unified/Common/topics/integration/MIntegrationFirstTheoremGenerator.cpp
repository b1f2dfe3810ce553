// MIntegrationFirstTheoremGenerator: the option fields, the question row, the graph and the wrong values.
#include "MIntegrationFirstTheoremGenerator.h"

#include "MIntegrationFirstTheoremOptions.h"
#include "MIntegrationGenerator.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"

#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MPiecewiseFunction.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Produces definite integrals with exact values, working from a table of option fields.
// MakeQuestion picks the letters and the integrand kind, lets the builder fill m_work, and writes
// the question row and then the answer from it. NextWrongChoice later reads the same m_work and
// m_value, so it must follow the MakeQuestion call of its own question. The register of values
// taken is started with the answer's value, which lets later candidates be compared with it.
IMPLEMENT_SERIAL(MIntegrationFirstTheoremGenerator, CObject, 1)

namespace integration_first_theorem_generator {

using G = MIntegrationFirstTheoremGenerator;

// Fields are added in the order of the Field enum, since the enum's numbers index the record. The
// kinds start at 2, so with nineteen of them the blank graph is 21, the function graph 22 and the
// reserved value 23.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationFirstTheoremGenerator", 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::LettersField());
    MDefiniteIntegrandBuilder::AddKindFields(t, 3);
    t.Add(MIntegrationDefiniteGenerator::BlankGraphField());
    MTopicField function = MIntegrationDefiniteGenerator::FunctionGraphField("IDC_CHECK_FUNCTION2");
    // A set stored before the second box had one graph, which showed the function.
    function.sinceVersion = 2;
    function.migrateFrom = G::BlankGraphField;
    t.Add(function);
    t.Add(TopicHidden("reserved", 0));
    // Must come after the last Add, as it works from the finished list. In the file the function
    // graph follows the reserved value, while in memory it precedes it.
    t.recordOrder = t.MemoryOrderMoving(G::FunctionGraphField);
    return t;
}

} // namespace integration_first_theorem_generator

const MTopicFieldTable& MIntegrationFirstTheoremGenerator::Fields()
{
    // Built at the first call and then shared by the generators and their option dialog, which
    // both refer to this one table.
    static const MTopicFieldTable table = integration_first_theorem_generator::MakeFields();
    return table;
}

const char* MIntegrationFirstTheoremGenerator::TitleText()
{
    return "Definite Integration - First Fundamental Theorem of Calculus";
}

MIntegrandRules MIntegrationFirstTheoremGenerator::Rules()
{
    return MIntegrandRules{3, false, false};
}

MIntegrationFirstTheoremGenerator::MIntegrationFirstTheoremGenerator()
    : MIntegrationDefiniteGenerator(Fields(), 638, TitleText())
{
    AttachTopicOptions(new MIntegrationFirstTheoremOptions(MainWindowForDialogs()));
}

CString MIntegrationFirstTheoremGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions = "Evaluate each definite integral.";
    // The sentence about the blank graph is added when that box is ticked alone; with both boxes
    // ticked the directions stay as they are.
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

bool MIntegrationFirstTheoremGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    MExpression x;
    PickVariableAndFunctionLetters(1, o.Int(VaryLettersField), &x, &m_letter);
    const int kind = MDefiniteIntegrandBuilder::PickKind(o, FirstKindField);
    // Build writes into the member m_work, not a local, because NextWrongChoice needs the exact
    // value V after this method has returned.
    const bool sound = MDefiniteIntegrandBuilder(Rules(), RedrawBound()).Build(kind, x, m_work);
    const MDefiniteIntegrand& w = m_work;

    const MExpression fx = MDefiniteIntegrandBuilder::FunctionOf(m_letter, x);
    MMathList row = DefiniteIntegralRow(w.Piecewise() ? fx : w.f, x, w.a, w.b);
    // A piecewise kind shows f(x) under the integral sign, so the definition has to follow in the
    // same row: the integral, a comma, then f(x) = and the pieces.
    if (w.Piecewise() && w.piecewise) {
        row.Add(MMathObject(", "));
        row.Add(MMathObject(fx));
        row.Add(MMathObject(" = "));
        MMathList pieces;
        w.piecewise->ToMathList(pieces);
        row.Append(pieces);
    }
    MVerticalList rows;
    rows.AddRow(row);
    draft.question = MMathList(MMathObject(rows));
    // The question is already in the draft at this point, so a failed draw returns false with a
    // question row but no answer.
    if (!sound) {
        WarnExhausted("the interval");
        return false;
    }
    m_value = 0;
    w.V.Evaluate(m_value, 0, 0);
    // Registers the answer's value before any wrong choice is asked for; without it a candidate
    // equal to the answer would pass TakeChoiceValue.
    StartChoiceValues(m_value);

    draft.answer = ValueRow(w.V);
    FinishIntegrandDraft(question, draft, w, m_letter);
    return true;
}

bool MIntegrationFirstTheoremGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    MExpression e;
    double value = 0;
    // Not a number, or the value of the answer or of an earlier choice again: no candidate; the frame
    // counts the draw.
    if (!WrongValue(counter, m_work.V, m_value, 0, e, value) || !TakeChoiceValue(value))
        return true;
    candidate = ValueRow(e);
    return true;
}
