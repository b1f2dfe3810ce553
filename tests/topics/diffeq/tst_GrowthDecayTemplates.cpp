// The growth and decay word problems: every template of the six scenarios filled with fixed data and
// compared with its exact text (the degree sign in UTF-8, the coffee's temperatures 20 above the data),
// the factor words, and the data a scenario draws.
#include "TestMain.h"
#include "PropertyScale.h"

#include "MExpGrowthDecayScenario.h"

#include "MExpression.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>

namespace growth_decay_templates {

// Fixed data per scenario: earlier, current, later quantity, k, t1, t2.
struct Fixed
{
    // Matched by FixedData against the scenario asked for. Numbers below 10 are the growth
    // scenarios and 10 to 12 the decay ones, a split that the tests below repeat as scenario < 10.
    int scenario;
    // Here k is a fraction per unit of t and negative for decay: 0.045 appears in the text as
    // 4.5%. t1 reaches back from the current state to the earlier one and t2 forward to the later
    // one, both as positive lengths.
    double earlier, current, later, k, t1, t2;
};

// The quantities do not have to satisfy the exponential model, since these rows only feed text.
// Scenario 1 shows it: 1300 growing at 0.045 for 2.5 years gives about 1455, not 1500. A change to
// a number here must be carried into the expected sentences of everyTemplate_data.
const Fixed kFixed[] = {{1, 1300, 1500, 1700, 0.045, 2.5, 7.3},        {2, 120.5, 150.5, 180.2, 0.027, 2.5, 7.3},
                        {3, 1100.25, 1234.56, 1500.75, 0.035, 2.5, 7.3}, {10, 180.4, 150.3, 90.2, -0.121, 2.5, 7.3},
                        {11, 770.5, 760, 480.3, -0.12, 0.2, 3.4},        {12, 60.1, 55.4, 30.7, -0.034, 3, 25}};

// The division happens between two MExpression values, because the int expression 1 / 2 would
// already be 0 before it could become a factor.
MExpression Fraction(int n, int d)
{
    return MExpression(n) / MExpression(d);
}

// Builds a record by hand instead of through Build, which draws its data, so that the same
// scenario gives the same sentence in every run. The order matters: scenario first, then the
// units, then the decimals derived from the roundings, and last the openings, one of which needs
// those decimals.
MExpGrowthDecayData FixedData(int scenario)
{
    MExpGrowthDecayData d;
    d.scenario = scenario;
    // SetUnits receives nothing but the record, so the scenario has to be stored before this call.
    // The roundings read further down are not assigned anywhere else in this function.
    MExpGrowthDecayScenario::SetUnits(d);
    // A scenario without a row in kFixed falls through the loop with its quantities, k and times
    // untouched, so a new scenario in the test data needs a row there as well.
    for (const Fixed& f : kFixed) {
        if (f.scenario != scenario)
            continue;
        d.earlier = f.earlier;
        d.current = f.current;
        d.later = f.later;
        d.k = f.k;
        d.t1 = f.t1;
        d.t2 = f.t2;
    }
    const bool growth = scenario < 10;
    // K is the factor reached over t1 and J the factor asked about over t2. With provide 3 and
    // determine 3, scenario 1 therefore reads "triples in 2.5 years" and then "double", while
    // scenario 10 turns K = 1/2 into a half-life and J into "1/4 of its initial mass".
    d.K = growth ? MExpression(3) : Fraction(1, 2);
    d.J = growth ? MExpression(2) : Fraction(1, 4);
    // The decimals decide how many digits the sentences show, trailing zeros included: 760 has to
    // appear as 760.0 in scenario 11, while 1500 stays without decimals in scenario 1.
    d.quantityDecimals = MExpGrowthDecayScenario::Decimals(d.quantityRounding);
    d.timeDecimals = MExpGrowthDecayScenario::Decimals(d.timeRounding);
    d.rateDecimals = MExpGrowthDecayScenario::Decimals(d.rateRounding);
    // The sentence names one isotope, so it is fixed here together with a matching k: a half-life
    // of 5.73 thousand years gives ln(0.5) / 5.73 = -0.12097, which rounds to the -0.1210 in
    // kFixed.
    if (scenario == 10)
        d.opening = "Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.";
    if (scenario == 12) {
        // Coffee quantities are stored as differences from room temperature, and the offset is
        // added back for the text: 55.4 in kFixed appears as 75.4 degrees.
        d.offset = 20;
        // Must come after quantityDecimals is set, since the opening prints the room temperature
        // with that precision, as 20.0.
        d.opening = MExpGrowthDecayScenario::CoffeeOpening(d.quantityDecimals);
    }
    return d;
}

// Qt Test runs the private slots as test functions and takes their rows from the slot of the same
// name with _data appended. Renaming one of such a pair means renaming the other, or the QFETCH
// calls find no data.
class TestGrowthDecayTemplates : public QObject
{
    Q_OBJECT

private slots:
    void everyTemplate_data();
    void everyTemplate();
    void pairsOutsideTheNineHaveNoText();
    void factorWords();
    void scenarioData_data();
    void scenarioData();
};

// Six scenarios times nine valid pairs give 54 rows. A row is tagged with the scenario followed by
// the digits of provide and determine, so "10 24" is scenario 10 with provide 2 and determine 4. A
// failure report can thus be traced straight to its template.
void TestGrowthDecayTemplates::everyTemplate_data()
{
    // The order and types of these columns must match the values streamed into each row below, and
    // the names must match the QFETCH calls in everyTemplate.
    QTest::addColumn<int>("scenario");
    // Selects the known facts: 0 gives the rate and the current quantity, 1 the rate alone, 2 the
    // earlier and current quantities, 3 the factor K reached over t1.
    QTest::addColumn<int>("provide");
    // Selects the unknown: 0 is the quantity after t2, 1 the quantity t1 ago, 2 the time until the
    // later quantity, 3 the time until the factor J, 4 the rate.
    QTest::addColumn<int>("determine");
    QTest::addColumn<QString>("text");
    // The comparison is exact, so the two spaces between the opening and the question count as
    // well. The numbers come from kFixed row 1: k = 0.045 as 4.5%, current 1500 and t2 = 7.3.
    QTest::newRow("1 00") << 1 << 0 << 0 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the growth rate is 4.5% per year and the current population is 1500, what will the population be 7.3 years from now?");
    QTest::newRow("1 01") << 1 << 0 << 1 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the growth rate is 4.5% per year and the current population is 1500, what was the population 2.5 years ago?");
    QTest::newRow("1 02") << 1 << 0 << 2 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the growth rate is 4.5% per year and the current population is 1500, in how many years will the population reach 1700?");
    // With the rate alone there is no quantity to start from, so the question can only ask for a
    // relative change, here J = 2 as "double".
    QTest::newRow("1 13") << 1 << 1 << 3 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the growth rate is 4.5% per year, in how many years will the population double?");
    QTest::newRow("1 20") << 1 << 2 << 0 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the population was 1300 2.5 years ago and the current population is 1500, what will the population be 7.3 years from now?");
    QTest::newRow("1 22") << 1 << 2 << 2 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the population was 1300 2.5 years ago and the current population is 1500, in how many years will the population reach 1700?");
    QTest::newRow("1 24") << 1 << 2 << 4 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the population was 1300 2.5 years ago and the current population is 1500, what is the annual growth rate?");
    QTest::newRow("1 33") << 1 << 3 << 3 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the population triples in 2.5 years, in how many years will the population double?");
    QTest::newRow("1 34") << 1 << 3 << 4 << QString::fromUtf8("For a period of time, an island's population grows at a rate proportional to its population.  If the population triples in 2.5 years, what is the annual growth rate?");
    // Scenario 2 counts in millions, and the unit word follows the number: 150.5 is printed as
    // "150.5 million".
    QTest::newRow("2 00") << 2 << 0 << 0 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the growth rate is 2.7% per minute and the current population is 150.5 million, what will the population be 7.3 minutes from now?");
    QTest::newRow("2 01") << 2 << 0 << 1 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the growth rate is 2.7% per minute and the current population is 150.5 million, what was the population 2.5 minutes ago?");
    QTest::newRow("2 02") << 2 << 0 << 2 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the growth rate is 2.7% per minute and the current population is 150.5 million, in how many minutes will the population reach 180.2 million?");
    QTest::newRow("2 13") << 2 << 1 << 3 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the growth rate is 2.7% per minute, in how many minutes will the population double?");
    QTest::newRow("2 20") << 2 << 2 << 0 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the population was 120.5 million 2.5 minutes ago and the current population is 150.5 million, what will the population be 7.3 minutes from now?");
    QTest::newRow("2 22") << 2 << 2 << 2 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the population was 120.5 million 2.5 minutes ago and the current population is 150.5 million, in how many minutes will the population reach 180.2 million?");
    QTest::newRow("2 24") << 2 << 2 << 4 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the population was 120.5 million 2.5 minutes ago and the current population is 150.5 million, what is the growth rate?");
    QTest::newRow("2 33") << 2 << 3 << 3 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the population triples in 2.5 minutes, in how many minutes will the population double?");
    QTest::newRow("2 34") << 2 << 3 << 4 << QString::fromUtf8("During the exponential phase, E. coli bacteria in a culture increase in number at a rate proportional to the current population.  If the population triples in 2.5 minutes, what is the growth rate?");
    // Money is written with two decimals and the dollar sign in front of the number, whereas the
    // other units follow theirs.
    QTest::newRow("3 00") << 3 << 0 << 0 << QString::fromUtf8("A savings account balance is compounded continuously.  If the interest rate is 3.5% per year and the current balance is $1234.56, what will the balance be 7.3 years from now?");
    QTest::newRow("3 01") << 3 << 0 << 1 << QString::fromUtf8("A savings account balance is compounded continuously.  If the interest rate is 3.5% per year and the current balance is $1234.56, what was the balance 2.5 years ago?");
    QTest::newRow("3 02") << 3 << 0 << 2 << QString::fromUtf8("A savings account balance is compounded continuously.  If the interest rate is 3.5% per year and the current balance is $1234.56, in how many years will the balance reach $1500.75?");
    QTest::newRow("3 13") << 3 << 1 << 3 << QString::fromUtf8("A savings account balance is compounded continuously.  If the interest rate is 3.5% per year, in how many years will the balance double?");
    QTest::newRow("3 20") << 3 << 2 << 0 << QString::fromUtf8("A savings account balance is compounded continuously.  If the balance was $1100.25 2.5 years ago and the current balance is $1234.56, what will the balance be 7.3 years from now?");
    QTest::newRow("3 22") << 3 << 2 << 2 << QString::fromUtf8("A savings account balance is compounded continuously.  If the balance was $1100.25 2.5 years ago and the current balance is $1234.56, in how many years will the balance reach $1500.75?");
    QTest::newRow("3 24") << 3 << 2 << 4 << QString::fromUtf8("A savings account balance is compounded continuously.  If the balance was 1100.25 2.5 years ago and the current balance is 1234.56, what is the annual interest rate?");
    QTest::newRow("3 33") << 3 << 3 << 3 << QString::fromUtf8("A savings account balance is compounded continuously.  If the balance triples in 2.5 years, in how many years will the balance double?");
    QTest::newRow("3 34") << 3 << 3 << 4 << QString::fromUtf8("A savings account balance is compounded continuously.  If the balance triples in 2.5 years, what is the annual interest rate?");
    // The text gives the size of the rate without its sign, because "decays" already carries the
    // direction: k = -0.121 becomes 12.10%, with two decimals where scenario 1 shows one.
    QTest::newRow("10 00") << 10 << 0 << 0 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the decay rate is 12.10% per thousand years and the current mass is 150.3 mg, what will the mass be 7.3 thousand years from now?");
    QTest::newRow("10 01") << 10 << 0 << 1 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the decay rate is 12.10% per thousand years and the current mass is 150.3 mg, what was the mass 2.5 thousand years ago?");
    QTest::newRow("10 02") << 10 << 0 << 2 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the decay rate is 12.10% per thousand years and the current mass is 150.3 mg, in how many years will the mass diminish to 90.2 mg?");
    QTest::newRow("10 13") << 10 << 1 << 3 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the decay rate is 12.10% per thousand years, in how many years will the mass be reduced to 1/4 of its initial mass?");
    QTest::newRow("10 20") << 10 << 2 << 0 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the mass was 180.4 mg 2.5 thousand years ago and the current mass is 150.3 mg, what will the mass be 7.3 thousand years from now?");
    QTest::newRow("10 22") << 10 << 2 << 2 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the mass was 180.4 mg 2.5 thousand years ago and the current mass is 150.3 mg, in how many years will the mass diminish to 90.2 mg?");
    QTest::newRow("10 24") << 10 << 2 << 4 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the mass was 180.4 mg 2.5 thousand years ago and the current mass is 150.3 mg, what is the decay rate per 1000 years?");
    QTest::newRow("10 33") << 10 << 3 << 3 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the half-life is 2.5 thousand years, in how many years will the mass be reduced to 1/4 of its initial mass?");
    QTest::newRow("10 34") << 10 << 3 << 4 << QString::fromUtf8("Radioactive isotope Carbon-14 decays at a rate proportional to the amount present.  If the half-life is 2.5 thousand years, what is the decay rate per 1000 years?");
    // In scenario 11 the variable t is elevation in km, not time. The current quantity is the
    // pressure at sea level, t2 = 3.4 lies above it and t1 = 0.2 below it, which is why the
    // "earlier" value 770.5 is the higher pressure.
    QTest::newRow("11 00") << 11 << 0 << 0 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the rate of decrease is determined to be 12.0% per km and the pressure at sea level is 760.0 mmHg, what is the pressure at 3.4 km above sea level?");
    QTest::newRow("11 01") << 11 << 0 << 1 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the rate of decrease is 12.0% per km and the pressure at sea level is 760.0 mmHg, what is the pressure in a valley 0.2 km below sea level?");
    QTest::newRow("11 02") << 11 << 0 << 2 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the rate of decrease is determined to be 12.0% per km and the pressure at sea level is 760.0 mmHg, at what elevation is the pressure 480.3 mmHg?");
    QTest::newRow("11 13") << 11 << 1 << 3 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the rate of decrease is determined to be 12.0% per km, at what elevation is the pressure 1/4 of the pressure at sea level?");
    QTest::newRow("11 20") << 11 << 2 << 0 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the pressure is 770.5 mmHg in a valley 0.2 km below sea level and the pressure at sea level is 760.0 mmHg, what is the pressure at 3.4 km above sea level?");
    QTest::newRow("11 22") << 11 << 2 << 2 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the pressure is 770.5 mmHg in a valley 0.2 km below sea level and the pressure at sea level is 760.0 mmHg, at what elevation is the pressure 480.3 mmHg?");
    QTest::newRow("11 24") << 11 << 2 << 4 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the pressure is 770.5 mmHg in a valley 0.2 km below sea level and the pressure at sea level is 760.0 mmHg, what is the rate of decrease?");
    QTest::newRow("11 33") << 11 << 3 << 3 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the pressure is halved with an increase of 0.2 km, at what elevation is the pressure 1/4 of the pressure at sea level?");
    QTest::newRow("11 34") << 11 << 3 << 4 << QString::fromUtf8("Atmospheric pressure decreases approximately exponentially as elevation increases.  If the pressure is halved with an increase of 0.2 km, what is the rate of decrease?");
    QTest::newRow("12 00") << 12 << 0 << 0 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the cooling rate is determined to be 3.4% per minute and the current temperature of the coffee is 75.4\u00b0C, what will the temperature of the coffee be 25.0 minutes from now?");
    QTest::newRow("12 01") << 12 << 0 << 1 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the cooling rate is determined to be 3.4% per minute and the current temperature of the coffee is 75.4\u00b0C, what was the temperature of the coffee 3.0 minutes ago?");
    QTest::newRow("12 02") << 12 << 0 << 2 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the cooling rate is determined to be 3.4% per minute and the current temperature of the coffee is 75.4\u00b0C, in how many minutes will the coffee cool to 50.7\u00b0C?");
    // The target temperature carries the offset too: the later difference 30.7 plus 20 is 50.7.
    QTest::newRow("12 13") << 12 << 1 << 3 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the cooling rate is determined to be 3.4% per minute, in how many minutes will the difference in temperature be reduced to 1/4 of the initial difference?");
    QTest::newRow("12 20") << 12 << 2 << 0 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the temperature of the coffee was 80.1\u00b0C 3.0 minutes ago and the current temperature of the coffee is 75.4\u00b0C, what will the temperature of the coffee be 25.0 minutes from now?");
    QTest::newRow("12 22") << 12 << 2 << 2 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the temperature of the coffee was 80.1\u00b0C 3.0 minutes ago and the current temperature of the coffee is 75.4\u00b0C, in how many minutes will the coffee cool to 50.7\u00b0C?");
    QTest::newRow("12 24") << 12 << 2 << 4 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the temperature of the coffee was 80.1\u00b0C 3.0 minutes ago and the current temperature of the coffee is 75.4\u00b0C, what is the cooling rate?");
    // Factors apply to the difference from room temperature, not to the temperature itself,
    // because that difference is what decays exponentially. The wording has to say so, and the
    // offset does not enter the factor.
    QTest::newRow("12 33") << 12 << 3 << 3 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the temperature difference is reduced by half in 3.0 minutes, in how many minutes will the temperature difference be reduced to 1/4 of the initial difference?");
    QTest::newRow("12 34") << 12 << 3 << 4 << QString::fromUtf8("A cup of coffee cools at rate proportional to the difference between the constant room temperature of 20.0\u00b0C and the temperature of the coffee.  If the temperature difference is reduced by half in 3.0 minutes, what is the cooling rate?");
}

// Fills one template from a fresh record and compares the whole sentence. For the coffee it also
// looks at the raw bytes; the literal there is split before the C because a hex escape takes in as
// many hex digits as follow, and C is one.
void TestGrowthDecayTemplates::everyTemplate()
{
    QFETCH(int, scenario);
    QFETCH(int, provide);
    QFETCH(int, determine);
    QFETCH(QString, text);
    const MExpGrowthDecayData d = FixedData(scenario);
    const CString filled = MExpGrowthDecayScenario::QuestionText(d, provide, determine);
    // Decoding the bytes first lets both sides be compared as QString, so a mismatch is reported
    // as readable text.
    QCOMPARE(QString::fromUtf8(filled.GetString()), text);
    // The degree sign is the two bytes of U+00B0.
    if (scenario == 12)
        QVERIFY(QByteArray(filled.GetString()).contains("\xc2\xb0" "C"));
}

// Checks that IsValidPair and QuestionText agree on which pairs exist. The loops go one step
// beyond the used values at both ends, provide 0 to 3 and determine 0 to 4, which makes 6 * 7 = 42
// pairs, 33 of them without text.
void TestGrowthDecayTemplates::pairsOutsideTheNineHaveNoText()
{
    int valid = 0;
    for (int provide = -1; provide <= 4; ++provide) {
        for (int determine = -1; determine <= 5; ++determine) {
            const bool ok = MExpGrowthDecayScenario::IsValidPair(provide, determine);
            // A bool adds as 0 or 1, so this counts the accepted pairs.
            valid += ok;
            QCOMPARE(MExpGrowthDecayScenario::QuestionText(FixedData(1), provide, determine).IsEmpty(), !ok);
        }
    }
    // The agreement tested in the loop would also hold if both functions dropped the same pair;
    // the fixed count catches that.
    QCOMPARE(valid, 9);
    MExpGrowthDecayData none;
    // No scenario has the number 5. The pair 0, 0 used next is valid, so an empty text can only
    // come from the scenario.
    none.scenario = 5;
    QVERIFY(MExpGrowthDecayScenario::QuestionText(none, 0, 0).IsEmpty());
    // Build is expected to return true even for an unknown scenario and to leave the question
    // empty. The return value alone therefore does not tell a caller that there is a question to
    // show.
    QVERIFY(MExpGrowthDecayScenario::Build(7, MExpression(2), MExpression(3), 0, 0, none));
    QVERIFY(none.question.IsEmpty());
}

// The words are the bare forms; an ending such as in "triples" belongs to the sentence. The row
// 2/4 demands the same word as 1/2, so the value of the factor counts and not the way it was
// written, and the row for 7 fixes "quintuple" as the answer beyond 5.
void TestGrowthDecayTemplates::factorWords()
{
    const struct {
        MExpression factor;
        const char* word;
    } rows[] = {{Fraction(1, 2), "1/2"},     {Fraction(2, 4), "1/2"},      {Fraction(1, 3), "1/3"},
                {Fraction(1, 4), "1/4"},     {Fraction(1, 5), "1/5"},      {MExpression(2), "double"},
                {MExpression(3), "triple"}, {MExpression(4), "quadruple"}, {MExpression(5), "quintuple"},
                {MExpression(7), "quintuple"}};
    for (const auto& r : rows)
        QCOMPARE(MExpGrowthDecayScenario::FactorWord(r.factor), CString(r.word));
}

void TestGrowthDecayTemplates::scenarioData_data()
{
    QTest::addColumn<int>("scenario");
    // addRow formats its tag like printf, so each row is named after its scenario number.
    for (int s : {1, 2, 3, 10, 11, 12})
        QTest::addRow("%d", s) << s;
}

// The drawn data lie in their ranges, on their roundings, and the derived quantities follow the model.
void TestGrowthDecayTemplates::scenarioData()
{
    // Unlike everyTemplate, this test goes through Build and cannot know the numbers in advance.
    // It checks properties that must hold for any draw, first those common to the scenarios and
    // then the ranges of each one.
    QFETCH(int, scenario);
    const bool growth = scenario < 10;
    const int seeds = PropertyCount(60);
    // A rounding n means n steps per unit, so v lies on the grid when v * n is a whole number:
    // 150.3 with n = 10 gives 1503. The tolerance absorbs the binary error of decimal fractions.
    auto onGrid = [](double v, int n) { return std::fabs(v * n - std::round(v * n)) < 1e-6; };
    for (int i = 0; i < seeds; ++i) {
        // Seeding from scenario and i makes a failing draw repeatable on the same C library.
        // Scenario 2 with i = 4 uses seed 205, and the scenarios do not share seeds as long as at
        // most 100 are run.
        std::srand(unsigned(100 * scenario + i + 1));
        // Cycles through five valid pairs with a period of eight: i = 0 to 3 give 0/0, 1/3, 2/0
        // and 3/3, and i = 7 gives 3/4. Fewer than eight seeds would leave the last one out.
        const int provide = i % 4, determine = provide == 1 || (provide == 3 && i % 8 < 4) ? 3 : provide == 3 ? 4 : 0;
        MExpGrowthDecayData d;
        const MExpression K = growth ? MExpression(3) : Fraction(1, 2);
        // For decay this is 1/3, not the 1/4 of FixedData. The logarithms in the t1 and t2 checks
        // below repeat the values of K and J as plain numbers, so they have to be changed
        // together.
        const MExpression J = growth ? MExpression(2) : Fraction(1, 3);
        QVERIFY(MExpGrowthDecayScenario::Build(scenario, K, J, provide, determine, d));
        // The number shown is i, not the value given to srand; that is 100 * scenario + i + 1.
        const QString where = QString("seed %1: %2").arg(i).arg(QString::fromUtf8(d.question.GetString()));
        QVERIFY2(!d.question.IsEmpty(), qPrintable(where));
        QVERIFY2(growth ? d.k > 0 : d.k < 0, qPrintable(where));
        QVERIFY2(onGrid(d.current, d.quantityRounding) && onGrid(d.earlier, d.quantityRounding)
                     && onGrid(d.later, d.quantityRounding),
                 qPrintable(where));
        QVERIFY2(onGrid(d.t1, d.timeRounding) && onGrid(d.t2, d.timeRounding), qPrintable(where));
        // The slack in the next two checks is just 1e-9, so the digits of this constant matter.
        // With k * t2 = 1, a later quantity of 2000 differs by about 2e-5 between this value and
        // std::exp, enough to decide a case close to half a step.
        const double e = 2.7182818;
        // The allowed error is half a rounding step, 0.05 for a rounding of 10. Because the stored
        // k and t2 are used, the later quantity must be computed from the rounded values that the
        // student sees, not from the unrounded ones.
        QVERIFY2(std::fabs(d.later - d.current * std::pow(e, d.k * d.t2)) <= 0.5 / d.quantityRounding + 1e-9,
                 qPrintable(where));
        // Going back by t1 divides by the same power. With a negative k this makes the earlier
        // quantity the larger one.
        QVERIFY2(std::fabs(d.earlier - d.current / std::pow(e, d.k * d.t1)) <= 0.5 / d.quantityRounding + 1e-9,
                 qPrintable(where));
        // When the factor K is given, t1 is no free draw but must be ln(K) / k to the nearest
        // tenth: for k = 0.045 and K = 3 that is 24.41, so 24.4. For decay both the logarithm and
        // k are negative, which keeps the time positive.
        if (provide == 3)
            QVERIFY2(std::fabs(d.t1 - std::log(growth ? 3.0 : 0.5) / d.k) <= 0.05 + 1e-9, qPrintable(where));
        // The same rule ties t2 to J when the question asks for that time; k = 0.045 and J = 2
        // give 15.40, so 15.4.
        if (determine == 3)
            QVERIFY2(std::fabs(d.t2 - std::log(growth ? 2.0 : 1.0 / 3) / d.k) <= 0.05 + 1e-9, qPrintable(where));
        // The offset is stored beside the quantities and not inside them, which is why the coffee
        // range below is 50.1 to 60.9 although the text shows temperatures 20 higher.
        QCOMPARE(d.offset, scenario == 12 ? 20.0 : 0.0);
        switch (scenario) {
        case 1: QVERIFY(d.current >= 1000 && d.current <= 2000 && d.k >= 0.021 && d.k <= 0.069); break;
        case 2: QVERIFY(d.current >= 100 && d.current <= 200 && d.k >= 0.011 && d.k <= 0.049); break;
        case 3: QVERIFY(d.current >= 1000 && d.current <= 2000 && d.k >= 0.021 && d.k <= 0.049); break;
        case 10: {
            QVERIFY(d.current >= 100.1 && d.current <= 200.9);
            bool known = false;
            // Here k comes from a list instead of a range: it must be ln(0.5) divided by one of
            // these half-lives, in thousands of years, rounded to four decimals. For 1.6 that is
            // -0.43322, stored as -0.4332. The tolerance 1e-12 covers floating-point noise only.
            for (double halfLife : {1.38, 1.6, 4.0, 4.73, 5.73})
                known = known || std::fabs(d.k - std::round(std::log(0.5) / halfLife * 10000) / 10000) < 1e-12;
            QVERIFY2(known, qPrintable(where));
            break;
        }
        case 11:
            QVERIFY(d.current >= 750 && d.current <= 770 && d.k <= -0.115 && d.k >= -0.125);
            // With provide 3, t1 is the climb that halves the pressure, about 5.8 km at k = -0.12,
            // so the range for the valley depth does not apply.
            if (provide != 3)
                QVERIFY(d.t1 >= 0.1 - 1e-9 && d.t1 <= 0.3 + 1e-9);
            break;
        // Reached by scenario 12 alone, since the data slot supplies no other number without a
        // case of its own.
        default:
            QVERIFY(d.current >= 50.1 && d.current <= 60.9 && d.k <= -0.021 && d.k >= -0.049);
            // If the time to reach J is asked for, t2 follows from k and may leave the range: k =
            // -0.034 gives ln(1/3) / k = 32.3. Otherwise it lies between 10 and 30 minutes, with
            // 20, the same number as the room temperature, excluded.
            if (determine != 3)
                QVERIFY2(d.t2 != 20 && d.t2 >= 10 && d.t2 <= 30, qPrintable(where));
            break;
        }
    }
}

} // namespace growth_decay_templates

// The class name is qualified because the macro stands outside the namespace. The .moc include
// after it is required for a Q_OBJECT class declared in a .cpp file, as the meta-object code has
// to see the class definition.
WS_TEST_MAIN(growth_decay_templates::TestGrowthDecayTemplates)
#include "tst_GrowthDecayTemplates.moc"
