// MDiffAppRelativeExtremaGenerator: the option fields, the function of each kind, its classified
// critical points and the wrong choices.
#include "MDiffAppRelativeExtremaGenerator.h"

#include "MDiffAppRelativeExtremaOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "Distractors.h"
#include "PolynomialBuilders.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"
#include "SignIntervals.h"
#include "TrigDistractorEntryPoints.h"
#include "TrigFunctionWrappers.h"

#include "ExpressionValues.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Pairs with DECLARE_SERIAL in the class and lets the framework create the object by its class,
// which is why the constructor must stay callable without arguments.
IMPLEMENT_SERIAL(MDiffAppRelativeExtremaGenerator, CObject, 1)

namespace relative_extrema_generator {

// The counter of the first wrong choice: MakeQuestion hands it to the draft and NextWrongChoice
// subtracts it again, so both must use this one constant.
constexpr int kFirstAttempt = 301;

} // namespace relative_extrema_generator

const MTopicFieldTable& MDiffAppRelativeExtremaGenerator::Fields()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for the constructor and the option dialog.
    static const MTopicFieldTable table =
        ExtremaFields("MDiffAppRelativeExtremaGenerator", "extremaPresence", "IDC_RADIO_ALL", 2);
    return table;
}

const char* MDiffAppRelativeExtremaGenerator::TitleText()
{
    return "Applications of Differentiation - Relative Extrema";
}

MDiffAppRelativeExtremaGenerator::MDiffAppRelativeExtremaGenerator()
    : MAnalysisGenerator(Fields(), 624, TitleText())
{
    AttachTopicOptions(new MDiffAppRelativeExtremaOptions(MainWindowForDialogs()));
}

CString MDiffAppRelativeExtremaGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions = "For each problem, find all points of relative minima and maxima.";
    // The extra sentence is added only when a blank graph is asked for and the function's own
    // graph is not shown.
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

// ---------------------------------------------------------------- the function

bool MDiffAppRelativeExtremaGenerator::BuildRational(MExpression& f) const
{
    const bool some = Options().Int(ExtremaPresenceField) == 1;
    MExpression x = m_variable;
    if (PercentChance(75)) {
        // A single pole (no extremum) only where some problems may have none.
        const int k = 5 + PickRandomEnabledKind5(some, 1, 0, 0, 1);
        MExpression a(k == 5 ? RandomInt(-5, 5, true) : RandomInt(-4, 4, true));
        MExpression b(0);
        RandomRationalFunction(k, &x, &a, &b, &f);
        return f.IsValid();
    }
    const int a = RandomInt(2, 4);
    // Making b a multiple of a gives whole critical values. For a = 3 and a factor of 2, f =
    // x^2/(3x + 6) has its pole at -2, a maximum at -4 and a minimum at 0.
    const MExpression b = Simplified(MExpression(a) * MExpression(RandomInt(-2, 2, true)));
    f = (m_variable ^ MExpression(2)) / (MExpression(a) * m_variable + b);
    // The sign change swaps minima and maxima but leaves the critical values where they are.
    if (PercentChance(50))
        f = -f;
    return true;
}

// The power 2/3 has a turning point where its base is zero, while the cube root runs through its
// zero without turning. So when every problem must have extrema, only 2/3 is used; otherwise the
// three exponents come up about equally often.
void MDiffAppRelativeExtremaGenerator::BuildRationalExponent(MExpression& f) const
{
    const bool all = Options().Int(ExtremaPresenceField) == 0;
    int a = 0;
    MExpression b;
    MExpression exponent;
    if (PercentChance(33) || all) {
        a = RandomInt(-7, 7, true);
        // As a multiple of a, b puts the zero of the base at a whole number: a = 3 with a factor
        // of 2 gives 3x + 6, zero at -2.
        b = MExpression(a) * MExpression(RandomInt(-6, 6, true));
        exponent = MExpression(2) / MExpression(3);
    } else if (PercentChance(50)) {
        a = RandomInt(1, 7);
        b = MExpression(a < 0 ? -a : a) * MExpression(RandomInt(-6, 6, true));
        exponent = MExpression(1) / MExpression(2);
    } else {
        a = RandomInt(1, 7);
        b = MExpression(a) * MExpression(RandomInt(-6, 6, true));
        exponent = MExpression(1) / MExpression(3);
    }
    b.Simplify(MSimplifyMode::Shortest);
    f = (MExpression(a) * m_variable + b) ^ exponent;
    if (PercentChance(50))
        f = -f;
}

bool MDiffAppRelativeExtremaGenerator::BuildFunction(int kind, MExpression& f)
{
    const bool some = Options().Int(ExtremaPresenceField) == 1;
    switch (kind) {
    case CubicKind:
        // A fifth of the cubics take this separate builder, and only when some problems may lack
        // extrema; the rest use the shared one.
        if (some && PercentChance(20)) {
            const bool built = RandomCubicFunction(m_variable, -3, 3, f, 4);
            f.Simplify(MSimplifyMode::Divided);
            f.SortTermsByDegree();
            return built;
        }
        return BuildSharedKind(kind, f);
    case RationalKind:
        return BuildRational(f);
    case RationalExpEasyKind:
        // Replaces the family MakeQuestion set just before the call, so the signature carries this
        // value instead of kFamilyBase + kind.
        m_family = kBuiltRationalExp;
        BuildRationalExponent(f);
        return true;
    case TrigonometricKind: {
        MSolutionSet discontinuities;
        MExpression x = m_variable;
        // This builder also fills the critical points and both answer lists itself, so
        // MakeQuestion does no calculus for the trigonometric kind.
        return TrigFunctionForRelativeExtrema(some ? 0 : 3, &x, &f, &discontinuities, &m_critical, &m_minima,
                                              &m_maxima);
    }
    default:
        return BuildSharedKind(kind, f);
    }
}

// ---------------------------------------------------------------- the question

bool MDiffAppRelativeExtremaGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    DrawLetters();
    // These members outlive a question and are added to below; without clearing, points of the
    // previous question would turn up in this answer.
    m_critical.Clear();
    m_minima.RemoveAll();
    m_maxima.RemoveAll();
    const int kind = DrawKind(true);
    m_family = kFamilyBase + kind;
    MExpression f;
    bool sound = BuildFunction(kind, f);

    // Keeps the form the builder produced for display, while the simplified f serves the graph,
    // the derivative, the signature and the wrong choices.
    const MExpression shown = f;
    f.Simplify(MSimplifyMode::Divided);
    m_function = f;
    MMathList after;
    if (IsTrigonometric()) {
        // Together these pieces print the interval from -pi to pi after the function.
        after.Add(MMathObject(";  ["));
        after.Add(MMathObject(Simplified(-Pi())));
        after.Add(MMathObject(", "));
        after.Add(MMathObject(Pi()));
        after.Add(MMathObject("]"));
    }
    draft.question = FunctionRows(shown, after);
    AttachAnalysisGraph(question, m_function);

    if (!IsTrigonometric()) {
        MExpression derivative = f;
        // Differentiate stands to the left of && so that it runs even when sound is already false;
        // the derivative is needed below either way. The search for critical points is written the
        // same way.
        sound = derivative.Differentiate(m_variable.SoleVariable(), 0) != 0 && sound;
        derivative.Simplify(MSimplifyMode::Standard);
        // Extrema at critical points not found would be missing from the answer.
        sound = FindCriticalPoints(f, derivative, m_critical, 0) && sound;
        // Each critical point is tested on f itself, and the call enters it in the minima or
        // maxima list it is given.
        for (int i = 0; i < m_critical.GetCount(); ++i) {
            MExpression c;
            m_critical.GetValue(i, c);
            ClassifyRelativeExtremum(f, c, &m_minima, &m_maxima, 0);
        }
    }
    draft.answer = ExtremaRows(m_minima, m_maxima, "relative");
    // The hash is taken after simplification, and m_family is read here because BuildFunction may
    // have changed it.
    draft.signature[0] = f.HashCode();
    draft.signature[1] = m_family;
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = relative_extrema_generator::kFirstAttempt;
    // False if the builder, the differentiation or the search for critical points failed; the
    // draft is filled in even then, so the caller must check the result.
    return sound;
}

bool MDiffAppRelativeExtremaGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    MMathList minima, maxima;
    if (IsTrigonometric()) {
        MSolutionSet critical, discontinuities;
        TrigDistractorsForRelativeExtrema(&critical, &discontinuities, &minima, &maxima);
    } else {
        MSolutionSet wrong;
        // The counter changes from try to try and steers how the true critical values are altered.
        DistractorSolutionSet(m_critical, counter, &wrong);
        for (int i = 0; i < wrong.GetCount(); ++i) {
            MExpression x;
            wrong.GetValue(i, x);
            // The altered values are classified on the real function, with the counter in place of
            // the 0 used for the true answer.
            ClassifyRelativeExtremum(m_function, x, &minima, &maxima, counter);
        }
    }
    candidate = ExtremaRows(minima, maxima, "relative");
    // Turns the counter into a try number starting at 1: 301 gives 1 and 305 gives 5. It must
    // follow the line that fills the candidate, which would otherwise overwrite its work.
    FallbackChoice(counter - relative_extrema_generator::kFirstAttempt + 1, candidate);
    return true;
}
