// Questions of limits by direct evaluation beyond the seeded properties: the trigonometric kind's own
// points and wrong values, limit points at halves, constants, the share of each kind, the graph's
// window, the format and space, a question whose draws run out, and the time a set takes.
#include "TestMain.h"
#include "TopicChecks.h"
#include "LimitsBasicProperties.h"

#include "MGeometryGraph.h"
#include "MPreferences.h"

#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

using BasicSet = MLimitsBasicGenerator;

namespace {

// n·step for an integer n within 1e-9, else false.
bool BasicIsMultipleOf(double value, double step)
{
    // The tolerance is taken on the quotient, so it counts in steps, not in units of value. 1.5 by
    // 0.5 gives 3 and passes, 1.5 by 1 lies half a step from 2 and fails. Zero is a multiple of
    // any step, and negative values work alike.
    const double n = value / step;
    return std::fabs(n - std::round(n)) < 1e-9;
}

} // namespace

// The tests write options straight into the dialog's record, call CreateQuestion, and then ask the
// set, through LastWork, LastKind, LastDegree and LastGraph, what it has just drawn. Those answers
// belong to the latest question, so they must be read before the next draw. Tests that draw seed
// std::rand with their own number, apart from the one on exhausted draws, which rests on the
// redraw bound instead.
class TestLimitsBasicQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void trigonometricPointsAndWrongValues();
    void fractionsGiveHalvesAndWholeNumbers();
    void constantsAreTheirOwnLimit();
    void eachEnabledKindIsEquallyLikely();
    void graphWindow_data();
    void graphWindow();
    void formatAndSpace_data();
    void formatAndSpace();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
    void presetSetsAreMadeQuickly_data();
    void presetSetsAreMadeQuickly();
};

void TestLimitsBasicQuestions::init()
{
    // Qt Test runs this before every data row, so a preference changed in one row can't reach the
    // next.
    MPreferences::Current()->SetDefaults();
}

void TestLimitsBasicQuestions::trigonometricPointsAndWrongValues()
{
    // Range and fractions have no effect: the builder draws its own point.
    BasicSet set;
    // A reference into the dialog's record: CreateQuestion draws from it, so no DialogToSettings
    // call is needed after a change.
    MTopicRecord& o = set.TopicOptions()->m_settings;
    LimitsBasic::OnlyKind(o, 5);
    o.SetText(BasicSet::XValueRangeField, "7");
    o.SetInt(BasicSet::IncludeFractionsField, 1);
    o.SetInt(BasicSet::QuestionTypeField, 1);
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    // Sizes a wrong choice may have. Signs are dropped before the comparison, so √3 here also
    // covers -√3.
    const std::vector<double> bases{0, 0.5, 1, 2, 4, r2 / 2, r2, 2 * r2, r3 / 2, r3, 2 * r3};
    std::set<long> points;
    std::srand(17);
    const int n = PropertyCount(120);
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        // The cast is unchecked and relies on this generator making MExpQuestion objects. The
        // unique_ptr keeps ownership, so the raw pointer is good for this pass of the loop only.
        auto* question = static_cast<MExpQuestion*>(q.get());
        const MLimitsWork& w = set.LastWork();
        const double a = LimitsBasic::NumberOf(w.point);
        QVERIFY2(BasicIsMultipleOf(a, M_PI / 4) || BasicIsMultipleOf(a, M_PI / 6), qPrintable(QString::number(a)));
        QVERIFY(std::fabs(a) <= M_PI + 1e-9);
        // Points are kept as whole twelfths of pi, which turns both quarters and sixths into
        // integers: pi/4 becomes 3 and -5pi/6 becomes -10. Rounding removes the floating-point
        // error, so the set can be searched exactly.
        points.insert(std::lround(a * 12 / M_PI));
        QVERIFY(std::fabs(LimitsBasic::NumberOf(w.answer)) <= 3 + 1e-12);
        for (int k = 0; k < 5; ++k) {
            // The right choice is left out because its value need not be among the bases: the
            // bound above lets an answer be 3, which the list lacks.
            if (k == question->GetCorrectChoice())
                continue;
            const double v = std::fabs(LimitsBasic::ChoiceValue(*question, k));
            bool known = false;
            for (double b : bases)
                known |= std::fabs(v - b) < 1e-9;
            QVERIFY2(known, qPrintable(LimitsBasic::ChoiceText(*question, k)));
        }
    }
    // Points beyond the range's 7 never come, but the quarters and sixths up to pi do.
    QVERIFY(points.count(12) && points.count(-12) && points.count(3) && points.count(-10) && points.count(0));
}

void TestLimitsBasicQuestions::fractionsGiveHalvesAndWholeNumbers()
{
    BasicSet set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetText(BasicSet::XValueRangeField, "4");
    o.SetInt(BasicSet::IncludeFractionsField, 1);
    std::srand(23);
    int halves = 0, wholes = 0;
    bool sawThreeHalves = false;
    for (int i = 0; i < 300; ++i) {
        // The caller owns the question and deletes it at once. The work read next is held by the
        // set, so it outlives the question.
        delete set.CreateQuestion();
        const MExpression& p = set.LastWork().point;
        const double a = LimitsBasic::NumberOf(p);
        // The range still caps the point once fractions are allowed: halving only brings a draw
        // nearer to zero, so 4 stays the largest size.
        QVERIFY(std::fabs(a) <= 4);
        QVERIFY(BasicIsMultipleOf(a, 0.5));
        if (BasicIsMultipleOf(a, 1)) {
            // A halved even draw is a whole number again, not a quotient.
            QVERIFY2(p.IsInteger(), qPrintable(QString::number(a)));
            ++wholes;
        } else {
            ++halves;
        }
        // 1.5 can only come from the odd draw 3 being halved, so seeing it shows that halving
        // reaches beyond 1/2.
        sawThreeHalves |= std::fabs(a - 1.5) < 1e-12;
    }
    // With 300 draws the shares below give about 300 · 4/5 · 4/9 = 107 halves and 193 whole
    // numbers. The bounds of 70 and 150 leave room for chance while still failing if halving stops
    // or becomes the rule.
    QVERIFY(sawThreeHalves);
    // Four fifths of the draws are halved, and only the odd ones (four of nine) become halves.
    QVERIFY2(halves > 70 && wholes > 150, qPrintable(QString("%1 halves, %2 wholes").arg(halves).arg(wholes)));
    // Without fractions every point is whole.
    o.SetInt(BasicSet::IncludeFractionsField, 0);
    // The same set goes on with the changed record, so the option has to take effect at the next
    // draw without building a new set.
    for (int i = 0; i < 50; ++i) {
        delete set.CreateQuestion();
        QVERIFY(set.LastWork().point.IsInteger());
    }
}

void TestLimitsBasicQuestions::constantsAreTheirOwnLimit()
{
    // A record with no kind on (the dialog's rules would check one) asks about constants.
    BasicSet set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    LimitsBasic::OnlyKind(o, 0);
    o.SetText(BasicSet::XValueRangeField, "7");
    std::srand(29);
    std::set<int> values;
    // The ten possible values are the whole numbers from -5 to 5 without 0. If they are equally
    // likely, 200 draws miss a given one with a chance of 0.9^200, below one in a billion, so the
    // exact count at the end is not a matter of luck.
    for (int i = 0; i < 200; ++i) {
        delete set.CreateQuestion();
        QCOMPARE(set.LastKind(), BasicSet::KindConstant);
        const MLimitsWork& w = set.LastWork();
        QVERIFY(w.function.IsInteger());
        QVERIFY(w.answer.IsEqual(w.function));
        const double v = LimitsBasic::NumberOf(w.answer);
        // The range is set to 7 but the constant stays within 5: it is a function value and does
        // not follow the x-value range.
        QVERIFY(v != 0 && std::fabs(v) <= 5);
        values.insert(int(v));
    }
    QCOMPARE(values.size(), size_t(10));
}

void TestLimitsBasicQuestions::eachEnabledKindIsEquallyLikely()
{
    BasicSet set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int field : {BasicSet::LinearField, BasicSet::QuadraticOrCubicField, BasicSet::RadicalField, BasicSet::RationalField,
                      BasicSet::TrigonometricField})
        o.SetInt(field, 1);
    std::srand(31);
    // Indexing a missing key inserts a zero, so a kind that never came up is reported as 0 and
    // fails its share below.
    std::map<int, int> kinds;
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        delete set.CreateQuestion();
        ++kinds[set.LastKind()];
    }
    const QString seen = QString("%1 %2 %3 %4 %5 %6 %7")
                             .arg(kinds[BasicSet::KindConstant])
                             .arg(kinds[BasicSet::KindLinear])
                             .arg(kinds[BasicSet::KindPolynomial])
                             .arg(kinds[BasicSet::KindCubeRoot])
                             .arg(kinds[BasicSet::KindSquareRoot])
                             .arg(kinds[BasicSet::KindRational])
                             .arg(kinds[BasicSet::KindTrigonometric]);
    // A fifth each; constants take a fifth of the linear share, square roots half of the radical one.
    // About four standard deviations of a count of n draws with that share.
    auto near = [&](int count, double share) {
        // With n = 600 a share of 0.2 expects 120 and accepts 81 to 159, 0.1 expects 60 and
        // accepts 31 to 89, and 0.04 expects 24 and accepts 5 to 43. Changing n moves these limits
        // by itself.
        return std::fabs(count - share * n) < 4 * std::sqrt(n * share * (1 - share));
    };
    // Constants come out of the linear field's fifth, so the two counts are added before the
    // comparison with 0.2.
    QVERIFY2(near(kinds[BasicSet::KindConstant] + kinds[BasicSet::KindLinear], 0.2), qPrintable(seen));
    QVERIFY2(near(kinds[BasicSet::KindConstant], 0.04), qPrintable(seen));
    QVERIFY2(near(kinds[BasicSet::KindPolynomial], 0.2), qPrintable(seen));
    QVERIFY2(near(kinds[BasicSet::KindCubeRoot], 0.1) && near(kinds[BasicSet::KindSquareRoot], 0.1), qPrintable(seen));
    QVERIFY2(near(kinds[BasicSet::KindRational], 0.2), qPrintable(seen));
    QVERIFY2(near(kinds[BasicSet::KindTrigonometric], 0.2), qPrintable(seen));
}

void TestLimitsBasicQuestions::graphWindow_data()
{
    // The flag picks the one kind that is on. With function 0 the question shows an empty grid and
    // the curve goes to the answer; with 1 the question itself shows the curve.
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("function");
    QTest::newRow("linear, function") << 1 << 1;
    QTest::newRow("polynomial, blank") << 2 << 0;
    QTest::newRow("polynomial, function") << 2 << 1;
    QTest::newRow("rational, blank") << 4 << 0;
    QTest::newRow("trigonometric, function") << 5 << 1;
    QTest::newRow("trigonometric, blank") << 5 << 0;
}

void TestLimitsBasicQuestions::graphWindow()
{
    QFETCH(int, flag);
    QFETCH(int, function);
    BasicSet set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    LimitsBasic::OnlyKind(o, flag);
    o.SetText(BasicSet::XValueRangeField, "7");
    o.SetInt(BasicSet::IncludeFractionsField, 1);
    o.SetInt(BasicSet::BlankGraphField, 1);
    o.SetInt(BasicSet::FunctionGraphField, function);
    std::srand(37);
    std::set<int> degrees;
    for (int i = 0; i < 15; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        const auto* graph = dynamic_cast<const MGeometryGraph*>(question->GetShape());
        QVERIFY(graph);
        // An answer shape exists exactly when the question's own graph leaves the curve out.
        QCOMPARE(question->GetAnswerShape() != nullptr, function == 0);
        int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        graph->GetWindow(xmin, xmax, ymin, ymax);
        const MLimitsWork& w = set.LastWork();
        // Truncation goes towards zero, not down: a point of -2.5 gives p = -2 and, for a kind
        // other than trigonometric, an x window from -10 to 6. Using floor here would be off by
        // one for negative fractions.
        const int p = int(std::trunc(LimitsBasic::NumberOf(w.point)));
        const int l = int(std::trunc(LimitsBasic::NumberOf(w.answer)));
        const bool trig = set.LastKind() == BasicSet::KindTrigonometric;
        const bool cubic = set.LastKind() == BasicSet::KindPolynomial && set.LastDegree() == 3;
        degrees.insert(set.LastDegree());
        const int half = trig ? 4 : 8;
        QCOMPARE(xmin, p - half);
        QCOMPARE(xmax, p + half);
        // Trigonometric and cubic curves get a window fixed about zero, the others one centred on
        // the truncated limit: an answer of 5 gives -3 to 13.
        QCOMPARE(ymin, trig ? -4 : cubic ? -8 : l - 8);
        QCOMPARE(ymax, trig ? 4 : cubic ? 8 : l + 8);
        QCOMPARE(graph->GetXTickType(), trig ? int32_t(MGeometryGraph::TickPiMultiples) : int32_t(MGeometryGraph::TickNumbers));
        QCOMPARE(QString::fromUtf8(graph->GetYAxisName().GetString()), QString("f(x)"));
        if (!function) {
            // The answer's graph has the same window and draws the curve.
            const auto* answer = dynamic_cast<const MGeometryGraph*>(question->GetAnswerShape());
            QVERIFY(answer);
            int32_t a0 = 0, a1 = 0, a2 = 0, a3 = 0;
            answer->GetWindow(a0, a1, a2, a3);
            QVERIFY(a0 == xmin && a1 == xmax && a2 == ymin && a3 == ymax);
            // Both sides are cast to the same pointer type for QCOMPARE. It is identity that is
            // compared: LastGraph must be the very object that carries the curve.
            QCOMPARE(static_cast<const MShape*>(set.LastGraph()), question->GetAnswerShape());
        } else {
            QCOMPARE(static_cast<const MShape*>(set.LastGraph()), question->GetShape());
        }
        // The curve is evaluated in radians.
        if (trig)
            QCOMPARE(w.function.GetAngleUnit(), int32_t(AngleRadians));
    }
    // Fifteen draws must show both degrees, or the cubic branch of the window check might never
    // have run. Degrees gathered for other kinds are ignored.
    if (flag == 2)
        QCOMPARE(degrees, (std::set<int>{2, 3}));
}

void TestLimitsBasicQuestions::formatAndSpace_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("space");
    QTest::newRow("free response") << 0 << 9 << 1300;
    QTest::newRow("multiple choice") << 1 << 8 << 400;
}

void TestLimitsBasicQuestions::formatAndSpace()
{
    QFETCH(int, type);
    QFETCH(int, format);
    QFETCH(int, space);
    BasicSet set;
    set.TopicOptions()->m_settings.SetInt(BasicSet::QuestionTypeField, type);
    std::srand(41);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(q->GetFormat(), format);
    QCOMPARE(q->GetSpaceAfter(), space);
    QCOMPARE(set.GetSpacePerQuestion(), space);
    // Four choices are shown in both formats, although the question itself holds five, as the loop
    // over wrong values above relies on.
    QCOMPARE(q->GetShownChoices(), 4);
    // The question reads lim as x approaches the point of the function.
    const QString text = QString::fromUtf8(static_cast<MExpQuestion*>(q.get())->GetQuestionText().GetString());
    QVERIFY2(text.contains("lim"), qPrintable(text));
}

void TestLimitsBasicQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
{
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    BasicSet set;
    // A bound of zero leaves no attempt at all, so the first question must come back marked
    // invalid instead of looping or returning null.
    set.SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("the answer bound found nothing fitting"), qPrintable(log.Text()));
    QCOMPARE(set.GenerateQuestions(10, false, true), 0);
    QVERIFY2(log.Text().contains("Only 0 of 10 questions could be generated"), qPrintable(log.Text()));
    // The same set must recover once the bound is raised: a failed run leaves nothing behind that
    // blocks the next one.
    set.SetRedrawBound(200);
    QCOMPARE(set.GenerateQuestions(10, false, true), 10);
}

void TestLimitsBasicQuestions::presetSetsAreMadeQuickly_data()
{
    QTest::addColumn<QString>("preset");
    QTest::newRow("default") << "";
    QTest::newRow("easy") << "easy";
    QTest::newRow("medium") << "medium";
    QTest::newRow("hard") << "hard";
}

void TestLimitsBasicQuestions::presetSetsAreMadeQuickly()
{
    QFETCH(QString, preset);
    BasicSet set;
    auto* d = set.TopicOptions();
    // A name that matches none of the three leaves the topic's own defaults in place.
    if (preset == "easy")
        d->setEasyOptions();
    else if (preset == "medium")
        d->setMediumOptions();
    else if (preset == "hard")
        d->setHardOptions();
    d->m_settings.SetInt(BasicSet::QuestionTypeField, 1);
    // Copies the dialog's record into the set's own before the timed run, so both hold the preset
    // and the question type.
    set.DialogToSettings();
    std::srand(43);
    const std::clock_t start = std::clock();
    QCOMPARE(set.GenerateQuestions(20, false, true), 20);
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    QVERIFY2(seconds < 5.0, qPrintable(QString("%1 s").arg(seconds)));
    // No two questions of the set share a signature.
    std::set<std::vector<int32_t>> signatures;
    for (int i = 0; i < set.GetQuestionCount(); ++i) {
        const MQuestion* q = set.GetQuestionAt(i);
        std::vector<int32_t> s;
        for (int k = 0; k < 7; ++k)
            s.push_back(q->GetSignature(k));
        // A signature is compared as all seven numbers together; insert reports false when an
        // equal one is already there.
        QVERIFY(signatures.insert(s).second);
    }
}

// The moc include has to follow because the Q_OBJECT class is defined in this source file rather
// than in a header.
WS_TEST_MAIN(TestLimitsBasicQuestions)
#include "tst_LimitsBasicQuestions.moc"
