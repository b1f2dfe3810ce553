// Answers wider than a column even in the smallest type the layout uses: on every page as printing draws
// it (in place, on the answer sheet, as choices) they stay inside their question's column, wrapped or in
// smaller type, and no answer is lost. Answers in place, below or beside their row, keep to the room they
// are filled into, as drawn.
#include "PageInkChecks.h"
#include "TestMain.h"
#include "WorksheetFixtures.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <algorithm>

namespace WideAnswersTest {

// About sixty words: wider than a column at half the size of type.
MMathList LongText(int k)
{
    QString text = QString("Answer %1: ").arg(k);
    for (int i = 0; i < 12; ++i)
        text += "the particle moves to the left and then slows down, ";
    return MMathList(MMathObject(CString(text)));
}

// One formula of thirty terms, which no line break can split.
MMathList LongFormula(int k)
{
    QString text = QString::number(k + 2);
    for (int i = 1; i <= 30; ++i)
        text += QString("+%1x^%2").arg(i).arg(i + 1);
    return MMathList(MMathObject(MExpression(CString(text))));
}

// Two lines of text and formulas, as the motion answers are.
MMathList TwoLines(int k)
{
    MVerticalList lines;
    for (int row = 0; row < 2; ++row) {
        MMathList line;
        for (int i = 0; i < 6; ++i) {
            line.Add(MMathObject(CString(QString("Interval %1: ").arg(k * 10 + row * 6 + i))));
            line.Add(MMathObject(MExpression(CString(QString("(x+%1)/(x-%2)").arg(i + 1).arg(k + 2)))));
            line.Add(MMathObject(CString(", ")));
        }
        lines.AddRow(line);
    }
    MMathList answer;
    answer.AddOwned(new MMathObject(MathObjectVerticalList, new MVerticalList(lines)));
    return answer;
}

// Open intervals between quarter multiples of pi, as a list of formulas joined by texts: "(", "), (",
// ", " and ")" break only at their blanks or between the items.
MMathList Intervals(int k)
{
    MMathList row;
    row.Add(MMathObject(CString("(")));
    row.Add(MMathObject(MExpression(CString("-PI"))));
    for (int i = -3 - k % 2; i <= 3; ++i) {
        const MMathObject end(MExpression(CString(QString("%1*PI/4").arg(i))));
        row.Add(MMathObject(CString(", ")));
        row.Add(end);
        row.Add(MMathObject(CString("), (")));
        row.Add(end);
    }
    row.Add(MMathObject(CString(", ")));
    row.Add(MMathObject(MExpression(CString("PI"))));
    row.Add(MMathObject(CString(")")));
    return row;
}

// The right edge of the room a question's answer is filled into: its column's, less the margin a block
// keeps after its content. The questions are narrow, so each column of the sheet is one block wide.
constexpr int32_t kBlockMargin = 576;

class TestWideAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_fixture.InstallProgramInfo(); }
    void cleanupTestCase() { WorksheetFixture::RemoveProgramInfo(); }
    void init() { m_fixture.NewDocument(); }
    void cleanup() { m_fixture.DeleteDocument(); }

    void staysInsideItsColumn_data();
    void staysInsideItsColumn();
    void filledToItsColumnsEdge_data();
    void filledToItsColumnsEdge();

private:
    WorksheetFixture m_fixture;
    MDocument*& m_doc = m_fixture.doc;
};

void TestWideAnswers::staysInsideItsColumn_data()
{
    QTest::addColumn<int>("kind");  // 0 long text, 1 long formula, 2 two long lines
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("columns");
    const char* kinds[] = {"long text", "long formula", "two long lines"};
    for (int kind = 0; kind < 3; ++kind) {
        for (const int format : {QuestionFreeResponse, QuestionMultipleChoice}) {
            for (const int columns : {1, 2}) {
                const QByteArray tag = QString("%1, %2, %3 column%4")
                                           .arg(kinds[kind], format == QuestionFreeResponse ? "free" : "choice")
                                           .arg(columns)
                                           .arg(columns == 1 ? "" : "s")
                                           .toLatin1();
                QTest::newRow(tag.constData()) << kind << format << columns;
            }
        }
    }
}

void TestWideAnswers::staysInsideItsColumn()
{
    QFETCH(int, kind);
    QFETCH(int, format);
    QFETCH(int, columns);
    auto answer = [&](int k) { return kind == 0 ? LongText(k) : kind == 1 ? LongFormula(k) : TwoLines(k); };
    const int count = 4;
    StandInTopic* set = Set(count);
    for (int i = 0; i < count; ++i) {
        auto* q = dynamic_cast<MExpQuestion*>(set->GetQuestionAt(i));
        QVERIFY(q);
        for (int c = 0; c < 5; ++c)
            QVERIFY(q->SetChoiceUnchecked(c, answer(i * 5 + c), c == q->GetCorrectChoice()));
        // The room a topic leaves after a free-response question: the answer's height and 1000.
        QVERIFY(q->SetSpaceAfter(answer(0).Measure().Height() + 1000));
    }
    m_doc->AddSet(set);
    m_doc->RenumberQuestions();
    m_doc->SetAllFormat(format);
    m_doc->SetNumColumns(columns);

    QVector<InkItemBox> items;
    const QStringList faults = PageInkChecks::PageInkFaults(*m_doc, QString(), &items);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join("\n")));
    // Every answer is drawn: in place and on the answer sheet, or as the shown choices.
    auto drawn = [&](const char* kindName) {
        return int(std::count_if(items.begin(), items.end(), [&](const InkItemBox& b) { return b.kind == kindName; }));
    };
    QCOMPARE(drawn("answer entry"), count);
    if (format == QuestionFreeResponse)
        QCOMPARE(drawn("answer"), count);
    else
        QCOMPARE(drawn("choice"), 2 * count * MPreferences::Current()->m_numChoices);
}

void TestWideAnswers::filledToItsColumnsEdge_data()
{
    QTest::addColumn<int>("kind");  // 0 long text, 1 long formula, 2 two long lines, 3 intervals
    QTest::addColumn<int>("placing");  // 0 below, 1 the room a topic leaves, 2 beside
    QTest::addColumn<int>("columns");
    const char* kinds[] = {"long text", "long formula", "two long lines", "intervals"};
    const char* placings[] = {"below", "room for a line", "beside"};
    for (int kind = 0; kind < 4; ++kind) {
        for (int placing = 0; placing < 3; ++placing) {
            for (const int columns : {1, 2}) {
                const QByteArray tag = QString("%1, %2, %3 column%4")
                                           .arg(kinds[kind], placings[placing])
                                           .arg(columns)
                                           .arg(columns == 1 ? "" : "s")
                                           .toLatin1();
                QTest::newRow(tag.constData()) << kind << placing << columns;
            }
        }
    }
}

// Answers in place, below the question row with room for all its lines, with the room a topic leaves (a
// line and 1000), or beside the row (no space after): every line of the red answer ends before its
// column's edge, less the block's margin, as drawn; a formula that cannot break is drawn in smaller type
// to fit there.
void TestWideAnswers::filledToItsColumnsEdge()
{
    QFETCH(int, kind);
    QFETCH(int, placing);
    QFETCH(int, columns);
    auto answer = [&](int k) {
        return kind == 0 ? LongText(k) : kind == 1 ? LongFormula(k) : kind == 2 ? TwoLines(k) : Intervals(k);
    };
    const int count = 4;
    StandInTopic* set = Set(count);
    for (int i = 0; i < count; ++i) {
        auto* q = dynamic_cast<MExpQuestion*>(set->GetQuestionAt(i));
        QVERIFY(q);
        for (int c = 0; c < 5; ++c)
            QVERIFY(q->SetChoiceUnchecked(c, answer(i * 5 + c), c == q->GetCorrectChoice()));
        const int32_t space[] = {6000, answer(0).Measure().Height() + 1000, 0};
        QVERIFY(q->SetSpaceAfter(space[placing]));
    }
    m_doc->AddSet(set);
    m_doc->RenumberQuestions();
    m_doc->SetAllFormat(QuestionFreeResponse);
    m_doc->SetNumColumns(columns);
    m_doc->SetAnswersRevealed(true);

    const int32_t column = m_doc->GetUsableSize().x / columns;
    const double tolerance = PageInkChecks::kTolerance;
    const int pages = int(std::ceil(m_doc->MeasurePageCount(false, false)));
    int answers = 0;
    for (int page = 1; page <= pages; ++page) {
        InkRecordingDevice device;
        PageInkChecks::PaintPrintedPage(*m_doc, &device, page);
        QList<MQuestion*> questions;
        m_doc->GetQuestionsOnPage(page, questions);
        InkItemBox row;
        for (const InkItemBox& quick : device.Items()) {
            if (quick.kind == "question row")
                row = device.Tight(quick);
            if (quick.kind != "answer")
                continue;
            const InkItemBox ink = device.Tight(quick);
            // Drawn after its question's row: below it with room there, beside it without.
            QVERIFY(!row.kind.isEmpty());
            if (placing == 0)
                QVERIFY(ink.top < row.bottom + tolerance);
            if (placing == 2)
                QVERIFY(ink.left > row.right - tolerance);
            // The question: the one whose block's top-left corner is the nearest above and left of its row.
            const MQuestion* owner = nullptr;
            for (const MQuestion* q : questions) {
                const MHitRecord& hit = q->GetHitRecord();
                if (hit.x <= row.left + tolerance && hit.y >= row.top - tolerance
                    && (!owner || hit.x > owner->GetHitRecord().x
                        || (hit.x == owner->GetHitRecord().x && hit.y < owner->GetHitRecord().y)))
                    owner = q;
            }
            QVERIFY(owner);
            const double edge = double(owner->GetHitRecord().x) + column - kBlockMargin;
            QVERIFY2(ink.right <= edge + tolerance,
                     qPrintable(QString("page %1: the answer of %2) ends %3 twips past its column's edge")
                                    .arg(page).arg(owner->GetNumber()).arg(ink.right - edge)));
            row = InkItemBox();
            ++answers;
        }
    }
    QCOMPARE(answers, count);
}

} // namespace WideAnswersTest

WS_TEST_MAIN(WideAnswersTest::TestWideAnswers)
#include "tst_WideAnswers.moc"
