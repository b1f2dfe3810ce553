// Area under a curve, over seeded questions of each function kind and answer form: the area by
// quadrature of the curve the question shows over its interval, the curve's sign there, the window at
// the ends, one right choice by the set-up and value readers, every choice as simplified as the answer
// (3/x over [3, 6] has the area 3 ln 2, not 3 ln 6 − 3 ln 3), and the root test's table of cases.
#include "TestMain.h"
#include "AccumulationChecks.h"
#include "ChoiceChecks.h"
#include "ExactValueChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MIntegrationAreaUnderCurveGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MTerm.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace area_under_questions {

using G = MIntegrationAreaUnderCurveGenerator;

// The question's row: y = f, ";  [", a, ", ", b, "]".
bool ReadQuestion(const MExpQuestion& q, MExpression& f, double& a, double& b)
{
    // The list is kept in a local variable because rows holds plain pointers rather than lists of
    // its own.
    const MMathList asked = q.GetQuestionList();
    const std::vector<const MMathList*> rows = AccumulationChecks::RowsOf(asked);
    // The fixed count makes the indexes 0, 2 and 4 below valid, and the type check has to come
    // before the cast to an equation.
    if (rows.size() != 1 || rows[0]->GetCount() != 6 || rows[0]->GetAt(0)->GetType() != MathObjectEquation)
        return false;
    const MMathList& row = *rows[0];
    f = static_cast<const MEquation*>(row.GetAt(0)->GetPrintable())->Right();
    // Radians are set on the copy of the right side, as the callers integrate and evaluate it as a
    // plain function of a real number.
    f.SetDisplayOption(AngleRadians);
    // The type of both ends is tested before either is read as an expression. On false a and b may
    // be unset, so the caller must test the result first.
    return row.GetAt(2)->GetType() == MathObjectExpression && row.GetAt(4)->GetType() == MathObjectExpression
           && DefiniteChecks::NumberOf(*row.GetAt(2)->GetExpression(), a)
           && DefiniteChecks::NumberOf(*row.GetAt(4)->GetExpression(), b);
}

MExpression Pi(int p, int q)
{
    MExpression e = MExpression(MTerm(1, 1, 1)) * MExpression(p) / MExpression(q);
    e.Simplify(MSimplifyMode::Standard);
    return e;
}

// Two table-driven tests: one checks whole random questions against numerical integration, the
// other calls the generator's static root test directly with fixed cases.
class TestAreaUnderCurveQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void rootsInsideInterval_data();
    void rootsInsideInterval();
};

void TestAreaUnderCurveQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestAreaUnderCurveQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("functions");
    QTest::addColumn<int>("find");
    // Two function kinds by three answer forms give six rows.
    for (int functions = 0; functions < 2; ++functions)
        for (int find = 0; find < 3; ++find)
            QTest::addRow("%s, find %d", functions ? "trigonometric" : "algebraic", find) << functions << find;
}

void TestAreaUnderCurveQuestions::seededQuestions()
{
    QFETCH(int, functions);
    QFETCH(int, find);
    ReadableLog log;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindField, find);
    o.SetInt(G::FunctionKindField, functions);
    // The algebraic kinds come at random (a quarter each); the seeds run until each has its count.
    const int wanted = PropertyCount(6);
    // These are the kinds the generator may report for the row: 6 for trigonometric curves, the
    // other four for algebraic ones. Any other kind fails below.
    const std::vector<int> kinds = functions ? std::vector<int>{6} : std::vector<int>{0, 4, 5, 7};
    std::map<int, int> made;
    // True while some kind is below its count. Looking up a kind not yet made adds it to the map
    // with a count of 0, which is the right start.
    auto short_ = [&] {
        for (int kind : kinds)
            if (made[kind] < wanted)
                return true;
        return false;
    };
    // The limit on k ends the loop even if a kind never turns up: were wanted 6, at most 72 seeds
    // would be tried. The check after the loop then reports the kind that fell short.
    for (unsigned k = 0; short_() && k < unsigned(wanted) * 12; ++k) {
        // The factor gives each data row its own range of seeds: trigonometric with find 2 starts
        // at 12 * 65537 = 786444, and find 1 starts 65537 lower.
        const unsigned seed = unsigned(functions * 10 + find) * 65537u + k;
        std::srand(seed);
        // The lowest three bits of k choose the question type and the two graph boxes, so eight
        // seeds in a row run through every combination; k = 5 sets 1, 0 and 1.
        o.SetInt(G::QuestionTypeField, int(k % 2));
        o.SetInt(G::BlankGraphField, int((k / 2) % 2));
        o.SetInt(G::FunctionGraphField, int((k / 4) % 2));
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        // Without a question there is nothing to check, and the lines below would read a null
        // pointer.
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        QVERIFY2(!question->IsInvalid(), qPrintable(at + "\n" + log.Text()));
        // LastWork describes the question made last, so it is read before the generator makes
        // another.
        const int kind = set.LastWork().kind;
        QVERIFY2(std::find(kinds.begin(), kinds.end(), kind) != kinds.end(), qPrintable(at));
        ++made[kind];

        MExpression f;
        double a = 0, b = 0;
        QVERIFY2(ReadQuestion(*question, f, a, b), qPrintable(at));
        QVERIFY2(a < b, qPrintable(at));
        double area = 0;
        // This area comes from the curve and interval printed in the question, not from the
        // generator's working, so it can be held against both the stored area and the choices.
        QVERIFY2(AdaptiveIntegral(FunctionOf(f), a, b, area, 1e-11, 50), qPrintable(at));
        for (double end : {a, b}) {
            double y = 0;
            const bool defined = f.EvaluateAt(&end, y, 0) && std::isfinite(y);
            // Algebraic curves must be defined and strictly positive at both ends, with the end
            // points inside the window limits. A trigonometric curve may be zero or undefined at
            // an end, so there a defined value need only be non-negative up to rounding.
            if (kind != 6)
                QVERIFY2(defined && y > 0 && y < 13.1 && std::fabs(end) < 7.1, qPrintable(at + QString(": f(%1) = %2").arg(end).arg(y)));
            else if (defined)
                QVERIFY2(y >= -1e-12, qPrintable(at));
        }
        for (int i = 1; i <= 64; ++i) {
            // Dividing by 65 keeps all 64 points strictly inside the interval: over [3, 6] they
            // run from about 3.046 to 5.954. The ends were tested above under their own rule.
            double x = a + (b - a) * i / 65.0, y = 0;
            QVERIFY2(f.EvaluateAt(&x, y, 0) && y >= -1e-9, qPrintable(at + QString(": f(%1) = %2").arg(x).arg(y)));
        }
        double exact = 0;
        QVERIFY2(DefiniteChecks::NumberOf(set.LastWork().area, exact), qPrintable(at));
        // The generator's exact area must match the quadrature before that value is used to judge
        // the choices.
        QVERIFY2(DefiniteChecks::SameNumber(exact, area), qPrintable(at + QString(": area %1, quadrature %2").arg(exact).arg(area)));

        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        QVERIFY2(AccumulationChecks::StatesValue(answer, find, area), qPrintable(at + ": " + ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice())));
        for (int i = 0; i < question->GetAvailableChoices(); ++i) {
            MMathList row;
            question->GetChoice(i, row);
            // The last row of a choice is the one examined, since a choice may have more than one
            // row.
            QVERIFY2(DefiniteChecks::DecimalAgrees(*AccumulationChecks::RowsOf(row).back()), qPrintable(at));
        }
        // The reader that accepted the correct choice above is now applied to the choices
        // together; an empty text means no fault was found.
        const QString fault = ChoiceChecks::ChoiceFault(
            *question, [&](const MMathList& row) { return AccumulationChecks::StatesValue(row, find, area); });
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        // Five choices are expected under both question types and all graph settings, so a
        // generator that drops a wrong answer fails here.
        QCOMPARE(question->GetAvailableChoices(), 5);
        const QStringList standing = ExactValueChecks::UnevaluatedIn(*question);
        QVERIFY2(standing.isEmpty(), qPrintable(at + ": " + standing.join("; ")));
    }
    // Guards against a row that passes because some kind was seldom or never drawn.
    for (int kind : kinds)
        QVERIFY2(made[kind] >= wanted, qPrintable(QString("only %1 of kind %2").arg(made[kind]).arg(kind)));
}

void TestAreaUnderCurveQuestions::rootsInsideInterval_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // A count of 0 or more is the number of roots strictly inside the interval; -1 marks a case
    // the function turns down.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("roots");
    QTest::newRow("no real roots") << "x^2+1" << "x^2+1" << -3 << 3 << 0 << "";
    QTest::newRow("roots outside") << "x^2-25" << "x" << -3 << 3 << 0 << "";
    // The roots -3 and 3 are exactly the ends of the interval, so the count is 0 rather than 2.
    QTest::newRow("a root at an end is not counted") << "x^2-9" << "x" << -3 << 3 << 0 << "";
    QTest::newRow("two inside, ascending") << "x^2-x-2" << "x" << -3 << 3 << 2 << "-1 2";
    // The roots are -2 and 2, and only 2 lies between 0 and 5.
    QTest::newRow("one inside") << "x^2-4" << "x" << 0 << 5 << 1 << "2";
    // The root of 2 is about 1.41 and lies outside [3, 5], yet the result is -1 and not 0: the
    // form of a root is enough to turn the case down.
    QTest::newRow("a root with a root node, outside") << "x^2-2" << "x" << 3 << 5 << -1 << "";
    QTest::newRow("a fractional root, outside") << "2x-1" << "x" << 3 << 5 << -1 << "";
    // At the root 2, which is inside the interval, the curve x + 10 has the value 12.
    QTest::newRow("a root whose point leaves the window") << "x^2-4" << "x+10" << 0 << 5 << -1 << "";
    // The root 8 lies inside [0, 9], so it is its distance from zero that gives -1 here.
    QTest::newRow("a root beyond |x| < 7.1") << "x-8" << "0" << 0 << 9 << -1 << "";
}

void TestAreaUnderCurveQuestions::rootsInsideInterval()
{
    QFETCH(QString, expression);
    QFETCH(QString, curve);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, count);
    QFETCH(QString, roots);
    const MExpression e(CString(expression.toUtf8().constData()));
    const MExpression c(CString(curve.toUtf8().constData()));
    MMathList list;
    QCOMPARE(G::RootsInsideInterval(e, c, MExpression(a), MExpression(b), list), count);
    // The list of roots is compared only when some were counted; for 0 and -1 the count is the
    // whole result.
    if (count <= 0)
        return;
    QStringList listed;
    for (int i = 0; i < list.GetCount(); ++i) {
        double v = 0;
        QVERIFY(DefiniteChecks::NumberOf(*list.GetAt(i)->GetExpression(), v));
        listed << QString::number(v);
    }
    // Comparing the joined text checks the order as well as the values, so "2 -1" would fail where
    // "-1 2" is expected.
    QCOMPARE(listed.join(' '), roots);
}

} // namespace area_under_questions

WS_TEST_MAIN(area_under_questions::TestAreaUnderCurveQuestions)
#include "tst_AreaUnderCurveQuestions.moc"
