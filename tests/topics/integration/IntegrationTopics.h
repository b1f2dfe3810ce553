// IntegrationTopics: the antiderivative topics as rows for the chapter's table tests: their class names
// and the groups of kinds the dialog keeps one of (their options are rows of the options table,
// tests/topics/TopicOptionsFrame.h).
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
    // Groups of kinds of which the dialog keeps one ticked.
    std::vector<std::vector<const char*>> kindGroups;
};

inline const std::vector<Topic>& All()
{
    static const std::vector<Topic> topics = {
        {"power rule", "MIntegrationIndefiniteGenerator",
         {{"positiveExponents", "negativeExponents", "radicalExponents", "rationalExponents", "denominatorExponents"}}},
        {"logarithms and exponentials", "MIntegrationIndefiniteExpGenerator",
         {{"negativeOneExponent", "quotientForm", "baseE", "otherBase"}}},
        {"trigonometric", "MIntegrationIndefiniteTrigGenerator",
         {{"cos", "sin", "secSquared", "cscCot", "secTan", "cscSquared", "tan", "cot", "sec", "csc"}}},
        {"inverse trigonometric", "MIntegrationIndefiniteTrigInverseGenerator",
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
