// Seeded inverse-function questions under every function kind, mode and number size: each answer checked
// numerically ((f^-1)'(a)·f'(y) = 1 with y from bisection, or 1/f'(g(x)) at points of the range), each
// question's choices free of faults and made within the watchdog.
#include "TestMain.h"
#include "AtPointChecks.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"

#include "MDifferentiationInverseGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace inverse_properties {

using namespace at_point_checks;
using I = MDifferentiationInverseGenerator;

// y with f(y) = a on the domain the shape allows (x >= 0 for the square), by bisection over a scan.
bool SolveFor(const RealFunction& f, double a, bool nonNegative, double& y)
{
    // The scan runs from the left and stops at the first solution, so for the square it must start
    // at 0, or a negative y could be found first. The step is 0.05 from -50 and 0.025 from 0.
    const double low = nonNegative ? 0.0 : -50.0;
    auto g = [&](double t, double& v) {
        double w = 0;
        if (!f(t, w))
            return false;
        v = w - a;
        return true;
    };
    const int n = 2000;
    // pv starts as NaN, so the first point cannot count as the end of a sign change.
    double px = low, pv = NAN;
    for (int i = 0; i <= n; ++i) {
        const double x = low + (50.0 - low) * i / n;
        double v = NAN;
        // NaN marks a point outside the domain. Carried into pv, it stops a sign change from being
        // seen across the gap.
        if (!g(x, v))
            v = NAN;
        // Solutions on the grid are returned without bisection: for f(t) = 2t and a = 4, i = 1040
        // gives x = -50 + 52 = 2 and v = 0.
        if (std::isfinite(v) && v == 0) {
            y = x;
            return true;
        }
        if (std::isfinite(v) && std::isfinite(pv) && (v > 0) != (pv > 0))
            return BisectRoot(g, px, x, y);
        px = x;
        pv = v;
    }
    // Also reached when the solution lies beyond the scan, or when f touches a between grid points
    // without crossing it.
    return false;
}

// What is wrong with a stated derivative of the inverse of f; empty when it is right.
QString InverseFault(const I& set, const MMathList& row)
{
    // The row is judged against the set's last function, shape and value, so it must be checked
    // before the next question is made.
    const MExpression* stated = FirstRight(row);
    if (!stated)
        return "no equation";
    const RealFunction f = RadiansFunction(set.LastFunction());
    const bool nonNegative = set.LastShape() == I::Square;
    const bool atValue = set.Options().Int(I::FindAtValueField) == 1;
    if (atValue) {
        double a = rates_checks::ValueOf(set.LastValue()), y = 0, slope = 0;
        const double v = rates_checks::ValueOf(*stated);
        if (!SolveFor(f, a, nonNegative, y))
            return QString("no y with f(y) = %1").arg(a);
        if (!RichardsonDerivative(f, y, 1, slope, 1e-3))
            return QString("no slope at y = %1").arg(y);
        // The product is compared with 1, which avoids dividing by the slope. For f(x) = x^3 and a
        // = 8, y is 2 and f'(2) = 12, so 1/12 passes, while 1/192, which uses f'(8), gives 0.0625
        // and is a fault.
        return Close(v * slope, 1.0, 1e-5) ? QString() : QString("v = %1, f'(%2) = %3").arg(v).arg(y).arg(slope);
    }
    // Here the answer is a formula, so y is chosen first and x = f(y) follows without solving. The
    // samples lie 0.25 apart from -11.875 to 11.875, missing 0 and the other whole numbers; the
    // square keeps the 48 positive ones.
    const RealFunction d = RadiansFunction(*stated);
    int checked = 0;
    for (double y = -11.875; y <= 12; y += 0.25) {
        if (nonNegative && y <= 0)
            continue;
        // Points where f' is tiny, huge or not settled by the differences (beside a vertical tangent) are
        // no samples.
        double x = 0, slope = 0, finer = 0, v = 0;
        // f comes first because it sets x and rejects a y outside the domain. The two slopes must
        // agree to 1e-7, tighter than the 1e-5 allowed to the answer below.
        if (!f(y, x) || !RichardsonDerivative(f, y, 1, slope, 1e-3) || !RichardsonDerivative(f, y, 1, finer, 1e-4)
            || std::fabs(slope) < 1e-3 || std::fabs(slope) > 1e3 || !Close(slope, finer, 1e-7))
            continue;
        // In the theorem form the answer is written in y itself.
        if (!d(set.LastShape() == I::NotSolvable ? y : x, v))
            continue;
        ++checked;
        if (!Close(v * slope, 1.0, 1e-5))
            return QString("at y = %1 (x = %2): %3 · %4").arg(y).arg(x).arg(v).arg(slope);
    }
    // Points where the stated formula has no value are skipped, so without this minimum a row
    // undefined almost everywhere would count as right.
    return checked >= 3 ? QString() : QString("only %1 points checked").arg(checked);
}

} // namespace inverse_properties

class TestInverseProperties : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void inverseAnswersHold_data();
    void inverseAnswersHold();
};

void TestInverseProperties::inverseAnswersHold_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("atValue");
    QTest::addColumn<QString>("size");
    // Three kinds, two modes and two sizes make twelve rows.
    for (int kind = 0; kind < 3; ++kind) {
        for (int atValue = 0; atValue < 2; ++atValue) {
            for (const char* size : {"5", "10"})
                QTest::addRow("kind %d, at value %d, size %s", kind, atValue, size) << kind << atValue << QString(size);
        }
    }
}

void TestInverseProperties::inverseAnswersHold()
{
    using namespace inverse_properties;
    QFETCH(int, kind);
    QFETCH(int, atValue);
    QFETCH(QString, size);
    MDifferentiationInverseGenerator set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(I::FunctionKindField, kind);
    r.SetInt(I::FindAtValueField, atValue);
    r.SetText(I::NumberSizeField, CString(size.toUtf8().constData()));
    const int count = PropertyCount(10);
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        // The bracket numbers the rows 0 to 11, and their seeds start 97 apart, so rows share no
        // seed while count is at most 97. Kind 2 at a value with size 10 is row 11 and starts at
        // 6667.
        const unsigned seed = 5600u + 97u * unsigned(kind * 4 + atValue * 2 + (size == "10")) + unsigned(i);
        // Kind 0 turns through directions 0 to 3, the other kinds through 1 to 3. The question
        // type changes every four questions, so the first eight cover every pairing.
        r.SetInt(I::DirectionsKindField, kind == 0 ? i % 4 : 1 + i % 3);
        r.SetInt(I::QuestionTypeField, (i / 4) % 2);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        // An invalid question has no answer to check, so it is counted here and limited after the
        // loop.
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        const QString what = QString("seed %1, f = %2, answer %3")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(set.LastFunction().ToText().GetString()))
                                 .arg(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()));
        // The correct choice is checked on its own first because this gives the reason for a
        // failure; the test handed to ChoiceFault below returns just true or false.
        const QString fault = InverseFault(set, answer);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        const QString choices = ChoiceChecks::ChoiceFault(
            *question, [&](const MMathList& row) { return InverseFault(set, row).isEmpty(); });
        QVERIFY2(choices.isEmpty(), qPrintable(what + ": " + choices));
        QCOMPARE(question->GetSignature(0), 613);
    }
    // At most one question in twenty may be invalid. With a count of 10 a single one fails the
    // row, since 20 > 10.
    QVERIFY2(invalid * 20 <= count, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
}

WS_TEST_MAIN(TestInverseProperties)
#include "tst_InverseProperties.moc"
