// Tests of the question base and the math question: setters, choices, shuffles, records and layout.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "CArchive.h"
#include "ClassRegistry.h"
#include "MArchiveException.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLineGraph.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"
#include "MSerializeHelper.h"
#include "PainterUtilities.h"
#include "PropertyScale.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <deque>
#include <memory>

namespace QuestionsTest {

// The base alone: content and drawing are the subclass's.
class BareQuestion : public MQuestion
{
public:
    // The pure overrides do just enough to make the class concrete, so a test on a BareQuestion
    // sees base behaviour without any content getting in the way.
    bool IsInvalid() const override { return false; }
    void ScrambleChoices(int) override {}
    CPoint PrintQuestion(QPainter*, const CPoint&, bool, bool, bool) override { return CPoint(); }
    CPoint PrintAnswer(QPainter*, const CPoint&, bool) override { return CPoint(); }
    // Storing a size is what makes the layout valid, so tests can reach that state without
    // drawing. hitTest counts on these numbers for its expected rectangle.
    void Validate() { SetCachedSize(CPoint(3000, 800)); }
};

// Lists built from different n compare unequal under IsEqual, so a test can recognise a choice by
// its number after it has moved.
MMathList Row(int n)
{
    return MMathList(MMathObject(MExpression(n)));
}

MMathList TextRow(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

// The fields of a base record, schema by schema, written the way the record is laid out.
struct BaseFields
{
    // Apart from two zero signature entries, these values differ from those of a fresh question,
    // so a field that loading skipped would show up as its default.
    int32_t spaceAfter = 720;
    int32_t number = 7;
    int32_t format = 8;
    int32_t shown = 3;
    // Exactly five letters: WriteBase writes them one by one with no count in front, so another
    // length would shift every field after them.
    QByteArray letters = "PQRST";
    CString label = "label";
    int32_t answersShown = 1;
    int32_t showLabel = 1;
    int32_t signature[7] = {616, -5, 9, 0, 0, 2, 1};
    int32_t available = 4;
    int32_t numbered = 0;
    // Must stay below shown, here 2 < 3, or loading turns it into -1 and the byte comparisons
    // fail.
    int32_t noneOfThese = 2;
    QDateTime date = QDateTime::fromTime_t(1600000000);
    int32_t allow = 0;
};

// Builds the record by hand and not through the question's own Serialize, so a change of layout
// there shows as a difference. Schemas are cumulative: each adds fields at the end and a higher
// one writes all the earlier ones too.
void WriteBase(CArchive& ar, int32_t schema, const BaseFields& f)
{
    ar.WriteInt32(schema);
    ar.WriteInt32(f.spaceAfter);
    ar.WriteInt32(f.number);
    ar.WriteInt32(f.format);
    ar.WriteInt32(f.shown);
    for (char c : f.letters)
        ar.WriteInt8(int8_t(c));
    ar.WriteString(f.label);
    ar.WriteInt32(f.answersShown);
    ar.WriteInt32(f.showLabel);
    for (int32_t s : f.signature)
        ar.WriteInt32(s);
    if (schema >= 2)
        ar.WriteInt32(f.available);
    if (schema >= 3)
        ar.WriteInt32(f.numbered);
    if (schema >= 4) {
        // The keyed list, datum by datum: list version and count, then version, type, name, value.
        ar.WriteInt32(1);
        // The count must match the number of data written below; a fourth datum needs a 4 here.
        ar.WriteInt32(3);
        ar.WriteInt32(1);
        ar.WriteInt32(DatumInt);
        ar.WriteString("choiceIsNoneOfThese");
        ar.WriteInt32(f.noneOfThese);
        ar.WriteInt32(1);
        ar.WriteInt32(DatumDateTime);
        ar.WriteString("lastModifiedDateTime");
        // A null date is stored as the unsigned 32-bit pattern widened to 64 bits, which is
        // 4294967295 and not -1. The cast of the literal keeps it positive.
        ar.WriteInt64(f.date.isNull() ? int64_t(0xFFFFFFFF) : int64_t(f.date.toTime_t()));
        ar.WriteInt32(1);
        ar.WriteInt32(DatumInt);
        ar.WriteString("allowChoiceIsNoneOfThese");
        ar.WriteInt32(f.allow);
    }
}

// The math question's own part, up to the schema.
void WriteExp(CArchive& ar, int32_t schema, int32_t correct, bool numberLine)
{
    // The archive knows the objects it wrote by address: every row stays alive until the record is
    // written, or the next row's items could take a freed one's address and be written as references.
    std::deque<MMathList> rows;
    ar.WriteInt32(schema);
    // A deque's push_back leaves the earlier elements where they are. A vector could move them to
    // new addresses when it grows, which would defeat keeping the rows alive.
    rows.push_back(TextRow("Find it."));
    rows.back().Serialize(ar);
    for (int k = 0; k < 5; ++k) {
        // Choice k holds the number 10 + k, so choice 4 is Row(14). The loading tests identify
        // choices by this rule.
        rows.push_back(Row(10 + k));
        rows.back().Serialize(ar);
    }
    ar.WriteInt32(correct);
    ar.WriteInt32(0);
    // This flag tells the reader whether a number line object follows. The flag and the object
    // must agree, or the reader takes the next fields from the wrong place.
    ar.WriteInt32(numberLine ? 1 : 0);
    // Declared at function level so that, like the rows, it keeps its address until the whole
    // record is written.
    MLineGraph line(-5, 5, 3.0);
    if (numberLine)
        line.Serialize(ar);
    ar.WriteInt32(0);
    if (schema >= 2) {
        ar.WriteInt32(0);
        ar.WriteInt32(0);
    }
    if (schema >= 3) {
        ar.WriteInt32(0);
        rows.push_back(TextRow("other"));
        rows.back().Serialize(ar);
    }
    // Reads back as IsAnswerTextWithShape, which recordSchemas expects to be true from schema 4 on
    // and false before.
    if (schema >= 4)
        ar.WriteInt32(1);
}

// A template so that the same call loads a bare base record or a full math question. Errors raised
// while reading have to reach the caller, since several tests expect them from this call.
template <typename Q>
void LoadInto(const QByteArray& bytes, Q& q)
{
    Load(bytes, [&](CArchive& ar) { q.Serialize(ar); });
}

// The content of the correct choice.
MMathList CorrectContent(const MExpQuestion& q)
{
    // Tests compare this content before and after a change because the index of the correct choice
    // may move while the answer itself must not.
    MMathList list;
    q.GetChoice(q.GetCorrectChoice(), list);
    return list;
}

// The caller owns the result. The contents 100 to 104 are all different because SetChoiceNoFit
// refuses a choice equal to an earlier one, and its return value is not checked here.
MExpQuestion* FiveChoices(int correct)
{
    auto* q = new MExpQuestion;
    for (int k = 0; k < 5; ++k)
        q->SetChoiceNoFit(k, Row(100 + k), k == correct);
    return q;
}

// Qt Test runs the private slots in the order of declaration, after initTestCase, and calls a test
// once for each row of the slot with the same name plus _data. The slots share the current
// document and preferences, so a setting changed by one is seen by those after it.
class TestQuestions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // base
    void defaults();
    void shownChoices_data();
    void shownChoices();
    void numberFormatAndSpace();
    void noneOfThesePosition();
    void signatureDecidesDuplicates();
    void hitTest_data();
    void hitTest();
    void copying();
    void baseRecordBytes();
    void baseRecordSchemas_data();
    void baseRecordSchemas();
    void baseRecordFutureSchema();
    void baseRecordClampsCounts_data();
    void baseRecordClampsCounts();
    void damagedRecordsNeverCrash();
    // math question
    void createdByName();
    void setChoiceRefuses();
    void shownChoicesKeepCorrectContent();
    void scrambleKeepsCorrectAmongShown();
    void scrambleAlwaysMovesWithPreference();
    void noneOfTheseFollowsItsChoice();
    void recordRoundTripsEveryPart();
    void recordSchemas_data();
    void recordSchemas();
    void recordMendsCorrectChoice_data();
    void recordMendsCorrectChoice();
    void recordRefusesCorrectOutsideChoices();
    void choicesFitThePage();
    void texts();
    void copyingContent();
    void layoutArrangements();
    void answerEntries();
    void writePictures();
};

void TestQuestions::initTestCase()
{
    // Test mode points QStandardPaths at separate directories, away from the user's own files. It
    // comes before the document is touched so that paths looked up from then on are the test ones.
    QStandardPaths::setTestModeEnabled(true);
    MDocument::Current()->Reset();
}

void TestQuestions::defaults()
{
    BareQuestion q;
    QCOMPARE(q.GetSpaceAfter(), 480);
    QCOMPARE(q.GetNumber(), 0);
    QVERIFY(q.IsNumbered());
    QCOMPARE(q.GetFormat(), int(QuestionFormatUnset));
    QCOMPARE(q.GetShownChoices(), 4);
    QCOMPARE(q.GetAvailableChoices(), 5);
    QCOMPARE(q.GetNoneOfThesePosition(), -1);
    QVERIFY(q.AllowsNoneOfThese());
    char letters[5];
    q.GetChoiceLetters(letters);
    QCOMPARE(QByteArray(letters, 5), QByteArray("ABCDE"));
    QVERIFY(q.GetLabel().IsEmpty());
    QVERIFY(!q.AreAnswersShown() && !q.ShowsLabel() && !q.IsLayoutValid());
    QVERIFY(q.GetLastModified().isNull());
    for (int i = 0; i < 7; ++i)
        QCOMPARE(q.GetSignature(i), 0);
    QCOMPARE(q.GetHitRecord().page, 0);
    // An index outside 0 to 4 gives a null character in place of a read beyond the five letters.
    QCOMPARE(q.GetChoiceLetter(5), char(0));
    QCOMPARE(q.GetChoiceLetter(-1), char(0));
}

void TestQuestions::shownChoices_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");
    // Columns are available, asked, returned and stored. Asking for 5 with 3 available is cut to
    // 3, and the call returns the count it stored.
    QTest::newRow("more than available") << 3 << 5 << 3 << 3;
    QTest::newRow("within") << 5 << 2 << 2 << 2;
    // A refused count returns 0 and leaves the default of 4, even with only 3 available: lowering
    // the available count does not pull the shown count down with it.
    QTest::newRow("one") << 3 << 1 << 0 << 4;
    // Six is outside 2 to 5 and so is refused outright, while five is a legal count that is merely
    // cut to what is available.
    QTest::newRow("six") << 3 << 6 << 0 << 4;
    QTest::newRow("negative") << 5 << -3 << 0 << 4;
}

void TestQuestions::shownChoices()
{
    QFETCH(int, available);
    QFETCH(int, asked);
    QFETCH(int, result);
    QFETCH(int, stored);
    BareQuestion q;
    QCOMPARE(q.SetAvailableChoices(available), 1);
    QCOMPARE(q.SetShownChoices(asked), result);
    QCOMPARE(q.GetShownChoices(), stored);
    // The available count must lie in 2 to 5. Both refusals have to leave the value set above.
    QCOMPARE(q.SetAvailableChoices(1), 0);
    QCOMPARE(q.SetAvailableChoices(6), 0);
    QCOMPARE(q.GetAvailableChoices(), available);
}

void TestQuestions::numberFormatAndSpace()
{
    BareQuestion q;
    // Numbers start at 1; zero and negative values are refused with 0.
    QCOMPARE(q.SetNumber(0), 0);
    QCOMPARE(q.SetNumber(-4), 0);
    QCOMPARE(q.SetNumber(3), 1);
    q.Validate();
    QCOMPARE(q.SetNumber(3), 1);
    QVERIFY(q.IsLayoutValid());  // the same number leaves the layout alone
    QCOMPARE(q.SetNumber(4), 1);
    QVERIFY(!q.IsLayoutValid());
    QCOMPARE(q.GetNumber(), 4);

    QCOMPARE(q.SetFormat(11), 0);
    QCOMPARE(q.SetFormat(7), 0);
    // Both refusals leave the unset format of a fresh question, which is 10.
    QCOMPARE(q.GetFormat(), 10);
    QCOMPARE(q.SetFormat(8), 1);
    QCOMPARE(q.SetFormat(9), 1);
    QCOMPARE(q.GetFormat(), 9);

    // 480 - 600 would be -120; the adjustment stops at 0 and still reports success.
    QCOMPARE(q.AdjustSpaceAfter(-600), 1);
    QCOMPARE(q.GetSpaceAfter(), 0);
    // Adding 100 to this would overflow a 32-bit integer, so the adjustment has to stop at the
    // maximum and not wrap to a negative space.
    q.SetSpaceAfter(INT32_MAX - 5);
    q.AdjustSpaceAfter(100);
    QCOMPARE(q.GetSpaceAfter(), INT32_MAX);
    // The plain setter stores a negative value as given. The lower limit of 0 belongs to
    // AdjustSpaceAfter alone.
    q.SetSpaceAfter(-50);
    QCOMPARE(q.GetSpaceAfter(), -50);
}

void TestQuestions::noneOfThesePosition()
{
    BareQuestion two;
    two.SetAvailableChoices(2);
    two.SetShownChoices(2);
    // With two choices no position is picked and the value stays -1, although the question allows
    // it by default.
    two.ChooseNoneOfThesePosition();
    QCOMPARE(two.GetNoneOfThesePosition(), -1);

    BareQuestion notAllowed;
    notAllowed.SetAllowNoneOfThese(false);
    notAllowed.ChooseNoneOfThesePosition();
    QCOMPARE(notAllowed.GetNoneOfThesePosition(), -1);

    QSet<int> seen;
    // A fixed seed for each run makes the draws repeatable. Over 200 seeds each of the three shown
    // positions must come up at least once, which the size of the set checks at the end.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        BareQuestion q;
        q.SetShownChoices(3);
        q.ChooseNoneOfThesePosition();
        QVERIFY(q.GetNoneOfThesePosition() >= 0 && q.GetNoneOfThesePosition() < 3);
        seen.insert(q.GetNoneOfThesePosition());
    }
    QCOMPARE(seen.size(), 3);
}

void TestQuestions::signatureDecidesDuplicates()
{
    MExpQuestion a, b;
    a.SetQuestion(TextRow("one text"));
    b.SetQuestion(TextRow("another text"));
    a.SetSignature(616, 1, 2, 3, 0, 0, 0);
    b.SetSignature(616, 1, 2, 3, 0, 0, 0);
    // The texts differ but the signatures agree, so the questions count as the same: the
    // comparison goes by signature and not by content.
    QVERIFY(a.IsSameQuestion(b));
    for (int i = 0; i < 7; ++i) {
        int32_t s[7] = {616, 1, 2, 3, 0, 0, 0};
        // Changes one entry at a time, starting from the matching signature, so an entry left out
        // of the comparison would be found.
        s[i] += 1;
        b.SetSignature(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
        QVERIFY(!a.IsSameQuestion(b));
    }
}

void TestQuestions::hitTest_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");
    // The question at (1000, -2000), 3000 x 800, on page 2.
    QTest::newRow("inside") << 2 << QPoint(2000, -2400) << true;
    // Y falls going down the page, so the rectangle runs from -2000 to -2000 - 800 = -2800 and
    // from 1000 to 1000 + 3000 = 4000. Points on the edges count as hits; one unit outside does
    // not.
    QTest::newRow("top-left corner") << 2 << QPoint(1000, -2000) << true;
    QTest::newRow("bottom-right corner") << 2 << QPoint(4000, -2800) << true;
    QTest::newRow("right of it") << 2 << QPoint(4001, -2400) << false;
    QTest::newRow("above it") << 2 << QPoint(2000, -1999) << false;
    QTest::newRow("below it") << 2 << QPoint(2000, -2801) << false;
    QTest::newRow("other page") << 1 << QPoint(2000, -2400) << false;
}

void TestQuestions::hitTest()
{
    QFETCH(int, page);
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    BareQuestion q;
    q.SetPlacement(2, CPoint(1000, -2000));
    q.Validate();
    // Filled with nines so that a miss can be seen to leave the caller's rectangle untouched.
    CRect rect(9, 9, 9, 9);
    QCOMPARE(q.HitTest(page, CPoint(point.x(), point.y()), rect), hit);
    QCOMPARE(rect, hit ? CRect(1000, -2000, 4000, -2800) : CRect(9, 9, 9, 9));
}

void TestQuestions::copying()
{
    BareQuestion a;
    a.SetNumber(5);
    a.SetFormat(9);
    a.SetSpaceAfter(100);
    a.SetAvailableChoices(3);
    a.SetShownChoices(3);
    a.SetSignature(1, 2, 3, 4, 5, 6, 7);
    a.SetLastModified(QDateTime::fromTime_t(1700000000));
    const char letters[5] = {'V', 'W', 'X', 'Y', 'Z'};
    a.SetChoiceLetters(letters);
    a.SetPlacement(3, CPoint(10, -20));
    // The copy takes over a valid size together with the validity; the second half of the test
    // repeats the copy with the layout invalidated.
    a.Validate();

    BareQuestion copy(a);
    QCOMPARE(copy.GetNumber(), 5);
    QCOMPARE(copy.GetFormat(), 9);
    QCOMPARE(copy.GetSpaceAfter(), 100);
    QCOMPARE(copy.GetShownChoices(), 3);
    QVERIFY(copy.IsSameQuestion(a));
    QCOMPARE(copy.GetLastModified(), a.GetLastModified());
    QCOMPARE(copy.GetChoiceLetter(4), 'Z');
    QVERIFY(copy.IsLayoutValid());
    QCOMPARE(copy.GetHitRecord().x, 10);
    QCOMPARE(copy.GetHitRecord().width, 3000);
    QCOMPARE(copy.GetHitRecord().page, 0);  // a copy is not on a page yet

    BareQuestion target;
    target.SetPlacement(8, CPoint(0, 0));
    a.InvalidateLayout();
    target.CopyFrom(a);
    QCOMPARE(target.GetHitRecord().page, 8);  // CopyFrom keeps its own page
    QCOMPARE(target.GetHitRecord().width, 0);  // a stale size is not copied
    QCOMPARE(target.GetHitRecord().height, 0);
    // The position is taken from the source even though the page is not, so the target keeps page
    // 8 with a's y of -20.
    QCOMPARE(target.GetHitRecord().y, -20);
}

void TestQuestions::baseRecordBytes()
{
    BaseFields f;
    // The hand-written bytes are used in both directions: loading them must give the expected
    // fields, and storing the loaded question must give the same bytes again.
    const QByteArray expected = Store([&](CArchive& ar) { WriteBase(ar, 4, f); });
    BareQuestion q;
    LoadInto(expected, q);
    QCOMPARE(q.GetSpaceAfter(), 720);
    QCOMPARE(q.GetNumber(), 7);
    QCOMPARE(q.GetFormat(), 8);
    QCOMPARE(q.GetShownChoices(), 3);
    QCOMPARE(q.GetChoiceLetter(0), 'P');
    QCOMPARE(q.GetLabel(), CString("label"));
    QVERIFY(q.AreAnswersShown() && q.ShowsLabel());
    QCOMPARE(q.GetSignature(0), 616);
    QCOMPARE(q.GetSignature(1), -5);
    QCOMPARE(q.GetAvailableChoices(), 4);
    QVERIFY(!q.IsNumbered());
    QCOMPARE(q.GetNoneOfThesePosition(), 2);
    QCOMPARE(q.GetLastModified(), f.date);
    QVERIFY(!q.AllowsNoneOfThese());
    QCOMPARE(StoredRecord(q), expected);

    // A fresh question writes the defaults, with a null date.
    BareQuestion fresh;
    BaseFields d;
    d.spaceAfter = 480;
    d.number = 0;
    d.format = 10;
    d.shown = 4;
    d.letters = "ABCDE";
    d.label = CString();
    d.answersShown = d.showLabel = 0;
    for (int32_t& s : d.signature)
        s = 0;
    d.available = 5;
    d.numbered = 1;
    // A fresh question has no position for this choice, and that is stored as -1 and not left out
    // of the list.
    d.noneOfThese = -1;
    d.date = QDateTime();
    d.allow = 1;
    QCOMPARE(StoredRecord(fresh), Store([&](CArchive& ar) { WriteBase(ar, 4, d); }));
}

void TestQuestions::baseRecordSchemas_data()
{
    QTest::addColumn<int>("schema");
    QTest::newRow("schema 1") << 1;
    QTest::newRow("schema 2") << 2;
    QTest::newRow("schema 3") << 3;
}

void TestQuestions::baseRecordSchemas()
{
    QFETCH(int, schema);
    BaseFields f;
    f.shown = 2;
    BareQuestion q;
    LoadInto(Store([&](CArchive& ar) { WriteBase(ar, schema, f); }), q);
    QCOMPARE(q.GetNumber(), 7);
    // A field missing from an older record keeps its default. Schema 2 holds the available count
    // of 4 but no numbered flag, so the question loads as numbered although f.numbered is 0.
    QCOMPARE(q.GetAvailableChoices(), schema >= 2 ? 4 : 5);
    QCOMPARE(q.IsNumbered(), schema < 3);
    // The keyed list starts with schema 4, so the position 2 and the date held in f are never
    // written for these rows and the defaults remain.
    QCOMPARE(q.GetNoneOfThesePosition(), -1);
    QVERIFY(q.AllowsNoneOfThese());
    QVERIFY(q.GetLastModified().isNull());
    // The last signature entry, just before the fields that depend on the schema; a wrong value
    // here would mean the reader had lost its place.
    QCOMPARE(q.GetSignature(6), 1);
}

void TestQuestions::baseRecordFutureSchema()
{
    BaseFields f;
    BareQuestion q;
    // Schema 5 has the same fields as 4, because WriteBase tests with >=, so only the number
    // itself can cause the refusal.
    QVERIFY_EXCEPTION_THROWN(LoadInto(Store([&](CArchive& ar) { WriteBase(ar, 5, f); }), q),
                             MLoadingFutureVersionException);
}

void TestQuestions::baseRecordClampsCounts_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("none");
    QTest::addColumn<int>("wantAvailable");
    QTest::addColumn<int>("wantShown");
    QTest::addColumn<int>("wantNone");
    // The expected results follow from limiting in order: available to 2 to 5, then shown to 2 to
    // available, then the marked position, which becomes -1 unless it lies in 0 to shown - 1.
    QTest::newRow("in range") << 4 << 3 << 2 << 4 << 3 << 2;
    QTest::newRow("available too many") << 9 << 5 << 4 << 5 << 5 << 4;
    // Available 0 becomes 2, which pulls shown from 4 down to 2; position 1 is still below 2 and
    // stays.
    QTest::newRow("available too few") << 0 << 4 << 1 << 2 << 2 << 1;
    QTest::newRow("shown beyond available") << 3 << 7 << 2 << 3 << 3 << 2;
    QTest::newRow("shown too few") << 5 << 1 << 0 << 5 << 2 << 0;
    QTest::newRow("shown negative") << 5 << INT_MIN << -1 << 5 << 2 << -1;
    // Position 3 is one past the last of three shown choices, 0 to 2, so it is dropped and not
    // moved to 2.
    QTest::newRow("none at shown") << 5 << 3 << 3 << 5 << 3 << -1;
    QTest::newRow("none far off") << 5 << 3 << 1000 << 5 << 3 << -1;
    QTest::newRow("none negative") << 5 << 3 << -7 << 5 << 3 << -1;
}

void TestQuestions::baseRecordClampsCounts()
{
    QFETCH(int, available);
    QFETCH(int, shown);
    QFETCH(int, none);
    BaseFields f;
    f.available = available;
    f.shown = shown;
    f.noneOfThese = none;
    BareQuestion q;
    LoadInto(Store([&](CArchive& ar) { WriteBase(ar, 4, f); }), q);
    QTEST(q.GetAvailableChoices(), "wantAvailable");
    QTEST(q.GetShownChoices(), "wantShown");
    QTEST(q.GetNoneOfThesePosition(), "wantNone");
}

void TestQuestions::damagedRecordsNeverCrash()
{
    // Every cut of a full record either loads with sane counts or raises an archive error.
    std::unique_ptr<MExpQuestion> source(FiveChoices(1));
    source->SetShownChoices(3);
    const QByteArray full = Store([&](CArchive& ar) {
        WriteBase(ar, 4, BaseFields());
        WriteExp(ar, 4, 1, true);
    });
    // Starts with an empty record. Most fields are four bytes long, so steps of three make the
    // cuts fall inside fields as well as between them.
    for (int cut = 0; cut < full.size(); cut += 3) {
        // A new question for each cut, so nothing from an earlier partial load can hide a bad
        // value.
        MExpQuestion q;
        try {
            LoadInto(full.left(cut), q);
        } catch (const MException&) {
            continue;
        }
        QVERIFY(q.GetAvailableChoices() >= 2 && q.GetAvailableChoices() <= 5);
        QVERIFY(q.GetShownChoices() >= 2 && q.GetShownChoices() <= q.GetAvailableChoices());
        QVERIFY(q.GetCorrectChoice() >= 0 && q.GetCorrectChoice() < q.GetShownChoices());
        // The shuffle works from the loaded counts and correct index, so it is run here to show
        // that it copes with whatever a shortened record left behind.
        q.ScrambleChoices(0);
    }
}

void TestQuestions::createdByName()
{
    CRuntimeClass* record = ClassRegistry::FromName("MExpQuestion");
    QVERIFY(record);
    // The registered class record names CObject as the base and has schema 1. That schema is
    // separate from the schema numbers the question writes into its own record.
    QCOMPARE(record->BaseClassName(), CString("CObject"));
    QCOMPARE(record->Schema(), 1);
    // The caller owns the created object.
    std::unique_ptr<CObject> object(record->CreateObject());
    auto* q = dynamic_cast<MExpQuestion*>(object.get());
    QVERIFY(q);
    // A fresh question and its choices each hold the number 0 and are not empty lists, which
    // matters to the duplicate checks in setChoiceRefuses.
    QVERIFY(q->GetQuestionList().IsEqual(Row(0)));
    for (int k = 0; k < 5; ++k) {
        MMathList choice;
        QCOMPARE(q->GetChoice(k, choice), 1);
        QVERIFY(choice.IsEqual(Row(0)));
    }
    QCOMPARE(q->GetCorrectChoice(), 0);
    QVERIFY(!q->GetNumberLine());
    QVERIFY(!q->IsShapeAlwaysShown() && !q->IsAnswerTextWithShape());
    QVERIFY(!q->IsInvalid());
}

void TestQuestions::setChoiceRefuses()
{
    MExpQuestion q;
    QCOMPARE(q.SetChoice(5, Row(1), false), 0);
    QCOMPARE(q.SetChoice(-1, Row(1), false), 0);
    MMathList out;
    QCOMPARE(q.GetChoice(5, out), 0);
    QCOMPARE(q.SetChoice(0, Row(1), true), 1);
    QCOMPARE(q.SetChoice(1, Row(2), false), 1);
    QCOMPARE(q.SetChoice(2, Row(1), false), 0);  // equal to choice 0
    // The refused choice must keep what it had, the initial 0.
    q.GetChoice(2, out);
    QVERIFY(out.IsEqual(Row(0)));
    // This setter skips the page fitting but still refuses duplicates: Row(2) is already choice 1.
    QCOMPARE(q.SetChoiceNoFit(2, Row(2), false), 0);
    // The unchecked setter stores the duplicate of choice 0 that SetChoice refused above.
    QCOMPARE(q.SetChoiceUnchecked(2, Row(1), false), 1);
    q.GetChoice(2, out);
    QVERIFY(out.IsEqual(Row(1)));
    // Only earlier choices count: a later equal one does not block.
    QCOMPARE(q.SetChoice(1, Row(0), false), 1);
    // Marking choice 3 as correct takes the mark away from choice 0.
    QCOMPARE(q.SetChoiceObject(3, MMathObject(MExpression(3)), true), 1);
    QCOMPARE(q.GetCorrectChoice(), 3);
    QCOMPARE(q.SetChoiceObject(4, MMathObject(MExpression(3)), false), 0);
    // By value: lists of equal hash are duplicates.
    QCOMPARE(q.SetChoiceIfDistinctValue(4, Row(3), false), 0);
    QCOMPARE(q.SetChoiceIfDistinctValue(4, Row(44), false), 1);
}

void TestQuestions::shownChoicesKeepCorrectContent()
{
    const int count = PropertyCount(300);
    for (int seed = 1; seed <= count; ++seed) {
        std::srand(unsigned(seed));
        // Cycles the correct choice through 0 to 4 while the shown count below cycles through 2 to
        // 5. Seed 4 gives correct choice 4 with 2 shown, so the answer has to be brought in among
        // the first two.
        const int correct = seed % 5;
        std::unique_ptr<MExpQuestion> q(FiveChoices(correct));
        const MMathList answer = CorrectContent(*q);
        const int n = 2 + seed % 4;
        QCOMPARE(q->SetShownChoices(n), 1);
        QVERIFY2(q->GetCorrectChoice() < n, qPrintable(QString("seed %1").arg(seed)));
        QVERIFY(CorrectContent(*q).IsEqual(answer));
        // A refused count comes after the checks and must return 0 whatever the state of the
        // question.
        QCOMPARE(q->SetShownChoices(1), 0);
    }
}

void TestQuestions::scrambleKeepsCorrectAmongShown()
{
    const int count = PropertyCount(300);
    for (int seed = 1; seed <= count; ++seed) {
        std::srand(unsigned(seed));
        std::unique_ptr<MExpQuestion> q(FiveChoices(0));
        const int n = 2 + seed % 4;
        q->SetShownChoices(n);
        const MMathList answer = CorrectContent(*q);
        // Holds the contents beyond the shown count. With n = 5 nothing is hidden and the loops
        // over it do no work.
        MMathList hidden[5];
        for (int k = n; k < 5; ++k)
            q->GetChoice(k, hidden[k]);
        for (int round = 0; round < 3; ++round) {
            // The rounds pass 0, 1 and 0, so both values of the argument are tried and each
            // shuffle starts from the result of the one before.
            q->ScrambleChoices(round % 2);
            QVERIFY2(q->GetCorrectChoice() < n, qPrintable(QString("seed %1").arg(seed)));
            QVERIFY(CorrectContent(*q).IsEqual(answer));
        }
        for (int k = n; k < 5; ++k) {
            MMathList now;
            q->GetChoice(k, now);
            QVERIFY(now.IsEqual(hidden[k]));  // choices beyond the shown ones keep their places
        }
    }
}

void TestQuestions::scrambleAlwaysMovesWithPreference()
{
    MPreferences* prefs = MPreferences::Current();
    const int32_t saved = prefs->m_scramble;
    // With this preference on, a shuffle must move the correct choice each time. At least two
    // choices are shown, so there is always another place for it.
    prefs->m_scramble = 1;
    const int count = PropertyCount(200);
    for (int seed = 1; seed <= count; ++seed) {
        std::srand(unsigned(seed));
        std::unique_ptr<MExpQuestion> q(FiveChoices(0));
        q->SetShownChoices(2 + seed % 4);
        const int before = q->GetCorrectChoice();
        q->ScrambleChoices(0);
        QVERIFY(q->GetCorrectChoice() != before);
    }
    // The preferences object is shared, so the earlier value goes back for the tests that follow.
    prefs->m_scramble = saved;
}

void TestQuestions::noneOfTheseFollowsItsChoice()
{
    const int count = PropertyCount(200);
    for (int seed = 1; seed <= count; ++seed) {
        std::srand(unsigned(seed));
        // The correct choice stays within 0 to 3, so it is already among the four choices shown by
        // the next line.
        std::unique_ptr<MExpQuestion> q(FiveChoices(seed % 4));
        q->SetShownChoices(4);
        q->ChooseNoneOfThesePosition();
        const int p = q->GetNoneOfThesePosition();
        QVERIFY(p >= 0 && p < 4);
        // The mark is an index, so its content is remembered: after the shuffle the index may
        // differ but must lead to the same content.
        MMathList marked;
        q->GetChoice(p, marked);
        q->ScrambleChoices(seed % 2);
        MMathList now;
        q->GetChoice(q->GetNoneOfThesePosition(), now);
        QVERIFY(now.IsEqual(marked));
    }
}

void TestQuestions::recordRoundTripsEveryPart()
{
    // Every part this build holds: base fields, question row, choices, number line, alternative
    // answer and both flags.
    const QByteArray bytes = Store([&](CArchive& ar) {
        // The default fields are in range with each other (3 shown, correct 1, marked 2), so
        // loading has nothing to mend and the stored bytes can match exactly.
        WriteBase(ar, 4, BaseFields());
        WriteExp(ar, 4, 1, true);
    });
    MExpQuestion q;
    LoadInto(bytes, q);
    QVERIFY(q.GetNumberLine());
    QCOMPARE(q.GetNumberLine()->GetMin(), -5);
    QVERIFY(q.GetAlternativeAnswer().IsEqual(TextRow("other")));
    QVERIFY(q.IsAnswerTextWithShape());
    QCOMPARE(q.GetCorrectChoice(), 1);
    QCOMPARE(q.GetNoneOfThesePosition(), 2);
    QVERIFY(q.GetQuestionList().IsEqual(TextRow("Find it.")));
    QCOMPARE(StoredRecord(q), bytes);

    // And through the archive's class tags, as a question set stores its questions.
    std::unique_ptr<MExpQuestion> copy(new MExpQuestion(q));
    // WriteObject puts the class in front of the record, and reading it back creates the object by
    // that class. This covers the path through the registry that LoadInto skips.
    const QByteArray tagged = Store([&](CArchive& ar) { ar.WriteObject(copy.get()); });
    CObject* read = nullptr;
    Load(tagged, [&](CArchive& ar) { read = ar.ReadObject(nullptr); });
    // The object read belongs to the caller. Taking it over before the cast lets it be freed even
    // when the check on the type fails.
    std::unique_ptr<CObject> owned(read);
    auto* back = dynamic_cast<MExpQuestion*>(read);
    QVERIFY(back);
    QCOMPARE(StoredRecord(*back), bytes);
}

void TestQuestions::recordSchemas_data()
{
    QTest::addColumn<int>("schema");
    QTest::newRow("schema 1") << 1;
    QTest::newRow("schema 2") << 2;
    QTest::newRow("schema 3") << 3;
    QTest::newRow("schema 4") << 4;
}

void TestQuestions::recordSchemas()
{
    QFETCH(int, schema);
    MExpQuestion q;
    LoadInto(Store([&](CArchive& ar) {
                 WriteBase(ar, schema, BaseFields());
                 WriteExp(ar, schema, 2, false);
             }),
             q);
    QCOMPARE(q.GetCorrectChoice(), 2);
    MMathList choice;
    q.GetChoice(4, choice);
    QVERIFY(choice.IsEqual(Row(14)));
    QVERIFY(!q.GetNumberLine());
    QVERIFY(!q.IsShapeAlwaysShown());
    QCOMPARE(q.IsAnswerTextWithShape(), schema >= 4);
    QCOMPARE(q.GetAlternativeAnswer().GetCount(), schema >= 3 ? 1 : 0);
    // A loaded question must be measured again before its size can be used.
    QVERIFY(!q.IsLayoutValid());

    MExpQuestion future;
    QVERIFY_EXCEPTION_THROWN(LoadInto(Store([&](CArchive& ar) {
                                          // The base part keeps the known schema 4, so the refusal
                                          // can only come from the 5 in the math part.
                                          WriteBase(ar, 4, BaseFields());
                                          WriteExp(ar, 5, 0, false);
                                      }),
                                      future),
                             MLoadingFutureVersionException);
}

void TestQuestions::recordMendsCorrectChoice_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("none");
    QTest::addColumn<int>("wantCorrect");
    QTest::addColumn<int>("wantNone");
    QTest::newRow("in range") << 3 << 1 << 2 << 1 << 2;
    // Index 3 is the first one hidden when 3 are shown. The correct choice changes places with the
    // last shown one and ends at 2, still holding Row(13).
    QTest::newRow("at shown") << 3 << 3 << 0 << 2 << 0;
    QTest::newRow("beyond shown") << 2 << 4 << 0 << 1 << 0;
    // The marked choice that gives way to the correct one leaves the shown choices with its mark.
    QTest::newRow("swapped with the marked choice") << 3 << 4 << 2 << 2 << -1;
}

void TestQuestions::recordMendsCorrectChoice()
{
    QFETCH(int, shown);
    QFETCH(int, correct);
    QFETCH(int, none);
    BaseFields f;
    // All five choices are available, so only the shown count decides which correct indexes need
    // mending.
    f.available = 5;
    f.shown = shown;
    f.noneOfThese = none;
    MExpQuestion q;
    LoadInto(Store([&](CArchive& ar) {
                 WriteBase(ar, 4, f);
                 WriteExp(ar, 4, correct, false);
             }),
             q);
    QTEST(q.GetCorrectChoice(), "wantCorrect");
    QTEST(q.GetNoneOfThesePosition(), "wantNone");
    // The mended index must lead to the content the record called correct, Row(10 + correct), and
    // not to what stood in that place before.
    QVERIFY(CorrectContent(q).IsEqual(Row(10 + correct)));
    // The shuffle ends and keeps the answer among the shown choices.
    MPreferences::Current()->m_scramble = 1;
    q.ScrambleChoices(0);
    QVERIFY(q.GetCorrectChoice() < shown);
    QVERIFY(CorrectContent(q).IsEqual(Row(10 + correct)));
}

void TestQuestions::recordRefusesCorrectOutsideChoices()
{
    // A correct index that is only hidden can be mended, but one outside 0 to 4 names no stored
    // choice, so the load has to fail.
    for (int correct : {5, -1, INT_MAX}) {
        MExpQuestion q;
        QVERIFY_EXCEPTION_THROWN(LoadInto(Store([&](CArchive& ar) {
                                              WriteBase(ar, 4, BaseFields());
                                              WriteExp(ar, 4, correct, false);
                                          }),
                                          q),
                                 MArchiveException);
    }
}

void TestQuestions::choicesFitThePage()
{
    // Choices, one per line, taller than the usable page: the later ones give way, never the correct
    // one, and at least two stay.
    CString words;
    for (int i = 0; i < 60; ++i)
        words += "word ";
    for (int correct : {0, 3}) {
        MExpQuestion q;
        // Format and shown count are set first because SetChoice does the fitting as each choice
        // arrives.
        q.SetFormat(QuestionMultipleChoice);
        q.SetShownChoices(5);
        for (int k = 0; k < 5; ++k) {
            MMathList tall;
            // The index at the end makes the five texts different, so none is refused as a
            // duplicate.
            tall.SetMarkup(words + CString(QByteArray::number(k).constData()), 1500);
            // A choice that is too tall is still accepted; the fitting shows in the counts and not
            // in the return value.
            QCOMPARE(q.SetChoice(k, tall, k == correct), 1);
        }
        QVERIFY(q.GetAvailableChoices() < 5);
        QVERIFY(q.GetAvailableChoices() >= 2);
        // With correct choice 3 this and the check for fewer than five leave exactly four
        // available choices.
        QVERIFY(q.GetAvailableChoices() > correct);
        QVERIFY(q.GetShownChoices() <= q.GetAvailableChoices());
        QVERIFY(q.GetCorrectChoice() < q.GetShownChoices());
    }

    // Short choices fit; the space after shrinks to what the page leaves.
    MExpQuestion small;
    small.SetFormat(QuestionMultipleChoice);
    // Far more than a page holds, so the fitting must cut it to below the usable height while
    // still leaving some space.
    small.SetSpaceAfter(100000);
    for (int k = 0; k < 5; ++k)
        small.SetChoice(k, Row(k + 1), k == 0);
    QCOMPARE(small.GetAvailableChoices(), 5);
    QVERIFY(small.GetSpaceAfter() < MDocument::Current()->GetUsableSize().y);
    QVERIFY(small.GetSpaceAfter() > 0);
}

void TestQuestions::texts()
{
    MExpQuestion q;
    q.SetQuestion(TextRow("What is it?"));
    q.SetChoice(0, Row(4), true);
    QCOMPARE(q.GetChoiceText(5), CString("Internal error 75"));
    QCOMPARE(q.GetChoiceText(-1), CString("Internal error 75"));
    QCOMPARE(q.GetChoiceText(0), Row(4).ToText());
    q.SetAvailableChoices(3);
    // Index 3 is legal but lies beyond the three available choices. It gives an empty text and not
    // the error text, even though the choice itself still holds 0.
    QVERIFY(q.GetChoiceText(3).IsEmpty());
    QCOMPARE(q.GetQuestionText(), TextRow("What is it?").ToText());
    QVERIFY(q.IsEditableAsText());
    QVERIFY(q.GetAnswerList().IsEqual(Row(4)));
    QVERIFY(!q.CorrectChoiceHasGraph());
    // -1 stands for no number line in the correct choice.
    QCOMPARE(q.CorrectChoiceNumberLineIndex(), -1);
}

void TestQuestions::copyingContent()
{
    MExpQuestion source;
    LoadInto(Store([&](CArchive& ar) {
                 WriteBase(ar, 4, BaseFields());
                 WriteExp(ar, 4, 1, true);
             }),
             source);
    MExpQuestion copy(source);
    QCOMPARE(StoredRecord(copy), StoredRecord(source));
    // Different pointers show that the copy has a number line of its own, so the two questions can
    // be changed and destroyed independently.
    QVERIFY(copy.GetNumberLine() != source.GetNumberLine());
    MExpQuestion target;
    target.CopyFrom(source);
    // Copying a question onto itself must change nothing. Code that freed the target's content
    // before reading the source would lose it here.
    target.CopyFrom(target);
    QCOMPARE(StoredRecord(target), StoredRecord(source));
}

void TestQuestions::layoutArrangements()
{
    MDocument::Current()->SetNumColumns(2);
    // A tiny image is enough, since the test looks only at the returned sizes and never at the
    // pixels.
    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);

    std::unique_ptr<MExpQuestion> q(FiveChoices(0));
    q->SetFormat(QuestionMultipleChoice);
    q->SetShownChoices(5);
    q->SetSpaceAfter(0);
    q->SetNumber(1);
    // Half a page is too narrow for five choices in a row: three and two are lower than 2-2-1.
    const CPoint grid = q->PrintQuestion(&painter, CPoint(0, 0), true, true, false);
    QVERIFY(q->IsLayoutValid());
    QVERIFY(grid.x >= 4320);
    const CPoint compact = q->PrintQuestion(&painter, CPoint(0, 0), true, true, true);
    // Three and two make two rows of choices, while 2-2-1 makes three, so the compact form is
    // taller.
    QVERIFY(compact.y > grid.y);
    QCOMPARE(q->GetCachedSize(), grid);  // force-compact leaves the cache alone
    // Across the page they fit in one row; force-compact still gives 2-2-1.
    MDocument::Current()->SetNumColumns(1);
    // A valid layout answers with its cached size, so without this call the next one would return
    // the size measured for two columns.
    q->InvalidateLayout();
    const CPoint row = q->PrintQuestion(&painter, CPoint(0, 0), true, true, false);
    QVERIFY(row.y < grid.y);
    QVERIFY(row.x >= 10080);
    // The compact height is the same in either column setting, and it is measured even though the
    // layout is valid again.
    QCOMPARE(q->PrintQuestion(&painter, CPoint(0, 0), true, true, true).y, compact.y);
    MDocument::Current()->SetNumColumns(2);

    // Wide choices: one per line, taller still.
    CString wide;
    for (int i = 0; i < 12; ++i)
        wide += "choice ";
    std::unique_ptr<MExpQuestion> w(new MExpQuestion);
    w->SetFormat(QuestionMultipleChoice);
    for (int k = 0; k < 5; ++k)
        w->SetChoiceNoFit(k, TextRow((wide + CString(QByteArray::number(k).constData())).GetString()), k == 0);
    w->SetShownChoices(5);
    w->SetSpaceAfter(0);
    const CPoint lines = w->PrintQuestion(&painter, CPoint(0, 0), true, true, false);
    // One per line makes five rows against the three of the compact form, and these are the same
    // five choices in number.
    QVERIFY(lines.y > compact.y);

    // A valid layout answers with its cached size.
    q->SetCachedSize(CPoint(1234, 567));
    QCOMPARE(q->PrintQuestion(&painter, CPoint(0, 0), true, true, false), CPoint(1234, 567));
    QCOMPARE(q->PrintQuestion(&painter, CPoint(0, 0), false, true, false), CPoint(1234, 567));

}

void TestQuestions::answerEntries()
{
    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    MExpQuestion q;
    q.SetNumbered(false);
    const CPoint unnumbered = q.PrintAnswer(&painter, CPoint(0, 0), true);
    // An entry without a number gets the stars in its place, and its width is raised to the
    // minimum of 2592.
    QCOMPARE(unnumbered.x, 2592);  // "***" is narrower than the minimum
    QVERIFY(unnumbered.y > 0);
    q.SetNumbered(true);
    q.SetNumber(12);
    q.SetFormat(QuestionFreeResponse);
    CString longAnswer;
    for (int i = 0; i < 20; ++i)
        longAnswer += "long ";
    q.SetChoice(0, TextRow(longAnswer.GetString()), true);
    // Twenty words make the entry wider than the minimum, which shows that 2592 is a lower limit
    // and not a fixed width.
    const CPoint free = q.PrintAnswer(&painter, CPoint(0, 0), true);
    QVERIFY(free.x > 2592);
}

void TestQuestions::writePictures()
{
    // Pictures for checking by eye: one row, the two grids, one per line, and a free-response
    // question with its red answer.
    const QString folder = QCoreApplication::applicationDirPath();
    // Takes the question by reference and turns its answers on, and that setting stays on the
    // question after the call.
    auto picture = [&](MExpQuestion& q, bool compact, const QString& name) {
        QImage image(1000, 500, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PreparePainter(&painter, 0, 1.0);
        q.SetAnswersShown(true);
        q.PrintQuestion(&painter, CPoint(200, -200), false, true, compact);
        // Painting has to end before the image is saved, so that the painter no longer holds it.
        painter.end();
        const QString path = folder + "/question-" + name + ".png";
        // Inside the lambda a failed check returns only from the lambda. The test is still marked
        // as failed, but the remaining pictures are written.
        QVERIFY(image.save(path));
        qInfo("question picture: %s", qPrintable(path));
    };
    std::unique_ptr<MExpQuestion> q(FiveChoices(2));
    q->SetQuestion(TextRow("Pick the value."));
    q->SetFormat(QuestionMultipleChoice);
    q->SetNumber(3);
    q->SetShownChoices(5);
    MDocument::Current()->SetNumColumns(1);
    picture(*q, false, "one-row");
    MDocument::Current()->SetNumColumns(2);
    picture(*q, false, "grid-3-2");
    picture(*q, true, "grid-2-2-1");
    CString wide;
    for (int i = 0; i < 12; ++i)
        wide += "choice ";
    for (int k = 0; k < 5; ++k)
        q->SetChoiceNoFit(k, TextRow((wide + CString(QByteArray::number(k).constData())).GetString()), k == 2);
    picture(*q, false, "one-per-line");
    std::unique_ptr<MExpQuestion> free(new MExpQuestion);
    free->SetQuestion(TextRow("Solve for the value."));
    free->SetChoice(0, Row(42), true);
    free->SetFormat(QuestionFreeResponse);
    free->SetNumber(4);
    free->SetSpaceAfter(1440);
    picture(*free, false, "free-response");
}

} // namespace QuestionsTest

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp file;
// without it the class would have no meta-object and its slots could not be found.
WS_TEST_MAIN(QuestionsTest::TestQuestions)
#include "tst_Questions.moc"
