// The size bound of every step: a text whose tree would pass it is refused by the parser, expansions and
// derivatives past it are not made, the answers keep their values, and powers of sums inside exponents end
// quickly with the answers they always had.
#include "TestMain.h"
#include "CoefficientBounds.h"
#include "MBlockCache.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "SimplifyNesting.h"

#include "CString.h"

#include <QtCore/QCryptographicHash>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace SizeBoundsTest {

// A text through the pipeline in one mode ends within this: 1 s optimised, the sanitizer builds are slower.
#ifdef NDEBUG
constexpr qint64 TextBudgetMs = 1000;
#else
constexpr qint64 TextBudgetMs = 15000;
#endif

// The budgets are processor time of this thread, so that other load on the machine cannot fail them.
class ThreadCpuTimer
{
public:
    void start() { m_start = Now(); }
    void restart() { m_start = Now(); }
    qint64 elapsed() const { return (Now() - m_start) / 1000000; }

private:
    static qint64 Now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    qint64 m_start = 0;
};

// Past the work bound a simplification gives its input back at once: what it makes after the bound trips
// is a small part of the bound, on any machine.
constexpr int64_t BlockAllowance = SimplifyNesting::MaxBlocks + SimplifyNesting::MaxBlocks / 4;

// Above 1 the towers and powers of sums have no sign changes to lose digits to; their expanded forms can.
const double Points[] = {1.1, 1.35, 1.7};
// The letter a of the texts that have one.
constexpr double AValue = 0.5;

// The value in x, a set to AValue; false where there is none or it is too large to compare.
bool ValueAt(const MExpression& e, double x, double& y)
{
    MExpression c(e);
    if (c.ContainsVariable('a'))
        c.SubstituteVariable('a', MExpression(AValue), 0);
    return c.Evaluate(y, 'x', x) && std::isfinite(y) && std::fabs(y) < 1e250;
}

// Whether the rounding of either form's terms can make the two values disagree, a set to AValue: the
// powers of sums with negative terms, (x^3 + 2x - 1)^24 (2x^3 + 2x - 1)^25 multiplied out, cancel
// terms 10^10 times the size of their value.
bool RoundingExplainsAt(const MExpression& before, const MExpression& after, double x, double b, double a)
{
    MExpression original(before);
    MExpression simplified(after);
    for (MExpression* e : {&original, &simplified}) {
        if (e->ContainsVariable('a'))
            e->SubstituteVariable('a', MExpression(AValue), 0);
    }
    return RoundingExplains(original, simplified, x, b, a);
}

bool Close(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

QByteArray Context(const QString& text, const char* step, double x)
{
    return (text + " | " + step + " at x = " + QString::number(x)).toUtf8();
}

// after has the value of before at every point where before has one.
bool SameValues(const MExpression& before, const MExpression& after, const QString& text, const char* step,
                QByteArray& failure)
{
    for (const double x : Points) {
        double b = 0;
        double a = 0;
        if (!ValueAt(before, x, b))
            continue;
        if (!ValueAt(after, x, a) || (!Close(a, b, 1e-7) && !RoundingExplainsAt(before, after, x, b, a))) {
            failure = Context(text, step, x) + ": " + QByteArray::number(b, 'g', 17) + " became "
                + QByteArray::number(a, 'g', 17);
            return false;
        }
    }
    return true;
}

// derivative is the derivative of f in x wherever f is smooth enough for a central difference to say.
bool IsDerivative(const MExpression& f, const MExpression& derivative, const QString& text, QByteArray& failure)
{
    for (const double x : Points) {
        const double h = 1e-6 * x;
        double left = 0;
        double right = 0;
        double middle = 0;
        double d = 0;
        if (!ValueAt(f, x - h, left) || !ValueAt(f, x + h, right) || !ValueAt(f, x, middle))
            continue;
        const double numeric = (right - left) / (2 * h);
        // Where f is too large for the difference to hold digits, there is nothing to compare.
        if (!std::isfinite(numeric) || std::fabs(middle) > 1e12)
            continue;
        if (!ValueAt(derivative, x, d) || !Close(d, numeric, 1e-4)) {
            failure = Context(text, "d/dx", x) + ": numerically " + QByteArray::number(numeric, 'g', 12)
                + ", derivative " + QByteArray::number(d, 'g', 12);
            return false;
        }
    }
    return true;
}

struct PipelineOutcome
{
    bool parsed = false;
    QByteArray failure;
    // The slowest of the three modes: parse, simplify, differentiate, simplify the derivative.
    qint64 elapsedMs = 0;
    // The 601 path's derivative after the standard pass, as text.
    QByteArray factoredDerivativeText;
};

// Simplifies in the mode; false, with the failure, when the call made more blocks than the work bound allows.
bool SimplifyWithinWork(MExpression& e, MSimplifyMode mode, const QString& text, const std::string& step,
                        QByteArray& failure)
{
    const int64_t before = MBlockCache::Allocated();
    e.Simplify(mode);
    const int64_t made = MBlockCache::Allocated() - before;
    if (made <= BlockAllowance)
        return true;
    failure = (text + " | " + QString::fromStdString(step) + " made " + QString::number(made) + " blocks").toUtf8();
    return false;
}

// Parse; simplify in 600, 601 and 672, each checked against the parsed tree; differentiate each result,
// checked against a central difference of the parsed tree; simplify the derivative in 600, checked against
// it. Only the engine's steps are timed, not the checks.
PipelineOutcome RunPipeline(const QString& text)
{
    PipelineOutcome outcome;
    ThreadCpuTimer step;
    step.start();
    const QByteArray latin = text.toLatin1();
    const MExpression parsed{CString(latin.constData())};
    const qint64 parsing = step.elapsed();
    outcome.parsed = parsed.IsLegal();
    if (!outcome.parsed)
        return outcome;
    for (const MSimplifyMode mode : {MSimplifyMode::Standard, MSimplifyMode::Factored, MSimplifyMode::UntilStable}) {
        const std::string name = std::to_string(int(mode));
        step.restart();
        MExpression simplified(parsed);
        if (!SimplifyWithinWork(simplified, mode, text, name, outcome.failure))
            return outcome;
        qint64 engine = parsing + step.elapsed();
        MExpression derivative(simplified);
        MExpression tidy;
        step.restart();
        // A derivative refused as past the bound has no value to check.
        const bool differentiated = simplified.IsLegal() && derivative.Differentiate('x', 0) != 0;
        if (differentiated) {
            tidy = derivative;
            if (!SimplifyWithinWork(tidy, MSimplifyMode::Standard, text, name + " d/dx 600", outcome.failure))
                return outcome;
        }
        engine += step.elapsed();
        outcome.elapsedMs = std::max(outcome.elapsedMs, engine);
        if (!SameValues(parsed, simplified, text, name.c_str(), outcome.failure))
            return outcome;
        if (!differentiated)
            continue;
        // The difference is taken of the parsed text, whose values the simplified form keeps: an expanded
        // form's rounding (1.7e-7 of (x^3 + x - 1)^27 multiplied out, at x = 1.1), divided by a step of
        // 1e-6, moved the difference by 2e-4 while the derivative was right to 1e-7.
        if (!IsDerivative(parsed, derivative, text, outcome.failure)
            || !SameValues(derivative, tidy, text, (name + " d/dx 600").c_str(), outcome.failure))
            return outcome;
        if (mode == MSimplifyMode::Factored)
            outcome.factoredDerivativeText = QByteArray(static_cast<const char*>(tidy.ToText()));
    }
    return outcome;
}

// Texts of towers, powers of sums (exponents up to 30) and products of sums, alone and inside exponents.
class TextMaker
{
public:
    explicit TextMaker(unsigned seed)
        : m_random(seed)
    {
    }

    QString Any()
    {
        switch (Int(0, 6)) {
        case 0:
            return PowerOfSum();
        case 1:
            return ProductOfSums();
        case 2:
            return Tower();
        case 3:
            return QString("x^(%1)").arg(PowerOfSum());
        case 4:
            return QString("%1 + %2").arg(ProductOfSums(), Tower());
        case 5:
            return QString("(%1)/(%2)").arg(PowerOfSum(), Sum());
        default:
            return QString("x^((x^%1 + %2)^%3)").arg(Int(1, 3)).arg(Int(1, 4)).arg(Int(1, 30));
        }
    }

private:
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    // c1 b^p + c2 x (or c2 e^x) +- c0, b x or x^a: positive but for a small constant, so x > 1 loses no digits.
    QString Sum()
    {
        const QString base = Int(0, 3) == 0 ? "(x^a)" : "x";
        return QString("%1*%2^%3 + %4*%5 %6 %7")
            .arg(Int(1, 5))
            .arg(base)
            .arg(Int(1, 3))
            .arg(Int(1, 5))
            .arg(Int(0, 1) ? "x" : "e^x")
            .arg(Int(0, 1) ? "+" : "-")
            .arg(Int(0, 1));
    }

    QString PowerOfSum() { return QString("(%1)^%2").arg(Sum()).arg(Int(1, 30)); }

    QString ProductOfSums()
    {
        QString text;
        for (int i = Int(2, 4); i > 0; --i)
            text += QString("(%1)").arg(Int(0, 2) ? Sum() : PowerOfSum());
        return text;
    }

    QString Tower()
    {
        QString text = Int(0, 1) ? QString("(%1)").arg(Sum()) : QString::number(Int(2, 30));
        for (int i = Int(1, 3); i > 0; --i)
            text = QString("%1^(%2)").arg(Int(0, 2) ? QString("x") : QString("(%1)").arg(Sum()), text);
        return text;
    }

    std::mt19937 m_random;
};

class TestSizeBounds : public QObject
{
    Q_OBJECT

private slots:
    void parserRefusesTreesPastTheBound_data();
    void parserRefusesTreesPastTheBound();
    void powerOfSumInExponent_data();
    void powerOfSumInExponent();
    void randomTextsKeepTheirValues();
    void expansionPastTheBoundIsNotMade_data();
    void expansionPastTheBoundIsNotMade();
    void derivativePastTheBoundIsRefused();
    void answerPastTheBoundGivesTheInputBack();
    void workStopsSoonAfterTheBound_data();
    void workStopsSoonAfterTheBound();
    void heldBlocksCountFromTheOutermostCall();
};

// A sum of n copies of x (n + 1 nodes); groups of terms in brackets when groups > 1.
QByteArray SumOfX(int n, int groups = 1)
{
    QByteArray text;
    text.reserve(2 * n + 4 * groups);
    const int perGroup = n / groups;
    for (int g = 0; g < groups; ++g) {
        if (g > 0)
            text += '+';
        if (groups > 1)
            text += '(';
        for (int i = 0; i < perGroup; ++i)
            text += i == 0 ? "x" : "+x";
        if (groups > 1)
            text += ')';
    }
    return text;
}

void TestSizeBounds::parserRefusesTreesPastTheBound_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("legal");
    const int bound = MExpression::MaxNodes;
    QTest::newRow("a sum of bound - 1 terms: bound nodes") << SumOfX(bound - 1) << true;
    QTest::newRow("a sum of bound terms: one node past") << SumOfX(bound) << false;
    // 5 sums of bound / 5 terms each, and the sum of them: bound + 6 nodes.
    QTest::newRow("bracketed sums past the bound together") << SumOfX(bound, 5) << false;
    QTest::newRow("a million terms") << SumOfX(1000000) << false;
}

void TestSizeBounds::parserRefusesTreesPastTheBound()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, legal);
    ThreadCpuTimer timer;
    timer.start();
    const MExpression e{CString(text.constData(), text.size())};
    // The refusal comes before the nodes of the rest are made: the million-term text costs no more than one
    // of the bound's size.
    QVERIFY2(timer.elapsed() < TextBudgetMs, QByteArray::number(timer.elapsed()).constData());
    QCOMPARE(e.IsLegal(), legal);
    if (legal)
        QCOMPARE(e.NodeCount(), MExpression::MaxNodes);
    else
        QCOMPARE(e.NodeCount(), 1);
}

void TestSizeBounds::powerOfSumInExponent_data()
{
    QTest::addColumn<QString>("text");
    // SHA-1 (first 16 digits) of the 601 path's answer as it has always been; empty: not recorded.
    QTest::addColumn<QByteArray>("recorded");
    const char* const kept[] = {"4632a5a1d5c46dd8", "1e87d84e8a1b4e9e", "c1c122a1b6139650", "6e4109e213e2f3be",
                                "60258808bbdb2abb", "59b3f77e12c7b9c2", "72364ed98acf2217", "daa3dfc270eaffe0"};
    for (int n = 1; n <= 40; ++n)
        QTest::addRow("n = %d", n) << QString("x^((x^a+1)^%1)").arg(n) << QByteArray(n <= 8 ? kept[n - 1] : "");
    QTest::newRow("towers of letters") << "xp^g^-e^-vxp^g^-v2oe" << QByteArray("ab576d3470b8d94f");
    // Its derivative's standard pass reaches the work bound inside a factoring, whose later steps made
    // copies of every term on the way out.
    QTest::newRow("work bound reached in a factoring") << "((3*(x^a)^3 + 2*e^x + 1)^5)/(1*x^1 + 5*x - 0)" << QByteArray();
    // Its derivative's common exponents are summed pair by pair, each pair copying the sum so far, without
    // opening a level that would see the bound: 148 million blocks in 15 s.
    QTest::newRow("work bound reached comparing exponents")
        << "(3*(x^a)^3 + 1*e^x - 1)((3*x^1 + 4*x + 0)^30) + (5*x^2 + 3*x + 1)^(x^((3*(x^a)^2 + 4*x + 0)^(12)))"
        << QByteArray();
    // Its derivative's common factors are sought among the powers' repeated bases, each comparison passing
    // copies of both, in a loop that opens no level: 2.95 million blocks.
    QTest::newRow("work bound reached seeking common factors")
        << "((5*x^1 + 3*x + 1)^11)(2*x^3 + 3*e^x - 0)((5*(x^a)^1 + 5*e^x - 1)^11)((4*x^2 + 5*x - 1)^17)"
           " + (2*(x^a)^2 + 1*x + 0)^((4*x^2 + 3*x - 1))"
        << QByteArray();
    // Its 672 form's derivative cancels factors of each term's quotient after a common factor is taken
    // out, pair by pair, each comparison passing copies: 2.69 million blocks.
    QTest::newRow("work bound reached cancelling quotient factors")
        << "(1*x^3 + 4*x + 0)((2*x^1 + 5*x - 0)^23)((2*(x^a)^3 + 4*e^x + 1)^13)(2*x^2 + 4*e^x + 0)"
           " + (3*(x^a)^1 + 5*e^x - 1)^(x^((5*(x^a)^2 + 4*x + 1)^((1*x^1 + 1*x - 1))))"
        << QByteArray();
    // Its derivative's fractions are added pair by pair, each pair copying the numerator so far: 6.47
    // million blocks.
    QTest::newRow("work bound reached adding fractions")
        << "((2*(x^a)^1 + 1*e^x - 0)^9)/(1*(x^a)^1 + 5*e^x + 1)" << QByteArray();
    // Its 672 form's derivative reads the degree of each factor's copy, which copies and passes the
    // subtree at every level, after the bound has tripped: 2.58 million blocks.
    QTest::newRow("work bound reached reading degrees")
        << "(2*x^3 + 5*x - 1)((5*x^3 + 1*x + 0)^15)((4*x^1 + 5*x + 0)^18)((2*x^3 + 5*x + 0)^18)"
           " + x^(x^(x^((2*x^3 + 5*x - 1))))"
        << QByteArray();
}

void TestSizeBounds::powerOfSumInExponent()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, recorded);
    const PipelineOutcome outcome = RunPipeline(text);
    QVERIFY(outcome.parsed);
    QVERIFY2(outcome.failure.isEmpty(), outcome.failure.constData());
    QVERIFY2(outcome.elapsedMs < TextBudgetMs, QByteArray::number(outcome.elapsedMs).constData());
    if (!recorded.isEmpty())
        QCOMPARE(QCryptographicHash::hash(outcome.factoredDerivativeText, QCryptographicHash::Sha1).toHex().left(16),
                 recorded);
}

void TestSizeBounds::randomTextsKeepTheirValues()
{
    // Eight texts keep the class near 20 s under the sanitizers (a tower over a power of a sum takes seconds
    // there); WS_PROPERTY_SCALE runs more.
    const int count = PropertyCount(8);
    for (int i = 0; i < count; ++i) {
        const QString text = TextMaker(unsigned(7919 * i + 17)).Any();
        const PipelineOutcome outcome = RunPipeline(text);
        QVERIFY2(outcome.parsed, qPrintable(text));
        QVERIFY2(outcome.failure.isEmpty(), outcome.failure.constData());
        QVERIFY2(outcome.elapsedMs < TextBudgetMs,
                 qPrintable(text + " took " + QString::number(outcome.elapsedMs) + " ms in one mode"));
    }
}

void TestSizeBounds::expansionPastTheBoundIsNotMade_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("(e^x + x)^8: 9 terms") << "(e^x+x)^8" << true;
    // Multiplied out factor by factor, as the standard pass does past the 12th power, 16,384 terms.
    QTest::newRow("(e^x + x)^14") << "(e^x+x)^14" << false;
    QTest::newRow("(x^a + 1)^20 over x") << "(x^a+1)^20/x" << false;
    QTest::newRow("a product of 16 sums of powers") << "(x^a+1)(x^a+2)(x^a+3)(x^a+4)(x^a+5)(x^a+6)(x^a+7)(x^a+8)"
                                                     "(x^a+9)(x^a+10)(x^a+11)(x^a+12)(x^a+13)(x^a+14)(x^a+15)(x^a+16)"
                                                  << false;
    // Like terms are collected on the way, so the polynomial is multiplied out however long it gets.
    QTest::newRow("(x + 1)^20") << "(x+1)^20" << true;
    // Coefficients past 2^53 would be rounded (28729335937500000256 for 28729335937500000000): that
    // multiplication is not made, while one whose coefficients stay below is.
    QTest::newRow("(2x - 5)^6 squared") << "((2x-5)^6)^2" << true;
    QTest::newRow("(2x - 5)^12 squared: coefficients to 3e19") << "((2x-5)^12)^2" << false;
    QTest::newRow("48(2x - 5)^23: coefficients to 3e19") << "48(2x-5)^23" << false;
    QTest::newRow("(3x + 5)^20: coefficients to 2e17") << "(3x+5)^20" << false;
    QTest::newRow("(3x + 2)^20: coefficients below 2^53") << "(3x+2)^20" << true;
    QTest::newRow("(2x - 5)^12 (3x + 7)^12: coefficients to 1e20") << "(2x-5)^12(3x+7)^12" << false;
    QTest::newRow("(3x + 2y)^25: coefficients to 5e16") << "(3x+2y)^25" << false;
    // The sums of the coefficients, 4^27, pass 2^53; the coefficients, at most C(54, 27), do not.
    QTest::newRow("(x^2 + 2x - 1)^27: coefficients below 2^53") << "(x^2+2x-1)^27" << true;
    QTest::newRow("(x^2 + 2xy - y^2)^27: coefficients below 2^53") << "(x^2+2xy-y^2)^27" << true;
}

void TestSizeBounds::expansionPastTheBoundIsNotMade()
{
    QFETCH(QString, text);
    QFETCH(bool, expanded);
    const MExpression parsed{CString(text.toLatin1().constData())};
    MExpression e(parsed);
    e.Simplify(MSimplifyMode::Standard);
    QVERIFY(e.IsLegal());
    QByteArray failure;
    QVERIFY2(SameValues(parsed, e, text, "600", failure), failure.constData());
    // Multiplied out, the answer is a sum of more terms than any factor has.
    const bool isExpanded = e.GetNodeType() == NodeSum && e.GetChildCount() > 2;
    QCOMPARE(isExpanded, expanded);
    QVERIFY(e.NodeCount() <= MExpression::MaxNodes);
    // Every whole coefficient made is one a decimal holds exactly.
    std::function<double(const MExpression&)> largest = [&](const MExpression& node) {
        double most = node.GetNodeType() == NodeTerm ? std::fabs(node.GetTerm().Coefficient().GetValue()) : 0;
        for (int32_t i = 0; i < node.GetChildCount(); ++i) {
            if (node.GetChild(i))
                most = std::max(most, largest(*node.GetChild(i)));
        }
        return most;
    };
    QVERIFY2(largest(e) < ExactCoefficientLimit, QByteArray::number(largest(e), 'g', 17).constData());
}

void TestSizeBounds::derivativePastTheBoundIsRefused()
{
    // 200 factors (in four bracketed runs, for the parser's nesting): the product rule's answer holds about
    // 200^2 nodes, twice the bound.
    QByteArray text;
    for (int run = 0; run < 4; ++run) {
        text += run == 0 ? "(x" : "*(x";
        for (int i = 2; i <= 50; ++i)
            text += "*sin(" + QByteArray::number(50 * run + i) + "x)";
        text += ")";
    }
    MExpression e{CString(text.constData())};
    QVERIFY(e.IsLegal());
    QCOMPARE(e.Differentiate('x', 0), 0);
    QVERIFY(!e.IsLegal() || e.ContainsNodeType(NodeIllegal));
    // Far below the bound the same rule answers.
    MExpression small("x*sin(2x)*sin(3x)");
    QCOMPARE(small.Differentiate('x', 0), 1);
}

// A sum of n different five-letter leaves without a and b, so that no product of (a + b)(c + d)... is like one.
QByteArray FiveLetterLeaves(int n)
{
    const char letters[] = "cdfghjklmnopqrstuvwxyz";
    const int count = int(sizeof letters) - 1;
    QByteArray text;
    int made = 0;
    for (int p = 0; p < count && made < n; ++p)
        for (int q = p + 1; q < count && made < n; ++q)
            for (int r = q + 1; r < count && made < n; ++r)
                for (int s = r + 1; s < count && made < n; ++s)
                    for (int t = s + 1; t < count && made < n; ++t, ++made) {
                        text += '+';
                        text += letters[p];
                        text += letters[q];
                        text += letters[r];
                        text += letters[s];
                        text += letters[t];
                    }
    return text;
}

void TestSizeBounds::answerPastTheBoundGivesTheInputBack()
{
    // 19,978 leaves and a product of five sums: 19,995 nodes. Multiplied out, the product is 32 leaves, well
    // below the bound by itself, but the sum would then hold 20,011 nodes.
    const QByteArray leaves = FiveLetterLeaves(19978);
    const QByteArray text = "(a+b)(c+d)(f+g)(h+j)(k+l)" + leaves;
    const MExpression parsed{CString(text.constData(), text.size())};
    QVERIFY(parsed.IsLegal());
    MExpression e(parsed);
    e.Simplify(MSimplifyMode::Standard);
    QVERIFY(e.IsIdentical(parsed));
    // With two sums the answer stays below the bound and is made.
    const QByteArray smaller = "(a+b)(c+d)" + leaves;
    MExpression s{CString(smaller.constData(), smaller.size())};
    const int before = s.NodeCount();
    s.Simplify(MSimplifyMode::Standard);
    QVERIFY(s.GetNodeType() == NodeSum && s.GetChildCount() == 19978 + 4);
    QVERIFY(s.NodeCount() != before);
}

void TestSizeBounds::workStopsSoonAfterTheBound_data()
{
    QTest::addColumn<QString>("text");
    // Texts whose 672 answer has a derivative whose simplification reaches the work bound; the passes above the
    // one that tripped used to go on factoring and cancelling for several times the bound before the input was
    // given back.
    QTest::newRow("a product of sums plus a tower")
        << "(2*x^1 + 5*e^x - 0)(4*x^1 + 4*x + 1)(5*x^2 + 3*e^x - 0) + (5*(x^a)^1 + 4*e^x - 0)^(x^((1*(x^a)^1 + "
           "2*e^x + 1)^(9)))";
    QTest::newRow("powers of sums plus a power with a sum as exponent")
        << "(2*(x^a)^2 + 2*e^x - 1)((5*(x^a)^1 + 2*e^x - 1)^16)((4*x^2 + 3*e^x + 1)^13)(5*x^3 + 1*x + 0) + "
           "(5*x^3 + 5*e^x + 1)^((1*x^1 + 2*x + 0))";
}

void TestSizeBounds::workStopsSoonAfterTheBound()
{
    QFETCH(QString, text);
    const QByteArray latin = text.toLatin1();
    MExpression e{CString(latin.constData())};
    QVERIFY(e.IsLegal());
    e.Simplify(MSimplifyMode::UntilStable);
    QCOMPARE(e.Differentiate('x', 0), 1);
    const MExpression derivative(e);
    QByteArray failure;
    QVERIFY2(SimplifyWithinWork(e, MSimplifyMode::Standard, text, "672 d/dx 600", failure), failure.constData());
    QVERIFY2(SameValues(derivative, e, text, "672 d/dx 600", failure), failure.constData());
}

void TestSizeBounds::heldBlocksCountFromTheOutermostCall()
{
    // Six copies of a sum of 19,000 leaves hold some 228,000 blocks, past the bound on what one call may
    // hold; the sum parsed before the call began does not count against it.
    const MExpression sum{CString(SumOfX(19000, 20).constData())};
    QVERIFY(sum.IsLegal());
    std::vector<MExpression> copies(6, sum);
    QVERIFY(SimplifyNesting::HasRoomFor(10 * SimplifyNesting::MaxHeldBlocks));
    copies.clear();
    {
        const SimplifyNesting outermost;
        QVERIFY(SimplifyNesting::HasRoomFor(1000));
        copies.assign(6, sum);
        QVERIFY(!SimplifyNesting::HasRoomFor(0));
        // What the call gives back is room again.
        copies.clear();
        QVERIFY(SimplifyNesting::HasRoomFor(1000));
    }
    QVERIFY(SimplifyNesting::HasRoomFor(10 * SimplifyNesting::MaxHeldBlocks));
}

} // namespace SizeBoundsTest

WS_TEST_GUILESS_MAIN(SizeBoundsTest::TestSizeBounds)
#include "tst_SizeBounds.moc"
