// Tests of the custom question set without its editor: the record's archive form and older schemas,
// repairs and damaged records, the question it makes, its signature, and the question format.
#include "TestMain.h"
#include "ArchiveBuffers.h"
#include "CapturedLog.h"

#include "MCustomQuestionGenerator.h"
#include "MCustomQuestionRecord.h"
#include "MExpQuestion.h"

#include "MUserGraphElement.h"

#include "MMathList.h"

#include "DeepCopy.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace MCustomQuestionGeneratorTest {

// The tests compare these bytes instead of fields, which covers the whole stored form at once.
QByteArray RecordBytes(const MCustomQuestionRecord& record)
{
    return Store([&](CArchive& ar) { record.Store(ar); });
}

// Lets whatever Load() throws pass through to the caller; the tests of damaged and future records
// rely on it.
void ReadRecord(MCustomQuestionRecord& record, const QByteArray& bytes)
{
    Load(bytes, [&](CArchive& ar) { record.Load(ar); });
}

// A record of an older schema or with a chosen index, written as those programs wrote it.
QByteArray OldRecord(int32_t schema, int32_t correct, int32_t wrapping)
{
    // The layout is schema, multiple-choice flag (1 here), index of the correct entry, question
    // text and five entry texts. Schema 1 ends there; schema 2 adds the wrapping value, so that
    // argument is ignored for schema 1.
    return Store([&](CArchive& ar) {
        ar.WriteInt32(schema);
        ar.WriteInt32(1);
        ar.WriteInt32(correct);
        ar.WriteString("Which?");
        for (const char* t : {"t0", "t1", "t2", "t3", "t4"})
            ar.WriteString(t);
        if (schema >= 2)
            ar.WriteInt32(wrapping);
    });
}

// Entry 0 is the answer and 1 to 4 are choices A to D, the order used by the tables in these
// tests.
QStringList Entries(const MCustomQuestionRecord& r)
{
    QStringList texts;
    for (int e = 0; e < 5; ++e)
        texts << QString(r.EntryText(e).ToQString());
    return texts;
}

// A schema-3 record whose stored index is k; entry i has the text "t<i>" and, for odd i, a graph.
QByteArray RotatedRecord(int32_t k)
{
    MCustomQuestionRecord r;
    for (int e = 0; e < 5; ++e) {
        r.EntryText(e) = CString(QString("t%1").arg(e));
        // Gives entries 1 and 3 a graph, so a graph that fails to move with its text shows up.
        r.EntryHasGraph(e) = e % 2;
        r.EntryGraph(e).belowText = 0;
        auto* command = new MUserGraphElement;
        // The command carries the entry's number, which makes the graphs distinguishable after a
        // move.
        command->SetCommand(CString(QString("x + %1").arg(e)));
        r.EntryGraph(e).elements.Add(command);
    }
    // Saving writes the index as 0, so another index has to be patched into the finished bytes.
    QByteArray bytes = RecordBytes(r);
    // Item 3, the stored index, follows the schema and the format flag.
    QByteArray index;
    // Four bytes, lowest first, as the archive stores an int32. For k = -1 all four are 0xFF.
    index.append(char(k & 0xFF)).append(char((k >> 8) & 0xFF)).append(char((k >> 16) & 0xFF)).append(char((k >> 24) & 0xFF));
    bytes.replace(8, 4, index);
    return bytes;
}

QString ChoiceText(const MExpQuestion& q, int i)
{
    MMathList choice;
    q.GetChoice(i, choice);
    return choice.ToText().ToQString();
}

// The texts of the shown choices, in order.
QStringList Shown(const MExpQuestion& q)
{
    QStringList texts;
    // Stops at the shown count, which can be lower than the number of choices the question has:
    // four of five when the preference is 4.
    for (int i = 0; i < q.GetShownChoices(); ++i)
        texts << ChoiceText(q, i);
    return texts;
}

class TestMCustomQuestionGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructedSet();
    void recordsRoundTrip();
    void olderSchemasLoad_data();
    void olderSchemasLoad();
    void futureSchemaIsRefused();
    void storedIndexBecomesTheAnswer_data();
    void storedIndexBecomesTheAnswer();
    void damagedRecordsKeepTheRecord();
    void flagsAreRepaired();
    void cloneHasNoLastModifiedTime();
    void createQuestion_data();
    void createQuestion();
    void signatureFollowsTheText_data();
    void signatureFollowsTheText();
    void shuffledWithoutEditor();
    void questionFormat_data();
    void questionFormat();
};

void TestMCustomQuestionGenerator::init()
{
    // QtTest calls init() before each test and each data row, so the number of choices set by
    // createQuestion() doesn't leak into the next one.
    MPreferences::Current()->SetDefaults();
}

void TestMCustomQuestionGenerator::constructedSet()
{
    MCustomQuestionGenerator set;
    QCOMPARE(set.GetDescription(), CString("Custom Question"));
    QVERIFY(set.GetDefaultDirections().IsEmpty());
    QCOMPARE(set.GetRuntimeClass()->ClassName(), CString("MCustomQuestionGenerator"));
    // No editor was handed in here: the set still makes its question from its own record.
    QVERIFY(!set.Editor());
    // Compares addresses: without an editor the working record is the set's own record, not a
    // copy.
    QCOMPARE(&set.WorkingRecord(), &set.Record());
}

void TestMCustomQuestionGenerator::recordsRoundTrip()
{
    // The whole set: common fields, then the record; a default one reads back to the same bytes.
    MCustomQuestionGenerator set;
    const QByteArray once = Store([&](CArchive& ar) { set.Serialize(ar); });
    MCustomQuestionGenerator read;
    Load(once, [&](CArchive& ar) { read.Serialize(ar); });
    QCOMPARE(Store([&](CArchive& ar) { read.Serialize(ar); }), once);

    // Schema 3, the format, index 0 and the texts first.
    const QByteArray record = RecordBytes(MCustomQuestionRecord());
    // Three int32 values, lowest byte first: schema 3, multipleChoice 0 and index 0.
    QCOMPARE(record.left(12), QByteArray("\3\0\0\0\0\0\0\0\0\0\0\0", 12));
    // The record is the last thing a set writes, after the common fields.
    QVERIFY(once.endsWith(record));

    MCustomQuestionRecord full;
    full.multipleChoice = 1;
    full.questionText = "Solve [x^2 = 4].";
    full.answerText = "[x = 2]";
    full.choiceBText = "none";
    full.wrapping = 1;
    full.questionHasGraph = 1;
    full.questionGraph.partOfQuestion = 0;
    full.choiceCHasGraph = 1;
    full.choiceCGraph.belowText = 0;
    full.choiceCGraph.settings.SetRanges(-2, 3, -4, 5);
    const QByteArray fullBytes = RecordBytes(full);
    MCustomQuestionRecord back;
    ReadRecord(back, fullBytes);
    // Equal bytes alone would also result if a field were skipped both in storing and in loading,
    // so some fields are checked by value as well.
    QCOMPARE(RecordBytes(back), fullBytes);
    QCOMPARE(back.questionText, full.questionText);
    QCOMPARE(back.choiceCGraph.settings.xMax, 3);
    QCOMPARE(back.questionGraph.partOfQuestion, 0);
}

void TestMCustomQuestionGenerator::olderSchemasLoad_data()
{
    QTest::addColumn<int>("schema");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("wrapping");
    // Schema 1 has no wrapping value in its data, so the 0 in this row is not written and loading
    // must supply 1.
    QTest::newRow("schema 1: whole page") << 1 << 0 << 1;
    QTest::newRow("schema 2: half page") << 2 << 0 << 0;
    QTest::newRow("schema 2: whole page") << 2 << 1 << 1;
}

void TestMCustomQuestionGenerator::olderSchemasLoad()
{
    QFETCH(int, schema);
    QFETCH(int, stored);
    QFETCH(int, wrapping);
    MCustomQuestionRecord r;
    // Set beforehand, so the zeros checked below prove that loading clears the flags and not
    // merely that they were never set.
    r.questionHasGraph = 1;
    r.answerHasGraph = 1;
    ReadRecord(r, OldRecord(schema, 0, stored));
    QCOMPARE(r.wrapping, wrapping);
    QCOMPARE(r.multipleChoice, 1);
    QCOMPARE(r.questionText, CString("Which?"));
    QCOMPARE(Entries(r), QStringList({"t0", "t1", "t2", "t3", "t4"}));
    // No graphs before schema 3.
    QCOMPARE(r.questionHasGraph, 0);
    for (int e = 0; e < 5; ++e)
        QCOMPARE(r.EntryHasGraph(e), 0);
}

void TestMCustomQuestionGenerator::futureSchemaIsRefused()
{
    MCustomQuestionRecord r;
    r.questionText = "kept";
    QByteArray bytes = RecordBytes(MCustomQuestionRecord());
    // Changes the lowest byte of the schema number, turning 3 into 4; the rest remains a valid
    // schema-3 record.
    bytes[0] = 4;
    bool refused = false;
    try {
        ReadRecord(r, bytes);
    } catch (const MLoadingFutureVersionException&) {
        refused = true;
    }
    QVERIFY(refused);
    // The refusal must come before anything in the target is overwritten.
    QCOMPARE(r.questionText, CString("kept"));
}

void TestMCustomQuestionGenerator::storedIndexBecomesTheAnswer_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("0") << 0 << QStringList({"t0", "t1", "t2", "t3", "t4"});
    QTest::newRow("1") << 1 << QStringList({"t1", "t0", "t2", "t3", "t4"});
    // Entry 2 moves to the front and the others close up in their old order, t0, t1, t3, t4; it is
    // not a swap of two entries.
    QTest::newRow("2") << 2 << QStringList({"t2", "t0", "t1", "t3", "t4"});
    QTest::newRow("4") << 4 << QStringList({"t4", "t0", "t1", "t2", "t3"});
    // No answer named: t0 to t3 are the choices and t4 goes.
    QTest::newRow("5") << 5 << QStringList({"", "t0", "t1", "t2", "t3"});
    QTest::newRow("-1") << -1 << QStringList({"", "t0", "t1", "t2", "t3"});
}

void TestMCustomQuestionGenerator::storedIndexBecomesTheAnswer()
{
    QFETCH(int, stored);
    QFETCH(QStringList, entries);
    // Created before the record is read, since the complaint about the index is logged during
    // loading.
    CapturedLog log;
    MCustomQuestionRecord r;
    ReadRecord(r, RotatedRecord(stored));
    QCOMPARE(Entries(r), entries);
    // Flags and graphs travel with their texts.
    for (int e = 0; e < 5; ++e) {
        const QString text = entries[e];
        // Recovers the original position from the text, "t3" giving 3; an empty text marks the
        // blank answer, which came from no entry.
        const int from = text.isEmpty() ? -1 : text.mid(1).toInt();
        QCOMPARE(r.EntryHasGraph(e), from < 0 ? 0 : from % 2);
        // The blank answer must have the elements of a freshly made choice graph, not those of an
        // entry that was moved or dropped.
        QCOMPARE(r.EntryGraph(e).elements.GetCount(),
                 from < 0 ? MUserChoiceGraph().elements.GetCount() : 1);
        if (from >= 0)
            QCOMPARE(r.EntryGraph(e).elements.GetAt(0)->GetCommand(), CString(QString("x + %1").arg(from)));
    }
    // Indexes 0 to 4 are ordinary data and are not logged; only the ones outside are reported.
    QCOMPARE(log.Text().contains("correct index"), stored < 0 || stored > 4);
}

void TestMCustomQuestionGenerator::damagedRecordsKeepTheRecord()
{
    MCustomQuestionRecord full;
    full.questionText = "A question";
    full.choiceDText = "D";
    // Adds a nested graph element, so that some cuts may also fall inside stored objects.
    full.questionGraph.questionElements.Add(new MUserGraphElement);
    const QByteArray bytes = RecordBytes(full);
    // Spreads about a hundred cuts over the record instead of trying each byte: 970 bytes would
    // give a step of 10 and 97 cuts. It starts with empty data and stops short of the full length,
    // so something is missing at each cut.
    for (int cut = 0; cut < bytes.size(); cut += std::max(1, int(bytes.size()) / 97)) {
        MCustomQuestionRecord target;
        target.questionText = "untouched";
        bool threw = false;
        try {
            ReadRecord(target, bytes.left(cut));
        } catch (const MException&) {
            threw = true;
        }
        QVERIFY2(threw, qPrintable(QString("cut at %1").arg(cut)));
        // Loading must be all or nothing: a failure part way through leaves the target's old text.
        QCOMPARE(target.questionText, CString("untouched"));
    }

    // A text length beyond the data is refused before anything is made of it.
    QByteArray huge = RecordBytes(MCustomQuestionRecord());
    // Keeps the three leading int32 values, so the next item read is the length of the question
    // text, here 0x7FFFFFFF with nothing behind it.
    huge.truncate(12);
    huge.append(QByteArray("\xFF\xFF\xFF\x7F", 4));
    MCustomQuestionRecord target;
    QVERIFY_EXCEPTION_THROWN(ReadRecord(target, huge), MException);
}

void TestMCustomQuestionGenerator::flagsAreRepaired()
{
    MCustomQuestionRecord r;
    QByteArray bytes = RecordBytes(r);
    bytes[4] = 5; // multipleChoice
    CapturedLog log;
    MCustomQuestionRecord read;
    ReadRecord(read, bytes);
    // A flag other than 0 or 1 is repaired and logged; the record isn't rejected for it.
    QCOMPARE(read.multipleChoice, 1);
    QVERIFY(log.Text().contains("Custom question"));
    QVERIFY(log.Text().contains("multipleChoice 5 -> 1"));

    // The wrapping choice of a schema-2 file.
    MCustomQuestionRecord old;
    // In the schema-2 layout the wrapping value is the last item, so -9 can be passed straight in.
    ReadRecord(old, OldRecord(2, 0, -9));
    QCOMPARE(old.wrapping, 1);
    QVERIFY(log.Text().contains("wrapping -9 -> 1"));
}

void TestMCustomQuestionGenerator::cloneHasNoLastModifiedTime()
{
    MCustomQuestionGenerator set;
    set.Record().questionText = "Q";
    // Set on the original, so a null time in the clone shows that the copy doesn't carry it.
    set.Record().lastModifiedDateTime = QDateTime::currentDateTime();
    std::unique_ptr<CObject> copy(CloneViaArchive(&set));
    auto* clone = dynamic_cast<MCustomQuestionGenerator*>(copy.get());
    QVERIFY(clone);
    QCOMPARE(clone->Record().questionText, CString("Q"));
    QVERIFY(clone->Record().lastModifiedDateTime.isNull());
}

void TestMCustomQuestionGenerator::createQuestion_data()
{
    QTest::addColumn<QStringList>("entries"); // answer, A, B, C, D; "#" attaches a graph to an empty text
    QTest::addColumn<int>("multipleChoice");
    QTest::addColumn<int>("numChoices");
    // 8 is multiple choice and 9 is free response.
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("available");
    QTest::addColumn<QStringList>("shown"); // sorted; empty for free response

    // Multiple choice is asked for, but without a choice beside the answer the question falls back
    // to free response.
    QTest::newRow("only the answer: free response")
        << QStringList({"7", "", "", "", ""}) << 1 << 4 << 9 << 5 << QStringList();
    QTest::newRow("nothing at all") << QStringList({"", "", "", "", ""}) << 1 << 4 << 9 << 5 << QStringList();
    // The count is 2, for a and b, but the blank answer takes one of the two shown places as a
    // single space, so b is left out.
    QTest::newRow("blank answer, A and B: B stored beyond the two")
        << QStringList({"", "a", "b", "", ""}) << 1 << 4 << 8 << 2 << QStringList({" ", "a"});
    // The preference limits what is shown, not what is available: 5 exist, and D is the one
    // dropped.
    QTest::newRow("five entries, four shown")
        << QStringList({"1", "2", "3", "4", "5"}) << 1 << 4 << 8 << 5 << QStringList({"1", "2", "3", "4"});
    QTest::newRow("five entries, five shown")
        << QStringList({"1", "2", "3", "4", "5"}) << 1 << 5 << 8 << 5 << QStringList({"1", "2", "3", "4", "5"});
    QTest::newRow("three entries, free response by choice")
        << QStringList({"1", "2", "3", "", ""}) << 0 << 4 << 9 << 3 << QStringList();
    // A refused duplicate is no choice: the question counts only what it stored, so no blank is printed.
    QTest::newRow("choice equal to the answer is not counted")
        << QStringList({"5", "5", "6", "7", ""}) << 1 << 4 << 8 << 3 << QStringList({"5", "6", "7"});
    // The repeated 2 is stored once, leaving 1, 2 and 3, so 3 are available although 5 may be
    // shown.
    QTest::newRow("two equal choices")
        << QStringList({"1", "2", "2", "2", "3"}) << 1 << 5 << 8 << 3 << QStringList({"1", "2", "3"});
    // The duplicate is refused, which leaves the answer alone and so gives free response, as in
    // the first row.
    QTest::newRow("only a duplicate besides the answer: free response")
        << QStringList({"x", "x", "", "", ""}) << 1 << 4 << 9 << 2 << QStringList();
    // The expected texts are left empty because the choice is a graph; createQuestion() checks its
    // structure instead.
    QTest::newRow("a graph with an empty text is present")
        << QStringList({"1", "#", "", "", ""}) << 1 << 4 << 8 << 2 << QStringList();
}

void TestMCustomQuestionGenerator::createQuestion()
{
    QFETCH(QStringList, entries);
    QFETCH(int, multipleChoice);
    QFETCH(int, numChoices);
    QFETCH(int, format);
    QFETCH(int, available);
    QFETCH(QStringList, shown);

    // The preference has to be set before CreateQuestion(), which uses it to decide how many
    // choices are shown.
    MPreferences::Current()->m_numChoices = numChoices;
    MCustomQuestionGenerator set;
    MCustomQuestionRecord& r = set.Record();
    r.multipleChoice = multipleChoice;
    r.questionText = "Pick one.";
    for (int e = 0; e < 5; ++e) {
        if (entries[e] == "#")
            r.EntryHasGraph(e) = 1;
        else
            r.EntryText(e) = CString(entries[e]);
    }
    // The place of the correct choice depends on std::rand(), so several fixed seeds give
    // different but repeatable orders.
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> made(set.CreateQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        QVERIFY(q);
        QCOMPARE(q->GetFormat(), format);
        QCOMPARE(q->GetAvailableChoices(), available);
        QCOMPARE(q->GetQuestionText(), CString("Pick one."));
        QCOMPARE(q->GetSignature(0), 50);
        if (format == 9) {
            // The answer is the correct choice whatever else there is.
            const QString answer = entries[0].isEmpty() ? QString(" ") : entries[0];
            QCOMPARE(ChoiceText(*q, q->GetCorrectChoice()), answer);
            continue;
        }
        if (!shown.isEmpty()) {
            QStringList texts = Shown(*q);
            // Sorted because the order depends on the seed; the row lists which texts are shown,
            // not where.
            texts.sort();
            QCOMPARE(texts, shown);
            QCOMPARE(q->GetShownChoices(), shown.size());
        }
        // The correct choice is the answer, somewhere among the shown ones.
        QVERIFY(q->GetCorrectChoice() < q->GetShownChoices());
        if (entries[0] != "")
            QCOMPARE(ChoiceText(*q, q->GetCorrectChoice()), entries[0]);
        if (entries[1] == "#") {
            MMathList graphChoice;
            // With two choices, at 0 and 1, one minus the correct index is the other one, which
            // holds the graph.
            q->GetChoice(1 - q->GetCorrectChoice(), graphChoice);
            QVERIFY(graphChoice.GetSingleVerticalList());
        }
    }
}

// With m the text length minus one, the expected positions equal 5 * i mod m for i from 1 to 6.
// For ten characters, m = 9 gives 5, 10 mod 9 = 1, 15 mod 9 = 6, then 2, 7 and 3.
void TestMCustomQuestionGenerator::signatureFollowsTheText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("characters");
    QTest::newRow("empty") << QByteArray() << QList<int>({0, 0, 0, 0, 0, 0});
    QTest::newRow("one character") << QByteArray("Q") << QList<int>({'Q', 0, 0, 0, 0, 0});
    // m = 9: positions 5, 1, 6, 2, 7, 3.
    QTest::newRow("ten characters") << QByteArray("abcdefghij") << QList<int>({'f', 'b', 'g', 'c', 'h', 'd'});
    // m = 6: positions 5, 4, 3, 2, 1, 0.
    QTest::newRow("bytes are signed") << QByteArray("\xC3\xA9\xC3\xA9\xC3\xA9z")
                                      << QList<int>({-87, -61, -87, -61, -87, -61});
}

void TestMCustomQuestionGenerator::signatureFollowsTheText()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, characters);
    MCustomQuestionGenerator set;
    // Passes the raw bytes with their length, so the signature is checked on bytes and not on
    // decoded characters.
    set.Record().questionText = CString(text.constData(), text.size());
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QList<int> got;
    // Starts at 1 because item 0 is not taken from the text; createQuestion() expects 50 there.
    for (int i = 1; i < 7; ++i)
        got << q->GetSignature(i);
    QCOMPARE(got, characters);
}

void TestMCustomQuestionGenerator::shuffledWithoutEditor()
{
    MCustomQuestionGenerator set;
    MCustomQuestionRecord& r = set.Record();
    r.multipleChoice = 1;
    r.answerText = "right";
    r.choiceAText = "wrong";
    r.choiceBText = "worse";
    QSet<int> places;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> made(set.CreateQuestion());
        places << static_cast<MExpQuestion*>(made.get())->GetCorrectChoice();
    }
    // Over 40 seeds the answer must turn up in each of the three places and in no fourth, so
    // shuffling works without an editor and covers just the entries present.
    QCOMPARE(places, QSet<int>({0, 1, 2}));
}

void TestMCustomQuestionGenerator::questionFormat_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("multipleChoice");
    QTest::newRow("free response always") << QStringList({"", "", "", "", ""}) << 9 << 9 << 0;
    QTest::newRow("multiple choice with choice C") << QStringList({"answer", "", "", "c", ""}) << 8 << 8 << 1;
    QTest::newRow("a choice graph is a choice") << QStringList({"", "", "", "", "#"}) << 8 << 8 << 1;
    // Asking for multiple choice isn't enough: without a choice beside the answer, both the
    // question and the record go to free response.
    QTest::newRow("the answer alone does not count") << QStringList({"answer", "", "", "", ""}) << 8 << 9 << 0;
    // 10 is neither format and is treated as free response, even though choice A is filled in.
    QTest::newRow("other values") << QStringList({"answer", "a", "", "", ""}) << 10 << 9 << 0;
}

void TestMCustomQuestionGenerator::questionFormat()
{
    QFETCH(QStringList, entries);
    QFETCH(int, asked);
    QFETCH(int, format);
    QFETCH(int, multipleChoice);
    MCustomQuestionGenerator set;
    MCustomQuestionRecord& r = set.Record();
    r.answerText = "answer";
    r.choiceAText = "a";
    r.multipleChoice = 1;
    // The question is made while the record still has an answer and choice A, before the entries
    // of the row are put in.
    set.AddQuestion(set.CreateQuestion());
    // Start from free response, with the entries of the row.
    set.SetQuestionFormat(9);
    for (int e = 0; e < 5; ++e) {
        // Only the record changes here, not the existing question, so the second call has to judge
        // by the record's present entries.
        r.EntryText(e) = entries[e] == "#" ? CString() : CString(entries[e]);
        r.EntryHasGraph(e) = entries[e] == "#" ? 1 : 0;
    }
    set.SetQuestionFormat(asked);
    // The question already in the set is changed too, not only the record that later questions are
    // made from.
    QCOMPARE(set.GetQuestionAt(0)->GetFormat(), format);
    QCOMPARE(r.multipleChoice, multipleChoice);
}

} // namespace MCustomQuestionGeneratorTest

WS_TEST_MAIN(MCustomQuestionGeneratorTest::TestMCustomQuestionGenerator)
#include "tst_MCustomQuestionGenerator.moc"
