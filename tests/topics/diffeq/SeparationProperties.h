// SeparationProperties: the seeded check of separable questions with their family forced, shared by
// the test classes that split the 38 families between them.
#pragma once

#include "ChoiceChecks.h"
#include "DiffEqChecks.h"
#include "PropertyScale.h"

#include "MDiffEqSeparationGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace SeparationProperties {

using G = MDiffEqSeparationGenerator;

inline bool Among(int family, std::initializer_list<int> families)
{
    for (int f : families) {
        if (f == family)
            return true;
    }
    return false;
}

// What the planes of the latest question should hold.
inline DiffEqChecks::ExpectedPlanes Expected(const G& set, const MTopicRecord& o, const MExpQuestion& q)
{
    using namespace DiffEqChecks;
    const G::Problem& p = set.LastProblem();
    ExpectedPlanes e;
    const int count = o.Text(G::IntervalField) == "1" ? 4 : o.Text(G::IntervalField) == "1/2" ? 8 : 12;
    e.fieldOnQuestion = o.Int(G::SlopeFieldField) != 0;
    e.dx = 4.0 / count;
    e.dy = p.bounded ? 4.18879 / count : e.dx;
    e.yLow = p.yLow;
    e.yHigh = p.yHigh;
    e.yTicks = p.bounded ? 3 : 1;
    e.curve = o.Int(G::SolutionKindField) != 0;
    e.curveOnQuestion = o.Int(G::SolutionCurveField) != 0;
    if (!e.curve)
        return e;
    ExpectAnswerCurve(q, set.Variable().SoleVariable(), e);
    if (o.Int(G::ShowExcludedField) && !p.bounded) {
        const int f = p.family;
        e.dotted = (f / 100 == 1 || f / 100 == 2 || f / 100 == 7)
                   + Among(f, {203, 300, 500, 501, 604, 606, 607, 608, 609, 700, 701, 900, 901})
                   + Among(f, {501, 609, 900});
    }
    return e;
}

inline void AddFamilyRows(std::initializer_list<int> families)
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("solution");
    const char* const kinds[] = {"general", "particular", "particular as general"};
    for (int family : families) {
        for (int solution = 0; solution < 3; ++solution) {
            // These need an initial condition: a general set draws 600, 604 and 609 instead.
            if (solution == 0 && Among(family, {404, 405, 608}))
                continue;
            QTest::addRow("%d %s", family, kinds[solution]) << family << solution;
        }
    }
}

// The family's questions with every notation and graph options turned by the seed: the answer solves
// the equation, its implicit line holds, the initial condition lies in the domain, exactly one choice
// answers the question, and the planes hold what they should.
inline void CheckFamily(int family, int solution)
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, solution);
    set.ForceFamily(family);
    const int seeds = PropertyCount(1);
    const char* intervals[] = {"1", "1/2", "1/3"};
    for (int notation = 0; notation < 3; ++notation) {
        for (int k = 0; k < seeds; ++k) {
            const unsigned seed = unsigned(97 * family + 10 * solution + notation + 7919 * k);
            std::srand(seed);
            o.SetInt(G::NotationField, notation);
            o.SetInt(G::QuestionTypeField, int(seed % 2));
            o.SetText(G::NumberSizeField, seed % 3 ? "3" : "5");
            o.SetInt(G::VaryLettersField, int(seed / 2 % 2));
            o.SetInt(G::IncludeImplicitField, int(seed / 11 % 3 != 0));
            o.SetInt(G::BlankGraphField, int(notation != 1));
            o.SetInt(G::SlopeFieldField, int(seed / 3 % 2));
            o.SetInt(G::SolutionCurveField, int(seed / 5 % 2));
            o.SetInt(G::ShowExcludedField, int(seed / 7 % 4 != 0));
            o.SetText(G::IntervalField, intervals[seed % 3]);
            std::unique_ptr<MQuestion> q;
            MExpQuestion* question = nullptr;
            // A slope field substitutes into the right side at every lattice point: up to about 2.4 s of
            // processor time under the sanitizers.
            ChoiceChecks::MakeQuestionWithin(set, seed, q, question, 3 * ChoiceChecks::kSlowSeconds);
            if (!question)
                return;
            const QString where =
                QString("seed %1: %2").arg(seed).arg(question->GetQuestionText().GetString());
            QVERIFY2(!question->IsInvalid(), qPrintable(where));
            QCOMPARE(set.LastProblem().family, family);
            const char letter = set.Variable().SoleVariable();
            const QString fault = DiffEqChecks::SolutionFault(*question, letter, solution);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
            if (o.Int(G::BlankGraphField)) {
                DiffEqChecks::ShownQuestion shown;
                QString why;
                QVERIFY(DiffEqChecks::ReadQuestion(*question, shown, why));
                const QString planes =
                    DiffEqChecks::PlaneFault(*question, letter, shown.f, Expected(set, o, *question));
                QVERIFY2(planes.isEmpty(), qPrintable(where + ": " + planes));
            }
        }
    }
}

} // namespace SeparationProperties
