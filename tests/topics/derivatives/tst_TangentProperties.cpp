// Seeded slope, horizontal-tangent, tangent-line and normal-line questions for every family: slopes by
// differences, lines through the point with the slope (or -1 over it), horizontal tangents against a scan
// of f'; each question's choices free of faults and made within the watchdog.
#include "TestMain.h"
#include "AtPointChecks.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"

#include "MDifferentiationPowerRuleTangentGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace tangent_properties {

using namespace at_point_checks;
using T = MDifferentiationPowerRuleTangentGenerator;

// Both one-sided difference quotients at x are small: f has a horizontal tangent there.
bool FlatOnBothSides(const RealFunction& f, double x)
{
    // With this step x^2 at 0 gives quotients of 1e-5 and counts as flat, while the cusp of
    // x^(2/3) gives about 46 and does not.
    const double h = 1e-5;
    double y0 = 0, yl = 0, yr = 0;
    // A value missing at x or on either side counts as not flat.
    if (!f(x, y0) || !f(x - h, yl) || !f(x + h, yr))
        return false;
    // The sides are judged apart because at a symmetric cusp f(x - h) equals f(x + h), and a
    // central difference would give 0 there.
    return std::fabs(y0 - yl) / h < 1e-3 && std::fabs(yr - y0) / h < 1e-3;
}

// What is wrong with a stated answer of a tangent question; empty when it is right.
QString TangentFault(const T& set, const MMathList& answer)
{
    // The function, kind, family and point are read from the set's last question, so this must run
    // before the set makes another one.
    const MMathList row = rates_checks::FirstRow(answer);
    const RealFunction f = RadiansFunction(set.LastFunction());
    const int32_t kind = set.LastKind();
    if (kind == T::HorizontalAllKind || kind == T::HorizontalSomeKind) {
        const bool trig = set.LastFamily() == T::TrigonometricFamily;
        // Trigonometric functions are scanned from -pi to pi, the other families from -10 to 10.
        const double low = trig ? -M_PI : -10, high = trig ? M_PI : 10;
        auto slope = [&](double x, double& s) { return RichardsonDerivative(f, x, 1, s, 1e-4); };
        // The ends are widened by 1e-9 so that a zero right on an end, such as that of cos x at
        // pi, is not lost to rounding.
        const std::vector<double> zeros = ScanZeros(slope, low - 1e-9, high + 1e-9, 1000);
        // The point is 0 for these kinds: f has a value there, within the bound.
        double at0 = 0;
        if (!f(0.0, at0) || std::fabs(at0) > 7.0 + 1e-9)
            return QString("f(0) missing or beyond 7 (%1)").arg(at0);
        const auto points = PointsOf(row);
        // Exactly one of the two must be present: a fault is reported for no points without the
        // text, and for points together with the text.
        if (points.empty() != HasText(row, T::NoHorizontalTangentText()))
            return "points and the no-tangent text";
        // First direction: each stated point lies on f and has slope 0 within the tolerance.
        for (const auto& p : points) {
            double y = 0, s = 0;
            if (!f(p.first, y) || !Close(y, p.second, 1e-7))
                return QString("(%1, %2) is not on f").arg(p.first).arg(p.second);
            if (!slope(p.first, s) || std::fabs(s) > 1e-5)
                return QString("f'(%1) = %2").arg(p.first).arg(s);
        }
        // Second direction: each flat zero the scan found must be among the stated points, within
        // 1e-4 in x.
        for (double z : zeros) {
            // A cusp (f' changing sign through infinity) is no horizontal tangent.
            if (!FlatOnBothSides(f, z))
                continue;
            bool stated = false;
            for (const auto& p : points)
                stated = stated || std::fabs(p.first - z) < 1e-4;
            if (!stated)
                return QString("f' vanishes at %1, which is not stated").arg(z);
        }
        return QString();
    }
    const double a = rates_checks::ValueOf(set.LastPoint());
    double fa = 0, m = 0;
    // The remaining kinds all need the value and the slope at the point, so failing to get either
    // is a fault in itself.
    if (!f(a, fa) || !RichardsonDerivative(f, a, 1, m, 1e-4))
        return QString("no value or slope at %1").arg(a);
    if (std::fabs(fa) > 7.0 + 1e-9)
        return QString("|f(a)| = %1").arg(fa);
    const char x = set.Variable().SoleVariable();
    switch (kind) {
    case T::DerivativeAtValue:
    case T::SlopeAtValue: {
        // A slope is stated as a bare expression, a derivative at a value as an equation whose
        // right side is read.
        const MExpression* stated = kind == T::SlopeAtValue ? row.GetSingleExpression() : FirstRight(row);
        if (!stated)
            return "no value";
        return Close(rates_checks::ValueOf(*stated), m, 1e-6) ? QString() : QString("slope %1").arg(m);
    }
    default: {
        // A vertical normal is stated in words, having no slope to write down. It is right only
        // for a normal-line question where f'(a) is 0 within 1e-6.
        if (HasText(row, T::VerticalNormalText())) {
            if (kind != T::NormalLineKind)
                return "a vertical tangent text";
            return std::fabs(m) < 1e-6 ? QString() : QString("vertical normal, but f'(a) = %1").arg(m);
        }
        const MExpression* line = FirstRight(row);
        if (!line)
            return "no line";
        // Two values one apart give the line's height at a and its slope. For x^2 at a = 1 the
        // tangent 2x - 1 gives 1 and 3, slope 2; the normal -x/2 + 3/2 gives 1 and 0.5, slope
        // -1/2.
        const double l0 = rates_checks::ValueOf(*line, x, a), l1 = rates_checks::ValueOf(*line, x, a + 1);
        if (!Close(l0, fa, 1e-6))
            return QString("the line misses (%1, %2)").arg(a).arg(fa);
        // Must come before the division below, as -1 / m has no finite value for a zero slope.
        if (kind == T::NormalLineKind && std::fabs(m) < 1e-9)
            return "a normal line for a zero slope";
        const double want = kind == T::TangentLineKind ? m : -1 / m;
        return Close(l1 - l0, want, 1e-5) ? QString() : QString("line slope %1, want %2").arg(l1 - l0).arg(want);
    }
    }
}

} // namespace tangent_properties

// Each row fixes what to find and one function family, then runs through a series of seeds while
// the other options turn with the index.
class TestTangentProperties : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void tangentAnswersHold_data();
    void tangentAnswersHold();
};

void TestTangentProperties::tangentAnswersHold_data()
{
    QTest::addColumn<int>("find");
    QTest::addColumn<int>("family");
    // The order must match fields[] in tangentAnswersHold, since the same index names the row here
    // and picks the option there.
    const char* families[] = {"quadratic", "cubic", "rational", "rational exponent", "trigonometric", "ln or exp"};
    // Of the 36 pairs three are left out, which makes 33 rows.
    for (int find = 0; find < 6; ++find) {
        for (int family = 0; family < 6; ++family) {
            // Horizontal tangents with all solutions leave out ln/exp and rational exponents; with some, quadratics.
            if ((find == 2 && (family == 3 || family == 5)) || (find == 3 && family == 0))
                continue;
            QTest::addRow("find %d, %s", find, families[family]) << find << family;
        }
    }
}

void TestTangentProperties::tangentAnswersHold()
{
    using namespace tangent_properties;
    QFETCH(int, find);
    QFETCH(int, family);
    MDifferentiationPowerRuleTangentGenerator set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(T::FindField, find);
    // Clears the whole range of family options first, so that the one set below is the only family
    // the generator can draw from.
    for (int f = T::QuadraticField; f <= T::LnExpField; ++f)
        r.SetInt(f, 0);
    static const int fields[] = {T::QuadraticField,        T::CubicField,         T::RationalField,
                                 T::RationalExponentField, T::TrigonometricField, T::LnExpField};
    r.SetInt(fields[family], 1);
    const int count = PropertyCount(6);
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        // Rows start 131 seeds apart, so they share none while count is at most 131. For find 1
        // and family 2 the first seed is 7700 + 131 * 8 = 8748.
        const unsigned seed = 7700u + 131u * unsigned(find * 6 + family) + unsigned(i);
        r.SetInt(T::NotationField, i % 3);
        // Changes after every three questions, so six in a row meet each notation with both letter
        // settings.
        r.SetInt(T::VaryLettersField, (i / 3) % 2);
        // The range runs through 3 to 7 and is stored as text.
        r.SetText(T::XValueRangeField, CString(QByteArray::number(3 + i % 5).constData()));
        r.SetInt(T::BlankGraphField, i % 4 == 0);
        // Every eighth index is also a fourth one, so the function's graph is asked for only
        // together with the blank graph: i = 0 sets both, i = 4 the blank graph alone.
        r.SetInt(T::FunctionGraphField, i % 8 == 0);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        // Without a question there is nothing to check, and the row ends.
        if (!question)
            return;
        // An invalid question is counted and passed over; the share of them is judged after the
        // loop.
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        // Put together before the checks, so that a failure names the seed and the function needed
        // to repeat it.
        const QString what = QString("seed %1, f = %2, %3, answer %4")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(set.LastFunction().ToText().GetString()))
                                 .arg(QString::fromUtf8(question->GetQuestionList().ToPlainText().GetString()))
                                 .arg(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()));
        const QString fault = TangentFault(set, answer);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        const QString choices = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(choices.isEmpty(), qPrintable(what + ": " + choices));
        // The signature must agree with what the set says it made: the topic's number first, then
        // the family and the kind.
        QCOMPARE(question->GetSignature(0), 603);
        QCOMPARE(question->GetSignature(2), set.LastFamily());
        QCOMPARE(question->GetSignature(3), set.LastKind());
    }
    // At most one question in twenty may be invalid: with 40 questions two pass, with fewer than
    // 20 none does.
    QVERIFY2(invalid * 20 <= count, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
}

WS_TEST_MAIN(TestTangentProperties)
#include "tst_TangentProperties.moc"
