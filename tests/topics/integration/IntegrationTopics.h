// IntegrationTopics: the antiderivative topics as rows for the chapter's table tests: their class names,
// titles, record fields in archive order and the groups of kinds the dialog keeps one of.
#pragma once

#include "DialogStateChecks.h"

#include "TopicChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include <QtTest/QtTest>

#include <memory>
#include <vector>

namespace IntegrationTopics {

struct Topic
{
    const char* tag;
    const char* generator;
    const char* dialog;
    const char* title;
    // The record's fields in the order the file holds them.
    std::vector<const char*> record;
    // Groups of kinds of which the dialog keeps one ticked.
    std::vector<std::vector<const char*>> kindGroups;
};

inline const std::vector<Topic>& All()
{
    static const std::vector<Topic> topics = {
        {"power rule", "MIntegrationIndefiniteGenerator", "MIntegrationIndefiniteOptions",
         "Indefinite Integration - Power Rule",
         {"questionType", "numberSize", "numTerms", "varyLetters", "positiveExponents", "negativeExponents",
          "radicalExponents", "rationalExponents", "denominatorExponents", "rewriting"},
         {{"positiveExponents", "negativeExponents", "radicalExponents", "rationalExponents", "denominatorExponents"}}},
        {"logarithms and exponentials", "MIntegrationIndefiniteExpGenerator", "MIntegrationIndefiniteExpOptions",
         "Indefinite Integration - Logarithmic Rule and Exponentials",
         {"questionType", "numberSize", "varyLetters", "negativeOneExponent", "quotientForm", "baseE", "otherBase"},
         {{"negativeOneExponent", "quotientForm", "baseE", "otherBase"}}},
        {"trigonometric", "MIntegrationIndefiniteTrigGenerator", "MIntegrationIndefiniteTrigOptions",
         "Indefinite Integration - Trigonometric",
         {"questionType", "numberSize", "varyLetters", "identity", "cos", "sin", "secSquared", "cscCot", "secTan",
          "cscSquared", "tan", "cot", "sec", "csc"},
         {{"cos", "sin", "secSquared", "cscCot", "secTan", "cscSquared", "tan", "cot", "sec", "csc"}}},
        {"inverse trigonometric", "MIntegrationIndefiniteTrigInverseGenerator",
         "MIntegrationIndefiniteTrigInverseOptions", "Indefinite Integration - Inverse Trigonometric",
         {"questionType", "numberSize", "varyLetters", "inverseSine", "inverseTangent", "inverseSecant"},
         {{"inverseSine", "inverseTangent", "inverseSecant"}}},
    };
    return topics;
}

// One row per topic, its index in the column "topic".
inline void AddRows()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i < All().size(); ++i)
        QTest::newRow(All()[i].tag) << int(i);
}

inline const Topic& Row(int i)
{
    return All()[size_t(i)];
}

inline const Topic* Named(const QString& tag)
{
    for (const Topic& t : All()) {
        if (tag == t.tag)
            return &t;
    }
    return nullptr;
}

// A set of the topic made by its class name.
inline std::unique_ptr<MTopicGenerator> NewSet(const Topic& t)
{
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(t.generator);
}

using DialogStateChecks::Field;

} // namespace IntegrationTopics
