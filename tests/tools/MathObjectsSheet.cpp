// Writes a sheet of math objects as PNG for checking by eye: a wrapped row of text and formulas, a bracketed
// vertical list, a matrix, an integral with bounds, a sum, an evaluation bar and a number line.
// Usage: math_objects_sheet [directory]; the sheet goes to the working directory by default.
#include "../expression/FormulaSheet.h"

#include "MInterval.h"
#include "MLineGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

MMathList Markup(const char* text, int width = 8640)
{
    MMathList row;
    row.SetMarkup(CString(text), width);
    return row;
}

} // namespace

int WriteSheet(const QString& directory)
{
    TypesetPage page(1700, 2400, 2.0);
    QPainter* painter = page.painter.get();
    painter->setPen(Qt::black);
    int baseline = -900;
    const auto draw = [&](MPrintable& item, int gap) {
        const MPrintExtent extent = item.print(painter, nullptr, 1);
        MPenPosition pen(400, baseline - extent.Height());
        item.print(painter, &pen, 0);
        if (extent.Width() <= 0)
            std::fprintf(stderr, "an item measured no width\n");
        baseline -= extent.Height() + extent.Depth() + gap;
    };

    // A direction read from markup and filled to three inches.
    MMathList direction = Markup("Find the derivative of [ (x^2+1)/(x-1) ] and simplify it; then evaluate "
                                 "[ sqrt(x+3) ] at [ x = 6 ] and write the answer as a fraction.",
                                 4320);
    draw(direction, 500);

    MVerticalList system;
    system.AddRow(Markup("[ 2x + 3y = 7 ]"));
    system.AddRow(Markup("[ x - y = 1 ]"));
    system.AddRow(Markup("[ x/2 + y^2 = 3 ]"));
    system.SetSurroundStyle(BRACE_LEFT);
    draw(system, 500);

    for (const char* text : {"[ [[1, 2, 3], [4, 5, 6], [7, 8, 9]] ]", "[ integral(x^2 + 1, x, 0, 3) ]",
                             "[ [sum from [k = 1] to [ n ] of [ k^2 ]] ]", "[ eval(x^3 - 2x, 1, 4) ]"}) {
        MMathList row = Markup(text);
        draw(row, 500);
    }

    MLineGraph* line = new MLineGraph(-5, 5, 4.0);
    line->AddInterval(MInterval(1, -2, 1, 0));
    line->AddInterval(MInterval(0, 3, 100, 0));
    MMathList numberLine;
    numberLine.AddOwned(new MMathObject(MathObjectLineGraph, line));
    draw(numberLine, 500);

    page.painter->end();
    const QString path = QDir(directory).filePath(QStringLiteral("math-objects-sheet.png"));
    if (!page.image.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("math objects sheet: %s\n", qPrintable(path));
    return 0;
}


int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return WriteSheet(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
}
