// Tests of opening worksheets in the two older formats: version 1 (a plain stream) and version 2 (the
// magic numbers and one keyed list), written here field by field from their tables.
#include "TestMain.h"
#include "WorksheetFileFixtures.h"
#include "WorksheetFileWriters.h"
#include "WorksheetFixtures.h"

#include "CObList.h"
#include "MLabel.h"
#include "MPreferences.h"
#include "MReadOnlyGenerator.h"
#include "MSerializeHelper.h"
#include "ScriptedPrompts.h"

#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace OlderWorksheetFormatsTest {

// Every key of version 2 but the labels, which keep the preferences' defaults.
void AllKeysButLabels(MSerializeHelper& helper, int32_t width, int32_t height)
{
    helper.addString("ProductName", "Fictional Sheets");
    helper.addString("ProductVersion", "1.40");
    helper.addInt("StartNum", 12);
    helper.addInt("DocVersion", 2);
    helper.addInt("IncludeNameLine", 0);
    helper.addInt("IncludeDateLine", 1);
    helper.addInt("IncludePeriodLine", 0);
    helper.addInt("IncludeVersion", 0);
    helper.addInt("IncludeAdditionalField", 1);
    // The same code goes with every page size the tests use, so the differing papers they expect
    // must come from PhysicalPageSize.
    helper.addInt("PaperSizeCode", 9);
    helper.addInt("Orientation", 1);
    helper.addString("Subtitle", "Second generation");
    helper.addString("Title", "Old keyed title");
    // The physical size less 720 on each side: 12240 by 15840 gives 10800 by 14400.
    helper.addSize("PageSize", width - 1440, height - 1440);
    helper.addSize("PhysicalPageSize", width, height);
    helper.addRect("DesiredMargins", CRect(720, 720, 720, 720));
    helper.addRect("MinMargins", CRect(360, 360, 360, 360));
}

// Each case writes a worksheet into a byte array, opens it in a new document and checks what
// arrived. The older formats lack some of the present fields, and for those the preferences have
// to show through.
class TestOlderWorksheetFormats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void version1Opens();
    void version2PaperFromThePhysicalSize_data();
    void version2PaperFromThePhysicalSize();
    void version2KeepsDefaultsOfMissingKeys();
    void refusedOlderFiles_data();
    void refusedOlderFiles();

private:
    WorksheetFixture f;
};

void TestOlderWorksheetFormats::init()
{
    f.InstallProgramInfo();
    f.NewDocument();
    // Changed after the document is made, so a label such as "Pupil:" can reach it only if opening
    // a file consults the preferences.
    MPreferences* prefs = MPreferences::Current();
    prefs->m_nameLineLabel = "Pupil:";
    prefs->m_additionalLine = 1;
    prefs->m_tightLayout = 1;
}

void TestOlderWorksheetFormats::cleanup()
{
    f.DeleteDocument();
    WorksheetFixture::RemoveProgramInfo();
    // The preferences are one shared object, so the changes made in init would otherwise outlast
    // the case.
    MPreferences::Current()->SetDefaults();
}

void TestOlderWorksheetFormats::version1Opens()
{
    CObList sets;
    StandInTopic* first = StandInSet(3, "Old directions.");
    // Marked on the first set alone; the opened document as a whole is expected to reveal its
    // answers.
    first->SetAnswersShown(true);
    sets.AddTail(first);
    sets.AddTail(StandInSet(2, "More."));
    const QByteArray file = WriteVersion1(sets, Version1());
    // The sets are in the byte array by now. The list does not delete its objects, so they are
    // freed one by one.
    while (!sets.IsEmpty())
        delete sets.RemoveHead();

    ScriptedPrompts prompts;
    // Set beforehand to show that opening clears the mark, and that it asks nothing about unsaved
    // changes on this path.
    f.doc->SetModified(true);
    QVERIFY(OpenBytes(*f.doc, file));
    QCOMPARE(prompts.Seen().size(), 0);
    QVERIFY(!f.doc->IsModified());
    QCOMPARE(f.doc->GetSets().GetCount(), 2);
    QCOMPARE(f.doc->GetQuestionCount(), 5);
    QCOMPARE(SetNo(*f.doc, 0)->GetDefaultDirections(), CString("Old directions."));
    QVERIFY(f.doc->AreAnswersRevealed());
    QCOMPARE(f.doc->GetStartNumber(), 7);
    QCOMPARE(f.doc->GetOrientation(), 1);
    QCOMPARE(f.doc->GetPaperSize(), 2);
    const CRect m = f.doc->GetMargins();
    // The four margins all differ, so two swapped sides would be noticed.
    QVERIFY(m.left == 700 && m.top == 1400 && m.right == 720 && m.bottom == 1440);
    QCOMPARE(f.doc->GetNumColumns(), 2);
    QCOMPARE(f.doc->GetTightLayout(), 1);
    const MHeading& h = f.doc->GetHeading();
    QCOMPARE(h.m_subtitle, CString("Old subtitle"));
    QCOMPARE(h.m_title, CString("Old title"));
    QCOMPARE(h.m_version, 3);
    QVERIFY(h.m_includeName && !h.m_includeDate && h.m_includePeriod && h.m_includeVersion);
    // Not in version 1: the labels and the additional line keep the preferences'.
    QCOMPARE(h.m_nameLabel, CString("Pupil:"));
    QVERIFY(h.m_includeAdditional);
}

void TestOlderWorksheetFormats::version2PaperFromThePhysicalSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << 11906 << 16838 << 0;
    // This is 54 wider and 38 lower than the A4 row above, so the sizes are compared with some
    // tolerance.
    QTest::newRow("A4 within a point") << 11960 << 16800 << 0;
    QTest::newRow("Legal") << 12240 << 20160 << 3;
    QTest::newRow("Letter") << 12240 << 15840 << 2;
    // The sides are not exchanged before the comparison: the A4 sheet turned on its side gets
    // Letter's code 2 instead of A4's 0.
    QTest::newRow("landscape A4 is Letter") << 16838 << 11906 << 2;
}

void TestOlderWorksheetFormats::version2PaperFromThePhysicalSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, paper);
    // No list of sets is written here, and the file must still open.
    const QByteArray file = WriteVersion2([&](MSerializeHelper& helper) { AllKeysButLabels(helper, width, height); });
    QVERIFY(OpenBytes(*f.doc, file));
    QCOMPARE(f.doc->GetPaperSize(), paper);
}

void TestOlderWorksheetFormats::version2KeepsDefaultsOfMissingKeys()
{
    // The sets arrive as read-only wrappers of this program and become their sets again.
    StandInTopic source;
    source.SetDefaultDirections("Keyed directions.");
    for (int i = 0; i < 4; ++i)
        source.AddQuestion(source.CreateQuestion());
    auto* list = new CObList;
    // The list receives a copy, so the source set can stay a local variable.
    list->AddTail(source.MakeReadOnlyCopy());
    const QByteArray file = WriteVersion2([&](MSerializeHelper& helper) {
        helper.addObject("GenericList", list, false, true);
        AllKeysButLabels(helper, 12240, 15840);
    });

    QVERIFY(OpenBytes(*f.doc, file));
    QCOMPARE(f.doc->GetSets().GetCount(), 1);
    // A wrapper would count the same four questions, so only the type shows that the set itself
    // has come back.
    QVERIFY(dynamic_cast<StandInTopic*>(SetNo(*f.doc, 0)));
    QCOMPARE(f.doc->GetQuestionCount(), 4);
    QCOMPARE(f.doc->GetStartNumber(), 12);
    QCOMPARE(f.doc->GetOrientation(), 0);
    const MHeading& h = f.doc->GetHeading();
    QCOMPARE(h.m_title, CString("Old keyed title"));
    QCOMPARE(h.m_version, 2);
    QVERIFY(!h.m_includeName && h.m_includeDate && !h.m_includePeriod && !h.m_includeVersion && h.m_includeAdditional);
    QCOMPARE(h.m_nameLabel, CString("Pupil:"));

    // An empty list: only the defaults, and the first set decides nothing.
    QVERIFY(OpenBytes(*f.doc, WriteVersion2([](MSerializeHelper&) {})));
    // The second file is opened over the first: the set and the start number 12 must give way to
    // an empty list and 1, not linger because the new file says nothing of them.
    QVERIFY(f.doc->GetSets().IsEmpty());
    QCOMPARE(f.doc->GetStartNumber(), 1);
    QCOMPARE(f.doc->GetHeading().m_nameLabel, CString("Pupil:"));
    QCOMPARE(f.doc->GetHeading().m_title, MPreferences::Current()->m_title);
}

// Qt Test calls this before init, so the rows build their bytes without the fixture. Each file is
// wrong in one respect, and the text column holds a part of the message expected for it.
void TestOlderWorksheetFormats::refusedOlderFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    const QString badMagic = "does not appear to be a valid assignment file";
    CObList none;
    Version1 future;
    // The only change to an otherwise ordinary version 1 file.
    future.recordVersion = 2;
    QTest::newRow("version 1 record of version 2") << WriteVersion1(none, future) << badMagic;

    CObList labels;
    MLabel label;
    labels.AddTail(&label);
    QTest::newRow("version 1 list holding a label") << WriteVersion1(labels, Version1()) << badMagic;
    // The label is declared after the list and so is destroyed before it. Emptying the list leaves
    // it no pointer to a dead object.
    labels.RemoveAll();

    QByteArray cut = WriteVersion1(none, Version1());
    // Takes bytes off the end, so the file starts correctly and the reader runs out of data only
    // near its close.
    cut.chop(9);
    QTest::newRow("version 1 cut short") << cut << badMagic;

    // Refused by the older reader, then by the current one as a header of one byte.
    QTest::newRow("version 2 list holding a label") << WriteVersion2([](MSerializeHelper& helper) {
        auto* list = new CObList;
        list->AddTail(new MLabel);
        helper.addObject("GenericList", list, false, true);
    }) << "(Error D3-1 B)";
    QByteArray cut2 = WriteVersion2([](MSerializeHelper& helper) { AllKeysButLabels(helper, 12240, 15840); });
    cut2.chop(20);
    QTest::newRow("version 2 cut short") << cut2 << "(Error D3-1 B)";
    // Without a serial version given, the same empty file opens in
    // version2KeepsDefaultsOfMissingKeys, so the number alone causes the refusal.
    QTest::newRow("version 2 of serial version 2") << WriteVersion2([](MSerializeHelper&) {}, 2) << "(Error D3-1 B)";
}

void TestOlderWorksheetFormats::refusedOlderFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    ScriptedPrompts prompts;
    // Queued before the opening, since the message box appears inside it.
    prompts.AnswerButton(QMessageBox::Ok);
    QVERIFY(!OpenBytes(*f.doc, file));
    // One message in all, also for the files that two readers turn down in succession.
    QCOMPARE(prompts.Seen().size(), 1);
    QVERIFY2(prompts.Seen().at(0).text.contains(text), qPrintable(prompts.Seen().at(0).text));
    // A refused file leaves no sets and no start number behind, whatever had been read before the
    // error.
    QVERIFY(f.doc->GetSets().IsEmpty());
    QCOMPARE(f.doc->GetStartNumber(), 1);
}

} // namespace OlderWorksheetFormatsTest

WS_TEST_MAIN(OlderWorksheetFormatsTest::TestOlderWorksheetFormats)
#include "tst_OlderWorksheetFormats.moc"
