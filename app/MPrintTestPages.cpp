// MPrintTestPages: the frame and rows of the print-test pages, the text and formula pages, and the series.
#include "MPrintTestPages.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MPrintable.h"
#include "MSolutionSet.h"
#include "MTerm.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

// Pages 19..24 (MPrintTestFigurePages.cpp), drawn below the title from the pen.
void DrawPrintTestFigurePage(QPainter* painter, int index, MPenPosition* pen);

namespace {

// Left edge of every sample, in the painter's logical units. The measurements start at 360, which
// leaves them 3140 units before the sample begins.
constexpr int PrintTestSampleX = 3500;
constexpr int PrintTestMetricsX = 360;
// Opaque light blue, 0xAARRGGBB.
constexpr QRgb PrintTestBoxColour = 0xFF9696FF;

// Looked up with index - 1, so the order must match the page numbers in DrawPrintTestPage and
// DrawPrintTestFigurePage: page 5 takes entry 4, "MTerm". Its size is LastPage, so a new page
// needs a name here as well as a case; an entry left out would be a null pointer.
const char* const PrintTestPageNames[PrintTestIndex::LastPage] = {
    "Base Font (Times New Roman)", "Symbol Font", "Variable Font", "MNumber", "MTerm", "Basic MExpression",
    "Functions 1 MExpression", "Functions 2 MExpression", "Functions 3 MExpression", "Subscripts", "Matrices",
    "Summations", "Integrals", "Evaluations", "Equations", "Inequalities", "Fancy Text", "Simple MMathObjects",
    "MGraph", "Line Graph", "Shape", "Shape 2", "Vertical List", "Geometry Graphs"};

// The toolkit the program was built with and the platform it was built for.
QString PrintTestPlatformName()
{
#if defined(Q_OS_WIN)
    // Q_OS_WIN is defined for 64-bit Windows builds too, so they also carry this name.
    return QStringLiteral("Win32");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    // The fallback for every platform that is neither Windows nor macOS.
    return QStringLiteral("Linux");
#endif
}

// Writes width, height and depth at the left of a row, with y as the baseline. Numbers are padded
// to four or three places, so a width of 120 reads "W: 120"; a longer number is not cut but widens
// the text.
void DrawPrintTestMetrics(QPainter* painter, const MPrintExtent& extent, int y)
{
    MPenPosition at(PrintTestMetricsX, y);
    DrawText(painter, *DefaultMathFont(),
             QString::asprintf("W:%4i  H:%3i  D:%3i", extent.Width(), extent.Height(), extent.Depth()), &at, 0);
}

// Draws one row per string in a single font. Each row lowers the pen by a fixed 700, so a page's
// length follows from the number of strings.
void PrintTestTexts(QPainter* painter, const QFont& font, std::initializer_list<QString> texts, MPenPosition* pen)
{
    for (const QString& text : texts)
        DrawTestTextRow(painter, font, text, pen);
}

// Expression samples are drawn as the simplifier's flattening leaves them, unless asked to stay as parsed.
void PrintTestExpressions(QPainter* painter, std::initializer_list<const char*> texts, MPenPosition* pen,
                          bool simplify = true)
{
    for (const char* text : texts) {
        MExpression expression{CString(text)};
        // Flattening is the default; the subscripts page is the one caller that passes false.
        if (simplify)
            expression.Simplify(MSimplifyMode::Flatten);
        DrawTestObjectRow(painter, &expression, pen);
    }
}

// Lets the same text be shown under different display options. The option is set after flattening,
// on the expression that will be drawn; 0 means that no option is set at all.
void PrintTestExpressionWithOption(QPainter* painter, const char* text, int option, MPenPosition* pen)
{
    MExpression expression{CString(text)};
    expression.Simplify(MSimplifyMode::Flatten);
    if (option != 0)
        expression.SetDisplayOption(option);
    DrawTestObjectRow(painter, &expression, pen);
}

// Takes a temporary so that a sample can be built within the call. Inside, the object has a name
// and an address, which DrawTestObjectRow needs, and it lives until the row has been measured and
// drawn.
void PrintTestObject(QPainter* painter, MPrintable&& object, MPenPosition* pen)
{
    DrawTestObjectRow(painter, &object, pen);
}

// The last string is a lone space: it has no ink, so its row shows nothing but the boxes and the
// measured extent.
void PrintTestBaseFontPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestTexts(painter, *DefaultMathFont(),
                   {QStringLiteral("abcdefg"), QStringLiteral("hijklmn"), QStringLiteral("opqrstu"),
                    QStringLiteral("vwxyz"), QStringLiteral("ABCQWXYZ"), QStringLiteral("0123456789"),
                    QStringLiteral("()"), QStringLiteral(" ")},
                   pen);
}

void PrintTestSymbolFontPage(QPainter* painter, MPenPosition* pen)
{
    const QFont symbol = SymbolFont(*DefaultMathFont(), false);
    // Turns glyph codes into one string with a space between glyphs, so {78, 49} gives two
    // separate glyphs in one row. The first three strings below skip it and show how the symbol
    // font draws ordinary digits and signs.
    const auto glyphs = [](std::initializer_list<int> codes) {
        QStringList parts;
        for (int code : codes)
            parts << SymbolGlyph(code);
        return parts.join(QLatin1Char(' '));
    };
    PrintTestTexts(painter, symbol,
                   {QStringLiteral("0123456789"), QStringLiteral("-5"), QStringLiteral("80 = 6 + 75 - 1.8"),
                    glyphs({52}), glyphs({80}), glyphs({15, 3, 13, 4, 14}), glyphs({78, 49}), glyphs({74, 75}),
                    glyphs({79})},
                   pen);
}

// Slanted letters such as f can reach beyond their advance width; set against the extent boxes,
// that overhang becomes visible.
void PrintTestVariableFontPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestTexts(painter, ItalicFont(*DefaultMathFont()),
                   {QStringLiteral("f"), QStringLiteral("xyz"), QStringLiteral("fix"), QStringLiteral("WQ")}, pen);
}

// Two integers without the second argument, then a fraction, one and zero with it set to 1, so
// that its effect can be compared on ordinary and special values.
void PrintTestNumberPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestObject(painter, MNumber(21), pen);
    PrintTestObject(painter, MNumber(-170), pen);
    PrintTestObject(painter, MNumber(3.1415926, 1), pen);
    PrintTestObject(painter, MNumber(1, 1), pen);
    PrintTestObject(painter, MNumber(0, 1), pen);
}

void PrintTestTermPage(QPainter* painter, MPenPosition* pen)
{
    int row = 0;
    for (const char* text : {"-5x", "infinity", "1234567890ixxWWQQZZZZZZZZZZZZ", "xyxy", "-6/4xx", "2ix3ix"}) {
        MTerm term;
        term.ParseText(text);
        // The old value of row is compared, so rows 0 to 2 are drawn as parsed and rows 3 to 5
        // after normalizing: "xyxy" is the first to be shortened. Adding a text near the front
        // shifts this split.
        if (row++ >= 3)
            term.Normalize(MSimplifyMode::Shortest);
        DrawTestObjectRow(painter, &term, pen);
    }
    PrintTestObject(painter, MTerm(7, 100, -20), pen);
    PrintTestObject(painter, MTerm(1, 1, 1), pen);
}

// Starts from a plain number and goes on to nested powers and fractions, where small errors of
// size or baseline add up with each level.
void PrintTestBasicExpressionPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestObject(painter, MExpression(500), pen);
    PrintTestExpressions(painter,
                         {"5xyyz", "x + y - 2z + 10", "(x+1)^2zz", "(((((x+1)^n)^n)^n)^n)^n", "x^(2^(3^4))",
                          "1/2", "(x+1)/(x-1)", "((a+b)/c)/(d/(e+f))"},
                         pen);
    // The same product in three rows, first without an option, so that any difference between them
    // comes from the display option alone.
    PrintTestExpressionWithOption(painter, "2xy * -9xx", 0, pen);
    PrintTestExpressionWithOption(painter, "2xy * -9xx", ProductTimesSign, pen);
    PrintTestExpressionWithOption(painter, "2xy * -9xx", ProductBracketedFactors, pen);
    PrintTestExpressionWithOption(painter, "(x+1)/2", FractionInline, pen);
}

// Several samples put a function inside itself, so that the inner root, bar or logarithm has to
// fit within the extent of the outer one.
void PrintTestFunctions1Page(QPainter* painter, MPenPosition* pen)
{
    PrintTestExpressions(painter,
                         {"sqrt(x)", "sqrt(sqrt(100 - zz))", "root(3, x + 1)", "root(a, root(b, 100 - zz))", "abs(x)",
                          "abs(abs(x - 1) - 2)", "ln(x)", "log(10, 55ixy)", "log(2, log(3, xx))"},
                         pen);
}

// Six functions, then their inverses with the same arguments in the same order: row 1 pairs with
// row 7, sin(x) with asin(x), and so on.
void PrintTestFunctions2Page(QPainter* painter, MPenPosition* pen)
{
    PrintTestExpressions(painter,
                         {"sin(x)", "cos(2x)", "tan(x/2)", "sec(xx)", "csc(180 - x)", "cot(y)", "asin(x)",
                          "acos(2x)", "atan(x/2)", "asec(xx)", "acsc(180 - x)", "acot(y)"},
                         pen);
}

// Most rows are built by calls rather than parsed. Limit, Compose and the derivative functions
// write into their first argument, so one variable serves many rows, and each result must be drawn
// before the next call replaces it.
void PrintTestFunctions3Page(QPainter* painter, MPenPosition* pen)
{
    PrintTestExpressions(painter, {"int(x)", "int(int(4h-r))"}, pen);
    MExpression limit;
    // The last argument runs through 0, -1 and 1 over the three limits, so each of its cases is
    // drawn once.
    Limit(limit, MExpression(CString("x")), MExpression(10), MExpression(CString("xx/(x-10)")), 0);
    DrawTestObjectRow(painter, &limit, pen);
    Limit(limit, MExpression(CString("r")), MExpression(0), MExpression(CString("r - 8")), -1);
    DrawTestObjectRow(painter, &limit, pen);
    const MExpression theta{MTerm(2, 1, 1)};
    // The power node is given new expressions as its operands. The base is a copy of theta, which
    // leaves theta itself free to serve as the variable of the limit below.
    MExpression thetaSquared(NodePower, new MExpression(theta), new MExpression(2));
    Limit(limit, theta, MExpression(MTerm(1, 1, 1)), thetaSquared, 1);
    DrawTestObjectRow(painter, &limit, pen);

    const MExpression f{CString("f")};
    const MExpression x{CString("x")};
    MExpression built;
    Compose(built, f, MExpression(CString("g")));
    DrawTestObjectRow(painter, &built, pen);
    // Orders 1 and 2 as numbers, then the order n as an expression through a function of its own.
    LagrangeDerivativeAt(built, f, x, 1);
    DrawTestObjectRow(painter, &built, pen);
    LagrangeDerivativeAt(built, f, x, 2);
    DrawTestObjectRow(painter, &built, pen);
    LagrangeDerivativeOfOrder(built, f, x, MExpression(CString("n")));
    DrawTestObjectRow(painter, &built, pen);

    const MExpression n{CString("n")};
    // The same orders as the rows above, 1, 2 and n, so the two notations can be compared for the
    // same f and x. The rows after that replace f by longer expressions.
    LeibnizDerivative(built, f, x, 1);
    DrawTestObjectRow(painter, &built, pen);
    LeibnizDerivative(built, f, x, 2);
    DrawTestObjectRow(painter, &built, pen);
    LeibnizDerivative(built, f, x, n);
    DrawTestObjectRow(painter, &built, pen);
    LeibnizDerivative(built, MExpression(CString("6xx - 9x")), x, 1);
    DrawTestObjectRow(painter, &built, pen);
    LeibnizDerivative(built, MExpression(CString("2^(2m + 1)")), MExpression(CString("m")), n);
    DrawTestObjectRow(painter, &built, pen);
    LeibnizDerivative(built, MExpression(CString("sin(t)")), MExpression(CString("t")), 3);
    DrawTestObjectRow(painter, &built, pen);
}

// The false at the end skips flattening, so the indexed names reach the page as the parser built
// them. The last sample puts a fraction in a subscript, inside the base of a logarithm.
void PrintTestSubscriptsPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestExpressions(painter,
                         {"x1 + x2 + x3 + x4", "a_a - b_b - f_W/(Z2 - Z1)", "(y2 - y1)/(x2 - x1)",
                          "log((pi_[(2x+1)/(x1-1)])^(x/2+50), omega_9)"},
                         pen, false);
}

// Matrices alone, in a sum, in a product and inside a determinant: tall blocks must line up with
// ordinary text and with each other.
void PrintTestMatricesPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestExpressions(painter,
                         {"[[1, 2], [3, 4]]", "[[1, 2, 3], [4, 5, 6], [7, 8, 9]]", "c+[[w, x], [y, z]]",
                          "[[1, 2], [3, 4]]*[[x], [y]]", "det([[80, -4], [1, 500]])"},
                         pen);
}

// The later samples put a sum inside another sum, under a power and in a denominator, so its
// limits have to count towards the height of whatever surrounds it.
void PrintTestSummationsPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestExpressions(painter,
                         {"[sum from [x = 1] to [100] of [xx]]",
                          "[sum from [x = 1] to [50] of [[sum from [y = 1] to [x] of [xy]]]]",
                          "[sum from [n = 0] to [infinity] of [1/2^n]]^2",
                          "2/(1+[sum from [x = 1] to [100] of [xx]]^2)"},
                         pen);
}

// The arguments are the integrand, the variable and the two limits. The second sample gives limits
// without a variable, and in the third the inner integral runs over y from 0 to x inside an outer
// one over x from 0 to 1.
void PrintTestIntegralsPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestExpressions(painter,
                         {"integral(2x+1)", "integral(ln(z), -5, 5)", "integral(integral(xy, y, 0, x), x, 0, 1)",
                          "integral(log(3, e^x), x, -PI, PI)"},
                         pen);
}

// Covers evaluation at one place and, in the last sample, between two.
void PrintTestEvaluationsPage(QPainter* painter, MPenPosition* pen)
{
    PrintTestExpressions(painter, {"eval(f, a)", "eval(compose(f, g), a)", "eval(2x-xx, -50, 50)"}, pen);
}

void PrintTestEquationsPage(QPainter* painter, MPenPosition* pen)
{
    for (const char* text : {"5x = -20", "y = xx/(x+1)", "e^(pi*i) = -1",
                             "[sum from [n=0] to [infinity] of [r^n]] = 1/(1-r)"}) {
        MEquation equation{CString(text)};
        // The counterpart of Simplify for an object with two sides: both are flattened before the
        // row is drawn, as the expression samples are.
        equation.ApplyToBothSides(MSimplifyMode::Flatten);
        DrawTestObjectRow(painter, &equation, pen);
    }
}

void PrintTestInequalitiesPage(QPainter* painter, MPenPosition* pen)
{
    // Each of the five relation signs appears once, and the last sample repeats < between
    // fractions of unequal depth.
    for (const char* text : {"n > 0", "2x >= y - 1", "z < 5", "xx <= 100", "x <> x + 1", "x/2 < (1/2)/3"}) {
        MInequality inequality{CString(text)};
        inequality.ApplyToBothSides(MSimplifyMode::Flatten);
        DrawTestObjectRow(painter, &inequality, pen);
    }
}

// Each text names its own font, size, colour and style, so a printed row can be checked against
// what it says. A text and its arguments have to be changed together.
void PrintTestFancyTextPage(QPainter* painter, MPenPosition* pen)
{
    // Colours 0x00BBGGRR; style bits 1 bold, 2 italic, 4 underline, 8 overline.
    PrintTestObject(painter, MFancyText("Arial, 16pt, green, italic-underline", 6, 16, "Arial", 0x008000), pen);
    PrintTestObject(painter, MFancyText("Times New Roman, 24pt, black, overline", 8, 24, "Times New Roman", 0),
                    pen);
    // With blue in the high byte, 0xFF0000 is blue here and 0x0000FF in the next row is red. The
    // style numbers are sums of the bits: 6 is italic and underline, 3 is bold and italic.
    PrintTestObject(painter, MFancyText("Courier New, 12pt, blue, bold", 1, 12, "Courier New", 0xFF0000), pen);
    PrintTestObject(painter, MFancyText("Times New Roman, 10pt, red, bold-italic", 3, 10, "Times New Roman", 0x0000FF),
                    pen);
    // A tall letter and a descender with an overline, in three families at one size, show how each
    // family's metrics place the line.
    for (const char* family : {"Times New Roman", "Arial", "Courier New"})
        PrintTestObject(painter, MFancyText("Aj", 8, 12, family, 0), pen);
}

// Small objects that need no page of their own: solution sets, approximations, ordered pairs and
// triples, styled text and a plain string.
void PrintTestSimpleObjectsPage(QPainter* painter, MPenPosition* pen)
{
    MSolutionSet first;
    for (int value : {-3, 1, 4})
        first.AddSolution(MExpression(value));
    DrawTestObjectRow(painter, &first, pen);
    MSolutionSet second;
    second.AddSolution(MExpression(CString("sqrt(2)/2")));
    second.AddSolution(MExpression(CString("-sqrt(2)/2")));
    DrawTestObjectRow(painter, &second, pen);

    // The two rows use both spellings of the sign, "~=" and "=~".
    PrintTestObject(painter, MApproximation(CString("y ~= 6.2")), pen);
    PrintTestObject(painter, MApproximation(CString("pi =~ 3.14159")), pen);
    PrintTestObject(painter, MOrderedPair(MExpression(3), MExpression(-4)), pen);
    PrintTestObject(painter, MOrderedPair(MExpression(CString("x+1")), MExpression(CString("sqrt(2)"))), pen);
    PrintTestObject(painter, MOrderedNTuple(MExpression(1), MExpression(2), MExpression(3)), pen);
    PrintTestObject(painter,
                    MOrderedNTuple(MExpression(CString("a")), MExpression(CString("b/2")), MExpression(CString("c^2"))),
                    pen);
    // Read as blue, green, red, 0x13458B is red 0x8B, green 0x45 and blue 0x13, the brown that the
    // text names.
    PrintTestObject(painter, MFancyText("Brown, 14pt, styled text", 0, 14, "Times New Roman", 0x13458B), pen);
    PrintTestObject(painter, MMathObject("This is a CString"), pen);
}

} // namespace

// Draws one string with its extent boxes and measurements. Here pen->y is the baseline, while
// DrawTestObjectRow takes it as the top of the row. The pen then returns to its old x and goes
// down by 700 whatever the text's height, so a much larger font would need a larger step.
void DrawTestTextRow(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen)
{
    const int x0 = pen->x;
    const int y0 = pen->y;
    pen->x = PrintTestSampleX;
    // A last argument of 1 only measures and 0 draws. The extent is needed first because the boxes
    // are painted before the text, which keeps them from covering it.
    const MPrintExtent extent = DrawText(painter, font, text, pen, 1);
    DrawExtentBoxes(painter, pen, &extent, PrintTestBoxColour);
    DrawText(painter, font, text, pen, 0);
    DrawPrintTestMetrics(painter, extent, y0);
    *pen = MPenPosition(x0, y0 - 700);
}

// Measures the object, then draws it with its top at pen->y and moves the pen down by its height
// plus 360. With y0 = -1620, an ascent of 200 and a height of 300, the baseline is -1820 and the
// next row starts at -2280, so tall and flat objects are spaced alike.
void DrawTestObjectRow(QPainter* painter, MPrintable* object, MPenPosition* pen)
{
    const int x0 = pen->x;
    const int y0 = pen->y;
    MPenPosition at(PrintTestSampleX, y0);
    const MPrintExtent extent = object->print(painter, &at, 1);
    const int baseline = y0 - extent.Ascent();
    // Set afresh, because the measuring call was given this position to work with and the drawing
    // has to start from the sample column on the new baseline.
    at = MPenPosition(PrintTestSampleX, baseline);
    DrawExtentBoxes(painter, &at, &extent, PrintTestBoxColour);
    object->print(painter, &at, 0);
    DrawPrintTestMetrics(painter, extent, baseline);
    *pen = MPenPosition(x0, y0 - extent.Height() - 360);
}

// Gives an empty string for an index that is not a single page, which includes the choices for all
// pages and for style strategies. The version in the title is that of the Qt headers at build
// time, not of the library loaded at run time.
QString PrintTestPageTitle(int index)
{
    if (index < PrintTestIndex::FirstPage || index > PrintTestIndex::LastPage)
        return QString();
    return QStringLiteral("Qt %1 (%2) - %3 Print Test")
        .arg(QStringLiteral(QT_VERSION_STR), PrintTestPlatformName(),
             QLatin1String(PrintTestPageNames[index - 1]));
}

// Draws the title and then the rows of one page. It returns false, with nothing drawn, for an
// index outside the page range. It never starts a new sheet; that is left to the caller.
bool DrawPrintTestPage(QPainter* painter, int index)
{
    if (index < PrintTestIndex::FirstPage || index > PrintTestIndex::LastPage)
        return false;
    MPenPosition pen(0, -720);
    DrawText(painter, *DefaultMathFont(), PrintTestPageTitle(index), &pen, 0);
    // Rows begin at x = 0, 900 below the title's pen position, wherever drawing the title left x.
    // The page functions share this pen and move it down row by row.
    pen = MPenPosition(0, pen.y - 900);
    switch (index) {
    case 1: PrintTestBaseFontPage(painter, &pen); break;
    case 2: PrintTestSymbolFontPage(painter, &pen); break;
    case 3: PrintTestVariableFontPage(painter, &pen); break;
    case 4: PrintTestNumberPage(painter, &pen); break;
    case 5: PrintTestTermPage(painter, &pen); break;
    case 6: PrintTestBasicExpressionPage(painter, &pen); break;
    case 7: PrintTestFunctions1Page(painter, &pen); break;
    case 8: PrintTestFunctions2Page(painter, &pen); break;
    case 9: PrintTestFunctions3Page(painter, &pen); break;
    case 10: PrintTestSubscriptsPage(painter, &pen); break;
    case 11: PrintTestMatricesPage(painter, &pen); break;
    case 12: PrintTestSummationsPage(painter, &pen); break;
    case 13: PrintTestIntegralsPage(painter, &pen); break;
    case 14: PrintTestEvaluationsPage(painter, &pen); break;
    case 15: PrintTestEquationsPage(painter, &pen); break;
    case 16: PrintTestInequalitiesPage(painter, &pen); break;
    case 17: PrintTestFancyTextPage(painter, &pen); break;
    case 18: PrintTestSimpleObjectsPage(painter, &pen); break;
    // The range check above and the cases before this one leave only the figure pages, from 19 on.
    default: DrawPrintTestFigurePage(painter, index, &pen); break;
    }
    return true;
}

// Prints a single page, the whole series or one page per font style strategy, depending on the
// index; any other index prints nothing. The painter must already be active on the printer, since
// new sheets are requested from the printer while the drawing goes through the painter.
void DrawPrintTestSelection(QPrinter* printer, QPainter* painter, int index)
{
    if (index >= PrintTestIndex::FirstPage && index <= PrintTestIndex::LastPage) {
        DrawPrintTestPage(painter, index);
    } else if (index == PrintTestIndex::AllPages) {
        for (int page = PrintTestIndex::FirstPage; page <= PrintTestIndex::LastPage; ++page) {
            // A printer starts on a blank sheet, so a new one is requested before every page but
            // the first; asking each time would put an empty sheet in front.
            if (page != PrintTestIndex::FirstPage)
                printer->newPage();
            DrawPrintTestPage(painter, page);
        }
    } else if (index == PrintTestIndex::StyleStrategies) {
        // OpenGLCompatible (0x200) and ForceIntegerMetrics (0x400) by value: the toolkit marks them obsolete.
        static const int strategies[] = {QFont::PreferDefault, QFont::PreferBitmap,    QFont::PreferDevice,
                                         QFont::PreferOutline, QFont::ForceOutline,    QFont::NoAntialias,
                                         QFont::PreferAntialias, 0x200,                QFont::NoFontMerging,
                                         QFont::PreferMatch,   QFont::PreferQuality,   0x400};
        bool first = true;
        // The twelve strategies give twelve sheets with the same content, so differences between
        // them come from the strategy.
        for (int strategy : strategies) {
            if (!first)
                printer->newPage();
            first = false;
            // On the shared font itself, so every formula of the page is drawn with it.
            DefaultMathFont()->setStyleStrategy(static_cast<QFont::StyleStrategy>(strategy));
            // Page 6, the basic expressions, mixes text, powers and fractions, which makes it a
            // useful sample for comparing fonts.
            DrawPrintTestPage(painter, 6);
            // On the title's line but further right, at x = 6000, so each sheet names the strategy
            // it was drawn with. The label uses the same altered font.
            MPenPosition at(6000, -720);
            DrawText(painter, *DefaultMathFont(),
                     QStringLiteral("Font Style Strategy: ") + StyleStrategyText(strategy), &at, 0);
        }
    }
}
