// Limits in the form of the derivative's definition, seeded, one row per family, obscure form and
// multiplier range: the answer is c·g'(a) by central differences, and the quotient tends to it at
// h = ±10^-3 ... 10^-6 (radians for trigonometry); answers are not 0 and small, wrong choices lie in
// (-4, 4], the choices are sound.
#include "TestMain.h"
#include "NewtonLimitChecks.h"
#include "PropertyScale.h"

#include "MLimitsDerivativeFormGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace derivative_form_questions {

using G = MLimitsDerivativeFormGenerator;
using namespace NewtonLimitChecks;

// The data rows pass an index into this table, and the integer point test below names families 0
// and 4 by position, so reordering the entries would move that test to other families.
const struct {
    const char* name;
    int field;
} kFamilies[] = {{"quadratic or cubic", G::PolynomialField},
                 {"square or cube root", G::RootField},
                 {"trigonometric", G::TrigField},
                 {"natural log", G::LnField},
                 {"quartic or quintic", G::QuarticQuinticField}};

class TestDerivativeFormQuestions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row
    // depends on the settings or random state left by the one before.
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(7);
    }
    void answerIsTheDerivative_data();
    void answerIsTheDerivative();
    void defaultsGiveFractionPoints();
};

void TestDerivativeFormQuestions::answerIsTheDerivative_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("obscure");
    QTest::addColumn<QString>("range");
    // Five families, two forms and two ranges make 20 combinations; the two of the natural log
    // with the obscure form are left out, which leaves 18 rows.
    for (int f = 0; f < 5; ++f)
        for (bool obscure : {false, true})
            for (const char* range : {"1", "5"}) {
                if (obscure && kFamilies[f].field == G::LnField)
                    continue;  // the dialog never leaves both
                QTest::addRow("%s, %s, range %s", kFamilies[f].name, obscure ? "obscure" : "plain", range)
                    << f << obscure << QString(range);
            }
}

void TestDerivativeFormQuestions::answerIsTheDerivative()
{
    QFETCH(int, family);
    QFETCH(bool, obscure);
    QFETCH(QString, range);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    // Switches the row's family on and the others off, so each question must come from that
    // family.
    for (const auto& f : kFamilies)
        r.SetInt(f.field, f.field == kFamilies[family].field);
    r.SetInt(G::ObscureField, obscure);
    r.SetText(G::MultiplierRangeField, CString(range.toUtf8().constData()));
    const bool trig = kFamilies[family].field == G::TrigField;
    const int count = PropertyCount(16);
    for (int i = 0; i < count; ++i) {
        const unsigned seed = 7300 + unsigned(i);
        // The settings run at different periods and repeat together after 12 questions. The
        // function graph is on only where the blank graph is too, as a multiple of 6 is also one
        // of 3: i = 3 has the blank graph alone, i = 6 both.
        r.SetInt(G::VaryLettersField, i % 2);
        r.SetInt(G::QuestionTypeField, (i / 2) % 2);
        r.SetInt(G::BlankGraphField, i % 3 == 0);
        r.SetInt(G::FunctionGraphField, i % 6 == 0);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        // A question that was not made ends the row here, before anything below uses the pointer.
        if (!question)
            return;
        QVERIFY2(!question->IsInvalid(), qPrintable(QString("seed %1").arg(seed)));
        const QString what = QString("seed %1, %2 = %3")
                                 .arg(seed)
                                 .arg(QuestionText(*question), ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()));
        const char letter = set.Variable().SoleVariable();
        const int c = set.LastMultiplier();
        // Range "1" allows only c = 1; range "5" allows up to 5, or up to 4 for trigonometry.
        QVERIFY2(c >= 1 && c <= (range == "5" ? (trig ? 4 : 5) : 1), qPrintable(what));
        double a = NAN;
        MExpression point(set.LastPoint());
        point.SetDisplayOption(AngleRadians);
        QVERIFY(point.Evaluate(a, 0, 0));
        const std::vector<double> shown = ChoiceNumbers(*question, question->GetCorrectChoice());
        QCOMPARE(int(shown.size()), 1);
        const double L = shown[0];
        // SlopeAt steps 1e-6 to each side of a, so the expected limit comes from g, the point and
        // the multiplier, independently of the quotient shown.
        const double slope = c * SlopeAt(set.LastG(), letter, a);
        QVERIFY2(Near(L, slope, 1e-6), qPrintable(what + QString(": c·g'(a) = %1").arg(slope, 0, 'g', 12)));
        QVERIFY2(L != 0 && std::fabs(L) <= (trig ? 4 : 7), qPrintable(what));
        // Only the two polynomial families, first and last in the table, must avoid integer
        // points.
        if (family == 0 || family == 4)
            QVERIFY2(std::fabs(a - std::round(a)) > 1e-9, qPrintable(what + ": an integer point"));

        // The quotient near 0 approaches L from both sides, its error shrinking with h.
        const MExpression& Q = set.LastQuotient();
        // Half the difference across 0, divided by 1e-3, estimates how fast the quotient changes
        // with h, and so how far from L it may still be at a given h.
        const double spread = std::fabs(ValueAt(Q, letter, 1e-3) - ValueAt(Q, letter, -1e-3)) / 2e-3;
        for (double h : {1e-3, 1e-4, 1e-5, 1e-6}) {
            for (double side : {h, -h}) {
                const double value = ValueAt(Q, letter, side);
                QVERIFY2(std::isfinite(value), qPrintable(what + QString(": no value at h = %1").arg(side)));
                // The bound shrinks with h down to a fixed part that leaves room for rounding in
                // the quotient. With spread 3 and L = 1 it is 8e-3 + 1e-5 at h = 1e-3, and 8e-6 +
                // 1e-5 at h = 1e-6. The + 1 keeps room for higher terms where the spread is 0.
                QVERIFY2(std::fabs(value - L) <= 2 * (spread + 1) * h + 1e-5 * std::max(1.0, std::fabs(L)),
                         qPrintable(what + QString(": %1 at h = %2").arg(value, 0, 'g', 12).arg(side)));
            }
        }
        for (int j = 0; j < question->GetAvailableChoices(); ++j) {
            // The right answer is skipped because its own limit, tested above, is wider: up to 7
            // in size outside trigonometry.
            if (j == question->GetCorrectChoice())
                continue;
            const std::vector<double> wrong = ChoiceNumbers(*question, j);
            QVERIFY2(wrong.size() == 1 && wrong[0] > -4 && wrong[0] <= 4,
                     qPrintable(what + ": wrong choice " + ChoiceChecks::ChoiceText(*question, j)));
        }
        const QString fault = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        QCOMPARE(question->GetSignature(1), q->GetSignature(1));
    }
}

void TestDerivativeFormQuestions::defaultsGiveFractionPoints()
{
    // f and h, c = 1, h^2 or h^3 at a fraction; the quotient unsimplified.
    G set;
    // The generator keeps its default settings and nothing is seeded in the loop; the 20 questions
    // follow on from the seed set in init.
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const QString text = QuestionText(*static_cast<MExpQuestion*>(q.get()));
        QCOMPARE(set.Variable().SoleVariable(), 'h');
        QCOMPARE(set.LastMultiplier(), 1);
        QVERIFY2(!set.LastPoint().IsInteger(), qPrintable(text));
        QVERIFY2(text.contains("lim"), qPrintable(text));
    }
}

} // namespace derivative_form_questions

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
WS_TEST_MAIN(derivative_form_questions::TestDerivativeFormQuestions)
#include "tst_DerivativeFormQuestions.moc"
