// Newton's method questions, seeded, one row per problem kind, zero count, guess and iteration: every
// answer replayed in double precision from the guesses with the slope by central differences, the
// approximations where the function changes sign, the count of answers, the zeros of the functions the
// question shows counted apart from the topic's scan (dense sign sampling and bisection), the
// polynomials' zeros, the guess row and the choices.
#include "TestMain.h"
#include "NewtonLimitChecks.h"
#include "PropertyScale.h"

#include "MNewtonsMethodGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace newton_questions {

using G = MNewtonsMethodGenerator;
using namespace NewtonLimitChecks;

// Newton's method on f from x with the slope by central differences: steps > 0 that many steps, else
// until two values differ by at most the tolerance (at most 100 steps).
double Replay(const MExpression& f, char letter, double x, int steps, double tolerance)
{
    for (int i = 1; i <= 100; ++i) {
        const double next = x - ValueAt(f, letter, x) / SlopeAt(f, letter, x);
        const double step = std::fabs(next - x);
        x = next;
        if (steps > 0 ? i >= steps : step <= tolerance)
            return x;
    }
    return NAN;
}

// The function whose zeros the question asks for, read off its rows: the one function shown, or the
// first less the second.
bool ShownTarget(const MExpQuestion& q, MExpression& target)
{
    std::vector<MExpression> rights;
    const MMathList list = q.GetQuestionList();
    const MMathObject* only = list.GetCount() == 1 ? list.GetAt(0) : nullptr;
    if (!only || only->GetType() != MathObjectVerticalList)
        return false;
    const auto* rows = static_cast<const MVerticalList*>(only->GetPrintable());
    for (int r = 0; r < rows->GetRowCount(); ++r) {
        const MMathList* row = rows->GetRow(r);
        const MMathObject* first = row && row->GetCount() > 0 ? row->GetAt(0) : nullptr;
        if (first && first->GetType() == MathObjectEquation)
            rights.push_back(static_cast<const MEquation*>(first->GetPrintable())->Right());
    }
    if (rights.size() == 1)
        target = rights[0];
    else if (rights.size() == 2)
        target = rights[0] - rights[1];
    else
        return false;
    target.SetDisplayOption(AngleRadians);
    return true;
}

// The zeros of f in [from, to]: a change of sign between samples perUnit to the unit, narrowed by
// bisection. Zeros where f only touches 0 are not counted (the topic refuses them anyway).
std::vector<double> SignChangeZeros(const MExpression& f, char letter, double from, double to, int perUnit)
{
    const int samples = int(std::lround((to - from) * perUnit));
    auto value = [&](double x) {
        double v = NAN;
        return f.Evaluate(v, letter, x) && std::isfinite(v) ? v : NAN;
    };
    std::vector<double> zeros;
    double a = from, fa = value(from);
    for (int k = 1; k <= samples; ++k) {
        const double b = from + (to - from) * k / samples;
        const double fb = value(b);
        if (fa == 0) {
            zeros.push_back(a);
        } else if (std::isfinite(fa) && std::isfinite(fb) && fb != 0 && (fa < 0) != (fb < 0)) {
            double low = a, high = b;
            for (int i = 0; i < 60; ++i) {
                const double middle = 0.5 * (low + high);
                ((value(middle) < 0) == (fa < 0) ? low : high) = middle;
            }
            zeros.push_back(0.5 * (low + high));
        }
        a = b;
        fa = fb;
    }
    return zeros;
}

class TestNewtonQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(5);
    }
    void answersReplayFromTheGuesses_data();
    void answersReplayFromTheGuesses();
    void scanFindsSteepCrossings_data();
    void scanFindsSteepCrossings();
    void squareRootsNeverOfFour();
    void directionsOfZerosWithGuesses();
};

void TestNewtonQuestions::answersReplayFromTheGuesses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zeros");
    QTest::addColumn<int>("guess");
    QTest::addColumn<int>("iterate");
    for (int zeros : {0, 1}) {
        for (int iterate : {0, 1, 2})
            QTest::addRow("zeros, %s, guess, %s", zeros ? "two" : "one",
                          iterate == 0 ? "two steps" : iterate == 1 ? "three steps" : "until 0.001")
                << 0 << zeros << 0 << iterate;
        QTest::addRow("zeros, %s, no guess", zeros ? "two" : "one") << 0 << zeros << 1 << 0;
        for (int guess : {0, 1})
            QTest::addRow("intersections, %s, %s", zeros ? "two" : "one", guess ? "no guess" : "guess")
                << 1 << zeros << guess << 2;
    }
    QTest::newRow("root, guess") << 2 << 2 << 0 << 1;
    QTest::newRow("root, no guess") << 2 << 0 << 1 << 0;
}

void TestNewtonQuestions::answersReplayFromTheGuesses()
{
    QFETCH(int, kind);
    QFETCH(int, zeros);
    QFETCH(int, guess);
    QFETCH(int, iterate);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ProblemKindField, kind);
    r.SetInt(G::NumZerosField, zeros);
    r.SetInt(G::ProvideGuessField, guess);
    r.SetInt(G::IterateField, iterate);
    const bool approximate = guess == 1 || kind != 0;
    const int steps = approximate || iterate == 2 ? 0 : iterate + 2;
    // Seed 4130 at every scale: in the rows of intersections with one zero it draws F = x^4 + 2x^3 - 5x^2 + 4,
    // whose second zero (-3.3768) is too steep for Newton's method from the grid; only the sign scan finds
    // it, and a scan without it would ask for one zero of a pair.
    std::vector<int> runs;
    for (int i = 0; i < PropertyCount(20); ++i)
        runs.push_back(i);
    if (runs.size() <= 30)
        runs.push_back(30);
    const int count = int(runs.size());
    int invalid = 0, trigonometric = 0;
    for (const int i : runs) {
        const unsigned seed = 4100 + unsigned(i);
        r.SetInt(G::NotationField, i % 3);
        r.SetInt(G::VaryLettersField, (i / 3) % 2);
        r.SetInt(G::QuestionTypeField, (i / 2) % 2);
        r.SetInt(G::BlankGraphField, i % 4 == 0);
        r.SetInt(G::FunctionGraphField, i % 8 == 0);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }
        const MExpression& f = set.LastTarget();
        const char letter = set.Variable().SoleVariable();
        const QString answerText = ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice());
        const QString what = QString("seed %1, F = %2, guesses in %3, answer %4")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(f.ToText().GetString()), QuestionText(*question), answerText);
        trigonometric += set.LastWasTrigonometric();

        // As many answers as zeros wanted; a root has one, positive.
        const std::vector<double> printed = ChoiceNumbers(*question, question->GetCorrectChoice());
        const size_t wanted = kind == 2 ? 1 : size_t(set.LastZerosWanted() + 1);
        QVERIFY2(printed.size() == wanted, qPrintable(what));
        QVERIFY2(set.LastGuesses().size() == wanted, qPrintable(what));
        QCOMPARE(answerText.startsWith("~ "), approximate);
        if (kind == 2)
            QVERIFY2(printed[0] > 0, qPrintable(what));
        if (zeros == 1 && kind != 2)
            QCOMPARE(int(wanted), 2);

        for (size_t j = 0; j < printed.size(); ++j) {
            const double x0 = set.LastGuesses()[j];
            QVERIFY2(std::fabs(x0 * 10 - std::round(x0 * 10)) < 1e-9, qPrintable(what + ": a guess not in tenths"));
            if (approximate) {
                // Four places, and the function changes sign within 1e-4.
                QVERIFY2(std::fabs(printed[j] * 1e4 - std::round(printed[j] * 1e4)) < 1e-6, qPrintable(what));
                const double left = ValueAt(f, letter, printed[j] - 1e-4);
                const double right = ValueAt(f, letter, printed[j] + 1e-4);
                QVERIFY2(left * right <= 0, qPrintable(what + QString(": no sign change at %1").arg(printed[j])));
            } else {
                const double replay = Replay(f, letter, x0, steps, 0.001);
                QVERIFY2(Near(printed[j], replay, 1e-7),
                         qPrintable(what + QString(": the replay from %1 gives %2").arg(x0).arg(replay, 0, 'g', 12)));
            }
        }
        // The functions shown have as many zeros in the window as the question answers, where the topic's
        // scan has them; and none beyond it, as far out as a polynomial's zeros can lie here.
        if (kind != 2) {
            MExpression shown;
            QVERIFY2(ShownTarget(*question, shown), qPrintable(what));
            const std::vector<double> zeros = SignChangeZeros(shown, letter, -8, 8, 500);
            QVERIFY2(zeros.size() == wanted,
                     qPrintable(what + QString(": %1 zeros in the window").arg(zeros.size())));
            const MSolutionSet& scanned = set.LastZeros();
            QCOMPARE(scanned.GetCount(), int(zeros.size()));
            for (size_t j = 0; j < zeros.size(); ++j) {
                MExpression e;
                double v = NAN;
                QVERIFY(scanned.GetValue(int(j), e) && e.Evaluate(v, 0, 0));
                QVERIFY2(std::fabs(v - zeros[j]) < 2e-4,
                         qPrintable(what + QString(": zero %1, scanned %2").arg(zeros[j]).arg(v)));
                if (approximate)
                    QVERIFY2(std::fabs(printed[j] - zeros[j]) < 2e-4, qPrintable(what));
            }
            for (const auto& [from, to] : {std::pair<double, double>{-40, -8}, std::pair<double, double>{8, 40}}) {
                const std::vector<double> far = SignChangeZeros(shown, letter, from, to, 20);
                QVERIFY2(far.empty(), qPrintable(what + QString(": a zero at %1").arg(far.empty() ? 0 : far[0])));
            }
        }
        // Polynomial zeros are no integers and lie 2 or more apart.
        if (!set.LastWasTrigonometric() && kind != 2) {
            const MSolutionSet& z = set.LastZeros();
            std::vector<double> values;
            for (int j = 0; j < z.GetCount(); ++j) {
                MExpression e;
                z.GetValue(j, e);
                double v = 0;
                QVERIFY(e.Evaluate(v, 0, 0));
                QVERIFY2(std::fabs(v - std::round(v)) > 1e-5, qPrintable(what));
                values.push_back(v);
            }
            if (values.size() == 2)
                QVERIFY2(std::fabs(values[1] - values[0]) >= 2, qPrintable(what));
        }
        // The guesses shown are those the answers start from.
        const QString text = QuestionText(*question);
        if (guess == 0)
            QVERIFY2(text.contains(wanted == 1 ? "Guess: " : "Guesses: "), qPrintable(what));
        else
            QVERIFY2(!text.contains("Guess"), qPrintable(what));
        const QString fault = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
    }
    QVERIFY2(invalid * 50 <= count, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
    if (kind != 2 && count >= 20)
        QVERIFY2(trigonometric > 0, "no trigonometric problem came");
}

void TestNewtonQuestions::scanFindsSteepCrossings_data()
{
    QTest::addColumn<QString>("f");
    QTest::addColumn<QList<double>>("zeros");
    // F(-4) = 2 and F(-3.95) = -3.09: no grid point beside the crossing has |F| <= 1.
    QTest::newRow("f - g of the intersections") << "x^4 + 2x^3 - 6x^2 + 7x - 2" << QList<double>{-3.9807, 0.4019};
    QTest::newRow("two crossings, one steep") << "x^4 + 2x^3 - 5x^2 + 4" << QList<double>{-3.3768, -0.8187};
    QTest::newRow("gentle crossings") << "x^2 - 2" << QList<double>{-1.4142, 1.4142};
}

void TestNewtonQuestions::scanFindsSteepCrossings()
{
    QFETCH(QString, f);
    QFETCH(QList<double>, zeros);
    MSolutionSet found;
    G::ScanZeros(MExpression(f.toUtf8().constData()), found);
    QCOMPARE(found.GetCount(), zeros.size());
    for (int i = 0; i < found.GetCount(); ++i) {
        MExpression z;
        double v = NAN;
        QVERIFY(found.GetValue(i, z) && z.Evaluate(v, 0, 0));
        QVERIFY2(std::fabs(v - zeros[i]) < 1e-9, qPrintable(QString("%1, not %2").arg(v).arg(zeros[i])));
    }
}

void TestNewtonQuestions::squareRootsNeverOfFour()
{
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ProblemKindField, 2);
    for (int i = 0; i < PropertyCount(60); ++i) {
        std::srand(900 + unsigned(i));
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const QString text = QuestionText(*static_cast<MExpQuestion*>(q.get()));
        const MExpression& f = set.LastTarget();
        // x^2 - 4 would be a root of 4.
        QVERIFY2(!(f.Degree(false, false) == 2 && std::fabs(ValueAt(f, set.Variable().SoleVariable(), 2.0)) < 1e-12),
                 qPrintable(text));
    }
}

void TestNewtonQuestions::directionsOfZerosWithGuesses()
{
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::NumZerosField, 2);
    r.SetInt(G::BlankGraphField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    const QString expected = "Use two iterations of Newton's Method to approximate the real zeros of each function."
                             "  Use the provided initial guesses.  You may use the provided graph to sketch the function.";
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), expected);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), expected.left(expected.size() - 1) + ": ");
    r.SetInt(G::ProblemKindField, 2);
    r.SetInt(G::BlankGraphField, 0);
    q.reset(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()),
             QString("For each problem, use Newton's Method to approximate the positive root.  Use the provided "
                     "initial guess."));
}

} // namespace newton_questions

WS_TEST_MAIN(newton_questions::TestNewtonQuestions)
#include "tst_NewtonQuestions.moc"
