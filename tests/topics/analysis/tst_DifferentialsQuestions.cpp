// Differentials questions, seeded, one row per problem kind with and without its sketch or setup: the
// printed dy and Δy against the function by central differences (in general with random x and dx, at
// the given point and increment to four places), the linear approximation and its distance from the
// number asked, the propagated error with its unit, the sketch's segments, window and collisions, the
// space after, and the choices.
#include "TestMain.h"
#include "DifferentialsChecks.h"
#include "PropertyScale.h"

#include "MDifferentialsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLineSegment.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

namespace differentials_questions {

using G = MDifferentialsGenerator;
using namespace DifferentialsChecks;

// Makes seeded questions of each problem kind and checks the printed answers against numbers
// worked out from the function, point and increment the generator last used. One data-driven test
// draws the questions and hands the rows of the correct choice to the helper for that kind; the
// wrong choices and the space after are checked for all kinds. The generator's Last values
// describe its latest question, so they have to be read before the next one is made. A failing
// check inside a helper returns from that helper only, and the caller goes on.
bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The general dy and Δy rows at x = a and dx = Δx = h: dx is d·x and Δx is Δ·x in the printed rows.
void CheckGeneralRows(const MExpQuestion& q, int kind, const MExpression& f, const QString& what)
{
    const std::vector<MMathList> rows = ChoiceRows(q, q.GetCorrectChoice());
    // Kind 0 prints the dy row alone and kind 1 adds the Δy row, so the row count is the kind plus
    // one.
    QVERIFY2(int(rows.size()) == kind + 1, qPrintable(what));
    for (const MMathList& row : rows) {
        const MEquation* e = row.GetSingleEquation();
        QVERIFY2(e, qPrintable(what));
        // Only the right sides are searched for a leftover u.
        for (char c : ChoiceChecks::LettersIn(e->Right()))
            QVERIFY2(c != 'u', qPrintable(what + ": the placeholder is left"));
    }
    for (int p = 0; p < 4; ++p) {
        // The point lies between 0.4 and about 3.02, and the increment between 0.05 and 0.24 in
        // size. So a is never zero in the division below, and a + h stays positive: at worst 0.4 -
        // 0.24 = 0.16.
        const double a = 0.4 + 0.7 * p + 0.13 * (std::rand() % 5);
        const double h = (std::rand() % 2 ? 1 : -1) * (0.05 + 0.01 * (std::rand() % 20));
        const std::vector<char> letters{'x', 'd', char(SymbolCapDelta)};
        // The letters d and Δ are evaluated as factors of x, so each gets h / a: with a = 2 and h
        // = 0.1 the factor is 0.05, and d·x gives 0.1 again.
        const std::vector<double> values{a, h / a, h / a};
        // NAN makes Near fail if no value is written, because a comparison with NAN is false.
        double dy = NAN;
        QVERIFY2(ChoiceChecks::ValueAt(rows[0].GetSingleEquation()->Right(), letters, values, dy), qPrintable(what));
        QVERIFY2(Near(dy, SlopeAt(f, 'x', a) * h, 1e-6), qPrintable(what + QString(": dy at %1, %2").arg(a).arg(h)));
        if (kind == 1) {
            double change = NAN;
            QVERIFY2(ChoiceChecks::ValueAt(rows[1].GetSingleEquation()->Right(), letters, values, change), qPrintable(what));
            // This is tighter than the check of dy, as the change is a plain difference of two
            // function values while the slope is itself approximated numerically.
            QVERIFY2(Near(change, At(f, 'x', a + h) - At(f, 'x', a), 1e-9),
                     qPrintable(what + QString(": delta y at %1, %2 is %3").arg(a).arg(h).arg(change)));
        }
    }
}

// An exact value shown to four places: the exact value, and the decimal its rounding.
void CheckRounded(const Rounded& r, double expected, const QString& what)
{
    QVERIFY2(r.found, qPrintable(what));
    // The exact value is compared with the expected one first, and the decimal then with the
    // rounding of the exact value. An exact 0.123456 has to be shown as 0.1235.
    const double exact = ValueOf(r.exact);
    QVERIFY2(Near(exact, expected, 1e-6), qPrintable(what + QString(": %1, not %2").arg(exact).arg(expected)));
    QVERIFY2(std::fabs(r.shown - std::round(exact * 1e4) / 1e4) < 1e-9,
             qPrintable(what + QString(": shown %1 for %2").arg(r.shown).arg(exact, 0, 'g', 12)));
}

// Compares the answer figure with geometry computed afresh from the point, the increment and the
// two printed changes. The order of the elements matters, as the segments are found by their
// index.
void CheckSketch(const G& set, const MExpQuestion& q, const QString& what)
{
    MGeometryGraph* answer = set.LastAnswerFigure();
    QVERIFY2(answer && set.LastQuestionFigure(), qPrintable(what));
    QVERIFY(q.GetShape() == set.LastQuestionFigure());
    QVERIFY(q.GetAnswerShape() == answer);
    QVERIFY2(!answer->HasOverlaps(0, false), qPrintable(what + ": labels collide"));
    // The tangent line, the three segments and three dimension lines; no axes.
    QVERIFY2(answer->GetCount() == 7, qPrintable(what + QString(": %1 elements").arg(answer->GetCount())));
    const double x0 = ValueOf(set.LastPoint()), h = ValueOf(set.LastIncrement());
    const double y0 = At(set.LastFunction(), 'x', x0);
    const double dy = ValueOf(set.LastDyValue()), change = ValueOf(set.LastDeltaYValue());
    // All three segments meet at (x0 + h, y0): the run, the rise to the curve and the rise to the
    // tangent. For x^2 at 1 with h = 0.5 they end at (1.5, 1), (1.5, 2.25) and (1.5, 2).
    const double ends[3][4] = {{x0, y0, x0 + h, y0}, {x0 + h, y0, x0 + h, y0 + change}, {x0 + h, y0, x0 + h, y0 + dy}};
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the tangent line, so the segments sit at 1 to 3.
        const auto* segment = dynamic_cast<const MLineSegment*>(answer->GetAt(i + 1));
        QVERIFY2(segment, qPrintable(what));
        // The ends are compared in page coordinates, where the segments are stored, and in order:
        // a segment drawn from the other end would fail.
        const MPoint p = answer->GraphToPagePoint(MPoint(ends[i][0], ends[i][1]));
        const MPoint r = answer->GraphToPagePoint(MPoint(ends[i][2], ends[i][3]));
        const MPoint a = segment->GetPoint1(), b = segment->GetPoint2();
        QVERIFY2(std::fabs(a.x - p.x) < 1e-6 && std::fabs(a.y - p.y) < 1e-6 && std::fabs(b.x - r.x) < 1e-6
                     && std::fabs(b.y - r.y) < 1e-6,
                 qPrintable(what + QString(": segment %1").arg(i)));
    }
    int32_t w[4];
    answer->GetWindow(w[0], w[1], w[2], w[3]);
    // The window is read as left, right, bottom, top. It has to include the origin as well as the
    // point, the increment and both changed heights.
    QVERIFY2(w[0] <= 0 && w[1] >= 0 && w[2] <= 0 && w[3] >= 0, qPrintable(what));
    for (double x : {x0, x0 + h})
        QVERIFY2(w[0] <= x && x <= w[1], qPrintable(what));
    for (double y : {y0, y0 + change, y0 + dy})
        QVERIFY2(w[2] <= y && y <= w[3], qPrintable(what));
}

// Gives the number that the linear approximation stands for, by sub-kind. Sub-kind 5 falls to the
// default, so a new sub-kind added without its own case would be compared with a cosine.
double TrueNumber(int subKind, double n)
{
    switch (subKind) {
    case 0:
        return std::sqrt(n);
    case 1:
        return std::cbrt(n);
    case 2:
        return n * n * n;
    case 3:
        return n * n * n * n;
    case 4:
        return std::sin(n);
    default:
        return std::cos(n);
    }
}

class TestDifferentialsQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(5);
    }
    void answersAgreeWithTheFunction_data();
    void answersAgreeWithTheFunction();
    void damagedKindStillMakesQuestions();
};

void TestDifferentialsQuestions::answersAgreeWithTheFunction_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("option");
    QTest::newRow("differential") << 0 << 0;
    QTest::newRow("differential and delta y") << 1 << 0;
    QTest::newRow("at an increment") << 2 << 0;
    QTest::newRow("at an increment, sketch") << 2 << 1;
    QTest::newRow("linear approximation") << 3 << 0;
    QTest::newRow("linear approximation, setup") << 3 << 1;
    QTest::newRow("estimated error") << 4 << 0;
    QTest::newRow("estimated error, setup") << 4 << 1;
}

void TestDifferentialsQuestions::answersAgreeWithTheFunction()
{
    QFETCH(int, kind);
    QFETCH(int, option);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ProblemKindField, kind);
    // The option under test goes to the field of its own kind, and the other fields get its
    // opposite. For kind 2 with option 1 the sketch is on and both setups are off; for kind 3 with
    // option 0 the sketch and the second setup are on, so a setting that acts under the wrong kind
    // shows up.
    r.SetInt(G::SketchField, kind == 2 ? option : 1 - option);
    r.SetInt(G::SetupField, kind == 3 ? option : 1 - option);
    r.SetInt(G::Setup2Field, kind == 4 ? option : 1 - option);
    // The sketch row asks for half as many questions as the other rows.
    const int count = PropertyCount(kind == 2 && option ? 25 : 50);
    std::map<int, int> subKinds;
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        // The seed follows from the index alone and stands in every failure text, so a failing
        // question can be drawn again by itself.
        const unsigned seed = 7100 + unsigned(i);
        // Alternates the question type, which decides the space expected after the question
        // further down.
        r.SetInt(G::QuestionTypeField, i % 2);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        // Without a question there is nothing to compare, and the remaining seeds are given up.
        if (!question)
            return;
        if (question->IsInvalid()) {
            // Invalid questions are counted and passed over here; their share is limited after the
            // loop.
            ++invalid;
            continue;
        }
        const MExpression& f = set.LastFunction();
        const QString what = QString("seed %1, f = %2, question %3, answer %4")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(f.ToText().GetString()),
                                      ListText(question->GetQuestionList()), ListText(ChoiceList(*question)));
        const int sub = set.LastSubKind();
        ++subKinds[sub];
        const std::vector<MMathList> rows = ChoiceRows(*question, question->GetCorrectChoice());
        // The function need not be written in x for kinds 2 to 4, so its own variable is used
        // there.
        const char letter = f.SoleVariable();
        const double x0 = ValueOf(set.LastPoint()), h = ValueOf(set.LastIncrement());

        if (kind <= 1) {
            CheckGeneralRows(*question, kind, f, what);
        } else if (kind == 2) {
            QVERIFY2(rows.size() == 2, qPrintable(what));
            const Rounded dy = RoundedFrom(rows[0], 2), change = RoundedFrom(rows[1], 2);
            CheckRounded(dy, SlopeAt(f, letter, x0) * h, what + ": dy");
            CheckRounded(change, At(f, letter, x0 + h) - At(f, letter, x0), what + ": delta y");
            // A zero dy or Δy would make the question trivial, so neither may come up.
            QVERIFY2(ValueOf(dy.exact) != 0 && ValueOf(change.exact) != 0, qPrintable(what));
            if (option)
                CheckSketch(set, *question, what);
            else
                QVERIFY2(!question->GetShape() && !set.LastAnswerFigure(), qPrintable(what));
        } else if (kind == 3) {
            QVERIFY2(int(rows.size()) == (option ? 3 : 1), qPrintable(what));
            const MMathList& last = rows.back();
            const Rounded a = RoundedFrom(last, option ? 2 : 0);
            QVERIFY2(a.found, qPrintable(what));
            // The tangent at x0 followed for a distance h. For the root of 26 from x0 = 25 and h =
            // 1 this is 5 + 0.1 = 5.1.
            const double expected = At(f, letter, x0) + SlopeAt(f, letter, x0) * h;
            CheckRounded(a, expected, what + ": the approximation");
            QVERIFY2(Near(set.LastNumber(), x0 + h, 1e-12), qPrintable(what));
            const double truth = TrueNumber(set.LastSubKind(), set.LastNumber());
            // The approximation must lie within one percent of the true number: 5.1 against 5.0990
            // is well inside the 0.05 allowed.
            QVERIFY2(std::fabs(expected - truth) <= 0.01 * std::fabs(truth),
                     qPrintable(what + QString(": %1 against %2").arg(expected).arg(truth)));
        } else {
            QVERIFY2(int(rows.size()) == (option ? 3 : 1), qPrintable(what));
            MExpression amount;
            QVERIFY2(AmountAfterPlusMinus(rows.back(), amount), qPrintable(what));
            // Only the slope is made positive. The increment is taken as it is, so a negative one
            // would fail against the positive amount shown.
            const double expected = std::fabs(SlopeAt(f, letter, x0)) * h;
            const double shown = ValueOf(amount);
            QVERIFY2(shown > 0 && Near(shown, expected, 1e-6),
                     qPrintable(what + QString(": %1 against %2").arg(shown).arg(expected)));
            const QString unit = QString::fromUtf8(set.LastUnitText().GetString());
            QVERIFY2(RowText(rows.back()).endsWith(" " + unit), qPrintable(what + ": " + RowText(rows.back())));
            // Only the first two characters of the answer's unit are looked for in the question,
            // followed by a full stop for sub-kinds 5 and up and by a comma for the others.
            QVERIFY2(ListText(question->GetQuestionList())
                         .contains(" " + unit.left(2) + (set.LastSubKind() >= 5 ? "." : ",")),
                     qPrintable(what + ": the unit of the question"));
        }

        // With the setup shown, every wrong choice repeats the setup rows.
        if (kind >= 3 && option) {
            // The loop includes the correct choice, which matches itself. Only the third row may
            // tell the choices apart.
            for (int c = 0; c < question->GetAvailableChoices(); ++c) {
                const std::vector<MMathList> other = ChoiceRows(*question, c);
                QVERIFY2(other.size() == 3, qPrintable(what));
                QVERIFY2(other[0].IsEqual(rows[0]) && other[1].IsEqual(rows[1]), qPrintable(what));
            }
        }
        // The space after.
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        // Odd indices, of type 1, get a fixed 400; even ones get the height of the correct answer
        // plus 1000.
        const int space = i % 2 ? 400 : answer.Measure().Height() + 1000;
        QVERIFY2(question->GetSpaceAfter() == space, qPrintable(what + QString(": space %1").arg(question->GetSpaceAfter())));
        const QString fault = ChoicesFault(*question);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
    }
    // At most one question in fifty may be invalid: one of 50, but none of 25.
    QVERIFY2(invalid * 50 <= count, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
    // Every sub-kind has to turn up. Runs of fewer than 40 questions are let off, as they may miss
    // one by chance.
    const int kinds = kind == 4 ? 7 : kind == 3 ? 6 : 4;
    if (count >= 40)
        QVERIFY2(int(subKinds.size()) == kinds, qPrintable(QString("%1 sub-kinds came").arg(subKinds.size())));
}

void TestDifferentialsQuestions::damagedKindStillMakesQuestions()
{
    G set;
    // The kinds run from 0 to 4, so 9 is a value the dialog cannot give. The generator still has
    // to make a valid question with sound choices.
    set.TopicOptions()->m_settings.SetInt(G::ProblemKindField, 9);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(set, 1, q, question);
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(question->GetAvailableChoices() >= 1, true);
    QVERIFY(ChoicesFault(*question).isEmpty());
}

} // namespace differentials_questions

WS_TEST_MAIN(differentials_questions::TestDifferentialsQuestions)
#include "tst_DifferentialsQuestions.moc"
