// DefiniteTopics: the definite-integration topics as rows for the chapter's table tests: their class
// names (their options are rows of the options table, tests/topics/TopicOptionsFrame.h).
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

namespace DefiniteTopics {

struct Topic
{
    const char* tag;
    const char* generator;
};

inline const std::vector<Topic>& All()
{
    static const std::vector<Topic> topics = {
        {"approximating area", "MIntegrationRiemannGenerator"},
        {"riemann tables", "MIntegrationRiemannTableGenerator"},
        {"definite substitution", "MIntegrationDefiniteSubsGenerator"},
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

// A set of the topic made by its class name.
inline std::unique_ptr<MTopicGenerator> NewSet(const Topic& t)
{
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(t.generator);
}

using DialogStateChecks::Field;

} // namespace DefiniteTopics
