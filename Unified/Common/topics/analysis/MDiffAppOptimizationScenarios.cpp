// MDiffAppOptimizationGenerator: the thirteen word-problem scenarios, their functions, domains and
// illustrations, and the calculus that finds their optima.
#include "MDiffAppOptimizationGenerator.h"

#include "CriticalPoints.h"

#include "ExpressionValues.h"
#include "MArc.h"
#include "MElementStyle.h"
#include "MEquation.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MRectangle.h"
#include "MRectangularPrism.h"
#include "MSolutionSet.h"
#include "MTerm.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

namespace optimization_scenarios {

// Builds one optimization word problem and finds its optima. BuildWordProblem picks a scenario
// kind from the complexity option and passes the shared problem record to one Build method, which
// writes the question, the definitions, the function with its domain and the illustration.
// BuildWordProblem then differentiates the working function, solves for its critical points and
// offers the endpoints and critical points as candidates for the minimum and maximum lists. The
// Build methods draw numbers whose optimum can be written exactly, and four of them hand back
// something extra: a working function, a derivative or the critical point itself.
constexpr int32_t kBrown = 0x13458B;
// These colours hold red in the lowest byte and blue in the highest, the Windows COLORREF order,
// so 0xFF0000 below is blue and not red.
constexpr int32_t kGrey = 0x969696;
constexpr int32_t kDarkBlue = 0xAA0000;
constexpr int32_t kGreen = 0x00AA00;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kBlack = 0;
constexpr double kPlaneHeight = 4070;
// Width in drawing units. The other illustrations are centred in the same 4320, so its half, 2160,
// turns up as an offset in several Build methods.
constexpr double kPlaneWidth = 4320;

// Turns a number into an expression before any arithmetic is done on it. With plain ints 1 / 2
// would already be 0, while N(1) / N(2) stays a fraction.
MExpression N(int n)
{
    return MExpression(n);
}

// SquareRoot writes into its first argument. Returning the result lets a root stand inside a
// larger formula.
MExpression Sqrt(const MExpression& e)
{
    MExpression r;
    SquareRoot(r, e);
    return r;
}

// In C++ the operator ^ binds more loosely than + and *, so a bare power inside a sum would group
// wrongly. The call form removes that risk from the formulas below.
MExpression Square(const MExpression& e)
{
    return e ^ N(2);
}

// The element in that style, passed on to the element's own parts.
template <class Shape>
Shape* Styled(Shape* shape, int32_t colour, int32_t width, int32_t pattern)
{
    // The style is set first because PropagateStyle hands on the style the element has at that
    // moment. The same pointer comes back with its own type, so a caller can style a new shape
    // inside an Add call or go on to label and move it.
    shape->SetStyle(MElementStyle(colour, width, pattern));
    shape->PropagateStyle();
    return shape;
}

MLabel Measure(int value, const char* unit)
{
    return MakeMeasureLabel(double(value), CString(unit), 9, 0);
}

MLabel TextLabel(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), PlaceCentred, CString());
}

// The question row, item by item.
struct Row
{
    // A reference, so each << writes straight into the caller's list. That is why a temporary Row
    // is enough, and why a second Row on the same list carries on where the first one stopped.
    MMathList& list;
    Row& operator<<(const char* text)
    {
        list.Add(MMathObject(text));
        return *this;
    }
    // An exact match for plain numbers, which then need no conversion to MExpression and cannot
    // compete with the text overload.
    Row& operator<<(int n)
    {
        list.Add(MMathObject(MExpression(n)));
        return *this;
    }
    Row& operator<<(const MExpression& e)
    {
        list.Add(MMathObject(e));
        return *this;
    }
    Row& operator<<(const MMathObject& item)
    {
        list.Add(item);
        return *this;
    }
};

// Sets the opening text of a definition. The two distance problems append more items with a Row
// afterwards, so Define has to come first there.
void Define(MMathList& definition, const char* text)
{
    definition.SetText(CString(text));
}

// A coordinate plane of the illustrations, with names, numbers and no grid.
MGeometryGraph* IllustrationPlane(const MExpression& x, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax)
{
    auto* plane = new MGeometryGraph(CString());
    // The axis takes its name from the problem's own variable, so the drawing and the question
    // agree on the letter.
    plane->SetXAxisName(CString(x.SoleVariable()));
    plane->SetYAxisName(CString("y"));
    // The height goes before the width here, as it does in the two-number MRectangle constructor
    // used below.
    plane->SetWindow(xmin, xmax, ymin, ymax, kPlaneHeight, kPlaneWidth);
    plane->BuildAxes(true, false, false, true, MGeometryGraph::TickNumbers, MGeometryGraph::TickNumbers, false);
    return plane;
}

void PlotCurve(MGeometryGraph& plane, const MExpression& curve)
{
    plane.GraphFunction(curve, MTopicGenerator::kQuestionColour, MTopicGenerator::kQuestionMarkColour, 1, 50, 0, 0, 0.0,
                        nullptr);
}

// The dotted example rectangle of the inscribed-rectangle problems, in graph units, labelled beside
// its lower side.
void ExampleRectangle(MGeometryGraph& plane, double x1, double x2, double y1, double y2)
{
    MGeometryElement* added =
        plane.AddInGraphUnits(Styled(new MRectangle(x1, x2, y1, y2, CString()), kBlue, 20, PatternDot));
    // The label goes on the element that AddInGraphUnits returns, not on the rectangle passed in.
    // If the result is null or of another type, the rectangle simply stays without a label.
    if (auto* rectangle = dynamic_cast<MRectangle*>(added))
        rectangle->LabelSide(3, TextLabel("Example rectangle not optimal"), -300, 40, false);
}

} // namespace optimization_scenarios

// Returns false if the derivative or the critical points cannot be found, or if no minimum or no
// maximum was recorded. By then p is already filled, so a false result means that the whole
// problem has to be given up.
bool MDiffAppOptimizationGenerator::BuildWordProblem(MOptimizationProblem& p)
{
    // The kinds fall in three ranges, one for each level: 0 to 4, 1000 to 1005 and 2000 to 2001.
    // An option other than 0, 1 or 2 mixes them: 33% take the first range, 55% of the remaining
    // 67% (about 37%) the second, and about 30% the third.
    const int32_t complexity = Options().Int(ComplexityField);
    if (complexity == 0)
        p.kind = RandomInt(0, 4);
    else if (complexity == 1)
        p.kind = RandomInt(1000, 1005);
    else if (complexity == 2)
        p.kind = RandomInt(2000, 2001);
    else if (PercentChance(33))
        p.kind = RandomInt(0, 4);
    else if (PercentChance(55))
        p.kind = RandomInt(1000, 1005);
    else
        p.kind = RandomInt(2000, 2001);
    // Both endpoints belong to the domain unless a Build method says otherwise. This default and
    // the variable below must be set before the switch, since BuildAquarium overrides the first
    // and the Build methods all write their formulas with the second.
    p.excludeLow = p.excludeHigh = 0;
    p.independent = MExpression("x");

    MExpression working;
    MExpression derivative;
    MExpression windowCritical;
    // The extra arguments carry back what the general steps below cannot take from p.function: a
    // squared distance, a derivative freed of roots, or the critical width. A new kind needs a
    // case here, because a kind without one falls through to the window.
    switch (p.kind) {
    case OptimizationPigpen: BuildPigpen(p); break;
    case OptimizationCorrals: BuildCorrals(p); break;
    case OptimizationBox: BuildBox(p); break;
    case OptimizationProduct: BuildProduct(p); break;
    case OptimizationSmartphones: BuildSmartphones(p); break;
    case OptimizationPoster: BuildPoster(p); break;
    case OptimizationAquarium: BuildAquarium(p); break;
    case OptimizationParabola: BuildParabola(p, working); break;
    case OptimizationCurve: BuildCurve(p, working); break;
    case OptimizationSemicircle: BuildSemicircle(p); break;
    case OptimizationEllipse: BuildEllipse(p); break;
    case OptimizationPoles: BuildPoles(p, derivative); break;
    default: BuildWindow(p, windowCritical); break;
    }
    // The two distance problems have filled working themselves. For the other kinds the function
    // that is optimized is the one in the question.
    if (p.kind != OptimizationParabola && p.kind != OptimizationCurve)
        working = p.function;

    // The calculus: the optima of the working function (the squared distance for the two distance
    // problems, which has its optima at the same x).
    working.Simplify(MSimplifyMode::Divided);
    const char letter = p.independent.SoleVariable();
    // The poles have brought their own derivative and the window its critical point, so neither
    // goes through Differentiate.
    if (p.kind != OptimizationPoles && p.kind != OptimizationWindow) {
        derivative = working;
        if (!derivative.Differentiate(letter, 0) || !derivative.IsValid()) {
            WarnExhausted("the derivative");
            return false;
        }
        derivative.Simplify(MSimplifyMode::Standard);
    }
    MSolutionSet critical;
    // The window's single critical point is known in closed form and enters the set directly,
    // while derivative stays empty for this kind.
    if (p.kind == OptimizationWindow) {
        critical.AddSolution(windowCritical, 1);
    } else {
        if (!FindCriticalPoints(working, derivative, critical, 0))
            return false;
        critical.Sort();
    }
    // Endpoints are candidates as well, since a continuous function on a closed interval may have
    // its largest or smallest value there. For the distance problems squared distances are
    // compared, which gives the same order because a distance is never negative.
    ConsiderEndpoints(working, p.domainLow, p.excludeLow, p.domainHigh, p.excludeHigh);
    for (int i = 0; i < critical.GetCount(); ++i) {
        MExpression c;
        // An entry whose value cannot be read is passed over, and the others are still considered.
        if (critical.GetValue(i, c))
            ConsiderCriticalPoint(working, c);
    }
    // Both kinds of point are required, whichever one the question asks for.
    return m_listMinimumPoints.GetCount() > 0 && m_listMaximumPoints.GetCount() > 0;
}

// ---------------------------------------------------------------- straightforward

void MDiffAppOptimizationGenerator::BuildPigpen(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 0;
    p.dependent = MExpression("A");
    Define(p.dependentDefinition, " = the area of the pigpen");
    Define(p.independentDefinition, " = the length of the sides perpendicular to the stone wall");
    const int F = 100 * RandomInt(1, 5);
    p.parameters[0] = F;
    Row{p.question} << "A farmer wants to construct a rectangular pigpen using " << F
                    << " ft of fencing.  The pen will be built next to an existing stone wall, so only three sides "
                       "of fencing need to be constructed to enclose the pen.  What dimensions should the farmer "
                       "use to construct the pen with the largest possible area?";
    // Two sides of length x leave F - 2x for the side along the wall. With F = 200 the best x is
    // F/4 = 50, the long side is 100 and the area 5000.
    p.function = x * (N(F) - N(2) * x);
    p.domainLow = N(0);
    // F is a multiple of 100, so the integer division is exact. At this x the side along the wall
    // has shrunk to 0.
    p.domainHigh = N(F / 2);
    p.illustration.Add(Styled(new MRectangle(2200, 3880, 3880, 440, CString()), kBrown, 40, PatternBigDash));
    // The wall lies at x = 3880, the right edge of the pen's rectangle, so that side reads as wall
    // and not as fencing.
    p.illustration.Add(Styled(new MLineSegment(3880, 0, 3880, 4320, CString()), kGrey, 80, PatternSolid));
}

void MDiffAppOptimizationGenerator::BuildCorrals(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 0;
    p.dependent = MExpression("A");
    Define(p.dependentDefinition, " = the total area of the two corrals");
    Define(p.independentDefinition, " = the length of the non-adjacent sides of each corral");
    const int F = 100 * RandomInt(1, 5);
    p.parameters[0] = F;
    Row{p.question} << "A rancher wants to construct two identical rectangular corrals using " << F
                    << " ft of fencing.  The rancher decides to build them adjacent to each other, so they share "
                       "fencing on one side.  What dimensions should the rancher use to construct each corral so "
                       "that together, they will enclose the largest possible area?";
    // The fencing covers four sides of length x and three of length y, the shared one counted
    // once, so y = (F - 4x)/3 and the two corrals enclose 2xy. With F = 300 the best x is 37.5, y
    // is 50 and the total area 3750.
    p.function = (N(2) * x) * ((N(F) - N(4) * x) / N(3));
    p.domainLow = N(0);
    p.domainHigh = N(F / 4);
    p.illustration.Add(Styled(new MRectangle(2000, 3000, CString()), kBrown, 40, PatternBigDash));
    p.illustration.Add(Styled(new MLineSegment(1500, 0, 1500, 2000, CString()), kBrown, 40, PatternBigDash));
    // Centres the 3000 by 2000 drawing: (4320 - 3000)/2 = 660 and (4320 - 2000)/2 = 1160. The
    // dividing line is already in the list, so it moves along.
    p.illustration.Move(660, 1160);
}

void MDiffAppOptimizationGenerator::BuildBox(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 0;
    p.dependent = MExpression("V");
    Define(p.dependentDefinition, " = the volume of the box");
    Define(p.independentDefinition, " = the length of the sides of the squares");
    // The three sheet sizes are chosen so that the best cut is rational: 2 for 10 by 16, 10/3 for
    // 16 by 30 and 3 for 14 by 30. Other sizes would usually bring a root into the answer. u is
    // the number of drawing units per inch, smaller for the longer sheets so that they still fit.
    int W = 10, H = 16, u = 240;
    if (PercentChance(33)) {
        W = 16;
        H = 30;
        u = 120;
    } else if (PercentChance(50)) {
        W = 14;
        H = 30;
        u = 120;
    }
    p.parameters[0] = W;
    p.parameters[1] = H;
    Row{p.question} << "A supermarket employee wants to construct an open-top box from a " << W << " by " << H
                    << " in piece of cardboard.  To do this, the employee plans to cut out squares of equal size "
                       "from the four corners so the four sides can be bent upwards.  What size should the squares "
                       "be in order to create a box with the largest possible volume?";
    p.function = ((N(H) - N(2) * x) * (N(W) - N(2) * x)) * x;
    p.domainLow = N(0);
    // W is even in all three cases, so W / 2 loses nothing. A cut of half the width leaves no
    // bottom to the box.
    p.domainHigh = N(W / 2);

    // Half the drawing units per inch, so e * W and e * H are half the sheet's width and height,
    // measured from the centre at 2160.
    const double e = u / 2;
    auto* sheet = Styled(new MRectangle(double(H * u), double(W * u), CString()), kBrown, 40, PatternSolid);
    sheet->Move(2160 - e * W, 2160 - e * H);
    sheet->LabelSide(1, Measure(H, "in"), 0, 40, false);
    sheet->LabelSide(2, Measure(W, "in"), 0, 40, false);
    p.illustration.Add(sheet);
    // Lower left corners of the four squares. On the far sides the square's own 500 units are
    // taken off: 2160 + e * W - 500 = 1660 + e * W. The squares have a fixed size and do not show
    // the best cut.
    const double corners[4][2] = {{2160 - e * W, 2160 - e * H},
                                  {2160 - e * W, 1660 + e * H},
                                  {1660 + e * W, 1660 + e * H},
                                  {1660 + e * W, 2160 - e * H}};
    for (const auto& corner : corners) {
        auto* square = Styled(new MRectangle(500, 500, CString()), kBrown, 20, PatternDot);
        square->Move(corner[0], corner[1]);
        p.illustration.Add(square);
    }
}

void MDiffAppOptimizationGenerator::BuildProduct(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 1;
    p.dependent = MExpression("P");
    Define(p.dependentDefinition, " = the product of the two numbers");
    Define(p.independentDefinition, " = the positive number");
    const int d = RandomInt(5, 9);
    p.parameters[0] = d;
    Row{p.question} << "A cryptography expert is deciphering a computer code.  To do this, the expert needs to "
                       "minimize the product of a positive rational number and a negative rational number, given "
                       "that the positive number is exactly "
                    << d << " greater than the negative number.  What final product is the expert looking for?";
    // x is the positive number and x - d the negative one, so the product is below 0 strictly
    // between the ends and 0 at both. With d = 6 the minimum is at x = 3, where the product is -9.
    p.function = x * (x - N(d));
    p.domainLow = N(0);
    p.domainHigh = N(d);
    p.illustration.AddLabelAt(TextLabel("No illustration necessary for this problem"), MPoint(100, 100),
                              MVector(0.0), 0, 40, CString());
}

void MDiffAppOptimizationGenerator::BuildSmartphones(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 0;
    p.dependent = MExpression("p");
    Define(p.dependentDefinition, " = the profit per day");
    Define(p.independentDefinition, " = the number of items manufactured per day");
    struct Model { int price, parts, overhead; const char* slope; };
    // Each row pairs a price and a parts cost with a fixed cost and a price slope. Even with the
    // smallest margin left after the shifts below the best profit is positive: in the first row
    // 110 - 60 = 50 gives 250 phones and 6250 - 4000 = 2250.
    static const Model models[4] = {
        {120, 50, 4000, "0.1"}, {150, 70, 5000, "0.1"}, {120, 50, 6000, "0.05"}, {150, 70, 7000, "0.05"}};
    int m = 3;
    if (PercentChance(25))
        m = 0;
    else if (PercentChance(33))
        m = 1;
    else if (PercentChance(50))
        m = 2;
    // Price and parts cost move independently by -10, 0 or 10, so the margin between them changes
    // by at most 20.
    const int r1 = RandomInt(-1, 1);
    const int r2 = RandomInt(-1, 1);
    const int price = models[m].price + 10 * r1;
    const int parts = models[m].parts + 10 * r2;
    const int overhead = models[m].overhead;
    // 0.1 and 0.05 have no exact double value, so the slope reaches MExpression as text.
    const MExpression c(models[m].slope);
    p.parameters[0] = price;
    p.parameters[1] = parts;
    p.parameters[2] = overhead;
    Row{p.question} << "A company has started selling a new type of smartphone at the price of $"
                    << (N(price) - c * x) << " where " << x
                    << " is the number of smartphones manufactured per day.  The parts for each smartphone cost $"
                    << parts << " and the labor and overhead for running the plant cost $" << overhead
                    << " per day.  How many smartphones should the company manufacture and sell per day to maximize "
                       "profit?";
    p.function = x * (N(price) - c * x) - (N(parts) * x + N(overhead));
    p.domainLow = N(0);
    // Reduces to (price - parts)/c, the number at which the falling price equals the cost of the
    // parts. The best number is half of it: 120, 50 and 0.1 give an upper end of 700 and a maximum
    // at 350.
    p.domainHigh = (N(2) * (N(price) - N(parts))) / (N(2) * c);
    p.domainHigh.Simplify(MSimplifyMode::Standard);
    p.illustration.AddLabelAt(TextLabel("No illustration necessary for this problem"), MPoint(100, 100),
                              MVector(0.0), 0, 40, CString());
}

// ---------------------------------------------------------------- more work

void MDiffAppOptimizationGenerator::BuildPoster(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 1;
    p.dependent = MExpression("A");
    Define(p.dependentDefinition, " = the area of the poster");
    Define(p.independentDefinition, " = the width of the photo");
    int b = 1, t = 2;
    if (PercentChance(50)) {
        b = 2;
        t = 4;
    }
    const int k = RandomInt(5, 9);
    // The borders always keep t = 2b, so the best width satisfies x^2 = a * b / t = a / 2. Taking
    // a = 2k^2 makes it exactly k: for k = 5 the photo is 50 square inches, 5 wide and 10 high.
    const int a = 2 * k * k;
    p.parameters[0] = a;
    p.parameters[1] = b;
    p.parameters[2] = t;
    Row{p.question} << "A graphic designer is asked to create a movie poster with a " << a
                    << " in\xC2\xB2 photo surrounded by a " << t << " in border at the top and bottom and a " << b
                    << " in border on each side.  What overall dimensions for the poster should the designer choose "
                       "to use the least amount of paper?";
    // The photo's height is a/x. Each dimension gains its border twice, which is where 2b and 2t
    // come from.
    p.function = (x + N(2 * b)) * (N(a) / x + N(2 * t));
    p.domainLow = N(0);
    p.domainHigh = N(4) * Sqrt(N(a));
    p.domainHigh.Simplify(MSimplifyMode::Standard);

    // The drawn borders stay 300 and 600 units whichever borders the labels show.
    const double unit = (b == 4 || t == 4) ? 150 : 300;
    p.illustration.Add(Styled(new MRectangle(800, 3520, 4120, 200, CString()), kDarkBlue, 40, PatternSolid));
    p.illustration.Add(Styled(new MRectangle(800 + b * unit, 3520 - b * unit, 4120 - t * unit, 200 + t * unit,
                                             CString()),
                              kGreen, 40, PatternDash));
    // One arrowed line for each border: left and right carry b, top and bottom carry t. The
    // coordinates use the same unit as the inner rectangle, so the arrows end on its edges.
    const struct { double x1, y1, x2, y2; int value; } measures[4] = {
        {800, 2260, 800 + b * unit, 2260, b},
        {3520 - b * unit, 2260, 3520, 2260, b},
        {2160, 4120, 2160, 4120 - t * unit, t},
        {2160, 200, 2160, 200 + t * unit, t}};
    for (const auto& m : measures) {
        auto* segment = new MLineSegment(m.x1, m.y1, m.x2, m.y2, CString());
        segment->AddArrows(1.0, true);
        segment->AddLabel(Measure(m.value, "in"), 1, 0.5, 0, 40, CString(), false);
        p.illustration.Add(segment);
    }
}

void MDiffAppOptimizationGenerator::BuildAquarium(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 1;
    // The height v/x^2 is undefined at x = 0, so the lower end must not be evaluated.
    p.excludeLow = 1;
    p.dependent = MExpression("A");
    Define(p.dependentDefinition, " = the area of the glass");
    Define(p.independentDefinition, " = the length of the sides of the square bottom");
    const int k = RandomInt(3, 9);
    // The area x^2 + 4v/x is least where x^3 = 2v = 8k^3, so x = 2k and the height is k. With k =
    // 3 the volume is 108, the bottom 6 by 6, the height 3 and the glass 108 square feet.
    const int v = 4 * k * k * k;
    p.parameters[0] = v;
    Row{p.question} << "Engineers are designing a box-shaped aquarium with a square bottom and an open top.  The "
                       "aquarium must hold "
                    << v
                    << " ft\xC2\xB3 of water.  What dimensions should they use to create an acceptable aquarium with "
                       "the least amount of glass?";
    p.function = Square(x) + (N(4) * x) * (N(v) / Square(x));
    p.domainLow = N(0);
    // At this width the water stands 1 ft high. The best width 2k lies below it for the k drawn
    // here.
    p.domainHigh = Sqrt(N(v));
    p.domainHigh.Simplify(MSimplifyMode::Standard);

    auto* tank = new MRectangularPrism(2880, 2880, 1440, 10, 70, 0, CString(), false);
    tank->SetColour(kDarkBlue, 0, true);
    tank->ScaleLineWidths(4.0);
    // One label serves both calls below, since the two labelled edges have the same length x on a
    // square bottom.
    const MLabel edge(MMathList(MMathObject(x)), MPoint(0, 0), PlaceCentred, CString());
    tank->LabelPrismSide(1, edge, 0, 2005);
    tank->LabelPrismSide(4, edge, 0, 2005);
    tank->Move(1960, 1660);
    p.illustration.Add(tank);
    auto* height = new MLineSegment(2955, 2600, 2955, 3550, CString());
    height->SetColour(kDarkBlue, 0, true);
    height->ScaleLineWidths(4.0);
    p.illustration.Add(height);
}

void MDiffAppOptimizationGenerator::BuildParabola(MOptimizationProblem& p, MExpression& working)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 1;
    p.dependent = MExpression("d");
    const int a = RandomInt(1, 4);
    // b stays above a by at least 1, so with d = b - a the closest points x^2 = d - 1/2 are real.
    // With d at most 4 they stay within about 1.87 of the axis, well inside the domain from -3 to
    // 3.
    const int b = a + RandomInt(1, 4);
    p.parameters[0] = a;
    p.parameters[1] = b;
    const MMathObject point(MOrderedPair(N(0), N(a)));
    Define(p.dependentDefinition, " = the distance from point ");
    Row{p.dependentDefinition} << point << " to a point on the parabola";
    Define(p.independentDefinition, " = the ");
    Row{p.independentDefinition} << x << "-coord. of a point on the parabola";
    const MExpression parabola = N(b) - Square(x);
    Row{p.question} << "Which points on the graph of " << MMathObject(MEquation(MExpression("y"), parabola))
                    << " are closest to the point " << point << "?";
    p.function = Sqrt(Square(x) + Square(parabola - N(a)));
    // Squaring removes the outer root, so the derivative is a polynomial. For a = 1 and b = 3 the
    // function is x^2 + (2 - x^2)^2, with critical points 0 and the two roots of 3/2. The squared
    // distance is 4 at 0 and 1.75 at the other two.
    working = Square(p.function);
    p.domainLow = N(-3);
    p.domainHigh = N(3);

    MGeometryGraph* plane = IllustrationPlane(x, -3, 3, 0, b + 1);
    PlotCurve(*plane, parabola);
    plane->DrawMathObject(point, kDarkBlue, 1.0);
    // The window is symmetric about x = 0, so the plane moves right by half its width. The plane
    // of BuildCurve starts at x = 0 and needs no such move.
    plane->Move(2160, 0);
    p.illustration.Add(plane);
}

void MDiffAppOptimizationGenerator::BuildCurve(MOptimizationProblem& p, MExpression& working)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 1;
    p.dependent = MExpression("d");
    const int a = RandomInt(1, 7);
    p.parameters[0] = a;
    const MMathObject point(MOrderedPair(N(a), N(0)));
    Define(p.dependentDefinition, " = the distance from point ");
    Row{p.dependentDefinition} << point << " to a point on the curve";
    Define(p.independentDefinition, " = the ");
    Row{p.independentDefinition} << x << "-coordinate of a point on the curve";
    Row{p.question} << "Which point on the graph of " << MMathObject(MEquation(MExpression("y"), Sqrt(x)))
                    << " is closest to the point " << point << "?";
    // Here the square comes first and the question's function is its root. It simplifies to (x -
    // a)^2 + x, least at x = a - 1/2, which is inside the domain because a is at least 1.
    working = Square(x - N(a)) + Square(Sqrt(x));
    p.function = Sqrt(working);
    p.domainLow = N(0);
    p.domainHigh = N(2 * a);

    MGeometryGraph* plane = IllustrationPlane(x, 0, 2 * a, 0, 2 * a);
    PlotCurve(*plane, Sqrt(x));
    plane->DrawMathObject(point, kDarkBlue, 1.0);
    p.illustration.Add(plane);
}

void MDiffAppOptimizationGenerator::BuildSemicircle(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 0;
    p.dependent = MExpression("A");
    Define(p.dependentDefinition, " = the area of the rectangle");
    Define(p.independentDefinition, " = half the base of the rectangle ");
    const int r = RandomInt(3, 9);
    p.parameters[0] = r;
    Row{p.question} << "A geometry student wants to draw a rectangle inscribed in a semicircle of radius " << r
                    << ".  If one side must be on the semicircle's diameter, what is the area of the largest "
                       "rectangle that the student can draw?";
    // The rectangle is 2x wide and as high as the circle at x. The area is largest at x = r /
    // sqrt(2), where it equals r^2, for example 9 for r = 3.
    p.function = (N(2) * x) * Sqrt(Square(N(r)) - Square(x));
    p.domainLow = N(0);
    p.domainHigh = N(r);

    MGeometryGraph* plane = IllustrationPlane(x, -r - 1, r + 1, 0, 2 * r + 2);
    PlotCurve(*plane, Sqrt(Square(N(r)) - Square(x)));
    // The upper corners lie on the circle: at x = r - 1 the height is sqrt(r^2 - (r - 1)^2) =
    // sqrt(2r - 1). As r - 1 is whole and r / sqrt(2) is irrational, the example can never be the
    // answer.
    ExampleRectangle(*plane, 1 - r, r - 1, std::sqrt(2.0 * r - 1), 0);
    plane->Move(2160, 0);
    p.illustration.Add(plane);
}

void MDiffAppOptimizationGenerator::BuildEllipse(MOptimizationProblem& p)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 0;
    p.dependent = MExpression("A");
    Define(p.dependentDefinition, " = the area of the rectangle");
    Define(p.independentDefinition, " = half the base of the rectangle ");
    const int k = RandomInt(3, 7);
    const int kk = k * k;
    p.parameters[0] = kk;
    p.parameters[1] = int(std::lround(std::sqrt(double(kk))));
    // Half the base of the example rectangle. It is whole and smaller than k for k from 3 to 7 (3
    // gives 2, 7 gives 4), while the best value k / sqrt(2) is irrational, so the drawing does not
    // give the answer away.
    p.parameters[2] = k / 2 + 1;
    const MExpression y("y");
    Row{p.question} << "A geometry student wants to draw a rectangle inscribed in the ellipse "
                    << MMathObject(MEquation(Square(x) + N(4) * Square(y), N(kk)))
                    << ".  What is the area of the largest rectangle that the student can draw?";
    // The upper half of the ellipse solved for y. The rectangle reaches equally far below the
    // axis, hence the second factor 2 in the area, whose maximum is k^2.
    const MExpression half = Sqrt(N(kk) - Square(x)) / N(2);
    p.function = ((N(2) * x) * N(2)) * half;
    p.domainLow = N(0);
    p.domainHigh = Sqrt(N(kk));
    p.domainHigh.Simplify(MSimplifyMode::Standard);

    MGeometryGraph* plane = IllustrationPlane(x, -k - 1, k + 1, -k - 1, k + 1);
    PlotCurve(*plane, half);
    // The ellipse is not a function of x, so its lower half is plotted as a second curve.
    PlotCurve(*plane, (-Sqrt(N(kk) - Square(x))) / N(2));
    const int m = p.parameters[2];
    const double h = 0.5 * std::sqrt(double(kk - m * m));
    ExampleRectangle(*plane, -m, m, h, -h);
    plane->Move(2160, 2160);
    p.illustration.Add(plane);
}

// ---------------------------------------------------------------- most work

void MDiffAppOptimizationGenerator::BuildPoles(MOptimizationProblem& p, MExpression& derivative)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 1;
    p.dependent = MExpression("L");
    Define(p.dependentDefinition, " = the total length of rope");
    Define(p.independentDefinition, " = the horizontal distance from the short pole to the stake");
    int g = 3, h = 4;
    PickPythagoreanLegs(g, h);
    int r1 = 1, s = 0, T = 0, D = 0;
    bool fitted = false;
    for (int attempt = 0; attempt < RedrawBound() && !fitted; ++attempt) {
        r1 = RandomInt(1, 3);
        const int r2 = RandomInt(1, 3);
        // These sizes put the best stake at x = r1 * h, where the two ropes meet the ground at
        // equal angles. Both triangles are then multiples of the g, h right triangle. For g = 3, h
        // = 4 and r1 = r2 = 1 the poles are 3 and 6, the distance 12, the stake at 4 and the ropes
        // 5 and 10.
        s = r1 * g;
        T = (r1 + r2) * g;
        D = (2 * r1 + r2) * h;
        // Limits the size of the numbers in the question. A draw above the limit is repeated, up
        // to RedrawBound() times.
        fitted = T * D <= 900;
    }
    // r1 = r2 = 1 fits every leg pair (T D = 6 g h, at most 720).
    if (!fitted) {
        r1 = 1;
        s = g;
        T = 2 * g;
        D = 3 * h;
    }
    p.parameters[0] = s;
    p.parameters[1] = T;
    p.parameters[2] = D;
    Row{p.question} << "Two vertical poles, one " << s << " ft high and the other " << T << " ft high, stand " << D
                    << " feet apart on a flat field.  A worker wants to support both poles by running rope from the "
                       "ground to the top of each post.  If the worker wants to stake both ropes in the ground at "
                       "the same point, where should the stake be placed to use the least amount of rope?";
    p.function = Sqrt(Square(x) + Square(N(s))) + Sqrt(Square(N(D) - x) + Square(N(T)));
    p.domainLow = N(0);
    p.domainHigh = N(D);
    // The zeros of L' once its roots are cleared.
    derivative = N(T * T - s * s) * Square(x) + N(2 * s * s * D) * x - N(s * s * D * D);
    derivative.Simplify(MSimplifyMode::Standard);

    // One scale for both directions keeps the angles true, and the smaller of the two keeps the
    // poles and the distance between them within 3500 units.
    const double f = std::min(3500.0 / D, 3500.0 / T);
    const double stake = f * r1 * h;
    auto* shortPole = Styled(new MLineSegment(0, 700, 0, 700 + f * s, CString()), kBrown, 80, PatternSolid);
    shortPole->AddLabel(Measure(s, "ft"), 1, 0.5, 0, 40, CString(), false);
    p.illustration.Add(shortPole);
    auto* tallPole = Styled(new MLineSegment(f * D, 700, f * D, 700 + f * T, CString()), kBrown, 80, PatternSolid);
    tallPole->AddLabel(Measure(T, "ft"), 1, 0.5, 0, 40, CString(), false);
    p.illustration.Add(tallPole);
    p.illustration.Add(Styled(new MLineSegment(0, 700 + f * s, stake, 700, CString()), kBlack, 40, PatternDash));
    p.illustration.Add(Styled(new MLineSegment(stake, 700, f * D, 700 + f * T, CString()), kBlack, 40, PatternDash));
    p.illustration.AddDimensionLine(Measure(D, "ft"), MPoint(0, 300), MPoint(f * D, 300), 0, 1, 0.5, 0.0, 40);
    // Centres what has been added so far. The ground line below is added after the move because it
    // already spans the full width from 0 to 4320.
    p.illustration.Move((4320 - f * D) / 2, 0);
    p.illustration.Add(Styled(new MLineSegment(0, 650, 4320, 650, CString()), kGreen, 160, PatternSolid));
}

void MDiffAppOptimizationGenerator::BuildWindow(MOptimizationProblem& p, MExpression& critical)
{
    using namespace optimization_scenarios;
    const MExpression& x = p.independent;
    p.minimise = 0;
    p.dependent = MExpression("A");
    Define(p.dependentDefinition, " = the area of the composite window");
    Define(p.independentDefinition, " = the width of the bottom window = the diameter of the top window");
    // An even perimeter keeps P/2 whole in the formulas below.
    const int P = 2 * RandomInt(4, 10);
    p.parameters[0] = P;
    Row{p.question} << "An architect is designing a composite window by attaching a semicircular window on top of a "
                       "rectangular window, so the diameter of the top window is equal to and aligned with the width "
                       "of the bottom window.  If the architect wants the perimeter of the composite window to be "
                    << P
                    << " ft, what dimensions should the bottom window be in order to create the composite window "
                       "with the largest area?";
    const MExpression pi = Pi();
    // The perimeter is x + 2h + pi x/2, so the rectangle's height is h = P/2 - x/2 - pi x/4. The
    // second term is the half disc of radius x/2.
    p.function = x * ((N(P) / N(2) - x / N(2)) - pi * x / N(4)) + ((N(1) / N(2)) * pi) * Square(x / N(2));
    // The zero of A' = P/2 - x - pi x/4, worked out by hand. It must be changed along with the
    // area formula, as no later step derives it again.
    critical = (N(P) / N(2)) / (N(1) + pi / N(4));
    p.domainLow = N(0);
    p.domainHigh = (N(4) * N(P)) / (N(4) + pi);

    p.illustration.Add(Styled(new MRectangle(1000, 2000, CString()), kBlue, 40, PatternSolid));
    // The arc's centre is the middle of the rectangle's top edge, and its radius is half the
    // rectangle's 2000 width, so the two shapes join without a step.
    p.illustration.Add(Styled(new MArc(MPoint(1000, 1000), 1000, 0, 180, true, CString()), kBlue, 40, PatternSolid));
    p.illustration.Move(1160, 1160);
}
