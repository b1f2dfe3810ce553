// Tests of MHeading: creation by name, copying, the default heading, its record, its layout and drawing
// rules (copyright markers, PDF output, the interleaved notice) and its tolerance of any text.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "ClassRegistry.h"
#include "HeadingRecorder.h"
#include "MArchiveException.h"
#include "MHeading.h"
#include "MLoadingFutureVersionException.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MSerializeHelper.h"
#include "MathFonts.h"
#include "PropertyScale.h"
#include "ProgramInfo.h"
#include "ScriptedClock.h"
#include "ScriptedPrinterDescriber.h"
#include "TextDrawing.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtTest/QtTest>

#include <cstdlib>

namespace MHeadingTest {

// initTestCase runs once before all tests and cleanupTestCase once after them, so the log, the
// program information and the folder are shared by every test. Those that check log lines first
// call TakeLog to drop what earlier ones wrote.
class TestMHeading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void createdByName();
    void copiesEveryField();
    void defaultHeadingFromPreferences();
    void recordRoundTrips();
    void missingKeysKeepFields();
    void newerSchemaIsRefused();
    void damagedRecordGivesTheArchiveError_data();
    void damagedRecordGivesTheArchiveError();
    void userTextIsLoggedAsAnArgument();
    void equality_data();
    void equality();
    void flagStoredAsTwoEqualsOne();
    void copyrightMarker_data();
    void copyrightMarker();
    void emptyHeadingMeasures();
    void fullHeadingPlacesEveryLine();
    void rightLines_data();
    void rightLines();
    void longLinesWrapLeftOfTheFields_data();
    void longLinesWrapLeftOfTheFields();
    void longLabelsKeepEveryLineWholeAndOnThePage_data();
    void longLabelsKeepEveryLineWholeAndOnThePage();
    void tallHeadingGoesOnAtTheTopOfTheNextPage_data();
    void tallHeadingGoesOnAtTheTopOfTheNextPage();
    void markedTextsAreNeitherDrawnNorMeasured();
    void markedLabelDropsOnlyItsPart();
    void pdfLikeDevices_data();
    void pdfLikeDevices();
    void noticeOnlyOnPdfOutput();
    void noticePlacement_data();
    void noticePlacement();
    void interleavedText();
    void interleavedTextRightAligned();
    void anyTextLaysOut_data();
    void anyTextLaysOut();
    void randomBytesLayOut();

private:
    // Log lines written since the last call.
    QStringList TakeLog();

    // Declared before m_log, so it is destroyed after it: the log's file lies in this folder.
    QTemporaryDir m_dir;
    std::unique_ptr<MLogFile> m_log;
    // Registered as the current program information by address, so it has to stay in place until
    // cleanupTestCase takes it back.
    ProgramInfo m_info;
};

// L, T, Rt = 1000, -700, 11000.
const CRect kPrintable(1000, -700, 11000, -15000);

MHeading FullHeading()
{
    // The additional label is filled in but its flag is left at the default, off. Line B therefore
    // ends with the period field unless a test turns the flag on.
    MHeading h;
    h.m_subtitle = "Calculus";
    h.m_title = "Derivatives";
    h.m_nameLabel = "Name";
    h.m_dateLabel = "Date";
    h.m_periodLabel = "Period";
    h.m_additionalLabel = "Score";
    h.m_version = 3;
    h.m_includeName = h.m_includeDate = h.m_includePeriod = h.m_includeVersion = true;
    return h;
}

MHeading EveryFieldOdd()
{
    // Picks values that are easy to damage on the way through an archive: accented text, a symbol
    // of three bytes, a percent directive and a negative version. The flags alternate, so two
    // neighbouring ones that were swapped would show.
    MHeading h;
    h.m_subtitle = "\xc3\xa9t\xc3\xa9 %s";
    h.m_title = "T\xe2\x88\xabtle";
    h.m_nameLabel = "N";
    h.m_dateLabel = "D";
    h.m_periodLabel = "P";
    h.m_additionalLabel = "A";
    h.m_version = -7;
    h.m_includeName = true;
    h.m_includeDate = false;
    h.m_includePeriod = true;
    h.m_includeAdditional = false;
    h.m_includeVersion = true;
    return h;
}

QByteArray Stored(MHeading h)
{
    // Serialize works in both directions and so is not const. Taking the heading by value lets
    // tests store a const one.
    return Store([&](CArchive& ar) { h.Serialize(ar); });
}

MHeading Read(const QByteArray& bytes, MHeading start = MHeading())
{
    // The heading passed as start is read into as it stands. Its fields therefore show which
    // values the record set and which it left alone.
    Load(bytes, [&](CArchive& ar) { start.Serialize(ar); });
    return start;
}

// Draws on the recorder with a plain painter, so recorded positions are page units.
QList<DrawnText> Drawn(MHeading h, TextRecordingDevice* device)
{
    QPainter painter(device);
    // The last argument 0 draws, while 1 only measures. The painter is ended before the recording
    // is read. The device keeps adding to its list, so a second use of it needs Clear first.
    h.PrintInRect(&painter, kPrintable, 0);
    painter.end();
    return device->Drawn();
}

int Ascent(const QFont& font)
{
    // With no painter DrawText only measures. The ascent is that of the font's line and not of the
    // letter x, which is why the tests can use it for lines of any text; Height works the same
    // way.
    return DrawText(nullptr, font, "x", nullptr, 1).Ascent();
}

int Height(const QFont& font)
{
    return DrawText(nullptr, font, "x", nullptr, 1).height;
}

int Width(const QFont& font, const QString& text)
{
    // Uses the same measuring as the heading itself, so expected positions can be compared
    // exactly, with no tolerance for rounding.
    return DrawText(nullptr, font, text, nullptr, 1).width;
}

const DrawnText* Find(const QList<DrawnText>& drawn, const QString& text)
{
    // Returns the first exact match as a pointer into the caller's list, or null when there is
    // none. The list must therefore be a named variable that outlives the pointer, not a
    // temporary.
    for (const DrawnText& d : drawn) {
        if (d.text == text)
            return &d;
    }
    return nullptr;
}

QFont NoticeFont()
{
    // A copy of the shared font, so changing its size leaves the original alone. The size has to
    // agree with the one the notice is drawn in, since the placement test adds these widths to
    // drawn positions.
    QFont f(*DefaultMathFont());
    f.setPixelSize(140);
    return f;
}

// The characters drawn in the given colour, in drawing order.
QString InColour(const QList<DrawnText>& drawn, const QColor& colour)
{
    // Interleaved text mixes real characters in one colour with filler in another. Picking one
    // colour gives the real text back, provided the pieces were drawn from left to right.
    QString s;
    for (const DrawnText& d : drawn) {
        if (d.colour == colour)
            s += d.text;
    }
    return s;
}

void TestMHeading::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Opened at level 1, which leaves debug entries out. The test that needs the heading's own
    // debug line opens a second log at level 0.
    m_log = std::make_unique<MLogFile>(CString(m_dir.filePath("test.log")), 1, 0);
    MLogFile::SetCurrent(m_log.get());
    // The notice printed on PDF output takes its name from here, so the expected notice text
    // depends on this value.
    m_info.m_productName = "Fictional Sheets";
    m_info.m_productNameTr = "Fictional Sheets";
    ProgramInfo::SetCurrent(&m_info);
}

void TestMHeading::cleanupTestCase()
{
    // The current log and program information are plain pointers to members of this object, so
    // they are cleared before the object goes. The shared font is released here while the Qt
    // application still exists.
    MLogFile::SetCurrent(nullptr);
    ProgramInfo::SetCurrent(nullptr);
    ReleaseDefaultMathFont();
}

QStringList TestMHeading::TakeLog()
{
    QFile file(m_dir.filePath("test.log"));
    QStringList lines;
    // No file simply gives an empty list, which is the normal case when nothing was logged since
    // the last call.
    if (file.open(QIODevice::ReadOnly)) {
        lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        file.close();
    }
    // Removing the file is what makes the next call return new lines only. It relies on the log
    // creating its file again at the next entry.
    file.remove();
    return lines;
}

void TestMHeading::createdByName()
{
    // An archive knows a class only by its name, so a document can be loaded only if this lookup
    // finds the heading and can create an empty one.
    CRuntimeClass* record = ClassRegistry::FromName("MHeading");
    QVERIFY(record);
    QCOMPARE(record, RUNTIME_CLASS(MHeading));
    QCOMPARE(record->BaseClassName(), CString("CObject"));
    QCOMPARE(record->Schema(), 1);
    std::unique_ptr<CObject> object(record->CreateObject());
    auto* heading = dynamic_cast<MHeading*>(object.get());
    QVERIFY(heading);
    QCOMPARE(heading->GetRuntimeClass(), record);
    QVERIFY(heading->m_title.IsEmpty());
    QVERIFY(heading->m_subtitle.IsEmpty());
}

void TestMHeading::copiesEveryField()
{
    MHeading a;
    a.m_subtitle = "s";
    a.m_title = "t";
    a.m_nameLabel = "n";
    a.m_dateLabel = "d";
    a.m_periodLabel = "p";
    a.m_additionalLabel = "x";
    a.m_version = 4;
    a.m_includeName = true;
    a.m_includeAdditional = true;
    MHeading b(a);
    MHeading c;
    c = a;
    // The source is changed after both copies were made. A copy that still shared its text with
    // the source would show the new title.
    a.m_title = "changed";
    for (const MHeading* h : {&b, &c}) {
        QCOMPARE(h->m_subtitle, CString("s"));
        QCOMPARE(h->m_title, CString("t"));
        QCOMPARE(h->m_additionalLabel, CString("x"));
        QCOMPARE(h->m_version, 4);
        QVERIFY(h->m_includeName && h->m_includeAdditional);
        // The three flags that were not set are checked too, so an assignment that turned on all
        // of them would not pass.
        QVERIFY(!h->m_includeDate && !h->m_includePeriod && !h->m_includeVersion);
    }
}

void TestMHeading::defaultHeadingFromPreferences()
{
    MPreferences p;
    p.SetDefaults();
    p.m_subtitle = "Calculus \xc3\xa9t\xc3\xa9";
    p.m_title = "Quiz";
    p.m_nameLineLabel = "Student";
    p.m_dateLineLabel = "Day";
    p.m_periodLineLabel = "Block";
    p.m_additionalLineLabel = "Score";
    // The preferences hold these as integers, and any value other than 0 turns the line on: 5, 1
    // and -1 become true and 0 becomes false.
    p.m_nameLine = 5;
    p.m_dateLine = 0;
    p.m_periodLine = 1;
    p.m_additionalLine = -1;
    p.m_versionLine = 0;
    MHeading h = p.CreateDefaultHeading();
    QCOMPARE(h.m_subtitle, CString("Calculus \xc3\xa9t\xc3\xa9"));
    QCOMPARE(h.m_title, CString("Quiz"));
    QCOMPARE(h.m_nameLabel, CString("Student"));
    QCOMPARE(h.m_dateLabel, CString("Day"));
    QCOMPARE(h.m_periodLabel, CString("Block"));
    QCOMPARE(h.m_additionalLabel, CString("Score"));
    QCOMPARE(h.m_version, 1);
    QVERIFY(h.m_includeName);
    QVERIFY(!h.m_includeDate);
    QVERIFY(h.m_includePeriod);
    QVERIFY(h.m_includeAdditional);
    QVERIFY(!h.m_includeVersion);

    // With untouched defaults four lines are on and the additional one is off with an empty label.
    MPreferences defaults;
    defaults.SetDefaults();
    MHeading d = defaults.CreateDefaultHeading();
    QCOMPARE(d.m_title, CString("Assignment"));
    QCOMPARE(d.m_nameLabel, CString("Name"));
    QVERIFY(d.m_includeName && d.m_includeDate && d.m_includePeriod && d.m_includeVersion);
    QVERIFY(!d.m_includeAdditional);
    QVERIFY(d.m_additionalLabel.IsEmpty());
}

void TestMHeading::recordRoundTrips()
{
    const MHeading h = EveryFieldOdd();
    const QByteArray bytes = Stored(h);
    // Reading into a full heading means each stored value has to overwrite something. A key left
    // out of the record would leave the old text or number behind and break the comparison.
    const MHeading back = Read(bytes, FullHeading());
    QVERIFY(back.IsEqual(h));
    QCOMPARE(back.m_subtitle, h.m_subtitle);
    QCOMPARE(back.m_version, -7);
    // Equal bytes also show that the order of the keys and the way each value is written do not
    // change from one store to the next.
    QCOMPARE(Stored(back), bytes);
    // Read through the class registry as the document's archive does.
    QByteArray tagged = Store([&](CArchive& ar) { MHeading copy(h); ar.WriteObject(&copy); });
    Load(tagged, [&](CArchive& ar) {
        // ReadObject hands over a new object, so the lambda frees it. A failed check in here
        // leaves only the lambda, but Qt Test still records the failure.
        std::unique_ptr<CObject> object(ar.ReadObject(nullptr));
        auto* read = dynamic_cast<MHeading*>(object.get());
        QVERIFY(read);
        QVERIFY(read->IsEqual(h));
    });
}

void TestMHeading::missingKeysKeepFields()
{
    // A record built by hand with two known keys and one unknown. The known ones replace their
    // fields, the unknown one is passed over, and the rest of the heading stays as it was before
    // the read.
    const QByteArray bytes = Store([](CArchive& ar) {
        ar.WriteInt32(1);
        MSerializeHelper helper;
        helper.addString("Title", "Only the title");
        helper.addBool("IncludeDate", false);
        helper.addInt("Unknown", 5);
        helper.store(ar);
    });
    const MHeading back = Read(bytes, FullHeading());
    MHeading expected = FullHeading();
    expected.m_title = "Only the title";
    expected.m_includeDate = false;
    QVERIFY(back.IsEqual(expected));
}

void TestMHeading::newerSchemaIsRefused()
{
    QByteArray bytes = Stored(FullHeading());
    // The schema is the first integer of the record, lowest byte first, so this one byte turns 1
    // into 2 and leaves the rest of the record valid.
    bytes[0] = 2;
    MHeading h = EveryFieldOdd();
    QVERIFY_EXCEPTION_THROWN(Load(bytes, [&](CArchive& ar) { h.Serialize(ar); }), MLoadingFutureVersionException);
    // The refusal has to come before any field is assigned; a heading changed halfway would be
    // worse than one not loaded.
    QVERIFY(h.IsEqual(EveryFieldOdd()));
}

void TestMHeading::damagedRecordGivesTheArchiveError_data()
{
    QTest::addColumn<int>("keep");
    // The cuts are measured on a real record, so they follow the format if it grows. The first 4
    // bytes are the schema number, and keeping 6 stops just after the keyed list has begun.
    const int size = Stored(FullHeading()).size();
    QTest::newRow("empty") << 0;
    QTest::newRow("schema only") << 4;
    QTest::newRow("inside the list header") << 6;
    QTest::newRow("half") << size / 2;
    QTest::newRow("last byte missing") << size - 1;
}

void TestMHeading::damagedRecordGivesTheArchiveError()
{
    QFETCH(int, keep);
    const QByteArray bytes = Stored(FullHeading()).left(keep);
    TakeLog();
    MHeading h;
    // Only the common base class is asked for, because the kind of archive error may differ with
    // the place of the cut. An exception of another type fails the test.
    QVERIFY_EXCEPTION_THROWN(Load(bytes, [&](CArchive& ar) { h.Serialize(ar); }), MException);
}

void TestMHeading::userTextIsLoggedAsAnArgument()
{
    MHeading h;
    // These texts would be taken as directives if they were ever used as the format of the log
    // call; %n would even write to memory. They have to reach the log as arguments and come out
    // letter for letter.
    h.m_subtitle = "%s%n%s%n";
    h.m_title = "%x %p 100%";
    // The heading's own line is a debug entry.
    const QString path = m_dir.filePath("debug.log");
    MLogFile debugLog(CString(path), 0, 0);
    MLogFile::SetCurrent(&debugLog);
    const MHeading back = Read(Stored(h));
    // The shared log is restored before the first check. A failed QVERIFY returns at once, and
    // debugLog is a local, so the current log would otherwise point at an object that is gone.
    MLogFile::SetCurrent(m_log.get());
    QVERIFY(back.IsEqual(h));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    QVERIFY2(log.contains("\"%s%n%s%n\" / \"%x %p 100%\""), qPrintable(log));
}

void TestMHeading::equality_data()
{
    QTest::addColumn<int>("field");
    // One row for each compared field: six texts, the version and five flags.
    for (int i = 0; i < 12; ++i)
        QTest::addRow("field %d", i) << i;
}

void TestMHeading::equality()
{
    QFETCH(int, field);
    const MHeading a = FullHeading();
    MHeading b = a;
    QVERIFY(a.IsEqual(b) && !a.IsNotEqual(b));
    // Each case changes a single field, so a comparison that forgets that field fails in its own
    // row. The changes are small on purpose: a capital letter, a trailing blank or one letter less
    // must already count as a difference.
    switch (field) {
    case 0: b.m_subtitle += "x"; break;
    case 1: b.m_title = "derivatives"; break;
    case 2: b.m_nameLabel = ""; break;
    case 3: b.m_dateLabel += " "; break;
    case 4: b.m_periodLabel = "Block"; break;
    case 5: b.m_additionalLabel = "Scor"; break;
    case 6: b.m_version = 4; break;
    case 7: b.m_includeName = false; break;
    case 8: b.m_includeDate = false; break;
    case 9: b.m_includePeriod = false; break;
    case 10: b.m_includeAdditional = true; break;
    default: b.m_includeVersion = false; break;
    }
    QVERIFY(!a.IsEqual(b));
    QVERIFY(a.IsNotEqual(b));
    // Asked the other way round as well, since equality has to give the same answer from both
    // sides.
    QVERIFY(!b.IsEqual(a));
}

void TestMHeading::flagStoredAsTwoEqualsOne()
{
    QByteArray bytes = Stored(FullHeading());
    // A BOOL datum is its header, its name, then one byte.
    const int at = bytes.indexOf("IncludeName");
    QVERIFY(at > 0);
    // IncludeName has 11 letters, so the byte just after the name is at + 11. Checking that it
    // holds 1 confirms the position before it is overwritten.
    QCOMPARE(int(bytes[at + 11]), 1);
    bytes[at + 11] = 2;
    const MHeading back = Read(bytes);
    // Any byte other than 0 has to count as true. If the 2 were kept and compared as a number, two
    // headings that look the same would be unequal.
    QVERIFY(back.IsEqual(FullHeading()));
    QVERIFY(back.m_includeName);
}

void TestMHeading::copyrightMarker_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("marked");
    // A marker is recognised through case, blanks, dots, hyphens and some misspellings, but it
    // must not catch ordinary titles. Next to a bare c, 2015 and 2020 count as years while 2021
    // and the 5 of Section C5 do not; a c in brackets is enough without a year.
    QTest::newRow("plain") << QByteArray("Derivatives quiz") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("word") << QByteArray("Copyright Ms. Smith") << true;
    QTest::newRow("lower-case c in parentheses") << QByteArray("Quiz (c) 2021") << true;
    QTest::newRow("hyphen between letters") << QByteArray("c-o-p-y-r-i-g-h-t") << true;
    QTest::newRow("blanks and dots inside the sign") << QByteArray("[ c . }") << true;
    QTest::newRow("sign") << QByteArray("\xc2\xa9 school") << true;
    QTest::newRow("c then year") << QByteArray("c 2015 class") << true;
    QTest::newRow("year then c") << QByteArray("2020_c") << true;
    QTest::newRow("year outside the range") << QByteArray("c2021") << false;
    QTest::newRow("C and a one-digit number") << QByteArray("Section C5") << false;
    QTest::newRow("misspelled") << QByteArray("copy+write") << true;
    QTest::newRow("short form") << QByteArray("cpyrte") << true;
    // The first letter is a c with a cedilla, two bytes in UTF-8. It is not folded to a plain C,
    // so the word does not match.
    QTest::newRow("other letters upper-cased only a to z") << QByteArray("\xc3\xa7opyright") << false;
    // The literal is split after \x80 because a hexadecimal escape takes in every hex digit that
    // follows, and the C would have become part of it.
    QTest::newRow("invalid bytes") << QByteArray("\xff\xfe(\x80" "C)") << false;
}

void TestMHeading::copyrightMarker()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, marked);
    QCOMPARE(ContainsCopyrightMarker(CString(text.constData())), marked);
}

void TestMHeading::emptyHeadingMeasures()
{
    MHeading h;
    h.m_includeName = h.m_includeDate = h.m_includePeriod = h.m_includeAdditional = h.m_includeVersion = false;
    // The size of the image does not matter: measuring follows the rectangle and the fonts, not
    // the surface.
    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    const MPrintExtent e = h.PrintInRect(&painter, kPrintable, 1);
    QCOMPARE(e.width, 0);
    // With no line at all the height is just the 180 that is added under the lowest line
    // elsewhere.
    QCOMPARE(e.height, 180);
    QCOMPARE(e.depth, 0);
    painter.end();
    TextRecordingDevice device;
    QVERIFY(Drawn(h, &device).isEmpty());
}

void TestMHeading::fullHeadingPlacesEveryLine()
{
    const QFont& math = *DefaultMathFont();
    const QFont title = HeadingTitleFont();
    QCOMPARE(title.pixelSize(), 320);
    QCOMPARE(title.family(), math.family());
    const int T = kPrintable.top;
    const int L = kPrintable.left;
    const int Rt = kPrintable.right;
    // The sums below rest on these font measures: the text font rises 216 and is 274 high, the
    // title font rises 288 and is 365 high. The checks that follow name a wrong font at once,
    // before any position is compared.
    const int A1 = Ascent(math), H1 = Height(math), A2 = Ascent(title), H2 = Height(title);
    QCOMPARE(A1, 216);
    QCOMPARE(H1, 274);
    QCOMPARE(H2, 365);

    TextRecordingDevice device;
    const QList<DrawnText> drawn = Drawn(FullHeading(), &device);
    QCOMPARE(drawn.size(), 4);
    // Line A joins its parts with two blanks: the name label with 35 underscores, then the version
    // after ID. Line B follows the same pattern with 16 underscores for the date and 4 for the
    // period.
    const QString lineA = "Name" + QString(35, '_') + "  ID: 3";
    const QString lineB = "Date" + QString(16, '_') + "  Period" + QString(4, '_');
    const DrawnText* sub = Find(drawn, "Calculus");
    const DrawnText* ttl = Find(drawn, "Derivatives");
    const DrawnText* a = Find(drawn, lineA);
    const DrawnText* b = Find(drawn, lineB);
    QVERIFY(sub && ttl && a && b);
    QCOMPARE(sub->at, QPointF(L, T - A1));
    // Worked out, 3 * 274 + 288 - 365 = 745 below the top. With 77 below its baseline, the title
    // ends at 822, the same level as line B, whose baseline is at 216 + 2 * 274 = 764 and which
    // reaches 58 lower.
    QCOMPARE(ttl->at, QPointF(L, T - 3 * H1 - A2 + H2));
    QCOMPARE(ttl->at.y(), qreal(T - 745));
    QCOMPARE(a->at, QPointF(Rt - Width(math, lineA), T - 216));
    QCOMPARE(b->at, QPointF(Rt - Width(math, lineB), T - 764));
    for (const DrawnText& d : drawn)
        QCOMPARE(d.colour, QColor(Qt::black));

    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    MHeading h = FullHeading();
    MPrintExtent e = h.PrintInRect(&painter, kPrintable, 1);
    // The lowest point is 822 below the top, and 180 of space follows: 822 + 180 = 1002. The same
    // number is expected when drawing, because the page layout measures first and draws later.
    QCOMPARE(e.height, 1002);
    QCOMPARE(e.depth, 0);
    // Measuring leaves the pen where each line begins: the widest start is line B's or line A's.
    QCOMPARE(e.width, Rt - L - qMin(Width(math, lineA), Width(math, lineB)));
    // Drawing moves the pen to the ends of the lines: the right edge.
    QPainter recorder(&device);
    e = h.PrintInRect(&recorder, kPrintable, 0);
    QCOMPARE(e.width, Rt - L);
    QCOMPARE(e.height, 1002);
}

void TestMHeading::rightLines_data()
{
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("version");
    QTest::addColumn<bool>("additional");
    QTest::addColumn<QString>("lineA");
    QTest::addColumn<QString>("lineB");
    const QString date = "Date" + QString(16, '_');
    const QString period = "Period" + QString(4, '_');
    const QString score = "Score" + QString(6, '_');
    // Switching a field off removes its label, its underscores and the two blanks that join it, so
    // no stray gap is left at either end. With neither name nor version, line A is empty.
    QTest::newRow("name and version") << true << true << false << "Name" + QString(35, '_') + "  ID: 2"
                                      << date + "  " + period;
    QTest::newRow("version alone") << false << true << false << "ID: 2" << date + "  " + period;
    QTest::newRow("name alone") << true << false << true << "Name" + QString(35, '_')
                                << date + "  " + period + "  " + score;
    QTest::newRow("neither") << false << false << false << QString() << date + "  " + period;
}

void TestMHeading::rightLines()
{
    QFETCH(bool, name);
    QFETCH(bool, version);
    QFETCH(bool, additional);
    QFETCH(QString, lineA);
    QFETCH(QString, lineB);
    MHeading h = FullHeading();
    h.m_version = 2;
    h.m_includeName = name;
    h.m_includeVersion = version;
    h.m_includeAdditional = additional;
    QCOMPARE(h.RightLineA(), lineA);
    QCOMPARE(h.RightLineB(), lineB);
    TextRecordingDevice device;
    const QList<DrawnText> drawn = Drawn(h, &device);
    // Line B moves up to the top line when line A is empty, and then an empty line A must not be
    // drawn as an empty text either.
    const DrawnText* b = Find(drawn, lineB);
    QVERIFY(b);
    // Line B sits two of its line heights below the top line when line A exists.
    QCOMPARE(b->at.y(), qreal(kPrintable.top - 216 - (lineA.isEmpty() ? 0 : 548)));
    QCOMPARE(Find(drawn, lineA) != nullptr, !lineA.isEmpty());
}

void TestMHeading::longLinesWrapLeftOfTheFields_data()
{
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("subtitleLines");
    QTest::addColumn<int>("titleLines");
    // Where the lines break: at blanks (the lines joined by one blank give the text back) or not.
    QTest::addColumn<bool>("atBlanks");
    QTest::addColumn<int>("height");
    const QString teacher = "Mr. Alvarez-Whitfield, Calculus BC, Period 4, Room 211, Spring Semester 2027";
    QTest::newRow("title over the date line")
        << "Calculus" << "Unit 5 Test: Applications of Differentiation and Integration" << 1 << 2 << true << 1367;
    QTest::newRow("title under the name line") << "Calculus" << teacher << 1 << 3 << true << 1732;
    QTest::newRow("title striking the date line")
        << "Calculus" << "Semester Final Examination in Differential and Integral Calculus, Part One" << 1 << 3
        << true << 1732;
    QTest::newRow("first line beside the name line") << teacher << "Final" << 2 << 1 << true << 1276;
    QTest::newRow("one word wider than the room")
        << "Calculus" << "Pneumonoultramicroscopicsilicovolcanoconiosis" << 1 << 2 << false << 1367;
    // Without a title the height is still 1002, since line B reaches down to 822 by itself.
    QTest::newRow("empty title") << "Calculus" << "" << 1 << 0 << true << 1002;
    QTest::newRow("short title") << "Calculus" << "Derivatives" << 1 << 1 << true << 1002;
}

void TestMHeading::longLinesWrapLeftOfTheFields()
{
    QFETCH(QString, subtitle);
    QFETCH(QString, title);
    QFETCH(int, subtitleLines);
    QFETCH(int, titleLines);
    QFETCH(bool, atBlanks);
    QFETCH(int, height);
    const QFont& math = *DefaultMathFont();
    const QFont titleFont = HeadingTitleFont();
    const int T = kPrintable.top;
    const int L = kPrintable.left;
    MHeading h = FullHeading();
    h.m_subtitle = CString(subtitle.toUtf8().constData());
    h.m_title = CString(title.toUtf8().constData());

    TextRecordingDevice device;
    const QList<DrawnText> drawn = Drawn(h, &device);
    // The two added to the count are lines A and B. Neither is broken here, however long the
    // titles are.
    QCOMPARE(drawn.size(), subtitleLines + titleLines + 2);
    const DrawnText* a = Find(drawn, h.RightLineA());
    const DrawnText* b = Find(drawn, h.RightLineB());
    QVERIFY(a && b);
    // The fields keep their places; the title lines end short of the leftmost, by the fields' own gap.
    QCOMPARE(a->at.y(), qreal(T - 216));
    QCOMPARE(b->at.y(), qreal(T - 764));
    // The limit for the titles is the left edge of whichever field line starts further left, less
    // the two blanks that also separate the fields from one another.
    const qreal room = qMin(a->at.x(), b->at.x()) - Width(math, "  ");

    QStringList subtitleParts;
    QStringList titleParts;
    // The lines are recorded in drawing order: first the subtitle's, then the title's, then the
    // fields. The index alone therefore tells which text a line belongs to.
    for (int i = 0; i < subtitleLines + titleLines; ++i) {
        const DrawnText& line = drawn[i];
        const bool isTitle = i >= subtitleLines;
        const int n = isTitle ? i - subtitleLines : i;
        // Title lines start below however many subtitle lines there are. With one, the first
        // baseline is 3 * 274 - 365 + 288 = 745 below the top; with two it is 4 * 274 - 365 + 288
        // = 1019. Without a subtitle the title begins at the top.
        const qreal baseline = isTitle ? T - (subtitleLines ? (subtitleLines + 2) * 274 - 365 : 0) - 288 - n * 365
                                       : T - 216 - n * 274;
        QCOMPARE(line.at, QPointF(L, baseline));
        QVERIFY2(line.at.x() + Width(isTitle ? titleFont : math, line.text) <= room, qPrintable(line.text));
        (isTitle ? titleParts : subtitleParts).append(line.text);
    }
    // Nothing is lost or doubled by the breaks.
    const QString joiner = atBlanks ? " " : "";
    QCOMPARE(subtitleParts.join(joiner), subtitle);
    QCOMPARE(titleParts.join(joiner), title);

    // The page layout's height is the drawn one: the lowest line's bottom and 180 twips.
    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Measuring, drawing on an image and drawing on the recorder must agree. If they did not, what
    // follows the heading would overlap it or leave a gap.
    QCOMPARE(h.PrintInRect(&painter, kPrintable, 1).height, height);
    QCOMPARE(h.PrintInRect(&painter, kPrintable, 0).height, height);
    QPainter recorder(&device);
    QCOMPARE(h.PrintInRect(&recorder, kPrintable, 0).height, height);
    // A title line reaches 365 - 288 = 77 below its baseline. The lower of that and the bottom of
    // line B, 822, decides the height.
    const int lowest = titleLines ? int(drawn[subtitleLines + titleLines - 1].at.y()) - 77 : T - 822;
    QCOMPARE(height, T - qMin(lowest, T - 822) + 180);
}

// The Letter page with the default margins.
const CRect kLetterPrintable(972, -576, 11520, -15408);

// One drawn line's box on the page, y up.
struct LineBox
{
    // Because y grows upwards, top is the larger number and bottom the smaller.
    qreal left, right, top, bottom;
};

LineBox BoxOf(const DrawnText& d)
{
    QFont font(*DefaultMathFont());
    // The title font has the same family as the text font, so setting the recorded size is enough
    // to rebuild either of them. The recorded position is the baseline, from which the ascent goes
    // up and the depth down.
    font.setPixelSize(d.pixelSize);
    const MPrintExtent e = DrawText(nullptr, font, d.text, nullptr, 1);
    return {d.at.x(), d.at.x() + e.width, d.at.y() + e.Ascent(), d.at.y() - e.depth};
}

QString WithoutBlanks(QString text)
{
    // A line break uses up the blank it falls on, so texts are compared without blanks when it is
    // not known where they broke.
    return text.remove(QRegularExpression("\\s"));
}

void TestMHeading::longLabelsKeepEveryLineWholeAndOnThePage_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("subtitleLines");
    QTest::addColumn<int>("titleLines");
    QTest::addColumn<int>("fieldRows");
    // The titles under the fields rather than left of them.
    QTest::addColumn<bool>("below");
    const QString teacher = "Mr. Alvarez-Whitfield, Calculus BC, Period 4, Room 211, Spring Semester 2027";
    const QString exam = "Semester Final Examination in Differential and Integral Calculus, Part One";
    const QString signature = "Parent or guardian signature acknowledging receipt of this test";
    // Three copies with no blank between them, wider than the page, so the only way to fit the
    // word is to break inside it.
    const QString longWord = QString("Pneumonoultramicroscopicsilicovolcanoconiosis").repeated(3);
    // A long label makes line B so wide that little room is left beside it. Long titles then move
    // under the fields and get the full width, one line each here. Four field rows mean that a
    // field line itself had to be broken.
    QTest::newRow("signature label, long titles") << signature << teacher << exam << 1 << 1 << 2 << true;
    QTest::newRow("signature label, short titles") << signature << "Calculus" << "Final" << 1 << 1 << 2 << true;
    QTest::newRow("short titles fit beside a long label")
        << "Parent or guardian signature acknowledging" << "Unit 5" << "Final" << 1 << 1 << 2 << false;
    QTest::newRow("long titles wrap beside a middling label")
        << "Teacher" << teacher << exam << 2 << 3 << 2 << false;
    QTest::newRow("label wider than the page")
        << signature + " and of the grading policy for the semester" << teacher << exam << 1 << 1 << 4 << true;
    QTest::newRow("label of one word wider than the page") << longWord << teacher << exam << 1 << 1 << 4 << true;
    QTest::newRow("title of one word wider than the page") << signature << "Calculus" << longWord << 1 << 2 << 2
                                                           << true;
    // An empty label and a blank one lay out alike in these counts, but the blank one still adds
    // its underscores to line B.
    QTest::newRow("empty label") << "" << teacher << exam << 2 << 3 << 2 << false;
    QTest::newRow("blank label") << " " << teacher << exam << 2 << 3 << 2 << false;
}

void TestMHeading::longLabelsKeepEveryLineWholeAndOnThePage()
{
    QFETCH(QString, label);
    QFETCH(QString, subtitle);
    QFETCH(QString, title);
    QFETCH(int, subtitleLines);
    QFETCH(int, titleLines);
    QFETCH(int, fieldRows);
    QFETCH(bool, below);
    const CRect& page = kLetterPrintable;
    const int T = page.top;
    const int L = page.left;
    const int Rt = page.right;
    MHeading h;
    h.m_subtitle = CString(subtitle.toUtf8().constData());
    h.m_title = CString(title.toUtf8().constData());
    h.m_nameLabel = "Name";
    h.m_dateLabel = "Date";
    h.m_periodLabel = "Period";
    h.m_additionalLabel = CString(label.toUtf8().constData());
    h.m_includeName = h.m_includeDate = h.m_includePeriod = h.m_includeAdditional = h.m_includeVersion = true;
    // An empty label adds no field, a blank one its line alone.
    const QString lineB = "Date" + QString(16, '_') + "  Period" + QString(4, '_')
        + (label.isEmpty() ? QString() : "  " + label + QString(6, '_'));
    QCOMPARE(h.RightLineB(), lineB);

    TextRecordingDevice device;
    QPainter recorder(&device);
    // The extent and the recorded lines come from the same call, so the height compared further
    // down belongs to exactly these lines.
    const MPrintExtent drawnExtent = h.PrintInRect(&recorder, page, 0);
    recorder.end();
    const QList<DrawnText> drawn = device.Drawn();
    QCOMPARE(drawn.size(), subtitleLines + titleLines + fieldRows);

    // Every line on the page, and none within a blank's width of another beside it.
    QList<LineBox> boxes;
    for (const DrawnText& d : drawn) {
        const LineBox box = BoxOf(d);
        QVERIFY2(box.left >= L && box.right <= Rt, qPrintable(d.text));
        boxes << box;
    }
    const int gap = Width(*DefaultMathFont(), "  ");
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
            // Two lines are level when their vertical spans overlap. Only such a pair has to keep
            // two blanks' width between them; lines above one another may share the same columns.
            const bool level = boxes[i].bottom < boxes[j].top && boxes[j].bottom < boxes[i].top;
            const bool apart = boxes[i].right + gap <= boxes[j].left || boxes[j].right + gap <= boxes[i].left;
            QVERIFY2(!level || apart, qPrintable(drawn[i].text + " | " + drawn[j].text));
        }
    }

    // Nothing typed is lost: the subtitle, the title and the fields come back letter for letter.
    QString subtitleDrawn, titleDrawn, fieldsDrawn;
    qreal fieldsBottom = T;
    for (int i = 0; i < drawn.size(); ++i) {
        // The fields are drawn after the titles, so the indexes past the title lines are field
        // rows. Their lowest bottom is where titles placed underneath have to start counting.
        if (i >= subtitleLines + titleLines) {
            fieldsDrawn += drawn[i].text;
            fieldsBottom = qMin(fieldsBottom, boxes[i].bottom);
        } else {
            // The size tells the two texts apart: 240 for the subtitle and 320 for the title. A
            // wrong line count in the row shows up here.
            QCOMPARE(drawn[i].pixelSize, i < subtitleLines ? 240 : 320);
            (i < subtitleLines ? subtitleDrawn : titleDrawn) += drawn[i].text;
        }
    }
    QCOMPARE(WithoutBlanks(subtitleDrawn), WithoutBlanks(subtitle));
    QCOMPARE(WithoutBlanks(titleDrawn), WithoutBlanks(title));
    // Rows are recorded from line A to line B in reading order, so joining them gives both lines
    // back even when one was broken over several rows.
    QCOMPARE(WithoutBlanks(fieldsDrawn), WithoutBlanks(h.RightLineA() + lineB));

    // Beside the fields the subtitle keeps the top line; under them it starts a line's height below.
    const qreal subtitleTop = boxes[0].top;
    // Side by side the subtitle starts level with the top. Underneath, one empty line of the text
    // font separates it from the lowest field row.
    QCOMPARE(subtitleTop, below ? fieldsBottom - Height(*DefaultMathFont()) : qreal(T));
    for (int i = 0; i < subtitleLines + titleLines; ++i)
        QCOMPARE(drawn[i].at.x(), qreal(L));

    // Measured as drawn, down to 180 twips under the lowest line, on one page.
    qreal lowest = T;
    for (const LineBox& box : boxes)
        lowest = qMin(lowest, box.bottom);
    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    const MPrintExtent measured = h.PrintInRect(&painter, page, 1);
    QCOMPARE(measured.height, drawnExtent.height);
    QCOMPARE(qreal(measured.height), T - lowest + 180);
    // Page 0 asks for the sizes without drawing. A heading that fits must come back as a single
    // part, as high as PrintInRect says.
    const std::vector<MPrintExtent> parts = h.PrintPagesInRect(&painter, page, 0);
    QCOMPARE(int(parts.size()), 1);
    QCOMPARE(parts[0].height, measured.height);
}

void TestMHeading::tallHeadingGoesOnAtTheTopOfTheNextPage_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<int>("pages");
    // The page of 2000 holds several lines, so breaks fall between lines. The page of 200 is lower
    // than one line of 274 and checks that the layout still moves on instead of looking for a page
    // with enough room.
    QTest::newRow("several lines a page") << 2000 << 3;
    // Each line then has a page of its own and runs past its bottom.
    QTest::newRow("page lower than a line") << 200 << 15;
}

void TestMHeading::tallHeadingGoesOnAtTheTopOfTheNextPage()
{
    QFETCH(int, pageHeight);
    QFETCH(int, pages);
    const CRect page(kPrintable.left, kPrintable.top, kPrintable.right, kPrintable.top - pageHeight);
    MHeading h = FullHeading();
    // trimmed drops the blank after the last repetition. The lines are joined again with single
    // blanks at the end, and a trailing one would spoil that comparison.
    const QString title = QString("Differential and Integral Calculus, Part One. ").repeated(9).trimmed();
    h.m_title = CString(title.toUtf8().constData());

    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    const std::vector<MPrintExtent> measured = h.PrintPagesInRect(&painter, page, 0);
    QCOMPARE(int(measured.size()), pages);
    // PrintInRect stands for the first page alone, so it must report the first part's height and
    // not the total.
    QCOMPARE(h.PrintInRect(&painter, page, 1).height, measured[0].height);

    QStringList titleLines;
    int lines = 0;
    // Runs from 0 to one past the last page. Both ends must draw nothing and still return the
    // sizes of all the parts.
    for (int p = 0; p <= pages + 1; ++p) {
        TextRecordingDevice device;
        QPainter recorder(&device);
        const std::vector<MPrintExtent> drawn = h.PrintPagesInRect(&recorder, page, p);
        recorder.end();
        QCOMPARE(int(drawn.size()), pages);
        if (p == 0 || p > pages) {
            QVERIFY(device.Drawn().isEmpty());
            continue;
        }
        QVERIFY(!device.Drawn().isEmpty());
        // Starts below any real value, so the first line's top replaces it; the lowest bottom
        // starts from the page top for the same reason.
        qreal top = INT_MIN;
        qreal lowest = page.top;
        for (const DrawnText& d : device.Drawn()) {
            const LineBox box = BoxOf(d);
            top = qMax(top, box.top);
            lowest = qMin(lowest, box.bottom);
            QVERIFY2(box.top <= page.top, qPrintable(d.text));
            // A line on a page of its own may run past the bottom, as there is no better place for
            // it. Where several lines share a page, the last must still fit.
            if (device.Drawn().size() > 1)
                QVERIFY2(box.bottom >= page.bottom, qPrintable(d.text));
            // Title lines are known by their size of 320. They are gathered page after page, so
            // their order in the list is the order of reading.
            if (d.pixelSize == 320)
                titleLines << d.text;
            ++lines;
        }
        // Every page after the first starts at the top; each part is as high as drawn, the last with 180 more.
        if (p > 1)
            QCOMPARE(top, qreal(page.top));
        QCOMPARE(qreal(drawn[p - 1].height), page.top - lowest + (p == pages ? 180 : 0));
        // What the measuring call promised for this page has to be what drawing it uses, since the
        // layout places the next content by the measured height.
        QCOMPARE(drawn[p - 1].height, measured[p - 1].height);
    }
    // Each line is drawn once, on one page, and the words come back in their order.
    QCOMPARE(lines, 1 + titleLines.size() + 2);
    // A line repeated at the top of the next page, or dropped at a break, would change the joined
    // text.
    QCOMPARE(titleLines.join(' '), title);
}

void TestMHeading::markedTextsAreNeitherDrawnNorMeasured()
{
    MHeading h;
    // The marker makes the whole title disappear from the drawing, not just the sign. The subtitle
    // has none and stays.
    h.m_title = "Unit test (c) me";
    h.m_subtitle = "Calculus";
    TextRecordingDevice device;
    QList<DrawnText> drawn = Drawn(h, &device);
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(drawn[0].text, QString("Calculus"));
    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    const MPrintExtent withMarker = h.PrintInRect(&painter, kPrintable, 1);
    MHeading subtitleOnly;
    subtitleOnly.m_subtitle = "Calculus";
    QCOMPARE(withMarker.height, subtitleOnly.PrintInRect(&painter, kPrintable, 1).height);
    // One text line and the space below, 454. The place the title would have taken is not kept
    // free.
    QCOMPARE(withMarker.height, 274 + 180);

    // The heading keeps the text; only the drawing leaves it out.
    QCOMPARE(h.m_title, CString("Unit test (c) me"));
    // A C with a single digit is an ordinary title and has to be drawn. The recorder is cleared
    // first, because it would otherwise still hold the earlier subtitle.
    h.m_title = "Unit C5";
    device.Clear();
    drawn = Drawn(h, &device);
    QVERIFY(Find(drawn, "Unit C5"));
}

void TestMHeading::markedLabelDropsOnlyItsPart()
{
    MHeading h = FullHeading();
    // The hyphen does not hide the word, so the period field goes, together with the blanks that
    // joined it. The date before it is untouched.
    h.m_periodLabel = "Copy-right";
    QCOMPARE(h.RightLineB(), "Date" + QString(16, '_'));
    h.m_nameLabel = "(C)";
    // The name goes for the same reason, and the version is left to open the line without leading
    // blanks. Once that is off too, the line is empty.
    QCOMPARE(h.RightLineA(), QString("ID: 3"));
    h.m_includeVersion = false;
    QVERIFY(h.RightLineA().isEmpty());
}

void TestMHeading::pdfLikeDevices_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("margin");
    QTest::addColumn<bool>("pdfFormat");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("logged");
    // Each row switches on one sign of a device that writes PDF, with the code it has to log: the
    // name, the margins, the format or the output file. A margin of exactly 0.05 is still
    // ordinary, 0.0 and 0.01 are not.
    QTest::newRow("ordinary printer") << "Office Laser" << 0.25 << false << QString() << QStringList();
    QTest::newRow("name with pdf in lower case") << "Office pdf writer" << 0.25 << false << QString()
                                                 << QStringList{"iptf2"};
    QTest::newRow("no margins") << "Office" << 0.0 << false << QString() << QStringList{"iptf3"};
    QTest::newRow("margins just at the limit") << "Office" << 0.05 << false << QString() << QStringList();
    QTest::newRow("pdf format") << "Office" << 0.25 << true << QString() << QStringList{"iptf4"};
    QTest::newRow("output file") << "Office" << 0.25 << false << "/tmp/x.prn" << QStringList{"iptf5"};
    QTest::newRow("every sign") << "PDF" << 0.01 << true << "out.pdf"
                                << QStringList{"iptf2", "iptf3", "iptf4", "iptf5"};
}

void TestMHeading::pdfLikeDevices()
{
    QFETCH(QString, name);
    QFETCH(double, margin);
    QFETCH(bool, pdfFormat);
    QFETCH(QString, file);
    QFETCH(QStringList, logged);
    ScriptedPrinterDescriber printers;
    QImage image(5, 5, QImage::Format_ARGB32);
    MPrinterDescription d;
    d.name = name;
    d.minimumMarginsInches = QMarginsF(margin, margin, margin, margin);
    d.pdfFormat = pdfFormat;
    d.outputFileName = file;
    // The description is tied to this image, so the function under test sees the scripted printer
    // when it asks about that device.
    printers.SetDescription(&image, d);
    TakeLog();
    // One sign is enough for a yes, so the expected answer follows from whether the row lists any
    // code.
    QCOMPARE(IsPdfLikePrinter(&image), !logged.isEmpty());
    QStringList codes;
    for (const QString& line : TakeLog()) {
        const int at = line.indexOf("iptf");
        if (at >= 0)
            codes.append(line.mid(at, 5));
    }
    // Comparing the complete list shows that the checks do not stop at the first sign: a device
    // with all four logs all four, in this order.
    QCOMPARE(codes, logged);
}

void TestMHeading::noticeOnlyOnPdfOutput()
{
    // The notice contains the current year, so the clock is fixed to keep the expected text the
    // same in any year.
    ScriptedClock clock(QDateTime(QDate(2031, 3, 4), QTime(10, 0)));
    QCOMPARE(PublisherNotice(), QString::fromUtf8("\xc2\xa9 2031 Fictional Sheets"));

    // An image is not a printer: no notice.
    TextRecordingDevice plain;
    QCOMPARE(Drawn(FullHeading(), &plain).size(), 4);

    // An ordinary printer: no notice, nothing logged.
    ScriptedPrinterDescriber printers;
    TextRecordingDevice paper;
    printers.SetDescription(&paper, ScriptedPrinterDescriber::OrdinaryPrinter("Office Laser"));
    TakeLog();
    QCOMPARE(Drawn(FullHeading(), &paper).size(), 4);
    QVERIFY(!TakeLog().join(' ').contains("iptf"));

    // Measuring on PDF output never draws the notice.
    TextRecordingDevice pdfLike;
    printers.SetDescription(&pdfLike, ScriptedPrinterDescriber::OrdinaryPrinter("pdf"));
    {
        // The painter sits in a block of its own so that it has ended before the recording is read
        // and before the next painter opens on the same device.
        QPainter painter(&pdfLike);
        MHeading h = FullHeading();
        h.PrintInRect(&painter, kPrintable, 1);
    }
    QVERIFY(pdfLike.Drawn().isEmpty());
    const QList<DrawnText> drawn = Drawn(FullHeading(), &pdfLike);
    const QString notice = PublisherNotice();
    // The notice has 23 characters, with one filler between each two, so 2 * 23 - 1 = 45 pieces
    // follow the four heading lines.
    QCOMPARE(drawn.size(), 4 + 2 * notice.size() - 1);
    // Skipping the four heading lines leaves the notice, whose real characters are black. The
    // filler must not show up in this colour.
    QCOMPARE(InColour(drawn.mid(4), Qt::black), notice);
    QVERIFY(TakeLog().join(' ').contains("iptf2"));

    // A real PDF writer.
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("heading.pdf"));
    QPainter painter(&writer);
    TakeLog();
    // A PDF paint engine is recognised by itself and logs a code of its own, without any scripted
    // description. No painter counts as no PDF output.
    QVERIFY(IsPdfOutput(&painter));
    QVERIFY(TakeLog().join(' ').contains("iptf1"));
    QVERIFY(!IsPdfOutput(nullptr));
}

void TestMHeading::noticePlacement_data()
{
    QTest::addColumn<int>("lines"); // bits: 1 subtitle, 2 title, 4 line A, 8 line B
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<int>("baselineBelowTop");
    // The notice stands 190 below the top plus the ascent of the first line drawn: 216 for a text
    // line, 288 for a title. If only the right-hand lines are there, it moves to the right edge
    // and 10 lower.
    QTest::newRow("everything") << 15 << false << 190 + 216;
    QTest::newRow("title first") << 14 << false << 190 + 288;
    QTest::newRow("line A first") << 12 << true << 190 + 216 + 10;
    QTest::newRow("line B only") << 8 << true << 190 + 216 + 10;
    QTest::newRow("nothing") << 0 << false << 190;
}

void TestMHeading::noticePlacement()
{
    QFETCH(int, lines);
    QFETCH(bool, rightAligned);
    QFETCH(int, baselineBelowTop);
    MHeading h = FullHeading();
    // Each bit that is not set takes away one line, by emptying its text or switching off both
    // fields of that line.
    if (!(lines & 1))
        h.m_subtitle = "";
    if (!(lines & 2))
        h.m_title = "";
    h.m_includeName = h.m_includeVersion = (lines & 4) != 0;
    h.m_includeDate = h.m_includePeriod = (lines & 8) != 0;
    ScriptedPrinterDescriber printers;
    TextRecordingDevice device;
    printers.SetDescription(&device, ScriptedPrinterDescriber::OrdinaryPrinter("PDF"));
    const QList<DrawnText> drawn = Drawn(h, &device);
    const QFont noticeFont = NoticeFont();
    QList<DrawnText> notice;
    for (const DrawnText& d : drawn) {
        // The notice is drawn one character at a time and no heading line here is that short, so
        // the length separates the two.
        if (d.text.size() == 1)
            notice.append(d);
    }
    QVERIFY(!notice.isEmpty());
    const int y = kPrintable.top - baselineBelowTop;
    for (const DrawnText& d : notice)
        QCOMPARE(d.at.y(), qreal(y));
    if (rightAligned) {
        // The last character drawn is the first of the notice, and the first drawn ends at Rt.
        const DrawnText& last = notice.first();
        QCOMPARE(last.at.x() + Width(noticeFont, last.text), qreal(kPrintable.right));
    } else {
        QCOMPARE(notice.first().at.x(), qreal(kPrintable.left));
    }
}

void TestMHeading::interleavedText()
{
    // Fixes the std::rand sequence, so the test runs the same way each time.
    std::srand(7);
    TextRecordingDevice device;
    QPainter painter(&device);
    // An unusual pen colour, to show that drawing in two other colours puts the caller's pen back.
    painter.setPen(QColor(1, 2, 3));
    const QFont font = NoticeFont();
    MPenPosition pen(100, -200);
    // Five characters but six QChars, since the fourth is a surrogate pair. It must be drawn in
    // one piece: nine pieces are expected, and splitting the pair would give eleven.
    const QString text = QString::fromUtf8("a\xc2\xa9 \xf0\x9d\x91\x93z");
    DrawInterleavedText(&painter, font, text, &pen, Qt::black, Qt::white);
    QCOMPARE(painter.pen().color(), QColor(1, 2, 3));
    painter.end();
    const QList<DrawnText>& drawn = device.Drawn();
    QCOMPARE(drawn.size(), 2 * 5 - 1);
    qreal x = 100;
    // Even positions hold the real characters and odd ones the filler. Each piece has to start
    // where the one before it ended, so the filler takes up real width.
    for (int i = 0; i < drawn.size(); ++i) {
        QCOMPARE(drawn[i].at, QPointF(x, -200));
        x += Width(font, drawn[i].text);
        if (i % 2) {
            QCOMPARE(drawn[i].colour, QColor(Qt::white));
            QCOMPARE(drawn[i].text.size(), 1);
            // The range from A to z also takes in the six punctuation characters that lie between
            // the two alphabets, so the filler need not be a letter.
            QVERIFY(drawn[i].text[0] >= QChar('A') && drawn[i].text[0] <= QChar('z'));
        } else {
            QCOMPARE(drawn[i].colour, QColor(Qt::black));
        }
    }
    QCOMPARE(InColour(drawn, Qt::black), text);
    // The pen is left behind the last piece, ready for text that continues on the line.
    QCOMPARE(qreal(pen.x), x);
}

void TestMHeading::interleavedTextRightAligned()
{
    std::srand(11);
    TextRecordingDevice device;
    QPainter painter(&device);
    const QFont font = NoticeFont();
    MPenPosition pen(5000, -300);
    const QString text = "Abc";
    DrawInterleavedTextRightAligned(&painter, font, text, &pen, Qt::black, Qt::white);
    painter.end();
    QList<DrawnText> drawn = device.Drawn();
    // Three characters and two fillers between them.
    QCOMPARE(drawn.size(), 5);
    // Drawn from the right: sort by x to read the line.
    std::sort(drawn.begin(), drawn.end(), [](const DrawnText& a, const DrawnText& b) { return a.at.x() < b.at.x(); });
    QCOMPARE(InColour(drawn, Qt::black), text);
    for (int i = 0; i + 1 < drawn.size(); ++i)
        QCOMPARE(drawn[i].at.x() + Width(font, drawn[i].text), drawn[i + 1].at.x());
    // The pen's starting x is the right edge: the last letter ends there and the text grows to the
    // left.
    QCOMPARE(drawn.last().at.x() + Width(font, "c"), qreal(5000));
    QCOMPARE(drawn[1].colour, QColor(Qt::white));
    // The pen finishes at the left end of the text, the opposite side from the left-aligned
    // version.
    QCOMPARE(qreal(pen.x), drawn.first().at.x());
}

void TestMHeading::anyTextLaysOut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("everyField");
    QTest::newRow("empty") << QByteArray() << true;
    // User text can be anything, so the rows hold what might break formatting, decoding or
    // measuring: percent directives with a huge width, broken UTF-8, control bytes and texts far
    // wider than the page.
    QTest::newRow("format directives") << QByteArray("%s%n%s%n%99999999d") << true;
    QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\x80\xc3(\xed\xa0\x80") << true;
    QTest::newRow("control bytes") << QByteArray("\x01\x02\t\n\r\x1b[2J") << true;
    QTest::newRow("long") << QByteArray(20000, 'W') << true;
    // Wider than the toolkit's fixed-point text widths reach at this size.
    QTest::newRow("very long title") << QByteArray(300000, 'm') << false;
}

void TestMHeading::anyTextLaysOut()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, everyField);
    MHeading h = FullHeading();
    const CString s(text.constData());
    h.m_title = s;
    if (everyField)
        h.m_subtitle = h.m_nameLabel = h.m_dateLabel = h.m_periodLabel = h.m_additionalLabel = s;
    h.m_includeAdditional = true;
    // The lowest possible version, which has no positive counterpart: code that negated it would
    // overflow.
    h.m_version = INT32_MIN;
    QImage image(200, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    const MPrintExtent measured = h.PrintInRect(&painter, kPrintable, 1);
    const MPrintExtent drawn = h.PrintInRect(&painter, kPrintable, 0);
    QVERIFY(measured.width >= 0 && drawn.width >= 0);
    QVERIFY(measured.height >= 180);
    // Wrapped lines stop at the bottom of the page.
    QVERIFY(measured.height <= kPrintable.top - kPrintable.bottom + 180);
    // Even for these texts the measured height has to be the drawn one, or the content below would
    // not meet the heading.
    QCOMPARE(drawn.height, measured.height);
    // Bytes that are not UTF-8 are repaired once on reading; the repaired record is then stable.
    const MHeading once = Read(Stored(h));
    // Valid text must come back unchanged, and invalid text must come back repaired and so
    // different. The two cases are told apart by the text alone.
    QCOMPARE(once.IsEqual(h), s.IsValidUtf8());
    QVERIFY(Read(Stored(once)).IsEqual(once));
}

void TestMHeading::randomBytesLayOut()
{
    // A fixed seed, so a failing heading turns up again at the same turn of the loop.
    std::srand(20240611);
    QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    const int count = PropertyCount(150);
    for (int n = 0; n < count; ++n) {
        MHeading h;
        CString* texts[] = {&h.m_subtitle, &h.m_title, &h.m_nameLabel, &h.m_dateLabel, &h.m_periodLabel,
                            &h.m_additionalLabel};
        for (CString* t : texts) {
            // Lengths run from 0 to 39 and bytes from 1 to 255. A zero byte is avoided because the
            // CString is built from a C string and would end there.
            QByteArray bytes(std::rand() % 40, '\0');
            for (char& c : bytes)
                c = char(1 + std::rand() % 255);
            *t = CString(bytes.constData());
        }
        // Subtracting half the range gives versions of both signs.
        h.m_version = std::rand() - RAND_MAX / 2;
        h.m_includeName = std::rand() % 2;
        h.m_includeDate = std::rand() % 2;
        h.m_includePeriod = std::rand() % 2;
        h.m_includeAdditional = std::rand() % 2;
        h.m_includeVersion = std::rand() % 2;
        const MPrintExtent e = h.PrintInRect(&painter, kPrintable, n % 2);
        // Each wrapped line holds at least one of a text's 40 or fewer characters.
        QVERIFY(e.height >= 180 && e.height <= 180 + (40 + 2) * 274 + 39 * 365);
        // Even turns draw first and measure second, odd turns the other way round, so neither may
        // depend on the other having run before.
        QCOMPARE(h.PrintInRect(&painter, kPrintable, 1 - n % 2).height, e.height);
        QVERIFY(e.width >= 0);
        // The first read may repair invalid bytes, so the original is not compared. The second
        // read must change nothing more.
        const MHeading once = Read(Stored(h));
        QVERIFY(Read(Stored(once)).IsEqual(once));
    }
}

} // namespace MHeadingTest

// As with any Q_OBJECT class declared in a .cpp file, its moc output has to be included after the
// class, which the next line does.
WS_TEST_MAIN(MHeadingTest::TestMHeading)
#include "tst_MHeading.moc"
