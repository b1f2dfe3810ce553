// TestMain: registers the test classes of one test executable, which runs one class per CTest test.
#pragma once

#include <QtTest/QtTest>

// Runs one test class with the command line QTest sees; returns its exit code.
using TestClassRunner = int (*)(int argc, char** argv);

// Called before main() by WS_TEST_MAIN and WS_TEST_GUILESS_MAIN; gui classes get a QApplication.
bool RegisterTestClass(const char* name, bool gui, TestClassRunner run);

#define WS_TEST_CONCAT_IMPL(a, b) a##b
#define WS_TEST_CONCAT(a, b) WS_TEST_CONCAT_IMPL(a, b)

// The class may be named with its namespace; a unity build sees several registrations in one unit.
#define WS_TEST_REGISTER_IMPL(TestObject, gui)                                                            \
    namespace {                                                                                            \
    const bool WS_TEST_CONCAT(registeredTestClass, __COUNTER__) =                                          \
        RegisterTestClass(#TestObject, gui, [](int argc, char** argv) {                                    \
            TestObject test;                                                                              \
            return QTest::qExec(&test, argc, argv);                                                       \
        });                                                                                                \
    }

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN: the executable's shared main runs the class.
#define WS_TEST_MAIN(TestObject) WS_TEST_REGISTER_IMPL(TestObject, true)
#define WS_TEST_GUILESS_MAIN(TestObject) WS_TEST_REGISTER_IMPL(TestObject, false)
