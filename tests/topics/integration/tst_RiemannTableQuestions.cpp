// Riemann sum tables, over seeded questions of each count, domain, method and sign: the points rise
// from 0 to B, neighbouring values differ and stay inside the range, and the answer is the left or
// right sum read back from the question's table; the wrong sums lie within 10; the data's polyline
// and rectangles show with the question only with the second graph box.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DefiniteChecks.h"
#include "PropertyScale.h"

#include "MIntegrationRiemannTableGenerator.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MPreferences.h"
#include "MTopicOptions.h"
#include "MShape.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace riemann_table_questions {

using G = MIntegrationRiemannTableGenerator;

// The numbers in the question's table, row by row, its header column left out; false when the
// question holds no table of two rows of numbers.
bool ReadTable(const MExpQuestion& q, std::vector<double>& xs, std::vector<double>& ys)
{
    // Each step down checks the object's type tag before the static_cast that relies on it, so a
    // question laid out differently returns false instead of being read as the wrong class.
    const MMathList question = q.GetQuestionList();
    if (question.GetCount() != 1 || question.GetAt(0)->GetType() != MathObjectVerticalList)
        return false;
    const auto* rows = static_cast<const MVerticalList*>(question.GetAt(0)->GetPrintable());
    if (rows->GetRowCount() != 2 || rows->GetRow(1)->GetCount() != 1
        || rows->GetRow(1)->GetAt(0)->GetType() != MathObjectShape)
        return false;
    const auto* table = static_cast<const MShape*>(rows->GetRow(1)->GetAt(0)->GetPrintable());
    // The table is read as one flat list of labels in child order, the whole first row and then
    // the whole second. A child that is not an MShape casts to null and adds nothing, and inside
    // an entry whatever is not a label is passed over.
    std::vector<MLabel*> cells;
    for (int i = 0; i < table->GetCount(); ++i) {
        auto* entry = dynamic_cast<MShape*>(table->GetAt(i));
        for (int j = 0; entry && j < entry->GetCount(); ++j) {
            if (auto* label = dynamic_cast<MLabel*>(entry->GetAt(j)))
                cells.push_back(label);
        }
    }
    // Two rows of equal length give an even number of cells; an odd number cannot be split into x
    // and y.
    if (cells.size() % 2 != 0)
        return false;
    // For 4 subintervals there are 5 points and a header, so 6 columns and 12 cells: the x values
    // are cells 1 to 5 and the y values cells 7 to 11, cells 0 and 6 being the headers.
    const size_t columns = cells.size() / 2;
    xs.clear();
    ys.clear();
    // With no cells at all the loop does not run and the function returns true with empty vectors,
    // so a caller has to check the size as well.
    for (size_t c = 1; c < columns; ++c) {
        double x = 0, y = 0;
        const MExpression* ex = cells[c]->Content().GetSingleExpression();
        const MExpression* ey = cells[columns + c]->Content().GetSingleExpression();
        if (!ex || !ey || !DefiniteChecks::NumberOf(*ex, x) || !DefiniteChecks::NumberOf(*ey, y))
            return false;
        xs.push_back(x);
        ys.push_back(y);
    }
    return true;
}

// Qt Test runs the private slots: init before each data row, and every slot ending in _data to
// fill the table that its namesake fetches row by row.
class TestRiemannTableQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void dataShowWithTheQuestionOnlyWithTheSecondBox_data();
    void dataShowWithTheQuestionOnlyWithTheSecondBox();
};

void TestRiemannTableQuestions::init()
{
    // Each row starts from default preferences, so nothing set during an earlier row carries over.
    MPreferences::Current()->SetDefaults();
}

void TestRiemannTableQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("negative");
    // Every combination gets its own row: 3 counts, 3 domains, 2 methods and 2 signs make 36.
    for (int count = 4; count <= 6; ++count)
        for (const char* domain : {"8-10", "11-20", "21-50"})
            for (int method = 0; method < 2; ++method)
                for (int negative = 0; negative < 2; ++negative)
                    QTest::addRow("%d, %s, %s%s", count, domain, method ? "right" : "left",
                                  negative ? ", negative" : "")
                        << count << QString(domain) << method << negative;
}

void TestRiemannTableQuestions::seededQuestions()
{
    QFETCH(int, count);
    QFETCH(QString, domain);
    QFETCH(int, method);
    QFETCH(int, negative);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetText(G::SubintervalsField, CString(QString::number(count)));
    o.SetText(G::DomainField, CString(domain));
    o.SetInt(G::MethodField, method);
    o.SetInt(G::AllowNegativeField, negative);
    // The index serves twice, as the position in the lowest and highest arrays and as the hundreds
    // digit of the seed.
    const int domainIndex = domain == "8-10" ? 0 : domain == "11-20" ? 1 : 2;
    const int lowest[] = {8, 11, 21}, highest[] = {10, 20, 50};
    for (int k = 0; k < PropertyCount(6); ++k) {
        // The four options form a distinct number for each row, so rows draw from different seeds.
        // Count 4, domain "11-20", right sums and negative values give 4000 + 100 + 10 + 1 = 4111,
        // multiplied by 104729; k then steps through neighbouring seeds.
        const unsigned seed = unsigned(count * 1000 + domainIndex * 100 + method * 10 + negative) * 104729u + unsigned(k);
        std::srand(seed);
        // Question type turns with every k and the letters with every second, so four consecutive
        // questions cover all four pairings.
        o.SetInt(G::QuestionTypeField, k % 2);
        o.SetInt(G::VaryLettersField, (k / 2) % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        QVERIFY2(!question->IsInvalid(), qPrintable(at));
        // The generator's record describes the question it made last, so it is read after the
        // question is made and before the next turn of the loop.
        const MRiemannTableWork& w = set.LastWork();
        std::vector<double> xs, ys;
        QVERIFY2(ReadTable(*question, xs, ys), qPrintable(at));
        // A partition into count subintervals has count + 1 end points, 0 and B among them.
        QCOMPARE(int(xs.size()), count + 1);
        QVERIFY2(w.B >= lowest[domainIndex] && w.B <= highest[domainIndex], qPrintable(at));
        QCOMPARE(xs.front(), 0.0);
        QCOMPARE(xs.back(), double(w.B));
        // The range: 1 .. T or -(T/2) .. T/2 for a T of the domain, the values strictly inside.
        QVERIFY2(negative ? (w.low == -w.high && w.high >= lowest[domainIndex] / 2 && w.high <= highest[domainIndex] / 2)
                          : (w.low == 1 && w.high >= lowest[domainIndex] && w.high <= highest[domainIndex]),
                 qPrintable(at));
        // Both sums are built in one pass. Points 0, 3, 5 with values 2, 4, 6 give left = 3*2 +
        // 2*4 = 14 and right = 3*4 + 2*6 = 24.
        double left = 0, right = 0;
        for (size_t j = 0; j < xs.size(); ++j) {
            QVERIFY2(ys[j] == std::floor(ys[j]) && ys[j] > w.low && ys[j] < w.high,
                     qPrintable(at + QString(": value %1 outside %2 .. %3").arg(ys[j]).arg(w.low).arg(w.high)));
            // The first point closes no subinterval, so only its value is checked; the comparisons
            // below need a predecessor.
            if (j == 0)
                continue;
            QVERIFY2(xs[j] > xs[j - 1] && xs[j] == std::floor(xs[j]), qPrintable(at));
            QVERIFY2(ys[j] != ys[j - 1], qPrintable(at + ": two neighbouring values are equal"));
            left += (xs[j] - xs[j - 1]) * ys[j - 1];
            right += (xs[j] - xs[j - 1]) * ys[j];
        }
        // Points and values were checked to be whole numbers, so the sum is exact in a double and
        // may be compared with == below.
        const double S = method ? right : left;
        int ofTheValue = 0;
        // Each choice must be a whole number no further than 10 from the sum, and the one equal to
        // it must stand at the index the question calls correct. Counting the matches also catches
        // a sum that is offered twice or not at all.
        for (int i = 0; i < question->GetAvailableChoices(); ++i) {
            MMathList row;
            question->GetChoice(i, row);
            double stated = 0;
            QVERIFY2(DefiniteChecks::StatedNumber(row, stated), qPrintable(at));
            QVERIFY2(stated == std::floor(stated) && std::fabs(stated - S) <= 10, qPrintable(at));
            if (stated == S) {
                ++ofTheValue;
                QCOMPARE(i, question->GetCorrectChoice());
            }
        }
        QVERIFY2(ofTheValue == 1, qPrintable(at + QString(": %1 choices of the value %2").arg(ofTheValue).arg(S)));
        const QString fault = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        QCOMPARE(question->GetSignature(0), int32_t(646));
    }
}

void TestRiemannTableQuestions::dataShowWithTheQuestionOnlyWithTheSecondBox_data()
{
    // The number encodes two check boxes: 0 neither, 1 the blank graph, 2 both, 3 the second box
    // without the first.
    QTest::addColumn<int>("graphs");
    QTest::newRow("no graph") << 0;
    QTest::newRow("blank graph") << 1;
    QTest::newRow("function graph") << 2;
    QTest::newRow("second box alone") << 3;
}

void TestRiemannTableQuestions::dataShowWithTheQuestionOnlyWithTheSecondBox()
{
    QFETCH(int, graphs);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::BlankGraphField, graphs == 1 || graphs == 2);
    o.SetInt(G::FunctionGraphField, graphs >= 2);
    o.SetInt(G::AllowNegativeField, 0);
    for (int k = 0; k < 6; ++k) {
        std::srand(unsigned(70 + k));
        o.SetInt(G::MethodField, k % 2);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question && !question->IsInvalid());
        // The second box has no effect by itself, so case 3 expects the same as case 0, no shape
        // at all.
        const bool graph = graphs == 1 || graphs == 2;
        QCOMPARE(question->GetShape() != nullptr, graph);
        // Only the blank graph alone leaves something for the answer to add; with both boxes the
        // data is already on the question's graph.
        QCOMPARE(question->GetAnswerShape() != nullptr, graphs == 1);
        if (!graph)
            continue;
        const MRiemannTableWork& w = set.LastWork();
        auto* plane = const_cast<MGeometryGraph*>(dynamic_cast<const MGeometryGraph*>(question->GetShape()));
        int32_t window[4];
        // The order is x low, x high, y low, y high: one unit left of 0, B itself, then one unit
        // beyond the smallest and largest values.
        plane->GetWindow(window[0], window[1], window[2], window[3]);
        // The y window holds 0 even when every value is positive.
        QCOMPARE(QVector<int>({window[0], window[1], window[2], window[3]}),
                 QVector<int>({-1, w.B, w.minimum - 1, w.maximum + 1}));
        QVERIFY(w.minimum <= 0);
        // Comparing addresses shows which of the two shapes received the data: the question's own
        // with both boxes, the answer's with the blank graph alone.
        MGeometryGraph* drawn = set.LastGraph();
        QVERIFY(drawn == (graphs == 2 ? question->GetShape() : question->GetAnswerShape()));
        // Each successful cast adds 1, and the total must be one rectangle per subinterval.
        int bars = 0;
        for (int i = 0; i < drawn->GetCount(); ++i)
            bars += dynamic_cast<MSimplePolygon*>(drawn->GetAt(i)) != nullptr;
        QCOMPARE(bars, w.n);
        QVERIFY(dynamic_cast<MSimplePolyLine*>(drawn->FindByName("MyPolyLine", false)));
        if (graphs == 1)
            QVERIFY(!plane->FindByName("MyPolyLine", false));
    }
}

} // namespace riemann_table_questions

WS_TEST_MAIN(riemann_table_questions::TestRiemannTableQuestions)
#include "tst_RiemannTableQuestions.moc"
