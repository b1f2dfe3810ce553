// SubstitutionTopics: the antiderivative topics by substitution and by parts as rows for their table
// tests: class names, titles, record fields in archive order, the groups of which the dialog keeps one
// ticked (the fallback first), the sizes offered and the default directions.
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
    const char* dialog;
    const char* title;
    // The record's fields in the order the file holds them.
    std::vector<const char*> record;
    // Groups of kinds of which the dialog keeps one ticked, the one it ticks first.
    std::vector<std::vector<const char*>> kindGroups;
    QStringList sizes;
    const char* defaultSize;
    bool provideU;
    // The directions with the default options.
    const char* directions;
};

inline const std::vector<const char*>& KindsOfU()
{
    static const std::vector<const char*> kinds = {"polynomialU", "trigonometricU", "logarithmicU", "exponentialU"};
    return kinds;
}

inline const std::vector<Topic>& All()
{
    static const char* const plain = "Evaluate each indefinite integral.";
    static const std::vector<Topic> topics = {
        {"power rule with substitution", "MIntegrationUSubstitutionGenerator", "MIntegrationUSubstitutionOptions",
         "Indefinite Integration - Power Rule with Substitution",
         {"questionType", "numberSize", "varyLetters", "positiveExponents", "negativeExponents", "radicalExponents",
          "rationalExponents", "denominatorExponents", "substitution", "polynomialU", "trigonometricU", "logarithmicU",
          "exponentialU", "provideU"},
         {{"positiveExponents", "negativeExponents", "radicalExponents", "rationalExponents", "denominatorExponents"},
          KindsOfU()},
         {"5", "10"}, "5", true, plain},
        {"logarithms and exponentials with substitution", "MIntegrationIndExpSubsGenerator",
         "MIntegrationIndExpSubsOptions", "Indefinite Integration - Logarithmic Rule and Exponentials with Substitution",
         {"questionType", "numberSize", "varyLetters", "duOverU", "baseE", "otherBase", "polynomialU", "trigonometricU",
          "logarithmicU", "exponentialU", "provideU"},
         {{"duOverU", "baseE", "otherBase"}, KindsOfU()},
         {"5", "10"}, "5", true, plain},
        {"trigonometric with substitution", "MIntegrationIndefiniteTrigSubsGenerator",
         "MIntegrationIndefiniteTrigSubsOptions", "Indefinite Integration - Trigonometric with Substitution",
         {"questionType", "numberSize", "varyLetters", "identity", "cos", "sin", "secSquared", "cscCot", "secTan",
          "cscSquared", "tan", "cot", "sec", "csc", "polynomialU", "trigonometricU", "logarithmicU", "exponentialU",
          "provideU"},
         {{"cos", "sin", "secSquared", "cscCot", "secTan", "cscSquared", "tan", "cot", "sec", "csc"}, KindsOfU()},
         {"5", "10"}, "5", true, plain},
        {"inverse trigonometric with substitution", "MIntegrationIndTrigInvSubGenerator",
         "MIntegrationIndTrigInvSubOptions", "Indefinite Integration - Inverse Trigonometric with Substitution",
         {"questionType", "numberSize", "varyLetters", "inverseSine", "inverseTangent", "inverseSecant", "polynomialU",
          "trigonometricU", "logarithmicU", "exponentialU", "provideU"},
         {{"inverseSine", "inverseTangent", "inverseSecant"}, KindsOfU()},
         {"5", "10"}, "5", true, plain},
        {"integration by parts", "MIntegrationByParts2Generator", "MIntegrationByParts2Options",
         "Techniques of Integration - Integration by Parts",
         {"questionType", "numberSize", "varyLetters", "allowMultiple", "provideUdv", "applications", "additionalWork"},
         {},
         {"1", "5"}, "1", false,
         "Evaluate each indefinite integral using integration by parts.  [u] and [dv] are provided."},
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

// The size offered that is not the default.
inline CString OtherSize(const Topic& t)
{
    return CString((t.sizes[0] == t.defaultSize ? t.sizes[1] : t.sizes[0]).toUtf8().constData());
}

} // namespace SubstitutionTopics
