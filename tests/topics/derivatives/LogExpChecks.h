// LogExpChecks: the seeded rows of the two logarithm and exponential derivative topics, a row per
// strategy, layer box checked alone and additional rule, the answer form turning with the count, in every
// notation: each answer row is the numeric derivative of the shown function in radians where it is real
// (so a working copy that is not the shown function fails), exactly one choice is right and none is
// blank or alike, the bases lie in [2, B], the two numbers differ, the polynomials have their shapes,
// and the rows carry their run of blanks and start their wrong-rule codes where the rule says.
#pragma once

#include "ChainAnswerChecks.h"
#include "PropertyScale.h"

#include "MDifferentiationExponentialGenerator.h"
#include "MDifferentiationExponentialOtherBaseGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"

#include <QtTest/QtTest>

#include <memory>

namespace log_exp_checks {

using L = MLogExpDerivativeGenerator;
using namespace chain_answer_checks;

const char* const kStrategies[] = {"chain once", "chain twice", "rules of logarithms", "rules of exponents"};
const char* const kBoxes[] = {"logarithms", "exponentials", "powers", "roots", "trigonometric"};
const int kBoxFields[] = {L::LogarithmsField, L::ExponentialsField, L::PositiveIntegerExponentsField, L::RootsField,
                          L::TrigFunctionsField};

inline std::unique_ptr<L> MakeSet(bool otherBase)
{
    if (otherBase)
        return std::make_unique<MDifferentiationExponentialOtherBaseGenerator>();
    return std::make_unique<MDifferentiationExponentialGenerator>();
}

// The rows of one base: strategy, box and rule.
inline void AddLogExpRows()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("rule");
    for (int s = 0; s < 4; ++s)
        for (int box = 0; box < 5; ++box)
            for (int rule = 0; rule < 3; ++rule)
                QTest::newRow(qPrintable(QString("%1, %2, %3").arg(kStrategies[s], kBoxes[box], kRules[rule])))
                    << s << box << rule;
}

inline void CheckLogExpRow(bool otherBase, int strategy, int box, int rule)
{
    std::unique_ptr<L> set = MakeSet(otherBase);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    for (int b = 0; b < 5; ++b)
        o.SetInt(kBoxFields[b], b == box);
    const int rules[] = {L::NoAdditionalRulesField, L::ProductRuleField, L::QuotientRuleField};
    for (int r = 0; r < 3; ++r)
        o.SetInt(rules[r], r == rule);
    o.SetInt(L::StrategyField, strategy);
    const int row = ((otherBase * 4 + strategy) * 5 + box) * 3 + rule;
    for (int i = 0; i < PropertyCount(1); ++i) {
        const int answers = (row + i) % 3;
        o.SetInt(L::AnswersField, answers);
        if (otherBase)
            o.SetText(L::BaseSizeField, (row + i) % 2 ? "10" : "5");
        ForSeededQuestions(*set, Fields(), 52001u + unsigned(row) * 41u + unsigned(i), 1,
                           [&](MExpQuestion& q, const QString& where) {
            CheckAnswers(*set, q, where);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(set->LastNumber(0) != set->LastNumber(1), qPrintable(where));
            const int e = int(o.LeadingNumber(L::ExponentSizeField));
            const int c = int(o.LeadingNumber(L::CoefficientSizeField));
            for (int k = 0; k < 2; ++k)
                QVERIFY2(set->LastNumber(k) >= 2 && set->LastNumber(k) <= e, qPrintable(where));
            if (otherBase) {
                const int b = int(o.LeadingNumber(L::BaseSizeField));
                for (int k = 0; k < 2; ++k)
                    QVERIFY2(set->LastBase(k) >= 2 && set->LastBase(k) <= b, qPrintable(where));
            }
            const int l1 = set->LastLayer(0), l2 = set->LastLayer(1);
            // At least one layer is a logarithm or an exponential, as the boxes allow.
            auto logOrExp = [](int l) { return l == L::LogarithmLayer || l == L::ExponentialLayer; };
            switch (strategy) {
            case 0:
                QCOMPARE(l2, int(L::NoLayer));
                QCOMPARE(l1, box == 1 ? int(L::ExponentialLayer) : int(L::LogarithmLayer));
                break;
            case 1:
                // The box alone gives the first layer; the second is the same logarithm or exponential
                // again, or the natural logarithm the empty function boxes fall back on.
                QVERIFY2(logOrExp(l1) || logOrExp(l2), qPrintable(where));
                QCOMPARE(l1, box);
                QCOMPARE(l2, box < 2 ? box : int(L::LogarithmLayer));
                break;
            case 2:
                QCOMPARE(l1, box == 3 ? int(L::RootLayer) : int(L::PowerLayer));
                QCOMPARE(l2, int(L::LogarithmLayer));
                break;
            default:
                QCOMPARE(l1, int(L::PowerLayer));
                QCOMPARE(l2, int(L::ExponentialLayer));
                break;
            }
            const char x = set->LastVariable().SoleVariable();
            const bool powerOrRoot1 = l1 == L::PowerLayer || l1 == L::RootLayer;
            const bool powerOrRoot2 = l2 == L::PowerLayer || l2 == L::RootLayer;
            const int qTerms = powerOrRoot1 ? 2 : 1;
            const int pTerms = l2 == L::NoLayer || powerOrRoot2 ? 2 : 1;
            QString fault = InnerFault(set->LastQ().working, x, qTerms, 2, e, 1, c, c);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": Q " + fault));
            fault = InnerFault(set->LastP().working, x, pTerms, 2, e, 1, c, c);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": P " + fault));
            QVERIFY2(DegreeOf(set->LastP().working, x) != DegreeOf(set->LastQ().working, x), qPrintable(where));
            const bool drawnRule = set->LastRule() != MAdditionalRule::None;
            const bool wide = drawnRule && (otherBase || strategy == 1);
            QCOMPARE(TrailingBlanks(q.GetQuestionList()), wide ? 83 : 0);
            const int start = strategy >= 2 || !drawnRule ? 301 : set->LastRule() == MAdditionalRule::Product ? 201 : 101;
            QCOMPARE(set->LastStartCode(), start);
            if (set->LastShift() != 0)
                QVERIFY2(strategy == 1 && set->LastShift() >= 1 && set->LastShift() <= c, qPrintable(where));
            QVERIFY(!set->LastFunction().working.ContainsRoot());
            if (strategy == 3) {
                // The shown quotient of exponentials and the exponent of the working copy.
                MExpression difference = set->LastP().working - set->LastQ().working;
                difference.Simplify(MSimplifyMode::Divided);
                MExpression factored(difference);
                factored.Simplify(MSimplifyMode::Factored);
                QCOMPARE(factored.HashCode(), difference.HashCode());
            }
        });
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace log_exp_checks
