// L'Hôpital's rule questions, one row per problem code and cannot-apply variant (fixed by the test
// hook): the answer agrees with f beside the point (one side when one-sided) or far out for +infinity,
// an infinite answer grows past 10^4; an unstarred ratio is 0/0 or infinity/infinity, a starred one is
// not; the star marks exactly the cannot-apply problems under "Most problems"; the choices; and a set
// asking for more problems than the codes allow.
#include "TestMain.h"
#include "NewtonLimitChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MLHopitalsGenerator.h"
#include "MTopicOptions.h"

#include "AnalysisItems.h"
#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace lhopital_questions {

using G = MLHopitalsGenerator;
using namespace NewtonLimitChecks;

// The ratio codes that have a cannot-apply variant.
bool HasCannotApplyVariant(int code)
{
    for (int c : {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 101, 102, 103})
        if (c == code)
            return true;
    return false;
}

int FormOf(int code)
{
    return code < 1000 ? 0 : code / 1000;
}

bool Zeroish(double v)
{
    return std::isfinite(v) && std::fabs(v) < 1e-3;
}

bool Unbounded(double v)
{
    return !std::isfinite(v) || std::fabs(v) > 10;
}

// The places beside the point where f is read: a ± h, one side when one-sided, or far out.
std::vector<double> Places(double a, bool infinite, int side, double h)
{
    if (infinite)
        return {1 / h};
    if (side == 1)
        return {a + h};
    return {a - h, a + h};
}

// The options a bound row sets; the others keep their defaults.
struct LHopitalBoundRow
{
    int ratio, product, difference, power, applications, canBeApplied, sameTechnique, varyLetters;
    int bound;
    int draws;  // questions drawn to see that many signatures, 0: none
};

} // namespace lhopital_questions

Q_DECLARE_METATYPE(lhopital_questions::LHopitalBoundRow)

namespace lhopital_questions {

class TestLHopitalQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(3);
    }
    void everyCodeAndVariant_data();
    void everyCodeAndVariant();
    void moreProblemsThanCodesReportAShortfall();
    void boundCountsTheCodes_data();
    void boundCountsTheCodes();
};

void TestLHopitalQuestions::everyCodeAndVariant_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("cannotApply");
    for (int form = 0; form < 4; ++form)
        for (int applications : {1, 2})
            for (int code : G::ProblemCodes(form, applications)) {
                QTest::addRow("code %d", code) << code << 0;
                if (HasCannotApplyVariant(code))
                    QTest::addRow("code %d, cannot apply", code) << code << 1;
            }
}

void TestLHopitalQuestions::everyCodeAndVariant()
{
    QFETCH(int, code);
    QFETCH(int, cannotApply);
    G set;
    set.FixProblem(code, cannotApply);
    MTopicRecord& r = set.TopicOptions()->m_settings;
    const int count = PropertyCount(6);
    for (int i = 0; i < count; ++i) {
        const unsigned seed = 8800 + unsigned(i) + unsigned(code) * 101;
        const bool most = cannotApply == 1 || i % 2 == 0;
        r.SetInt(G::CanBeAppliedField, most ? 1 : 0);
        r.SetInt(G::VaryLettersField, (i / 2) % 2);
        r.SetInt(G::QuestionTypeField, (i / 3) % 2);
        r.SetInt(G::BlankGraphField, i % 3 == 0);
        r.SetInt(G::FunctionGraphField, i % 6 == 0);
        r.SetInt(G::SameTechniqueField, i % 4 == 1);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        QVERIFY2(!question->IsInvalid(), qPrintable(QString("seed %1").arg(seed)));
        const MLHopitalProblem& p = set.LastProblem();
        const QString right = ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice());
        const QString what = QString("seed %1, %2 = %3").arg(seed).arg(QuestionText(*question), right);
        QCOMPARE(p.cannotApply, cannotApply);
        QVERIFY(p.code == code || (code == 1 && p.code == 500));
        QCOMPARE(right.endsWith("  *"), most && cannotApply == 1);
        if (!most) {
            for (int j = 0; j < question->GetAvailableChoices(); ++j)
                QVERIFY2(!ChoiceChecks::ChoiceText(*question, j).contains('*'), qPrintable(what));
        }

        const char letter = set.Variable().SoleVariable();
        const bool infinitePoint = p.point.IsEqual(analysis::Infinity());
        const bool infiniteAnswer = p.answer.IsEqual(analysis::Infinity());
        double a = 0;
        if (!infinitePoint) {
            MExpression point(p.point);
            point.SetDisplayOption(AngleRadians);
            QVERIFY(point.Evaluate(a, 0, 0));
        }
        double L = NAN;
        if (!infiniteAnswer) {
            const std::vector<double> shown = ChoiceNumbers(*question, question->GetCorrectChoice());
            QVERIFY2(shown.size() == 1 && std::isfinite(shown[0]), qPrintable(what));
            L = shown[0];
        }
        if (infiniteAnswer) {
            // Past 10^4 at some step h = 10^-3 ... 10^-6 on every side, or somewhere far out (x = 30 ...
            // 10^8: an exponential may overflow early).
            bool grows = false;
            if (infinitePoint) {
                for (double x : {30.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8})
                    grows = grows || ValueAt(p.f, letter, x) > 1e4;
            } else {
                for (double h : {1e-3, 1e-4, 1e-5, 1e-6}) {
                    bool everySide = true;
                    for (double x : Places(a, false, p.side, h))
                        everySide = everySide && ValueAt(p.f, letter, x) > 1e4;
                    grows = grows || everySide;
                }
            }
            QVERIFY2(grows, qPrintable(what + ": does not grow past 10^4"));
        } else if (infinitePoint) {
            // The farthest of 10^3 ... 10^8 where f still has a value (an exponential may overflow
            // early, then nearer places down to 30).
            double value = NAN, at = 0;
            for (double x : {30.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8}) {
                const double v = ValueAt(p.f, letter, x);
                if (std::isfinite(v)) {
                    value = v;
                    at = x;
                }
            }
            QVERIFY2(at >= 100 && std::fabs(value - L) <= 1e-3 * std::max(1.0, std::fabs(L)),
                     qPrintable(what + QString(": %1 at %2").arg(value, 0, 'g', 12).arg(at)));
        } else {
            for (double h : {1e-4, 1e-5}) {
                for (double x : Places(a, false, p.side, h)) {
                    const double v = ValueAt(p.f, letter, x);
                    QVERIFY2(std::fabs(v - L) <= (h > 2e-5 ? 1e-2 : 2e-3) * std::max(1.0, std::fabs(L)),
                             qPrintable(what + QString(": %1 at %2").arg(v, 0, 'g', 12).arg(x, 0, 'g', 12)));
                }
            }
        }

        // A ratio is indeterminate exactly when it carries no star.
        if (FormOf(code) == 0) {
            // A negated quotient (code 0 in half the cases, -1 times the quotient) is read inside its sign.
            const MExpression* ratio = &p.f;
            for (int c = 0; ratio->GetNodeType() != NodeQuotient && c < p.f.GetChildCount(); ++c) {
                if (p.f.GetChild(c)->GetNodeType() == NodeQuotient)
                    ratio = p.f.GetChild(c);
            }
            QCOMPARE(ratio->GetNodeType(), int32_t(NodeQuotient));
            const MExpression& top = *ratio->GetChild(0);
            const MExpression& bottom = *ratio->GetChild(1);
            bool zeros = true, unbounded = true;
            for (double x : Places(a, infinitePoint, p.side, 1e-6)) {
                const double n = ValueAt(top, letter, x), d = ValueAt(bottom, letter, x);
                zeros = zeros && Zeroish(n) && Zeroish(d);
                unbounded = unbounded && Unbounded(n) && Unbounded(d);
            }
            QVERIFY2((zeros || unbounded) == (cannotApply == 0), qPrintable(what + ": indeterminate form"));
        }

        // One correct choice, none blank, none alike; the right value may come back with the other star.
        const int n = question->GetAvailableChoices();
        for (int j = 0; j < n; ++j) {
            const QString tj = ChoiceChecks::ChoiceText(*question, j);
            QVERIFY2(!tj.trimmed().isEmpty(), qPrintable(what));
            const std::vector<double> vj = ChoiceNumbers(*question, j);
            for (int k = 0; k < j; ++k) {
                const QString tk = ChoiceChecks::ChoiceText(*question, k);
                QVERIFY2(tj != tk, qPrintable(what + ": " + tj + " twice"));
                const std::vector<double> vk = ChoiceNumbers(*question, k);
                if (tj.endsWith('*') == tk.endsWith('*') && vj.size() == 1 && vk.size() == 1
                    && std::isfinite(vj[0]) && std::isfinite(vk[0]))
                    QVERIFY2(!Near(vj[0], vk[0], 1e-9), qPrintable(what + ": " + tj + " and " + tk));
            }
        }
        QVERIFY(question->GetCorrectChoice() >= 0 && question->GetCorrectChoice() < n);
    }
}

void TestLHopitalQuestions::moreProblemsThanCodesReportAShortfall()
{
    // The product form with one application has six codes: ten questions cannot all be new.
    G set;
    MTopicRecord& r = set.m_settings;
    r.SetInt(G::RatioField, 0);
    r.SetInt(G::ProductField, 1);
    r.SetInt(G::CanBeAppliedField, 0);
    set.SettingsToDialog();
    int made = 0;
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "ten product problems");
        made = set.GenerateQuestions(10, false, true);
    }
    QCOMPARE(made, 6);
    QCOMPARE(set.GetQuestionCount(), 6);
}

void TestLHopitalQuestions::boundCountsTheCodes_data()
{
    QTest::addColumn<LHopitalBoundRow>("row");
    // Codes 0-14 with 1 and 500 for code 1, four sub-variants of code 2, the cannot-apply variants of
    // 2 and 5-14, and 200-203.
    QTest::newRow("defaults") << LHopitalBoundRow{1, 0, 0, 0, 0, 1, 0, 0, 34, 0};
    QTest::newRow("ratio, one application, all problems") << LHopitalBoundRow{1, 0, 0, 0, 0, 0, 0, 0, 23, 0};
    // 100 with two sub-variants, 101-103 with their cannot-apply variants, 300-303.
    QTest::newRow("ratio, two applications") << LHopitalBoundRow{1, 0, 0, 0, 1, 1, 0, 0, 12, 200};
    QTest::newRow("medium") << LHopitalBoundRow{0, 1, 1, 0, 2, 0, 0, 0, 15, 200};
    QTest::newRow("hard") << LHopitalBoundRow{0, 0, 0, 1, 2, 0, 0, 0, 10, 100};
    QTest::newRow("every form, either") << LHopitalBoundRow{1, 1, 1, 1, 2, 0, 0, 0, 57, 0};
    // A record no dialog leaves: the picker gives the ratio form.
    QTest::newRow("no form") << LHopitalBoundRow{0, 0, 0, 0, 0, 1, 0, 0, 34, 0};
    // With repeats the limit counts: three codes with k from 1 to 5, in one or five letters.
    QTest::newRow("difference, repeats") << LHopitalBoundRow{0, 0, 1, 0, 1, 0, 1, 0, 15, 200};
    QTest::newRow("difference, repeats, letters") << LHopitalBoundRow{0, 0, 1, 0, 1, 0, 1, 1, 75, 0};
    QTest::newRow("ratio, repeats") << LHopitalBoundRow{1, 0, 0, 0, 0, 0, 1, 0, -1, 0};
}

void TestLHopitalQuestions::boundCountsTheCodes()
{
    QFETCH(LHopitalBoundRow, row);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::RatioField, row.ratio);
    r.SetInt(G::ProductField, row.product);
    r.SetInt(G::DifferenceField, row.difference);
    r.SetInt(G::PowerField, row.power);
    r.SetInt(G::ApplicationsField, row.applications);
    r.SetInt(G::CanBeAppliedField, row.canBeApplied);
    r.SetInt(G::SameTechniqueField, row.sameTechnique);
    r.SetInt(G::VaryLettersField, row.varyLetters);
    QCOMPARE(set.DistinctQuestionBound(), row.bound);
    if (row.draws > 0)
        QCOMPARE(DistinctSignatures(set, row.draws), row.bound);
}

} // namespace lhopital_questions

WS_TEST_MAIN(lhopital_questions::TestLHopitalQuestions)
#include "tst_LHopitalQuestions.moc"
