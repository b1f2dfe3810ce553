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

// The expected text "illegal" stands for the illegal node; any other text is read (parsed as it is when
// read is null) and the tree must be identical to it.
inline void VerifyResult(const MExpression& actual, const QByteArray& expected,
                         MExpression (*read)(const char*) = nullptr)
{
    if (expected == "illegal") {
        QVERIFY2(!actual.IsLegal(), Describe(actual).constData());
        return;
    }
    const MExpression want = read ? read(expected.constData()) : MExpression(expected.constData());
    QVERIFY2(actual.IsIdentical(want), (Describe(actual) + " but expected " + Describe(want)).constData());
}

// Mathematically equal, for results whose final form belongs to the passes.
#define VERIFY_EQUAL(actual, expectedText)                                                                      \
    do {                                                                                                        \
        const MExpression expectedTree_(expectedText);                                                          \
        QVERIFY2((actual).IsEqual(expectedTree_),                                                               \
                 (Describe(actual) + " is not equal to " + Describe(expectedTree_)).constData());               \
    } while (false)

