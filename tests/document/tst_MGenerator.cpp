// Tests of the question set: format, numbering and lettering, order, list operations, title-casing, archive.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "CArchive.h"
#include "MArchiveException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MHeading.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"
#include "MSerializeHelper.h"
#include "OwnedObjectReads.h"
#include "PropertyScale.h"
#include "StandInTopic.h"

#include <QtCore/QSet>
#include <QtTest/QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

namespace MGeneratorTest {

// A set filled with n questions of signatures 1..n, numbered from start.
std::unique_ptr<StandInTopic> FilledSet(int n, int32_t start = 1)
{
    // The start number goes in before the first question because adding numbers each question from
    // it: with start 5, the first two accepted questions get 5 and 6. The set takes the raw
    // pointer from CreateQuestion as its own, so nothing here frees a question.
    auto set = std::make_unique<StandInTopic>();
    set->SetStartNumber(start);
    for (int i = 0; i < n; ++i)
        set->AddQuestion(set->CreateQuestion());
    return set;
}

QList<int32_t> Signatures(const MGenerator& set)
{
    // Reduces the set to the first signature value of each question in list order, so a test can
    // compare a whole arrangement in one step, such as {1, 3, 4, 5, 2, 6} after a move. Question
    // numbers play no part in it.
    QList<int32_t> values;
    for (int i = 0; i < set.GetQuestionCount(); ++i)
        values << set.GetQuestionAt(i)->GetSignature(0);
    return values;
}

QByteArray Letters(const MQuestion& q)
{
    // GetChoiceLetters fills exactly these five chars. The byte array is built with an explicit
    // length of 5, so no terminating zero is needed and none is looked for.
    char letters[5];
    q.GetChoiceLetters(letters);
    return QByteArray(letters, 5);
}

// Records each question the sets announce, reading it to show it is still alive.
struct RemovalRecorder
{
    RemovalRecorder()
    {
        // The hook is one static slot shared by all sets, and the lambda holds this recorder's
        // address. Reading the number through q makes the order matter: a set that freed the
        // question before announcing it would have freed memory read here.
        MGenerator::SetQuestionRemovalHook([this](const MGenerator& set, const MQuestion* q) {
            removed << q;
            numbers << q->GetNumber();
            Q_UNUSED(set);
        });
    }
    // The hook has to go when the recorder does, since the lambda would otherwise append to lists
    // that no longer exist the next time a set drops a question.
    ~RemovalRecorder() { MGenerator::SetQuestionRemovalHook(nullptr); }
    // Kept for comparing addresses only. The questions may be freed as soon as the hook returns,
    // so these pointers must not be followed later.
    QList<const MQuestion*> removed;
    QList<int32_t> numbers;
};

QByteArray StoreSet(const MGenerator& set)
{
    // WriteObject puts the class tag before the record, which is what lets LoadObject create the
    // right class without being told it. Calling Serialize directly would leave the tag out.
    return Store([&](CArchive& ar) { ar.WriteObject(&set); });
}

std::unique_ptr<CObject> LoadObject(const QByteArray& bytes)
{
    // Stays null when the archive yields no object, as with zero bytes. An exception from the read
    // passes through to the caller, which the refusal tests depend on.
    std::unique_ptr<CObject> object;
    // As an owner reads it: a set whose record is refused is freed.
    Load(bytes, [&](CArchive& ar) { object.reset(ReadOwnedObject(ar, nullptr)); });
    return object;
}

// Writes the body it is given under the stand-in topic's class tag.
class CraftedTopic : public StandInTopic
{
public:
    explicit CraftedTopic(std::function<void(CArchive&)> body)
        : m_body(std::move(body))
    {
    }
    // Replaces the whole record and does not call the base class, so a body must also write the
    // values that the topic itself keeps after the set's part.
    void Serialize(CArchive& ar) override { m_body(ar); }

private:
    std::function<void(CArchive&)> m_body;
};

QByteArray Crafted(const std::function<void(CArchive&)>& body)
{
    // The topic lives only for this call; the bytes returned are all that is left of it, so a body
    // may capture the caller's locals by reference.
    CraftedTopic topic(body);
    return StoreSet(topic);
}

// An older, flat body: start, directions, space, custom directions, use-custom, the description
// (schema 2 only), then the question list; then the topic's own record.
QByteArray FlatSet(int32_t schema, const QList<CObject*>& elements)
{
    // The values written here are the ones oldSchemas expects back: start number 4, space 600,
    // custom directions in use and, from the last integer, m_level 3. Changing one means changing
    // the other.
    return Crafted([&](CArchive& ar) {
        ar.WriteInt32(schema);
        ar.WriteInt32(4);
        ar.WriteString("Old directions.");
        ar.WriteInt32(600);
        ar.WriteString("Mine.");
        ar.WriteInt32(1);
        if (schema >= 2)
            ar.WriteString("old description");
        // The list only borrows its elements. Callers pass questions that a live set owns and even
        // a heading on the stack, so the elements have to outlive this call and must not be freed
        // through the list.
        CObList list;
        for (CObject* element : elements)
            list.AddTail(element);
        list.Serialize(ar);
        ar.WriteInt32(1);
        ar.WriteInt32(3);
    });
}

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table of rows for the slot it is named after, and init runs again before each test and
// each row.
class TestMGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void format_data();
    void format();
    void lettering_data();
    void lettering();
    void startNumber();
    void scramble();
    void moveSwapReplaceDelete();
    void addRefusesInvalidAndDuplicates();
    void removalIsAnnounced();
    void spaceAndSettings();
    void directions();
    void copyFrom();
    void titleCase_data();
    void titleCase();

    void roundTripIsByteIdentical();
    void oldSchemas_data();
    void oldSchemas();
    void futureSchemaRefused();
    void questionListOfOtherObjectsRefused();
    void truncatedRecordsRefused();
};

void TestMGenerator::init()
{
    // Preferences and the removal hook belong to the whole process. Without this reset the letters
    // that the lettering test stores would carry over into the tests that run after it.
    MPreferences::Current()->SetDefaults();
    MGenerator::SetQuestionRemovalHook(nullptr);
}

void TestMGenerator::format_data()
{
    // A set reports the format its questions share, 8 or 9 here, and 11 when they differ. An empty
    // set reports 10, but questions that all have 10 do not count as agreeing and give 11.
    QTest::addColumn<QList<int>>("formats");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty set") << QList<int>{} << 10;
    QTest::newRow("three multiple choice") << QList<int>{8, 8, 8} << 8;
    QTest::newRow("all free response") << QList<int>{9, 9} << 9;
    QTest::newRow("one free response, two multiple choice") << QList<int>{9, 8, 8} << 11;
    QTest::newRow("unset formats") << QList<int>{10, 10} << 11;
}

void TestMGenerator::format()
{
    QFETCH(QList<int>, formats);
    QFETCH(int, expected);
    StandInTopic set;
    for (int f : formats) {
        // The format is set before each creation because it applies to the questions made
        // afterwards; this is how one set comes to hold a mixture.
        set.SetNewFormat(f);
        QVERIFY(set.AddQuestion(set.CreateQuestion()));
    }
    QCOMPARE(set.GetQuestionFormat(), expected);
    // The expected value is counted from the row itself. For {9, 8, 8} the first format occurs
    // once among three, so the answer is false; for {10, 10} it is true, although the set as a
    // whole reports 11. The empty row has no first format to ask about.
    if (!formats.isEmpty())
        QCOMPARE(set.AllQuestionsHaveFormat(formats.first()), formats.count(formats.first()) == formats.size());

    // 10 and 11 describe a set and cannot be imposed on its questions, so both calls must leave
    // the reported format as it was.
    set.SetQuestionFormat(10);
    set.SetQuestionFormat(11);
    QCOMPARE(set.GetQuestionFormat(), expected);
    // A real format is applied to the questions already in the set, so even a mixed set then
    // reports 9. The empty set has nothing to change and goes on reporting 10.
    set.SetQuestionFormat(9);
    QCOMPARE(set.GetQuestionFormat(), formats.isEmpty() ? 10 : 9);
}

void TestMGenerator::lettering_data()
{
    // Odd-numbered questions take the first five letters of the preference and even-numbered ones
    // the last five, blanks and hyphen not counted. Seven letters therefore overlap: PQRSTUV gives
    // PQRST and RSTUV. With too few letters the open places are filled from ABCDE by position, so
    // XY becomes XYCDE for both.
    QTest::addColumn<QByteArray>("preference");
    QTest::addColumn<QByteArray>("odd");
    QTest::addColumn<QByteArray>("even");
    QTest::newRow("two halves") << QByteArray("ABCDE - FGHJK") << QByteArray("ABCDE") << QByteArray("FGHJK");
    QTest::newRow("five letters serve both") << QByteArray("ABCDE") << QByteArray("ABCDE") << QByteArray("ABCDE");
    QTest::newRow("seven letters") << QByteArray("PQRSTUV") << QByteArray("PQRST") << QByteArray("RSTUV");
    QTest::newRow("too short, padded") << QByteArray("XY") << QByteArray("XYCDE") << QByteArray("XYCDE");
    QTest::newRow("empty, padded") << QByteArray("") << QByteArray("ABCDE") << QByteArray("ABCDE");
}

void TestMGenerator::lettering()
{
    QFETCH(QByteArray, preference);
    QFETCH(QByteArray, odd);
    QFETCH(QByteArray, even);
    MPreferences::Current()->m_letters = CString(preference.constData());
    auto set = FilledSet(6);
    // An unnumbered question in between does not shift the parity of the others.
    MQuestion* unnumbered = set->GetQuestionAt(2);
    // The number 50 is far from any the renumbering would hand out, so it shows at once whether an
    // unnumbered question keeps its number and is passed over.
    unnumbered->SetNumber(50);
    unnumbered->SetNumbered(false);
    // Taken before renumbering, as the value the unnumbered question has to keep. The expected
    // letters for the others follow from their new numbers: the question after it gets 3, so it
    // has the odd letters although it stands fourth.
    const QByteArray unnumberedLetters = Letters(*unnumbered);
    set->RenumberQuestions();

    QList<int32_t> numbers;
    for (int i = 0; i < set->GetQuestionCount(); ++i) {
        const MQuestion* q = set->GetQuestionAt(i);
        numbers << q->GetNumber();
        if (q == unnumbered)
            QCOMPARE(Letters(*q), unnumberedLetters);
        else
            QCOMPARE(Letters(*q), q->GetNumber() % 2 ? odd : even);
    }
    QCOMPARE(numbers, (QList<int32_t>{1, 2, 50, 3, 4, 5}));
    QCOMPARE(set->CountNumberedQuestions(), 5);
}

void TestMGenerator::startNumber()
{
    auto set = FilledSet(3);
    // Zero and negative numbers are refused with 0 and leave the start at 1. An accepted start
    // returns 1 and renumbers the questions at once, so three questions starting at 7 become 7, 8
    // and 9, and looking up 10 finds nothing.
    QCOMPARE(set->SetStartNumber(0), 0);
    QCOMPARE(set->SetStartNumber(-4), 0);
    QCOMPARE(set->GetStartNumber(), 1);
    QCOMPARE(set->SetStartNumber(7), 1);
    QCOMPARE(set->GetQuestionAt(0)->GetNumber(), 7);
    QCOMPARE(set->GetQuestionAt(2)->GetNumber(), 9);
    QCOMPARE(set->FindQuestionByNumber(8), set->GetQuestionAt(1));
    QVERIFY(!set->FindQuestionByNumber(10));
}

void TestMGenerator::scramble()
{
    // One question has no other order, so the call has to report that nothing changed.
    auto one = FilledSet(1);
    QVERIFY(!one->ScrambleQuestionOrder());

    bool anyChanged = false;
    const int runs = PropertyCount(40);
    for (int seed = 1; seed <= runs; ++seed) {
        // A fixed seed for each run makes the std::rand sequence repeatable, so a failing run can
        // be produced again from its seed.
        std::srand(unsigned(seed));
        auto set = FilledSet(8, 3);
        QSet<const MQuestion*> before;
        for (int i = 0; i < 8; ++i)
            before.insert(set->GetQuestionAt(i));
        const QList<int32_t> order = Signatures(*set);
        const bool changed = set->ScrambleQuestionOrder();
        anyChanged = anyChanged || changed;
        // The return value must tell whether the order really differs, not merely that a shuffle
        // took place, since a shuffle can end in the order it began with.
        QCOMPARE(changed, Signatures(*set) != order);
        QSet<const MQuestion*> after;
        for (int i = 0; i < 8; ++i) {
            after.insert(set->GetQuestionAt(i));
            // Numbers follow the places and not the questions: with start 3 the eight places read
            // 3 to 10 however the questions were mixed.
            QCOMPARE(set->GetQuestionAt(i)->GetNumber(), 3 + i);
        }
        // Comparing the addresses as sets shows that the same eight objects are still there, with
        // none lost, doubled or replaced by a copy.
        QCOMPARE(after, before);
    }
    // Guards against a scramble that never changes anything and truthfully says so, which would
    // pass the checks made in each run.
    QVERIFY(anyChanged);
}

void TestMGenerator::moveSwapReplaceDelete()
{
    auto set = FilledSet(6);
    QCOMPARE(Signatures(*set), (QList<int32_t>{1, 2, 3, 4, 5, 6}));
    // From position 1 to position 4: those formerly at 2, 3 and 4 move to 1, 2 and 3.
    QCOMPARE(set->MoveQuestion(set->GetQuestionAt(1), set->GetQuestionAt(4)), 1);
    QCOMPARE(Signatures(*set), (QList<int32_t>{1, 3, 4, 5, 2, 6}));
    // Moving towards the front shifts the others back: the question at 5 goes to 0, and those at 0
    // to 4 go to 1 to 5.
    QCOMPARE(set->MoveQuestion(set->GetQuestionAt(5), set->GetQuestionAt(0)), 1);
    QCOMPARE(Signatures(*set), (QList<int32_t>{6, 1, 3, 4, 5, 2}));
    QCOMPARE(set->SwapQuestions(set->GetQuestionAt(0), set->GetQuestionAt(5)), 1);
    QCOMPARE(Signatures(*set), (QList<int32_t>{2, 1, 3, 4, 5, 6}));

    StandInTopic other;
    // Created by another topic and never added to a set, so the test owns it. Each call below must
    // refuse it with 0 and leave it alone; a set that deleted it would cause a second delete when
    // the unique_ptr ends.
    std::unique_ptr<MQuestion> stranger(other.CreateQuestion());
    QCOMPARE(set->MoveQuestion(stranger.get(), set->GetQuestionAt(0)), 0);
    QCOMPARE(set->SwapQuestions(set->GetQuestionAt(0), stranger.get()), 0);
    QCOMPARE(set->DeleteQuestion(stranger.get()), 0);
    QVERIFY(!set->ContainsQuestion(stranger.get()));

    // The table lists the signatures of the questions created next, in order. -1 produces an
    // invalid question and 40 a usable one.
    other.SetTable({-1, 40});
    std::unique_ptr<MQuestion> invalid(other.CreateQuestion());
    QVERIFY(invalid->IsInvalid());
    // A refused question stays with the caller, hence the unique_ptr. An accepted one passes to
    // the set, hence the raw pointer for the replacement.
    QCOMPARE(set->ReplaceQuestion(set->GetQuestionAt(1), invalid.get()), 0);
    MQuestion* replacement = other.CreateQuestion();
    QCOMPARE(set->ReplaceQuestion(set->GetQuestionAt(1), replacement), 1);
    QCOMPARE(Signatures(*set), (QList<int32_t>{2, 40, 3, 4, 5, 6}));
    // The same question as another of the set is refused; as the one it replaces, taken.
    other.SetTable({3, 40});
    std::unique_ptr<MQuestion> repeat(other.CreateQuestion());
    // Signature 3 is already in the set at another position, so it is refused. Signature 40 in the
    // next call equals only the question being replaced, which is on its way out and so does not
    // count as a duplicate.
    QCOMPARE(set->ReplaceQuestion(set->GetQuestionAt(1), repeat.get()), 0);
    QCOMPARE(set->ReplaceQuestion(set->GetQuestionAt(1), other.CreateQuestion()), 1);
    QCOMPARE(Signatures(*set), (QList<int32_t>{2, 40, 3, 4, 5, 6}));

    // Puts the numbers in a known state first, so that the check after the deletion shows the
    // deletion itself closing the gap: the question that was second becomes number 1.
    set->RenumberQuestions();
    QCOMPARE(set->DeleteQuestion(set->GetQuestionAt(0)), 1);
    QCOMPARE(set->GetQuestionAt(0)->GetNumber(), 1);
    QCOMPARE(set->DeleteLastQuestion(), 1);
    QCOMPARE(Signatures(*set), (QList<int32_t>{40, 3, 4, 5}));
    set->DeleteAllListObjects();
    QCOMPARE(set->DeleteLastQuestion(), 0);
}

void TestMGenerator::addRefusesInvalidAndDuplicates()
{
    StandInTopic set;
    set.SetStartNumber(5);
    // Four creations in turn: 1 is accepted, the second 1 is a duplicate, -1 is invalid and 2 is
    // accepted. The refused ones use up no number, so the last gets 6, straight after 5.
    set.SetTable({1, 1, -1, 2});
    QCOMPARE(set.AddQuestion(set.CreateQuestion()), 1);
    std::unique_ptr<MQuestion> duplicate(set.CreateQuestion());
    QVERIFY(set.IsDuplicate(*duplicate));
    QCOMPARE(set.AddQuestion(duplicate.get()), 0);
    std::unique_ptr<MQuestion> invalid(set.CreateQuestion());
    QCOMPARE(set.AddQuestion(invalid.get()), 0);
    QCOMPARE(set.AddQuestion(set.CreateQuestion()), 1);
    QCOMPARE(set.GetQuestionCount(), 2);
    QCOMPARE(set.GetQuestionAt(1)->GetNumber(), 6);
}

void TestMGenerator::removalIsAnnounced()
{
    // Declared before the set and so destroyed after it. The set also announces questions while it
    // is being destroyed, and on an early return from a failed check the recorder must still be
    // there to receive them.
    RemovalRecorder recorder;
    auto set = FilledSet(5);
    MQuestion* first = set->GetQuestionAt(0);
    set->DeleteQuestion(first);
    MQuestion* replaced = set->GetQuestionAt(0);
    StandInTopic other;
    other.SetTable({30});
    set->ReplaceQuestion(replaced, other.CreateQuestion());
    MQuestion* last = set->GetQuestionAt(set->GetQuestionCount() - 1);
    set->DeleteLastQuestion();
    // Supplies the signature for the question that regenerating creates. By now the set holds 30,
    // 3, 4 and 5 less its last, so position 1 is the question with signature 3.
    set->SetTable({77});
    MQuestion* regenerated = set->GetQuestionAt(1);
    QVERIFY(set->RegenerateQuestion(regenerated) != regenerated);
    QCOMPARE(recorder.removed, (QList<const MQuestion*>{first, replaced, last, regenerated}));

    // Generating again lets go of every question the set held.
    recorder.removed.clear();
    QList<const MQuestion*> held;
    for (int i = 0; i < set->GetQuestionCount(); ++i)
        held << set->GetQuestionAt(i);
    set->SetTable({50, 51, 52, 53});
    // A count of 0 generates as many questions as the set held, three here, so one of the four
    // signatures offered is left over. The old questions must be announced in their list order.
    QCOMPARE(set->GenerateQuestions(0, false, false), held.size());
    QCOMPARE(recorder.removed, held);

    recorder.removed.clear();
    QList<const MQuestion*> remaining;
    for (int i = 0; i < set->GetQuestionCount(); ++i)
        remaining << set->GetQuestionAt(i);
    // Destroying the set is one more way of letting questions go and must announce them too, in
    // list order.
    set.reset();
    QCOMPARE(recorder.removed, remaining);
}

void TestMGenerator::spaceAndSettings()
{
    auto set = FilledSet(3);
    QCOMPARE(set->GetSpacePerQuestion(), 480);
    // 480 - 1000 would be negative; the space stops at 0, both for the set and for each question.
    set->AdjustSpaceAfterAll(-1000);
    QCOMPARE(set->GetSpacePerQuestion(), 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetSpaceAfter(), 0);
    set->AdjustSpaceAfterAll(250);
    // Sets an absolute value, so the 250 added just before does not count: the result is 720 and
    // not 970.
    set->SetSpaceAfterAll(720);
    QCOMPARE(set->GetSpacePerQuestion(), 720);
    QCOMPARE(set->GetQuestionAt(2)->GetSpaceAfter(), 720);

    set->SetAnswersShown(true);
    QVERIFY(set->AreAnswersShown());
    QVERIFY(set->GetQuestionAt(1)->AreAnswersShown());
    set->SetShownChoicesAll(3);
    QCOMPARE(set->GetQuestionAt(0)->GetShownChoices(), 3);
}

void TestMGenerator::directions()
{
    StandInTopic set;
    QCOMPARE(set.GetDirections(), CString("Answer each question."));
    MHitRecord hit;
    // The point tested lies 100 to the right of this place and 100 below it, well within the 3000
    // by 400 size. Only the page number differs between the hit and the miss.
    hit.SetPlace(1, CPoint(100, -200));
    hit.SetSize(3000, 400);
    set.SetDirectionsHit(hit);
    CRect rect;
    QVERIFY(set.HitTestDirections(1, CPoint(200, -300), rect));
    QVERIFY(!set.HitTestDirections(2, CPoint(200, -300), rect));
    // An empty custom text is a choice in itself: it does not fall back to the default directions.
    // The recorded place is cleared as well, so a click cannot land on directions that are no
    // longer there.
    set.SetCustomDirections("");
    QVERIFY(!set.HasDirections());
    QCOMPARE(set.GetDirectionsHit().page, 0);
    set.SetCustomDirections("Mine.");
    QCOMPARE(set.GetDirections(), CString("Mine."));
}

void TestMGenerator::copyFrom()
{
    auto source = FilledSet(4, 3);
    source->SetDescription("copied");
    source->SetCustomDirections("Do these.");
    source->SetSpacePerQuestion(900);
    StandInTopic copy;
    // Gives the target a question of its own, to show that copying replaces the list instead of
    // adding to it: four signatures are expected afterwards, not five.
    copy.AddQuestion(copy.CreateQuestion());
    copy.CopyFrom(*source);
    QCOMPARE(Signatures(copy), Signatures(*source));
    // The copy must hold its own question objects. With shared ones, both sets would free the same
    // questions.
    QVERIFY(copy.GetQuestionAt(0) != source->GetQuestionAt(0));
    QCOMPARE(copy.GetStartNumber(), 3);
    QCOMPARE(copy.GetDescription(), CString("copied"));
    QCOMPARE(copy.GetDirections(), CString("Do these."));
    QCOMPARE(copy.GetSpacePerQuestion(), 900);
}

void TestMGenerator::titleCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The rows fix both sides of the rule: small words such as for, of and a stay in lower case
    // unless they come first, while fixed forms keep their own spelling, as in f(x), 3D and
    // X-Intercepts.
    QTest::newRow("fixed form then a word") << "limits - at infinity" << "Limits - At Infinity";
    QTest::newRow("theorem then small word") << "the mean value theorem for integrals"
                                             << "The Mean Value Theorem for Integrals";
    QTest::newRow("longest fixed form first") << "x-intercepts of f(x)" << "X-Intercepts of f(x)";
    QTest::newRow("small word first is capitalised") << "the chain rule" << "The Chain Rule";
    QTest::newRow("upper case input") << "AREA OF A CIRCLE" << "Area of a Circle";
    // The accented letter is two bytes in UTF-8, so the text goes through fromUtf8. The H before
    // it is raised and the accented letter itself is left as it is.
    QTest::newRow("accented fixed form") << QString::fromUtf8("using l'h\xc3\xb4pital's rule")
                                         << QString::fromUtf8("Using L'H\xc3\xb4pital's Rule");
    QTest::newRow("fixed form needs a word end") << "sassy 3d shapes" << "Sassy 3D Shapes";
    QTest::newRow("separators start words") << "limits (by graph)/table" << "Limits (by Graph)/Table";
    QTest::newRow("empty") << "" << "";
}

void TestMGenerator::titleCase()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(MGenerator::TitleCase(CString(text)).ToQString(), expected);
}

void TestMGenerator::roundTripIsByteIdentical()
{
    auto set = FilledSet(4, 2);
    // Each setting is moved away from its default, so a field that is not stored comes back
    // visibly wrong instead of matching by chance.
    set->SetDescription("round trip");
    set->SetCustomDirections("Custom.");
    set->SetSpacePerQuestion(333);
    set->SetAnswersShown(true);
    set->m_level = 7;
    const QByteArray bytes = StoreSet(*set);
    std::unique_ptr<CObject> object = LoadObject(bytes);
    auto* loaded = dynamic_cast<StandInTopic*>(object.get());
    QVERIFY(loaded);
    QCOMPARE(Signatures(*loaded), Signatures(*set));
    QCOMPARE(loaded->GetStartNumber(), 2);
    QCOMPARE(loaded->GetDescription(), CString("round trip"));
    QCOMPARE(loaded->GetDirections(), CString("Custom."));
    // The default directions are stored beside the custom ones. Reading GetDirections alone would
    // not notice their loss, because the custom text hides them.
    QCOMPARE(loaded->GetDefaultDirections(), set->GetDefaultDirections());
    QCOMPARE(loaded->GetSpacePerQuestion(), 333);
    QVERIFY(loaded->AreAnswersShown());
    QCOMPARE(loaded->m_level, 7);
    // Storing the loaded set again must give the same bytes, which also covers whatever the
    // getters above do not read.
    QCOMPARE(StoreSet(*loaded), bytes);

    StandInTopic empty;
    std::unique_ptr<CObject> emptyLoaded = LoadObject(StoreSet(empty));
    QCOMPARE(static_cast<MGenerator*>(static_cast<StandInTopic*>(emptyLoaded.get()))->GetQuestionCount(), 0);
    QVERIFY(!static_cast<StandInTopic*>(emptyLoaded.get())->AreAnswersShown());
}

void TestMGenerator::oldSchemas_data()
{
    QTest::addColumn<int>("schema");
    QTest::newRow("schema 1, no description") << 1;
    QTest::newRow("schema 2, with description") << 2;
}

void TestMGenerator::oldSchemas()
{
    QFETCH(int, schema);
    auto source = FilledSet(2);
    // The two questions still belong to source, which has to live until the bytes are written.
    const QByteArray bytes = FlatSet(schema, {source->GetQuestionAt(0), source->GetQuestionAt(1)});
    std::unique_ptr<CObject> object = LoadObject(bytes);
    auto* loaded = dynamic_cast<StandInTopic*>(object.get());
    QVERIFY(loaded);
    QCOMPARE(loaded->GetStartNumber(), 4);
    QCOMPARE(loaded->GetDefaultDirections(), CString("Old directions."));
    QCOMPARE(loaded->GetSpacePerQuestion(), 600);
    QCOMPARE(loaded->GetDirections(), CString("Mine."));
    // Schema 1 carries no description, so the loaded topic keeps the one it was created with.
    QCOMPARE(loaded->GetDescription(), schema == 2 ? CString("old description") : CString("stand-in questions"));
    QCOMPARE(Signatures(*loaded), (QList<int32_t>{1, 2}));
    // This value follows the question list, so reading it correctly also shows that the older body
    // was consumed to its exact end.
    QCOMPARE(loaded->m_level, 3);
}

void TestMGenerator::futureSchemaRefused()
{
    // Nothing follows the schema number 4, so the refusal has to come from that number alone,
    // before any field is read.
    QByteArray bytes = Crafted([](CArchive& ar) { ar.WriteInt32(4); });
    QVERIFY_EXCEPTION_THROWN(LoadObject(bytes), MLoadingFutureVersionException);
}

void TestMGenerator::questionListOfOtherObjectsRefused()
{
    auto source = FilledSet(2);
    MHeading heading;
    // The older flat form, with a heading among the questions.
    QVERIFY_EXCEPTION_THROWN(LoadObject(FlatSet(2, {source->GetQuestionAt(0), &heading})), MArchiveCorruptData);
    QVERIFY_EXCEPTION_THROWN(LoadObject(FlatSet(1, {&heading})), MArchiveCorruptData);
    // The same question twice is one question owned twice.
    QVERIFY_EXCEPTION_THROWN(LoadObject(FlatSet(2, {source->GetQuestionAt(0), source->GetQuestionAt(0)})),
                             MArchiveCorruptData);

    // Schema 3: a keyed "questionList" whose list holds a heading, or that is no list at all.
    CObList mixed;
    mixed.AddTail(source->GetQuestionAt(1));
    mixed.AddTail(&heading);
    // Both bodies are well formed apart from the list entry, so only the check on what the
    // questions really are can refuse them. The lambdas refer to the locals above and run while
    // those still exist.
    const QList<std::function<void(MSerializeHelper&)>> fills = {
        [&](MSerializeHelper& h) { h.addObject("questionList", &mixed, false, false); },
        [&](MSerializeHelper& h) { h.addObject("questionList", &heading, false, false); },
    };
    for (const auto& fill : fills) {
        QByteArray bytes = Crafted([&](CArchive& ar) {
            ar.WriteInt32(3);
            MSerializeHelper helper;
            helper.addInt("startNum", 1);
            fill(helper);
            helper.store(ar);
            // These two integers are the topic's own part after the set's. They keep the record
            // complete, so the error cannot come from the bytes running out.
            ar.WriteInt32(1);
            ar.WriteInt32(1);
        });
        QVERIFY_EXCEPTION_THROWN(LoadObject(bytes), MArchiveCorruptData);
    }
}

void TestMGenerator::truncatedRecordsRefused()
{
    auto set = FilledSet(2);
    for (int schema : {1, 3}) {
        // Covers the keyed form of schema 3 and the flat form of schema 1, which are read in
        // different ways and so can break off in different places.
        const QByteArray bytes = schema == 3 ? StoreSet(*set)
                                             : FlatSet(1, {set->GetQuestionAt(0), set->GetQuestionAt(1)});
        // The cut stays below the full size, so a complete record is never among the cases. Steps
        // of 3 spread the cuts over the whole record at a third of the loads.
        for (int cut = 0; cut < bytes.size(); cut += 3) {
            bool failed = false;
            try {
                // Nothing at all reads as no object.
                failed = !LoadObject(bytes.left(cut));
            } catch (const MException&) {
                failed = true;
            }
            QVERIFY2(failed, qPrintable(QString("schema %1 cut at %2 of %3").arg(schema).arg(cut).arg(bytes.size())));
        }
    }
}

} // namespace MGeneratorTest

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file; without
// it the class's meta-object would not be defined and the program would not link.
WS_TEST_MAIN(MGeneratorTest::TestMGenerator)
#include "tst_MGenerator.moc"
