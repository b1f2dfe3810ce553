// Answers wider than a column even in the smallest type the layout uses: on every page as printing draws
// it (in place, on the answer sheet, as choices) they stay inside their question's column, wrapped or in
// smaller type, and no answer is lost.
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

} // namespace WideAnswersTest

WS_TEST_MAIN(WideAnswersTest::TestWideAnswers)
#include "tst_WideAnswers.moc"
