// MDiffEqSlopeFieldGenerator: the option fields, the catalogue of right sides, the question and its choices.
#include "MDiffEqSlopeFieldGenerator.h"

#include "MDiffEqSlopeFieldOptions.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <memory>

// Makes questions that pair an equation with its slope field, in either direction. A numeric code
// drawn under the right-side setting selects an expression from a fixed catalogue, and the half
// width and step worked out from the size and interval texts set the drawing. MakeQuestion must
// run before NextWrongChoice, because it stores the variable and starts the list of used codes
// that the wrong choices read and extend. ChoiceRow builds both the right answer and the wrong
// ones, so they share one format.
IMPLEMENT_SERIAL(MDiffEqSlopeFieldGenerator, CObject, 1)

namespace slope_field_generator {

using G = MDiffEqSlopeFieldGenerator;

// Page size of a choice's plane, twips.
constexpr double kChoicePlaneSize = 1872.0;

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDiffEqSlopeFieldGenerator", 1, {}, {}, {}};
    // Fields are added in the order of the Field enum, whose values are used to look the settings
    // up. A new field has to take the same position in both.
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicCombo("slopeFieldSize", "IDC_COMBO_PLOT_SIZE2", "4x4", {"4x4", "6x6", "8x8"}));
    // An interval no control offers reads as the finest, as the point count does.
    MTopicField interval = TopicCombo("slopeFieldInterval", "IDC_COMBO_PLOT_SIZE", "1", {"1", "1/2", "1/3"});
    interval.repairText = CString("1/3");
    t.Add(interval);
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicRadio("problem", "IDC_RADIO_GIVEN_DIFFERENTIAL_EQUATION", 2, 0));
    t.Add(TopicRadio("rightSideVariables", "IDC_RADIO_NO_XY", 3, 0));
    // Fills the record order with 0, 1, 2 and so on, one index per field, so it has to follow the
    // last Add.
    for (int i = 0; i < int(t.fields.size()); ++i)
        t.recordOrder.push_back(i);
    t.exchangeOrder = t.recordOrder;
    return t;
}

// The first and last codes of the right sides in one letter and in both.
constexpr int kOneVariableCodes[2] = {100, 113};
constexpr int kBothVariablesCodes[2] = {200, 208};

constexpr int CodeCount(const int (&codes)[2])
{
    // Both ends belong to the range, hence the + 1: 100 to 113 gives 14 codes and 200 to 208 gives
    // 9.
    return codes[1] - codes[0] + 1;
}

int DrawOneVariableCode()
{
    return RandomInt(kOneVariableCodes[0], kOneVariableCodes[1]);
}

int DrawBothVariablesCode()
{
    return RandomInt(kBothVariablesCodes[0], kBothVariablesCodes[1]);
}

} // namespace slope_field_generator

const MTopicFieldTable& MDiffEqSlopeFieldGenerator::Fields()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for the generator and its dialog, which both use this table.
    static const MTopicFieldTable table = slope_field_generator::MakeFields();
    return table;
}

const char* MDiffEqSlopeFieldGenerator::TitleText()
{
    return "Differential Equations - Slope Fields";
}

MDiffEqSlopeFieldGenerator::MDiffEqSlopeFieldGenerator()
    : MDiffEqGenerator(Fields(), 659, TitleText())
{
    AttachTopicOptions(new MDiffEqSlopeFieldOptions(MainWindowForDialogs()));
}

int MDiffEqSlopeFieldGenerator::HalfWidth(const CString& size)
{
    if (size == "8x8")
        return 4;
    if (size == "6x6")
        return 3;
    return 2;
}

int MDiffEqSlopeFieldGenerator::SlopeFieldPointsPerHalfAxis(const CString& size, const CString& interval)
{
    // With "6x6" and "1/2", half is 3 and the result is 6 points, which Step turns back into 3 / 6
    // = 0.5. Any interval text other than "1" and "1/2" is taken as thirds.
    const int half = HalfWidth(size);
    if (interval == "1")
        return half;
    if (interval == "1/2")
        return 2 * half;
    return 3 * half;
}

bool MDiffEqSlopeFieldGenerator::IsCode(int code)
{
    using namespace slope_field_generator;
    // The two ranges are tested apart because 114 to 199 lie between them and have no right side.
    // A code added to RightSide must also fall within these bounds to be drawn or accepted.
    return (code >= kOneVariableCodes[0] && code <= kOneVariableCodes[1])
           || (code >= kBothVariablesCodes[0] && code <= kBothVariablesCodes[1]);
}

MExpression MDiffEqSlopeFieldGenerator::RightSide(int code, const MExpression& x, const MExpression& y)
{
    const MExpression one(1), minusOne(-1);
    switch (code) {
    case 100: return x;
    case 101: return -x;
    case 102: return one;
    case 103: return minusOne;
    case 104: return y;
    case 105: return -y;
    case 106: return MExpression(9);
    // Both operands are expressions, so the fraction stays exact; plain integers would divide to
    // 0.
    case 107: return one / MExpression(9);
    // In C++ the ^ operator binds more loosely than + and -, so a power used inside a longer sum
    // would need its own parentheses.
    case 108: return x ^ MExpression(2);
    case 109: return y ^ MExpression(2);
    case 110: return one / x;
    case 111: return one / y;
    case 112: return minusOne / x;
    case 113: return minusOne / y;
    case 200: return x / y;
    case 201: return (-x) / y;
    case 202: return y / x;
    case 203: return (-y) / x;
    case 204: return x + y;
    case 205: return x - y;
    case 206: return y - x;
    case 207: return Simplified(x * y);
    case 208: return Simplified((-x) * y);
    default: return MExpression();
    }
}

CString MDiffEqSlopeFieldGenerator::BuildDirections()
{
    const bool sketch = Options().Int(ProblemField) == SketchField;
    return ApplyDirections(sketch ? "Sketch the slope field for each differential equation."
                                  : "For each problem, find a differential equation that could be represented with "
                                    "the given slope field.",
                           TitleText());
}

int MDiffEqSlopeFieldGenerator::DrawCode() const
{
    using namespace slope_field_generator;
    switch (Options().Int(RightSideField)) {
    case BothVariables:
        return DrawBothVariablesCode();
    case EitherVariables:
        // The coin picks a group first and a code second, so the groups are equally likely but
        // single codes are not. With even draws, a one-variable code comes up 1 time in 28 and a
        // two-variable code 1 time in 18.
        return PercentChance(50) ? DrawOneVariableCode() : DrawBothVariablesCode();
    default:
        return DrawOneVariableCode();
    }
}

int MDiffEqSlopeFieldGenerator::DistinctQuestionBound() const
{
    using namespace slope_field_generator;
    // These cases must mirror DrawCode, or the bound would not match what can be drawn. The choice
    // of either gives 14 + 9 = 23.
    switch (Options().Int(RightSideField)) {
    case BothVariables:
        return CodeCount(kBothVariablesCodes);
    case EitherVariables:
        return CodeCount(kOneVariableCodes) + CodeCount(kBothVariablesCodes);
    default:
        return CodeCount(kOneVariableCodes);
    }
}

double MDiffEqSlopeFieldGenerator::Step() const
{
    const MTopicRecord& o = Options();
    // The cast keeps this a floating-point division. For "4x4" and "1/3" it is 2 / 6, about 0.333,
    // where integers would give 0.
    return double(HalfWidth(o.Text(SizeField))) / SlopeFieldPointsPerHalfAxis(o.Text(SizeField), o.Text(IntervalField));
}

MMathList MDiffEqSlopeFieldGenerator::ChoiceRow(const MExpression& f) const
{
    MMathList row;
    // The choices are the opposite of what is given: equations when a field is shown, fields when
    // an equation is shown.
    if (Options().Int(ProblemField) == FindEquation) {
        MExpression derivative;
        LeibnizDerivative(derivative, MExpression("y"), m_variable, 1);
        row.Add(MMathObject(MEquation(derivative, f)));
        return row;
    }
    // This plane is owned here and freed on return, unlike the planes in MakeQuestion, which are
    // handed to the question as raw pointers. It covers the same half width as the question's
    // plane, at its own page size.
    std::unique_ptr<MGeometryGraph> plane(NewPlane(HalfWidth(Options().Text(SizeField)),
                                                   slope_field_generator::kChoicePlaneSize));
    BuildPlaneAxes(*plane, CString(m_variable.SoleVariable()), "y", 1, 1);
    AddSlopeField(*plane, f, m_variable, kQuestionColour, Step(), Step());
    row.Add(MMathObject(static_cast<const MShape&>(*plane)));
    return row;
}

bool MDiffEqSlopeFieldGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    CString dependent;
    // Sets m_variable before anything else, since the right side, the axes and all the choice rows
    // of this question are built from it.
    PickVariableAndFunctionLetters(0, o.Int(VaryLettersField), &m_variable, &dependent);
    const MExpression y("y");
    m_code = DrawCode();
    m_rightSide = RightSide(m_code, m_variable, y);
    // Drops the codes of the previous question and starts with the correct one, so no wrong choice
    // can repeat the answer.
    m_choiceCodes.assign(1, m_code);

    const int half = HalfWidth(o.Text(SizeField));
    const double step = Step();
    MGeometryGraph* plane = NewPlane(half);
    BuildPlaneAxes(*plane, CString(m_variable.SoleVariable()), "y", 1, 1);
    // The dots use the same step as the slope segments, so the two have equal spacing.
    plane->AddDotLattice(step, step);
    if (o.Int(ProblemField) == FindEquation) {
        AddSlopeField(*plane, m_rightSide, m_variable, kQuestionColour, step, step);
        question.SetShape(plane);
        // In this mode no equation is put into the draft's question, so the field is all the
        // student has to work from and must stay visible.
        question.SetShapeAlwaysShown(true);
    } else {
        // The sketch mode needs two planes: the question gets axes and dots to draw on, while the
        // field goes on a separate plane in the answer colour, so that the question does not give
        // it away.
        MGeometryGraph* answer = NewPlane(half);
        AddSlopeField(*answer, m_rightSide, m_variable, kAnswerColour, step, step);
        MExpression derivative;
        LeibnizDerivative(derivative, y, m_variable, 1);
        draft.question.Add(MMathObject(MEquation(derivative, m_rightSide)));
        question.SetShape(plane);
        question.SetAnswerShape(answer);
    }
    draft.answer = ChoiceRow(m_rightSide);
    // The code alone identifies a question, so the same right side written with another variable
    // letter still counts as a duplicate.
    draft.signature[0] = m_code;
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    draft.freeResponseSpace = 1300;
    return true;
}

bool MDiffEqSlopeFieldGenerator::NextWrongChoice(int, MMathList& candidate)
{
    // Draws under the same setting as the question, so the wrong choices come from the same group
    // or groups. Even the smallest group, with 9 codes, leaves 8 for the four wrong choices.
    const int code = DrawCode();
    // A code already shown is no candidate: the frame counts it and asks again, within its bound.
    if (std::find(m_choiceCodes.begin(), m_choiceCodes.end(), code) != m_choiceCodes.end())
        return true;
    candidate = ChoiceRow(RightSide(code, m_variable, MExpression("y")));
    // Recorded only once the row is built, so each code enters the list at most once per question.
    m_choiceCodes.push_back(code);
    return true;
}
