// The logarithmic rule and exponentials, seeded, for every form alone, both sizes and both letter
// settings: every choice checked numerically. Then the rules of single cases: the ranges of a and b,
// the shapes of the integrands, the wrong shapes with a = 1, the bound on the other base.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "TopicChecks.h"

#include "MIntegrationIndefiniteExpGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <set>

namespace integration_exp_questions {

using G = MIntegrationIndefiniteExpGenerator;

// Makes seeded questions on the logarithmic rule and exponentials and checks their choices, the
// drawn a and b, and the text of integrand and answer. A test ticks forms with SetForms, seeds
// rand, calls CreateQuestion and then asks the generator what it drew. Those Last... values belong
// to the latest question, so they have to be read before the next one is made. A form's place in
// this array is also the number LastForm() must report, so the order here cannot change freely.
const int kFormFields[] = {G::NegativeOneField, G::QuotientField, G::BaseEField, G::OtherBaseField};
// These label the data rows only, but they are indexed by the same number as kFormFields and must
// keep its order.
const char* const kFormNames[] = {"negative one exponent", "a/x", "base e", "other base"};

// Clears all four forms before ticking the given ones, so the result does not depend on the
// defaults. An empty list leaves no form ticked.
void SetForms(MTopicRecord& o, std::initializer_list<int> fields)
{
    for (int f : kFormFields)
        o.SetInt(f, 0);
    for (int f : fields)
        o.SetInt(f, 1);
}

// fromUtf8 copies the characters, so the result stays valid after the temporary text from ToText()
// is gone.
QString Text(const MExpression& e)
{
    return QString::fromUtf8(e.ToText().GetString());
}

class TestIntegrationExpQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyChoiceIsChecked_data();
    void everyChoiceIsChecked();
    void coefficientAndBase();
    void integrandShapes_data();
    void integrandShapes();
    void wrongShapesWithCoefficientOne();
    void noFormTickedGivesTheNegativeOneExponent();
};

// No seed is set here, unlike the preferences: the tests choose their own seed for the questions
// they make.
void TestIntegrationExpQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

// Four forms, two sizes and two letter settings give 16 rows. The form is passed as an index, not
// as a field number.
void TestIntegrationExpQuestions::everyChoiceIsChecked_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("letters");
    for (int k = 0; k < 4; ++k) {
        for (const char* size : {"5", "10"}) {
            for (int letters : {0, 1})
                QTest::addRow("%s, size %s%s", kFormNames[k], size, letters ? ", varied letters" : "")
                    << k << QString(size) << letters;
        }
    }
}

void TestIntegrationExpQuestions::everyChoiceIsChecked()
{
    QFETCH(int, form);
    QFETCH(QString, size);
    QFETCH(int, letters);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetForms(o, {kFormFields[form]});
    o.SetText(G::NumberSizeField, CString(size.toUtf8().constData()));
    o.SetInt(G::VaryLettersField, letters);
    for (int type : {0, 1}) {
        o.SetInt(G::QuestionTypeField, type);
        // The sum gives each combination its own starting seed: form 2, size 10, varied letters
        // and multiple choice give 200 + 100 + 5 + 1 = 306.
        AntiderivativeChecks::CheckSeededQuestions(
            set, unsigned(100 * form + 10 * size.toInt() + 5 * letters + type), PropertyCount(6),
            type ? "multiple choice" : "free response", [&](const MExpQuestion& q, const QString& where) {
                QCOMPARE(set.LastForm(), form);
                MExpression f;
                char x = 0;
                QVERIFY(AntiderivativeChecks::QuestionIntegral(q, f, x));
                // With varied letters off the variable has to be x; with them on, any letter is
                // accepted here.
                QVERIFY2(letters || x == 'x', qPrintable(where));
                QCOMPARE(q.GetSignature(0), 632);
                // The signature carries the hashes of both answer and integrand, compared with the
                // work the generator kept for this same question.
                QCOMPARE(q.GetSignature(1), set.LastWork().answer.HashCode());
                QCOMPARE(q.GetSignature(2), set.LastWork().integrand.HashCode());
            });
        // A failed check inside the lambda returns from the lambda only. Without this test the
        // loop would go on to the next question type after a failure.
        if (QTest::currentTestFailed())
            return;
    }
}

// The number size is not set here, so the ranges checked are those of the topic's default size.
void TestIntegrationExpQuestions::coefficientAndBase()
{
    // With N = 5: a one of ±1 .. ±5, b one of 2 .. 5 and never a.
    G set;
    // Only the other base form is ticked, so every answer must be a quotient, as checked below.
    SetForms(set.TopicOptions()->m_settings, {G::OtherBaseField});
    std::set<int> as, bs;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const int a = set.LastCoefficient(), b = set.LastBase();
        QVERIFY(a != 0 && a >= -5 && a <= 5);
        QVERIFY(b >= 2 && b <= 5);
        QVERIFY(a != b);
        as.insert(a);
        bs.insert(b);
        // The answer is a quotient by ln b.
        QCOMPARE(set.LastWork().answer.GetNodeType(), int(NodeQuotient));
    }
    // Five sizes with two signs make ten values. Together with the set of bases this shows that
    // the whole range is reached, not just that nothing falls outside it.
    QCOMPARE(int(as.size()), 10);
    QCOMPARE(bs, (std::set<int>{2, 3, 4, 5}));
}

// The texts are compared exactly, spaces and brackets included. In the last row the integral of -3
// · 4^x is -3 · 4^x / ln 4, hence the quotient by log(e, 4).
void TestIntegrationExpQuestions::integrandShapes_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("integrand");
    QTest::addColumn<QString>("answer");
    // As built from the operators, never simplified (a = -3, b = 4).
    QTest::newRow("negative one exponent") << 0 << "-3 ((x) ^ ((-1 * 1)))" << "-3 * log(e, |x|)";
    QTest::newRow("a/x") << 1 << "-3 / x" << "-3 * log(e, |x|)";
    QTest::newRow("base e") << 2 << "-3 (e ^ x)" << "-3 (e ^ x)";
    QTest::newRow("other base") << 3 << "-3 (4 ^ x)" << "(-3 (4 ^ x)) / log(e, 4)";
}

// a and b cannot be set directly, so the test tries seeds until the wanted pair is drawn, checks
// that one question and stops.
void TestIntegrationExpQuestions::integrandShapes()
{
    QFETCH(int, form);
    QFETCH(QString, integrand);
    QFETCH(QString, answer);
    G set;
    SetForms(set.TopicOptions()->m_settings, {kFormFields[form]});
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        // The base is compared for every form, also for those whose text shows no b, so the
        // generator has to draw one even there.
        if (set.LastCoefficient() != -3 || set.LastBase() != 4)
            continue;
        QCOMPARE(Text(set.LastWork().integrand), integrand);
        QCOMPARE(Text(set.LastWork().answer), answer);
        return;
    }
    // Reached only if no seed gave the pair. Without it the row would pass with nothing compared.
    QFAIL("no question with a = -3 and b = 4");
}

void TestIntegrationExpQuestions::wrongShapesWithCoefficientOne()
{
    // With a = 1, ln|x| and e^x would repeat a·ln|x| and a·e^x: 2 ln|x| and 2 e^x stand in.
    G set;
    SetForms(set.TopicOptions()->m_settings, {G::NegativeOneField, G::QuotientField, G::BaseEField, G::OtherBaseField});
    int seen = 0;
    // Stops after ten questions with a = 1. With ten possible values of a, about 40 of 400 seeds
    // should give one.
    for (unsigned seed = 1; seed <= 400 && seen < 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        if (set.LastCoefficient() != 1)
            continue;
        ++seen;
        auto* question = static_cast<MExpQuestion*>(q.get());
        QVERIFY(AntiderivativeChecks::AntiderivativeFault(*question).isEmpty());
        for (int i = 0; i < 5; ++i) {
            MMathList row;
            question->GetChoice(i, row);
            MExpression F;
            QVERIFY(AntiderivativeChecks::ChoiceAntiderivative(row, F));
            const QString t = Text(F);
            QVERIFY2(t != "ln(|x|)" && t != "((e) ^ (x))", qPrintable(t));
        }
    }
    // Makes sure the loop ended because it found ten such questions, not because it ran out of
    // seeds.
    QCOMPARE(seen, 10);
}

// Clicks in the dialog keep at least one form ticked, so the empty state is written straight into
// the settings and then taken through StoredSet and LoadedSet.
void TestIntegrationExpQuestions::noFormTickedGivesTheNegativeOneExponent()
{
    G model;
    SetForms(model.m_settings, {});
    auto set = LoadedSet<G>(StoredSet(model));
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        // Index 0 is the negative one exponent, the same form the dialog falls back to when the
        // last one is unticked.
        QCOMPARE(set->LastForm(), 0);
        QVERIFY(AntiderivativeChecks::AntiderivativeFault(*static_cast<MExpQuestion*>(q.get())).isEmpty());
    }
}

} // namespace integration_exp_questions

WS_TEST_MAIN(integration_exp_questions::TestIntegrationExpQuestions)
#include "tst_IntegrationExpQuestions.moc"
