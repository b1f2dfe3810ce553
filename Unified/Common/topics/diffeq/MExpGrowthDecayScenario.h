// MExpGrowthDecayScenario: the six word problems of the growth and decay topic: their units, random
// data, derived data and question texts.
#pragma once

#include "MExpression.h"

#include "CString.h"

// The data of one word problem. Quantities are, for the coffee, differences from the room temperature
// (the offset); the texts print them with the offset added.
struct MExpGrowthDecayData
{
    int scenario = 0;        // 1, 2, 3 growth; 10, 11, 12 decay
    MExpression K;           // growth factor: 2 to 5, or 1/2 for decay
    MExpression J;           // target factor: 2 to 5, or 1/2 to 1/5 for decay
    double earlier = 0;      // t1 units before now
    double current = 0;      // C, now
    double later = 0;        // t2 units after now
    double k = 0;            // per time unit, negative for decay
    double t1 = 0;
    double t2 = 0;
    int quantityRounding = 1;  // denominators: values are multiples of 1 / n
    int timeRounding = 10;
    int rateRounding = 10;     // of the rate in percent
    int quantityDecimals = 0;
    int timeDecimals = 1;
    int rateDecimals = 1;
    CString timeUnit;
    CString quantityUnit;
    CString timeAxis;
    CString quantityAxis;
    CString opening;
    CString question;
    double offset = 0;
};

class MExpGrowthDecayScenario
{
public:
    // Fills the data of the scenario (K and J given) for the pair and writes its question; a scenario
    // number without a scenario sets nothing and leaves the question empty. False when the data could
    // not be drawn (a bounded redraw ran out).
    static bool Build(int scenario, const MExpression& K, const MExpression& J, int provide, int determine,
                      MExpGrowthDecayData& data);
    // The roundings, units and axis names of the scenario; false for a number without one.
    static bool SetUnits(MExpGrowthDecayData& data);
    // The decimals of the roundings, the times of the factor problems, the earlier and later quantities.
    static void DeriveScenarioValues(MExpGrowthDecayData& data, int provide, int determine);
    // The question of the pair from the data (opening included); empty for a pair outside the nine.
    static CString QuestionText(const MExpGrowthDecayData& data, int provide, int determine);
    // "1/2" .. "1/5", "double", "triple", "quadruple", else "quintuple".
    static CString FactorWord(const MExpression& factor);
    // The opening sentence of the coffee scenario, filled.
    static CString CoffeeOpening(int quantityDecimals);
    // Whether (provide, determine) is one of the nine pairs.
    static bool IsValidPair(int provide, int determine);
    // Decimals printed for a rounding: 1 gives 0, 10 gives 1, 100 gives 2.
    static int Decimals(int rounding);
};
