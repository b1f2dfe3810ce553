// Tests of the plain records: versions, points and rectangles.
#include "TestMain.h"
#include "CArchive.h"
#include "CRect.h"
#include "MVersion.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

// Pins the behaviour of the small value types that other code stores and compares: parsing,
// printing and ordering of MVersion, and the edges, conversion and archive form of CRect and
// CPoint. Parsing and printing are table-driven: the _data method fills the rows and QtTest runs
// the method of the same name once for each. Versions appear in the tables as lists of four
// numbers in the order major, minor, third, fourth.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void print_data();
    void print();
    void compare();
    void rectangles();
};

void TestRecords::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("parts");
    QTest::newRow("three parts") << "2.16.20" << true << QList<int>{2, 16, 20, 0};
    // A run of dots counts as one separator, so 7 becomes the minor part and not the third.
    QTest::newRow("dot run") << "3..7" << true << QList<int>{3, 7, 0, 0};
    QTest::newRow("five parts") << "1.2.3.4.5" << true << QList<int>{1, 2, 3, 4};
    QTest::newRow("letters") << "abc" << true << QList<int>{0, 0, 0, 0};
    // Empty text is refused and the version keeps its old value, here the nines that parse starts
    // from.
    QTest::newRow("empty") << "" << false << QList<int>{9, 9, 9, 9};
    QTest::newRow("leading dot") << ".5" << true << QList<int>{0, 5, 0, 0};
    QTest::newRow("trailing dot") << "7." << true << QList<int>{7, 0, 0, 0};
    QTest::newRow("carriage return") << "1.2.3\r" << true << QList<int>{1, 2, 3, 0};
    QTest::newRow("printed form") << "2.05" << true << QList<int>{2, 5, 0, 0};
    QTest::newRow("only dots") << "..." << true << QList<int>{0, 0, 0, 0};
    // The lowest int is written as a difference because 2147483648 does not fit an int literal.
    QTest::newRow("out of range: clamped") << "99999999999.-99999999999" << true
                                           << QList<int>{2147483647, -2147483647 - 1, 0, 0};
}

void TestRecords::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QList<int>, parts);
    // Starting from nines tells a part that was set to 0 from a part that was left alone.
    MVersion v(9, 9, 9, 9);
    QCOMPARE(v.Parse(CString(text)), ok);
    QCOMPARE((QList<int>{v.Major(), v.Minor(), v.Third(), v.Fourth()}), parts);
}

void TestRecords::print_data()
{
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("text");
    QTest::newRow("trailing zero dropped") << QList<int>{2, 16, 20, 0} << 2 << "2.16.20";
    QTest::newRow("padded minor") << QList<int>{2, 5, 0, 0} << 2 << "2.05";
    QTest::newRow("major only") << QList<int>{3, 0, 0, 0} << 1 << "3";
    QTest::newRow("all four") << QList<int>{1, 2, 3, 4} << 1 << "1.02.03.04";
    QTest::newRow("zero") << QList<int>{0, 0, 0, 0} << 0 << "0";
    // A version has four parts, so a minimum of 5 gives an error text holding the argument and the
    // parts.
    QTest::newRow("too many") << QList<int>{2, 16, 20, 0} << 5 << "Error MVersion::print(5) (2, 16, 20, 0)";
}

void TestRecords::print()
{
    QFETCH(QList<int>, parts);
    QFETCH(int, minimum);
    QFETCH(QString, text);
    MVersion v(parts[0], parts[1], parts[2], parts[3]);
    QCOMPARE(v.print(minimum).ToQString(), text);
}

void TestRecords::compare()
{
    MVersion a(2, 16, 20, 0);
    // The third part decides, 20 against 19, before the larger fourth part of the other version
    // counts.
    QVERIFY(a > MVersion(2, 16, 19, 9));
    QVERIFY(a >= MVersion(2, 16, 20, 0));
    QVERIFY(a <= MVersion(2, 16, 20, 0));
    QVERIFY(!(a > MVersion(2, 16, 20, 0)));
    QVERIFY(MVersion(2, 16, 20, 1) > a);
    QVERIFY(MVersion(-1, 0, 0, 0) <= MVersion());
    QVERIFY(MVersion().IsZero());
    a.Set(0, 0, 0, 1);
    QVERIFY(!a.IsZero());
}

void TestRecords::rectangles()
{
    CRect r(10, 10, 20, 20);
    CRect flipped(20, 20, 10, 10);
    for (const CRect& rect : {r, flipped}) {
        // The left and top edges belong to the rectangle, the right and bottom ones do not: x = 20
        // is outside. Swapped corners must give the same answers.
        QVERIFY(rect.PtInRect(CPoint(10, 10)));
        QVERIFY(!rect.PtInRect(CPoint(20, 15)));
    }
    QRect q = CRect(0, 0, 100, 50).ToQRect();
    QCOMPARE(q.topLeft(), QPoint(0, 0));
    QCOMPARE(q.width(), 100);
    // QRect counts its last pixel as inside: 0 + 100 - 1 = 99.
    QCOMPARE(q.right(), 99);
    QCOMPARE(q.bottom(), 49);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive out(&buffer, ArchiveStore);
        out << CRect(-1, 2, 3, 4) << CPoint(7, -8);
    }
    // Four numbers for the rectangle and two for the point, 4 bytes each: 6 * 4 = 24.
    QCOMPARE(buffer.data().size(), 24);
    // Writing left the position at the end of the buffer; loading has to start at 0.
    buffer.seek(0);
    CArchive in(&buffer, ArchiveLoad);
    CRect back;
    CPoint p;
    in >> back >> p;
    QVERIFY(!(back != CRect(-1, 2, 3, 4)));
    QCOMPARE(p, CPoint(7, -8));
}

WS_TEST_GUILESS_MAIN(TestRecords)
#include "tst_Records.moc"
