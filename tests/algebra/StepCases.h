// Test helpers for the simplification steps: parsed inputs, identical-tree checks with readable failures.
#pragma once

#include "../expression/ExpressionShape.h"

#include <QtTest/QtTest>

inline QByteArray Describe(const MExpression& e)
{
    return Shape(e).toUtf8();
}

// The tree must be identical (same structure, same order) to the parsed expected text.
#define VERIFY_IDENTICAL(actual, expectedText)                                                                  \
    do {                                                                                                        \
        const MExpression expectedTree_(expectedText);                                                          \
        QVERIFY2((actual).IsIdentical(expectedTree_),                                                           \
                 (Describe(actual) + " but expected " + Describe(expectedTree_)).constData());                  \
    } while (false)

// Mathematically equal, for results whose final form belongs to the passes.
#define VERIFY_EQUAL(actual, expectedText)                                                                      \
    do {                                                                                                        \
        const MExpression expectedTree_(expectedText);                                                          \
        QVERIFY2((actual).IsEqual(expectedTree_),                                                               \
                 (Describe(actual) + " is not equal to " + Describe(expectedTree_)).constData());               \
    } while (false)

