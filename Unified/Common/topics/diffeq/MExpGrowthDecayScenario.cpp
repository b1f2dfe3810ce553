// MExpGrowthDecayScenario: the scenarios' tables, their random data and the filling of the templates.
#include "MExpGrowthDecayScenario.h"

#include "NumberHelpers.h"
#include "RandomNumbers.h"
#include "RedrawLimit.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace growth_decay_scenario {

// The pairs in template order.
constexpr int kPairs[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 0}, {2, 2}, {2, 4}, {3, 3}, {3, 4}};
// Seven decimals are enough here: the relative error is about one part in a hundred million, while
// DeriveScenarioValues rounds its quantities to hundredths at the finest.
constexpr double kE = 2.7182818;
// Used twice for the coffee, as the offset added to every printed temperature and as the number in
// the opening sentence, so the two agree as long as both read this constant.
constexpr double kRoomTemperature = 20.0;

// Entry i belongs to the pair kPairs[i], and its conversions must stand in the order in which case
// i of QuestionText lists its arguments. The first "%s" takes the opening sentence. In the last
// two entries "%ss" puts an s behind the factor word, so "double" reads "doubles".
const char* const kIsland[9] = {
    "%s  If the growth rate is %.*lf%% per year and the current population is %.*lf, what will the population be %.*lf years from now?",
    "%s  If the growth rate is %.*lf%% per year and the current population is %.*lf, what was the population %.*lf years ago?",
    "%s  If the growth rate is %.*lf%% per year and the current population is %.*lf, in how many years will the population reach %.*lf?",
    "%s  If the growth rate is %.*lf%% per year, in how many years will the population %s?",
    "%s  If the population was %.*lf %.*lf years ago and the current population is %.*lf, what will the population be %.*lf years from now?",
    "%s  If the population was %.*lf %.*lf years ago and the current population is %.*lf, in how many years will the population reach %.*lf?",
    "%s  If the population was %.*lf %.*lf years ago and the current population is %.*lf, what is the annual growth rate?",
    "%s  If the population %ss in %.*lf years, in how many years will the population %s?",
    "%s  If the population %ss in %.*lf years, what is the annual growth rate?"};

// Takes the same arguments in the same order as the island's table. The quantities are counted in
// millions, so the word million stands in the text and a drawn 150 prints as "150.0 million".
const char* const kBacteria[9] = {
    "%s  If the growth rate is %.*lf%% per minute and the current population is %.*lf million, what will the population be %.*lf minutes from now?",
    "%s  If the growth rate is %.*lf%% per minute and the current population is %.*lf million, what was the population %.*lf minutes ago?",
    "%s  If the growth rate is %.*lf%% per minute and the current population is %.*lf million, in how many minutes will the population reach %.*lf million?",
    "%s  If the growth rate is %.*lf%% per minute, in how many minutes will the population %s?",
    "%s  If the population was %.*lf million %.*lf minutes ago and the current population is %.*lf million, what will the population be %.*lf minutes from now?",
    "%s  If the population was %.*lf million %.*lf minutes ago and the current population is %.*lf million, in how many minutes will the population reach %.*lf million?",
    "%s  If the population was %.*lf million %.*lf minutes ago and the current population is %.*lf million, what is the growth rate?",
    "%s  If the population %ss in %.*lf minutes, in how many minutes will the population %s?",
    "%s  If the population %ss in %.*lf minutes, what is the growth rate?"};

// Same argument order again; the quantity has two decimals here, so balances print with cents.
const char* const kSavings[9] = {
    "%s  If the interest rate is %.*lf%% per year and the current balance is $%.*lf, what will the balance be %.*lf years from now?",
    "%s  If the interest rate is %.*lf%% per year and the current balance is $%.*lf, what was the balance %.*lf years ago?",
    "%s  If the interest rate is %.*lf%% per year and the current balance is $%.*lf, in how many years will the balance reach $%.*lf?",
    "%s  If the interest rate is %.*lf%% per year, in how many years will the balance %s?",
    "%s  If the balance was $%.*lf %.*lf years ago and the current balance is $%.*lf, what will the balance be %.*lf years from now?",
    "%s  If the balance was $%.*lf %.*lf years ago and the current balance is $%.*lf, in how many years will the balance reach $%.*lf?",
    "%s  If the balance was %.*lf %.*lf years ago and the current balance is %.*lf, what is the annual interest rate?",
    "%s  If the balance %ss in %.*lf years, in how many years will the balance %s?",
    "%s  If the balance %ss in %.*lf years, what is the annual interest rate?"};

// The last two entries name a half-life, so they have one conversion fewer than the growth tables:
// no factor word comes before the time. QuestionText has a separate argument list for this.
const char* const kIsotope[9] = {
    "%s  If the decay rate is %.*lf%% per thousand years and the current mass is %.*lf mg, what will the mass be %.*lf thousand years from now?",
    "%s  If the decay rate is %.*lf%% per thousand years and the current mass is %.*lf mg, what was the mass %.*lf thousand years ago?",
    "%s  If the decay rate is %.*lf%% per thousand years and the current mass is %.*lf mg, in how many years will the mass diminish to %.*lf mg?",
    "%s  If the decay rate is %.*lf%% per thousand years, in how many years will the mass be reduced to %s of its initial mass?",
    "%s  If the mass was %.*lf mg %.*lf thousand years ago and the current mass is %.*lf mg, what will the mass be %.*lf thousand years from now?",
    "%s  If the mass was %.*lf mg %.*lf thousand years ago and the current mass is %.*lf mg, in how many years will the mass diminish to %.*lf mg?",
    "%s  If the mass was %.*lf mg %.*lf thousand years ago and the current mass is %.*lf mg, what is the decay rate per 1000 years?",
    "%s  If the half-life is %.*lf thousand years, in how many years will the mass be reduced to %s of its initial mass?",
    "%s  If the half-life is %.*lf thousand years, what is the decay rate per 1000 years?"};

// Height plays the part of time: t1 is the depth of the valley below sea level, the current
// quantity is the pressure at sea level, and t2 is the elevation above it.
const char* const kPressure[9] = {
    "%s  If the rate of decrease is determined to be %.*lf%% per km and the pressure at sea level is %.*lf mmHg, what is the pressure at %.*lf km above sea level?",
    "%s  If the rate of decrease is %.*lf%% per km and the pressure at sea level is %.*lf mmHg, what is the pressure in a valley %.*lf km below sea level?",
    "%s  If the rate of decrease is determined to be %.*lf%% per km and the pressure at sea level is %.*lf mmHg, at what elevation is the pressure %.*lf mmHg?",
    "%s  If the rate of decrease is determined to be %.*lf%% per km, at what elevation is the pressure %s of the pressure at sea level?",
    "%s  If the pressure is %.*lf mmHg in a valley %.*lf km below sea level and the pressure at sea level is %.*lf mmHg, what is the pressure at %.*lf km above sea level?",
    "%s  If the pressure is %.*lf mmHg in a valley %.*lf km below sea level and the pressure at sea level is %.*lf mmHg, at what elevation is the pressure %.*lf mmHg?",
    "%s  If the pressure is %.*lf mmHg in a valley %.*lf km below sea level and the pressure at sea level is %.*lf mmHg, what is the rate of decrease?",
    "%s  If the pressure is halved with an increase of %.*lf km, at what elevation is the pressure %s of the pressure at sea level?",
    "%s  If the pressure is halved with an increase of %.*lf km, what is the rate of decrease?"};

// Temperatures print with the room temperature added, but the rate and the factors apply to the
// difference from it. Entries 3 and 7 therefore speak of the difference and print no temperature
// besides the one in the opening.
const char* const kCoffee[9] = {
    "%s  If the cooling rate is determined to be %.*lf%% per minute and the current temperature of the coffee is %.*lf\u00b0C, what will the temperature of the coffee be %.*lf minutes from now?",
    "%s  If the cooling rate is determined to be %.*lf%% per minute and the current temperature of the coffee is %.*lf\u00b0C, what was the temperature of the coffee %.*lf minutes ago?",
    "%s  If the cooling rate is determined to be %.*lf%% per minute and the current temperature of the coffee is %.*lf\u00b0C, in how many minutes will the coffee cool to %.*lf\u00b0C?",
    "%s  If the cooling rate is determined to be %.*lf%% per minute, in how many minutes will the difference in temperature be reduced to %s of the initial difference?",
    "%s  If the temperature of the coffee was %.*lf\u00b0C %.*lf minutes ago and the current temperature of the coffee is %.*lf\u00b0C, what will the temperature of the coffee be %.*lf minutes from now?",
    "%s  If the temperature of the coffee was %.*lf\u00b0C %.*lf minutes ago and the current temperature of the coffee is %.*lf\u00b0C, in how many minutes will the coffee cool to %.*lf\u00b0C?",
    "%s  If the temperature of the coffee was %.*lf\u00b0C %.*lf minutes ago and the current temperature of the coffee is %.*lf\u00b0C, what is the cooling rate?",
    "%s  If the temperature difference is reduced by half in %.*lf minutes, in how many minutes will the temperature difference be reduced to %s of the initial difference?",
    "%s  If the temperature difference is reduced by half in %.*lf minutes, what is the cooling rate?"};

// Numbers below 10 are growth and those from 10 on are decay; QuestionText relies on that split. A
// number without a table gives null, which QuestionText turns into an empty text.
const char* const* TemplatesOf(int scenario)
{
    switch (scenario) {
    case 1: return kIsland;
    case 2: return kBacteria;
    case 3: return kSavings;
    case 10: return kIsotope;
    case 11: return kPressure;
    case 12: return kCoffee;
    default: return nullptr;
    }
}

// One argument of a template: a text for "%s", or decimals and a number for "%.*lf".
struct Argument
{
    // Tells which of the other members count: text when true, decimals and number when false. Fill
    // checks it before it reads either.
    bool isText;
    CString text;
    // The value for the star in "%.*lf". Precision and number travel together, so one conversion
    // uses up one Argument, not two as in printf.
    int decimals;
    double number;
};

// The two zeros only fill the numeric members, which Fill does not read for a text.
Argument Text(const CString& text)
{
    return {true, text, 0, 0};
}

Argument Number(int decimals, double number)
{
    // The number is stored unrounded; rounding to the given decimals happens when Fill prints it.
    return {false, CString(), decimals, number};
}

// printf's rules for the three conversions the templates use, reading the arguments in turn; an
// argument of the wrong kind or one missing leaves its conversion out.
CString Fill(const char* pattern, const std::vector<Argument>& args)
{
    std::string out;
    // Moves on at each "%s" and "%.*lf", even when the argument is of the wrong kind, so one
    // mismatch does not shift the arguments of the conversions after it.
    size_t next = 0;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            // Steps over the second percent sign; the loop's own increment steps over the first.
            ++p;
        } else if (p[1] == 's') {
            if (next < args.size() && args[next].isText)
                out += args[next].text.GetString();
            ++next;
            ++p;
        } else if (std::strncmp(p, "%.*lf", 5) == 0) {
            if (next < args.size() && !args[next].isText) {
                // The buffer has a fixed size, and snprintf cuts the output to fit it instead of
                // writing past its end.
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%.*f", args[next].decimals, args[next].number);
                out += buffer;
            }
            ++next;
            // Four here and one from the loop make the five characters of "%.*lf".
            p += 4;
        } else {
            // A percent sign that starts none of the known conversions is copied as it stands.
            out += *p;
        }
    }
    return CString(out.c_str());
}

// Returns a double so that callers can divide by 10 or 100 without integer division cutting off
// the fraction.
double Draw(int low, int high)
{
    return double(RandomInt(low, high));
}

// d + c / 10 with c from 1 to 9 and d from 5 to 10, rounded to a tenth.
double GrowthInterval()
{
    // Declarators are evaluated from left to right, so c is drawn before d. With c = 3 and d = 7
    // the interval is 7.3; the results run from 5.1 to 10.9.
    const double c = Draw(1, 9), d = Draw(5, 10);
    return RoundToFraction(d + c / 10.0, 10);
}

} // namespace growth_decay_scenario

int MExpGrowthDecayScenario::Decimals(int rounding)
{
    // The conversion to int cuts off decimals, so the small addend keeps a logarithm that comes
    // out a hair below a whole number from losing a decimal: 100 gives 2.000000001 and then 2.
    // Roundings below 1 never reach the logarithm.
    return rounding >= 1 ? int(std::log10(double(rounding)) + 1e-9) : 0;
}

bool MExpGrowthDecayScenario::IsValidPair(int provide, int determine)
{
    // Searches the same table that QuestionText searches for its template index, so a pair
    // accepted here has a template in each scenario.
    for (const auto& pair : growth_decay_scenario::kPairs) {
        if (pair[0] == provide && pair[1] == determine)
            return true;
    }
    return false;
}

CString MExpGrowthDecayScenario::FactorWord(const MExpression& factor)
{
    // The word has to fit both uses in the templates: the decay texts put the fractions before "of
    // its initial mass", the growth texts use the verbs with or without an added s.
    const struct {
        MExpression value;
        const char* word;
    } words[] = {{MExpression(1) / MExpression(2), "1/2"}, {MExpression(1) / MExpression(3), "1/3"},
                 {MExpression(1) / MExpression(4), "1/4"}, {MExpression(1) / MExpression(5), "1/5"},
                 {MExpression(2), "double"},           {MExpression(3), "triple"},
                 {MExpression(4), "quadruple"}};
    for (const auto& w : words) {
        if (factor.IsEqual(w.value))
            return w.word;
    }
    // Reached by 5, and equally by any other factor that is not in the table, so callers must pass
    // only the factors the data allows.
    return "quintuple";
}

CString MExpGrowthDecayScenario::CoffeeOpening(int quantityDecimals)
{
    using namespace growth_decay_scenario;
    // With one decimal this prints 20.0. The sentence needs quantityDecimals, which is why Build
    // calls it only after DeriveScenarioValues.
    return Fill("A cup of coffee cools at rate proportional to the difference between the constant room "
                "temperature of %.*lf\u00b0C and the temperature of the coffee.",
                {Number(quantityDecimals, kRoomTemperature)});
}

// Writes only what follows from the scenario number. The openings of 10 and 12 are not set here,
// because they depend on the drawn isotope and on the derived decimals; Build adds them.
bool MExpGrowthDecayScenario::SetUnits(MExpGrowthDecayData& d)
{
    // Tenths suit all the scenarios except the isotopes, which override the rate below. Both
    // values are set even when the number turns out to have no scenario.
    d.timeRounding = 10;
    d.rateRounding = 10;
    switch (d.scenario) {
    case 1:
        d.quantityRounding = 1;
        d.timeUnit = " yr";
        d.quantityUnit = "";
        d.timeAxis = "yr";
        d.quantityAxis = "population";
        d.opening = "For a period of time, an island's population grows at a rate proportional to its population.";
        return true;
    case 2:
        d.quantityRounding = 10;
        d.timeUnit = " min";
        d.quantityUnit = " million";
        d.timeAxis = "min";
        d.quantityAxis = "population in millions";
        d.opening = "During the exponential phase, E. coli bacteria in a culture increase in number at a rate "
                    "proportional to the current population.";
        return true;
    case 3:
        d.quantityRounding = 100;
        d.timeUnit = " yr";
        d.quantityUnit = " dollars";
        d.timeAxis = "yr";
        d.quantityAxis = "balance in dollars";
        d.opening = "A savings account balance is compounded continuously.";
        return true;
    case 10:
        d.quantityRounding = 10;
        // The isotope's k is rounded to ten-thousandths, so its percentage needs two decimals:
        // -0.1210 prints as 12.10.
        d.rateRounding = 100;
        d.timeUnit = " thousand yr";
        d.quantityUnit = " mg";
        d.timeAxis = "1000 yr";
        d.quantityAxis = "mass in mg";
        return true;
    case 11:
        d.quantityRounding = 10;
        d.timeUnit = " km";
        d.quantityUnit = " mmHg";
        d.timeAxis = "km";
        d.quantityAxis = "atmospheric pressure in mmHg";
        d.opening = "Atmospheric pressure decreases approximately exponentially as elevation increases.";
        return true;
    case 12:
        d.quantityRounding = 10;
        d.timeUnit = " min";
        d.quantityUnit = "\u00b0C";
        d.timeAxis = "min";
        d.quantityAxis = "temperature in degrees Celcius";
        return true;
    default:
        return false;
    }
}

bool MExpGrowthDecayScenario::Build(int scenario, const MExpression& K, const MExpression& J, int provide,
                                    int determine, MExpGrowthDecayData& d)
{
    using namespace growth_decay_scenario;
    // All work goes into a local copy, so fields left over from an earlier scenario do not survive
    // in the result, and d stays as it was when SetUnits refuses the number.
    MExpGrowthDecayData data;
    data.scenario = scenario;
    data.K = K;
    data.J = J;
    data.offset = d.offset;
    if (!SetUnits(data))
        return true;
    // Only the coffee case can clear this, as it is the only one that redraws a value.
    bool sound = true;
    switch (scenario) {
    case 1:
    case 2:
    case 3: {
        // The bacteria count is in millions, hence the smaller range.
        data.current = scenario == 2 ? Draw(100, 200) : Draw(1000, 2000);
        const double a = Draw(1, 9);
        const double b = scenario == 1 ? Draw(2, 6) : scenario == 2 ? Draw(1, 4) : Draw(2, 4);
        // b gives whole percents and a gives tenths: b = 3 and a = 4 make 0.034, printed as 3.4%.
        // Because a is at least 1, the printed rate is never a whole percent.
        data.k = RoundToFraction(b / 100.0 + a / 1000.0, 1000);
        // Both intervals are drawn independently; DeriveScenarioValues replaces one or both when
        // the pair works with a factor instead of a time.
        data.t1 = GrowthInterval();
        data.t2 = GrowthInterval();
        break;
    }
    case 10: {
        const double a = Draw(1, 9), b = Draw(100, 200);
        data.current = RoundToFraction(b + a / 10.0, 10);
        const char* isotope = "Carbon-14";
        // The rate follows from the half-life in thousands of years, k = ln(0.5) / 5.73 =
        // -0.12097, rounded below to -0.1210. Carbon-14 stays when none of the chances below hits.
        double k = std::log(0.5) / 5.73;
        // Each chance applies only to what the earlier ones left over, so the five isotopes come
        // out about equally likely: 20%, 25% of 80%, 33% of 60%, then half of the remaining 40%
        // each.
        if (PercentChance(20)) {
            isotope = "Berkelium-247";
            k = std::log(0.5) / 1.38;
        } else if (PercentChance(25)) {
            isotope = "Radium-226";
            k = std::log(0.5) / 1.6;
        } else if (PercentChance(33)) {
            isotope = "Molybdenum-93";
            // A factor of 0.25 is the same as dividing by a half-life of 4 thousand years.
            k = std::log(0.5) * 0.25;
        } else if (PercentChance(50)) {
            isotope = "Curium-246";
            k = std::log(0.5) / 4.73;
        }
        data.k = RoundToFraction(k, 10000);
        data.opening = CString("Radioactive isotope ") + isotope + " decays at a rate proportional to the amount present.";
        // Whole tenths from 1.0 to 6.5 thousand years.
        data.t1 = RoundToFraction(Draw(10, 65) / 10.0, 10);
        data.t2 = RoundToFraction(Draw(10, 65) / 10.0, 10);
        break;
    }
    case 11: {
        data.current = Draw(750, 770);
        const double a = Draw(0, 10);
        // Gives -0.115 to -0.125; a = 4 makes -0.119, printed as a decrease of 11.9% per km.
        data.k = RoundToFraction(-0.115 - a / 1000.0, 1000);
        // The valley is 0.1 to 0.3 km deep, while the elevation below comes out between 2.1 and
        // 4.9 km.
        data.t1 = Draw(1, 3) / 10.0;
        const double b = Draw(1, 9), c = Draw(2, 4);
        data.t2 = RoundToFraction(c + b / 10.0, 10);
        break;
    }
    // Only scenario 12 gets here, since SetUnits has already turned away every unknown number.
    default: {
        data.offset = kRoomTemperature;
        const double a = Draw(1, 9), b = Draw(50, 60);
        // This is the difference from the room temperature, 50.1 to 60.9, so the coffee itself
        // prints as 70.1 to 80.9 degrees.
        data.current = RoundToFraction(b + a / 10.0, 10);
        const double c = Draw(2, 4), dd = Draw(1, 9);
        data.k = -c / 100.0 - dd / 1000.0;
        data.t1 = Draw(2, 4);
        data.t2 = Draw(10, 30);
        // Bounded: twenty is one value of twenty-one.
        for (int tries = 0; data.t2 == 20 && tries < RedrawLimit; ++tries)
            data.t2 = Draw(10, 30);
        // False only when every redraw gave 20 again. The data is still completed and handed out
        // below, so the caller must look at the result before using it.
        sound = data.t2 != 20;
        break;
    }
    }
    // Must come after the draws, which it reads and may replace, and before the coffee's opening
    // and the question, which need its decimals and quantities.
    DeriveScenarioValues(data, provide, determine);
    if (scenario == 12)
        data.opening = CoffeeOpening(data.quantityDecimals);
    data.question = QuestionText(data, provide, determine);
    d = data;
    return sound;
}

void MExpGrowthDecayScenario::DeriveScenarioValues(MExpGrowthDecayData& d, int provide, int determine)
{
    using namespace growth_decay_scenario;
    d.quantityDecimals = Decimals(d.quantityRounding);
    d.timeDecimals = Decimals(d.timeRounding);
    d.rateDecimals = Decimals(d.rateRounding);
    double factor = 0;
    // A factor problem fixes the time by t1 = ln K / k. K = 2 with k = 0.034 gives 20.387, rounded
    // to 20.4; K = 1/2 with k = -0.034 gives the same, as both signs cancel. k must not be zero.
    // If K has no positive value, the drawn t1 stays.
    if (provide == 3 && MExpression(d.K).Evaluate(factor, 0, 0) && factor > 0)
        d.t1 = RoundToFraction(std::log(factor) / d.k, d.timeRounding);
    // The same for the target factor: J = 3 with k = 0.034 gives 32.3.
    if (determine == 3 && MExpression(d.J).Evaluate(factor, 0, 0) && factor > 0)
        d.t2 = RoundToFraction(std::log(factor) / d.k, d.timeRounding);
    // Uses the rounded times, so the quantities match the times the question prints. A current
    // 1500 with k = 0.034 and t2 = 7.3 gives 1922.57, rounded to 1923 for the island; t1 = 5.1 in
    // the next line gives 1261.
    d.later = RoundToFraction(d.current * std::pow(kE, d.k * d.t2), d.quantityRounding);
    d.earlier = RoundToFraction(d.current / std::pow(kE, d.k * d.t1), d.quantityRounding);
}

CString MExpGrowthDecayScenario::QuestionText(const MExpGrowthDecayData& d, int provide, int determine)
{
    using namespace growth_decay_scenario;
    const char* const* templates = TemplatesOf(d.scenario);
    if (!templates)
        return CString();
    int index = -1;
    // Nine is the length of kPairs and of every template table; the pairs are distinct, so at most
    // one matches.
    for (int i = 0; i < 9; ++i) {
        if (kPairs[i][0] == provide && kPairs[i][1] == determine)
            index = i;
    }
    if (index < 0)
        return CString();
    const bool growth = d.scenario < 10;
    const int Q = d.quantityDecimals, T = d.timeDecimals, R = d.rateDecimals;
    // The sign is dropped because the decay texts already speak of a decrease: -0.119 prints as
    // 11.9.
    const double P = std::fabs(d.k) * 100.0;
    const Argument opening = Text(d.opening);
    // The offset enters only here, in the printed quantities. A coffee difference of 55.3 prints
    // as 75.3, while the stored data stays a difference.
    const Argument C = Number(Q, d.current + d.offset);
    const Argument earlier = Number(Q, d.earlier + d.offset);
    const Argument later = Number(Q, d.later + d.offset);
    std::vector<Argument> args;
    // Each list repeats the order of the conversions in its template. Changing a template's order
    // without changing the list here puts numbers in the wrong places, and Fill notices only a
    // text in place of a number or the reverse.
    switch (index) {
    case 0: args = {opening, Number(R, P), C, Number(T, d.t2)}; break;
    case 1: args = {opening, Number(R, P), C, Number(T, d.t1)}; break;
    case 2: args = {opening, Number(R, P), C, later}; break;
    case 3: args = {opening, Number(R, P), Text(FactorWord(d.J))}; break;
    case 4: args = {opening, earlier, Number(T, d.t1), C, Number(T, d.t2)}; break;
    case 5: args = {opening, earlier, Number(T, d.t1), C, later}; break;
    case 6: args = {opening, earlier, Number(T, d.t1), C}; break;
    case 7:
        // Growth names the factor K before the time, as in "doubles in"; decay has the half-life
        // in its wording and drops K. The vector type is spelled out because a bare braced list
        // cannot be an operand of the conditional operator.
        args = growth ? std::vector<Argument>{opening, Text(FactorWord(d.K)), Number(T, d.t1), Text(FactorWord(d.J))}
                      : std::vector<Argument>{opening, Number(T, d.t1), Text(FactorWord(d.J))};
        break;
    // Index 8, the only one left after the check for a negative index.
    default:
        args = growth ? std::vector<Argument>{opening, Text(FactorWord(d.K)), Number(T, d.t1)}
                      : std::vector<Argument>{opening, Number(T, d.t1)};
        break;
    }
    return Fill(templates[index], args);
}
