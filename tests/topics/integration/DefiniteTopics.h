// DefiniteTopics: the definite-integration topics as rows for the chapter's table tests: their class
// names, titles, record versions and record fields in archive order.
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
    const char* dialog;
    const char* windowTitle;
    const char* description;
    int32_t version;
    // The record's fields in the order the file holds them.
    std::vector<const char*> record;
    // The second graph box's object name; null without graph boxes.
    const char* functionGraphBox;
};

inline const std::vector<Topic>& All()
{
    static const std::vector<Topic> topics = {
        {"approximating area", "MIntegrationRiemannGenerator", "MIntegrationRiemannOptions",
         "Definite Integration - Approximating Area Under a Curve",
         "Definite Integration - Approximating Area Under a Curve", 1,
         {"questionType", "varyLetters", "numSubintervals", "method", "alsoIntegral", "halfSubintervals", "linear",
          "quadratic", "rational", "blankGraph", "functionGraph"},
         "IDC_CHECK_SHADE"},
        {"riemann tables", "MIntegrationRiemannTableGenerator", "MIntegrationRiemannTableOptions",
         "Definite Integration - Riemann Sum Tables", "Definite Integration - Riemann Sum Tables", 1,
         {"questionType", "varyLetters", "numSubintervals", "domain", "method", "blankGraph", "functionGraph",
          "allowNegative"},
         "IDC_CHECK_SHADE"},
        {"definite substitution", "MIntegrationDefiniteSubsGenerator", "MIntegrationDefiniteSubsOptions",
         "Definite Integration - Substitution with Change of Variables",
         "Definite Integration - Substitution with Change of Variable", 2,
         {"questionType", "varyLetters", "instructions", "allowOdd", "provideU"}, nullptr},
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
