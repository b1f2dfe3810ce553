// Tests of compound inequalities: reading text, chains, texts, truth at a point, hashes, printing, the
// record and the held-object kind.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MCompoundInequality.h"

#include "MInequality.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "PainterUtilities.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace MCompoundInequalityTest {

// Checks a pair of relations joined by "and" (55) or "or" (56), with a chain such as 0 < t <= 5
// counted as an "and". Objects are made from text, from two inequalities or from three expressions
// with two relations, and are then compared through the text they write back. A join of 0 marks an
// object that could not be built, and each operation tested on one has a fixed answer: an error
// text, false, a hash of -1 or an empty print. The last tests take the same objects through an
// archive and through the general math object that can hold them.
MExpression X()
{
    return MExpression(MTerm('x', 1));
}

// A small white picture with a painter ready for printing formulas. 3780 dots per metre is about
// 96 per inch, set here so that widths do not depend on the screen.
struct Page
{
    Page()
        : image(300, 100, QImage::Format_ARGB32)
    {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        PreparePainter(painter.get(), 0, 1.0);
    }
    // The image must stay declared before the painter. Members are destroyed in reverse order, so
    // the painter ends while the image it paints on still exists.
    QImage image;
    std::unique_ptr<QPainter> painter;
};

class TestMCompoundInequality : public QObject
{
    Q_OBJECT

private slots:
    void readText_data();
    void readText();
    void construction();
    void satisfied_data();
    void satisfied();
    void hashesAndValues();
    void printing();
    void record();
    void heldAsKind();
};

void TestMCompoundInequality::readText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("join");
    QTest::addColumn<bool>("chain");
    // The text expected back, which is not always the text given: blanks are put around relation
    // signs and the joining word becomes lower case.
    QTest::addColumn<QString>("written");
    // A chain has the same join as two relations with "and" between them; only the chain flag
    // tells the two apart.
    QTest::newRow("chain less") << "0 < t <= 5" << 55 << true << "0 < t <= 5";
    QTest::newRow("chain greater") << "1 > x > -1" << 55 << true << "1 > x > -1";
    QTest::newRow("chain without blanks") << "1>=x>=-1" << 55 << true << "1 >= x >= -1";
    QTest::newRow("and, two ways") << "x < 1 and x > 3" << 55 << false << "x < 1 and x > 3";
    QTest::newRow("AND") << "x < 1 AND x > 3" << 55 << false << "x < 1 and x > 3";
    QTest::newRow("or") << "x < -2 or x > 2" << 56 << false << "x < -2 or x > 2";
    QTest::newRow("Or") << "x < -2 Or x > 2" << 56 << false << "x < -2 or x > 2";
    // Text without two full relations gives join 0 and this error text. The two rows below fail
    // for a missing part before the word or before the first sign.
    QTest::newRow("one relation") << "x<3" << 0 << false << "ERROR 197.7";
    QTest::newRow("or at the start") << " or x < 3" << 0 << false << "ERROR 197.7";
    QTest::newRow("relation first") << "< x < 3" << 0 << false << "ERROR 197.7";
}

void TestMCompoundInequality::readText()
{
    QFETCH(QString, text);
    QFETCH(int, join);
    QFETCH(bool, chain);
    QFETCH(QString, written);
    const MCompoundInequality compound{CString(text)};
    QCOMPARE(compound.GetJoin(), join);
    QCOMPARE(compound.IsValid(), join != 0);
    QCOMPARE(compound.IsChain(), chain);
    QCOMPARE(compound.GetText().ToQString(), written);
    // The brackets are put on without regard to validity, so an unreadable text gives the error
    // text in brackets.
    QCOMPARE(compound.GetBracketedText().ToQString(), "[" + written + "]");
    // The written text must read back to itself: "1>=x>=-1" becomes "1 >= x >= -1" and then stays
    // so. Rows with join 0 are left out, as their text is an error message.
    if (join != 0)
        QCOMPARE(MCompoundInequality(compound.GetText()).GetText().ToQString(), written);
}

void TestMCompoundInequality::construction()
{
    const MCompoundInequality initial;
    QCOMPARE(initial.GetJoin(), 55);
    // The default is a valid "and" whose two parts are both false, so no value can satisfy it.
    QCOMPARE(initial.GetText(), CString("1 < 1 and 1 > 1"));

    const MCompoundInequality answer(MExpression(0), RelationLess, MExpression(MTerm('t', 1)), RelationLess,
                                     MExpression(MTerm('b', 1)));
    QVERIFY(answer.IsChain());
    QCOMPARE(answer.GetText(), CString("0 < t < b"));

    const MInequality threeBelowX(MExpression(3), RelationLess, X());
    // Two equal parts are written as one relation, even though the join is "or".
    const MCompoundInequality same(threeBelowX, JoinOr, threeBelowX);
    QCOMPARE(same.GetText(), CString("3 < x"));
    // Any join but the two known ones should not survive: 57 is turned into 0, and a 0 given
    // directly stays invalid.
    QCOMPARE(MCompoundInequality(threeBelowX, 57, threeBelowX).GetJoin(), 0);
    QVERIFY(!MCompoundInequality(threeBelowX, 0, threeBelowX).IsValid());

    MCompoundInequality copy(answer);
    QVERIFY(copy.IsEqual(answer));
    // Assigns over an object that already holds something else; the checks below show that the old
    // chain is gone.
    copy = same;
    QVERIFY(copy.IsEqual(same));
    QVERIFY(!copy.IsEqual(answer));
    // "and" and "or" do not depend on the order of their parts.
    const MCompoundInequality ab{CString("x < 1 or x > 3")};
    const MCompoundInequality ba{CString("x > 3 or x < 1")};
    QVERIFY(ab.IsEqual(ba));
    // The same two relations under another join are not equal, so the join takes part in the
    // comparison.
    QVERIFY(!ab.IsEqual(MCompoundInequality(CString("x > 3 and x < 1"))));
}

void TestMCompoundInequality::satisfied_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("holds");
    QTest::newRow("or, right part") << "x < -2 or x > 2" << 3 << true;
    QTest::newRow("or, left part") << "x < -2 or x > 2" << -3 << true;
    QTest::newRow("or, neither") << "x < -2 or x > 2" << 0 << false;
    // At 5 both parts hold, 0 < 5 and 5 <= 5; at 0, in the next row, the strict 0 < 0 fails.
    QTest::newRow("chain, closed end") << "0 < x <= 5" << 5 << true;
    QTest::newRow("chain, open end") << "0 < x <= 5" << 0 << false;
    QTest::newRow("and, inside") << "x > 1 and x < 4" << 2 << true;
    // The relation itself would hold for 1, but without a valid join the answer is false.
    QTest::newRow("no join") << "x<3" << 1 << false;
}

void TestMCompoundInequality::satisfied()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, holds);
    QCOMPARE(MCompoundInequality(CString(text)).IsSatisfied(MExpression(value), X()), holds);
}

void TestMCompoundInequality::hashesAndValues()
{
    const MInequality a(X(), RelationLess, MExpression(-2));
    const MInequality b(X(), RelationGreater, MExpression(2));
    const int32_t h1 = a.Hash();
    const int32_t h2 = b.Hash();
    // The sums are made unsigned because signed overflow is undefined in C++, while unsigned
    // values wrap. With part hashes 3 and 5, "and" gives 8 and "or" gives (3 - 5) * 7, which comes
    // back as -14.
    QCOMPARE(MCompoundInequality(a, JoinAnd, b).Hash(), int32_t(uint32_t(h1) + uint32_t(h2)));
    QCOMPARE(MCompoundInequality(a, JoinOr, b).Hash(), int32_t((uint32_t(h1) - uint32_t(h2)) * 7u));
    QCOMPARE(MCompoundInequality(a, 0, b).Hash(), -1);

    // Starts at a value other than the expected 5, so a call that returns true without setting it
    // is caught.
    double value = 0;
    QVERIFY(MCompoundInequality(CString("0 < x <= 5")).GetMaxValue(value));
    QCOMPARE(value, 5.0);
    QVERIFY(!MCompoundInequality(CString("0 < x <= 5")).IsInvalid());
}

void TestMCompoundInequality::printing()
{
    Page page;
    MCompoundInequality chain{CString("0 < t <= 5")};
    MCompoundInequality joined{CString("x < 1 and x > 3")};
    MCompoundInequality broken{CString("x<3")};
    MInequality first(chain.GetFirst());
    MPenPosition pen(100, -1000);
    // A last argument of 1 only measures: after two such calls the pen is still where it started.
    // With 0 the text is drawn and the pen moves right by its width, its height staying at -1000.
    const MPrintExtent part = first.print(page.painter.get(), &pen, 1);
    const MPrintExtent whole = chain.print(page.painter.get(), &pen, 1);
    QCOMPARE(pen, MPenPosition(100, -1000));
    // The chain prints its first part and then more, so it has to be wider than that part alone.
    QVERIFY(whole.Width() > part.Width());
    // Drawing must return the same extent as measuring, or a layout made from measured sizes would
    // not match what is drawn.
    QCOMPARE(chain.print(page.painter.get(), &pen, 0), whole);
    QCOMPARE(pen, MPenPosition(100 + whole.Width(), -1000));
    QVERIFY(joined.print(page.painter.get(), &pen, 1).Width() > whole.Width());
    // An invalid object prints nothing and reports an empty extent.
    QCOMPARE(broken.print(page.painter.get(), &pen, 0), MPrintExtent());

    // Equal parts print once.
    const MInequality threeBelowX(MExpression(3), RelationLess, X());
    MInequality alone(threeBelowX);
    QCOMPARE(MCompoundInequality(threeBelowX, JoinOr, threeBelowX).print(page.painter.get(), &pen, 1),
             alone.print(page.painter.get(), &pen, 1));
}

void TestMCompoundInequality::record()
{
    MCompoundInequality original{CString("x < -2 or x > 2")};
    const QByteArray bytes = Store([&](CArchive& ar) { original.Serialize(ar); });
    // The expected bytes are built by hand: the version, the two inequalities in order, then the
    // join as 56.
    const QByteArray expected = Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        StoreInequality(ar, original.GetFirst());
        StoreInequality(ar, original.GetSecond());
        ar.WriteInt32(56);
    });
    QCOMPARE(bytes, expected);
    MCompoundInequality loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QVERIFY(loaded.IsEqual(original));
    QCOMPARE(loaded.GetText(), original.GetText());

    // True only when the load throws for a newer version and the target keeps its old text, so a
    // half-finished load cannot pass.
    const auto refused = [&](const QByteArray& data) {
        MCompoundInequality target{CString("0 < x < 1")};
        bool future = false;
        try {
            Load(data, [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MLoadingFutureVersionException&) {
            future = true;
        }
        return future && target.GetText() == CString("0 < x < 1");
    };
    QByteArray futureRecord = bytes;
    // The version is stored low byte first, so changing byte 0 turns version 1 into 2.
    futureRecord[0] = 2;
    QVERIFY(refused(futureRecord));
    QVERIFY(refused(Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        StoreInequality(ar, original.GetFirst());
        // This 2 stands where the version of the second inequality is read. The first has been
        // read by then, yet the target still has to stay unchanged.
        ar.WriteInt32(2);
    })));
    // The last four bytes are the join, so cutting two off ends the data inside it, after both
    // inequalities have been read.
    QVERIFY_EXCEPTION_THROWN(Load(bytes.left(bytes.size() - 2), [&](CArchive& ar) { loaded.Serialize(ar); }),
                             MArchiveException);
}

void TestMCompoundInequality::heldAsKind()
{
    MMathObject parsed;
    // The brackets belong to the markup form: they come back in the markup text and are absent
    // from the plain text.
    parsed.ParseText("[0 < t <= 5]");
    QCOMPARE(parsed.GetType(), int32_t(MathObjectCompoundInequality));
    QCOMPARE(parsed.ToMarkupText(), CString("[0 < t <= 5]"));
    QCOMPARE(parsed.ToPlainText(), CString("0 < t <= 5"));
    QVERIFY(parsed.HasMarkupText());
    const MCompoundInequality compound{CString("0 < t <= 5")};
    const MMathObject held(compound);
    QVERIFY(held.IsEqual(parsed));
    // The holder passes on the compound's own hash without mixing in its kind.
    QCOMPARE(held.HashCode(), compound.Hash());
    double value = 0;
    QVERIFY(held.GetMaxValue(value));
    QCOMPARE(value, 5.0);

    // A single relation stays an inequality.
    MMathObject single;
    // The brackets alone do not decide the kind; with one relation inside, the text gives a plain
    // inequality.
    single.ParseText("[x < 3]");
    QCOMPARE(single.GetType(), int32_t(MathObjectInequality));

    // The cast is needed because Serialize also loads and so is not const. The archive is only
    // written to here.
    const QByteArray bytes = Store([&](CArchive& ar) { const_cast<MMathObject&>(held).Serialize(ar); });
    MMathObject loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    // The target starts as a default object, so the kind too has to come out of the record.
    QCOMPARE(loaded.GetType(), int32_t(MathObjectCompoundInequality));
    QVERIFY(loaded.IsEqual(held));
}

} // namespace MCompoundInequalityTest

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(MCompoundInequalityTest::TestMCompoundInequality)
#include "tst_MCompoundInequality.moc"
