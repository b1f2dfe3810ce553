// Area between curves, over seeded questions of each bounding, crossing, symmetry, variable and
// function kind (the answer form turning with the seed): the area by quadrature of |f - g| between
// the bounds in the curves' variable, each set-up integral's piece with its integrand not negative,
// the crossings exactly the roots of f - g inside, meeting points where there are no lines, pieces of
// at least 2 and equal when symmetric, and one right choice by the set-up and value readers; the
// shortfall of a set that wants more questions than the catalogue's regions.
#include "TestMain.h"
#include "AccumulationChecks.h"
#include "ChoiceChecks.h"
#include "FullSetChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MIntegrationAreaBetweenCurvesGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MIntegral.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace area_between_questions {

using G = MIntegrationAreaBetweenCurvesGenerator;

// The curves of the question's first row: L = f, ",  ", L = g.
bool ReadCurves(const MExpQuestion& q, MExpression& f, MExpression& g)
{
    const MMathList asked = q.GetQuestionList();
    const std::vector<const MMathList*> rows = AccumulationChecks::RowsOf(asked);
    if (rows.empty() || rows[0]->GetCount() < 3 || rows[0]->GetAt(0)->GetType() != MathObjectEquation
        || rows[0]->GetAt(2)->GetType() != MathObjectEquation)
        return false;
    f = static_cast<const MEquation*>(rows[0]->GetAt(0)->GetPrintable())->Right();
    g = static_cast<const MEquation*>(rows[0]->GetAt(2)->GetPrintable())->Right();
    f.SetDisplayOption(AngleRadians);
    g.SetDisplayOption(AngleRadians);
    return true;
}

// The bounding lines of the second row: v, " = ", a, ",  ", v, " = ", b.
bool ReadLines(const MExpQuestion& q, double& a, double& b)
{
    const MMathList asked = q.GetQuestionList();
    const std::vector<const MMathList*> rows = AccumulationChecks::RowsOf(asked);
    return rows.size() == 2 && rows[1]->GetCount() == 7
           && DefiniteChecks::NumberOf(*rows[1]->GetAt(2)->GetExpression(), a)
           && DefiniteChecks::NumberOf(*rows[1]->GetAt(6)->GetExpression(), b);
}

bool ValueOf(const MExpression& e, char letter, double x, double& y)
{
    return e.Evaluate(y, letter, x) && std::isfinite(y);
}

class TestAreaBetweenQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void fewerRegionsThanQuestions();
    void hardSetHoldsEveryRegionThatCrosses();
};

void TestAreaBetweenQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestAreaBetweenQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("bounded");
    QTest::addColumn<int>("crossing");
    QTest::addColumn<int>("symmetry");
    QTest::addColumn<int>("of");
    QTest::addColumn<int>("kind");
    for (int bounded = 0; bounded < 2; ++bounded)
        for (int crossing = 0; crossing < 2; ++crossing)
            for (int symmetry = 0; symmetry < 2; ++symmetry)
                for (int of = 0; of < 2; ++of)
                    for (int kind = 0; kind < (bounded == 0 ? 2 : 1); ++kind)
                        QTest::addRow("%s, %s, %s, in %s, %s", bounded ? "no lines" : "lines",
                                      crossing ? "crossing" : "no crossing", symmetry ? "symmetry" : "no symmetry",
                                      of ? "y" : "x", kind ? "trigonometric" : "algebraic")
                            << bounded << crossing << symmetry << of << kind;
}

void TestAreaBetweenQuestions::seededQuestions()
{
    QFETCH(int, bounded);
    QFETCH(int, crossing);
    QFETCH(int, symmetry);
    QFETCH(int, of);
    QFETCH(int, kind);
    ReadableLog log;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::BoundedByLinesField, bounded);
    o.SetInt(G::CurvesIntersectField, crossing);
    o.SetInt(G::SymmetryField, symmetry);
    o.SetInt(G::FunctionsOfField, of);
    o.SetInt(G::FunctionKindField, kind);
    const char letter = of ? 'y' : 'x';
    for (int k = 0; k < PropertyCount(2); ++k) {
        const unsigned seed = unsigned(bounded * 10000 + crossing * 1000 + symmetry * 100 + of * 10 + kind) * 65537u + unsigned(k);
        std::srand(seed);
        const int find = k % 3;
        o.SetInt(G::FindField, find);
        o.SetInt(G::QuestionTypeField, (k / 3) % 2);
        o.SetInt(G::BlankGraphField, (k / 2) % 2);
        o.SetInt(G::FunctionGraphField, (k / 4) % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        // A symmetric region is drawn again until its two pieces are equal, each attempt with the pieces'
        // exact values: it may take three times the usual processor time.
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question,
                                         symmetry ? 3 * ChoiceChecks::kSlowSeconds : ChoiceChecks::kSlowSeconds);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        QVERIFY2(!question->IsInvalid(), qPrintable(at + "\n" + log.Text()));
        const MAreaBetweenWork& w = set.LastWork();

        MExpression f, g;
        QVERIFY2(ReadCurves(*question, f, g), qPrintable(at));
        for (const MExpression* curve : {&f, &g}) {
            const char sole = curve->SoleVariable();
            QVERIFY2(sole == 0 || sole == letter, qPrintable(at));
        }
        double a = 0, b = 0;
        if (bounded == 0) {
            QVERIFY2(ReadLines(*question, a, b), qPrintable(at));
        } else {
            QVERIFY2(DefiniteChecks::NumberOf(w.a, a) && DefiniteChecks::NumberOf(w.b, b), qPrintable(at));
            // Without lines the region ends where the curves meet.
            for (double end : {a, b}) {
                double fv = 0, gv = 0;
                QVERIFY2(ValueOf(f, letter, end, fv) && ValueOf(g, letter, end, gv) && std::fabs(fv - gv) < 1e-9,
                         qPrintable(at + QString(": f - g at %1").arg(end)));
            }
        }
        QVERIFY2(a < b, qPrintable(at));
        const MExpression d = f - g;
        const RealFunction gap = [&](double x, double& y) {
            double fv = 0, gv = 0;
            if (!ValueOf(f, letter, x, fv) || !ValueOf(g, letter, x, gv))
                return false;
            y = std::fabs(fv - gv);
            return true;
        };
        double area = 0;
        QVERIFY2(AdaptiveIntegral(gap, a, b, area, 1e-11, 50), qPrintable(at));

        // The crossings: sign changes of f - g on a fine grid, each a listed point.
        std::vector<double> listed;
        for (const MExpression& c : w.C) {
            double cv = 0, fv = 0, gv = 0;
            QVERIFY2(DefiniteChecks::NumberOf(c, cv) && a < cv && cv < b, qPrintable(at));
            QVERIFY2(ValueOf(f, letter, cv, fv) && ValueOf(g, letter, cv, gv) && std::fabs(fv - gv) < 1e-9, qPrintable(at));
            listed.push_back(cv);
        }
        int changes = 0;
        double previous = 0;
        for (int i = 1; i < 2000; ++i) {
            const double x = a + (b - a) * i / 2000.0;
            double y = 0;
            QVERIFY2(gap(x, y), qPrintable(at));
            double fv = 0, gv = 0;
            ValueOf(f, letter, x, fv);
            ValueOf(g, letter, x, gv);
            const double signed_ = fv - gv;
            if (std::fabs(signed_) > 1e-9) {
                if (previous != 0 && (signed_ > 0) != (previous > 0))
                    ++changes;
                previous = signed_;
            }
        }
        QVERIFY2(changes == int(listed.size()), qPrintable(at + QString(": %1 sign changes, %2 listed").arg(changes).arg(listed.size())));
        if (crossing == 1 && symmetry == 0)
            QCOMPARE(int(listed.size()), 1);
        if (!listed.empty()) {
            double p1 = 0, p2 = 0;
            QVERIFY(AdaptiveIntegral(gap, a, listed[0], p1, 1e-11, 50) && AdaptiveIntegral(gap, listed[0], b, p2, 1e-11, 50));
            if (w.regionCode != 104 && w.regionCode != 1002)
                QVERIFY2(p1 >= 2 - 1e-9 && p2 >= 2 - 1e-9, qPrintable(at + QString(": pieces %1, %2").arg(p1).arg(p2)));
            if (w.symmetric)
                QVERIFY2(DefiniteChecks::SameNumber(p1, p2), qPrintable(at + QString(": pieces %1, %2").arg(p1).arg(p2)));
            else if (w.regionCode < 100 || w.regionCode > 108)
                QVERIFY2(!DefiniteChecks::SameNumber(p1, p2), qPrintable(at));
        } else {
            QVERIFY2(area >= 2 - 1e-9, qPrintable(at));
        }

        double exact = 0;
        QVERIFY2(DefiniteChecks::NumberOf(w.area, exact) && DefiniteChecks::SameNumber(exact, area),
                 qPrintable(at + QString(": area %1, quadrature %2").arg(exact).arg(area)));
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        QVERIFY2(AccumulationChecks::StatesValue(answer, find, area), qPrintable(at + ": " + ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice())));
        if (find != 1) {
            // Each set-up integral is the area of its piece: its integrand is not negative there.
            std::vector<const MIntegral*> integrals;
            double total = 0;
            QVERIFY(AccumulationChecks::SetUpValue(answer, total, &integrals));
            QCOMPARE(int(integrals.size()), listed.empty() ? 1 : 2);
            for (const MIntegral* integral : integrals) {
                double value = 0, lo = 0, hi = 0;
                QVERIFY(DefiniteChecks::IntegralValue(*integral, value, lo, hi));
                QCOMPARE(integral->GetVariable()->SoleVariable(), letter);
                MExpression h(*integral->GetIntegrand());
                h.SetDisplayOption(AngleRadians);
                for (int i = 0; i <= 100; ++i) {
                    double y = 0;
                    const double x = lo + (hi - lo) * i / 100.0;
                    QVERIFY2(ValueOf(h, letter, x, y) && y >= -1e-9, qPrintable(at + QString(": integrand %1 at %2").arg(y).arg(x)));
                }
            }
        }
        const QString fault = ChoiceChecks::ChoiceFault(
            *question, [&](const MMathList& row) { return AccumulationChecks::StatesValue(row, find, area); });
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
    }
}

void TestAreaBetweenQuestions::fewerRegionsThanQuestions()
{
    // Symmetric pairs without lines: nine catalogue regions and three fixed pairs, one question each;
    // a set of 30 stops at its budget with the shortfall in the log.
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::BoundedByLinesField, 1);
    o.SetInt(G::CurvesIntersectField, 1);
    o.SetInt(G::SymmetryField, 1);
    set.DialogToSettings();
    std::srand(3);
    int made = 0;
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "a set of too few regions");
        made = set.GenerateQuestions(30, false, true);
    }
    QVERIFY2(made < 30, qPrintable(QString::number(made)));
    QVERIFY2(log.Text().contains(QString("Only %1 of 30 questions could be generated").arg(made)), qPrintable(log.Text()));
}

void TestAreaBetweenQuestions::hardSetHoldsEveryRegionThatCrosses()
{
    // No lines and a crossing: one question per catalogue region, 101-108 and 300-306 but for 105,
    // whose curves meet only twice; the set knows the count and stops there.
    G set;
    FullSetChecks::ApplyPreset(set, "hard");
    QCOMPARE(set.DistinctQuestionBound(), 14);
    QCOMPARE(FullSetChecks::MakeSet(set, 20, 5), 14);
    std::set<int> regions;
    for (int i = 0; i < set.GetQuestionCount(); ++i)
        regions.insert(set.GetQuestionAt(i)->GetSignature(1));
    std::set<int> expected;
    for (int code = 101; code <= 108; ++code)
        expected.insert(code);
    for (int code = 300; code <= 306; ++code)
        expected.insert(code);
    expected.erase(105);
    QCOMPARE(regions, expected);
}

} // namespace area_between_questions

WS_TEST_MAIN(area_between_questions::TestAreaBetweenQuestions)
#include "tst_AreaBetweenQuestions.moc"
