// Related-rates questions, seeded, a row per shape, solving, negative and variable rate (right triangles
// with solving only, and each of their codes through the hook): the answer is one exact number that
// equals the rate found apart from the generator (the relation solved for the asked quantity by
// bisection near the moment, its central difference against the rate quantity, times the given rate
// then), with the sign the scenario asks for, the ladder's wording, the space after and the choices.
#include "TestMain.h"
#include "DifferentialsChecks.h"
#include "PropertyScale.h"

#include "MDiffAppRelatedRatesGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

namespace related_rates_properties {

using G = MDiffAppRelatedRatesGenerator;
using DifferentialsChecks::ChoiceRows;
using DifferentialsChecks::ListText;

constexpr double kPi = 3.14159265358979323846;

// The root of f between lo and hi, where f changes sign (hi is widened until it does).
bool Bisect(const std::function<double(double)>& f, double lo, double hi, double& root)
{
    double flo = f(lo);
    for (int i = 0; i < 60 && flo * f(hi) > 0; ++i)
        hi *= 2;
    if (flo * f(hi) > 0)
        return false;
    for (int i = 0; i < 300; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double fm = f(mid);
        if ((fm > 0) == (flo > 0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    root = 0.5 * (lo + hi);
    return true;
}

// The relation as F(q, w) = 0, q the rate quantity and w the asked one, written from the problem's
// numbers alone; instantIsRate tells whether the given moment is a value of q (else of w).
struct Relation
{
    std::function<double(double, double)> F;
    bool instantIsRate = true;
    double wHigh = 1e3;
};

Relation RelationOf(const MRelatedRatesProblem& p)
{
    Relation r;
    if (p.shape != G::RightTriangles) {
        std::function<double(double)> measure;  // area or volume of the length
        switch (p.shape) {
        case G::Squares:
            measure = p.diagonals ? std::function<double(double)>([](double x) { return x * x / 2; })
                                  : std::function<double(double)>([](double s) { return s * s; });
            break;
        case G::Circles:
            measure = [](double r) { return kPi * r * r; };
            break;
        case G::Cubes:
            measure = [](double s) { return s * s * s; };
            break;
        case G::Spheres:
            measure = [](double r) { return 4.0 / 3.0 * kPi * r * r * r; };
            break;
        default: {
            const double R = p.cupRadius, H = p.cupHeight;
            measure = [R, H](double h) { return kPi * R * R * h * h * h / (3 * H * H); };
            break;
        }
        }
        if (p.solve)
            r.F = [measure](double big, double small) { return measure(small) - big; };
        else
            r.F = [measure](double small, double big) { return measure(small) - big; };
        r.instantIsRate = !p.solve;
        r.wHigh = 1e3;
        return r;
    }
    const double c = p.hypotenuse;
    switch (p.code) {
    case 4001:
        r.F = [c](double x, double y) { return x * x + y * y - c * c; };
        r.instantIsRate = false;
        break;
    case 4002:
        r.F = [c](double y, double x) { return x * x + y * y - c * c; };
        r.instantIsRate = false;
        break;
    case 4003:
    case 4004: {
        const double P = p.lamppost, h = p.person;
        r.F = [P, h](double x, double y) { return y / h - (x + y) / P; };
        break;
    }
    case 4010: {
        const double B = p.observer;
        r.F = [B](double a, double z) { return z * z - a * a - B * B; };
        break;
    }
    default: {
        const double B = p.observer;
        r.F = [B](double a, double th) { return std::tan(th) - a / B; };
        r.wHigh = kPi / 2 - 1e-12;
        break;
    }
    }
    return r;
}

double NumberOf(const MExpression& e, char letter = 0, double at = 0)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    double v = NAN;
    return copy.Evaluate(v, letter, at) && std::isfinite(v) ? v : NAN;
}

// The rate asked for, found apart from the generator's algebra.
bool IndependentRate(const MRelatedRatesProblem& p, double& rate)
{
    const Relation r = RelationOf(p);
    const double D = NumberOf(p.instantValue);
    double q0 = D;
    if (!r.instantIsRate && !Bisect([&](double q) { return r.F(q, D); }, 0.0, 1e4, q0))
        return false;
    auto wAt = [&](double q, double& w) {
        if (r.wHigh < 2)  // the angle: tan is monotone on the open quarter turn only
            return Bisect([&](double x) { return r.F(q, x); }, 1e-12, r.wHigh, w);
        return Bisect([&](double x) { return r.F(q, x); }, 0.0, r.wHigh, w);
    };
    const double h = 1e-4 * std::max(1.0, std::fabs(q0));
    double w1 = 0, w2 = 0;
    if (!wAt(q0 + h, w1) || !wAt(q0 - h, w2))
        return false;
    const double dWdQ = (w1 - w2) / (2 * h);
    const double given = NumberOf(p.givenRate, p.rateQuantity.SoleVariable(), q0);
    rate = given * dWdQ;
    return std::isfinite(rate);
}

// The value a choice states: the first expression of its last row (the value, or a ladder's speed in
// the numeric form).
const MExpression* ChoiceValue(const MExpQuestion& q, int i, std::vector<MMathList>& rows)
{
    rows = ChoiceRows(q, i);
    if (rows.empty())
        return nullptr;
    const MMathList& last = rows.back();
    for (int k = 0; k < last.GetCount(); ++k) {
        if (last.GetAt(k)->GetType() == MathObjectExpression)
            return last.GetAt(k)->GetExpression();
    }
    return nullptr;
}

// Relative closeness: the independent rate agrees to 1e-6 (a central difference), two exact values
// evaluated in doubles are the same number to 1e-9 (the wrong choices can be as near as 7/7501 to 7/7500).
bool Near(double a, double b, double tolerance = 1e-6)
{
    return std::fabs(a - b) <= tolerance * std::max(1e-300, std::max(std::fabs(a), std::fabs(b)));
}

bool Same(double a, double b)
{
    return Near(a, b, 1e-9);
}

// The codes whose answer comes out negative.
bool NegativeAnswer(int code)
{
    static const std::set<int> codes{1001, 1003, 1005, 1007, 2001, 2005, 3001, 3003, 3005,
                                     3006, 3009, 3010, 3013, 3015, 4001, 4003};
    return codes.count(code) != 0;
}

void CheckQuestion(const G& set, const MExpQuestion& question, int answerType, int questionType, const QString& what)
{
    const MRelatedRatesProblem& p = set.LastProblem();
    const bool ladder = p.code == 4001 || p.code == 4002;
    // The exact answer: one number, no letter, no decimal.
    QVERIFY2(ChoiceChecks::LettersIn(p.value).empty(), qPrintable(what + ": a letter is left"));
    const QString exact = QString::fromUtf8(MMathList(MMathObject(p.value)).ToPlainText().GetString());
    QVERIFY2(!exact.contains('.'), qPrintable(what + ": " + exact));
    double expected = NAN;
    QVERIFY2(IndependentRate(p, expected), qPrintable(what + ": no independent rate"));
    const double value = NumberOf(p.value);
    QVERIFY2(Near(value, expected), qPrintable(what + QString(": %1, found %2").arg(value, 0, 'g', 12).arg(expected, 0, 'g', 12)));
    QVERIFY2((value < 0) == NegativeAnswer(p.code), qPrintable(what + QString(": the sign of %1").arg(value)));

    // The choices: exactly one right, none blank or 0, no two alike in text or value.
    const int n = question.GetAvailableChoices();
    const int correct = question.GetCorrectChoice();
    QVERIFY2(correct >= 0 && correct < n, qPrintable(what));
    const double shownRight = ladder && answerType == 0 ? std::fabs(expected) : expected;
    std::vector<double> values;
    std::vector<QString> texts;
    std::vector<MMathList> rightRows;
    for (int i = 0; i < n; ++i) {
        std::vector<MMathList> rows;
        const MExpression* v = ChoiceValue(question, i, rows);
        MMathList list;
        question.GetChoice(i, list);
        const QString own = ListText(list);
        QVERIFY2(v && !own.trimmed().isEmpty(), qPrintable(what + QString(": choice %1 is blank").arg(i)));
        QVERIFY2(int(rows.size()) == (answerType ? 3 : 1), qPrintable(what + ": " + own));
        const double x = NumberOf(*v);
        QVERIFY2(std::isfinite(x) && x != 0, qPrintable(what + ": choice " + own));
        QVERIFY2(i == correct ? Near(x, shownRight) : !Same(x, NumberOf(p.value)) && !Same(x, shownRight),
                 qPrintable(what + QString(": choice %1 %2").arg(i).arg(own)));
        for (size_t j = 0; j < values.size(); ++j) {
            QVERIFY2(!Same(values[j], x), qPrintable(what + ": two choices state " + own));
            QVERIFY2(texts[j] != own, qPrintable(what + ": two choices read " + own));
        }
        values.push_back(x);
        texts.push_back(own);
        if (i == correct)
            rightRows = rows;
    }
    const QString fault = ChoiceChecks::ChoiceFault(question);
    QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));

    // The setup rows and the ladder's wording.
    const QString last = ListText(rightRows.back());
    if (answerType == 1) {
        QVERIFY2(rightRows[0].IsEqual(p.legend), qPrintable(what));
        const QString second = ListText(rightRows[1]);
        QVERIFY2(second.startsWith("Equation: ") && second.contains("    Given rate: ") && second.contains("    Find: "),
                 qPrintable(what + ": " + second));
        QCOMPARE(last.contains(",  therefore: ") && last.endsWith(" down the wall"), p.code == 4001);
        QVERIFY2(!last.contains("away from the wall"), qPrintable(what + ": " + last));
        for (int i = 0; i < n; ++i) {
            const std::vector<MMathList> rows = ChoiceRows(question, i);
            QVERIFY2(rows[0].IsEqual(rightRows[0]) && rows[1].IsEqual(rightRows[1]), qPrintable(what));
        }
    } else {
        QVERIFY2(!last.contains("wall") && !last.contains("therefore"), qPrintable(what + ": " + last));
        if (ladder)
            QVERIFY2(NumberOf(*ChoiceValue(question, correct, rightRows)) > 0, qPrintable(what));
    }
    QVERIFY2(last.endsWith(" " + QString::fromUtf8(p.units.GetString())) || p.code == 4001,
             qPrintable(what + ": " + last));

    // The space after: the answer's height and 1000 twips, 400 in multiple choice.
    MMathList answer;
    question.GetChoice(correct, answer);
    const int space = questionType ? 400 : answer.Measure().Height() + 1000;
    QVERIFY2(question.GetSpaceAfter() == space, qPrintable(what + QString(": space %1").arg(question.GetSpaceAfter())));
}

class TestRelatedRatesProperties : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(3);
    }
    void answersAgreeWithTheRelation_data();
    void answersAgreeWithTheRelation();
};

void TestRelatedRatesProperties::answersAgreeWithTheRelation_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("solve");
    QTest::addColumn<int>("negative");
    QTest::addColumn<int>("variable");
    QTest::addColumn<int>("code");  // through the hook, or 0
    const char* shapes[] = {"squares", "circles", "cubes", "spheres", "cones", "right triangles"};
    for (int shape = G::Squares; shape <= G::RightTriangles; ++shape)
        for (int solve = shape == G::RightTriangles ? 1 : 0; solve <= 1; ++solve)
            for (int negative = 0; negative <= 1; ++negative)
                for (int variable = 0; variable <= 1; ++variable)
                    QTest::addRow("%s%s%s%s", shapes[shape], solve ? ", solving" : "", negative ? ", negative" : "",
                                  variable ? ", variable rate" : "")
                        << shape << solve << negative << variable << 0;
    for (int code : {4001, 4002, 4003, 4004, 4010, 4011})
        for (int variable = 0; variable <= 1; ++variable)
            QTest::addRow("code %d%s", code, variable ? ", variable rate" : "")
                << int(G::RightTriangles) << 1 << int(code <= 4003) << variable << code;
}

void TestRelatedRatesProperties::answersAgreeWithTheRelation()
{
    QFETCH(int, shape);
    QFETCH(int, solve);
    QFETCH(int, negative);
    QFETCH(int, variable);
    QFETCH(int, code);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
        r.SetInt(f, f - G::SquaresField == shape);
    r.SetInt(G::SolveEquationField, solve);
    r.SetInt(G::NegativeRatesField, negative);
    r.SetInt(G::GivenRateField, variable);
    if (code)
        set.ForceScenario(shape, code);
    const int count = PropertyCount(4);
    for (int i = 0; i < count; ++i) {
        const unsigned seed = 6100 + unsigned(i) * 7 + unsigned(shape) * 100003u;
        const int answerType = (i / 2) % 2;
        const int questionType = i % 2;
        r.SetInt(G::AnswerTypeField, answerType);
        r.SetInt(G::QuestionTypeField, questionType);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const MRelatedRatesProblem& p = set.LastProblem();
        const QString what = QString("seed %1, code %2: %3 | answer %4")
                                 .arg(seed)
                                 .arg(p.code)
                                 .arg(ListText(p.question), ListText(DifferentialsChecks::ChoiceList(*question)));
        QVERIFY2(!question->IsInvalid(), qPrintable(what));
        QCOMPARE(int(p.shape), shape);
        QCOMPARE(int(p.solve), solve);
        QCOMPARE(int(p.negative), negative);
        QCOMPARE(int(p.variable), variable);
        CheckQuestion(set, *question, answerType, questionType, what);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace related_rates_properties

WS_TEST_MAIN(related_rates_properties::TestRelatedRatesProperties)
#include "tst_RelatedRatesProperties.moc"
