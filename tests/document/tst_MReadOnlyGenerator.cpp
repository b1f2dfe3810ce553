// Tests of read-only question sets: making them, their archive form and turning them back into their sets.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "CArchive.h"
#include "MArchiveException.h"
#include "MCustomQuestionGenerator.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MReadOnlyGenerator.h"
#include "OwnedObjectReads.h"
#include "ProgramInfo.h"
#include "StandInClassRecords.h"
#include "StandInTopic.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

namespace MReadOnlyGeneratorTest {

// init() makes this the running program's product name, so copies made in the tests carry it as
// their source and count as the program's own. Tests that need a foreign set replace the name on
// the copy.
const char kOwnProduct[] = "Zelmora Zudazeve";

std::unique_ptr<StandInTopic> FilledSet(int n)
{
    auto set = std::make_unique<StandInTopic>();
    // Numbering from 1 gives the questions the signatures 1 to n, which tests compare with lists
    // such as {1, 2, 3}.
    set->SetStartNumber(1);
    for (int i = 0; i < n; ++i)
        set->AddQuestion(set->CreateQuestion());
    return set;
}

// Loading creates new question objects, so sets are compared by these values and not by pointers.
QList<int32_t> Signatures(const MGenerator& set)
{
    QList<int32_t> values;
    for (int i = 0; i < set.GetQuestionCount(); ++i)
        values << set.GetQuestionAt(i)->GetSignature(0);
    return values;
}

// Writes the object to bytes and reads it back as a new object owned by the caller. The result is
// null when something other than a T comes back, so callers check it first.
template <typename T>
std::unique_ptr<T> RoundTrip(const CObject& object)
{
    const QByteArray bytes = Store([&](CArchive& ar) { ar.WriteObject(&object); });
    std::unique_ptr<CObject> loaded;
    Load(bytes, [&](CArchive& ar) { loaded.reset(ReadOwnedObject(ar, nullptr)); });
    return std::unique_ptr<T>(dynamic_cast<T*>(loaded.release()));
}

// A buffer holding the int32 1 and then what write puts there.
QBuffer* SourceBuffer(const std::function<void(CArchive&)>& write)
{
    // The buffer has no parent. The test passes it to SetOriginalOptions() and does not delete it.
    auto* buffer = new QBuffer;
    buffer->setData(Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        write(ar);
    }));
    return buffer;
}

// Writes its set record with a schema from the future.
class FutureTopic : public StandInTopic
{
public:
    // Writes the number 9 and nothing of the set itself. The class declares no record of its own,
    // so the archive names StandInTopic, whose reading code then meets a schema it does not know.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteInt32(9);
    }
};

// Fails while it is written.
class UnwritableTopic : public StandInTopic
{
public:
    // Stops MakeReadOnlyCopy() in the middle of storing the set. Loading is left as it is in the
    // base class.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            throw MArchiveCorruptData();
        StandInTopic::Serialize(ar);
    }
};

// A file that cannot be opened gives an empty string, so a search for a log entry then fails.
QString ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Makes read-only copies with MakeReadOnlyCopy(), sends some through an archive, and asks
// ConvertToOriginal() for the set they came from. A copy holds questions, the name and class of
// its source, and a buffer from which the source set is rebuilt. A conversion that works moves the
// questions into the rebuilt set and leaves the copy empty; a refused one returns null and the
// copy keeps its questions. The tests vary one of these parts at a time to see which of the two
// happens.
class TestMReadOnlyGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyThenConvertGivesTheSameSet();
    void copyOfReadOnlySetKeepsItsSource();
    void copyRestoresQuestionsWhenWritingFails();
    void archiveFormAndPrefix_data();
    void archiveFormAndPrefix();
    void foreignSetsStayReadOnly();
    void customSetsComeBackFromOtherPrograms();
    void unknownClassStaysReadOnly();
    void futureVersionInsideStaysReadOnly();
    void damagedBufferStaysReadOnly();
    void noBufferNeverConverts();
    void questionFormat();

private:
    // ProgramInfo holds a pointer to this member while a test runs, so it must outlive the test
    // function.
    ProgramInfo m_info;
    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the log is gone before its directory is
    // removed.
    std::unique_ptr<MLogFile> m_log;
};

void TestMReadOnlyGenerator::init()
{
    MPreferences::Current()->SetDefaults();
    // Set before any copy is made, because a copy takes its source name from the current program.
    m_info.m_productName = kOwnProduct;
    ProgramInfo::SetCurrent(&m_info);
    m_log = std::make_unique<MLogFile>(CString(m_dir.filePath("readonly.log").toUtf8().constData()), 0, 0);
    MLogFile::SetCurrent(m_log.get());
}

void TestMReadOnlyGenerator::cleanup()
{
    // The current pointer is cleared before the log is destroyed; in the other order it would
    // point at a dead object for a while. QtTest calls cleanup() after a failed test too.
    MLogFile::SetCurrent(nullptr);
    m_log.reset();
    ProgramInfo::SetCurrent(nullptr);
}

void TestMReadOnlyGenerator::copyThenConvertGivesTheSameSet()
{
    auto set = FilledSet(4);
    set->SetDescription("the original");
    // A value that belongs to the topic itself. It can come back in the converted set only through
    // the buffer, since the questions do not carry it.
    set->m_level = 6;
    set->SetNewFormat(9);
    set->SetQuestionFormat(8);
    set->SetAnswersShown(true);
    // The addresses are kept because the set must hold the very same question objects after the
    // copy, not equal ones.
    QList<const MQuestion*> before;
    for (int i = 0; i < 4; ++i)
        before << set->GetQuestionAt(i);

    std::unique_ptr<MReadOnlyGenerator> copy(set->MakeReadOnlyCopy());
    // The set keeps its own questions, in order.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(set->GetQuestionAt(i), before.at(i));
    // The type follows the questions' format 8 and not the 9 chosen for new ones. With format 9
    // for both, the next test gets type 0.
    QCOMPARE(copy->GetProblemType(), 1);
    QCOMPARE(copy->GetImportedFrom(), CString(kOwnProduct));
    QCOMPARE(copy->GetOriginalDescription(), CString("the original"));
    QCOMPARE(copy->GetOriginalClass(), CString("StandInTopic"));
    QVERIFY(copy->GetOriginalOptions());
    QCOMPARE(Signatures(*copy), Signatures(*set));

    // Through a file and back.
    std::unique_ptr<MReadOnlyGenerator> stored = RoundTrip<MReadOnlyGenerator>(*copy);
    QVERIFY(stored);
    // The archive trip puts the program's prefix before the description. The original one is kept
    // apart, so the converted set below has it without the prefix.
    QCOMPARE(stored->GetDescription(), CString("[ZZ] the original"));
    std::unique_ptr<MGenerator> original(stored->ConvertToOriginal());
    QVERIFY(original);
    auto* topic = dynamic_cast<StandInTopic*>(original.get());
    QVERIFY(topic);
    QCOMPARE(topic->m_level, 6);
    QCOMPARE(Signatures(*topic), Signatures(*set));
    QCOMPARE(topic->GetDescription(), CString("the original"));
    QVERIFY(topic->AreAnswersShown());
    // The questions moved into the converted set, and the copy has none left.
    QCOMPARE(stored->GetQuestionCount(), 0);
}

void TestMReadOnlyGenerator::copyOfReadOnlySetKeepsItsSource()
{
    auto set = FilledSet(2);
    set->SetNewFormat(9);
    set->SetQuestionFormat(9);
    std::unique_ptr<MReadOnlyGenerator> first(set->MakeReadOnlyCopy());
    QCOMPARE(first->GetProblemType(), 0);
    first->SetImportedFrom("Zelmora Geometry");
    std::unique_ptr<MReadOnlyGenerator> second(first->MakeReadOnlyCopy());
    // A copy of a copy names the first source, not the running program, and the class below is the
    // topic's, not the read-only set's.
    QCOMPARE(second->GetImportedFrom(), CString("Zelmora Geometry"));
    QCOMPARE(second->GetOriginalClass(), CString("StandInTopic"));
    // Two buffers with equal bytes: each copy has its own, so replacing or deleting one leaves the
    // other intact.
    QVERIFY(second->GetOriginalOptions() != first->GetOriginalOptions());
    QCOMPARE(second->GetOriginalOptions()->data(), first->GetOriginalOptions()->data());

    StandInTopic empty;
    std::unique_ptr<MReadOnlyGenerator> emptyCopy(empty.MakeReadOnlyCopy());
    // With no question to take a format from, the type is 0.
    QCOMPARE(emptyCopy->GetProblemType(), 0);
}

void TestMReadOnlyGenerator::copyRestoresQuestionsWhenWritingFails()
{
    UnwritableTopic set;
    set.AddQuestion(set.CreateQuestion());
    set.AddQuestion(set.CreateQuestion());
    QVERIFY_EXCEPTION_THROWN(set.MakeReadOnlyCopy(), MArchiveException);
    // The exception must not cost the set its questions: both are there, in their old order.
    QCOMPARE(Signatures(set), (QList<int32_t>{1, 2}));
}

// The prefix ends in a blank and goes right before the description, so "[ZG] " and "sums" give
// "[ZG] sums".
void TestMReadOnlyGenerator::archiveFormAndPrefix_data()
{
    QTest::addColumn<QString>("importedFrom");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("this program") << kOwnProduct << "[ZZ] ";
    QTest::newRow("case ignored") << "ZELMORA geometry" << "[ZG] ";
    QTest::newRow("two forms, one abbreviation") << "Zelmora Algebra I" << "[ZA1] ";
    QTest::newRow("not in the table") << "Some Other Program" << "[Unknown] ";
}

void TestMReadOnlyGenerator::archiveFormAndPrefix()
{
    QFETCH(QString, importedFrom);
    QFETCH(QString, prefix);
    auto set = FilledSet(2);
    set->SetDescription("sums");
    std::unique_ptr<MReadOnlyGenerator> copy(set->MakeReadOnlyCopy());
    // Must come before the archive trip, since the loaded description gets its prefix by this
    // name.
    copy->SetImportedFrom(CString(importedFrom));
    std::unique_ptr<MReadOnlyGenerator> loaded = RoundTrip<MReadOnlyGenerator>(*copy);
    QVERIFY(loaded);
    QCOMPARE(loaded->GetDescription().ToQString(), prefix + "sums");
    // The name is kept as it was written, even where the prefix was found without regard to case.
    QCOMPARE(loaded->GetImportedFrom(), CString(importedFrom));
    QCOMPARE(loaded->GetOriginalClass(), CString("StandInTopic"));
    // The buffer passes through the archive byte for byte.
    QCOMPARE(loaded->GetOriginalOptions()->data(), copy->GetOriginalOptions()->data());
    QCOMPARE(Signatures(*loaded), (QList<int32_t>{1, 2}));
}

void TestMReadOnlyGenerator::foreignSetsStayReadOnly()
{
    auto set = FilledSet(3);
    std::unique_ptr<MReadOnlyGenerator> copy(set->MakeReadOnlyCopy());
    copy->SetImportedFrom("Zelmora Geometry");
    // The class is known and the buffer is whole; the other product's name alone makes the
    // conversion refuse.
    QVERIFY(!copy->ConvertToOriginal());
    QCOMPARE(Signatures(*copy), (QList<int32_t>{1, 2, 3}));

    // A foreign set that only claims to be a custom set is refused.
    copy->SetOriginalClass("MCustomQuestionGenerator");
    // The buffer still holds a StandInTopic, so the changed class name is not enough.
    QVERIFY(!copy->ConvertToOriginal());
    QCOMPARE(copy->GetQuestionCount(), 3);
}

void TestMReadOnlyGenerator::customSetsComeBackFromOtherPrograms()
{
    MCustomQuestionGenerator custom;
    // The temporary set lives until the end of this statement, by which time its questions have
    // moved to the custom set.
    custom.AdoptQuestionsFrom(*FilledSet(2));
    std::unique_ptr<MReadOnlyGenerator> copy(custom.MakeReadOnlyCopy());
    copy->SetImportedFrom("Some Other Program");
    std::unique_ptr<MGenerator> original(copy->ConvertToOriginal());
    // Unlike the foreign set that merely claims this class, the buffer here really holds a custom
    // set, and the other program's name is no obstacle.
    QVERIFY(dynamic_cast<MCustomQuestionGenerator*>(original.get()));
    QCOMPARE(Signatures(*original), (QList<int32_t>{1, 2}));
}

void TestMReadOnlyGenerator::unknownClassStaysReadOnly()
{
    auto set = FilledSet(2);
    std::unique_ptr<MReadOnlyGenerator> copy(set->MakeReadOnlyCopy());
    StandInClassRecords records;
    // Hidden after the copy is made, so that writing works and just the reading back meets an
    // unknown class.
    records.Hide("StandInTopic");
    QVERIFY(!copy->ConvertToOriginal());
    QCOMPARE(copy->GetQuestionCount(), 2);
    // Null alone does not tell why the conversion ended. The entry shows that an exception was
    // caught inside and logged.
    QVERIFY(ReadAll(m_dir.filePath("readonly.log"))
                .contains("Exception while trying to convert a read-only generator back to its original form"));
}

void TestMReadOnlyGenerator::futureVersionInsideStaysReadOnly()
{
    auto set = FilledSet(2);
    std::unique_ptr<MReadOnlyGenerator> copy(set->MakeReadOnlyCopy());
    FutureTopic future;
    // Replaces the good buffer with one that starts with the right number but holds a set from the
    // future.
    copy->SetOriginalOptions(SourceBuffer([&](CArchive& ar) { ar.WriteObject(&future); }));
    MGenerator* original = nullptr;
    // Catching everything turns an escaped exception into a failure with a clear message.
    try {
        original = copy->ConvertToOriginal();
    } catch (...) {
        QFAIL("the future-version error escaped");
    }
    QVERIFY(!original);
    QCOMPARE(copy->GetQuestionCount(), 2);
}

void TestMReadOnlyGenerator::damagedBufferStaysReadOnly()
{
    auto set = FilledSet(2);
    std::unique_ptr<MReadOnlyGenerator> copy(set->MakeReadOnlyCopy());
    // A copy of the bytes, which stays valid when SetOriginalOptions() replaces the buffer below.
    const QByteArray good = copy->GetOriginalOptions()->data();
    QList<QByteArray> damaged;
    // Cuts at 0, 2, 4 and so on, always short of the full length, so the list runs from an empty
    // buffer to a nearly whole one.
    for (int cut = 0; cut < good.size(); cut += 2)
        damaged << good.left(cut);
    QByteArray wrongMarker = good;
    // Changes the int32 at the start and leaves the set behind it as it was.
    wrongMarker[0] = 2;
    damaged << wrongMarker;
    QByteArray flipped = good;
    // Starting at byte 4 leaves that first int32 right, so the damage is met while the set itself
    // is read.
    for (int i = 4; i < flipped.size(); i += 5)
        flipped[i] = char(flipped[i] ^ 0x5A);
    damaged << flipped;
    // Something other than a set.
    damaged << Store([](CArchive& ar) {
        ar.WriteInt32(1);
        MExpQuestion q;
        ar.WriteObject(&q);
    });
    for (const QByteArray& bytes : damaged) {
        auto* buffer = new QBuffer;
        buffer->setData(bytes);
        // The same copy serves for all the buffers, so every round must end with its two questions
        // in place.
        copy->SetOriginalOptions(buffer);
        std::unique_ptr<MGenerator> original;
        try {
            original.reset(copy->ConvertToOriginal());
        } catch (...) {
            QFAIL("an error escaped the conversion");
        }
        // A flipped byte may still read as a set; it then takes the questions.
        if (original) {
            QVERIFY(dynamic_cast<StandInTopic*>(original.get()));
            // Takes the questions back from the converted set, or the count below and the
            // following rounds would fail.
            copy->AdoptQuestionsFrom(*original);
        }
        QCOMPARE(copy->GetQuestionCount(), 2);
    }
}

void TestMReadOnlyGenerator::noBufferNeverConverts()
{
    MReadOnlyGenerator bare;
    // The product and the class are both right, so the missing buffer is the one thing left to
    // stop the conversion.
    bare.SetImportedFrom(kOwnProduct);
    bare.SetOriginalClass("StandInTopic");
    std::unique_ptr<MReadOnlyGenerator> loaded = RoundTrip<MReadOnlyGenerator>(bare);
    QVERIFY(loaded);
    // A missing buffer comes back from the archive as null and not as an empty buffer.
    QVERIFY(!loaded->GetOriginalOptions());
    QVERIFY(!loaded->ConvertToOriginal());
}

void TestMReadOnlyGenerator::questionFormat()
{
    auto set = FilledSet(3);
    set->SetQuestionFormat(8);
    std::unique_ptr<MReadOnlyGenerator> copy(set->MakeReadOnlyCopy());
    QCOMPARE(copy->GetProblemType(), 1);
    // Formats 10 and 11 are ignored: type 1 and format 8 stay as they were. Format 9 is taken
    // below and changes the type to 0.
    copy->SetQuestionFormat(10);
    copy->SetQuestionFormat(11);
    QCOMPARE(copy->GetProblemType(), 1);
    QCOMPARE(copy->GetQuestionFormat(), 8);
    copy->SetQuestionFormat(9);
    QCOMPARE(copy->GetProblemType(), 0);
    QCOMPARE(copy->GetQuestionFormat(), 9);
    // A new question belongs to the caller and gets the copy's present format.
    std::unique_ptr<MQuestion> made(copy->CreateQuestion());
    QCOMPARE(made->GetFormat(), 9);
}

} // namespace MReadOnlyGeneratorTest

// The class name is qualified because this stands outside the namespace; the moc output below
// supplies its meta-object code.
WS_TEST_MAIN(MReadOnlyGeneratorTest::TestMReadOnlyGenerator)
#include "tst_MReadOnlyGenerator.moc"
