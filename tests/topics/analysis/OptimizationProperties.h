// OptimizationProperties: the seeded run of one level of work, each question under every answer style
// and every sketch box, illustration and graph setting in turn: the stated optimum is the function's
// optimum over its domain found numerically, the other numbers of the answer follow from it and the
// parameters, the parameters keep their ranges, and the choices hold one right answer, none blank and
// no two alike.
#pragma once

#include "ChoiceChecks.h"
#include "OptimizationChecks.h"
#include "PropertyScale.h"

#include "MDiffAppOptimizationGenerator.h"
#include "MTopicOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace optimization_properties {

using namespace OptimizationChecks;

// The six settings of box, illustration and graph a dialog can leave.
const int kFigureSettings[6][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}};

inline bool KindInLevel(int kind, int complexity)
{
    const bool easy = kind >= 0 && kind <= 4;
    const bool medium = kind >= 1000 && kind <= 1005;
    const bool hard = kind == 2000 || kind == 2001;
    switch (complexity) {
    case 0: return easy;
    case 1: return medium;
    case 2: return hard;
    default: return easy || medium || hard;
    }
}

inline void Run(int complexity, int base)
{
    MPreferences::Current()->SetDefaults();
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ComplexityField, complexity);
    const int count = PropertyCount(base);
    int seen[3000] = {};
    for (int i = 0; i < count; ++i) {
        const unsigned seed = 70000u + 10000u * unsigned(complexity) + unsigned(i);
        const int* figures = kFigureSettings[i % 6];
        r.SetInt(G::SketchAreaField, figures[0]);
        r.SetInt(G::IllustrationField, figures[1]);
        r.SetInt(G::GraphField, figures[2]);
        r.SetInt(G::AnswerStyleField, (i / 6) % 2);
        r.SetInt(G::TypeField, (i / 12) % 2);
        r.SetInt(G::SameStructureField, (i / 24) % 2);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const MOptimizationProblem& p = set.LastProblem();
        QVERIFY2(!question->IsInvalid(), qPrintable(QString("seed %1, kind %2 made an invalid question").arg(seed).arg(p.kind)));
        QVERIFY2(KindInLevel(p.kind, complexity), qPrintable(QString("seed %1: kind %2").arg(seed).arg(p.kind)));
        ++seen[p.kind];
        const QString parameters = ParameterFault(p);
        QVERIFY2(parameters.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(parameters)));
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        const QString what = QString("seed %1, kind %2, %3 = %4, answer %5")
                                 .arg(seed)
                                 .arg(p.kind)
                                 .arg(QString(p.dependent.SoleVariable()))
                                 .arg(QString::fromUtf8(p.function.ToText().GetString()))
                                 .arg(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()));
        const Optimum optimum = ProblemOptimum(p);
        const QString fault = RowFault(p, answer, optimum);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        const QString choices =
            ChoiceChecks::ChoiceFault(*question, [&](const MMathList& row) { return RowFault(p, row, optimum).isEmpty(); });
        QVERIFY2(choices.isEmpty(), qPrintable(what + ": " + choices));
    }
    // Every scenario of the level came up.
    const int kinds[13] = {0, 1, 2, 3, 4, 1000, 1001, 1002, 1003, 1004, 1005, 2000, 2001};
    for (int kind : kinds) {
        if (KindInLevel(kind, complexity))
            QVERIFY2(seen[kind] > 0, qPrintable(QString("kind %1 never drawn").arg(kind)));
    }
}

} // namespace optimization_properties
