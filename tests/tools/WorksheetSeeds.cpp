// WorksheetSeeds: writes the seed corpora of the worksheet fuzz targets with the program's own writer:
// whole files into <dir>/document and payloads into <dir>/payload, sound ones and damaged ones.
#include "WorksheetFileFixtures.h"
#include "WorksheetFileWriters.h"

#include "MCustomQuestionGenerator.h"
#include "MLabel.h"
#include "MUserGraphElement.h"
#include "MPreferences.h"
#include "MReadOnlyGenerator.h"
#include "ProgramInfo.h"
#include "ScriptedClock.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>

namespace {

// Builds documents under fixed preferences, program info and a scripted clock, and writes them as
// whole files and as bare payloads. One document is changed step by step, so its bytes are taken
// at each stage before the next change. The damaged seeds are then derived from those bytes, from
// altered containers or from payloads built by hand. The result of every write is gathered in one
// flag that decides the exit code.
bool Write(const QString& dir, const char* name, const QByteArray& bytes)
{
    QFile file(QDir(dir).filePath(name));
    // True when the file opened and the full length was written. An empty array also succeeds, as
    // 0 bytes written equals its size, which the empty seed relies on.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Flipped(QByteArray bytes, int fromEnd)
{
    // fromEnd counts from 1 for the last byte and must lie between 1 and the size: with 100 bytes,
    // 3 changes index 97. XOR with a nonzero mask is sure to change the byte, and the by-value
    // parameter leaves the caller's array as it was.
    bytes[bytes.size() - fromEnd] = char(bytes.at(bytes.size() - fromEnd) ^ 0x55);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which picks the platform plugin; with
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        // 2 marks a missing argument, apart from the 1 returned for a failed write.
        return 2;
    }
    const QString files = QDir(argv[1]).filePath("document");
    const QString payloads = QDir(argv[1]).filePath("payload");
    QDir().mkpath(files);
    QDir().mkpath(payloads);

    MPreferences::Current()->SetDefaults();
    ProgramInfo info;
    info.m_productName = "Fictional Sheets";
    info.m_version.Set(2, 3, 0, 0);
    // The object is registered by address and edited in place below, so it must live until
    // SetCurrent(nullptr) at the end.
    ProgramInfo::SetCurrent(&info);
    ScriptedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    auto d = std::make_unique<MDocument>();
    d->Reset();
    MDocument::SetCurrent(d.get());

    bool ok = true;
    d->AddSet(StandInSet(2, "Find each limit."));
    // Taken before FillEveryField changes the document; the small payload is also the base of the
    // damaged containers.
    const QByteArray smallFile = FileOf(*d);
    const QByteArray smallPayload = d->StorePayload();
    FillEveryField(*d);
    const QByteArray everyFile = FileOf(*d);
    const QByteArray everyPayload = d->StorePayload();
    // The document stays the same here, so this pair differs from the one before in the product
    // name.
    info.m_productName = "Fictional Algebra";
    const QByteArray otherFile = FileOf(*d);
    const QByteArray otherPayload = d->StorePayload();
    // Puts the first name back for the seeds still to be written.
    info.m_productName = "Fictional Sheets";

    ok &= Write(files, "small", smallFile);
    ok &= Write(files, "every_field", everyFile);
    ok &= Write(files, "other_product", otherFile);
    ok &= Write(payloads, "small", smallPayload);
    ok &= Write(payloads, "every_field", everyPayload);
    ok &= Write(payloads, "other_product", otherPayload);

    // A custom question with texts, math and graphs on the question and one choice.
    d->Reset();
    auto* custom = new MCustomQuestionGenerator;
    // A reference into the generator: the fields set through it must be in place before
    // CreateQuestion is called.
    MCustomQuestionRecord& r = custom->Record();
    r.multipleChoice = 1;
    r.questionText = "Which graph shows [y = x^2 - 1]?";
    r.answerText = "[( 0, -1 )]";
    r.choiceAText = "[( 1, 0 )]";
    r.choiceBText = "none";
    r.questionHasGraph = 1;
    auto* curve = new MUserGraphElement;
    curve->SetCommand("x^2 - 1");
    r.questionGraph.questionElements.Add(curve);
    r.choiceBHasGraph = 1;
    r.choiceBGraph.belowText = 0;
    custom->AddQuestion(custom->CreateQuestion());
    d->AddSet(custom);
    d->RenumberQuestions();
    ok &= Write(files, "custom_question", FileOf(*d));
    ok &= Write(payloads, "custom_question", d->StorePayload());

    CObList sets;
    sets.AddTail(StandInSet(2, "Old directions."));
    ok &= Write(files, "version1", WriteVersion1(sets, Version1()));
    auto* wrapped = new CObList;
    // The list gets a copy, so the set in sets is still there for the loop below to delete.
    wrapped->AddTail(static_cast<MGenerator*>(sets.GetHead())->MakeReadOnlyCopy());
    ok &= Write(files, "version2", WriteVersion2([&](MSerializeHelper& helper) {
                    helper.addObject("GenericList", wrapped, false, true);
                    helper.addInt("StartNum", 4);
                    helper.addSize("PhysicalPageSize", 11906, 16838);
                    helper.addRect("DesiredMargins", CRect(720, 720, 720, 720));
                }));
    // The sets were made with new, and each is taken off the list before it is deleted.
    while (!sets.IsEmpty())
        delete sets.RemoveHead();

    // The damaged fixtures of the tests, each a different refusal.
    Container c;
    // Each variant starts as a copy of this container and changes one aspect of it.
    c.block = Block(smallPayload);
    Container header = c;
    header.headerBytes = 0xFFFFFFF0u;
    Container negative = c;
    negative.lengthGiven = true;
    negative.length = -5;
    Container claims = c;
    // Overwrites the first four bytes of the block, high byte first, with 2147483632, while the
    // block itself stays small. data() detaches the copied array, so c keeps its own bytes.
    qToBigEndian<quint32>(0x7FFFFFF0u, claims.block.data());
    Container newer = c;
    newer.version = 4;
    ok &= Write(files, "damaged_block_byte", Flipped(smallFile, 3));
    ok &= Write(files, "damaged_cut", smallFile.left(smallFile.size() / 2));
    ok &= Write(files, "damaged_header_skip", header.Bytes());
    ok &= Write(files, "damaged_negative_length", negative.Bytes());
    ok &= Write(files, "damaged_claims_2gb", claims.Bytes());
    ok &= Write(files, "damaged_newer", newer.Bytes());
    ok &= Write(files, "damaged_empty", QByteArray());

    const QByteArray labelList = Payload(1, [](MSerializeHelper& helper) {
        auto* list = new CObList;
        list->AddTail(new MLabel);
        helper.addObject("GenericList", list, false, true);
    });
    StandInTopic source;
    std::unique_ptr<MReadOnlyGenerator> shared(source.MakeReadOnlyCopy());
    CObList twice;
    twice.AddTail(shared.get());
    twice.AddTail(shared.get());
    const QByteArray twiceList =
        Payload(1, [&](MSerializeHelper& helper) { helper.addObject("GenericList", &twice, false, false); });
    // The list held the same pointer twice; emptying it leaves shared as the sole owner, which
    // deletes the object once.
    twice.RemoveAll();
    ok &= Write(payloads, "damaged_newer", Payload(2, [](MSerializeHelper&) {}));
    ok &= Write(payloads, "damaged_list_version", Payload(1, [](MSerializeHelper&) {}, 2));
    ok &= Write(payloads, "damaged_label_in_list", labelList);
    ok &= Write(payloads, "damaged_set_twice", twiceList);
    // Multiplying before dividing keeps the integer result close to two thirds: 100 bytes leave
    // 66.
    ok &= Write(payloads, "damaged_cut", everyPayload.left(everyPayload.size() * 2 / 3));
    ok &= Write(payloads, "damaged_byte", Flipped(everyPayload, 40));

    d.reset();
    ProgramInfo::SetCurrent(nullptr);
    // The &= above does not short-circuit, so one failed write still lets the remaining seeds be
    // written before 1 is returned.
    return ok ? 0 : 1;
}
