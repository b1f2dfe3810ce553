// Tests of the user graph records: their archive forms, repairs on load, copies, resets, the plane they
// make and how a question and a choice take their graphs.
#include "TestMain.h"
#include "ArchiveBuffers.h"
#include "CapturedLog.h"
#include "CurveSamples.h"

#include "MExpQuestion.h"
#include "MGraphSettings.h"
#include "MUserChoiceGraph.h"
#include "MUserQuestionGraph.h"

#include "MGeometryGraph.h"
#include "MUserGraphElement.h"

#include "MMathList.h"
#include "MVerticalList.h"

#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

#include <cmath>
#include <limits>

namespace UserGraphRecordsTest {

// Takes a non-const record because the same Serialize() both stores and loads, depending on the
// archive it is given.
template <typename Record>
QByteArray Bytes(Record& record)
{
    return Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Loads into an existing record rather than a new one, so a test can first give the target other
// values and see whether they are replaced.
template <typename Record>
void Read(Record& record, const QByteArray& bytes)
{
    Load(bytes, [&](CArchive& ar) { record.Serialize(ar); });
}

// The names of the plane's children that contain the text.
int CountNamed(const MShape& shape, const char* text)
{
    int n = 0;
    // Looks at direct children only, and the cast is unchecked: the shape must be one whose
    // children are all geometry elements.
    for (POSITION pos = shape.Children().GetHeadPosition(); pos; pos = pos->next) {
        const auto* child = static_cast<const MGeometryElement*>(pos->element);
        // A substring match, so " Label" also counts names that end in "Axis Label". Callers that
        // want tick labels alone subtract those.
        if (QString::fromUtf8(child->GetName().GetString()).contains(QLatin1String(text)))
            ++n;
    }
    return n;
}

// The element comes from the heap and is not freed here. Callers pass it straight to a list's
// Add().
MUserGraphElement* Command(const char* text)
{
    auto* e = new MUserGraphElement;
    e->SetCommand(text);
    return e;
}

MMathList TextRow(const char* text)
{
    MMathList row;
    row.SetText(text);
    return row;
}

// A settings record with every member away from its default.
MGraphSettings Unusual()
{
    // The values are also valid ones, so loading them triggers no repair. The sizes are exact in
    // binary, which allows comparison without a tolerance.
    MGraphSettings s;
    s.SetPhysicalSize(4000.5, 3000.25);
    s.SetRanges(-3, 4, -5, 6);
    s.SetUnits(2, 3);
    s.xAxisName = "t";
    s.yAxisName = "v";
    s.graphName = "Plane";
    s.SetAxisOptions(0, 0, 1, 0, 1);
    return s;
}

// A failed QCOMPARE returns from this helper only, so the calling test goes on, although Qt has
// already marked it as failed.
void CheckSameValues(const MGraphSettings& a, const MGraphSettings& b)
{
    QCOMPARE(a.physicalWidth, b.physicalWidth);
    QCOMPARE(a.physicalHeight, b.physicalHeight);
    // Comparing lists puts six members in one check, and a failure reports the index of the first
    // that differs.
    QCOMPARE(QList<int>({ a.xMin, a.xMax, a.yMin, a.yMax, a.xUnits, a.yUnits }),
             QList<int>({ b.xMin, b.xMax, b.yMin, b.yMax, b.xUnits, b.yUnits }));
    QCOMPARE(QList<int>({ a.labelAxes, a.drawGrid, a.squareAspectRatio, a.labelScale, a.noFractionalGridlines }),
             QList<int>({ b.labelAxes, b.drawGrid, b.squareAspectRatio, b.labelScale, b.noFractionalGridlines }));
    QCOMPARE(a.xAxisName, b.xAxisName);
    QCOMPARE(a.yAxisName, b.yAxisName);
    QCOMPARE(a.graphName, b.graphName);
}

// Covers three records: MGraphSettings by itself, and the choice and question graphs, which each
// hold a settings record together with flags and lists of drawing commands. There is no shared
// state or init(), so each test builds its own records and can be run alone.
class TestUserGraphRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecordsRoundTrip();
    void settingsFieldOrder();
    void schemas_data();
    void schemas();
    void damagedRecordsKeepTheRecord();
    void repairsOnLoad_data();
    void repairsOnLoad();
    void recordFlagsRepaired();
    void copiesAreDeep();
    void resetsKeepUnitsNamesAndRows();
    void createGraphHonoursEveryField();
    void squareAspectRatioShrinksOneSide();
    void anyRecordDrawsPromptly_data();
    void anyRecordDrawsPromptly();
    void graphAsQuestionFigure();
    void questionGraphTrigonometryFollowsTheXUnits_data();
    void questionGraphTrigonometryFollowsTheXUnits();
    void graphInQuestionText_data();
    void graphInQuestionText();
    void choiceContent_data();
    void choiceContent();
};

void TestUserGraphRecords::defaultRecordsRoundTrip()
{
    MGraphSettings settings;
    MUserChoiceGraph choice;
    MUserQuestionGraph question;
    const QByteArray s = Bytes(settings);
    const QByteArray c = Bytes(choice);
    const QByteArray q = Bytes(question);
    // Schema 4 bytes, two sizes 16, six window and unit numbers 24, five options 20: 64 bytes,
    // which leaves 5 for the three names.
    QCOMPARE(s.size(), 69);
    // The settings' 69 bytes, plus 8 for the schema and belowText, plus 8 for an empty list.
    QCOMPARE(c.size(), 85);
    // The settings' 69 bytes, plus 16 for the schema and three flags, plus 8 for each of the two
    // empty lists.
    QCOMPARE(q.size(), 101);
    QCOMPARE(choice.settings.physicalWidth, 1872.0);
    QCOMPARE(question.settings.physicalWidth, 2880.0);

    MGraphSettings settings2;
    // Each target is moved away from its defaults before reading. Otherwise a Serialize() that
    // loaded nothing would pass as well.
    settings2.SetRanges(1, 2, 3, 4);
    Read(settings2, s);
    QCOMPARE(Bytes(settings2), s);
    MUserChoiceGraph choice2;
    choice2.belowText = 0;
    Read(choice2, c);
    QCOMPARE(Bytes(choice2), c);
    MUserQuestionGraph question2;
    question2.partOfQuestion = 0;
    // This extra row must disappear: loading replaces the list and does not append to it.
    question2.questionElements.Add(Command("x"));
    Read(question2, q);
    QCOMPARE(Bytes(question2), q);
    QCOMPARE(question2.questionElements.GetCount(), 0);
}

void TestUserGraphRecords::settingsFieldOrder()
{
    MGraphSettings s = Unusual();
    // The expected bytes are written field by field, without the record's own code. A round trip
    // alone would not notice two fields swapped in both storing and loading.
    const QByteArray expected = Store([](CArchive& ar) {
        // The schema number comes first in each record.
        ar.WriteInt32(1);
        ar.WriteDouble(4000.5);
        ar.WriteDouble(3000.25);
        for (int32_t v : { -3, 4, -5, 6, 2, 3 })
            ar.WriteInt32(v);
        ar.WriteString("t");
        ar.WriteString("v");
        ar.WriteString("Plane");
        for (int32_t v : { 0, 0, 1, 0, 1 })
            ar.WriteInt32(v);
    });
    QCOMPARE(Bytes(s), expected);
    MGraphSettings read;
    // Reads the handwritten bytes, so loading is checked independently of storing.
    Read(read, expected);
    CheckSameValues(read, s);

    // The records put their flags first, then the settings, then the lists.
    MUserQuestionGraph question;
    question.partOfQuestion = 0;
    question.alwaysShown = 0;
    question.belowText = 1;
    question.settings = s;
    question.answerElements.Add(Command("y = 2"));
    const QByteArray bytes = Bytes(question);
    const QByteArray start = Store([](CArchive& ar) {
        // Schema 1, then partOfQuestion 0, alwaysShown 0 and belowText 1.
        for (int32_t v : { 1, 0, 0, 1 })
            ar.WriteInt32(v);
    });
    // Only the start is compared, because the two element lists follow the settings.
    QVERIFY(bytes.startsWith(start + expected));
    MUserQuestionGraph back;
    Read(back, bytes);
    QCOMPARE(back.answerElements.GetCount(), 1);
    QCOMPARE(back.answerElements.GetAt(0)->GetCommand(), CString("y = 2"));
    QCOMPARE(back.questionElements.GetCount(), 0);
    QCOMPARE(Bytes(back), bytes);

    MUserChoiceGraph choice;
    choice.belowText = 0;
    choice.settings = s;
    const QByteArray choiceBytes = Bytes(choice);
    // The choice graph has a single flag, so its settings begin after 8 bytes instead of 16.
    QVERIFY(choiceBytes.startsWith(Store([](CArchive& ar) {
                                       ar.WriteInt32(1);
                                       ar.WriteInt32(0);
                                   })
                                   + expected));
}

void TestUserGraphRecords::schemas_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("schema");
    QTest::addColumn<bool>("refused");
    // The records are written with schema 1. Schema 0 must still load with the same layout, while
    // 2 counts as coming from a newer program and is refused.
    for (int record = 0; record < 3; ++record) {
        const char* name = record == 0 ? "settings" : (record == 1 ? "choice" : "question");
        QTest::addRow("%s schema 0", name) << record << 0 << false;
        QTest::addRow("%s schema 2", name) << record << 2 << true;
    }
}

void TestUserGraphRecords::schemas()
{
    QFETCH(int, record);
    QFETCH(int, schema);
    QFETCH(bool, refused);
    MGraphSettings settings = Unusual();
    MUserChoiceGraph choice;
    choice.settings = settings;
    MUserQuestionGraph question;
    question.settings = settings;
    QByteArray bytes = record == 0 ? Bytes(settings) : (record == 1 ? Bytes(choice) : Bytes(question));
    // Integers are stored low byte first, so changing byte 0 turns schema 1 into 0 or 2. The
    // settings inside a choice or question graph keep their own schema 1.
    bytes[0] = char(schema);
    bool threw = false;
    MGraphSettings settingsRead;
    MUserChoiceGraph choiceRead;
    MUserQuestionGraph questionRead;
    // Only the future-version exception is caught. Any other one leaves the test function and
    // fails it.
    try {
        if (record == 0)
            Read(settingsRead, bytes);
        else if (record == 1)
            Read(choiceRead, bytes);
        else
            Read(questionRead, bytes);
    } catch (const MLoadingFutureVersionException&) {
        threw = true;
    }
    QCOMPARE(threw, refused);
    const MGraphSettings& read = record == 0 ? settingsRead : (record == 1 ? choiceRead.settings : questionRead.settings);
    // After a refusal the target must still have its initial settings. The choice graph needs its
    // own case, since its default page is 1872 wide and not 2880.
    CheckSameValues(read, refused ? MGraphSettings(record == 1 ? MUserChoiceGraph().settings : MGraphSettings())
                                  : settings);
}

// Loading is all or nothing: a record cut short at any of these places must throw and leave the
// target as it was, even for the fields that lay before the cut.
void TestUserGraphRecords::damagedRecordsKeepTheRecord()
{
    MUserQuestionGraph question;
    question.settings = Unusual();
    question.questionElements.Add(Command("circle(0, 0, 2)"));
    const QByteArray bytes = Bytes(question);
    // The cuts fall inside the schema (3), inside the flags (10), among the window numbers (40),
    // further on (80), and one byte before the end, where only the last list is incomplete.
    for (int cut : { 3, 10, 40, 80, int(bytes.size()) - 1 }) {
        MUserQuestionGraph target;
        // Marks the target, so a flag applied before the load failed can be noticed.
        target.belowText = 0;
        bool threw = false;
        try {
            Read(target, bytes.left(cut));
        } catch (const MException&) {
            threw = true;
        }
        QVERIFY2(threw, qPrintable(QString("cut at %1").arg(cut)));
        QCOMPARE(target.belowText, 0);
        CheckSameValues(target.settings, MGraphSettings());
        QCOMPARE(target.questionElements.GetCount(), 0);
    }
}

void TestUserGraphRecords::repairsOnLoad_data()
{
    // Which member, the value written, the value read back.
    QTest::addColumn<QString>("member");
    // One double column serves all members, since every 32-bit integer is exact in a double.
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("repaired");
    const double inf = std::numeric_limits<double>::infinity();
    // A size that is zero, negative, NaN or infinite is useless as a page and becomes the default
    // 2880.
    QTest::newRow("width 0") << "physicalWidth" << 0.0 << 2880.0;
    QTest::newRow("width negative") << "physicalWidth" << -5.0 << 2880.0;
    QTest::newRow("width NaN") << "physicalWidth" << std::nan("") << 2880.0;
    QTest::newRow("height infinite") << "physicalHeight" << inf << 2880.0;
    // A finite size that is too large is cut to the limit of 90 inches instead, at 1440 units an
    // inch: 129600. The 1e300 row ends at the same value.
    QTest::newRow("height 91 inches") << "physicalHeight" << 91 * 1440.0 << 90 * 1440.0;
    QTest::newRow("height 1e300") << "physicalHeight" << 1e300 << 90 * 1440.0;
    // The minimum may not lie above 0 nor the maximum below it, so a repaired window always
    // includes the origin's coordinates. Beyond a million either way, values are clamped to a
    // million.
    QTest::newRow("xMin above 0") << "xMin" << 5.0 << 0.0;
    QTest::newRow("xMin beyond a million") << "xMin" << -1000001.0 << -1000000.0;
    QTest::newRow("xMax below 0") << "xMax" << -1.0 << 0.0;
    QTest::newRow("yMin lowest int") << "yMin" << double(std::numeric_limits<int32_t>::min()) << -1000000.0;
    QTest::newRow("yMax highest int") << "yMax" << double(std::numeric_limits<int32_t>::max()) << 1000000.0;
    // Units outside 1 to 3 fall back to 1.
    QTest::newRow("xUnits 0") << "xUnits" << 0.0 << 1.0;
    QTest::newRow("yUnits 7") << "yUnits" << 7.0 << 1.0;
    // An option other than 0 or 1 becomes 1, not its default. The difference shows for
    // squareAspectRatio and noFractionalGridlines, whose default is 0.
    QTest::newRow("labelAxes 2") << "labelAxes" << 2.0 << 1.0;
    QTest::newRow("drawGrid -1") << "drawGrid" << -1.0 << 1.0;
    QTest::newRow("squareAspectRatio 9") << "squareAspectRatio" << 9.0 << 1.0;
    QTest::newRow("labelScale 3") << "labelScale" << 3.0 << 1.0;
    QTest::newRow("noFractionalGridlines 5") << "noFractionalGridlines" << 5.0 << 1.0;
}

void TestUserGraphRecords::repairsOnLoad()
{
    QFETCH(QString, member);
    QFETCH(double, written);
    QFETCH(double, repaired);
    // This is the archive order. The loops below depend on it: entries 0 and 1 are doubles, 2 to 7
    // integers, and 8 onwards the options that follow the three names.
    const QStringList order = { "physicalWidth", "physicalHeight", "xMin", "xMax", "yMin", "yMax", "xUnits",
                                "yUnits", "labelAxes", "drawGrid", "squareAspectRatio", "labelScale",
                                "noFractionalGridlines" };
    // A misspelt member in the table would match no field, and the record would be written without
    // any damage.
    QVERIFY(order.contains(member));
    MGraphSettings sound = Unusual();
    auto value = [&](const MGraphSettings& s, const QString& m) -> double {
        const double values[] = { s.physicalWidth, s.physicalHeight, double(s.xMin), double(s.xMax),
                                  double(s.yMin), double(s.yMax), double(s.xUnits), double(s.yUnits),
                                  double(s.labelAxes), double(s.drawGrid), double(s.squareAspectRatio),
                                  double(s.labelScale), double(s.noFractionalGridlines) };
        return values[order.indexOf(m)];
    };
    // Writes a sound record with just one field replaced, so any other difference after loading is
    // a side effect of the repair.
    const QByteArray bytes = Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        for (const QString& m : order.mid(0, 2))
            ar.WriteDouble(m == member ? written : value(sound, m));
        for (const QString& m : order.mid(2, 6))
            ar.WriteInt32(m == member ? int32_t(written) : int32_t(value(sound, m)));
        ar.WriteString("t");
        ar.WriteString("v");
        ar.WriteString("Plane");
        for (const QString& m : order.mid(8))
            ar.WriteInt32(m == member ? int32_t(written) : int32_t(value(sound, m)));
    });
    // Has to exist before the load, or the warning would not be captured.
    CapturedLog log;
    MGraphSettings read;
    Read(read, bytes);
    for (const QString& m : order)
        QCOMPARE(value(read, m), m == member ? repaired : value(sound, m));
    const QString text = log.Text();
    QVERIFY2(text.contains("(W) ") && text.contains("Graph settings") && text.contains(member + " "),
             qPrintable(text));
    // One damaged field gives exactly one line in the log.
    QCOMPARE(text.count('\n'), 1);

    // A sound record logs nothing.
    CapturedLog quiet;
    Read(read, Bytes(sound));
    QCOMPARE(quiet.Text(), QString());
}

void TestUserGraphRecords::recordFlagsRepaired()
{
    MUserQuestionGraph question;
    QByteArray bytes = Bytes(question);
    // The fields are 4 bytes each: schema at 0, partOfQuestion at 4, alwaysShown at 8 and
    // belowText at 12. Changing the low byte is enough, as the upper ones are zero.
    bytes[4] = char(2);  // partOfQuestion
    bytes[12] = char(7); // belowText
    CapturedLog log;
    MUserQuestionGraph read;
    // Starts at 0, so the 1 found after loading comes from the repair and not from the target's
    // earlier value.
    read.partOfQuestion = 0;
    Read(read, bytes);
    QCOMPARE(read.partOfQuestion, 1);
    QCOMPARE(read.belowText, 1);
    QVERIFY(log.Text().contains("partOfQuestion 2 -> 1"));
    QVERIFY(log.Text().contains("belowText 7 -> 1"));

    MUserChoiceGraph choice;
    QByteArray choiceBytes = Bytes(choice);
    // Only the low byte changes, so the stored number is read as 253 and not as -3. It is out of
    // range either way.
    choiceBytes[4] = char(-3);
    MUserChoiceGraph choiceRead;
    Read(choiceRead, choiceBytes);
    QCOMPARE(choiceRead.belowText, 1);
    // The same log is still capturing, and the warning has to name this kind of record.
    QVERIFY(log.Text().contains("Choice graph"));
}

void TestUserGraphRecords::copiesAreDeep()
{
    MUserQuestionGraph a;
    a.settings = Unusual();
    a.partOfQuestion = 0;
    a.alwaysShown = 0;
    a.questionElements.Add(Command("x"));
    a.answerElements.Add(Command("(1, 1)"));
    MUserQuestionGraph b(a);
    MUserQuestionGraph c;
    c = a;
    // Assigning a record to itself must keep its rows. An assignment that emptied its lists before
    // copying would lose them here.
    c = c;
    for (MUserQuestionGraph* copy : { &b, &c }) {
        QCOMPARE(Bytes(*copy), Bytes(a));
        // Equal bytes could also come from shared elements, so the pointers are compared too.
        QVERIFY(copy->questionElements.GetAt(0) != a.questionElements.GetAt(0));
    }
    // Changing the original after copying must not reach the copy.
    a.questionElements.GetAt(0)->SetCommand("y");
    QCOMPARE(b.questionElements.GetAt(0)->GetCommand(), CString("x"));

    MUserChoiceGraph d;
    d.elements.Add(Command("circle(1, 1, 1)"));
    d.belowText = 0;
    MUserChoiceGraph e;
    e = d;
    QCOMPARE(Bytes(e), Bytes(d));
    QVERIFY(e.elements.GetAt(0) != d.elements.GetAt(0));
}

void TestUserGraphRecords::resetsKeepUnitsNamesAndRows()
{
    MUserQuestionGraph question;
    question.settings = Unusual();
    question.partOfQuestion = 0;
    question.alwaysShown = 0;
    question.belowText = 0;
    // Four rows differ from the two that an empty list receives, so the later counts show that
    // existing rows are kept.
    for (int i = 0; i < 4; ++i) {
        question.questionElements.Add(Command("x"));
        auto* answer = Command("y");
        answer->SetThickness(1.5);
        answer->SetColour(0x123456);
        question.answerElements.Add(answer);
    }
    // The page, window, options and flags return to their defaults, while the units, names and
    // number of rows stay. Each row loses its command and gets back its default thickness and
    // colour.
    question.ResetToDefaults();
    const MGraphSettings& s = question.settings;
    QCOMPARE(s.physicalWidth, 2880.0);
    QCOMPARE(s.physicalHeight, 2880.0);
    QCOMPARE(QList<int>({ s.xMin, s.xMax, s.yMin, s.yMax }), QList<int>({ -8, 8, -8, 8 }));
    QCOMPARE(QList<int>({ s.labelAxes, s.drawGrid, s.squareAspectRatio, s.labelScale, s.noFractionalGridlines }),
             QList<int>({ 1, 1, 0, 1, 0 }));
    QCOMPARE(QList<int>({ s.xUnits, s.yUnits }), QList<int>({ 2, 3 }));
    QCOMPARE(s.xAxisName, CString("t"));
    QCOMPARE(s.graphName, CString("Plane"));
    QCOMPARE(QList<int>({ question.partOfQuestion, question.alwaysShown, question.belowText }), QList<int>({ 1, 1, 1 }));
    QCOMPARE(question.questionElements.GetCount(), 4);
    QCOMPARE(question.answerElements.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // Question and answer rows have different default colours, so the reset has to know which
        // list it is working on.
        for (const auto& [list, colour] :
             { std::pair(&question.questionElements, 0xAA0000), std::pair(&question.answerElements, 0x0000FF) }) {
            const MUserGraphElement* e = list->GetAt(i);
            QVERIFY(e->GetCommand().IsEmpty());
            QCOMPARE(e->GetThickness(), 1.0);
            QCOMPARE(e->GetColour(), colour);
        }
    }
    // Empty lists get their two rows.
    MUserChoiceGraph choice;
    choice.settings.SetPhysicalSize(10, 10);
    choice.settings.SetUnits(3, 1);
    choice.belowText = 0;
    choice.ResetToDefaults();
    // Returns to the choice graph's own page width, not the 2880 of a bare settings record.
    QCOMPARE(choice.settings.physicalWidth, 1872.0);
    QCOMPARE(choice.settings.xUnits, 3);
    QCOMPARE(choice.belowText, 1);
    QCOMPARE(choice.elements.GetCount(), 2);
    QCOMPARE(choice.elements.GetAt(1)->GetColour(), 0xAA0000);
}

void TestUserGraphRecords::createGraphHonoursEveryField()
{
    MGraphSettings s;
    s.SetPhysicalSize(4320, 2880);
    s.SetRanges(-6, 6, -4, 4);
    s.xAxisName = "t";
    s.yAxisName = "w";
    s.graphName = "G";
    // CreateGraph() hands over a new plane that the caller must free.
    std::unique_ptr<MGeometryGraph> full(s.CreateGraph());
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    full->GetWindow(xmin, xmax, ymin, ymax);
    QCOMPARE(QList<int>({ xmin, xmax, ymin, ymax }), QList<int>({ -6, 6, -4, 4 }));
    QCOMPARE(full->GetPageWidth(), 4320.0);
    QCOMPARE(full->GetPageHeight(), 2880.0);
    QCOMPARE(full->GetName(), CString("G"));
    QCOMPARE(full->GetXAxisName(), CString("t"));
    QCOMPARE(full->GetYAxisName(), CString("w"));
    QCOMPARE(full->GetXTickType(), 1);
    QVERIFY(CountNamed(*full, "G x = ") > 0);         // grid lines, then tick labels
    QVERIFY(CountNamed(*full, " Label") > 0);
    // A step between 0 and 1 at index 2 means that lines at fractions of a unit are drawn.
    QVERIFY(full->GetGridStep(2) > 0 && full->GetGridStep(2) < 1);
    QVERIFY(full->FindByName("G X-Axis Label", false));

    // Each option off in turn takes its part away.
    s.labelAxes = 0;
    std::unique_ptr<MGeometryGraph> noNames(s.CreateGraph());
    QVERIFY(!noNames->FindByName("G X-Axis Label", false));
    s.labelAxes = 1;
    s.drawGrid = 0;
    std::unique_ptr<MGeometryGraph> noGrid(s.CreateGraph());
    // A step of -1 marks a kind of grid line that is not drawn.
    QCOMPARE(noGrid->GetGridStep(0), -1.0);
    s.drawGrid = 1;
    s.labelScale = 0;
    std::unique_ptr<MGeometryGraph> noScale(s.CreateGraph());
    // The axis names also contain " Label", so they are subtracted. What remains are the numbers
    // of the scale, and there must be none.
    QCOMPARE(CountNamed(*noScale, " Label") - CountNamed(*noScale, "Axis Label"), 0);
    s.labelScale = 1;
    s.noFractionalGridlines = 1;
    std::unique_ptr<MGeometryGraph> whole(s.CreateGraph());
    // With whole-number lines only, the fractional step seen in the first plane is gone.
    QCOMPARE(whole->GetGridStep(2), -1.0);
    // The two axes get different units, so a mix-up of x and y would show in the tick types.
    s.SetUnits(2, 3);
    std::unique_ptr<MGeometryGraph> angles(s.CreateGraph());
    QCOMPARE(angles->GetXTickType(), 2);
    QCOMPARE(angles->GetYTickType(), 3);
}

void TestUserGraphRecords::squareAspectRatioShrinksOneSide()
{
    MGraphSettings s;
    // The window is 16 by 4 units on a 2880 square page. The wider side sets the scale, 2880 / 16
    // = 180 per unit, so the height shrinks to 4 * 180 = 720.
    s.SetRanges(-8, 8, -2, 2);
    s.squareAspectRatio = 1;
    std::unique_ptr<MGeometryGraph> graph(s.CreateGraph());
    QCOMPARE(graph->GetPageWidth(), 2880.0);
    QCOMPARE(graph->GetPageHeight(), 720.0);
    // The other way round, 2 by 16 units: the height keeps 2880 and the width becomes 2 * 180 =
    // 360.
    s.SetRanges(-1, 1, -8, 8);
    std::unique_ptr<MGeometryGraph> tall(s.CreateGraph());
    QCOMPARE(tall->GetPageWidth(), 360.0);
    QCOMPARE(tall->GetPageHeight(), 2880.0);
}

// Extreme settings that reach the drawing code directly, without the repairs made on load.
void TestUserGraphRecords::anyRecordDrawsPromptly_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<int>>("window");
    QTest::addColumn<int>("units");
    const int big = std::numeric_limits<int32_t>::max();
    QTest::newRow("huge page") << 1e300 << 1e300 << QList<int>{ -10, 10, -10, 10 } << 1;
    QTest::newRow("no page") << std::nan("") << -1.0 << QList<int>{ -10, 10, -10, 10 } << 1;
    // The lowest 32-bit integer is written as -big - 1, because negating it as a positive number
    // would overflow.
    QTest::newRow("widest window") << 129600.0 << 129600.0 << QList<int>{ -big - 1, big, -big - 1, big } << 1;
    QTest::newRow("widest window in degrees") << 129600.0 << 129600.0 << QList<int>{ -big - 1, big, -big - 1, big } << 2;
    QTest::newRow("widest window in radians") << 129600.0 << 129600.0 << QList<int>{ -big - 1, big, -big - 1, big } << 3;
    QTest::newRow("reversed window") << 2880.0 << 2880.0 << QList<int>{ 8, -8, 5, -5 } << 1;
    QTest::newRow("empty window") << 2880.0 << 2880.0 << QList<int>{ 0, 0, 0, 0 } << 1;
    QTest::newRow("unknown units") << 2880.0 << 2880.0 << QList<int>{ -8, 8, -8, 8 } << 99;
}

void TestUserGraphRecords::anyRecordDrawsPromptly()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QList<int>, window);
    QFETCH(int, units);
    MUserQuestionGraph question;
    question.settings.SetPhysicalSize(width, height);
    question.settings.SetRanges(window[0], window[1], window[2], window[3]);
    question.settings.SetUnits(units, units);
    // Options of 7 are neither 0 nor 1. The final 0 allows fractional grid lines, the case that
    // draws the most.
    question.settings.SetAxisOptions(7, 7, 7, 7, 0);
    // One command of each sort: a curve with a pole at x = 1, a circle, a shaded region and a
    // point.
    for (const char* command : { "xx/(x - 1)", "circle(0, 0, 3)", "shadebetween(x, 0, -1, 1)", "(1, 2)" })
        question.questionElements.Add(Command(command));
    QElapsedTimer timer;
    // The time covers making the plane, drawing the commands and applying the graph to a question.
    timer.start();
    std::unique_ptr<MGeometryGraph> graph(question.settings.CreateGraph());
    question.questionElements.DrawAll(*graph);
    // Any comparison with NaN is false, so this also fails if the NaN width of the "no page" row
    // reaches the plane.
    QVERIFY(graph->GetPageWidth() <= MGraphSettings::MaxPhysicalSize);
    QVERIFY(graph->GetPageHeight() <= MGraphSettings::MaxPhysicalSize);
    // At most 90 inches of page: a few hundred grid lines and scale numbers per axis.
    QVERIFY(graph->GetCount() < 5000);
    MExpQuestion q;
    q.SetQuestion(TextRow("Draw it."));
    question.partOfQuestion = 0;
    question.ApplyToQuestion(q);
    // A generous limit, meant to catch work that grows with the size of the window rather than to
    // measure speed.
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
}

void TestUserGraphRecords::graphAsQuestionFigure()
{
    MUserQuestionGraph graph;
    // With partOfQuestion off, the graph becomes the question's separate figure and the answer
    // rows become its answer figure. The question text must stay as it was.
    graph.partOfQuestion = 0;
    graph.alwaysShown = 0;
    graph.questionElements.Add(Command("circle(2, 1, 3)"));
    graph.answerElements.Add(Command("(1, 1)"));
    graph.answerElements.Add(Command("line(-5, -4, 7, 3)"));
    MExpQuestion q;
    const MMathList text = TextRow("Where do they meet?");
    q.SetQuestion(text);
    graph.ApplyToQuestion(q);
    QVERIFY(q.GetQuestionList().IsEqual(text));
    const auto* figure = dynamic_cast<const MGeometryGraph*>(q.GetShape());
    const auto* answer = dynamic_cast<const MGeometryGraph*>(q.GetAnswerShape());
    QVERIFY(figure && answer);
    QCOMPARE(CountNamed(*figure, "X-Axis"), 1);
    // The answer figure holds the two answer marks alone, on the same window and page.
    QCOMPARE(answer->GetCount(), 2);
    // The answer figure carries no axes of its own, so its marks are only in the right place if
    // page and window match the question's figure.
    QCOMPARE(CountNamed(*answer, "Axis"), 0);
    QCOMPARE(answer->GetPageWidth(), figure->GetPageWidth());
    int32_t a[4], b[4];
    figure->GetWindow(a[0], a[1], a[2], a[3]);
    answer->GetWindow(b[0], b[1], b[2], b[3]);
    QCOMPARE(QList<int>(a, a + 4), QList<int>(b, b + 4));
    QVERIFY(!q.IsShapeAlwaysShown());
    graph.alwaysShown = 1;
    // Applying the graph again to the same question must carry over the changed flag.
    graph.ApplyToQuestion(q);
    QVERIFY(q.IsShapeAlwaysShown());
}

void TestUserGraphRecords::questionGraphTrigonometryFollowsTheXUnits_data()
{
    QTest::addColumn<int>("units"); // 1 Decimal, 2 Degrees, 3 Radians
    QTest::addColumn<int>("range");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("Decimal, sin") << 1 << 10 << QByteArray("y = 3sin(x)");
    QTest::newRow("Decimal, cos") << 1 << 10 << QByteArray("3cos(x)");
    QTest::newRow("Radians, sin") << 3 << 10 << QByteArray("y = 3sin(x)");
    QTest::newRow("Radians, cos") << 3 << 10 << QByteArray("3cos(x)");
    // Degrees need the wider range: 360 shows a full wave on each side of 0, as 10 does for the
    // other units, where a wave is about 6.28 long.
    QTest::newRow("Degrees, sin") << 2 << 360 << QByteArray("y = 3sin(x)");
    QTest::newRow("Degrees, cos") << 2 << 360 << QByteArray("3cos(x)");
}

void TestUserGraphRecords::questionGraphTrigonometryFollowsTheXUnits()
{
    QFETCH(int, units);
    QFETCH(int, range);
    QFETCH(QByteArray, command);
    MUserQuestionGraph graph;
    graph.partOfQuestion = 0;
    // The window's height of -4 to 4 leaves room for a wave of height 3, so no peak is cut off.
    graph.settings.SetRanges(-range, range, -4, 4);
    graph.settings.SetUnits(units, 1);
    graph.questionElements.Add(Command(command.constData()));
    // Taken before drawing, for the comparison at the end.
    const QByteArray stored = Bytes(graph);
    MExpQuestion q;
    q.SetQuestion(TextRow("Sketch it."));
    graph.ApplyToQuestion(q);
    const auto* figure = dynamic_cast<const MGeometryGraph*>(q.GetShape());
    QVERIFY(figure);
    const std::vector<MPoint> samples = CurveSamples(*figure, *figure);
    // Without enough samples the accuracy check below would prove little.
    QVERIFY(samples.size() > 20);
    // Turns x into radians for the reference curve. In degrees, x = 90 gives pi / 2 and 3sin(x) is
    // 3. Decimal units are treated like radians.
    const double unit = units == 2 ? M_PI / 180 : 1.0;
    const bool cosine = command.contains("cos");
    auto f = [&](double x) { return cosine ? 3 * std::cos(x * unit) : 3 * std::sin(x * unit); };
    QVERIFY2(LargestMiss(samples, f) < 1e-6, qPrintable(QString::number(LargestMiss(samples, f))));
    // The peak of the wave is on the figure, in whichever unit.
    double top = -10;
    // A curve drawn in the wrong unit could stay almost flat, so the highest sample must come
    // close to 3.
    for (const MPoint& p : samples)
        top = std::max(top, p.y);
    QVERIFY(top > 2.99);
    // Only what is drawn follows the unit: the record keeps its bytes.
    QCOMPARE(Bytes(graph), stored);
}

void TestUserGraphRecords::graphInQuestionText_data()
{
    QTest::addColumn<int>("belowText");
    QTest::newRow("graph above the text") << 0;
    QTest::newRow("graph below the text") << 1;
}

void TestUserGraphRecords::graphInQuestionText()
{
    QFETCH(int, belowText);
    MUserQuestionGraph graph;
    // partOfQuestion keeps its default of 1, so the graph is placed inside the question's text and
    // no separate figure is made.
    graph.belowText = belowText;
    graph.questionElements.Add(Command("xx - 2"));
    // Malformed on purpose: drawing it would leave an error text on the element, which the last
    // check looks for.
    graph.answerElements.Add(Command("bad(command"));
    MExpQuestion q;
    const MMathList text = TextRow("Name the curve.");
    q.SetQuestion(text);
    graph.ApplyToQuestion(q);
    QVERIFY(!q.GetShape());
    QVERIFY(!q.GetAnswerShape());
    const MMathList part = q.GetQuestionList();
    // Graph and text are wrapped in one vertical list of two rows, which becomes the only item of
    // the question.
    QCOMPARE(part.GetCount(), 1);
    const MVerticalList* stack = part.GetSingleVerticalList();
    QVERIFY(stack);
    QCOMPARE(stack->GetRowCount(), 2);
    // The flag decides which of the two rows holds the graph.
    const MMathList* graphRow = stack->GetRow(belowText ? 1 : 0);
    const MMathList* textRow = stack->GetRow(belowText ? 0 : 1);
    // Copies of a figure in a row are plain shapes with the plane's children.
    const MShape* shape = graphRow->GetSingleShape();
    QVERIFY(shape);
    QCOMPARE(CountNamed(*shape, "X-Axis"), 1);
    QVERIFY(textRow->IsEqual(text));
    // The answer commands were never drawn: no error text was given to them.
    QVERIFY(graph.answerElements.GetAt(0)->GetErrorText().IsEmpty());
}

void TestUserGraphRecords::choiceContent_data()
{
    QTest::addColumn<int>("belowText");
    QTest::newRow("graph first") << 0;
    QTest::newRow("text first") << 1;
}

void TestUserGraphRecords::choiceContent()
{
    QFETCH(int, belowText);
    MUserChoiceGraph choice;
    choice.belowText = belowText;
    choice.elements.Add(Command("ellipse(2, 2, 4, 2)"));
    // This circle has too few arguments and cannot be drawn. The choice must still be built with
    // the rest of its graph.
    choice.elements.Add(Command("circle(1)"));
    const MMathList text = TextRow("A");
    // The caller owns the returned list. Drawing works on the choice's own elements, which is why
    // their error texts can be read afterwards.
    std::unique_ptr<MMathList> content(choice.CreateChoiceContent(text));
    QCOMPARE(content->GetCount(), 1);
    const MVerticalList* stack = content->GetSingleVerticalList();
    QVERIFY(stack);
    QCOMPARE(stack->GetRowCount(), 2);
    QVERIFY(stack->GetRow(belowText ? 0 : 1)->IsEqual(text));
    // Here the row still holds a real MGeometryGraph, so the page width can be checked directly.
    const auto* graph = dynamic_cast<const MGeometryGraph*>(stack->GetRow(belowText ? 1 : 0)->GetSingleShape());
    QVERIFY(graph);
    QCOMPARE(graph->GetPageWidth(), 1872.0);
    // The failed command keeps its reason; the drawn one has none.
    QVERIFY(choice.elements.GetAt(0)->GetErrorText().IsEmpty());
    QVERIFY(!choice.elements.GetAt(1)->GetErrorText().IsEmpty());
}

} // namespace UserGraphRecordsTest

WS_TEST_MAIN(UserGraphRecordsTest::TestUserGraphRecords)
#include "tst_UserGraphRecords.moc"
