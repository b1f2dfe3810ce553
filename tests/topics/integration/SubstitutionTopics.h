// SubstitutionTopics: the antiderivative topics by substitution and by parts as rows for their table
// tests: class names, the groups of which the dialog keeps one ticked (the fallback first) and whether
// the form offers "Provide u" (their options are rows of the options table, tests/topics/TopicOptionsFrame.h).
#pragma once

#include "DialogStateChecks.h"

#include "TopicChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include <QtCore/QStringList>
#include <QtTest/QtTest>

#include <memory>
#include <vector>

namespace SubstitutionTopics {

struct Topic
{
    const char* tag;
    const char* generator;
    // Groups of kinds of which the dialog keeps one ticked, the one it ticks first.
    std::vector<std::vector<const char*>> kindGroups;
    bool provideU;
};

inline const std::vector<const char*>& KindsOfU()
{
    static const std::vector<const char*> kinds = {"polynomialU", "trigonometricU", "logarithmicU", "exponentialU"};
    return kinds;
}

inline const std::vector<Topic>& All()
{
    static const std::vector<Topic> topics = {
        {"power rule with substitution", "MIntegrationUSubstitutionGenerator",
         {{"positiveExponents", "negativeExponents", "radicalExponents", "rationalExponents", "denominatorExponents"},
          KindsOfU()},
         true},
        {"logarithms and exponentials with substitution", "MIntegrationIndExpSubsGenerator",
         {{"duOverU", "baseE", "otherBase"}, KindsOfU()}, true},
        {"trigonometric with substitution", "MIntegrationIndefiniteTrigSubsGenerator",
         {{"cos", "sin", "secSquared", "cscCot", "secTan", "cscSquared", "tan", "cot", "sec", "csc"}, KindsOfU()}, true},
        {"inverse trigonometric with substitution", "MIntegrationIndTrigInvSubGenerator",
         {{"inverseSine", "inverseTangent", "inverseSecant"}, KindsOfU()}, true},
        {"integration by parts", "MIntegrationByParts2Generator", {}, false},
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

inline std::unique_ptr<MTopicGenerator> NewSet(const Topic& t)
{
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(t.generator);
}

using DialogStateChecks::Field;

} // namespace SubstitutionTopics
