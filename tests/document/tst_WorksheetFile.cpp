// Tests of the worksheet file: saving and opening, the container's refusals, the payload, atomic saving
// and the read-only notice.
#include "TestMain.h"
#include "WorksheetFileFixtures.h"
#include "WorksheetFileWriters.h"
#include "WorksheetFixtures.h"

#include "CObList.h"
#include "MArchiveException.h"
#include "MLabel.h"
#include "MPreferences.h"
#include "MReadOnlyGenerator.h"
#include "MSerializeHelper.h"
#include "ProgramInfo.h"
#include "ScriptedClock.h"
#include "ScriptedPrompts.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QtTest>

#include <iterator>
#include <memory>

namespace WorksheetFileTest {

// A set that fails while it is written.
class UnwritableSet : public StandInTopic
{
public:
    // The throw comes only when the archive is storing; loading falls through to StandInTopic. The
    // tests put this set after a sound one, so some output has gone before it fails.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            throw MArchiveCorruptData();
        StandInTopic::Serialize(ar);
    }
};

// One row of refusals(): the bytes handed to OpenBytes, the exact title of the warning box and a
// fragment its text must contain.
struct Refusal
{
    QByteArray file;
    QString title;
    QString text; // a part of the box's text that tells this refusal from the others
};

} // namespace WorksheetFileTest

// The macro specializes a Qt template and has to stand at global scope, so the namespace is closed
// before it and reopened after. It also has to come before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(WorksheetFileTest::Refusal)

namespace WorksheetFileTest {

class TestWorksheetFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAndOpenGiveTheSameWorksheet();
    void fileStartsWithTheContainer();
    void extraHeaderBytesAreSkipped();
    void refusals_data();
    void refusals();
    void payloadRefusalsAreSilentWithoutMessages();
    void unusableFieldsKeepTheResetValues();
    void failedPayloadIsReported();
    void savingIsAtomic();
    void devicesRoundTrip();
    void closedDeviceIsNoFile();
    void otherProductsSetsStayReadOnly();

private:
    WorksheetFixture f;
    // Fixes the time that goes into a payload, so two saves within one test can be compared byte
    // for byte.
    std::unique_ptr<ScriptedClock> clock;
};

// Runs before each test function and each data row. The version and the moment set here turn up in
// the payload as "2.03" and "03/14/26 09:26:53", which fileStartsWithTheContainer() looks for, so
// change them together.
void TestWorksheetFile::init()
{
    f.InstallProgramInfo();
    f.info.m_version.Set(2, 3, 0, 0);
    f.NewDocument();
    clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
}

void TestWorksheetFile::cleanup()
{
    clock.reset();
    f.DeleteDocument();
    WorksheetFixture::RemoveProgramInfo();
}

void TestWorksheetFile::saveAndOpenGiveTheSameWorksheet()
{
    FillEveryField(*f.doc);
    const QByteArray payload = f.doc->StorePayload();
    const QByteArray file = FileOf(*f.doc);
    QVERIFY(!file.isEmpty());
    const MHeading heading = f.doc->GetHeading();

    ScriptedPrompts prompts;
    // Set by hand, so that the cleared flag checked below can only come from opening.
    f.doc->SetModified(true);
    QVERIFY(OpenBytes(*f.doc, file));
    QCOMPARE(prompts.Seen().size(), 0);
    QVERIFY(!f.doc->IsModified());
    QVERIFY(f.doc->GetHeading().IsEqual(heading));
    // The file is opened over a document that already holds these sets: three and seven show that
    // they were replaced, not added to.
    QCOMPARE(f.doc->GetSets().GetCount(), 3);
    QCOMPARE(f.doc->GetQuestionCount(), 7);
    QVERIFY(!f.doc->HasReadOnlySets());
    // The set comes back as its own class and not as an MReadOnlyGenerator, which is what
    // otherProductsSetsStayReadOnly() gets for a file saved under another product name.
    QVERIFY(dynamic_cast<StandInTopic*>(SetNo(*f.doc, 1)));
    QCOMPARE(SetNo(*f.doc, 1)->GetCustomDirections(), CString("Read each graph carefully."));
    const auto* q = dynamic_cast<const MExpQuestion*>(SetNo(*f.doc, 1)->GetQuestionAt(1));
    QVERIFY(q && q->GetShape() && q->GetAnswerShape());
    QCOMPARE(q->GetShape()->GetCount(), int(std::size(kFigureClasses)));
    QCOMPARE(f.doc->GetPaperSize(), 0);
    QCOMPARE(f.doc->GetOrientation(), 1);
    const CRect m = f.doc->GetMargins();
    QVERIFY(m.left == 1000 && m.top == 900 && m.right == 800 && m.bottom == 700);
    QCOMPARE(f.doc->GetStartNumber(), 5);
    QCOMPARE(f.doc->GetNumColumns(), 1);
    QVERIFY(!f.doc->AreAnswersRevealed());

    // What was opened saves to the same bytes, and its payload is the one saved.
    QCOMPARE(f.doc->StorePayload(), payload);
    QCOMPARE(FileOf(*f.doc), file);
}

void TestWorksheetFile::fileStartsWithTheContainer()
{
    f.doc->AddSet(StandInSet(2, "Go."));
    const QByteArray file = FileOf(*f.doc);
    QByteArray start;
    // Six little numbers of four bytes make up the first 24 bytes: four magic numbers, the
    // container's version 3 and the count of header bytes, 2, which covers the checksum that
    // follows.
    for (int32_t v : {8012006, 3132007, 8152008, 4082010, 3, 2})
        start += Int32(v);
    QCOMPARE(file.left(24), start);
    const QByteArray block = file.mid(30);
    // The checksum takes bytes 24 and 25, the block's length bytes 26 to 29, and the block runs
    // from 30 to the end. Both numbers are little-endian, and the checksum is taken over the
    // compressed block, not over the payload.
    QCOMPARE(qFromLittleEndian<qint32>(file.constData() + 26), block.size());
    QCOMPARE(qFromLittleEndian<quint16>(file.constData() + 24), qChecksum(block.constData(), uint(block.size())));
    QCOMPARE(qUncompress(block), f.doc->StorePayload());

    // The payload: version 1, the heading's schema, then its keyed list.
    const QByteArray payload = f.doc->StorePayload();
    QCOMPARE(payload.left(8), Int32(1) + Int32(1));
    QVERIFY(payload.contains("GenericList"));
    QVERIFY(payload.contains("03/14/26 09:26:53"));
    QVERIFY(payload.contains("2.03"));
}

void TestWorksheetFile::extraHeaderBytesAreSkipped()
{
    f.doc->AddSet(StandInSet(2, "Go."));
    Container c;
    c.block = Block(f.doc->StorePayload());
    // Four header bytes are the two of the checksum and the two extra ones below. A reader that
    // ignored the count would take the extra bytes for the start of the block's length.
    c.headerBytes = 4;
    c.extraHeader = QByteArray("\x01\x02", 2);
    ScriptedPrompts prompts;
    QVERIFY(OpenBytes(*f.doc, c.Bytes()));
    QCOMPARE(f.doc->GetQuestionCount(), 2);
    QCOMPARE(prompts.Seen().size(), 0);
}

void TestWorksheetFile::refusals_data()
{
    QTest::addColumn<Refusal>("refusal");
    const QString corrupted = "Corrupted File";
    const QString unable = "Unable to Open Assignment";
    const QString damaged = "has been corrupted";
    // QTest calls a data function before init(), so there is no document yet. This one is made
    // just to get a sound payload and is deleted again, as init() makes a new one for each row.
    f.InstallProgramInfo();
    f.NewDocument();
    f.doc->AddSet(StandInSet(2, "Go."));
    const QByteArray good = f.doc->StorePayload();
    f.DeleteDocument();

    Container c;
    c.block = Block(good);
    QTest::newRow("empty file") << Refusal{QByteArray(), corrupted, "does not appear to be a valid"};
    QByteArray badMagic = c.Bytes();
    // Byte 5 lies in the second magic number, so the first one still matches.
    badMagic[5] = 'x';
    QTest::newRow("bad magic number") << Refusal{badMagic, corrupted, "does not appear to be a valid"};
    // Ten bytes hold two whole magic numbers and half of the third.
    QTest::newRow("cut in the magic numbers") << Refusal{c.Bytes().left(10), corrupted, "does not appear"};

    Container v = c;
    v.version = 4;
    // The text names the version the reader knows, 3, and then the one in the file, 4.
    QTest::newRow("newer container") << Refusal{v.Bytes(), unable, "(Error D2-3 <-- 4)"};
    Container h = c;
    h.headerBytes = 0;
    QTest::newRow("no header bytes") << Refusal{h.Bytes(), unable, "(Error D3-0 B)"};
    // Close to the top of the unsigned 32-bit range, and -16 if it were taken as signed: the skip
    // must neither run past the end nor go backwards.
    h.headerBytes = 0xFFFFFFF0u;
    QTest::newRow("header skip beyond the file") << Refusal{h.Bytes(), corrupted, damaged};
    // Twenty-seven bytes end after the first of the four bytes of the block's length.
    QTest::newRow("cut before the block length") << Refusal{c.Bytes().left(27), corrupted, damaged};

    Container sum = c;
    sum.checksumDelta = 1;
    QTest::newRow("wrong checksum") << Refusal{sum.Bytes(), corrupted, damaged};
    QByteArray flipped = c.Bytes();
    // An exclusive or with a value other than zero is sure to change the byte, whatever it held.
    flipped[flipped.size() - 3] = char(flipped.at(flipped.size() - 3) ^ 0x55);
    QTest::newRow("one block byte changed") << Refusal{flipped, corrupted, damaged};

    Container negative = c;
    negative.lengthGiven = true;
    negative.length = -5;
    QTest::newRow("negative block length") << Refusal{negative.Bytes(), corrupted, damaged};
    Container oversized = c;
    oversized.lengthGiven = true;
    oversized.length = 0x7FFFFFF0;
    QTest::newRow("block length beyond the file") << Refusal{oversized.Bytes(), corrupted, damaged};

    Container junk;
    // The size is given because the data begins with zero bytes, which would end a plain C string.
    // qUncompress reads the first four bytes as a big-endian length, here 256, and the rest as the
    // stream.
    junk.block = QByteArray("\x00\x00\x01\x00junk that is no zlib stream", 30);
    QTest::newRow("block that does not decompress") << Refusal{junk.Bytes(), corrupted, damaged};
    Container claims;
    claims.block = Block(good);
    // Overwrites the uncompressed length that qCompress puts before its stream, big-endian unlike
    // the container's own numbers. The stream itself stays whole, so only the claim is wrong.
    qToBigEndian<quint32>(0x7FFFFFF0u, claims.block.data());
    QTest::newRow("block claiming 2 GB") << Refusal{claims.Bytes(), corrupted, damaged};

    // Wraps a payload in an otherwise sound container, so that the refusal has to come from
    // reading the payload and not from the header or the checksum.
    auto payloadRow = [&](const char* name, const QByteArray& payload, const QString& title, const QString& text) {
        Container p;
        p.block = Block(payload);
        QTest::newRow(name) << Refusal{p.Bytes(), title, text};
    };
    payloadRow("newer payload", Payload(2, [](MSerializeHelper&) {}), unable, "(1 loading 2)");
    // Forty bytes go past the two leading numbers and end within the heading. The next row loses
    // its last 30 bytes instead, so its heading can still be read.
    payloadRow("payload cut in the heading", good.left(40), unable, "Please update your software and try again.");
    payloadRow("payload cut in the list", good.left(good.size() - 30), unable, "Please update your software and try again.");
    payloadRow("keyed list of another version", Payload(1, [](MSerializeHelper&) {}, 2), corrupted, damaged);
    // The label is a class the archive can read back, but it is no set: the type of the list's
    // items has to be checked after loading.
    payloadRow("sets list holding a label", Payload(1, [](MSerializeHelper& helper) {
                   auto* list = new CObList;
                   list->AddTail(new MLabel);
                   helper.addObject("GenericList", list, false, true);
               }),
               corrupted, damaged);
    payloadRow("sets key holding no list", Payload(1, [](MSerializeHelper& helper) {
                   helper.addObject("GenericList", new MLabel, false, true);
               }),
               corrupted, damaged);
    // The same wrapper twice: the second is a reference back to the first.
    StandInTopic source;
    // The wrapper belongs to this pointer, while the list below only lists it twice. That list
    // lives on the stack and is therefore added with false as the last argument, where the lists
    // made with new pass true.
    std::unique_ptr<MReadOnlyGenerator> shared(source.MakeReadOnlyCopy());
    CObList twice;
    twice.AddTail(shared.get());
    twice.AddTail(shared.get());
    payloadRow("one set listed twice",
               Payload(1, [&](MSerializeHelper& helper) { helper.addObject("GenericList", &twice, false, false); }),
               corrupted, damaged);
    // Emptied so that the list goes out of scope without pointers to a wrapper it does not own.
    twice.RemoveAll();
}

void TestWorksheetFile::refusals()
{
    QFETCH(Refusal, refusal);
    f.doc->Reset();
    f.doc->Heading().m_title = "Limits";
    // Taken after the title is set, as the payload to compare with once the open has been refused.
    const QByteArray before = f.doc->StorePayload();
    ScriptedPrompts prompts;
    // One answer for one box: a refusal must warn once, not once for each layer that notices the
    // damage.
    prompts.AnswerButton(QMessageBox::Ok);
    QVERIFY(!OpenBytes(*f.doc, refusal.file));
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().at(0).kind, QString("warning"));
    QCOMPARE(prompts.Seen().at(0).title, refusal.title);
    QVERIFY2(prompts.Seen().at(0).text.contains(refusal.text), qPrintable(prompts.Seen().at(0).text));
    // The reset document is untouched: no set, the reset's heading and fields.
    QVERIFY(f.doc->GetSets().IsEmpty());
    // Both payloads are taken with this same title, so the comparison speaks for the rest of the
    // heading and the fields, not for the title.
    f.doc->Heading().m_title = "Limits";
    QCOMPARE(f.doc->StorePayload(), before);
}

void TestWorksheetFile::payloadRefusalsAreSilentWithoutMessages()
{
    ScriptedPrompts prompts;
    QVERIFY(!f.doc->LoadPayload(Payload(2, [](MSerializeHelper&) {}), false));
    QVERIFY(!f.doc->LoadPayload(QByteArray(), false));
    // Three bytes are fewer than the four of the length that qUncompress expects first. The next
    // block does decompress, but its six bytes end inside the second of the payload's two leading
    // numbers.
    QVERIFY(!f.doc->LoadCompressedPayload(QByteArray("xyz"), false));
    QVERIFY(!f.doc->LoadCompressedPayload(Block(QByteArray(6, '\0')), false));
    QCOMPARE(prompts.Seen().size(), 0);
    // With messages, the newer payload names both versions.
    prompts.AnswerButton(QMessageBox::Ok);
    QVERIFY(!f.doc->LoadPayload(Payload(2, [](MSerializeHelper&) {}), true));
    QCOMPARE(prompts.Seen().size(), 1);
    QVERIFY(prompts.Seen().at(0).text.endsWith("(1 loading 2)"));
}

void TestWorksheetFile::unusableFieldsKeepTheResetValues()
{
    const CRect reset = f.doc->GetMargins();
    const QByteArray payload = Payload(1, [](MSerializeHelper& helper) {
        // A usable value among the unusable ones: it must be taken, which shows that a bad field
        // is passed over by itself and does not stop the others.
        helper.addInt("StartNum", 3);
        helper.addInt("Orientation", 7);
        // Left and right margins of 9000 twips add up to 18000, or 12.5 inches, wider than a
        // Letter or A4 page.
        helper.addRect("DesiredMargins", CRect(9000, 720, 9000, 720));
        helper.addInt("NumColumns", 5);
    });
    ScriptedPrompts prompts;
    QVERIFY(f.doc->LoadPayload(payload, true));
    QCOMPARE(prompts.Seen().size(), 0);
    QCOMPARE(f.doc->GetStartNumber(), 3);
    QCOMPARE(f.doc->GetOrientation(), 0);
    QCOMPARE(f.doc->GetNumColumns(), 2);
    const CRect m = f.doc->GetMargins();
    QVERIFY(m.left == reset.left && m.top == reset.top && m.right == reset.right && m.bottom == reset.bottom);
    QCOMPARE(f.doc->GetHeading().m_title, CString("Forged"));
}

void TestWorksheetFile::failedPayloadIsReported()
{
    f.doc->AddSet(StandInSet(2, "Go."));
    f.doc->AddSet(new UnwritableSet);
    bool ok = true;
    QVERIFY(f.doc->StorePayload(&ok).isEmpty());
    // The flag starts out as the opposite of what is expected, here and below, so a call that
    // leaves it alone fails the test.
    QVERIFY(!ok);
    ok = true;
    QVERIFY(f.doc->GetCompressedPayload(&ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(FileOf(*f.doc).isEmpty());

    QBuffer device;
    // A failed store must leave nothing behind, not even the header or the set that could be
    // written.
    QVERIFY(!f.doc->StoreToDevice(&device));
    QCOMPARE(device.data().size(), 0);
}

void TestWorksheetFile::savingIsAtomic()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("sheet.qz-tb");
    f.doc->AddSet(StandInSet(2, "Go."));
    QVERIFY(f.doc->StoreToFile(name));
    QFile saved(name);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray first = saved.readAll();
    saved.close();
    // The file on disk holds just the bytes a device gets, with no wrapping of its own.
    QCOMPARE(first, FileOf(*f.doc));

    // A set that cannot be written: false, the old file as it was, the modified flag kept, no stray file.
    f.doc->AddSet(new UnwritableSet);
    f.doc->SetModified(true);
    QVERIFY(!f.doc->StoreToFile(name));
    QVERIFY(f.doc->IsModified());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), first);
    saved.close();
    // The one name left shows that a temporary file, if saving used one, is gone after the
    // failure.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"sheet.qz-tb"});

    // A folder that does not exist.
    QVERIFY(!f.doc->StoreToFile(dir.filePath("missing/sheet.qz-tb")));
}

void TestWorksheetFile::devicesRoundTrip()
{
    FillEveryField(*f.doc);
    const QByteArray file = FileOf(*f.doc);
    // A device holding a longer worksheet keeps no tail of it.
    QBuffer device;
    // Five hundred bytes longer than the worksheet: a store that wrote over the old data without
    // cutting it would leave 500 of them at the end, and the comparison would fail.
    device.setData(QByteArray(file.size() + 500, 'z'));
    QVERIFY(f.doc->StoreToDevice(&device));
    QCOMPARE(device.data(), file);
    // Moved away from the saved 5, so that the 5 found after loading must come from the device.
    f.doc->SetStartNumber(40);
    QVERIFY(f.doc->LoadFromDevice(&device));
    QCOMPARE(f.doc->GetStartNumber(), 5);
    QCOMPARE(FileOf(*f.doc), file);
}

// The toolkit's warnings while a test looks for them.
QStringList& ToolkitWarnings()
{
    // Static because a Qt message handler is a plain function pointer: the lambda installed below
    // cannot capture a local list.
    static QStringList warnings;
    return warnings;
}

void TestWorksheetFile::closedDeviceIsNoFile()
{
    f.doc->AddSet(StandInSet(2, "Go."));
    QBuffer device;
    device.setData(FileOf(*f.doc));
    f.doc->Reset();
    const QByteArray before = f.doc->StorePayload();
    ScriptedPrompts prompts;
    ToolkitWarnings().clear();
    // Qt warns when a device that is not open is read, so an empty list of warnings shows that no
    // read was tried.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            ToolkitWarnings() << text;
        });
    // Not opened: neither reader may touch it, though its bytes are a sound worksheet.
    CArchive ar(&device, ArchiveLoad);
    const bool loaded = f.doc->Serialize(ar);
    // Put back before the checks, since a failing QVERIFY returns at once and would leave the
    // handler in place for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(!loaded);
    QCOMPARE(ToolkitWarnings(), QStringList());
    QCOMPARE(prompts.Seen().size(), 0);
    QCOMPARE(f.doc->StorePayload(), before);
}

void TestWorksheetFile::otherProductsSetsStayReadOnly()
{
    // The file is saved under this name and opened under another, which makes its sets those of a
    // different product.
    f.info.m_productName = "Fictional Algebra";
    f.doc->AddSet(StandInSet(2, "Go."));
    f.doc->AddSet(StandInSet(1, "Again."));
    const QByteArray file = FileOf(*f.doc);
    f.info.m_productName = "Fictional Sheets";

    MPreferences::Current()->m_showReadOnlyNotice = 1;
    ScriptedPrompts prompts;
    // Only one answer is prepared for two foreign sets: the notice comes once for the worksheet,
    // and dismissing it does not stop the opening.
    prompts.AnswerDialog(QDialog::Rejected);
    QVERIFY(OpenBytes(*f.doc, file));
    QCOMPARE(f.doc->GetSets().GetCount(), 2);
    QVERIFY(dynamic_cast<MReadOnlyGenerator*>(SetNo(*f.doc, 0)));
    QVERIFY(dynamic_cast<MReadOnlyGenerator*>(SetNo(*f.doc, 1)));
    QCOMPARE(f.doc->GetQuestionCount(), 3);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().at(0).kind, QString("dialog"));

    // Without the preference the notice stays away.
    MPreferences::Current()->m_showReadOnlyNotice = 0;
    QVERIFY(OpenBytes(*f.doc, file));
    // The count is still the one from the first opening, so the second one showed nothing.
    QCOMPARE(prompts.Seen().size(), 1);
}

} // namespace WorksheetFileTest

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it, as below.
WS_TEST_MAIN(WorksheetFileTest::TestWorksheetFile)
#include "tst_WorksheetFile.moc"
