// Tests of the vector objects: vector variables from text, equality, hashes, texts, magnitudes,
// drawing styles, records and the arrow figure.
#include "TestMain.h"
#include "CStringText.h"
#include "ExpressionShape.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MVector.h"
#include "MVectorVar.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "StringHelpers.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cmath>

namespace VectorsTest {

// Serialize works in both directions and may write to the object, hence the non-const reference.
// The archive is closed before the bytes are taken, so that nothing it may still hold is lost.
template <typename T>
QByteArray Store(T& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    object.Serialize(ar);
    ar.Close();
    return buffer.data();
}

// Overwrites an existing object. QBuffer ignores setData once it is open, so the bytes must be set
// first. An exception from Serialize passes through to the caller, which records() relies on.
template <typename T>
void Load(const QByteArray& bytes, T& object)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    object.Serialize(ar);
}

// The arrow-figure hook of the test records what it was asked for and makes no figure.
struct ArrowRequest
{
    MPoint start;
    MPoint end;
    // Starts at -1, so a hook that never ran can be told from one that was given the width 0,
    // which the NaN case expects.
    int lineWidth = -1;
    int calls = 0;
};
// The hook is a plain function pointer and cannot carry state of its own, so its record lives in a
// global that the test resets before use.
ArrowRequest g_arrow;

MShape* RecordArrow(const MPoint& start, const MPoint& end, int lineWidth)
{
    g_arrow.start = start;
    g_arrow.end = end;
    g_arrow.lineWidth = lineWidth;
    ++g_arrow.calls;
    return nullptr;
}

// Counts calls since the last reset. Tests set it to 0 after measuring and just before drawing, so
// that it reflects the drawing alone.
int g_overArrows = 0;
int g_overArrowLength = 0;

// Keeps the length of the latest arrow and ignores painter and position, which the tests do not
// check.
void RecordOverArrow(QPainter*, int, int, int length)
{
    ++g_overArrows;
    g_overArrowLength = length;
}

// The tests share global state: the two arrow hooks and the vector style in the preferences. A
// test that depends on one of them sets it at its start and does not count on what an earlier test
// left behind.
class TestExpressionVectors : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        SetVectorArrowHook(nullptr);
        SetVectorArrowShapeHook(nullptr);
        ReleaseDefaultMathFont();
    }

    void vectorVariableFromText_data();
    void vectorVariableFromText();
    void equalityIgnoresNamesAndExponents();
    void vectorVariableHashesAndValues();
    void vectorVariableTexts();
    void componentVectors();
    void componentHashes();
    void records();
    void letterStyles();
    void namedVectorsGetAnArrow();
    void subscriptHangsBelow();
    void componentVectorDrawing();
    void arrowShape();
};

// The code 'X' is the letter the test starts with. It survives where the text is refused, as for
// 2v, and also where the whole text is kept as a name, as for AB. A single letter or symbol
// replaces it and leaves the name empty.
void TestExpressionVectors::vectorVariableFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("subscript");
    QTest::addColumn<QString>("name");

    QTest::newRow("letter") << QByteArray("v") << true << int('v') << false << "";
    QTest::newRow("subscripted letter") << QByteArray("v_1") << true << int('v') << true << "";
    QTest::newRow("digit subscript") << QByteArray("u2") << true << int('u') << true << "";
    QTest::newRow("symbol") << QByteArray("THETA") << true << 2 << false << "";
    QTest::newRow("name") << QByteArray("AB") << true << int('X') << false << "AB";
    QTest::newRow("two variables") << QByteArray("xy") << true << int('X') << false << "xy";
    QTest::newRow("squared") << QByteArray("v^2") << true << int('X') << false << "v^2";
    QTest::newRow("coefficient") << QByteArray("2v") << false << int('X') << false << "";
    QTest::newRow("number") << QByteArray("3") << false << int('X') << false << "";
}

void TestExpressionVectors::vectorVariableFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, code);
    QFETCH(bool, subscript);
    QFETCH(QString, name);
    // Starting from a letter that no row uses makes it visible whether SetFromText replaced the
    // variable or left it alone.
    MVectorVar v('X', nullptr);
    QCOMPARE(v.SetFromText(CString(text.constData())), ok);
    QCOMPARE(int(v.GetVariable().GetCode()), code);
    QCOMPARE(v.GetVariable().HasSubscript(), subscript);
    QCOMPARE(Text(v.GetName()), name);
    // Must hold for the refused texts too: a failed SetFromText leaves a usable variable behind.
    QVERIFY(v.IsValid());
    QCOMPARE(v.HasSubscriptOnly(), subscript);
}

void TestExpressionVectors::equalityIgnoresNamesAndExponents()
{
    MVectorVar a('v', new MMathObject(MExpression("1")));
    // A separate object with the same content as the subscript of a, so equality has to compare
    // the contents and not the pointers.
    MVectorVar b('v', new MMathObject(MExpression("1")));
    b.SetName(CString("velocity"));
    QVERIFY(a.IsEqual(b));
    QVERIFY(!a.IsEqual(MVectorVar('v', nullptr)));
    QVERIFY(!a.IsEqual(MVectorVar('v', new MMathObject(MExpression("2")))));
    QVERIFY(MExpression(a).IsEqual(MExpression(b)));

    MVectorVar c(a);
    // Self-assignment must not release the subscript before copying it, or c would lose the very
    // object it is copying from.
    c = c;
    QVERIFY(c.IsEqual(a));
    // A copy has a subscript object of its own. With a shared pointer, a change to one variable
    // would show in the other.
    QVERIFY(c.GetVariable().GetSubscript() != a.GetVariable().GetSubscript());
}

void TestExpressionVectors::vectorVariableHashesAndValues()
{
    MVectorVar named('v', nullptr);
    named.SetName(CString("AB"));
    // The hash of a named vector comes from the name alone, so the letter 'v' does not enter. The
    // product is formed in unsigned arithmetic, where overflow wraps in a defined way.
    QCOMPARE(named.HashCode(), int32_t(uint32_t(HashString(CString("AB"))) * 1001u));
    // Without name or subscript the hash is the letter code times 100013; for 'v', which is 118,
    // that is 11801534.
    QCOMPARE(MVectorVar('v', nullptr).HashCode(), int32_t('v') * 100013);
    MMathObject* subscript = new MMathObject(MExpression("n"));
    // Taken before the object is handed to the variable, so the expected value below rests on the
    // subscript's own hash.
    const int32_t subscriptHash = subscript->HashCode();
    const MVectorVar withSubscript('v', subscript);
    QCOMPARE(withSubscript.HashCode(), int32_t(uint32_t('v') * 100013u - 9u * uint32_t(subscriptHash)));
    // The second node is built from a copy with another subscript object, so equal hashes show
    // that no address enters the hash.
    QCOMPARE(MExpression(withSubscript).HashCode(), MExpression(MVectorVar(withSubscript)).HashCode());
    QVERIFY(MExpression(withSubscript).HashCode() != MExpression(MVectorVar('v', nullptr)).HashCode());

    // Starts at -1, so the 0.0 below proves that GetMaxValue wrote the result for a variable
    // without subscript.
    double value = -1;
    QVERIFY(MVectorVar('v', nullptr).GetMaxValue(value));
    QCOMPARE(value, 0.0);
    // The size counts and not the sign: -7 gives 7. A subscript made from the text "a" has no
    // numeric size, and the call returns false.
    QVERIFY(MVectorVar('v', new MMathObject(MExpression("-7"))).GetMaxValue(value));
    QCOMPARE(value, 7.0);
    QVERIFY(!MVectorVar('v', new MMathObject(CString("a"))).GetMaxValue(value));
    QVERIFY(MExpression(MVectorVar('v', new MMathObject(MExpression("3")))).NumericMagnitude(value));
    QCOMPARE(value, 3.0);
}

void TestExpressionVectors::vectorVariableTexts()
{
    const MVectorVar v('v', new MMathObject(MExpression("1")));
    QCOMPARE(Text(v.ToText()), QString("v_1"));
    QCOMPARE(Text(v.ToReadableText()), QString("vector(v1)"));
    // The readable form wraps the variable in vector( ), and parsing that text must yield a vector
    // node again with the same letter and subscript.
    const MExpression back(v.ToReadableText());
    QCOMPARE(back.GetNodeType(), int(NodeVectorVar));
    QVERIFY(back.GetVectorVar()->IsEqual(v));

    MVectorVar named('v', nullptr);
    named.SetName(CString("AB"));
    QCOMPARE(Text(named.ToText()), QString("AB"));
    QCOMPARE(Text(named.ToReadableText()), QString("vector(AB)"));

    // The node's texts are the object's.
    const MExpression node(MVectorVar('u', new MMathObject(MExpression("n+1"))));
    QCOMPARE(Text(node.ToReadableText()), QString("vector(u_[ n + 1 ])"));
    QVERIFY(MExpression(node.ToReadableText()).GetVectorVar()->IsEqual(*node.GetVectorVar()));
}

void TestExpressionVectors::componentVectors()
{
    const MExpVector2D v(MExpression(1), MExpression(2));
    QCOMPARE(Text(v.ToText()), QString("<1, 2>"));
    QCOMPARE(Text(v.ToReadableText()), QString("vector(1, 2)"));
    QCOMPARE(v.GetTip().x, 1.0);
    QCOMPARE(v.GetTip().y, 2.0);
    bool ok = false;
    const MVector numeric = v.GetNumericVector(&ok);
    QVERIFY(ok);
    QCOMPARE(numeric.x, 1.0);
    QCOMPARE(numeric.y, 2.0);

    double length = 0;
    // The length is the root of 9 + 16, which is 5. The same value must come out of the parsed
    // norm( ), while the norm of a vector known only by its letter cannot be evaluated.
    QVERIFY(MExpVector2D(MExpression(3), MExpression(4)).MagnitudeExpression().Evaluate(length, 0, 0.0));
    QCOMPARE(length, 5.0);
    QVERIFY(MExpression("norm(vector(3, 4))").Evaluate(length, 0, 0.0));
    QCOMPARE(length, 5.0);
    QVERIFY(!MExpression("norm(vector(v))").Evaluate(length, 0, 0.0));

    const MExpVector2D free(MExpression("x"), MExpression(2));
    // The tip takes 0 for a component without a numeric value and keeps the other one, so <x, 2>
    // has the tip (0, 2). GetNumericVector instead fails as a whole and returns (0, 0); its flag
    // is what tells an unknown vector from a true zero vector.
    QCOMPARE(free.GetTip().x, 0.0);
    QCOMPARE(free.GetTip().y, 2.0);
    const MVector none = free.GetNumericVector(&ok);
    QVERIFY(!ok);
    QCOMPARE(none.x, 0.0);
    QCOMPARE(none.y, 0.0);

    double magnitude = 0;
    QVERIFY(MExpVector3D(MExpression(1), MExpression(-5), MExpression(2)).NumericMagnitude(magnitude));
    // The numeric magnitude is the largest absolute component, here |-5| = 5, and not the length,
    // which would be about 5.48.
    QCOMPARE(magnitude, 5.0);
    QVERIFY(!MExpVector2D().NumericMagnitude(magnitude) || magnitude == 0.0);

    MExpVector2D sum(MExpression(1), MExpression(2));
    sum.Add(MExpVector2D(MExpression(3), MExpression(4)));
    // Components are indexed from 1. Add builds the sum 1 + 3 as a tree and does not fold it to 4;
    // ScaleBy then puts the factor on the right of that tree.
    QCOMPARE(Shape(*sum.GetComponents().At(1, 1)), QString("sum(1,3)"));
    sum.ScaleBy(MExpression("k"));
    QCOMPARE(Shape(*sum.GetComponents().At(2, 1)), QString("prod(sum(2,4),k)"));
    // Vectors of another size are not added.
    sum.Add(MExpVector3D(MExpression(1), MExpression(1), MExpression(1)));
    QCOMPARE(sum.GetComponents().GetRows(), 2);
}

void TestExpressionVectors::componentHashes()
{
    const MExpVector2D a(MExpression(1), MExpression("x"));
    const MExpression one(1);
    const MExpression x("x");
    const uint32_t h0 = 2u + uint32_t(one.HashCode());
    const uint32_t h1 = 1u + uint32_t(x.HashCode());
    // The components carry different weights, 2 for the first and -17 for the second, so swapping
    // them changes the hash, as the last checks need. The arithmetic is unsigned because the
    // difference may wrap below zero.
    QCOMPARE(a.HashCode(), int32_t(2u * h0 + 37u * 0u - 17u * h1));
    QCOMPARE(MExpression(a).HashCode(), MExpression(MExpVector2D(a)).HashCode());
    QVERIFY(a.HashCode() != MExpVector2D(MExpression("x"), MExpression(1)).HashCode());
    QVERIFY(a.IsEqual(MExpVector2D(a)));
    QVERIFY(!a.IsEqual(MExpVector2D(MExpression("x"), MExpression(1))));
}

void TestExpressionVectors::records()
{
    MVectorVar v('v', new MMathObject(MExpression("k")));
    v.SetName(CString("speed"));
    const QByteArray bytes = Store(v);
    MVectorVar back;
    Load(bytes, back);
    // Comparing the bytes is stricter than IsEqual, which ignores the name; a field lost on
    // loading would show up here.
    QCOMPARE(Store(back), bytes);
    QVERIFY(back.IsEqual(v));
    QCOMPARE(Text(back.GetName()), QString("speed"));

    bool future = false;
    try {
        QByteArray newer = bytes;
        // The record starts with its version byte. Raising it to 2 makes the record look newer
        // than the code can read, and loading must throw. The change is made to a copy, so the
        // original bytes stay intact.
        newer[0] = 2;
        Load(newer, back);
    } catch (const MLoadingFutureVersionException&) {
        future = true;
    }
    QVERIFY(future);

    // The numeric points are not stored: a loaded 2-D vector has both at the origin.
    MExpVector2D w(MExpression(3), MExpression(4));
    MExpVector2D loaded;
    Load(Store(w), loaded);
    // Equality looks at the component expressions and not at the numeric points, so the vectors
    // are equal although the loaded tip is (0, 0) and not (3, 4).
    QVERIFY(loaded.IsEqual(w));
    QCOMPARE(loaded.GetTip().x, 0.0);
    QCOMPARE(loaded.GetTip().y, 0.0);
    MExpVector3D w3(MExpression(1), MExpression(2), MExpression(3));
    MExpVector3D loaded3;
    Load(Store(w3), loaded3);
    QVERIFY(loaded3.IsEqual(w3));
}

// Preference 0: bold upright letters with their own spacing and no arrow.
void TestExpressionVectors::letterStyles()
{
    MPreferences::Current()->m_vectorStyle = 0;
    SetVectorArrowHook(&RecordOverArrow);
    const QFont font = *DefaultMathFont();
    QFont bold = font;
    bold.setBold(true);
    // The extra spacing of single letters is a fraction of this bold space, in integer arithmetic.
    // With a space of 60, j gets 12 more, f 24 and K 6, while v gets none.
    const int b = SpaceWidth(nullptr, bold);
    MPenPosition origin;
    const auto letterWidth = [&](const char* c) {
        return DrawText(nullptr, bold, QString::fromLatin1(c), &origin, 1).Width();
    };
    MPenPosition pen(0, 0);
    QCOMPARE(MVectorVar('v', nullptr).PrintInFont(nullptr, &pen, font,
                                                  MPrintFlags::Measure()).Width(), letterWidth("v"));
    QCOMPARE(MVectorVar('j', nullptr).PrintInFont(nullptr, &pen, font,
                                                  MPrintFlags::Measure()).Width(), b / 5 + letterWidth("j"));
    QCOMPARE(MVectorVar('f', nullptr).PrintInFont(nullptr, &pen, font,
                                                  MPrintFlags::Measure()).Width(), letterWidth("f") + 2 * b / 5);
    QCOMPARE(MVectorVar('K', nullptr).PrintInFont(nullptr, &pen, font,
                                                  MPrintFlags::Measure()).Width(), letterWidth("K") + b / 10);
    // Measuring must leave the pen where it was, however many letters were measured with it.
    QCOMPARE(pen, MPenPosition(0, 0));

    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    g_overArrows = 0;
    MVectorVar f('f', nullptr);
    MPenPosition at(20, -300);
    const int measured = f.PrintInFont(&painter, &at, font, MPrintFlags::Measure()).Width();
    f.PrintInFont(&painter, &at, font, MPrintFlags::Draw());
    // Drawing moves the pen right by exactly the measured width. If the two differed, whatever
    // follows the vector would overlap it or leave a gap.
    QCOMPARE(at.x, 20 + measured);
    QCOMPARE(g_overArrows, 0);
}

// A name is always drawn in italics under an arrow, at least as wide as the arrow needs.
void TestExpressionVectors::namedVectorsGetAnArrow()
{
    MPreferences::Current()->m_vectorStyle = 0;
    SetVectorArrowHook(&RecordOverArrow);
    QImage image(800, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    const QFont font = *DefaultMathFont();
    MVectorVar named('v', nullptr);
    named.SetName(CString("AB"));
    MPenPosition at(20, -300);
    const MPrintExtent measured = named.PrintInFont(&painter, &at, font, MPrintFlags::Measure());
    MPenPosition origin;
    // An inequality, because a short name may be narrower than the arrow above it, and the arrow
    // then sets the width.
    QVERIFY(measured.Width() >= DrawText(&painter, ItalicFont(font), QStringLiteral("AB"), &origin, 1).Width());
    g_overArrows = 0;
    named.PrintInFont(&painter, &at, font, MPrintFlags::Draw());
    QCOMPARE(at.x, 20 + measured.Width());
    QCOMPARE(g_overArrows, 1);
    QVERIFY(g_overArrowLength > 0);

    // Preference 1 puts letters under an arrow too; without the hook a plain arrow is drawn.
    MPreferences::Current()->m_vectorStyle = 1;
    SetVectorArrowHook(nullptr);
    MVectorVar v('v', nullptr);
    MPenPosition p(20, -300);
    const int width = v.PrintInFont(&painter, &p, font, MPrintFlags::Measure()).Width();
    v.PrintInFont(&painter, &p, font, MPrintFlags::Draw());
    QCOMPARE(p.x, 20 + width);
    // Puts the global preference back, so that later tests do not inherit the arrow style.
    MPreferences::Current()->m_vectorStyle = 0;
}

void TestExpressionVectors::subscriptHangsBelow()
{
    MPreferences::Current()->m_vectorStyle = 0;
    const QFont font = *DefaultMathFont();
    MPenPosition pen(0, 0);
    const MPrintExtent plain = MVectorVar('v', nullptr).PrintInFont(nullptr, &pen, font, MPrintFlags::Measure());
    MVectorVar v('v', new MMathObject(MExpression("1")));
    const MPrintExtent withSubscript = v.PrintInFont(nullptr, &pen, font, MPrintFlags::Measure());
    MMathObject* subscript = v.GetVariable().GetSubscriptObject();
    // Read after the measurement above, which is what gives the subscript object its size.
    // MeasurePrintable below depends on that size as well.
    QCOMPARE(subscript->GetFontSize(), SubscriptPixelSize(font));
    const MPrintExtent r = MeasurePrintable(subscript, nullptr);
    const int u = SpaceWidth(nullptr, ScriptFont(SymbolFont(font, false)));
    QCOMPARE(withSubscript.Width(), plain.Width() + r.Width());
    // The top of the subscript lies u above the baseline, so it reaches down by its height less u:
    // a height of 150 and a u of 40 give 110. The letter's own depth counts when it is greater.
    QCOMPARE(withSubscript.Depth(), std::max(plain.Depth(), r.Height() - u));
}

void TestExpressionVectors::componentVectorDrawing()
{
    QImage image(800, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    const QFont font = *DefaultMathFont();
    MExpVector2D v(MExpression(1), MExpression(2));
    MPenPosition at(20, -300);
    const MPrintExtent measured = v.PrintInFont(&painter, &at, font, MPrintFlags::Measure());
    QCOMPARE(at, MPenPosition(20, -300));
    MPenPosition origin;
    // Two components have one separator between them, so the sum starts with a single comma and
    // space.
    int row = DrawText(&painter, font, QStringLiteral(", "), &origin, 1).Width();
    for (int i = 1; i <= 2; ++i)
        row += v.GetComponents().At(i, 1)->PrintWithFont(&painter, &origin, &font, MPrintFlags::Measure()).Width();
    QCOMPARE(measured.Width(), row + 2 * SpaceWidth(&painter, font));
    v.PrintInFont(&painter, &at, font, MPrintFlags::Draw());
    QCOMPARE(at.x, 20 + measured.Width());
    // The printable form uses the default math font.
    MPenPosition again(0, 0);
    // The whole extent is compared, so it must not depend on the pen, which stands at another
    // position than in the first measurement.
    QCOMPARE(v.print(&painter, &again, 1), measured);
}

void TestExpressionVectors::arrowShape()
{
    MExpVector2D v(MExpression(3), MExpression(4));
    SetVectorArrowShapeHook(nullptr);
    // Without a hook there is nothing to make the figure, and the result is null.
    QVERIFY(!v.CreateArrowShape(1.0, MPoint(0, 0), MPoint(0, 0), 2.0));

    SetVectorArrowShapeHook(&RecordArrow);
    g_arrow = ArrowRequest();
    // Start and end coincide, so the end is derived from the vector: 200 units for each component
    // step take (3, 4) to (600, 800). The width is passed on times ten, 2.5 becoming 25.
    v.CreateArrowShape(1.0, MPoint(0, 0), MPoint(0, 0), 2.5);
    QCOMPARE(g_arrow.calls, 1);
    QVERIFY(g_arrow.start.IsEqual(MPoint(0, 0)));
    QVERIFY(std::fabs(g_arrow.end.x - 600.0) < 1e-9);
    QVERIFY(std::fabs(g_arrow.end.y - 800.0) < 1e-9);
    QCOMPARE(g_arrow.lineWidth, 25);

    // Two different points are used as given, and the components 3 and 4 no longer play a part.
    v.CreateArrowShape(1.0, MPoint(10, 10), MPoint(20, 30), 1.0);
    QVERIFY(g_arrow.end.IsEqual(MPoint(20, 30)));
    QCOMPARE(g_arrow.lineWidth, 10);
    // Converting NaN to int is undefined in C++, so it has to be caught before the conversion; the
    // hook then receives 0.
    v.CreateArrowShape(1.0, MPoint(0, 0), MPoint(0, 0), std::nan(""));
    QCOMPARE(g_arrow.lineWidth, 0);
}

} // namespace VectorsTest

WS_TEST_MAIN(VectorsTest::TestExpressionVectors)
#include "tst_ExpressionVectors.moc"
