// Tests of styled text runs: fonts, trimmed extents, the overline, the marker style, the record, the kind.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MFancyText.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <climits>
#include <functional>
#include <memory>

namespace MFancyTextTest {

// The low byte is red, so this reads as red 252, green 181, blue 42. The marker checks below need
// exactly this value, since a run in another colour is not taken for a marker.
const int32_t Orange = 0x002AB5FC;

// Serialize both reads and writes and so cannot be const. The cast lets const runs be stored, and
// holds only as long as storing leaves the run's fields alone.
QByteArray RunBytes(const MFancyText& run)
{
    return Store([&](CArchive& ar) { const_cast<MFancyText&>(run).Serialize(ar); });
}

// A white page picture at 96 dpi and a painter set up for page units on it.
struct Page
{
    // 3780 dots per metre times 0.0254 is 96 dpi. With 20 page units to the point a pixel is 15
    // units, so the picture covers 7500 by 3000 units. The resolution and the white fill have to
    // be in place before the painter opens on the image.
    Page()
        : image(500, 200, QImage::Format_ARGB32)
    {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        PreparePainter(painter.get(), 0, 1.0);
    }
    // Rows of white above the first ink; the picture's height when there is none.
    int TopMargin()
    {
        // The painter is ended first so that all drawing has reached the picture. Nothing more can
        // be drawn or asked of the painter afterwards, so call this last, once for a page.
        painter->end();
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
        MeasureImageMargins(image, top, bottom, left, right, qRgb(255, 255, 255));
        return top;
    }
    // Declared before the painter because members are destroyed in reverse order: the painter has
    // to go while its picture still exists.
    QImage image;
    std::unique_ptr<QPainter> painter;
};

// Qt Test runs each private slot as a test of its own, and a slot with the suffix _data fills the
// table for the slot of the same name. No state is kept between them; each test builds its own
// runs and pages.
class TestMFancyText : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void fonts();
    void trimmedExtents_data();
    void trimmedExtents();
    void drawingAndOverline();
    void equalityAndMarker();
    void record();
    void damagedRecords();
    void heldAsKind();
};

void TestMFancyText::construction()
{
    const MFancyText empty;
    QVERIFY(empty.GetText().IsEmpty());
    QCOMPARE(empty.GetStyle(), FancyBold | FancyItalic);
    QCOMPARE(empty.GetSize(), 12);
    QCOMPARE(empty.GetFamily(), CString("Times New Roman"));
    QCOMPARE(empty.GetColor(), 0);

    // Sizes in pixels are divided by 20 and cut to a whole number: 15 gives 0 here, and 250
    // further down gives 12, not 12.5. Weight 60 counts as bold while 57 does not, so the limit
    // lies between the two.
    QFont font("Arial");
    font.setPixelSize(15);
    font.setItalic(true);
    font.setUnderline(true);
    font.setWeight(60);
    const MFancyText small("word", font);
    QCOMPARE(small.GetSize(), 0);
    QCOMPARE(small.GetStyle(), FancyBold | FancyItalic | FancyUnderline);
    QCOMPARE(small.GetFamily(), CString("Arial"));
    font.setPixelSize(250);
    font.setItalic(false);
    font.setUnderline(false);
    font.setWeight(57);
    const MFancyText plain("word", font);
    QCOMPARE(plain.GetSize(), 12);
    QCOMPARE(plain.GetStyle(), 0);
    // A font sized in points counts 20 page units per point.
    QFont points("Arial");
    points.setPointSize(18);
    // QFont reports a pixel size of -1 when the size was set in points, so this case cannot go
    // through the division by 20 and needs the point size itself.
    QCOMPARE(MFancyText("w", points).GetSize(), 18);

    MFancyText copy(plain);
    QVERIFY(copy.IsEqual(plain));
    // Assigning over a filled run shows that every field is replaced: the copy held Arial with no
    // style, and must end up underlined, orange and in Times New Roman.
    copy = MFancyText::CreateUnparsedMarker("[x");
    QVERIFY(copy.IsEqual(MFancyText("[x", FancyUnderline, 12, "Times New Roman", Orange)));
}

void TestMFancyText::fonts()
{
    // The size turns back into pixels by the factor 20, so 12 gives 240. The overline is left out
    // of the font on purpose: the run draws that line itself, and a font that had it too would
    // show two.
    const QFont font = MFancyText("t", FancyBold | FancyItalic | FancyUnderline | FancyOverline, 12, "Arial", 0)
                           .MakeFont();
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pixelSize(), 240);
    QCOMPARE(font.style(), QFont::StyleItalic);
    QCOMPARE(font.weight(), 75);
    QVERIFY(font.underline());
    QVERIFY(!font.overline());
    const QFont upright = MFancyText("t", 0, 10, "Arial", 0).MakeFont();
    QCOMPARE(upright.pixelSize(), 200);
    QCOMPARE(upright.style(), QFont::StyleNormal);
    QCOMPARE(upright.weight(), int(QFont::Normal));
    QVERIFY(!upright.underline());
    // Stored sizes are taken as they come: none overflows the pixel size or sets a pixel size below 1.
    QVERIFY(MFancyText("t", 0, INT_MAX, "Arial", 0).MakeFont().pixelSize() > 0);
    // -1 is what QFont answers while no pixel size has been set, so a stored size of zero or less
    // has to skip the call that sets it.
    QCOMPARE(MFancyText("t", 0, 0, "Arial", 0).MakeFont().pixelSize(), -1);
    QCOMPARE(MFancyText("t", 0, INT_MIN, "Arial", 0).MakeFont().pixelSize(), -1);
}

void TestMFancyText::trimmedExtents_data()
{
    // The flags pick the expected extent. keepsHeight is looked at first and means no trimming at
    // all; keepsDepth alone means that only the top is trimmed; with neither, the top is trimmed
    // and the depth becomes zero.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("keepsDepth");
    QTest::addColumn<bool>("keepsHeight");
    QTest::newRow("descender y") << "xyz" << 0 << true << false;
    QTest::newRow("parenthesis") << "(a)" << 0 << true << false;
    QTest::newRow("no descender") << "abc" << 0 << false << false;
    QTest::newRow("upright Q") << "Q" << 0 << false << false;
    // The italic Q is the one case left whole. The rows around it show that neither the letter nor
    // the style is enough alone.
    QTest::newRow("italic Q") << "Q" << int(FancyItalic) << true << true;
    QTest::newRow("italic without Q") << "abc" << int(FancyItalic) << false << false;
    QTest::newRow("empty") << "" << 0 << false << false;
}

void TestMFancyText::trimmedExtents()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(bool, keepsDepth);
    QFETCH(bool, keepsHeight);
    MFancyText run(CString(text), style, 12, "Times New Roman", 0);
    Page page;
    MPenPosition pen(100, -1000);
    // The final 1 asks for measuring only. This is the untrimmed extent of the same text in the
    // same font, from which the expected values are worked out.
    const MPrintExtent full = DrawText(page.painter.get(), run.MakeFont(), text, &pen, 1);
    // Without some depth the trimmed and untrimmed cases could not be told apart. The empty row
    // passes here too, so empty text still has the depth of its font.
    QVERIFY(full.Depth() > 0);
    // With a height of 280 and a depth of 60 the cut is 40. A run that keeps its depth then has
    // height 240 and depth 60; one that loses it has 220 - 40 = 180 and depth 0.
    const int cut = full.Height() / 7;
    const MPrintExtent e = run.print(page.painter.get(), &pen, 1);
    QCOMPARE(e.Width(), full.Width());
    QCOMPARE(pen, MPenPosition(100, -1000));
    if (keepsHeight) {
        QCOMPARE(e, full);
    } else if (keepsDepth) {
        QCOMPARE(e, MPrintExtent(full.Width(), full.Height() - cut, full.Depth()));
    } else {
        QCOMPARE(e, MPrintExtent(full.Width(), full.Ascent() - cut, 0));
    }
    // The holder's font plays no part and no painter is needed to measure.
    QCOMPARE(run.print(nullptr, nullptr, 1), e);
}

void TestMFancyText::drawingAndOverline()
{
    MFancyText plain("abc", 0, 12, "Times New Roman", 0x0000FF);
    MFancyText over("abc", FancyOverline, 12, "Times New Roman", 0x0000FF);

    Page measured;
    MPenPosition pen(300, -1500);
    const MPrintExtent e = over.print(measured.painter.get(), &pen, 1);
    QCOMPARE(pen, MPenPosition(300, -1500));
    // A top margin as tall as the picture means no ink at all, so measuring drew neither the
    // letters nor the overline.
    QCOMPARE(measured.TopMargin(), measured.image.height());

    Page drawnPlain;
    const MPrintExtent plainExtent = plain.print(drawnPlain.painter.get(), &pen, 0);
    // The pen was not set again after measuring, so it still started from 300. Only drawing moves
    // it on, by the width.
    QCOMPARE(pen.x, 300 + e.Width());
    // The overline adds nothing to the extent, although it is drawn above the letters.
    QCOMPARE(plainExtent, e);

    Page drawnOver;
    pen = MPenPosition(300, -1500);
    QCOMPARE(over.print(drawnOver.painter.get(), &pen, 0), e);
    QCOMPARE(pen.x, 300 + e.Width());
    // Read before TopMargin, which ends the painter and with it the pen that is to be checked.
    const QPen painterPen = drawnOver.painter->pen();
    // The line sits above the letters; both are drawn in the run's colour, and the painter's pen is back.
    QCOMPARE(painterPen.color(), QColor(Qt::black));
    const int plainTop = drawnPlain.TopMargin();
    const int overTop = drawnOver.TopMargin();
    QVERIFY(plainTop < drawnPlain.image.height());
    QVERIFY2(overTop < plainTop, qPrintable(QString("%1 vs %2").arg(overTop).arg(plainTop)));
    int inked = 0;
    int red = 0;
    // Picture rows grow downwards, and the same letters start at plainTop, so the rows from
    // overTop up to there hold the overline alone. The colour 0x0000FF is pure red; the limits
    // leave room for antialiased edges.
    for (int y = overTop; y < plainTop; ++y) {
        for (int x = 0; x < drawnOver.image.width(); ++x) {
            const QRgb p = drawnOver.image.pixel(x, y);
            if (p != qRgb(255, 255, 255))
                ++inked;
            if (qRed(p) > 200 && qBlue(p) < 100 && qGreen(p) < 100)
                ++red;
        }
    }
    QVERIFY(inked > 0);
    QVERIFY(red > 0);
}

void TestMFancyText::equalityAndMarker()
{
    const MFancyText a("Text", 1, 12, "Times New Roman", 5);
    QVERIFY(a.IsEqual(MFancyText("Text", 1, 12, "Times New Roman", 5)));
    // Equality minds the case of the family name, while the marker check further down accepts the
    // same name in capitals.
    QVERIFY(!a.IsEqual(MFancyText("Text", 1, 12, "TIMES NEW ROMAN", 5)));
    QVERIFY(!a.IsEqual(MFancyText("text", 1, 12, "Times New Roman", 5)));
    QVERIFY(!a.IsEqual(MFancyText("Text", 3, 12, "Times New Roman", 5)));
    QVERIFY(!a.IsEqual(MFancyText("Text", 1, 11, "Times New Roman", 5)));
    QVERIFY(!a.IsEqual(MFancyText("Text", 1, 12, "Times New Roman", 6)));

    QVERIFY(MFancyText::CreateUnparsedMarker("[??]").IsUnparsedMarker());
    QVERIFY(MFancyText("[??]", 4, 12, "TIMES NEW ROMAN", Orange).IsUnparsedMarker());
    // The style has to be the underline, 4, and nothing else: one more bit makes it an ordinary
    // run. The next three checks change the size, the family and the colour, one at a time.
    QVERIFY(!MFancyText("[??]", 4 | 1, 12, "Times New Roman", Orange).IsUnparsedMarker());
    QVERIFY(!MFancyText("[??]", 4, 14, "Times New Roman", Orange).IsUnparsedMarker());
    QVERIFY(!MFancyText("[??]", 4, 12, "Arial", Orange).IsUnparsedMarker());
    QVERIFY(!MFancyText("[??]", 4, 12, "Times New Roman", 255).IsUnparsedMarker());
}

void TestMFancyText::record()
{
    const MFancyText run("caf\xc3\xa9", 9, 14, "Arial", 0x123456);
    const QByteArray bytes = RunBytes(run);
    // The expected bytes are written field by field. Storing and loading alone would still agree
    // if two fields changed places in both, but existing records would then be misread.
    const QByteArray expected = Store([](CArchive& ar) {
        ar.WriteInt32(1);
        ar.WriteString("caf\xc3\xa9");
        ar.WriteInt32(9);
        ar.WriteInt32(14);
        ar.WriteString("Arial");
        ar.WriteInt32(0x123456);
    });
    QCOMPARE(bytes, expected);
    MFancyText read;
    Load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    QVERIFY(read.IsEqual(run));

    QByteArray newer = bytes;
    // The version leads the record, so changing its first byte makes the record a later one. It
    // has to be refused before a field of the run is touched.
    newer[0] = 2;
    MFancyText untouched;
    QVERIFY_EXCEPTION_THROWN(Load(newer, [&](CArchive& ar) { untouched.Serialize(ar); }),
                             MLoadingFutureVersionException);
    QVERIFY(untouched.IsEqual(MFancyText()));
}

void TestMFancyText::damagedRecords()
{
    const QByteArray bytes = RunBytes(MFancyText("some text", 2, 12, "Times New Roman", 7));
    // Each cut shorter than the full record is tried, from no bytes at all up to one byte missing.
    // The run has to keep its old values even when just the last field is cut, so fields may be
    // taken over only after all have been read.
    for (int n = 0; n < bytes.size(); ++n) {
        MFancyText run("kept", 1, 10, "Arial", 3);
        bool refused = false;
        try {
            Load(bytes.left(n), [&](CArchive& ar) { run.Serialize(ar); });
        } catch (const MArchiveCorruptData&) {
            refused = true;
        }
        QVERIFY2(refused, qPrintable(QString("cut after %1 bytes").arg(n)));
        QVERIFY(run.IsEqual(MFancyText("kept", 1, 10, "Arial", 3)));
    }
    // A text length far beyond the data is refused before anything is allocated.
    QByteArray huge = Store([](CArchive& ar) {
        ar.WriteInt32(1);
        // The length is written with no characters behind it. As it still fits a positive 32-bit
        // integer, a test for negative lengths would not stop it; it has to be compared with the
        // data that is left.
        ar.WriteStringLength(0x7FFFFFF0);
    });
    MFancyText run;
    QVERIFY_EXCEPTION_THROWN(Load(huge, [&](CArchive& ar) { run.Serialize(ar); }), MArchiveCorruptData);
}

void TestMFancyText::heldAsKind()
{
    const MMathObjectKind* kind = FindMathObjectKind(MathObjectFancyText);
    QVERIFY(kind);
    // The kind works on untyped pointers, so the casts below hold only because this kind makes
    // MFancyText objects. What FromText, CopyWithText, Create and Copy return belongs to the
    // caller until Destroy.
    void* marker = kind->FromText("[ x +* ]");
    QVERIFY(marker);
    QVERIFY(static_cast<MFancyText*>(marker)->IsUnparsedMarker());
    QVERIFY(kind->HasMarkupText(marker));
    QCOMPARE(kind->ToMarkupText(marker), CString("[ x +* ]"));
    QCOMPARE(kind->ToPlainText(marker), CString("[ x +* ]"));
    CString text;
    QVERIFY(kind->GetText(marker, text));
    QCOMPARE(text, CString("[ x +* ]"));

    void* part = kind->CopyWithText(marker, "x +*");
    QVERIFY(!kind->IsEqual(part, marker));
    QCOMPARE(static_cast<MFancyText*>(part)->GetColor(), Orange);
    // 255 is pure red. The part had kept the marker's orange until now; with the new colour it no
    // longer meets the marker's conditions and has no markup text.
    kind->SetAnswerColors(part);
    QCOMPARE(static_cast<MFancyText*>(part)->GetColor(), 255);
    QVERIFY(!kind->HasMarkupText(part));

    // The holder's font plays no part in the run's print.
    QFont holderFont("Arial");
    holderFont.setPixelSize(600);
    const QFont own = kind->TextFont(marker, holderFont);
    // 240 is the run's own size, 12 times 20, and not the 600 of the holder.
    QCOMPARE(own.pixelSize(), 240);
    MPenPosition pen;
    QCOMPARE(kind->Print(marker, nullptr, &pen, holderFont, 1),
             static_cast<MFancyText*>(marker)->print(nullptr, &pen, 1));

    void* loaded = kind->Create();
    const QByteArray bytes = Store([&](CArchive& ar) { kind->Serialize(ar, marker); });
    Load(bytes, [&](CArchive& ar) { kind->Serialize(ar, loaded); });
    QVERIFY(kind->IsEqual(loaded, marker));
    void* copy = kind->Copy(loaded);
    QVERIFY(kind->IsEqual(copy, marker));
    // Destroy knows the real type behind the pointer; deleting a void pointer would not run the
    // destructor.
    for (void* object : {marker, part, loaded, copy})
        kind->Destroy(object);

    // Through the holder: a copy of a run, its record, and markup that reads as nothing else.
    const MFancyText run("styled", FancyBold, 14, "Arial", 0x00FF00);
    MMathObject holder(run);
    QCOMPARE(holder.GetType(), int32_t(MathObjectFancyText));
    QCOMPARE(holder.ToPlainText(), CString("styled"));
    const QByteArray record = Store([&](CArchive& ar) { holder.Serialize(ar); });
    // The holder starts out as a default one, so the record has to carry the kind as well as the
    // run for the two to become equal.
    MMathObject back;
    Load(record, [&](CArchive& ar) { back.Serialize(ar); });
    QVERIFY(back.IsEqual(holder));
    QVERIFY(static_cast<MFancyText*>(back.GetPrintable())->IsEqual(run));
    MMathObject parsed;
    parsed.ParseText("[ )x( ]");
    QCOMPARE(parsed.GetType(), int32_t(MathObjectFancyText));
    QVERIFY(static_cast<MFancyText*>(parsed.GetPrintable())->IsUnparsedMarker());
    QVERIFY(parsed.HasMarkupText());
}

} // namespace MFancyTextTest

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(MFancyTextTest::TestMFancyText)
#include "tst_MFancyText.moc"
