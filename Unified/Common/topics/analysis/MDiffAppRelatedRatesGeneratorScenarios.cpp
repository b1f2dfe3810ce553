// MDiffAppRelatedRatesGenerator: the word problems of squares, circles, cubes, spheres and cones, one
// function per scenario, the table from shape and code to them, and the draw of the scenario.
#include "MDiffAppRelatedRatesGenerator.h"

#include "MMathObject.h"
#include "RandomNumbers.h"

namespace related_rates_scenarios {

// The scenario code of a shape by the solve and negative flags.
int32_t DrawScenario(const MRelatedRatesProblem& p)
{
    switch (p.shape) {
    case MDiffAppRelatedRatesGenerator::Squares:
        return (p.diagonals ? 1005 : 1001) + (p.solve ? (p.negative ? 0 : 1) : (p.negative ? 2 : 3));
    case MDiffAppRelatedRatesGenerator::Circles: {
        if (p.negative) {
            // The puddle is the one shrinking circle, still drawn as a choice (a chance of 100 %) so
            // that the draws after it stay in the order seeded sets were made with.
            PercentChance(100);
            return p.solve ? 2001 : 2005;
        }
        const int32_t first = p.solve ? 2002 : 2006;
        return PercentChance(33) ? first : PercentChance(50) ? first + 1 : first + 2;
    }
    case MDiffAppRelatedRatesGenerator::Cubes:
        if (p.solve)
            return p.negative ? (PercentChance(50) ? 3005 : 3001) : 3002;
        return p.negative ? (PercentChance(50) ? 3003 : 3006) : 3004;
    case MDiffAppRelatedRatesGenerator::Spheres:
        // Balloon or snowball, drawn before the flags are read.
        return (PercentChance(50) ? 0 : 1) + (p.solve ? (p.negative ? 3005 : 3007) : (p.negative ? 3009 : 3011));
    default:
        // The paper cup is the one cone, still drawn as a choice (a chance of 100 %) so that the draws
        // after it stay in the order seeded sets were made with.
        PercentChance(100);
        return p.solve ? (p.negative ? 3013 : 3014) : (p.negative ? 3015 : 3016);
    }
}

// The gaps of a question text: the given rate G as it stands when written, the value D at the moment,
// and the clauses " (Q)" and ", where Q ..." that name the rate quantity when the rate is given in it.
struct GivenRate
{
};
struct Moment
{
};
struct NamedQuantity
{
};
struct WhereQuantity
{
    const char* text;
};
constexpr GivenRate G{};
constexpr Moment D{};
constexpr NamedQuantity Named{};

// The question row of a problem, item by item.
struct Text
{
    MRelatedRatesProblem& p;

    Text& operator<<(const char* text)
    {
        p.question.Add(MMathObject(text));
        return *this;
    }
    Text& operator<<(const MExpression& e)
    {
        p.question.Add(MMathObject(e));
        return *this;
    }
    Text& operator<<(GivenRate) { return *this << p.givenRate; }
    Text& operator<<(Moment) { return *this << p.instantValue; }
    Text& operator<<(NamedQuantity)
    {
        if (p.variable)
            *this << " (" << p.rateQuantity << ")";
        return *this;
    }
    Text& operator<<(WhereQuantity where)
    {
        if (p.variable)
            *this << ", where " << p.rateQuantity << where.text;
        return *this;
    }
};

// The amount was written positive; the quantity decreases.
void NegateAfter(MRelatedRatesProblem& p)
{
    p.givenRate = -p.givenRate;
}

// Squares by sides (A = s²) and by diagonals (A = x²/2).

// 1001, 1005: the area shrinks at G m²/min; the rate of the sides (diagonals) at D m, in m/min.
void SquareShrinks(MRelatedRatesProblem& p)
{
    const bool d = p.code == 1005;
    p.units = "m/min";
    Text{p} << "A hypothetical square shrinks at a rate of " << G << " m²/min"
            << WhereQuantity{" is the area of the square"}
            << (d ? ".  At what rate are the diagonals of the square changing when the diagonals are "
                  : ".  At what rate are the sides of the square changing when the sides are ")
            << D << " m each?";
    NegateAfter(p);
}

// 1002, 1006: the area grows at G m²/min; the rate of the sides (diagonals) at D m, in m/min.
void SquareGrows(MRelatedRatesProblem& p)
{
    const bool d = p.code == 1006;
    p.units = "m/min";
    Text{p} << "A hypothetical square grows at a rate of " << G << " m²/min"
            << WhereQuantity{" is the area of the square"}
            << (d ? ".  How fast are the diagonals of the square increasing when the diagonals are "
                  : ".  How fast are the sides of the square increasing when the sides are ")
            << D << " m each?";
}

// 1003, 1007: the sides (diagonals) change at -G m/min, the negative rate written; the rate of the area
// at D m, in m²/min.
void SquareSidesShrink(MRelatedRatesProblem& p)
{
    const bool d = p.code == 1007;
    p.units = "m²/min";
    Text text{p};
    text << (d ? "A hypothetical square shrinks so that the length of its diagonals"
               : "A hypothetical square shrinks so that the length of its sides")
         << Named << " are changing at a rate of ";
    p.givenRate = -p.givenRate;
    text << G
         << (d ? " m/min.  At what rate is the area of the square changing when the diagonals are "
               : " m/min.  At what rate is the area of the square changing when the sides are ")
         << D << " m each?";
}

// 1004, 1008: the sides (diagonals) grow at G m/min; the rate of the area at D m, in m²/min.
void SquareSidesGrow(MRelatedRatesProblem& p)
{
    const bool d = p.code == 1008;
    p.units = "m²/min";
    Text{p} << (d ? "A hypothetical square grows so that the length of its diagonals"
                  : "A hypothetical square grows so that the length of its sides")
            << Named << " are increasing at a rate of " << G
            << (d ? " m/min.  How fast is the area of the square increasing when the diagonals are "
                  : " m/min.  How fast is the area of the square increasing when the sides are ")
            << D << " m each?";
}

// Circles, A = πr².

// 2001: a puddle's area shrinks at G in²/hr; the rate of its radius at D in, in in/hr.
void PuddleArea(MRelatedRatesProblem& p)
{
    p.units = "in/hr";
    Text{p} << "Water slowly evaporates from a circular shaped puddle.  The area" << Named
            << " of the puddle decreases at a rate of " << G
            << " in²/hr.  Assuming the puddle retains its circular shape, at what rate is the radius of the "
               "puddle changing when the radius is "
            << D << " in?";
    NegateAfter(p);
}

// 2002: an oil spill's area grows at G m²/min; the rate of its radius at D m, in m/min.
void OilSpillArea(MRelatedRatesProblem& p)
{
    p.units = "m/min";
    Text{p} << "Oil spilling from a ruptured tanker spreads in a circle on the surface of the ocean.  The area"
            << Named << " of the spill increases at a rate of " << G
            << " m²/min.  How fast is the radius of the spill increasing when the radius is " << D << " m?";
}

// 2003: a pool's area grows at G cm²/min; the rate of its radius at D cm, in cm/min.
void PoolArea(MRelatedRatesProblem& p)
{
    p.units = "cm/min";
    Text{p} << "Water leaking onto a floor forms a circular pool.  The area" << Named
            << " of the pool increases at a rate of " << G
            << " cm²/min.  How fast is the radius of the pool increasing when the radius is " << D << " cm?";
}

// 2004: a crowd's area grows at G ft²/sec; the rate of its radius at D ft, in ft/s.
void CrowdArea(MRelatedRatesProblem& p)
{
    p.units = "ft/s";
    Text{p} << "A crowd gathers around a movie star, forming a circle.  The area" << Named
            << " taken up by the crowd increases at a rate of " << G
            << " ft²/sec.  How fast is the radius of the crowd increasing when the radius is " << D << " ft?";
}

// 2005: a puddle's radius shrinks at G in/hr; the rate of its area at D in, in in²/hr.
void PuddleRadius(MRelatedRatesProblem& p)
{
    p.units = "in²/hr";
    Text{p} << "Water slowly evaporates from a circular shaped puddle.  The radius" << Named
            << " of the puddle decreases at a rate of " << G
            << " in/hr.  Assuming the puddle retains its circular shape, at what rate is the area of the puddle "
               "changing when the radius is "
            << D << " in?";
    NegateAfter(p);
}

// 2006: an oil spill's radius grows at G m/min; the rate of its area at D m, in m²/min.
void OilSpillRadius(MRelatedRatesProblem& p)
{
    p.units = "m²/min";
    Text{p} << "Oil spilling from a ruptured tanker spreads in a circle on the surface of the ocean.  The radius"
            << Named << " of the spill increases at a rate of " << G
            << " m/min.  How fast is the area of the spill increasing when the radius is " << D << " m?";
}

// 2007: a pool's radius grows at G cm/min; the rate of its area at D cm, in cm²/min.
void PoolRadius(MRelatedRatesProblem& p)
{
    p.units = "cm²/min";
    Text{p} << "Water leaking onto a floor forms a circular pool.  The radius" << Named
            << " of the pool increases at a rate of " << G
            << " cm/min.  How fast is the area of the pool increasing when the radius is " << D << " cm?";
}

// 2008: a crowd's radius grows at G ft/sec; the rate of its area at D ft, in ft²/sec.
void CrowdRadius(MRelatedRatesProblem& p)
{
    p.units = "ft²/sec";
    Text{p} << "A crowd gathers around a movie star, forming a circle.  The radius" << Named
            << " of the crowd increases at a rate of " << G
            << " ft/sec.  How fast is the area taken up by the crowd increasing when the radius is " << D
            << " ft?";
}

// Cubes, V = s³.

// 3005: an ice cube melts at G mm³/sec; the rate of its sides at D mm, in mm/sec.
void IceCubeVolume(MRelatedRatesProblem& p)
{
    p.units = "mm/sec";
    Text{p} << "A perfect cube shaped ice cube melts at a rate of " << G << " mm³/sec"
            << WhereQuantity{" is the volume of the ice cube"}
            << ".  Assume that the block retains its cube shape as it melts.  At what rate are the sides of the "
               "ice cube changing when the sides are "
            << D << " mm each?";
    NegateAfter(p);
}

// 3006: an ice cube's sides shrink at G mm/sec; the rate of its volume at D mm, in mm³/sec.
void IceCubeSides(MRelatedRatesProblem& p)
{
    p.units = "mm³/sec";
    Text{p} << "A perfect cube shaped ice cube melts so that the length of its sides" << Named
            << " are decreasing at a rate of " << G
            << " mm/sec.  Assume that the block retains its cube shape as it melts.  At what rate is the volume "
               "of the ice cube changing when the sides are "
            << D << " mm each?";
    NegateAfter(p);
}

// 3001: a cube shrinks at G m³/min; the rate of its sides at D m, in m/min.
void CubeShrinks(MRelatedRatesProblem& p)
{
    p.units = "m/min";
    Text{p} << "A hypothetical cube shrinks at a rate of " << G << " m³/min"
            << WhereQuantity{" is the volume of the cube"}
            << ".  At what rate are the sides of the cube changing when the sides are " << D << " m each?";
    NegateAfter(p);
}

// 3002: a cube grows at G m³/min; the rate of its sides at D m, in m/min.
void CubeGrows(MRelatedRatesProblem& p)
{
    p.units = "m/min";
    Text{p} << "A hypothetical cube grows at a rate of " << G << " m³/min"
            << WhereQuantity{" is the volume of the cube"}
            << ".  How fast are the sides of the cube increasing when the sides are " << D << " m each?";
}

// 3003: a cube's sides shrink at G m/min; the rate of its volume at D m, in m³/min.
void CubeSidesShrink(MRelatedRatesProblem& p)
{
    p.units = "m³/min";
    Text{p} << "A hypothetical cube shrinks so that the length of its sides" << Named
            << " are decreasing at a rate of " << G
            << " m/min.  At what rate is the volume of the cube changing when the sides are " << D << " m each?";
    NegateAfter(p);
}

// 3004: a cube's sides grow at G m/min; the rate of its volume at D m, in m³/min.
void CubeSidesGrow(MRelatedRatesProblem& p)
{
    p.units = "m³/min";
    Text{p} << "A hypothetical cube grows so that the length of its sides" << Named
            << " are increasing at a rate of " << G
            << " m/min.  How fast is the volume of the cube increasing when the sides are " << D << " m each?";
}

// Spheres, V = (4/3)πr³.

// 3005: a balloon is deflated at G cm³/sec; the rate of its radius at D cm, in cm/sec.
void BalloonDeflated(MRelatedRatesProblem& p)
{
    p.units = "cm/sec";
    Text{p} << "A spherical balloon is deflated at a rate of " << G << " cm³/sec"
            << WhereQuantity{" is the volume of the balloon"}
            << ".  At what rate is the radius of the balloon changing when the radius is " << D << " cm?";
    NegateAfter(p);
}

// 3006: a snowball melts at G in³/sec; the rate of its radius at D in, in in/s.
void SnowballMelts(MRelatedRatesProblem& p)
{
    p.units = "in/s";
    Text{p} << "A spherical snowball melts at a rate of " << G << " in³/sec"
            << WhereQuantity{" is the volume of the snowball"}
            << ".  At what rate is the radius of the snowball changing when the radius is " << D << " in?";
    NegateAfter(p);
}

// 3007: a balloon is inflated at G cm³/sec; the rate of its radius at D cm, in cm/sec.
void BalloonInflated(MRelatedRatesProblem& p)
{
    p.units = "cm/sec";
    Text{p} << "A spherical balloon is inflated at a rate of " << G << " cm³/sec"
            << WhereQuantity{" is the volume of the balloon"}
            << ".  How fast is the radius of the balloon increasing when the radius is " << D << " cm?";
}

// 3008: a rolled snowball grows at G in³/sec; the rate of its radius at D in, in in/sec.
void SnowballRolled(MRelatedRatesProblem& p)
{
    p.units = "in/sec";
    Text{p} << "A spherical snowball is rolled in fresh snow, causing it grow at a rate of " << G << " in³/sec"
            << WhereQuantity{" is the volume of the snowball"}
            << ".  How fast is the radius of the snowball increasing when the radius is " << D << " in?";
}

// 3009: a balloon's radius shrinks at G cm/sec; the rate of its volume at D cm, in cm³/sec.
void BalloonRadiusShrinks(MRelatedRatesProblem& p)
{
    p.units = "cm³/sec";
    Text{p} << "A spherical balloon is deflated so that its radius" << Named << " decreases at a rate of " << G
            << " cm/sec.  At what rate is the volume of the balloon changing when the radius is " << D << " cm?";
    NegateAfter(p);
}

// 3010: a snowball's radius shrinks at G in/sec; the rate of its volume at D in, in in³/sec.
void SnowballRadiusShrinks(MRelatedRatesProblem& p)
{
    p.units = "in³/sec";
    Text{p} << "A spherical snowball melts so that its radius" << Named << " decreases at a rate of " << G
            << " in/sec.  At what rate is the volume of the snowball changing when the radius is " << D << " in?";
    NegateAfter(p);
}

// 3011: a balloon's radius grows at G cm/sec; the rate of its volume at D cm, in cm³/sec.
void BalloonRadiusGrows(MRelatedRatesProblem& p)
{
    p.units = "cm³/sec";
    Text{p} << "A spherical balloon is inflated so that its radius" << Named << " increases at a rate of " << G
            << " cm/sec.  How fast is the volume of the balloon increasing when the radius is " << D << " cm?";
}

// 3012: a rolled snowball's radius grows at G in/sec; the rate of its volume at D in, in in³/sec.
void SnowballRadiusGrows(MRelatedRatesProblem& p)
{
    p.units = "in³/sec";
    Text{p} << "A spherical snowball is rolled in fresh snow, causing it to grow so that its radius" << Named
            << " increases at a rate of " << G
            << " in/sec.  How fast is the volume of the snowball increasing when the radius is " << D << " in?";
}

// Cones: a paper cup H cm tall with radius R, V = πh³/(3(H/R)²).

Text Cup(MRelatedRatesProblem& p)
{
    Text text{p};
    text << "A conical paper cup is " << MExpression(p.cupHeight) << " cm tall with a radius of "
         << MExpression(p.cupRadius);
    return text;
}

// 3013: water leaks out at G cm³/sec; the rate of the water level at D cm, in cm/sec.
void CupLeaks(MRelatedRatesProblem& p)
{
    p.units = "cm/sec";
    Cup(p) << " cm.  The bottom of the cup is punctured so that the water leaks out at a rate of " << G
           << " cm³/sec" << WhereQuantity{" is the volume of water in the cup"}
           << ".  At what rate is the water level changing when the water level is " << D << " cm?";
    NegateAfter(p);
}

// 3014: water is poured in at G cm³/sec; the rate of the water level at D cm, in cm/sec.
void CupFills(MRelatedRatesProblem& p)
{
    p.units = "cm/sec";
    Cup(p) << " cm.  The cup is being filled with water at a rate of " << G << " cm³/sec"
           << WhereQuantity{" is the volume of water in the cup"}
           << ".  How fast is the water level rising when the water level is " << D << " cm?";
}

// 3015: the water level goes down at G cm/sec; the rate of the volume at D cm, in cm³/sec.
void CupLevelFalls(MRelatedRatesProblem& p)
{
    p.units = "cm³/sec";
    Cup(p) << " cm.  The bottom of the cup is punctured so that the water level" << Named
           << " goes down at a rate of " << G
           << " cm/sec.  At what rate is the volume of water in the cup changing when the water level is " << D
           << " cm?";
    NegateAfter(p);
}

// 3016: the water level rises at G cm/sec; the rate of the volume poured in at D cm, in cm³/sec.
void CupLevelRises(MRelatedRatesProblem& p)
{
    p.units = "cm³/sec";
    Cup(p) << " cm.  The cup is being filled with water so that the water level" << Named
           << " rises at a rate of " << G
           << " cm/sec.  At what rate is water being poured into the cup when the water level is " << D << " cm?";
}

struct ScenarioCase
{
    int32_t shape;
    int32_t code;
    void (*write)(MRelatedRatesProblem& p);
};

// Cubes and spheres share the codes 3005 and 3006.
const ScenarioCase kScenarios[] = {
    {MDiffAppRelatedRatesGenerator::Squares, 1001, SquareShrinks},
    {MDiffAppRelatedRatesGenerator::Squares, 1002, SquareGrows},
    {MDiffAppRelatedRatesGenerator::Squares, 1003, SquareSidesShrink},
    {MDiffAppRelatedRatesGenerator::Squares, 1004, SquareSidesGrow},
    {MDiffAppRelatedRatesGenerator::Squares, 1005, SquareShrinks},
    {MDiffAppRelatedRatesGenerator::Squares, 1006, SquareGrows},
    {MDiffAppRelatedRatesGenerator::Squares, 1007, SquareSidesShrink},
    {MDiffAppRelatedRatesGenerator::Squares, 1008, SquareSidesGrow},
    {MDiffAppRelatedRatesGenerator::Circles, 2001, PuddleArea},
    {MDiffAppRelatedRatesGenerator::Circles, 2002, OilSpillArea},
    {MDiffAppRelatedRatesGenerator::Circles, 2003, PoolArea},
    {MDiffAppRelatedRatesGenerator::Circles, 2004, CrowdArea},
    {MDiffAppRelatedRatesGenerator::Circles, 2005, PuddleRadius},
    {MDiffAppRelatedRatesGenerator::Circles, 2006, OilSpillRadius},
    {MDiffAppRelatedRatesGenerator::Circles, 2007, PoolRadius},
    {MDiffAppRelatedRatesGenerator::Circles, 2008, CrowdRadius},
    {MDiffAppRelatedRatesGenerator::Cubes, 3001, CubeShrinks},
    {MDiffAppRelatedRatesGenerator::Cubes, 3002, CubeGrows},
    {MDiffAppRelatedRatesGenerator::Cubes, 3003, CubeSidesShrink},
    {MDiffAppRelatedRatesGenerator::Cubes, 3004, CubeSidesGrow},
    {MDiffAppRelatedRatesGenerator::Cubes, 3005, IceCubeVolume},
    {MDiffAppRelatedRatesGenerator::Cubes, 3006, IceCubeSides},
    {MDiffAppRelatedRatesGenerator::Spheres, 3005, BalloonDeflated},
    {MDiffAppRelatedRatesGenerator::Spheres, 3006, SnowballMelts},
    {MDiffAppRelatedRatesGenerator::Spheres, 3007, BalloonInflated},
    {MDiffAppRelatedRatesGenerator::Spheres, 3008, SnowballRolled},
    {MDiffAppRelatedRatesGenerator::Spheres, 3009, BalloonRadiusShrinks},
    {MDiffAppRelatedRatesGenerator::Spheres, 3010, SnowballRadiusShrinks},
    {MDiffAppRelatedRatesGenerator::Spheres, 3011, BalloonRadiusGrows},
    {MDiffAppRelatedRatesGenerator::Spheres, 3012, SnowballRadiusGrows},
    {MDiffAppRelatedRatesGenerator::Cones, 3013, CupLeaks},
    {MDiffAppRelatedRatesGenerator::Cones, 3014, CupFills},
    {MDiffAppRelatedRatesGenerator::Cones, 3015, CupLevelFalls},
    {MDiffAppRelatedRatesGenerator::Cones, 3016, CupLevelRises},
};

} // namespace related_rates_scenarios

void MDiffAppRelatedRatesGenerator::WriteScenario(MRelatedRatesProblem& p) const
{
    using namespace related_rates_scenarios;
    if (m_forcedShape < 0)
        p.code = DrawScenario(p);
    for (const ScenarioCase& s : kScenarios) {
        if (s.shape == p.shape && s.code == p.code) {
            s.write(p);
            return;
        }
    }
    // A code the shape does not draw (only the test hook gives one): the filled cup.
    CupLevelRises(p);
}
