// Test helpers for typesetting: a page painter in twips, the ink it received, and a sheet of typical formulas.
#pragma once

#include "MExpression.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>

// A white page at 100 dpi times zoom, prepared for twips with y up (1440 / (100 zoom) twips a pixel).
struct TypesetPage
{
    explicit TypesetPage(int widthPixels = 600, int heightPixels = 400, double zoomFactor = 1.0)
        : image(widthPixels, heightPixels, QImage::Format_ARGB32)
        , zoom(zoomFactor)
    {
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        PreparePainter(painter.get(), 0, zoom);
    }

    void Clear()
    {
        painter->end();
        image.fill(Qt::white);
        painter->begin(&image);
        PreparePainter(painter.get(), 0, zoom);
    }

    // The bounding box of every non-white pixel in twips (y up), or an empty rectangle. Ends the painting.
    QRectF InkInTwips()
    {
        painter->end();
        int top = 0, bottom = 0, left = 0, right = 0;
        const bool blank = MeasureImageMargins(image, top, bottom, left, right, qRgb(255, 255, 255));
        painter->begin(&image);
        PreparePainter(painter.get(), 0, zoom);
        if (blank)
            return QRectF();
        const double k = 14.4 / zoom;
        return QRectF(QPointF(left * k, -(image.height() - bottom) * k),
                      QPointF((image.width() - right) * k, -top * k));
    }

    QImage image;
    double zoom;
    std::unique_ptr<QPainter> painter;
};

// Typical worksheet formulas in the text syntax, with the display options some of them are shown in.
struct SheetFormula
{
    QString text;
    QVector<int> options;
};

inline QVector<SheetFormula> SheetFormulas()
{
    return {
        {"3/4", {}},
        {"(x+1)/(x-1)", {}},
        {"-3/4", {FractionStackedIfSimple}},
        {"(x+1)/2", {FractionInline}},
        {"x^2+2x+1", {}},
        {"-2x^3+5x-7", {}},
        {"(x+1)^2", {}},
        {"e^(2x)", {}},
        {"x^(1/2)", {}},
        {"sqrt(x^2+1)", {}},
        {"root(3, x)", {}},
        {"(x^2-1)/(2sqrt(x))", {}},
        {"ln(x)", {}},
        {"log(2, x)", {}},
        {"log(10, x+1)", {}},
        {"sin(x)cos(x)", {}},
        {"3sin(x)^2", {}},
        {"arcsin(x)", {}},
        {"tan(2x)", {}},
        {"arcsec(x/2)", {}},
        {"lim(x, 0, sin(x)/x)", {}},
        {"lim(x, 0, 1/x, 1)", {}},
        {"lim(x, 2, (x^2-4)/(x-2))", {}},
        {"leibniz(1, y, x)", {}},
        {"leibniz(2, y, x)", {}},
        {"leibniz(1, x^2+1, x)", {}},
        {"lagrange(1, f)", {}},
        {"lagrange(2, f)+lagrange(4, g)", {}},
        {"compose(f, g)", {}},
        {"comb(5, 2)+perm(5, 2)", {}},
        {"factorial(5)factorial(n+1)", {}},
        {"floor(x/2)", {}},
        {"abs(x-3)", {}},
        {"2(x+1)(x-1)", {}},
        {"3*5", {ProductTimesSign}},
        {"x*ln(x)", {}},
        {"sin(2x)+sin(x^2)", {}},
        {"(x+1)(x-1)", {ProductBracketedFactors}},
        {"vector(1, 2)+vector(v)", {}},
    };
}

inline MExpression SheetExpression(const SheetFormula& formula)
{
    MExpression e(formula.text.toLatin1().constData());
    for (int option : formula.options)
        e.ApplyDisplayOption(option, false);
    return e;
}

// Draws the formulas in two columns at 200 dpi, each after its source text, and writes the PNG. Returns the
// path, or an empty string when it could not be written.
inline QString WriteFormulaSheet(const QString& directory)
{
    TypesetPage page(1700, 2600, 2.0);
    QPainter* painter = page.painter.get();
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(90);
    const QVector<SheetFormula> formulas = SheetFormulas();
    const int rows = (formulas.size() + 1) / 2;
    const int rowHeight = 17400 / rows;
    for (int i = 0; i < formulas.size(); ++i) {
        const int x = 300 + (i / rows) * 6000;
        const int baseline = -500 - (i % rows) * rowHeight;
        MPenPosition labelPen(x, baseline);
        painter->setPen(QColor(120, 120, 120));
        DrawText(painter, label, formulas[i].text, &labelPen, 0);
        painter->setPen(Qt::black);
        MExpression e = SheetExpression(formulas[i]);
        MPenPosition pen(x + 2300, baseline);
        e.print(painter, &pen, 0);
    }
    const QString path = QDir(directory).filePath(QStringLiteral("formula-sheet.png"));
    page.painter->end();
    return page.image.save(path) ? path : QString();
}
