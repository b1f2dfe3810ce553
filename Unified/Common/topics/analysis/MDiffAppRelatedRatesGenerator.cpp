// MDiffAppRelatedRatesGenerator: the option fields, the flags and shapes, the relations and numbers, the
// right-triangle problems, the rate by implicit differentiation, the answer rows and the wrong choices; the
// word problems of squares to cones are in MDiffAppRelatedRatesGeneratorScenarios.cpp.
#include "MDiffAppRelatedRatesGenerator.h"

#include "MDiffAppRelatedRatesOptions.h"
#include "MTopicFieldTable.h"

#include "NumericComparisons.h"
#include "RandomKindPickers.h"

#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

// Makes one related-rates question with its answer and wrong choices. MakeQuestion draws the flags
// and the shape, then goes through BuildRightTriangle, or through BuildShape and WriteScenario.
// Either way m_problem ends up holding a relation left = right, the quantities whose rates are
// given and asked, and the values at the moment in question. One step of implicit differentiation
// serves all the shapes, and PutInTheMoment turns its result into a number. NextWrongChoice reads
// m_problem and the rows stored beside it, so it must run after MakeQuestion.
// DistinctQuestionBound counts the signatures the options allow.
IMPLEMENT_SERIAL(MDiffAppRelatedRatesGenerator, CObject, 1)

namespace related_rates_generator {

using G = MDiffAppRelatedRatesGenerator;

// Codes that MTerm takes for symbols that are not ordinary letters. Pi and Theta below build their
// terms from them.
constexpr int kPiSymbol = 1;
constexpr int kThetaSymbol = 2;

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDiffAppRelatedRatesGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("answerType", "IDC_RADIO_NUMERIC", 2, 1));
    // This radio and the next two hold 0, 1 or 2, which DrawFlagsAndShape reads as no, yes and
    // either.
    t.Add(TopicRadio("givenRate", "IDC_RADIO_CONSTANT", 3, 0));
    t.Add(TopicRadio("negativeRates", "IDC_RADIO_NO_NEGATIVE", 3, 0));
    t.Add(TopicRadio("solveEquation", "IDC_RADIO_NO_SOLVE", 3, 0));
    // The six shape flags must stay together and in the order of the shapes, because
    // DistinctQuestionBound reads them as SquaresField + shape.
    t.Add(TopicFlag("squares", "IDC_CHECK_AREA_RECTANGLE", 1));
    t.Add(TopicFlag("circles", "IDC_CHECK_AREA_CIRCLE", 1));
    t.Add(TopicFlag("cubes", "IDC_CHECK_VOLUME_CUBE", 0));
    t.Add(TopicFlag("spheres", "IDC_CHECK_VOLUME_SPHERE", 0));
    t.Add(TopicFlag("cones", "IDC_CHECK_VOLUME_CONE", 0));
    t.Add(TopicFlag("rightTriangles", "IDC_CHECK_PYTHAGOREAN", 0));
    t.Add(TopicFlag("sameStructure", "IDC_CHECK_MORE2", 0));
    // Fields are recorded and exchanged in the order they were added, so moving an Add call above
    // also changes the order of the record.
    for (int i = 0; i < int(t.fields.size()); ++i)
        t.recordOrder.push_back(i);
    t.exchangeOrder = t.recordOrder;
    return t;
}

// Takes its argument by value because Simplify works in place. The caller's expression stays as it
// was unless the result is assigned back to it.
MExpression Simplified(MExpression e, MSimplifyMode mode = MSimplifyMode::Standard)
{
    e.Simplify(mode);
    return e;
}

MExpression Pi()
{
    return MExpression(MTerm(kPiSymbol, 1, 1));
}

MExpression Theta()
{
    return MExpression(MTerm(kThetaSymbol, 1, 1));
}

MExpression Int(int n)
{
    return MExpression(n);
}

MExpression Squared(const MExpression& e)
{
    return e ^ Int(2);
}

MExpression Cubed(const MExpression& e)
{
    return e ^ Int(3);
}

// The legend's three letters and their explanations, the last one time.
MMathList Legend(const char* first, const char* firstText, const MExpression& second, const char* secondText)
{
    MMathList legend;
    legend.Add(MMathObject(MExpression(first)));
    legend.Add(MMathObject(firstText));
    legend.Add(MMathObject(second));
    legend.Add(MMathObject(secondText));
    legend.Add(MMathObject(MExpression("t")));
    legend.Add(MMathObject(" = time"));
    return legend;
}

MMathList Legend(const char* first, const char* firstText, const char* second, const char* secondText)
{
    return Legend(first, firstText, MExpression(second), secondText);
}

// A row being written: texts and expressions in order.
struct Row
{
    MMathList& list;
    Row& operator<<(const char* text)
    {
        list.Add(MMathObject(text));
        return *this;
    }
    Row& operator<<(const MExpression& e)
    {
        list.Add(MMathObject(e));
        return *this;
    }
};

// The integer an integer leaf holds.
int32_t IntOf(const MExpression& e)
{
    double v = 0;
    e.Evaluate(v, 0, 0);
    // Rounds instead of truncating, so a value that came out as 2.9999999 still gives 3.
    return int32_t(std::lround(v));
}

// The partial derivative of a copy of the side with respect to the letter.
MExpression Partial(const MExpression& side, char letter)
{
    // Differentiate changes the expression it is called on, so it works on a copy and the relation
    // itself stays intact for the answer.
    MExpression d(side);
    d.Differentiate(letter, 0);
    return d;
}

} // namespace related_rates_generator

const MTopicFieldTable& MDiffAppRelatedRatesGenerator::Fields()
{
    // Built on the first call and kept for the whole run, so the reference stays valid. The
    // constructor passes it to the base class before this object's own members exist, which works
    // because the table does not depend on the object.
    static const MTopicFieldTable table = related_rates_generator::MakeFields();
    return table;
}

const char* MDiffAppRelatedRatesGenerator::TitleText()
{
    return "Applications of Differentiation - Related Rates";
}

const char* MDiffAppRelatedRatesGenerator::DirectionsText()
{
    return "Solve each related rate problem.";
}

MDiffAppRelatedRatesGenerator::MDiffAppRelatedRatesGenerator()
    : MTopicGenerator(Fields(), kKindCode)
{
    AttachTopicOptions(new MDiffAppRelatedRatesOptions(MainWindowForDialogs()));
}

CString MDiffAppRelatedRatesGenerator::BuildDirections()
{
    return ApplyDirections(DirectionsText(), TitleText());
}

// Lists the codes a shape can produce for the given flags. Cubes and spheres both use 3005 and
// 3006, so a code names a scenario only together with its shape.
std::vector<int32_t> MDiffAppRelatedRatesGenerator::ScenarioCodes(int shape, bool solve, bool negative)
{
    // Must match the draws of DrawScenario and of the right triangles.
    switch (shape) {
    case Squares: {
        // The four flag combinations take consecutive codes. The second code, 4 higher, is the
        // same case told with diagonals instead of sides.
        const int32_t step = solve ? (negative ? 0 : 1) : (negative ? 2 : 3);
        return {1001 + step, 1005 + step};
    }
    case Circles:
        if (negative)
            return {solve ? 2001 : 2005};
        return solve ? std::vector<int32_t>{2002, 2003, 2004} : std::vector<int32_t>{2006, 2007, 2008};
    case Cubes:
        if (solve)
            return negative ? std::vector<int32_t>{3005, 3001} : std::vector<int32_t>{3002};
        return negative ? std::vector<int32_t>{3003, 3006} : std::vector<int32_t>{3004};
    case Spheres: {
        const int32_t balloon = solve ? (negative ? 3005 : 3007) : (negative ? 3009 : 3011);
        return {balloon, balloon + 1};
    }
    case Cones:
        return {solve ? (negative ? 3013 : 3014) : (negative ? 3015 : 3016)};
    default:
        // Right triangles always ask for solving, so solve plays no part here.
        return negative ? std::vector<int32_t>{4001, 4002, 4003} : std::vector<int32_t>{4010, 4011, 4004};
    }
}

int MDiffAppRelatedRatesGenerator::DistinctQuestionBound() const
{
    const MTopicRecord& o = Options();
    // With the same structure repeated, the answer's hash is part of the signature, so the options
    // alone set no bound, and -1 says so.
    if (o.Int(SameStructureField))
        return -1;
    // The values a flag option draws (DrawFlagsAndShape): 1 yes, 2 either, anything else no.
    auto values = [](int32_t option) {
        return option == 1 ? std::vector<int>{1} : option == 2 ? std::vector<int>{0, 1} : std::vector<int>{0};
    };
    // Holds the same four values as the signature in MakeQuestion. As a set it counts equal
    // signatures once, such as code 3005 drawn by both cubes and spheres when solving with
    // negative rates.
    std::set<std::array<int32_t, 4>> signatures;
    for (int solve : values(o.Int(SolveEquationField))) {
        // Right triangles only with solving; with no shape enabled the pickers give squares.
        static_assert(RightTrianglesField - SquaresField == RightTriangles, "the shape flags follow the shapes");
        std::vector<int> shapes;
        // Without solving the loop stops at the cones, just as DrawFlagsAndShape then picks among
        // five shapes instead of six.
        for (int shape = Squares; shape <= (solve ? RightTriangles : Cones); ++shape) {
            if (o.Int(SquaresField + shape))
                shapes.push_back(shape);
        }
        if (shapes.empty())
            shapes.push_back(Squares);
        for (int negative : values(o.Int(NegativeRatesField))) {
            for (int variable : values(o.Int(GivenRateField))) {
                for (int shape : shapes) {
                    for (int32_t code : ScenarioCodes(shape, solve != 0, negative != 0))
                        signatures.insert({code, variable, solve, negative});
                }
            }
        }
    }
    // With squares and circles enabled, constant positive rates and no solving, the codes are
    // 1004, 1008, 2006, 2007 and 2008, so the bound is 5.
    return int(signatures.size());
}

MExpression MDiffAppRelatedRatesGenerator::RandomSmallValue(bool small)
{
    // The smaller range is for the volume shapes, where the number may be cubed: 4 gives 64, while
    // 9 would give 729.
    return MExpression(small ? RandomInt(2, 4) : RandomInt(2, 9));
}

void MDiffAppRelatedRatesGenerator::RandomPythagoreanTriple(MExpression& leg, MExpression& hypotenuse,
                                                           MExpression& otherLeg)
{
    // Each row is leg, hypotenuse, other leg. Five triples appear in both orders, so either leg
    // can play either part. Callers rely on the hypotenuse being in the middle.
    static const int triples[10][3] = {{3, 5, 4},   {4, 5, 3},   {5, 13, 12},  {12, 13, 5}, {6, 10, 8},
                                       {8, 10, 6},  {7, 25, 24}, {24, 25, 7},  {8, 17, 15}, {15, 17, 8}};
    const int* t = triples[RandomInt(0, 9)];
    leg = MExpression(t[0]);
    hypotenuse = MExpression(t[1]);
    otherLeg = MExpression(t[2]);
}

// ---------------------------------------------------------------- flags and shapes

void MDiffAppRelatedRatesGenerator::DrawFlagsAndShape(MRelatedRatesProblem& p) const
{
    const MTopicRecord& o = Options();
    // Option 1 always sets the flag, 2 sets it half of the time, and other values leave it off.
    // DistinctQuestionBound repeats this reading in its own lambda, and the two must change
    // together.
    auto draw = [](int32_t option) { return option == 1 || (option == 2 && PercentChance(50)); };
    p.negative = draw(o.Int(NegativeRatesField));
    p.variable = draw(o.Int(GivenRateField));
    p.solve = draw(o.Int(SolveEquationField));
    // solve has to be drawn before the shape, because right triangles are among the choices only
    // when it is set.
    if (p.solve)
        p.shape = PickRandomEnabledKind6(o.Int(SquaresField), o.Int(CirclesField), o.Int(CubesField),
                                         o.Int(SpheresField), o.Int(ConesField), o.Int(RightTrianglesField));
    else
        p.shape = PickRandomEnabledKind5(o.Int(SquaresField), o.Int(CirclesField), o.Int(CubesField),
                                         o.Int(SpheresField), o.Int(ConesField));
    if (p.shape == Squares)
        p.diagonals = PercentChance(50);

    // A negative forced shape means that nothing is forced, and the draws above stand.
    if (m_forcedShape < 0)
        return;
    // The hook: the shape and code as given, the flags they imply.
    p.shape = m_forcedShape;
    // p.variable is not implied by a code, so it keeps its drawn value even when the shape is
    // forced.
    p.code = m_forcedCode;
    const int32_t c = m_forcedCode;
    if (p.shape == Squares) {
        p.diagonals = c >= 1005;
        // Undoes the numbering of ScenarioCodes. For 1007 n is 2, which means diagonals, no
        // solving and a negative rate.
        const int n = (c - 1001) % 4;
        p.solve = n <= 1;
        p.negative = n == 0 || n == 2;
    } else if (p.shape == Circles) {
        p.solve = c <= 2004;
        p.negative = c == 2001 || c == 2005;
    } else if (p.shape == Cubes) {
        // The tests go by shape first because the same number can mean different things: 3006 is a
        // cube problem without solving but a sphere problem with it.
        p.solve = c == 3005 || c == 3001 || c == 3002;
        p.negative = c != 3002 && c != 3004;
    } else if (p.shape == Spheres) {
        p.solve = c <= 3008;
        p.negative = c == 3005 || c == 3006 || c == 3009 || c == 3010;
    } else if (p.shape == Cones) {
        p.solve = c <= 3014;
        p.negative = c == 3013 || c == 3015;
    } else {
        p.solve = true;
        p.negative = c == 4001 || c == 4002 || c == 4003;
    }
}

void MDiffAppRelatedRatesGenerator::BuildShape(MRelatedRatesProblem& p) const
{
    using namespace related_rates_generator;
    const bool small = p.shape >= Cubes;
    MExpression big, small2;  // the letters of the area or volume and of the length
    switch (p.shape) {
    case Squares:
        if (p.diagonals) {
            p.legend = Legend("A", " = area of square    ", "x", " = length of diagonals    ");
            p.left = MExpression("A");
            // A square with diagonal x has the area x^2 / 2.
            p.right = Squared(MExpression("x")) / Int(2);
            small2 = MExpression("x");
        } else {
            p.legend = Legend("A", " = area of square    ", "s", " = length of sides    ");
            p.left = MExpression("A");
            p.right = Squared(MExpression("s"));
            small2 = MExpression("s");
        }
        break;
    case Circles:
        p.legend = Legend("A", " = area of circle    ", "r", " = radius    ");
        p.left = MExpression("A");
        p.right = Pi() * Squared(MExpression("r"));
        small2 = MExpression("r");
        break;
    case Cubes:
        p.legend = Legend("V", " = volume of cube    ", "s", " = length of sides    ");
        p.left = MExpression("V");
        p.right = Cubed(MExpression("s"));
        small2 = MExpression("s");
        break;
    case Spheres:
        p.legend = Legend("V", " = volume of sphere    ", "r", " = radius    ");
        p.left = MExpression("V");
        p.right = ((Int(4) / Int(3)) * Pi()) * Cubed(MExpression("r"));
        small2 = MExpression("r");
        break;
    default: {
        p.legend = Legend("V", " = volume of material in cone    ", "h", " = height    ");
        p.left = MExpression("V");
        small2 = MExpression("h");
        // Without solving, either the radius or the height is redrawn and the other stays at 10.
        // With solving, it is always the height that varies.
        p.cupRadius = 10;
        p.cupHeight = 10;
        if (p.solve)
            p.cupHeight = 10 * RandomInt(1, 3);
        else if (PercentChance(50))
            p.cupRadius = 10 * RandomInt(1, 3);
        else
            p.cupHeight = 10 * RandomInt(1, 3);
        // Similar triangles give r = h R / H for the material at height h, so its volume pi r^2 h
        // / 3 becomes pi h^3 / (3 (H/R)^2). For H = 20 and R = 10 the ratio is 4 and the volume pi
        // h^3 / 12. This leaves h as the single variable to differentiate by.
        const MExpression ratio = Squared(Int(p.cupHeight) / Int(p.cupRadius));
        p.right = Simplified((Pi() * Cubed(MExpression("h"))) / (ratio * Int(3)), MSimplifyMode::Factored);
        break;
    }
    }
    big = p.left;
    // Solving means that the rate of the area or volume is given and the rate of the length is
    // asked. Otherwise the roles are reversed, and the asked rate follows directly.
    if (p.solve) {
        p.rateQuantity = big;
        p.askedQuantity = small2;
    } else {
        p.rateQuantity = small2;
        p.askedQuantity = big;
    }
    // The moment is always described by the length, whichever rate is asked.
    p.instantQuantity = small2;

    const MExpression k = RandomSmallValue(small);
    if (!p.solve) {
        p.givenRate = k;
    } else {
        // When solving, the rate has the form of the shape's own formula, so factors such as pi
        // cancel. For a sphere the asked rate is k^3 / (3 r^2), which is 1 for k = r = 3.
        switch (p.shape) {
        case Squares:
            p.givenRate = p.diagonals ? Squared(k) / Int(2) : Squared(k);
            break;
        case Circles:
            p.givenRate = Pi() * Squared(k);
            break;
        case Cubes:
            p.givenRate = Cubed(k);
            break;
        case Spheres:
            p.givenRate = ((Int(4) / Int(3)) * Pi()) * Cubed(k);
            break;
        default:
            p.givenRate = (Pi() * Cubed(k)) / Int(12);
            break;
        }
    }
    const bool areas = p.shape <= Circles;
    // In this case the area or volume at the moment also enters the result, through
    // PutInTheMoment, so the length is kept small. A cube of side 3 brings in 27, one of side 9
    // would bring in 729.
    if (p.solve && p.variable)
        p.instantValue = areas ? Int(RandomInt(2, 5)) : Int(RandomInt(2, 3));
    else
        p.instantValue = areas ? Int(RandomInt(2, 15)) : Int(RandomInt(2, 9));
    // A variable rate is the constant divided by the changing quantity itself, for example 4/r for
    // a circle whose radius grows.
    if (p.variable)
        p.givenRate = p.givenRate / p.rateQuantity;
    p.givenRate = Simplified(p.givenRate);
    p.instantValue = Simplified(p.instantValue);
}

// ---------------------------------------------------------------- right triangles

void MDiffAppRelatedRatesGenerator::BuildRightTriangle(MRelatedRatesProblem& p) const
{
    using namespace related_rates_generator;
    int32_t code = p.code;
    // A forced code is kept. Otherwise the three codes of the sign are drawn at about a third
    // each: 33%, then half of the remaining 67% for each of the other two.
    if (m_forcedShape < 0) {
        if (p.negative)
            code = PercentChance(33) ? 4001 : PercentChance(50) ? 4002 : 4003;
        else
            code = PercentChance(33) ? 4010 : PercentChance(50) ? 4011 : 4004;
    }
    p.code = code;
    p.units = code == 4011 ? "radians/sec" : "ft/sec";
    Row row{p.question};
    // Explains the letter that appears in a variable rate. A constant rate contains no letter, so
    // nothing is written.
    auto where = [&](const char* text) {
        if (p.variable)
            row << ", where " << p.rateQuantity << text;
    };
    // Has to run after any division by the rate quantity and before the question is written,
    // because the text shows these two values as they stand at that point.
    auto finishRates = [&] {
        p.givenRate = Simplified(p.givenRate);
        p.instantValue = Simplified(p.instantValue);
    };
    const MExpression x("x"), y("y"), a("a"), z("z");

    if (code == 4001 || code == 4002) {
        MExpression l1, c, l2;
        RandomPythagoreanTriple(l1, c, l2);
        p.leg = IntOf(l1);
        p.hypotenuse = IntOf(c);
        p.otherLeg = IntOf(l2);
        p.legend = Legend("x", " = horizontal distance from base of ladder to wall    ", "y",
                          " = vertical distance from top of ladder to floor    ");
        // In 4001 the foot's rate is given and the top's is asked, in 4002 the other way round.
        // The moment is given by the distance whose rate is asked, and PutInTheMoment supplies the
        // other leg from the triple.
        const bool foot = code == 4001;
        p.rateQuantity = foot ? x : y;
        p.askedQuantity = foot ? y : x;
        p.instantQuantity = foot ? y : x;
        p.left = Squared(x) + Squared(y);
        p.instantValue = foot ? l1 : l2;
        p.givenRate = Int(RandomInt(2, 9));
        if (p.variable)
            p.givenRate = p.givenRate / p.rateQuantity;
        finishRates();
        row << "A " << c << " ft ladder is leaning against a wall and sliding towards the floor.  ";
        if (foot) {
            row << "The foot of the ladder is sliding away from the base of the wall at a rate of " << p.givenRate
                << " ft/sec";
            where(" is the distance from the base of the ladder to the wall");
            row << ".  How fast is the top of the ladder sliding down the wall when the top of the ladder is "
                << p.instantValue << " ft from the ground?";
        } else {
            row << "The top of the ladder is sliding down the wall at a rate of " << p.givenRate << " ft/sec";
            where(" is the distance from the top of the ladder to the floor");
            row << ". How fast is the base of the ladder sliding away from the wall when the base of the ladder is "
                << p.instantValue << " ft from the wall?";
            // The text speaks of sliding down at a positive rate, but y is shrinking, so the
            // calculation needs the negative. The sign therefore changes only after the question
            // has been written.
            p.givenRate = -p.givenRate;
        }
        p.right = Squared(c);
        return;
    }
    if (code == 4003 || code == 4004) {
        p.legend = Legend("x", " = distance from person to lamppost    ", "y", " = length of shadow    ");
        p.rateQuantity = x;
        p.askedQuantity = y;
        p.instantQuantity = x;
        p.lamppost = RandomInt(16, 20);
        p.person = RandomInt(5, 7);
        p.instantValue = Int(RandomInt(10, 20));
        // Similar triangles: the lamppost over the whole distance x + y equals the person over the
        // shadow y. It follows that y' = person / (lamppost - person) * x'. A post of 18, a person
        // of 6 and a rate of 4 give 2 ft/sec. The post is at least 16 and the person at most 7, so
        // the difference stays positive.
        p.left = (x + y) / Int(p.lamppost);
        p.right = y / Int(p.person);
        p.givenRate = Int(RandomInt(2, 6));
        if (p.variable)
            p.givenRate = p.givenRate / p.rateQuantity;
        finishRates();
        row << "A " << Int(p.person)
            << (code == 4003 ? " ft tall person is walking towards a " : " ft tall person is walking away from a ")
            << Int(p.lamppost) << " ft tall lamppost at a rate of " << p.givenRate << " ft/sec";
        where(" is the distance from the person to the lamppost");
        row << ".  Assume the scenario can be modeled with right triangles.  At what rate is the length of the "
               "person's shadow changing when the person is "
            << p.instantValue << " ft from the lamppost?";
        // Walking towards the post makes x shrink. As with the ladder, the sign is changed after
        // the text has given the speed as a positive number.
        if (code == 4003)
            p.givenRate = -p.givenRate;
        return;
    }
    // The rocket, 4010 and 4011.
    MExpression l1, c, l2;
    RandomPythagoreanTriple(l1, c, l2);
    p.leg = IntOf(l1);
    p.hypotenuse = IntOf(c);
    p.otherLeg = IntOf(l2);
    // The rocket's triangle is the triple times 100. The triple 3, 5, 4 gives an altitude of 300,
    // a distance of 400 to the pad and 500 to the rocket, so the answers need no roots.
    p.observer = 100 * p.otherLeg;
    const MExpression B = Int(p.observer);
    p.rateQuantity = a;
    p.instantQuantity = a;
    p.instantValue = Int(100 * p.leg);
    if (code == 4010) {
        p.legend = Legend("a", " = altitute of rocket    ", "z", " = distance from observer to rocket    ");
        p.askedQuantity = z;
    } else {
        p.legend = Legend("a", " = altitude of rocket    ", Theta(), " = angle of elevation from observer to rocket    ");
        p.askedQuantity = Theta();
        Tan(p.left, Theta());
        p.right = a / B;
    }
    p.givenRate = Int(100 * RandomInt(2, 9));
    // The extra factor 100 makes up for dividing by an altitude that is itself a multiple of 100.
    // Otherwise the rate at the moment would be very small.
    if (p.variable)
        p.givenRate = (Int(100) * p.givenRate) / a;
    finishRates();
    row << "An observer stands " << B
        << " ft away from a launch pad to observe a rocket launch.  The rocket blasts off and maintains a velocity "
           "of "
        << p.givenRate << " ft/sec";
    where(" is the altitude of the rocket");
    if (code == 4010)
        row << ".  Assume the scenario can be modeled as a right triangle.  How fast is the observer to rocket "
               "distance changing when the rocket is "
            << p.instantValue << " ft from the ground?";
    else
        row << ".  Assume the scenario can be modeled as a right triangle.  How fast is the angle of elevation (in "
               "radians/sec) from the observer to rocket changing when the rocket is "
            << p.instantValue << " ft from the ground?";
    if (code == 4010) {
        // B^2 is multiplied out here because MakeQuestion simplifies the right side of the
        // relation but not the left, and the left side is shown in the full answer.
        p.left = Squared(a) + Simplified(Squared(B));
        p.right = Squared(z);
    }
}

// ---------------------------------------------------------------- the moment

void MDiffAppRelatedRatesGenerator::PutInTheMoment(MRelatedRatesProblem& p)
{
    using namespace related_rates_generator;
    // A reference, so the replacements change p.value itself, which still contains letters at this
    // point.
    MExpression& v = p.value;
    if (p.shape == RightTriangles) {
        switch (p.code) {
        case 4001:
            v.ReplaceSubexpression(p.rateQuantity, Int(p.otherLeg));
            v.ReplaceSubexpression(p.instantQuantity, p.instantValue);
            break;
        case 4002:
            v.ReplaceSubexpression(p.rateQuantity, Int(p.leg));
            v.ReplaceSubexpression(p.instantQuantity, p.instantValue);
            break;
        case 4003:
        case 4004:
            // A constant walking speed gives an answer without x, as the shadow's rate does not
            // depend on the distance. A variable rate brings x in through the given rate.
            if (p.variable)
                v.ReplaceSubexpression(p.instantQuantity, p.instantValue);
            break;
        case 4010:
            v.ReplaceSubexpression(p.askedQuantity, Int(100 * p.hypotenuse));
            v.ReplaceSubexpression(p.instantQuantity, p.instantValue);
            break;
        default: {
            MExpression secant;
            Sec(secant, Theta());
            // The angle itself is not a convenient number, but its secant is hypotenuse over
            // adjacent side, so the whole square is replaced. For the triple 3, 5, 4 it becomes
            // (5/4)^2 = 25/16.
            v.ReplaceSubexpression(Squared(secant), Squared(Int(p.hypotenuse) / Int(p.otherLeg)));
            v.ReplaceSubexpression(p.instantQuantity, p.instantValue);
            break;
        }
        }
    } else if (p.variable && p.solve) {
        // The order matters: the area or volume is first written in terms of the length, and then
        // the length gets its number. With s = 3 A becomes s^2 and then 9. The other way round,
        // the s brought in by A would remain.
        v.ReplaceSubexpression(p.rateQuantity, p.right);
        v.ReplaceSubexpression(p.instantQuantity, p.instantValue);
    } else {
        v.ReplaceSubexpression(p.instantQuantity, p.instantValue);
    }
    v = Simplified(v);
}

// ---------------------------------------------------------------- the question

bool MDiffAppRelatedRatesGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    using namespace related_rates_generator;
    const MTopicRecord& o = Options();
    // Starts from a fresh record, so nothing from the previous question, such as a code or a cup
    // size, carries over.
    m_problem = MRelatedRatesProblem();
    MRelatedRatesProblem& p = m_problem;
    DrawFlagsAndShape(p);
    const MExpression t("t");
    if (p.shape == RightTriangles) {
        BuildRightTriangle(p);
    } else {
        BuildShape(p);
        WriteScenario(p);
    }

    MExpression rateDerivative, askedDerivative;
    LeibnizDerivative(rateDerivative, p.rateQuantity, t, 1);
    LeibnizDerivative(askedDerivative, p.askedQuantity, t, 1);
    m_givenRow = MMathList(MMathObject(MEquation(rateDerivative, p.givenRate)));
    const MMathList moment{MMathObject(MEquation(p.instantQuantity, p.instantValue))};
    const MExpression findLeft(MEvaluation(askedDerivative, moment, 2));
    m_findRow = MMathList(MMathObject(findLeft));
    p.right = Simplified(p.right, MSimplifyMode::ArrangeFactorsMerged);

    // Implicit differentiation of left = right.
    const char Q = p.rateQuantity.SoleVariable();
    const char W = p.askedQuantity.SoleVariable();
    // Differentiating left = right in both quantities gives L_Q Q' + L_W W' = R_Q Q' + R_W W', and
    // this is the factor in W' = factor * Q'. For A = s^2 with the area's rate given it is (0 - 1)
    // / (0 - 2s) = 1 / (2s).
    p.rateFactor = Simplified((Partial(p.right, Q) - Partial(p.left, Q)) / (Partial(p.left, W) - Partial(p.right, W)));
    p.value = Simplified(p.rateFactor * p.givenRate);
    // Must come after the differentiation. Had the numbers gone in earlier, the letters would be
    // constants and their derivatives 0.
    PutInTheMoment(p);

    // Keeps the symbolic form, the asked rate as factor times given rate. It is stored in a member
    // so that the wrong choices can show the same working.
    m_result = MEquation(findLeft, p.rateFactor * rateDerivative);
    m_relation = MEquation(p.left, p.right);
    BuildAnswer(p.legend, m_relation, m_givenRow, m_findRow, m_result, p.value, p.units, draft.answer, p.code);

    draft.question = p.question;
    draft.question.WrapToWidth(kQuestionWidth);
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    if (o.Int(SameStructureField)) {
        // With one repeated structure the code alone would make every question look the same, so
        // the hash of the answer tells them apart.
        const int32_t s[6] = {p.code, 0, p.variable, draft.answer.Hash(), 0, 0};
        std::copy(s, s + 6, draft.signature);
    } else {
        // These four values must stay the ones DistinctQuestionBound counts, or its bound no
        // longer fits the questions drawn.
        const int32_t s[6] = {p.code, p.variable, p.solve, p.negative, 0, 0};
        std::copy(s, s + 6, draft.signature);
    }
    return true;
}

void MDiffAppRelatedRatesGenerator::BuildAnswer(const MMathList& legend, const MEquation& equation,
                                                const MMathList& givenRate, const MMathList& find,
                                                const MEquation& result, const MExpression& value,
                                                const CString& units, MMathList& answer, int32_t code) const
{
    using namespace related_rates_generator;
    answer.RemoveAll();
    MVerticalList rows;
    const bool ladder = code == LadderFoot || code == LadderTop;
    const bool below = ladder && IsNumericallyLess(value, MExpression(0));
    // For the ladders a negative value is also given as a positive speed, with the direction in
    // words. Other scenarios keep their sign, so a shrinking shadow has a negative rate.
    const MExpression speed = below ? Simplified(-value) : value;
    if (Options().Int(AnswerTypeField) == 1) {
        rows.AddRow(legend);
        MMathList second;
        Row r2{second};
        // r2 and second write to the same list, so the two ways of adding can alternate, and the
        // order of the statements is the order on the page.
        r2 << "Equation: ";
        second.Add(MMathObject(equation));
        r2 << "    Given rate: ";
        second.Append(givenRate);
        r2 << "    Find: ";
        second.Append(find);
        rows.AddRow(second);
        MMathList third;
        Row r3{third};
        third.Add(MMathObject(result));
        r3 << " = " << value << " ";
        third.Add(MMathObject(units));
        // With the triple 3, 5, 4 and the foot moving at 2 ft/sec the value is -8/3, and the row
        // goes on with 8/3 ft/sec down the wall.
        if (below) {
            r3 << (code == LadderFoot ? ",  therefore: " : "  therefore: ") << speed << " ";
            third.Add(MMathObject(units));
            r3 << (code == LadderFoot ? " down the wall" : " away from the wall");
        }
        rows.AddRow(third);
    } else {
        MMathList only;
        Row r{only};
        // The short form has no room for the signed value beside the speed, so a ladder shows its
        // positive speed alone.
        r << speed << " ";
        only.Add(MMathObject(units));
        rows.AddRow(only);
    }
    answer.Add(MMathObject(rows));
}

// ---------------------------------------------------------------- wrong choices

bool MDiffAppRelatedRatesGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace related_rates_generator;
    const MRelatedRatesProblem& p = m_problem;
    MExpression w(p.value);
    w.PerturbConstants(10, 40, p.negative ? 0 : 1, 0);
    w = Simplified(w);
    // Zero is no plausible rate, and an invalid result cannot be shown. Four times out of five
    // such a draw is given up as an empty row, and otherwise a number from 1 to 9 takes its place.
    if (w.IsEqual(MExpression(0)) || !w.IsValid()) {
        // An empty row counts as a draw: the frame's bound ends what once had none.
        if (PercentChance(80)) {
            candidate.RemoveAll();
            return true;
        }
        w = Int(RandomInt(1, 9));
    }
    // After 60 attempts altering the true value is abandoned for a plain number from 1 to 9,
    // whatever the draw above gave.
    if (counter > 60)
        w = Int(RandomInt(1, 9));
    // The legend, relation and symbolic result are those of the right answer, so in the full form
    // a wrong choice differs just in its number and in the words that depend on its sign.
    BuildAnswer(p.legend, m_relation, m_givenRow, m_findRow, m_result, w, p.units, candidate, p.code);
    return true;
}
