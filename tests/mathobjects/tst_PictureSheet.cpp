// Writes a sheet of math objects as PNG for checking by eye: a wrapped row of text and formulas, a bracketed
// vertical list, a matrix, an integral with bounds, a sum, an evaluation bar and a number line.
#include "../expression/FormulaSheet.h"

#include "MInterval.h"
#include "MLineGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

class tst_PictureSheet : public QObject
{
    Q_OBJECT

private slots:
    void sheet();
};

namespace {

MMathList Markup(const char* text, int width = 8640)
{
    MMathList row;
    row.SetMarkup(CString(text), width);
    return row;
}

} // namespace

void tst_PictureSheet::sheet()
{
    TypesetPage page(1700, 2400, 2.0);
    QPainter* painter = page.painter.get();
    painter->setPen(Qt::black);
    int baseline = -900;
    const auto draw = [&](MPrintable& item, int gap) {
        const MPrintExtent extent = item.print(painter, nullptr, 1);
        MPenPosition pen(400, baseline - extent.Height());
        item.print(painter, &pen, 0);
        QVERIFY(extent.Width() > 0);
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
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("math-objects-sheet.png"));
    QVERIFY(page.image.save(path));
    qInfo("math objects sheet: %s", qPrintable(path));
}

QTEST_MAIN(tst_PictureSheet)
#include "tst_PictureSheet.moc"
