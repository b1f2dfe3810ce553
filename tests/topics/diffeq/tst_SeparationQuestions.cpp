// The separable topic's rules of single cases: the families each row of the draw table gives, the
// distractors of the bounded families, the directions, the signatures with and without similar forms,
// the two branches of a general answer, the implicit line's own constant, the exact constants of the
// bounded families' choices, the logarithmic families' constants as one logarithm, the families' fixed
// initial values, the spacing and the bounded loops.
#include "TestMain.h"
#include "DiffEqChecks.h"
#include "ExactValueChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MDiffEqSeparationGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

// QFETCH and addColumn carry the set through Qt's meta-type system, which has to know the type.
// The macro must stand at global scope, so it comes before the namespace opens.
Q_DECLARE_METATYPE(std::set<int>)

namespace separation_questions {

using G = MDiffEqSeparationGenerator;

// Both ends belong to the range: Range(200, 203) holds four codes. With low above high the set is
// empty.
std::set<int> Range(int low, int high)
{
    std::set<int> codes;
    for (int c = low; c <= high; ++c)
        codes.insert(c);
    return codes;
}

// Codes present in more than one part count once. A single code can be given as a braced set, as
// with {609} below.
std::set<int> Union(std::initializer_list<std::set<int>> parts)
{
    std::set<int> all;
    for (const auto& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

// The answer's parts, read back.
DiffEqChecks::ShownAnswer AnswerOf(const G& set, const MExpQuestion& q)
{
    // The letter is the set's current one, so an answer has to be read before the set makes its
    // next question, which may use another letter.
    MMathList row;
    q.GetChoice(q.GetCorrectChoice(), row);
    DiffEqChecks::ShownAnswer a;
    QString why;
    DiffEqChecks::ReadAnswer(row, set.Variable().SoleVariable(), a, why);
    return a;
}

// The tests steer the generator in two ways: through the option record, which decides what may be
// drawn, and through ForceFamily, which fixes the family so that its own rules can be checked.
// After seeding std::rand they create a question and look at it from two sides, the generator's
// LastProblem() and the answer read back from the shown choice. Both belong to the latest
// question. Options that a test does not set keep the defaults restored by init().
class TestSeparationQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void familyDraw_data();
    void familyDraw();
    void boundedFamiliesDrawBoundedDistractors();
    void directions_data();
    void directions();
    void signatures_data();
    void signatures();
    void generalAnswersShowBothBranches_data();
    void generalAnswersShowBothBranches();
    void implicitLineHasItsOwnConstant_data();
    void implicitLineHasItsOwnConstant();
    void boundedChoicesHaveExactConstants_data();
    void boundedChoicesHaveExactConstants();
    void logarithmicConstantsAreOneLogarithm_data();
    void logarithmicConstantsAreOneLogarithm();
    void fixedInitialValues();
    void initialValueWhereTheSlopeHasAValue();
    void spaceAfter();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
    void eightFamiliesWithoutSimilarForms();
};

// The preferences are put back before each test and each data row, and the generators are built
// afterwards.
void TestSeparationQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestSeparationQuestions::familyDraw_data()
{
    QTest::addColumn<int>("solution");
    QTest::addColumn<int>("absOrSquare");
    QTest::addColumn<int>("domain");
    QTest::addColumn<std::set<int>>("families");
    // The sizes fit together: absolute value 8 + 4 + 2 = 14 families, general without one 4 + 8 +
    // 1 + 2 = 15. The particular kinds without one have 8 on all reals and 16 on an interval, so
    // the last row expects 8 + 6 + 8 + 16 = 38.
    const std::set<int> abs = Union({Range(100, 107), Range(200, 203), Range(700, 701)});
    // 404, 405 and 608 become 600, 604 and 609.
    const std::set<int> plain = Union({Range(400, 403), Range(600, 607), {609}, Range(900, 901)});
    const std::set<int> absAllReal = Range(100, 107);
    const std::set<int> absInterval = Union({Range(200, 203), Range(700, 701)});
    const std::set<int> plainAllReal = Union({Range(400, 405), Range(800, 801)});
    const std::set<int> plainInterval = Union({Range(600, 609), Range(300, 301), Range(500, 501), Range(900, 901)});
    // A general solution ignores the domain option: this row asks for domain 0 and still expects
    // the interval families 200 to 203, 700 and 701, and the next asks for domain 1 and still
    // expects 400 to 403.
    QTest::newRow("general, absolute value") << 0 << 1 << 0 << abs;
    QTest::newRow("general, none") << 0 << 0 << 1 << plain;
    QTest::newRow("general, either") << 0 << 2 << 2 << Union({abs, plain});
    QTest::newRow("particular, absolute value, all real") << 1 << 1 << 0 << absAllReal;
    QTest::newRow("particular, absolute value, interval") << 1 << 1 << 1 << absInterval;
    QTest::newRow("particular, none, all real") << 1 << 0 << 0 << plainAllReal;
    QTest::newRow("particular, none, interval") << 1 << 0 << 1 << plainInterval;
    // The particular solution shown as general draws from the same families as the plain
    // particular one.
    QTest::newRow("as general, none, interval") << 2 << 0 << 1 << plainInterval;
    QTest::newRow("particular, either, either")
        << 1 << 2 << 2 << Union({absAllReal, absInterval, plainAllReal, plainInterval});
}

void TestSeparationQuestions::familyDraw()
{
    QFETCH(int, solution);
    QFETCH(int, absOrSquare);
    QFETCH(int, domain);
    QFETCH(std::set<int>, families);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, solution);
    o.SetInt(G::AbsOrSquareField, absOrSquare);
    o.SetInt(G::DomainField, domain);
    // The fixed seed makes the draws repeatable. With at most 38 families expected, 1500 draws
    // leave ample room for each to turn up, which the comparison needs: a missing family fails it
    // just as a foreign one does.
    std::srand(17);
    std::set<int> drawn;
    for (int i = 0; i < 1500; ++i)
        drawn.insert(set.DrawFamily(false));
    QCOMPARE(drawn, families);
}

void TestSeparationQuestions::boundedFamiliesDrawBoundedDistractors()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, 1);
    set.ForceFamily(602);
    std::srand(23);
    // The question comes first because the draws for wrong choices start from the family asked
    // for, here 602.
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    std::set<int> drawn;
    int bounded = 0;
    for (int i = 0; i < 1000; ++i) {
        const int family = set.DrawFamily(true);
        drawn.insert(family);
        // Adds 1 for a bounded family and 0 otherwise. The shares given below leave 0.8 x 0.75 x
        // 0.67 x 0.5 = 0.2 to a new draw, about 200 of the 1000, and a new draw can still give
        // 403, so the count may rise above 800.
        bounded += family == 403 || family == 602 || family == 603;
    }
    QVERIFY(drawn.count(403) && drawn.count(602) && drawn.count(603));
    // 20 %, then 25 %, 33 % and 50 % of the 602 asked for; the rest a new draw (all real, no absolute
    // value: 400 to 405, 800, 801).
    QVERIFY2(bounded > 800 && bounded < 940, qPrintable(QString::number(bounded)));
    // The default options ask for all reals without an absolute value, so a new draw must not
    // bring in 6xx families besides 602 and 603. The bounded 403 is covered by the range 400 to
    // 405.
    for (int family : drawn)
        QVERIFY2(family == 602 || family == 603 || (family >= 400 && family <= 405) || family == 800 || family == 801,
                 qPrintable(QString::number(family)));
}

void TestSeparationQuestions::directions_data()
{
    QTest::addColumn<int>("solution");
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("curve");
    QTest::addColumn<QString>("directions");
    const QString general = "Find the general solution of each differential equation.";
    const QString particular = "For each problem, find the particular solution of the differential equation that "
                               "satisfies the initial condition.";
    // The rows pair the blank graph with what is already given: a slope field makes the sketch
    // sentence needless for a general solution, but a particular one keeps the calculator sentence
    // until the curve is given.
    QTest::newRow("general, blank graph")
        << 0 << 1 << 0 << 0 << general + "  You may use the provided graph to make a rough sketch of the slope field.";
    QTest::newRow("general, slope field given") << 0 << 1 << 1 << 0 << general;
    QTest::newRow("as general, blank graph")
        << 2 << 1 << 1 << 0
        << particular + "  You may use a graphing calculator to sketch the solution on the provided graph.";
    QTest::newRow("particular, curve given") << 1 << 1 << 0 << 1 << particular;
}

void TestSeparationQuestions::directions()
{
    QFETCH(int, solution);
    QFETCH(int, blank);
    QFETCH(int, field);
    QFETCH(int, curve);
    QFETCH(QString, directions);
    DiffEqChecks::CheckDirections<G>(solution, blank, field, curve, directions, "Differential Equations - Separable");
}

void TestSeparationQuestions::signatures_data()
{
    QTest::addColumn<int>("solution");
    QTest::addColumn<int>("similar");
    QTest::newRow("general") << 0 << 0;
    QTest::newRow("particular") << 1 << 0;
    QTest::newRow("general, similar forms") << 0 << 1;
    QTest::newRow("particular, similar forms") << 1 << 1;
}

void TestSeparationQuestions::signatures()
{
    QFETCH(int, solution);
    QFETCH(int, similar);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, solution);
    o.SetInt(G::AllowSimilarField, similar);
    std::srand(61);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    const G::Problem& p = set.LastProblem();
    QCOMPARE(q->GetSignature(0), 657);
    // Without similar forms the signature holds the family code and no starting point, so two
    // questions of one family look the same however their numbers differ. With similar forms the
    // solution itself counts, and for a particular solution x0 as well.
    QCOMPARE(q->GetSignature(1), similar ? p.solution.HashCode() : p.family);
    QCOMPARE(q->GetSignature(2), similar && solution ? p.x0.HashCode() : 0);
    for (int i = 3; i < 7; ++i)
        QCOMPARE(q->GetSignature(i), 0);
}

void TestSeparationQuestions::generalAnswersShowBothBranches_data()
{
    QTest::addColumn<int>("family");
    // Two branches come from undoing a square or an absolute value, as in y^2 = Q x^2 + C, which
    // gives y = sqrt(Q x^2 + C) and y = -sqrt(Q x^2 + C). The second list holds families whose
    // answer is one formula.
    QTest::addColumn<int>("branches");
    for (int family : {100, 200, 201, 202})
        QTest::addRow("%d", family) << family << 2;
    for (int family : {101, 203, 700, 400})
        QTest::addRow("%d", family) << family << 1;
}

void TestSeparationQuestions::generalAnswersShowBothBranches()
{
    QFETCH(int, family);
    QFETCH(int, branches);
    G set;
    set.ForceFamily(family);
    // Neither the solution kind nor the implicit line is set here, so the test rests on the
    // defaults: a general solution with its implicit line.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const auto a = AnswerOf(set, *static_cast<MExpQuestion*>(q.get()));
        QCOMPARE(int(a.solutions.size()), branches);
        QVERIFY(a.hasImplicit);
    }
}

void TestSeparationQuestions::implicitLineHasItsOwnConstant_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("own");
    // y^2 / 2 = Q x^2 / 2 + C with y = sqrt(Q x^2 + C): the implicit constant is half the explicit one.
    QTest::newRow("100: half the constant") << 100 << true;
    // sin y = x + C with y = arcsin(x + C): one constant.
    QTest::newRow("602: the same constant") << 602 << false;
}

void TestSeparationQuestions::implicitLineHasItsOwnConstant()
{
    QFETCH(int, family);
    QFETCH(bool, own);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Kind 2 writes the general solution and states the constant's value beside it, so both the
    // name and the value of each constant can be read back.
    o.SetInt(G::SolutionKindField, 2);
    set.ForceFamily(family);
    std::srand(9);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    const auto a = AnswerOf(set, *static_cast<MExpQuestion*>(q.get()));
    // The constants must have been found before they are compared.
    QVERIFY(a.hasImplicit && a.hasImplicitConstant && a.hasC);
    // For 100 the implicit line must use another name than C, since its value differs: an explicit
    // constant of 6 goes with an implicit one of 3. For 602 both lines must use C, and then their
    // values must agree too.
    QCOMPARE(a.implicitConstant.IsEqual(MExpression("C")), !own);
    if (!own)
        QVERIFY(DiffEqChecks::Close(DiffEqChecks::ConstantValue(a.implicitConstantValue),
                                    DiffEqChecks::ConstantValue(a.cValue)));
    // Without the implicit line the answer has the explicit line alone.
    o.SetInt(G::IncludeImplicitField, 0);
    // The forced family and the solution kind still apply, so the implicit line is the part that
    // changes.
    std::unique_ptr<MQuestion> plain(set.CreateQuestion());
    QVERIFY(!AnswerOf(set, *static_cast<MExpQuestion*>(plain.get())).hasImplicit);
}

void TestSeparationQuestions::boundedChoicesHaveExactConstants_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("solution");
    // Most wrong choices of a bounded question come from the three bounded families, whose constants are
    // tan, sin or cos of an initial y in radians: sin y = x + 2 with y(-2) = 0 is offered beside
    // tan y = x + tan(-pi/4) - 2 and cos y = x + cos(pi/2) + 1 unless they are read as -1 and 0, and
    // tan y = x + tan(arctan(-5)) + 3 unless tan(arctan(-5)) is read as -5.
    for (int family : {403, 602, 603}) {
        // Three families in two forms make six rows. The first form has the number worked into the
        // solution, the second keeps C and states its value, and the test reads the constant
        // differently for each.
        QTest::addRow("%d particular", family) << family << 1;
        QTest::addRow("%d particular as general", family) << family << 2;
    }
}

void TestSeparationQuestions::boundedChoicesHaveExactConstants()
{
    QFETCH(int, family);
    QFETCH(int, solution);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, solution);
    // Multiple choice is set because the wrong choices are the point here, not the correct answer
    // alone.
    o.SetInt(G::QuestionTypeField, 1);
    set.ForceFamily(family);
    const int seeds = PropertyCount(12);
    for (int seed = 1; seed <= seeds; ++seed) {
        std::srand(unsigned(seed));
        std::unique_ptr<MQuestion> made(set.CreateQuestion());
        const auto& q = *static_cast<MExpQuestion*>(made.get());
        // This looks at the question as a whole and returns one text for each constant left
        // unevaluated; an empty list passes.
        const QStringList faults = ExactValueChecks::UnevaluatedIn(q);
        QVERIFY2(faults.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(faults.join("; "))));
        // G(D) is F + C itself for these families, so the implicit constant is the C value: the implicit
        // line keeps C, and its constant is a whole number.
        for (int i = 0; i < 5; ++i) {
            MMathList row;
            q.GetChoice(i, row);
            DiffEqChecks::ShownAnswer a;
            QString why;
            QVERIFY2(DiffEqChecks::ReadAnswer(row, set.Variable().SoleVariable(), a, why), qPrintable(why));
            const int32_t type = a.implicitLeft.GetNodeType();
            // Wrong choices may come from other families, whose implicit left side is not a bare
            // sine, cosine or tangent of y. The whole-number rule does not hold for those, so they
            // are passed over.
            if (type != NodeSin && type != NodeCos && type != NodeTan)
                continue;
            const QString where =
                QString("seed %1, choice %2: %3").arg(seed).arg(i).arg(ChoiceChecks::ChoiceText(q, i));
            MExpression constant = a.implicitConstantValue;
            if (solution == 1) {
                // A particular answer has no separate constant, but its right side is x plus a
                // number, so taking the variable away leaves the number: sin y = x + 2 gives (x +
                // 2) - x, which simplifies to 2. This works because x has the coefficient 1 in
                // these families.
                constant = a.implicitRight - set.Variable();
                constant.Simplify(MSimplifyMode::Standard);
            } else {
                QVERIFY2(a.hasImplicitConstant && a.implicitConstant.IsEqual(MExpression("C")), qPrintable(where));
            }
            int whole = 0;
            // A constant that is still an unevaluated tangent, sine or cosine is no integer
            // constant and fails here with its seed and choice.
            QVERIFY2(constant.GetIntegerConstant(whole), qPrintable(where));
        }
    }
}

void TestSeparationQuestions::logarithmicConstantsAreOneLogarithm_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("solution");
    // ln|y + Q| = ln|x| + C through (x0, y0) has the constant ln|y0 + Q| − ln|x0|: with y(2) = 1 and
    // Q = 3 that is ln 4 − ln 2, which is ln 2; the other families keep a logarithm of their own.
    for (int family : {107, 203, 501}) {
        // As with the bounded families, the particular form carries the constant inside the
        // solution and the other form states it separately, so both places are covered.
        QTest::addRow("%d particular", family) << family << 1;
        QTest::addRow("%d particular as general", family) << family << 2;
    }
}

void TestSeparationQuestions::logarithmicConstantsAreOneLogarithm()
{
    QFETCH(int, family);
    QFETCH(int, solution);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, solution);
    o.SetInt(G::QuestionTypeField, 1);
    // The implicit line is where the logarithms stand, so it is switched on explicitly and the
    // test does not lean on the default.
    o.SetInt(G::IncludeImplicitField, 1);
    set.ForceFamily(family);
    // Seeds are tried from 1 on; an empty text means that no choice kept a constant that should
    // have been joined.
    const QString standing = ExactValueChecks::FirstStandingOverSeeds(set, 1u, PropertyCount(12));
    QVERIFY2(standing.isEmpty(), qPrintable(standing));
}

void TestSeparationQuestions::fixedInitialValues()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, 1);
    // Each family listed needs its own case in the switch. 301 is the one handled by default, so a
    // family added here without a case would be held to the rule of 301.
    for (int family : {602, 603, 501, 609, 300, 301}) {
        set.ForceFamily(family);
        for (unsigned seed = 1; seed <= 12; ++seed) {
            std::srand(seed);
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            const G::Problem& p = set.LastProblem();
            const double x0 = DiffEqChecks::ConstantValue(p.x0), y0 = DiffEqChecks::ConstantValue(p.y0);
            const double c = DiffEqChecks::ConstantValue(p.cValue), q0 = DiffEqChecks::ConstantValue(p.q);
            const QString where = QString("%1, seed %2: x0 %3, y0 %4, C %5, Q %6").arg(family).arg(seed).arg(x0)
                                      .arg(y0).arg(c).arg(q0);
            switch (family) {
            case 602:
            case 603:
                // For 602 sin y = x + C starts at y0 = 0, and for 603 cos y = x + C starts at y0 =
                // pi/2. Sine and cosine are 0 there, so x0 must be -C: with C = 2 the start is x0
                // = -2.
                QVERIFY2(x0 == -c, qPrintable(where));
                QVERIFY2(DiffEqChecks::Close(y0, family == 602 ? 0 : M_PI / 2), qPrintable(where));
                break;
            case 501:
                QVERIFY2(x0 == 1 && c == -1, qPrintable(where));
                break;
            case 609:
                // The rule binds x0 to 1 or -1 for Q = -1; other values of Q are not restricted
                // here.
                if (q0 == -1)
                    QVERIFY2(std::fabs(x0) == 1, qPrintable(where));
                break;
            case 300:
                // The start at 3 or -3 must lie outside the root's bound. C = -2 and Q = 1 give
                // sqrt(8) = 2.83, which passes, while C = -3 would give sqrt(12) = 3.46. If C and
                // Q had the same sign, the root would be NaN and the check would fail.
                QVERIFY2(std::sqrt(-4 * c / q0) < 3 && std::fabs(x0) == 3, qPrintable(where));
                break;
            default:
                // The bound is -2C/Q: C = 3 and Q = 2 give -3, the lowest allowed, and x0 must lie
                // to the right of it.
                QVERIFY2(x0 > -2 * c / q0 && -2 * c / q0 >= -3, qPrintable(where));
                break;
            }
        }
    }
}

void TestSeparationQuestions::initialValueWhereTheSlopeHasAValue()
{
    // y' = Q e^x / y^2 with C value -3 and Q = 1 would start at x0 = 0 with y0 = 0, where the slope has no
    // value and the domain x > 0 begins.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, 1);
    set.ForceFamily(901);
    int edgeCases = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
        const G::Problem& p = set.LastProblem();
        const double x0 = DiffEqChecks::ConstantValue(p.x0), y0 = DiffEqChecks::ConstantValue(p.y0);
        const double c = DiffEqChecks::ConstantValue(p.cValue), q0 = DiffEqChecks::ConstantValue(p.q);
        const QString where = QString("seed %1: x0 %2, y0 %3, C %4, Q %5").arg(seed).arg(x0).arg(y0).arg(c).arg(q0);
        // The solution is y^3 = 3Q e^x + C, which is 0 at x = ln(-C / (3Q)). For C = -3 and Q = 1
        // that is ln 1 = 0, so x0 must be above 0; for C = -3 and Q = 2 it is about -0.69, and x0
        // = 0 is allowed. A negative quotient makes the logarithm NaN and fails the check.
        QVERIFY2(y0 != 0 && x0 > std::log(-c / (3 * q0)), qPrintable(where));
        edgeCases += c == -3 && q0 == 1;
    }
    // The case described above has to occur often enough among the 120 seeds, or the test would
    // pass without having met it.
    QVERIFY2(edgeCases >= 6, qPrintable(QString("%1 draws of C -3 and Q 1").arg(edgeCases)));
}

void TestSeparationQuestions::spaceAfter()
{
    G set;
    std::srand(2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    MMathList answer;
    auto* question = static_cast<MExpQuestion*>(q.get());
    question->GetChoice(question->GetCorrectChoice(), answer);
    // With a free response the space follows the height of the correct answer, so it has to be
    // compared before the next question changes it. Multiple choice has the fixed 400.
    QCOMPARE(set.GetSpacePerQuestion(), answer.Measure().Height() + 1000);
    QCOMPARE(question->GetAvailableChoices(), 5);
    QCOMPARE(q->GetFormat(), 9);
    set.TopicOptions()->m_settings.SetInt(G::QuestionTypeField, 1);
    std::unique_ptr<MQuestion> multiple(set.CreateQuestion());
    QCOMPARE(set.GetSpacePerQuestion(), 400);
    QCOMPARE(multiple->GetSpaceAfter(), 400);
    QCOMPARE(multiple->GetFormat(), 8);
}

void TestSeparationQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
{
    // The same check runs for the introduction's generator, so a change to the shared helper
    // affects both topics.
    DiffEqChecks::CheckExhaustedQuestionFallsShort<G>();
}

void TestSeparationQuestions::eightFamiliesWithoutSimilarForms()
{
    // Particular solutions with an absolute value on all reals: families 100 to 107, one question each,
    // which the set counts; with similar forms it cannot.
    ReadableLog log;
    // The log must exist before the questions are generated, since the message about the shortfall
    // is read from it.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    set.m_settings.SetInt(G::SolutionKindField, 1);
    // The domain is left at its default, all reals; with an interval the supply would be the six
    // families 200 to 203, 700 and 701.
    set.m_settings.SetInt(G::AbsOrSquareField, 1);
    std::srand(4);
    QCOMPARE(set.GenerateQuestions(10, false, true), 8);
    QVERIFY2(log.Text().contains("Only 8 of 10 questions could be generated"), qPrintable(log.Text()));
    QCOMPARE(set.DistinctQuestionBound(), 8);
    // The same set goes on with similar forms, where families may repeat with other numbers, so
    // all ten are made. The bound of -1 says that the number of different questions is not known.
    set.m_settings.SetInt(G::AllowSimilarField, 1);
    QCOMPARE(set.GenerateQuestions(10, false, true), 10);
    QCOMPARE(set.DistinctQuestionBound(), -1);
}

} // namespace separation_questions

// The class has Q_OBJECT and lives in this source file, so its .moc file is included at the end,
// after the full definition.
WS_TEST_MAIN(separation_questions::TestSeparationQuestions)
#include "tst_SeparationQuestions.moc"
