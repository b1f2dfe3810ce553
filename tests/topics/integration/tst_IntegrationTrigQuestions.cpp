// The trigonometric antiderivatives, seeded, for every function alone in both forms, both sizes and
// both letter settings: every choice checked numerically in radians. Then the rules of single cases:
// the identity forms, the wrong shapes of basic and advanced functions, the shared coefficient.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "TopicChecks.h"

#include "MIntegrationIndefiniteTrigGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace integration_trig_questions {

using G = MIntegrationIndefiniteTrigGenerator;

// Makes seeded questions and compares their choices with a table of known antiderivatives, scaled
// by the coefficient the generator reports. One index from 0 to 9 ties everything together: the
// names here, the answer shapes, the option fields from CosField to CscField and LastFunction().
// Shapes are written in x, so choices in another letter are brought to x before they are compared.
// Each test sets its options in the topic's record, seeds, creates a question, and reads the Last…
// values before creating another.
const char* const kFunctionNames[] = {"cos", "sin", "sec^2", "csc cot", "sec tan", "csc^2", "tan", "cot", "sec", "csc"};
// The antiderivative of a times each function above is a times its shape here; the first six are the
// basic shapes.
const char* const kAnswerShapes[] = {"sin(x)",          "cos(x)",          "tan(x)",
                                     "csc(x)",          "sec(x)",          "cot(x)",
                                     "ln(abs(sec(x)))", "ln(abs(sin(x)))", "ln(abs(sec(x) + tan(x)))",
                                     "ln(abs(csc(x) - cot(x)))"};

// a times the shape, in the letter x.
MExpression Shape(int function, int a)
{
    // The index is not checked, so it must be 0 to 9. Shapes 0 to 5 hold no logarithm and 6 to 9
    // each hold one, which the later tests rely on.
    return MExpression(a) * MExpression(kAnswerShapes[function]);
}

// The antiderivative a choice states, in x whatever its letter.
MExpression StatedInX(const MMathList& row, char letter)
{
    MExpression F;
    // A row that cannot be read comes back as an illegal expression, because this function returns
    // a value and leaves the verdict to its caller.
    if (!AntiderivativeChecks::ChoiceAntiderivative(row, F))
        return MExpression(NodeIllegal, nullptr, nullptr);
    // The table knows only x, so 3 * sin(t) has to become 3 * sin(x) before it can match.
    if (letter != 'x')
        F.SubstituteVariable(letter, MExpression("x"), 0);
    return F;
}

void SetFunctions(MTopicRecord& o, std::initializer_list<int> fields)
{
    // The loop counts through the fields, so the ten must stay consecutive with cos first and csc
    // last. A field added between them would be cleared as well.
    for (int f = G::CosField; f <= G::CscField; ++f)
        o.SetInt(f, 0);
    for (int f : fields)
        o.SetInt(f, 1);
}

QString Text(const MExpression& e)
{
    return QString::fromUtf8(e.ToText().GetString());
}

class TestIntegrationTrigQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyChoiceIsChecked_data();
    void everyChoiceIsChecked();
    void sineWithThree();
    void identityForms_data();
    void identityForms();
    void wrongShapesOfBasicFunctions();
    void advancedFunctionsMixShapes();
};

void TestIntegrationTrigQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestIntegrationTrigQuestions::everyChoiceIsChecked_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("letters");
    // Ten functions, two sizes and two letter settings make 40 rows, and each row runs all three
    // identity settings.
    for (int k = 0; k < 10; ++k) {
        for (const char* size : {"5", "10"}) {
            for (int letters : {0, 1})
                QTest::addRow("%s, size %s%s", kFunctionNames[k], size, letters ? ", varied letters" : "")
                    << k << QString(size) << letters;
        }
    }
}

void TestIntegrationTrigQuestions::everyChoiceIsChecked()
{
    QFETCH(int, function);
    QFETCH(QString, size);
    QFETCH(int, letters);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetFunctions(o, {G::CosField + function});
    o.SetText(G::NumberSizeField, CString(size.toUtf8().constData()));
    o.SetInt(G::VaryLettersField, letters);
    for (int identity : {0, 1, 2}) {
        o.SetInt(G::IdentityField, identity);
        // Settings 0 and 2 run with question type 0 and setting 1 with type 1, so three passes
        // meet both types.
        o.SetInt(G::QuestionTypeField, identity % 2);
        AntiderivativeChecks::CheckSeededQuestions(
            set, unsigned(1000 * function + 10 * size.toInt() + 5 * letters + identity), PropertyCount(3),
            QString("identity %1").arg(identity), [&](const MExpQuestion& q, const QString& where) {
                QCOMPARE(set.LastFunction(), function);
                // Under setting 2 either form is right, so there is nothing to compare.
                if (identity < 2)
                    QCOMPARE(set.LastIdentity(), identity == 1);
                const int n = size.toInt();
                // The coefficient may be negative but not zero: size 5 allows -5 to 5 without 0. A
                // zero would make the integrand vanish.
                QVERIFY2(set.LastCoefficient() != 0 && std::abs(set.LastCoefficient()) <= n, qPrintable(where));
                // The marked choice is a times the shape of the function asked.
                MMathList marked;
                q.GetChoice(q.GetCorrectChoice(), marked);
                MExpression integrand;
                char letter = 0;
                QVERIFY(AntiderivativeChecks::QuestionIntegral(q, integrand, letter));
                const MExpression expected = Shape(function, set.LastCoefficient());
                // Starting at 1 keeps the test below from passing on a value that was never
                // written.
                double difference = 1;
                // Differing by a constant is not enough here; the constant must also be zero. A
                // marked choice of sin(x) + 2 would be a valid antiderivative of cos(x) and still
                // fail.
                QVERIFY2(AntiderivativeChecks::DifferByConstant(StatedInX(marked, letter), expected, 'x', difference)
                             && std::fabs(difference) < 1e-9,
                         qPrintable(where));
                QCOMPARE(q.GetSignature(0), 631);
                QCOMPARE(q.GetSignature(1), set.LastWork().answer.HashCode());
                QCOMPARE(q.GetSignature(2), set.LastWork().integrand.HashCode());
            });
        if (QTest::currentTestFailed())
            return;
    }
}

void TestIntegrationTrigQuestions::sineWithThree()
{
    G set;
    SetFunctions(set.TopicOptions()->m_settings, {G::SinField});
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        // The coefficient is drawn at random, so seeds are passed over until it is 3.
        if (set.LastCoefficient() != 3)
            continue;
        QCOMPARE(Text(set.LastWork().answer), QString("3 * cos(x)"));
        double value = 0;
        MExpression f(set.LastWork().integrand);
        // The integrand is evaluated on a copy set to radians, as 0.7 is meant in radians below.
        f.SetDisplayOption(AngleRadians);
        QVERIFY(f.Evaluate(value, 'x', 0.7));
        // The coefficient belongs to the answer, not the integrand. The derivative of 3 cos(x) is
        // -3 sin(x), about -1.933 at 0.7, so the sum has to cancel to zero.
        QVERIFY(std::fabs(value + 3 * std::sin(0.7)) < 1e-12);
        return;
    }
    QFAIL("no question with a = 3");
}

void TestIntegrationTrigQuestions::identityForms_data()
{
    QTest::addColumn<int>("identity");
    QTest::newRow("no problems: never a quotient") << 0;
    QTest::newRow("all problems: always a quotient") << 1;
    QTest::newRow("some problems: either") << 2;
}

void TestIntegrationTrigQuestions::identityForms()
{
    QFETCH(int, identity);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::IdentityField, identity);
    // All ten functions are ticked, so the rule on quotients is tried on whichever of them the
    // seeds draw.
    SetFunctions(o, {G::CosField, G::SinField, G::SecSquaredField, G::CscCotField, G::SecTanField, G::CscSquaredField,
                     G::TanField, G::CotField, G::SecField, G::CscField});
    int quotients = 0;
    const int count = 60;
    for (unsigned seed = 1; seed <= unsigned(count); ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const bool quotient = set.LastWork().integrand.ContainsNodeType(NodeQuotient);
        // The reported form has to agree with the integrand itself in every question, not only in
        // the totals.
        QCOMPARE(quotient, set.LastIdentity());
        quotients += quotient;
    }
    // Settings 0 and 1 allow no exception. For setting 2, between 11 and 49 of the 60 must be
    // quotients, a wide margin around half.
    if (identity == 0)
        QCOMPARE(quotients, 0);
    else if (identity == 1)
        QCOMPARE(quotients, count);
    else
        QVERIFY(quotients > 10 && quotients < count - 10);
}

void TestIntegrationTrigQuestions::wrongShapesOfBasicFunctions()
{
    // Basic functions only: no logarithm among the choices, and every choice carries the question's a.
    G set;
    // No option is set, so this rests on the defaults ticking basic functions only and keeping the
    // letter x, which is passed on as it is.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        for (int i = 0; i < 5; ++i) {
            MMathList row;
            question->GetChoice(i, row);
            MExpression F;
            QVERIFY(AntiderivativeChecks::ChoiceAntiderivative(row, F));
            QVERIFY2(!F.ContainsNodeType(NodeLog), qPrintable(Text(F)));
            // F / a is one of the six basic shapes.
            bool found = false;
            // The search ends at the first shape that fits. Each shape is scaled by the question's
            // own coefficient, sign included, so with a = 3 a choice of 2 * cos(x) matches
            // nothing.
            for (int shape = 0; shape < 6 && !found; ++shape) {
                double difference = 1;
                found = AntiderivativeChecks::DifferByConstant(F, Shape(shape, set.LastCoefficient()), 'x', difference)
                        && std::fabs(difference) < 1e-9;
            }
            QVERIFY2(found, qPrintable(Text(F)));
        }
    }
}

void TestIntegrationTrigQuestions::advancedFunctionsMixShapes()
{
    G set;
    SetFunctions(set.TopicOptions()->m_settings, {G::TanField, G::CotField, G::SecField, G::CscField});
    int logs = 0, plain = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        for (int i = 0; i < 5; ++i) {
            // The right answer to these four functions always holds a logarithm, so counting it
            // would hide a lack of logarithms among the wrong choices.
            if (i == question->GetCorrectChoice())
                continue;
            MMathList row;
            question->GetChoice(i, row);
            MExpression F;
            QVERIFY(AntiderivativeChecks::ChoiceAntiderivative(row, F));
            (F.ContainsNodeType(NodeLog) ? logs : plain) += 1;
        }
    }
    // The 160 wrong choices of 40 questions must include both kinds, so a logarithm alone does not
    // give the answer away.
    QVERIFY(logs > 0 && plain > 0);
}

} // namespace integration_trig_questions

WS_TEST_MAIN(integration_trig_questions::TestIntegrationTrigQuestions)
#include "tst_IntegrationTrigQuestions.moc"
