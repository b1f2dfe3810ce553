// Tests of the text form of terms and variable lists and of their typesetting.
#include "TestMain.h"
#include "CStringText.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MTerm.h"

#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"
#include "VariableCodes.h"

#include "CString.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

namespace TermTextTest {

// Pins down how terms and variable lists become text, how text becomes terms, and how both are
// laid out on a page. The text tests parse or build a term, then compare its written form with a
// literal or read it back as an expression. The layout tests measure with a null painter and
// compare the extents with sums made from the same glyph helpers, or draw into an image and follow
// the pen. Terms of several variables are built by multiplying factors into 1, and the written
// rows rely on the factors keeping their given order.
MTerm Product(std::initializer_list<MTerm> factors)
{
    MTerm t(1);
    for (const MTerm& f : factors)
        t.MultiplyBy(f);
    return t;
}

// Qt Test runs a slot once for each row that the slot of the same name with _data adds, so the two
// must be renamed together and must agree on column names and types.
class TestTermText : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseFailures_data();
    void parseFailures();
    void write_data();
    void write();
    void listText();
    void subscriptText();
    void subscriptsReadBack_data();
    void subscriptsReadBack();
    void typesetSubscript();
    void typesetExponent();
    void typesetExtentsFollowTheReferenceGlyph();
    void signAndUnit();
    void cachedExtent();
    void drawingAdvancesThePen();

private:
    // Expected sizes are measured in this same font rather than written as pixel counts, so a
    // machine that substitutes another family still compares like with like.
    QFont m_font{QStringLiteral("Times New Roman")};
};

// The variables column counts entries, not different letters: "xxy" gives 3, because parsing does
// not merge the two x into x^2.
void TestTermText::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("variables");
    QTest::newRow("minus x") << QByteArray("-x") << "-x" << 1;
    // A minus with nothing after it is accepted as the coefficient -1 with no variables, while
    // "--x" is among the failures.
    QTest::newRow("lone minus") << QByteArray("-") << "-1" << 0;
    QTest::newRow("integer") << QByteArray("3") << "3" << 0;
    QTest::newRow("whole decimal") << QByteArray("2.0") << "2" << 0;
    // A fraction is written with six decimals, but a whole value such as 2.0 loses its point.
    QTest::newRow("decimal times x") << QByteArray("2.5x") << "2.500000x" << 1;
    QTest::newRow("leading point") << QByteArray(".5") << "0.500000" << 0;
    QTest::newRow("trailing point") << QByteArray("7.") << "7" << 0;
    QTest::newRow("symbol") << QByteArray("2pi") << "2PI" << 1;
    QTest::newRow("symbol any case") << QByteArray("Theta") << "THETA" << 1;
    // A symbol name directly followed by a letter is not split off: "pix" is three letters p, i
    // and x, not pi times x. A digit may follow, as in "PI2".
    QTest::newRow("symbol followed by a letter") << QByteArray("pix") << "pix" << 3;
    QTest::newRow("repeated letters") << QByteArray("xxy") << "xxy" << 3;
    QTest::newRow("imaginary") << QByteArray("3i") << "3i" << 1;
    QTest::newRow("digit subscript") << QByteArray("x1") << "x1" << 1;
    // The digits belong to x as its subscript, so the result is two variables. The star is written
    // after a subscripted variable when another follows.
    QTest::newRow("digits then a letter") << QByteArray("x12y") << "x12*y" << 2;
    QTest::newRow("symbol with subscript") << QByteArray("PI2") << "PI2" << 1;
    // The spaces in the written subscript show that it was parsed as an expression and written
    // anew, not kept as characters.
    QTest::newRow("bracketed subscript") << QByteArray("x_[n+1]y") << "x_[ n + 1 ]*y" << 2;
    QTest::newRow("subscript to the end") << QByteArray("x_n") << "x_n" << 1;
    QTest::newRow("quoted subscript") << QByteArray("x_\"a\"") << "x_\"a\"" << 1;
    QTest::newRow("quoted then a letter") << QByteArray("x_\"max\"y") << "x_\"max\"*y" << 2;
}

void TestTermText::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, written);
    QFETCH(int, variables);
    MTerm t;
    QVERIFY(t.ParseText(text.constData()));
    // Parsing must leave the term marked dirty even where the text is already in its plain form,
    // such as "3".
    QCOMPARE(t.GetState(), int(TermStateDirty));
    QCOMPARE(Text(t.ToText()), written);
    QCOMPARE(t.GetVariables().GetCount(), variables);
}

// Text that is not wholly one term must be refused. A sum such as "3+x" is therefore a failure
// here, although an expression can hold it.
void TestTermText::parseFailures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("operator") << QByteArray("3+x");
    QTest::newRow("lone point") << QByteArray(".");
    QTest::newRow("two points") << QByteArray("1.2.3");
    QTest::newRow("open subscript bracket") << QByteArray("x_[n");
    QTest::newRow("open quote") << QByteArray("x_\"a");
    QTest::newRow("underscore at the end") << QByteArray("x_");
    QTest::newRow("double minus") << QByteArray("--x");
    QTest::newRow("symbol then garbage") << QByteArray("pi.");
    // Four hundred sevens exceed the largest double, about 1.8e308, so the number must be refused
    // rather than stored as infinity.
    QTest::newRow("overflowing digits") << QByteArray(400, '7');
    QTest::newRow("empty subscript brackets") << QByteArray("x_[]");
    // The brackets are closed here, so the refusal has to come from reading what stands between
    // them.
    QTest::newRow("subscript that is no expression") << QByteArray("x_[n|]");
}

void TestTermText::parseFailures()
{
    QFETCH(QByteArray, text);
    MTerm t;
    QVERIFY(!t.ParseText(text.constData()));
}

// The term column is only the case number in the switch of write(): a new row needs a case of its
// own, or it silently gets the default one.
void TestTermText::write_data()
{
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("written");
    QTest::newRow("x squared y") << 0 << "xxy";
    QTest::newRow("minus one") << 1 << "-1";
    QTest::newRow("one") << 2 << "1";
    // The star keeps the symbol readable: without it "PIx" would be parsed as three letters.
    QTest::newRow("2 pi x") << 3 << "2PI*x";
    QTest::newRow("pi squared") << 4 << "PI*PI";
    // Small positive exponents are written by repeating the variable. Negative ones cannot be, and
    // use the bracketed power form.
    QTest::newRow("negative exponent") << 5 << "(x)^-2";
    // Written without the star, the two letters would be read back as the symbol nu.
    QTest::newRow("letters spelling a symbol") << 6 << "n*u";
    // A million repeated letters would be useless as text, so a large exponent also takes the
    // power form.
    QTest::newRow("huge exponent") << 7 << "3(x)^1000000";
    QTest::newRow("x pi") << 8 << "x*PI";
}

void TestTermText::write()
{
    QFETCH(int, term);
    QFETCH(QString, written);
    MTerm t;
    switch (term) {
    case 0:
        t = Product({MTerm('x', 2), MTerm('y', 1)});
        break;
    case 1:
        t = MTerm(-1);
        break;
    case 2:
        t = MTerm(1);
        break;
    case 3:
        t = Product({MTerm(SymbolPi, 1, 2), MTerm('x', 1)});
        break;
    case 4:
        t = MTerm(SymbolPi, 2, 1);
        break;
    case 5:
        t = MTerm('x', -2);
        break;
    case 6:
        t = Product({MTerm('n', 1), MTerm('u', 1)});
        break;
    case 7:
        t = MTerm('x', 1000000);
        t.SetCoefficient(MNumber(3));
        break;
    default:
        t = Product({MTerm('x', 1), MTerm(SymbolPi, 1, 1)});
        break;
    }
    QCOMPARE(Text(t.ToText()), written);
    // The string starts with old content to prove that this overload replaces it instead of
    // appending.
    CString out("stale");
    t.ToText(out);
    QCOMPARE(Text(out), written);
}

void TestTermText::listText()
{
    // Written as stored: not normalised, zero exponents write nothing.
    MVariableList list;
    list.Append(MVariableEntry('y', 1));
    list.Append(MVariableEntry('x', 0));
    list.Append(MVariableEntry('y', 2));
    QCOMPARE(Text(list.ToText()), QString("yyy"));
    // Writing must not have tidied the list as a side effect: y is still stored twice and x still
    // has exponent 0.
    QVERIFY(!list.IsNormalised());
    QCOMPARE(Text(MVariableEntry('x', 1).SubscriptText()), QString());
}

// The written form depends on the subscript: an unsigned integer stands bare, a single letter
// follows an underscore, any other expression tried here gets brackets, and plain text gets
// quotes.
void TestTermText::subscriptText()
{
    const auto text = [](MMathObject* subscript) { return Text(MVariableEntry('x', 1, subscript).SubscriptText()); };
    QCOMPARE(text(new MMathObject(MExpression("12"))), QString("12"));
    QCOMPARE(text(new MMathObject(MExpression("n"))), QString("_n"));
    // The sign is what forces the brackets, since "12" above needs none.
    QCOMPARE(text(new MMathObject(MExpression("-1"))), QString("_[ -1 ]"));
    QCOMPARE(text(new MMathObject(MExpression("n+1"))), QString("_[ n + 1 ]"));
    QCOMPARE(text(new MMathObject(CString("max"))), QString("_\"max\""));
    QCOMPARE(text(new MMathObject(CString("it's"))), QString("_\"it's\""));
    QCOMPARE(text(new MMathObject()), QString());

    // The separator after a symbol follows its subscript, which stays with the symbol.
    MVariableList list;
    list.Append(MVariableEntry(SymbolPi, 1, new MMathObject(MExpression("1"))));
    list.Append(MVariableEntry('x', 1));
    QCOMPARE(Text(list.ToText()), QString("PI1*x"));
    // A subscript that takes the rest of the text is kept apart from what follows.
    MVariableList squared;
    // Without the star, "x_nx_n" would read as one x whose subscript is all of "nx_n".
    squared.Append(MVariableEntry('x', 2, new MMathObject(MExpression("n"))));
    QCOMPARE(Text(squared.ToText()), QString("x_n*x_n"));
}

// The rows cover each way a subscript can end: at a letter after digits, at a closing bracket or
// quote, and at the end of the text.
void TestTermText::subscriptsReadBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("x1 y") << QByteArray("x1y");
    QTest::newRow("PI2 x") << QByteArray("PI2x");
    QTest::newRow("x_[n+1] y") << QByteArray("x_[n+1]y");
    QTest::newRow("rest of the text") << QByteArray("2x_n");
    QTest::newRow("quoted") << QByteArray("3x_\"a\"y");
    QTest::newRow("nested") << QByteArray("x_[y_[k+1]]");
}

// The text of a subscripted term, read as an expression ('*' separates the variables), gives back the
// same variables in the same order.
void TestTermText::subscriptsReadBack()
{
    QFETCH(QByteArray, text);
    MTerm t;
    QVERIFY(t.ParseText(text.constData()));
    const MExpression back(t.ToText());
    QVERIFY2(back.IsValid(), t.ToText().GetString());
    MVariableList read;
    back.CollectVariables(read);
    const MVariableList& written = t.GetVariables();
    // QCOMPARE leaves the test on a mismatch, so the loop below cannot index past the end of the
    // list that was read.
    QCOMPARE(read.GetCount(), written.GetCount());
    for (int i = 0; i < written.GetCount(); ++i)
        QVERIFY(read.GetEntry(i).IsSameVariable(written.GetEntry(i)));
}

// x1 y^2: the subscript hangs below, widens x's block and deepens the list; y^2's block is g + (g + "2").
void TestTermText::typesetSubscript()
{
    MVariableList list;
    list.Append(MVariableEntry('x', 1, new MMathObject(MExpression("1"))));
    list.Append(MVariableEntry('y', 2));
    MVariableList plain;
    plain.Append(MVariableEntry('x', 1));
    plain.Append(MVariableEntry('y', 2));

    MPenPosition pen(100, 200);
    const MPrintExtent with = list.Typeset(nullptr, &pen, m_font, MPrintFlags::Measure());
    const MPrintExtent without = plain.Typeset(nullptr, &pen, m_font, MPrintFlags::Measure());
    // Measuring must leave the pen alone, so callers can measure first and draw from the same
    // place.
    QCOMPARE(pen, MPenPosition(100, 200));

    const MVariableEntry first = list.GetEntry(0);
    MMathObject* subscript = first.GetSubscriptObject();
    // Checked after the list was typeset, and before the subscript is measured by itself, so that
    // r below is its extent at script size.
    QCOMPARE(subscript->GetFontSize(), SubscriptPixelSize(m_font));
    const MPrintExtent r = MeasurePrintable(subscript, nullptr);
    const int w = SpaceWidth(nullptr, ScriptFont(SymbolFont(m_font, false)));
    QVERIFY(r.Width() > 0);
    QCOMPARE(with.Width(), without.Width() + r.Width());
    // The subscript is raised by w, one space of the script font, and only what then hangs lower
    // than the plain list counts. With a height of 30, w of 5 and a plain depth of 10, the depth
    // becomes 25.
    QCOMPARE(with.Depth(), std::max(without.Depth(), r.Height() - w));
    // Height and depth grow by the same amount, so the part above the baseline stays as it was.
    QCOMPARE(with.Height() - with.Depth(), without.Height() - without.Depth());

    // Drawing advances the pen by the measured width.
    QImage image(800, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    MPenPosition at(50, -300);
    // Measured again with the real painter, whose metrics may differ from those without a device.
    // The pen stays at 50 until the drawing call.
    const MPrintExtent measured = list.Typeset(&painter, &at, m_font, MPrintFlags::Measure());
    list.Typeset(&painter, &at, m_font, MPrintFlags::Draw());
    QCOMPARE(at.x, 50 + measured.Width());
}

void TestTermText::typesetExponent()
{
    const MTerm x2('x', 2);
    MVariableList list = x2.GetVariables();
    const QFont letter = ItalicFont(m_font);
    const QFont exponentFont = ScriptFont(SymbolFont(m_font, false));
    MPenPosition origin;
    const int xWidth = DrawText(nullptr, letter, QStringLiteral("x"), &origin, 1).Width();
    const int twoWidth = DrawText(nullptr, exponentFont, QStringLiteral("2"), &origin, 1).Width();
    const int space = SpaceWidth(nullptr, letter);
    // Integer division, as in the expected gap: a space of 10 gives 3. The gap enters the sum
    // twice, once after the letter and once before the exponent.
    const int g = SpaceWidth(nullptr, exponentFont) / 3;
    const int expected = ItalicLeadingSpace(space, 'x') + xWidth + ItalicTrailingSpace(space, 'x') + g + g + twoWidth;
    MPenPosition pen(100, 200);
    const MPrintExtent e = list.Typeset(nullptr, &pen, m_font, MPrintFlags::Measure());
    QCOMPARE(e.Width(), expected);
    QCOMPARE(pen, MPenPosition(100, 200));

    MVariableList empty;
    // An empty list takes no height at all, whereas a list with variables has the height of the
    // reference glyph.
    QCOMPARE(empty.Typeset(nullptr, &pen, m_font, MPrintFlags::Measure()), MPrintExtent(0, 0, 0));
}

void TestTermText::typesetExtentsFollowTheReferenceGlyph()
{
    MPenPosition origin;
    const MPrintExtent plus = DrawText(nullptr, SymbolFont(m_font, false), QStringLiteral("+"), &origin, 1);
    // The samples include a letter with a descender, one with an ascender, an exponent and a Greek
    // symbol. None may change the height or depth, so neighbouring terms line up.
    for (const MTerm& t : {MTerm('x', 1), MTerm('g', 3), Product({MTerm('f', 1), MTerm(SymbolTheta, 1, 1)})}) {
        MVariableList list = t.GetVariables();
        const MPrintExtent e = list.Typeset(nullptr, &origin, m_font, MPrintFlags::Measure());
        QCOMPARE(e.Height(), plus.Height());
        QCOMPARE(e.Depth(), plus.Depth());
    }
}

void TestTermText::signAndUnit()
{
    MPenPosition pen;
    MTerm minusX('x', 1);
    minusX.SetCoefficient(MNumber(-1));
    MTerm x('x', 1);
    const int plain = x.PrintWithFont(nullptr, &pen, m_font, MPrintFlags::Measure()).Width();
    const int withoutSign = minusX.PrintWithFont(nullptr, &pen, m_font, MPrintFlags::Measure().WithoutSign()).Width();
    QCOMPARE(withoutSign, plain);
    // The term keeps its measured extent, so without this call the next measurement would return
    // the width found without the sign.
    minusX.InvalidateLayout();
    const int withSign = minusX.PrintWithFont(nullptr, &pen, m_font, MPrintFlags::Measure()).Width();
    const int minus = DrawText(nullptr, SymbolFont(m_font, false), SymbolGlyph(12), &pen, 1).Width();
    QCOMPARE(withSign, plain + minus);

    MTerm one(1);
    // A coefficient of 1 vanishes entirely under WithoutUnit, but the 3 below must still be
    // printed.
    QCOMPARE(one.PrintWithFont(nullptr, &pen, m_font, MPrintFlags::Measure().WithoutUnit()).Width(), 0);
    MTerm three(3);
    QVERIFY(three.PrintWithFont(nullptr, &pen, m_font, MPrintFlags::Measure().WithoutUnit()).Width() > 0);
}

void TestTermText::cachedExtent()
{
    MTerm t('x', 2);
    MPenPosition pen;
    const MPrintExtent first = t.PrintWithFont(nullptr, &pen, m_font, MPrintFlags::Measure());
    QFont big(m_font);
    big.setPixelSize(960);
    // The much larger font is ignored because the kept extent is returned. Whoever changes the
    // font must call InvalidateLayout first.
    QCOMPARE(t.PrintWithFont(nullptr, &pen, big, MPrintFlags::Measure()), first);
    t.InvalidateLayout();
    QVERIFY(t.PrintWithFont(nullptr, &pen, big, MPrintFlags::Measure()).Width() > first.Width());
}

void TestTermText::drawingAdvancesThePen()
{
    QImage image(800, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    // One term with a negative coefficient, a symbol, an exponent and a plain letter, so the
    // drawing pass goes through each kind of piece.
    MTerm t = Product({MTerm(SymbolPi, 1, -3), MTerm('x', 2), MTerm('y', 1)});
    MPenPosition pen(50, -300);
    const MPrintExtent measured = t.PrintWithFont(&painter, &pen, m_font, MPrintFlags::Measure());
    // Forces the drawing pass to work out its own extent, so that comparing it with the measured
    // one means something.
    t.InvalidateLayout();
    const MPrintExtent drawn = t.PrintWithFont(&painter, &pen, m_font, MPrintFlags::Draw());
    QCOMPARE(drawn, measured);
    QCOMPARE(pen.x, 50 + measured.Width());
    QCOMPARE(pen.y, -300);
}

} // namespace TermTextTest

// Fonts and painters need a GUI application object in Qt, so the guiless main used by other tests
// would not do here.
WS_TEST_MAIN(TermTextTest::TestTermText)
#include "tst_TermText.moc"
