// Writes the sheet of typical worksheet formulas as PNG for checking by eye.
// Usage: formula_sheet [directory]; the sheet goes to the working directory by default.
#include "../expression/FormulaSheet.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString path = WriteFormulaSheet(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (path.isEmpty()) {
        std::fprintf(stderr, "could not write the formula sheet\n");
        return 1;
    }
    std::printf("formula sheet: %s\n", qPrintable(path));
    return 0;
}
