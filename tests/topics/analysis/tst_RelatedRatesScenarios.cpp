// Related-rates scenarios, one row per code: the opening of the question, the answer's unit, where the
// sign of a negative rate lives (printed, or only in the mathematics), and the variable-rate clauses
// (", where " with the letter, or the letter in parentheses), with a constant and with a variable rate.
#include "TestMain.h"
#include "DifferentialsChecks.h"

#include "MDiffAppRelatedRatesGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace related_rates_scenarios {

using G = MDiffAppRelatedRatesGenerator;
using DifferentialsChecks::ListText;

// Checks related-rates questions against a table with one row per scenario code, and checks which
// codes the option flags let through. One test forces each row's shape and code on a fresh
// generator, with a constant and then a variable rate, and compares the drawn problem's unit, text
// and given rate with the row. The other forces nothing: it sets the flags, draws repeatedly and
// compares the codes seen with a list. Both change the options record before drawing, then read
// the details from the generator's last problem.
enum Sign { Positive, NegatedAfter, NegatedFirst };
// Names the clause a row expects when the rate is variable. With a constant rate neither form may
// appear, whatever the row says.
enum Clause { Where, Parentheses, NoClause };

// A code alone does not identify a row: 3005 is an ice cube under Cubes and a balloon under
// Spheres, so shape and code travel together.
struct ScenarioRow
{
    // Also indexes the array of shape names in everyCode_data, so that array has to follow the
    // order of the generator's shape values.
    int shape;
    int code;
    // Compared exactly, as UTF-8, so the spelling counts: 2004 has "ft/s" and 2008 has "ft²/sec".
    const char* unit;
    // Only the start of the question, ending before the first part that can vary. The four cone
    // rows share one opening and are told apart by unit, sign and clause.
    const char* opening;
    // Positive: the rate is above zero. NegatedAfter: the text prints a positive amount while the
    // mathematics holds a negative rate. NegatedFirst: the minus sign is printed too.
    Sign sign;
    Clause clause;
    // Starts with a space because it is appended straight to the letter; empty in the rows with
    // the Parentheses clause.
    const char* where;  // the text after ", where " and the letter
};

const ScenarioRow kRows[] = {
    {G::Squares, 1001, "m/min", "A hypothetical square shrinks at a rate of ", NegatedAfter, Where,
     " is the area of the square"},
    {G::Squares, 1002, "m/min", "A hypothetical square grows at a rate of ", Positive, Where,
     " is the area of the square"},
    {G::Squares, 1003, "m²/min", "A hypothetical square shrinks so that the length of its sides", NegatedFirst,
     Parentheses, ""},
    {G::Squares, 1004, "m²/min", "A hypothetical square grows so that the length of its sides", Positive, Parentheses,
     ""},
    {G::Squares, 1005, "m/min", "A hypothetical square shrinks at a rate of ", NegatedAfter, Where,
     " is the area of the square"},
    {G::Squares, 1006, "m/min", "A hypothetical square grows at a rate of ", Positive, Where,
     " is the area of the square"},
    {G::Squares, 1007, "m²/min", "A hypothetical square shrinks so that the length of its diagonals", NegatedFirst,
     Parentheses, ""},
    {G::Squares, 1008, "m²/min", "A hypothetical square grows so that the length of its diagonals", Positive,
     Parentheses, ""},
    {G::Circles, 2001, "in/hr", "Water slowly evaporates from a circular shaped puddle.  The area", NegatedAfter,
     Parentheses, ""},
    {G::Circles, 2002, "m/min", "Oil spilling from a ruptured tanker spreads in a circle on the surface of the ocean.  "
                                "The area",
     Positive, Parentheses, ""},
    {G::Circles, 2003, "cm/min", "Water leaking onto a floor forms a circular pool.  The area", Positive, Parentheses,
     ""},
    {G::Circles, 2004, "ft/s", "A crowd gathers around a movie star, forming a circle.  The area", Positive,
     Parentheses, ""},
    {G::Circles, 2005, "in²/hr", "Water slowly evaporates from a circular shaped puddle.  The radius", NegatedAfter,
     Parentheses, ""},
    {G::Circles, 2006, "m²/min", "Oil spilling from a ruptured tanker spreads in a circle on the surface of the "
                                 "ocean.  The radius",
     Positive, Parentheses, ""},
    {G::Circles, 2007, "cm²/min", "Water leaking onto a floor forms a circular pool.  The radius", Positive,
     Parentheses, ""},
    {G::Circles, 2008, "ft²/sec", "A crowd gathers around a movie star, forming a circle.  The radius", Positive,
     Parentheses, ""},
    {G::Cubes, 3005, "mm/sec", "A perfect cube shaped ice cube melts at a rate of ", NegatedAfter, Where,
     " is the volume of the ice cube"},
    {G::Cubes, 3001, "m/min", "A hypothetical cube shrinks at a rate of ", NegatedAfter, Where,
     " is the volume of the cube"},
    {G::Cubes, 3002, "m/min", "A hypothetical cube grows at a rate of ", Positive, Where, " is the volume of the cube"},
    {G::Cubes, 3003, "m³/min", "A hypothetical cube shrinks so that the length of its sides", NegatedAfter,
     Parentheses, ""},
    {G::Cubes, 3006, "mm³/sec", "A perfect cube shaped ice cube melts so that the length of its sides", NegatedAfter,
     Parentheses, ""},
    {G::Cubes, 3004, "m³/min", "A hypothetical cube grows so that the length of its sides", Positive, Parentheses,
     ""},
    {G::Spheres, 3005, "cm/sec", "A spherical balloon is deflated at a rate of ", NegatedAfter, Where,
     " is the volume of the balloon"},
    {G::Spheres, 3006, "in/s", "A spherical snowball melts at a rate of ", NegatedAfter, Where,
     " is the volume of the snowball"},
    {G::Spheres, 3007, "cm/sec", "A spherical balloon is inflated at a rate of ", Positive, Where,
     " is the volume of the balloon"},
    {G::Spheres, 3008, "in/sec", "A spherical snowball is rolled in fresh snow, causing it grow at a rate of ",
     Positive, Where, " is the volume of the snowball"},
    {G::Spheres, 3009, "cm³/sec", "A spherical balloon is deflated so that its radius", NegatedAfter, Parentheses, ""},
    {G::Spheres, 3010, "in³/sec", "A spherical snowball melts so that its radius", NegatedAfter, Parentheses, ""},
    {G::Spheres, 3011, "cm³/sec", "A spherical balloon is inflated so that its radius", Positive, Parentheses, ""},
    {G::Spheres, 3012, "in³/sec", "A spherical snowball is rolled in fresh snow, causing it to grow so that its radius",
     Positive, Parentheses, ""},
    {G::Cones, 3013, "cm/sec", "A conical paper cup is ", NegatedAfter, Where, " is the volume of water in the cup"},
    {G::Cones, 3014, "cm/sec", "A conical paper cup is ", Positive, Where, " is the volume of water in the cup"},
    {G::Cones, 3015, "cm³/sec", "A conical paper cup is ", NegatedAfter, Parentheses, ""},
    {G::Cones, 3016, "cm³/sec", "A conical paper cup is ", Positive, Parentheses, ""},
    {G::RightTriangles, 4001, "ft/sec", "A ", Positive, Where, " is the distance from the base of the ladder to the wall"},
    {G::RightTriangles, 4002, "ft/sec", "A ", NegatedAfter, Where,
     " is the distance from the top of the ladder to the floor"},
    {G::RightTriangles, 4003, "ft/sec", "A ", NegatedAfter, Where, " is the distance from the person to the lamppost"},
    {G::RightTriangles, 4004, "ft/sec", "A ", Positive, Where, " is the distance from the person to the lamppost"},
    {G::RightTriangles, 4010, "ft/sec", "An observer stands ", Positive, Where, " is the altitude of the rocket"},
    {G::RightTriangles, 4011, "radians/sec", "An observer stands ", Positive, Where, " is the altitude of the rocket"},
};

// The value of e with the letter (if any) at 1.
double ValueWithLetterAtOne(const MExpression& e, char letter)
{
    // The display option is set on a copy, since the problem's own expression is const and is
    // still needed unchanged.
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    // NaN stands for "no value". It fails every tolerance comparison in everyCode, so an
    // expression that can't be evaluated never counts as a printed rate.
    double v = NAN;
    if (!copy.Evaluate(v, letter, 1.0))
        return NAN;
    return v;
}

class TestRelatedRatesScenarios : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no row depends on
    // preferences or random state left by another.
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(17);
    }
    void everyCode_data();
    void everyCode();
    void drawnScenariosFollowTheFlags();
};

void TestRelatedRatesScenarios::everyCode_data()
{
    // The row travels as an index into kRows, and the variable flag as 0 or 1 because it is
    // written unchanged into the given-rate field.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("variable");
    for (int i = 0; i < int(sizeof(kRows) / sizeof(kRows[0])); ++i) {
        const char* shapes[] = {"square", "circle", "cube", "sphere", "cone", "right triangle"};
        // The shape's name keeps the tags distinct: "cube 3005 constant" and "sphere 3005
        // constant" would otherwise be the same.
        QTest::addRow("%s %d constant", shapes[kRows[i].shape], kRows[i].code) << i << 0;
        QTest::addRow("%s %d variable", shapes[kRows[i].shape], kRows[i].code) << i << 1;
    }
}

void TestRelatedRatesScenarios::everyCode()
{
    QFETCH(int, row);
    QFETCH(int, variable);
    const ScenarioRow& s = kRows[row];
    G set;
    // A reference, so the settings below change the record inside the options object and not a
    // copy of it.
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::GivenRateField, variable);
    // Forced once, before the loop; the code comparison in each pass confirms that both draws
    // still follow it.
    set.ForceScenario(s.shape, s.code);
    for (int seed = 0; seed < 2; ++seed) {
        // Seeds 900 and 901 give two repeatable draws per row. The seed goes into the failure
        // message so that a failing text can be drawn again.
        std::srand(900 + seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(q && !q->IsInvalid());
        const MRelatedRatesProblem& p = set.LastProblem();
        const QString text = ListText(p.question);
        const QString what = QString("seed %1: %2").arg(seed).arg(text);
        // Compared before the wording, so that a later failure concerns this scenario's text and
        // not a different scenario.
        QCOMPARE(p.code, s.code);
        QCOMPARE(QString::fromUtf8(p.units.GetString()), QString::fromUtf8(s.unit));
        QVERIFY2(text.startsWith(QString::fromUtf8(s.opening)), qPrintable(what));
        QVERIFY2(text.endsWith("?"), qPrintable(what));

        // Where the sign lives: the amount printed, and the rate in the mathematics.
        const char Q = p.rateQuantity.SoleVariable();
        // With the letter at 1 a variable rate becomes one signed number: a rate of the form -3x
        // would count as -3, just as a constant -3 does.
        const double math = ValueWithLetterAtOne(p.givenRate, Q);
        // This has to come before the sign check: NaN > 0 is false, so a rate without a value
        // would pass as negative.
        QVERIFY2(std::isfinite(math), qPrintable(what));
        QVERIFY2((s.sign == Positive) == (math > 0), qPrintable(what + QString(": the rate is %1").arg(math)));
        // Collected over all the expressions in the question, since other quantities may be
        // printed beside the rate. With a rate of -4, an item worth 4 sets the first flag, one
        // worth -4 the second, and other values set neither.
        bool printedPositive = false, printedNegative = false;
        for (int i = 0; i < p.question.GetCount(); ++i) {
            const MMathObject* item = p.question.GetAt(i);
            // Only expression items can hold the printed amount; the words are checked through the
            // flattened text.
            if (item->GetType() != MathObjectExpression)
                continue;
            const double v = ValueWithLetterAtOne(*item->GetExpression(), Q);
            printedPositive |= std::fabs(v - std::fabs(math)) < 1e-9;
            printedNegative |= std::fabs(v + std::fabs(math)) < 1e-9;
        }
        // The conditional binds loosest: NegatedFirst needs only the negative amount, while the
        // other two signs need the positive amount and no negative one.
        QVERIFY2(s.sign == NegatedFirst ? printedNegative : printedPositive && !printedNegative, qPrintable(what));

        // The clauses of a variable rate.
        const QString letter = QString::fromUtf8(MMathList(MMathObject(p.rateQuantity)).ToPlainText().GetString());
        // With the letter x, row 1001 expects ", where x is the area of the square".
        const QString where = ", where " + letter + QString::fromUtf8(s.where);
        const QString named = " (" + letter + ")";
        // Both sides are truth values, so a clause that appears when it shouldn't fails just like
        // one that is missing.
        QCOMPARE(text.contains(where), bool(variable) && s.clause == Where);
        QCOMPARE(text.contains(named), bool(variable) && s.clause == Parentheses);
        // Stricter than the check on the full clause: it also catches a ", where " with another
        // letter or other words in a question that should have none.
        QCOMPARE(text.contains(", where "), bool(variable) && s.clause == Where);
        // With a variable rate the rate holds its quantity's letter.
        const std::vector<char> letters = ChoiceChecks::LettersIn(p.givenRate);
        // Ties the wording to the mathematics: the letter is in the rate exactly when the rate is
        // variable.
        QCOMPARE(std::find(letters.begin(), letters.end(), Q) != letters.end(), bool(variable));
        if (p.shape == G::Cones) {
            // One dimension of the cup is 10 and the other a multiple of 10: radius 10 with height
            // 30 passes, radius 20 with height 20 does not.
            QVERIFY2((p.cupRadius == 10 && p.cupHeight % 10 == 0) || (p.cupHeight == 10 && p.cupRadius % 10 == 0),
                     qPrintable(what));
            QVERIFY(p.cupHeight <= 30 && p.cupRadius <= 30);
            // A question that asks for solving is held to the first form, with the radius at 10.
            QVERIFY2(!p.solve || p.cupRadius == 10, qPrintable(what));
        }
    }
}

// Compares sets of codes, so a code outside the list fails and so does a listed code that never
// comes up.
void TestRelatedRatesScenarios::drawnScenariosFollowTheFlags()
{
    // Without the hook: each shape and pair of flags draws only the codes its table names.
    struct Case
    {
        // A field of the options record, not one of the shape values that kRows uses.
        int shapeField;
        int solve;
        int negative;
        QList<int> codes;
    };
    // The negative flag chooses a group of codes, not strictly the sign: 4001 is listed with
    // negative rates here although its row in kRows is Positive.
    const Case cases[] = {
        {G::SquaresField, 1, 1, {1001, 1005}},   {G::SquaresField, 0, 0, {1004, 1008}},
        {G::CirclesField, 1, 1, {2001}},         {G::CirclesField, 1, 0, {2002, 2003, 2004}},
        {G::CirclesField, 0, 1, {2005}},         {G::CirclesField, 0, 0, {2006, 2007, 2008}},
        {G::CubesField, 1, 1, {3005, 3001}},     {G::CubesField, 0, 1, {3003, 3006}},
        {G::SpheresField, 1, 1, {3005, 3006}},   {G::SpheresField, 0, 0, {3011, 3012}},
        {G::ConesField, 1, 0, {3014}},           {G::ConesField, 0, 1, {3015}},
        {G::RightTrianglesField, 1, 1, {4001, 4002, 4003}},
        {G::RightTrianglesField, 1, 0, {4010, 4011, 4004}},
    };
    for (const Case& c : cases) {
        // A new generator for each case, so no flag carries over from the case before.
        G set;
        MTopicRecord& r = set.TopicOptions()->m_settings;
        // Turns on one shape and clears the rest; this relies on the six shape fields being
        // consecutive.
        for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
            r.SetInt(f, f == c.shapeField);
        r.SetInt(G::SolveEquationField, c.solve);
        r.SetInt(G::NegativeRatesField, c.negative);
        QSet<int> seen;
        // Enough draws to meet up to three codes: if they were equally likely, one would be missed
        // about once in 8000 runs.
        for (int i = 0; i < 25; ++i) {
            // The caller owns the question, so it is held only to be freed; the code is read from
            // the generator.
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            seen.insert(set.LastProblem().code);
        }
        QCOMPARE(seen, QSet<int>(c.codes.begin(), c.codes.end()));
    }
}

} // namespace related_rates_scenarios

// The class needs its namespace here, and the moc include after it is required because a Q_OBJECT
// class is declared in a .cpp file.
WS_TEST_MAIN(related_rates_scenarios::TestRelatedRatesScenarios)
#include "tst_RelatedRatesScenarios.moc"
