// Tests of the character, buffer and bracket helpers, the font scaler and the reference grid.
#include "TestMain.h"
#include "PaintHelpers.h"
#include "TextHelpers.h"

#include "CString.h"

#include <QtTest/QtTest>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstring>

// Tests in-place edits of C strings, bracket searches, font scaling and the drawing of a reference
// grid. The text helpers run from tables, each _data slot feeding the slot of the same name.
// Positions are zero-based, and out-of-range ones must leave a buffer unchanged. The bracket tests
// build on one another: matching one bracket, then asking whether it encloses the whole text, then
// finding a group after a keyword. The grid test paints into an image in memory and reads back
// single pixels.
class TestNumberHelpersText : public QObject
{
    Q_OBJECT

private slots:
    void characterClasses();
    void deleteCharAt_data();
    void deleteCharAt();
    void insertCharAt_data();
    void insertCharAt();
    void findMatchingBracket_data();
    void findMatchingBracket();
    void isWrappedInParentheses_data();
    void isWrappedInParentheses();
    void findBracketedArgument_data();
    void findBracketedArgument();
    void scaledFont_data();
    void scaledFont();
    void referenceGrid();
};

void TestNumberHelpersText::characterClasses()
{
    QVERIFY(IsLetter('a') && IsLetter('z') && IsLetter('A') && IsLetter('Z'));
    // In ASCII '[' comes right after 'Z' and '`' right before 'a', so these catch a range that is
    // one too wide. '\xE9' is negative where char is signed, and must not count as a letter either
    // way.
    QVERIFY(!IsLetter('0') && !IsLetter('[') && !IsLetter('`') && !IsLetter('\xE9'));
    QVERIFY(IsDigit('0') && IsDigit('9'));
    // '/' and ':' are the direct neighbours of '0' and '9' in ASCII.
    QVERIFY(!IsDigit('a') && !IsDigit('/') && !IsDigit(':'));
}

// Only positions 0 to length - 1 remove anything. Position 4 of "abcd" is the terminator: shifting
// the tail from there would read beyond the end of the string, so the text has to stay as it is.
void TestNumberHelpersText::deleteCharAt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("middle") << QByteArray("abcd") << 1 << QByteArray("acd");
    QTest::newRow("first") << QByteArray("abcd") << 0 << QByteArray("bcd");
    QTest::newRow("last") << QByteArray("abcd") << 3 << QByteArray("abc");
    QTest::newRow("terminator") << QByteArray("abcd") << 4 << QByteArray("abcd");
    QTest::newRow("beyond the terminator") << QByteArray("ab") << 9 << QByteArray("ab");
    QTest::newRow("negative") << QByteArray("ab") << -1 << QByteArray("ab");
}

void TestNumberHelpersText::deleteCharAt()
{
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    QFETCH(QByteArray, expected);
    // Sixteen bytes hold the longest text, and also keep the largest tested position, 9, inside
    // the array.
    char buffer[16] = {};
    strcpy(buffer, text.constData());
    DeleteCharAt(buffer, position);
    QCOMPARE(QByteArray(buffer), expected);
}

// Unlike deletion, insertion accepts the position of the terminator: in "abc" position 3 appends
// and position 4 is refused.
void TestNumberHelpersText::insertCharAt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("middle") << QByteArray("abc") << 1 << QByteArray("aXbc");
    QTest::newRow("front") << QByteArray("abc") << 0 << QByteArray("Xabc");
    QTest::newRow("end") << QByteArray("abc") << 3 << QByteArray("abcX");
    QTest::newRow("empty") << QByteArray("") << 0 << QByteArray("X");
    QTest::newRow("beyond the end") << QByteArray("abc") << 4 << QByteArray("abc");
    QTest::newRow("negative") << QByteArray("abc") << -1 << QByteArray("abc");
}

void TestNumberHelpersText::insertCharAt()
{
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    QFETCH(QByteArray, expected);
    // Exactly one spare byte: the sanitizer catches a write past it.
    QByteArray storage(text.size() + 2, '\0');
    char* buffer = storage.data();
    // The extra byte copies the terminator, which InsertCharAt needs in order to find the end of
    // the text and move it along.
    memcpy(buffer, text.constData(), size_t(text.size()) + 1);
    InsertCharAt(buffer, 'X', position);
    QCOMPARE(QByteArray(buffer), expected);
}

// The result is the index of the bracket that closes the one at index 0. An index of 0 can
// therefore stand for failure, as a closing bracket cannot be there. In "(a(b)c)d" the depth is 1
// at index 0, 2 at index 2, 1 at index 4 and 0 at index 6, so the answer is 6. Only brackets of
// the first one's kind change the depth.
void TestNumberHelpersText::findMatchingBracket_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("nested parentheses") << QByteArray("(a(b)c)d") << 6;
    QTest::newRow("other kind not counted") << QByteArray("[a)b]") << 4;
    QTest::newRow("braces") << QByteArray("{x{y}}z") << 5;
    QTest::newRow("no opening bracket") << QByteArray("a(b)") << 0;
    QTest::newRow("never closed") << QByteArray("((a)") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
}

void TestNumberHelpersText::findMatchingBracket()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(FindMatchingBracket(text.constData()), expected);
}

// The bracket closing the first one must be the last character. In "(a)+(b)" it is at index 2 with
// text following, so the answer is false; in "((a)(b))" it is at index 7, the end. An opening
// parenthesis without a partner counts as wrapped, so true does not prove that the text is
// balanced.
void TestNumberHelpersText::isWrappedInParentheses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("wrapped") << QByteArray("(a+b)") << true;
    QTest::newRow("two groups") << QByteArray("(a)+(b)") << false;
    QTest::newRow("unclosed counts as wrapped") << QByteArray("((a)") << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("no parenthesis first") << QByteArray("a(b)") << false;
    QTest::newRow("nested") << QByteArray("((a)(b))") << true;
}

void TestNumberHelpersText::isWrappedInParentheses()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);
    QCOMPARE(IsWrappedInParentheses(text.constData()), expected);
}

// The start and end columns are the indices of the brackets themselves, not of the text between
// them. In "[frac[1]] frac [2]" the first frac lies inside a group and is passed over; the second
// one, at index 10, leads to the group from 15 to 17.
void TestNumberHelpersText::findBracketedArgument_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("after keyword") << QByteArray("sqrt[x+1]") << QByteArray("sqrt") << 0 << true << 4 << 8;
    QTest::newRow("keyword ignores case") << QByteArray("a SQRT[x]") << QByteArray("sqrt") << 0 << true << 6 << 8;
    QTest::newRow("keyword inside group skipped") << QByteArray("[frac[1]] frac [2]") << QByteArray("frac") << 0 << true << 15 << 17;
    QTest::newRow("group need not follow directly") << QByteArray("key x [y]") << QByteArray("key") << 0 << true << 6 << 8;
    QTest::newRow("nested group") << QByteArray("f[a[b]c]") << QByteArray("f") << 0 << true << 1 << 7;
    QTest::newRow("keyword without group") << QByteArray("sqrt x + y") << QByteArray("sqrt") << 0 << false << -1 << -1;
    QTest::newRow("unclosed group") << QByteArray("sqrt[x + y") << QByteArray("sqrt") << 0 << false << -1 << -1;
    QTest::newRow("no keyword") << QByteArray("abc [x] def") << QByteArray("zz") << 0 << false << -1 << -1;
    QTest::newRow("empty keyword") << QByteArray("x[a] [b]") << QByteArray() << 0 << true << 1 << 3;
    QTest::newRow("group at from is skipped") << QByteArray("[a][b]") << QByteArray() << 0 << true << 3 << 5;
    QTest::newRow("from past the scan") << QByteArray("[a][b]") << QByteArray() << 5 << false << -1 << -1;
    // A negative start is treated as the beginning of the text, so the group at 1 to 3 is still
    // found.
    QTest::newRow("negative from") << QByteArray("x[a]") << QByteArray() << -7 << true << 1 << 3;
    QTest::newRow("empty text") << QByteArray() << QByteArray() << 0 << false << -1 << -1;
}

void TestNumberHelpersText::findBracketedArgument()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, keyword);
    QFETCH(int, from);
    QFETCH(bool, found);
    QFETCH(int, start);
    QFETCH(int, end);
    // The failing rows also expect -1, so they accept both outputs left alone and outputs set to
    // -1.
    int s = -1;
    int e = -1;
    QCOMPARE(FindBracketedArgument(CString(text.constData()), CString(keyword.constData()), s, e, from), found);
    QCOMPARE(s, start);
    QCOMPARE(e, end);
    // With an empty keyword the search reduces to finding the next group, so FindBracketedGroup
    // must give the same answer. Resetting s and e keeps the first call's results from passing as
    // the second's.
    if (keyword.isEmpty()) {
        s = e = -1;
        QCOMPARE(FindBracketedGroup(CString(text.constData()), s, e, from), found);
        QCOMPARE(s, start);
        QCOMPARE(e, end);
    }
}

// The expected size is pixelSize * a / b, rounded down and at least 1: 245 * 11 / 10 = 269.5 gives
// 269, and 2 * 1 / 3 gives 1 instead of 0. Multiplication has to come first, since 29 / 12 in
// integers is 2 and would give 480 instead of 580. The last row's product, 6000000000, needs more
// than 32 bits. A zero b leaves the size alone.
void TestNumberHelpersText::scaledFont_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("three quarters") << 240 << 9 << 12 << 180;
    QTest::newRow("truncated") << 240 << 29 << 12 << 580;
    QTest::newRow("eleven tenths") << 245 << 11 << 10 << 269;
    QTest::newRow("at least 1") << 2 << 1 << 3 << 1;
    QTest::newRow("b = 0 unchanged") << 240 << 5 << 0 << 240;
    QTest::newRow("wide product") << 2000000000 << 3 << 4 << 1500000000;
}

void TestNumberHelpersText::scaledFont()
{
    QFETCH(int, pixelSize);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    // The family need not be installed, as QFont::family returns the name that was requested.
    QFont font("Times New Roman");
    font.setPixelSize(pixelSize);
    font.setItalic(true);
    const QFont scaled = ScaledFont(font, a, b);
    QCOMPARE(scaled.pixelSize(), expected);
    QCOMPARE(scaled.family(), font.family());
    QVERIFY(scaled.italic());
    // The scaled font is a separate value, and the caller's font keeps its size.
    QCOMPARE(font.pixelSize(), pixelSize);
}

void TestNumberHelpersText::referenceGrid()
{
    // 1 pixel = 10 twips, origin at the centre, y up.
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The negative height turns the y axis upwards. 4000 units across 400 pixels give the scale of
    // 10 to 1 that the pixel lookups below rely on.
    painter.setWindow(-2000, 2000, 4000, -4000);
    // An unusual colour and width make it visible if the grid leaves one of its own pens set on
    // the painter.
    const QPen pen(Qt::green, 7);
    painter.setPen(pen);
    DrawReferenceGrid(&painter);
    QCOMPARE(painter.pen(), pen);
    // A null painter has to be accepted without drawing.
    DrawReferenceGrid(nullptr);
    painter.end();

    const auto colourAt = [&](int xTwips, int yTwips) {
        // Applies the window mapping by hand: (1000, 0) becomes pixel (300, 200) and (0, 1000)
        // becomes (200, 100), because image rows count downwards.
        return QColor(image.pixel(200 + xTwips / 10, 200 - yTwips / 10));
    };
    QCOMPARE(colourAt(1000, 0), QColor(Qt::red));
    QCOMPARE(colourAt(0, 1000), QColor(Qt::red));
    QCOMPARE(colourAt(-1000, 0), QColor(Qt::blue));
    QCOMPARE(colourAt(0, -1000), QColor(Qt::blue));
    // Grid lines are 3 twips wide, a fraction of a pixel here: some grey next to the line.
    const auto greyNear = [&](int xTwips, int yTwips) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c(image.pixel(200 + xTwips / 10 + dx, 200 - yTwips / 10 + dy));
                // Equal channels mean a grey, which rules out the red and blue axes, and the limit
                // rules out the white background.
                if (c.red() == c.green() && c.green() == c.blue() && c.red() < 0xF0)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(greyNear(720, 500));
    QVERIFY(greyNear(-500, -1080));
    QVERIFY(greyNear(1800, 1800));
    // 720, 1080 and 1800 are multiples of 360, while 540 lies halfway between 360 and 720, so no
    // line may be near this point.
    QVERIFY(!greyNear(540, 540));
    QCOMPARE(colourAt(540, 540), QColor(Qt::white));
}

WS_TEST_GUILESS_MAIN(TestNumberHelpersText)
#include "tst_NumberHelpersText.moc"
