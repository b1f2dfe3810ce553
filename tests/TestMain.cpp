// TestMain: the entry point of a test executable holding several test classes.
// "exe ClassName [QTest options]" runs one class; without a class name every class runs in turn.
#include "TestMain.h"

#include <QtWidgets/QApplication>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct TestClass
{
    const char* name;
    bool gui;
    TestClassRunner run;
};

std::vector<TestClass>& Registry()
{
    static std::vector<TestClass> classes;
    return classes;
}

const TestClass* Find(const char* name)
{
    for (const TestClass& c : Registry()) {
        if (std::strcmp(c.name, name) == 0)
            return &c;
    }
    return nullptr;
}

// Each class gets the application object its own main would have made.
int RunClass(const TestClass& c, int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> app;
    if (c.gui) {
        auto* gui = new QApplication(argc, argv);
        gui->setAttribute(Qt::AA_Use96Dpi, true);
        app.reset(gui);
    } else {
        app.reset(new QCoreApplication(argc, argv));
    }
    return c.run(argc, argv);
}

} // namespace

bool RegisterTestClass(const char* name, bool gui, TestClassRunner run)
{
    // A class inside a file's namespace is run by its own name, as CTest names it.
    if (const char* scope = strrchr(name, ':'))
        name = scope + 1;
    Registry().push_back(TestClass{name, gui, run});
    return true;
}

int main(int argc, char** argv)
{
    if (argc > 1 && argv[1][0] != '-') {
        const TestClass* c = Find(argv[1]);
        if (!c) {
            fprintf(stderr, "No test class %s in this executable\n", argv[1]);
            return 2;
        }
        argv[1] = argv[0];
        return RunClass(*c, argc - 1, argv + 1);
    }
    int failures = 0;
    for (const TestClass& c : Registry())
        failures += RunClass(c, argc, argv) != 0 ? 1 : 0;
    return failures;
}
