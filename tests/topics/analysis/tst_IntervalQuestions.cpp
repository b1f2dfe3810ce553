// The questions of the interval topics and of curve sketching case by case: the rows each find item
// gives, the signature, the trigonometric interval and plane, the graphs, the space after, the wrong
// choices when every candidate repeats, the window test and its bound, and the graph choices and
// answer figure of curve sketching.
#include "TestMain.h"
#include "CurveSketchingChecks.h"
#include "IntervalProperties.h"
#include "ScriptedClock.h"
#include "TopicChecks.h"

#include "MDiffAppConcavityGenerator.h"
#include "MDiffAppCurveSketchingGenerator.h"
#include "MDiffAppIncDecGenerator.h"

#include "LettersAndFingerprints.h"
#include "RedrawLimit.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MPreferences.h"
#include "MTerm.h"
#include "MTopicOptions.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace interval_questions {

using I = MIntervalTopicGenerator;
using C = MDiffAppCurveSketchingGenerator;

std::unique_ptr<MIntervalTopicGenerator> NewIntervalSet(bool concavity)
{
    if (concavity)
        return std::make_unique<MDiffAppConcavityGenerator>();
    return std::make_unique<MDiffAppIncDecGenerator>();
}

void OnlyKind(MTopicRecord& r, int field)
{
    for (int f : IntervalProperties::kKindFields)
        r.SetInt(f, f == field);
}

MExpQuestion* Make(MGenerator& set, std::unique_ptr<MQuestion>& q, unsigned seed)
{
    std::srand(seed);
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(set, seed, q, question, 3 * ChoiceChecks::kSlowSeconds);
    return question;
}

MMathList Answer(const MExpQuestion& q)
{
    MMathList answer;
    q.GetChoice(q.GetCorrectChoice(), answer);
    return answer;
}

class TestIntervalQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(31);
    }
    void rowsAndSignatureFollowTheFindItems_data();
    void rowsAndSignatureFollowTheFindItems();
    void trigonometricQuestionsShowTheirIntervalAndPlane_data();
    void trigonometricQuestionsShowTheirIntervalAndPlane();
    void graphsAndSpaceAfter_data();
    void graphsAndSpaceAfter();
    void concavityWritesItsSetsAscending();
    void wrongChoicesThatRunOutMakeTheQuestionInvalid();
    void quadraticsConcaveOneWayOnTheWholeLine();
    void windowTestFailsWithoutAYIntercept();
    void windowTestRebuildsAreBounded();
    void sketchingFiguresAndSpace_data();
    void sketchingFiguresAndSpace();
    void sketchingWithoutFindItemsShowsBareCurves();
};

void TestIntervalQuestions::rowsAndSignatureFollowTheFindItems_data()
{
    QTest::addColumn<bool>("concavity");
    QTest::addColumn<int>("find");  // points, discontinuities, intervals as bits 1, 2, 4
    QTest::addColumn<int>("code");
    for (bool concavity : {false, true}) {
        const char* tag = concavity ? "concavity" : "increase and decrease";
        QTest::addRow("%s, intervals", tag) << concavity << 4 << 10;
        QTest::addRow("%s, all three", tag) << concavity << 7 << 111;
        QTest::addRow("%s, points and discontinuities", tag) << concavity << 3 << (concavity ? 101 : 101);
        QTest::addRow("%s, points and intervals", tag) << concavity << 5 << 110 - (concavity ? 0 : 99);
    }
}

void TestIntervalQuestions::rowsAndSignatureFollowTheFindItems()
{
    QFETCH(bool, concavity);
    QFETCH(int, find);
    QFETCH(int, code);
    auto set = NewIntervalSet(concavity);
    MTopicRecord& r = set->TopicOptions()->m_settings;
    OnlyKind(r, I::RationalEasyField);
    r.SetInt(I::FindPointsField, find & 1);
    r.SetInt(I::FindDiscontinuitiesField, (find >> 1) & 1);
    r.SetInt(I::FindIntervalsField, (find >> 2) & 1);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = Make(*set, q, seed);
        QVERIFY(question && !question->IsInvalid());
        const IntervalChecks::IntervalRows rows =
            IntervalChecks::ReadIntervalChoice(Answer(*question), concavity, find & 1, find & 2, find & 4);
        QVERIFY2(rows.ok, qPrintable(rows.fault));
        QCOMPARE(question->GetSignature(3), code);
        QCOMPARE(question->GetSignature(1), set->LastFunction().HashCode());
        // Every wrong choice has the same rows, or is a lone fallback integer.
        for (int i = 0; i < 5; ++i) {
            MMathList row;
            question->GetChoice(i, row);
            const IntervalChecks::IntervalRows wrong =
                IntervalChecks::ReadIntervalChoice(row, concavity, find & 1, find & 2, find & 4);
            QVERIFY2(wrong.ok || (wrong.fault.isEmpty() && row.GetCount() == 1),
                     qPrintable(ChoiceChecks::ChoiceText(*question, i) + ": " + wrong.fault));
        }
    }
}

void TestIntervalQuestions::trigonometricQuestionsShowTheirIntervalAndPlane_data()
{
    QTest::addColumn<bool>("concavity");
    QTest::newRow("increase and decrease") << false;
    QTest::newRow("concavity") << true;
}

void TestIntervalQuestions::trigonometricQuestionsShowTheirIntervalAndPlane()
{
    QFETCH(bool, concavity);
    auto set = NewIntervalSet(concavity);
    MTopicRecord& r = set->TopicOptions()->m_settings;
    OnlyKind(r, I::TrigKindField);
    r.SetInt(I::GraphBoxField, 1);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = Make(*set, q, 7);
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(question->GetSignature(2), 8016);
    const MMathList& list = question->GetQuestionList();
    QCOMPARE(list.GetCount(), 2);
    const MMathList* row = list.GetAt(0)->GetType() == MathObjectVerticalList
                               ? static_cast<const MVerticalList*>(list.GetAt(0)->GetPrintable())->GetRow(0)
                               : nullptr;
    QVERIFY(row && row->GetCount() == 6);
    QCOMPARE(IntervalChecks::TextAt(*row, 1), QString(";  ["));
    QCOMPARE(IntervalChecks::TextAt(*row, 3), QString(", "));
    QCOMPARE(IntervalChecks::TextAt(*row, 5), QString("]"));
    double a = 0, b = 0;
    QVERIFY(ExtremaChecks::NumberOf(*row->GetAt(2)->GetExpression(), a) && ExtremaChecks::NumberOf(*row->GetAt(4)->GetExpression(), b));
    QCOMPARE(a, -ExtremaChecks::kPi);
    QCOMPARE(b, ExtremaChecks::kPi);
    QCOMPARE(QString::fromUtf8(list.GetAt(1)->GetText()->GetString()), QString(66, ' '));
    const auto* plane = dynamic_cast<const MGeometryGraph*>(question->GetShape());
    QVERIFY(plane);
    int32_t x0, x1, y0, y1;
    plane->GetWindow(x0, x1, y0, y1);
    QCOMPARE(QList<int>({x0, x1, y0, y1}), QList<int>({-4, 4, -4, 4}));
    QCOMPARE(plane->GetXTickType(), 3);
    QVERIFY(question->GetAnswerShape());
}

void TestIntervalQuestions::graphsAndSpaceAfter_data()
{
    QTest::addColumn<bool>("concavity");
    QTest::addColumn<int>("graphs");
    QTest::addColumn<int>("type");
    for (bool concavity : {false, true}) {
        for (int graphs = 0; graphs < 3; ++graphs) {
            for (int type = 0; type < 2; ++type)
                QTest::addRow("%s, graphs %d, type %d", concavity ? "concavity" : "incdec", graphs, type)
                    << concavity << graphs << type;
        }
    }
}

void TestIntervalQuestions::graphsAndSpaceAfter()
{
    QFETCH(bool, concavity);
    QFETCH(int, graphs);
    QFETCH(int, type);
    auto set = NewIntervalSet(concavity);
    MTopicRecord& r = set->TopicOptions()->m_settings;
    OnlyKind(r, I::CubicField);
    r.SetInt(I::GraphBoxField, graphs >= 1);
    r.SetInt(I::CurveBoxField, graphs == 2);
    r.SetInt(I::QuestionTypeField, type);
    r.SetInt(I::FindPointsField, 1);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = Make(*set, q, 11);
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(question->GetShape() != nullptr, graphs >= 1);
    QCOMPARE(question->GetAnswerShape() != nullptr, graphs == 1);
    QCOMPARE(question->GetFormat(), type ? 8 : 9);
    const int32_t expected = type ? 400 : Answer(*question).Measure().Height() + 1000;
    QCOMPARE(question->GetSpaceAfter(), expected);
}

void TestIntervalQuestions::concavityWritesItsSetsAscending()
{
    MDiffAppConcavityGenerator set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    OnlyKind(r, I::RationalHardField);
    r.SetInt(I::FindPointsField, 1);
    r.SetInt(I::FindDiscontinuitiesField, 1);
    int twoOrMore = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = Make(set, q, seed);
        QVERIFY(question && !question->IsInvalid());
        const IntervalChecks::IntervalRows rows = IntervalChecks::ReadIntervalChoice(Answer(*question), true, 1, 1, 1);
        QVERIFY2(rows.ok, qPrintable(rows.fault));
        QVERIFY(std::is_sorted(rows.discontinuities.begin(), rows.discontinuities.end()));
        QVERIFY(std::is_sorted(rows.points.begin(), rows.points.end()));
        twoOrMore += rows.discontinuities.size() >= 2;
    }
    QVERIFY(twoOrMore > 0);
}

void TestIntervalQuestions::wrongChoicesThatRunOutMakeTheQuestionInvalid()
{
    // One candidate allowed per choice: the trigonometric templates soon repeat one, and the question
    // reports itself invalid with a log line instead of drawing on without end.
    MDiffAppIncDecGenerator set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    OnlyKind(r, I::TrigKindField);
    set.SetRedrawBound(1);
    ReadableLog log;
    int invalid = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = Make(set, q, seed);
        QVERIFY(question);
        invalid += question->IsInvalid();
    }
    QVERIFY(invalid > 0);
    QVERIFY2(log.Text().contains("the wrong choices"), qPrintable(log.Text()));
    // With the usual bound every question is whole.
    set.SetRedrawBound(RedrawLimit);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = Make(set, q, seed);
        QVERIFY(question && !question->IsInvalid());
    }
}

void TestIntervalQuestions::quadraticsConcaveOneWayOnTheWholeLine()
{
    MDiffAppConcavityGenerator set;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = Make(set, q, seed);
        QVERIFY(question && !question->IsInvalid());
        const QString text = ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice());
        const std::vector<IntervalChecks::Span> up = IntervalChecks::SpansOf(set.LastPositive());
        const std::vector<IntervalChecks::Span> down = IntervalChecks::SpansOf(set.LastNegative());
        QCOMPARE(up.size() + down.size(), size_t(1));
        const IntervalChecks::Span whole = up.empty() ? down[0] : up[0];
        QVERIFY(std::isinf(whole.a) && std::isinf(whole.b));
        QVERIFY2(text.contains("No intervals exist."), qPrintable(text));
    }
}

void TestIntervalQuestions::windowTestFailsWithoutAYIntercept()
{
    const MExpression x("x");
    QVERIFY(!C::PassesWindowTest(MExpression(1) / x, false));
    QVERIFY(!C::PassesWindowTest((x - MExpression(3)) ^ (MExpression(1) / MExpression(2)), false));
    QVERIFY(C::PassesWindowTest((x ^ MExpression(2)) - MExpression(2) * x, false));
    // f(f(0)) must lie in the window: 10 - x has f(0) = 10, outside it.
    QVERIFY(!C::PassesWindowTest(MExpression(10) - x, false));
}

void TestIntervalQuestions::windowTestRebuildsAreBounded()
{
    // With one draw allowed, a square root whose f(f(0)) has no value misses the window: the question is
    // invalid with a log line, and the set's budget reports the shortfall.
    C set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    for (int f = C::SketchQuadraticField; f <= C::SketchExponentHardField; ++f)
        r.SetInt(f, f == C::SketchExponentEasyField);
    set.SetRedrawBound(1);
    ReadableLog log;
    int invalid = 0;
    for (unsigned seed = 1; seed <= 30 && !invalid; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = Make(set, q, seed);
        QVERIFY(question);
        invalid += question->IsInvalid();
    }
    QVERIFY(invalid > 0);
    QVERIFY2(log.Text().contains("the window test"), qPrintable(log.Text()));
    // With no draw allowed at all, the set makes none and says so; its clock moves a second at every
    // reading, so the 3 s budget is spent at once and the search ends at the attempt limit.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 1000);
    set.SetRedrawBound(0);
    std::srand(3);
    QCOMPARE(set.GenerateQuestions(5, false, true), 0);
}

void TestIntervalQuestions::sketchingFiguresAndSpace_data()
{
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("space");
    QTest::newRow("no blank graph") << 0 << 0 << 0 << 3000;
    QTest::newRow("small blank graph") << 1 << 0 << 0 << 100;
    QTest::newRow("large blank graph") << 1 << 1 << 0 << 100;
    QTest::newRow("multiple choice, small") << 1 << 0 << 1 << 400;
    QTest::newRow("multiple choice, no blank graph") << 0 << 0 << 1 << 400;
}

void TestIntervalQuestions::sketchingFiguresAndSpace()
{
    QFETCH(int, blank);
    QFETCH(int, size);
    QFETCH(int, type);
    QFETCH(int, space);
    C set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(C::SketchBlankGraphField, blank);
    r.SetInt(C::GraphSizeField, size);
    r.SetInt(C::QuestionTypeField, type);
    r.SetInt(C::FindAsymptotesField, 1);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = Make(set, q, 5);
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(question->GetSpaceAfter(), space);
    const double page = size ? 5760 : 2880;
    if (blank) {
        const auto* plane = dynamic_cast<const MGeometryGraph*>(question->GetShape());
        QVERIFY(plane);
        QCOMPARE(plane->GetPageWidth(), page);
        QCOMPARE(plane->GetPageHeight(), page);
    } else {
        QVERIFY(!question->GetShape());
    }
    // The answer figure: the red curve and the analysis at 240 beside a graph of the blank graph's size,
    // without axes.
    const MShape* figure = question->GetAnswerShape();
    QVERIFY(figure);
    QCOMPARE(figure->GetCount(), 2);
    const MLabel* label = CurveSketchingChecks::LabelOf(*figure, page);
    QVERIFY(label);
    QCOMPARE(label->GetAnchor().x, page / 2 + 255);
    QCOMPARE(label->GetAnchor().y, page / 2);
    QCOMPARE(label->GetPlacement(), 0);
    const MVerticalList* rows = label->Content().GetSingleVerticalList();
    QVERIFY(rows);
    QCOMPARE(rows->GetRowCount(), size ? 12 : 8);
    QCOMPARE(rows->GetRow(0)->GetAt(0)->GetFontSize(), 240);
    // Every graph choice: a 1872 graph with the analysis at 140 beside it.
    for (int i = 0; i < 5; ++i) {
        MMathList row;
        question->GetChoice(i, row);
        const MShape* shape = CurveSketchingChecks::ShapeOf(row);
        if (!shape)
            continue;
        const MLabel* small = CurveSketchingChecks::LabelOf(*shape);
        QVERIFY(small);
        QCOMPARE(small->GetAnchor().x, 1191.0);
        QCOMPARE(small->GetAnchor().y, 936.0);
        QCOMPARE(small->Content().GetSingleVerticalList()->GetRow(0)->GetAt(0)->GetFontSize(), 140);
    }
    QCOMPARE(question->GetSignature(2), SampleValueFingerprint(set.LastSketch().f));
}

void TestIntervalQuestions::sketchingWithoutFindItemsShowsBareCurves()
{
    C set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    for (int f = C::FindCriticalPointsField; f <= C::FindExtremaField; ++f)
        r.SetInt(f, 0);
    r.SetInt(C::QuestionTypeField, 1);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = Make(set, q, 9);
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(set.LastRows().GetRowCount(), 0);
    QCOMPARE(question->GetAnswerShape()->GetCount(), 1);
    QVERIFY2(CurveSketchingChecks::ChoicesFault(*question, false).isEmpty(),
             qPrintable(CurveSketchingChecks::ChoicesFault(*question, false)));
}

} // namespace interval_questions

WS_TEST_MAIN(interval_questions::TestIntervalQuestions)
#include "tst_IntervalQuestions.moc"
