// The definition of the derivative's questions, seeded, for every function kind alone and every preset,
// each notation and question type: the answer is the central-difference derivative of the shown
// function, to which the difference quotient tends as h shrinks; a root's derivative shows a radical;
// the choices hold exactly one right answer. Then the rules of single cases: the kinds drawn, the
// empty kind list of a stored record, the answer space, the directions and the bounded codes.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "RuleAnswerChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationDefinitionGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace definition_questions {

using G = MDifferentiationDefinitionGenerator;
using namespace rule_answer_checks;

const int kKindFields[] = {G::LinearField, G::SquareField, G::FullQuadraticField, G::SquareRootField,
                           G::RationalField};
const char* const kKindNames[] = {"linear", "ax^2+c", "ax^2+bx+c", "square root", "rational"};
// Wide enough for a radicand a x + b, |b| <= 5, to be positive at three of them at least.
const std::vector<double> kSamples = {-9.2, -7.9, -6.6, -5.3, -3.9, -2.7, -1.9, -1.1, -0.35, 0.45, 1.3, 2.1, 2.9, 3.6, 4.8, 6.2, 7.4, 8.6, 9.7};

void OnlyKind(MTopicRecord& o, int field)
{
    for (int f : kKindFields)
        o.SetInt(f, f == field);
}

// (f(x + h) - f(x)) / h for h = 1e-3 ... 1e-6 comes ever closer to d at x, and ends within 1e-4 of it;
// false when f has no value there (the point is then no sample).
bool QuotientsTendTo(const RealFunction& f, double x, double d, QString& why)
{
    double fx = 0;
    if (!f(x, fx))
        return false;
    double previous = HUGE_VAL;
    for (int k = 3; k <= 6; ++k) {
        const double h = std::pow(10.0, -k);
        double fh = 0;
        if (!f(x + h, fh))
            return false;
        const double error = std::fabs((fh - fx) / h - d);
        // Rounding in f(x + h) - f(x) grows as h shrinks; it stays below this.
        const double rounding = 8 * 2.3e-16 * std::max(1.0, std::fabs(fx)) / h;
        if (error > previous + rounding) {
            why = QString("at %1 the quotient moves away: %2 after %3 (h = %4)").arg(x).arg(error).arg(previous).arg(h);
            return false;
        }
        previous = error;
    }
    if (previous > 1e-4 * std::max(1.0, std::fabs(d))) {
        why = QString("at %1 the quotient with h = 1e-6 is %2 away from %3").arg(x).arg(previous).arg(d);
        return false;
    }
    return true;
}

// The answer's value agrees with the central difference (h = 1e-5) of f and with the limit of the
// difference quotients at three sample points at least.
bool MatchesTheDefinition(const MExpression& stated, const MExpression& f, char x, QString& why)
{
    const RealFunction fx = FunctionIn(f, x), dx = FunctionIn(stated, x);
    int compared = 0;
    for (double t : kSamples) {
        double central = 0, value = 0, noise = 0, converged = 0;
        // Beside a pole or the radicand's 0 the differences do not settle: no sample there.
        if (!CentralDerivative(fx, t, 1e-5, central) || !dx(t, value) || !ConvergedDerivative(fx, t, 1, converged, noise))
            continue;
        if (std::fabs(value - central) > 1e-5 * std::max(1.0, std::fabs(central))) {
            why = QString("at %1 the answer gives %2, the central difference %3").arg(t).arg(value).arg(central);
            return false;
        }
        if (!QuotientsTendTo(fx, t, value, why)) {
            if (!why.isEmpty())
                return false;
            continue;
        }
        ++compared;
    }
    if (compared < 3)
        why = QString("only %1 points to compare").arg(compared);
    return compared >= 3;
}

// A power whose exponent is not a whole number somewhere in the tree.
bool HasFractionalPower(const MExpression& e)
{
    if (e.GetNodeType() == NodePower && e.GetChildCount() == 2) {
        const MExpression* exponent = e.GetChild(1);
        int n = 0;
        if (exponent && !exponent->GetIntegerConstant(n))
            return true;
    }
    for (int i = 0; i < e.GetChildCount(); ++i) {
        if (e.GetChild(i) && HasFractionalPower(*e.GetChild(i)))
            return true;
    }
    return false;
}

class TestDefinitionQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersAreTheDerivative_data();
    void answersAreTheDerivative();
    void hardDrawsItsThreeKinds();
    void noKindStoredGivesLines();
    void spaceFollowsTheAnswer();
    void directions_data();
    void directions();
    void codesAbove399EndTheCandidates();
};

void TestDefinitionQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestDefinitionQuestions::answersAreTheDerivative_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("preset");
    for (int k = 0; k < 5; ++k)
        QTest::addRow("%s", kKindNames[k]) << k << QString();
    for (const char* preset : {"easy", "medium", "hard"})
        QTest::addRow("%s", preset) << -1 << QString(preset);
}

void TestDefinitionQuestions::answersAreTheDerivative()
{
    QFETCH(int, kind);
    QFETCH(QString, preset);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& o = d->m_settings;
    if (kind >= 0)
        OnlyKind(o, kKindFields[kind]);
    else if (preset == "easy")
        d->setEasyOptions();
    else if (preset == "medium")
        d->setMediumOptions();
    else
        d->setHardOptions();
    const CaseFields fields{G::NotationField, G::QuestionTypeField, G::VaryLettersField};
    const unsigned first = unsigned(1000 * (kind + 2) + 100 * preset.size());
    ForSeededQuestions(set, fields, first, PropertyCount(20), [&](MExpQuestion& question, const QString& where) {
        MExpression f;
        QVERIFY2(ShownFunction(question, f), qPrintable(where));
        QVERIFY(f.IsEqual(set.LastFunction()));
        const char x = f.SoleVariable();
        QVERIFY2(x != 0, qPrintable(where));
        if (kind >= 0)
            QCOMPARE(set.LastKind(), kind);

        MMathList answer;
        question.GetChoice(question.GetCorrectChoice(), answer);
        const MExpression* stated = ChoiceChecks::StatedValue(answer);
        QVERIFY2(stated, qPrintable(where));
        QString why;
        QVERIFY2(MatchesTheDefinition(*stated, f, x, why), qPrintable(where + ": " + why));
        if (set.LastKind() == G::SquareRoot) {
            QVERIFY2(stated->ContainsRoot() && !HasFractionalPower(*stated),
                     qPrintable(where + ": " + question.GetChoiceText(question.GetCorrectChoice()).GetString()));
        }
        // Free response carries the four wrong choices too.
        QCOMPARE(question.GetAvailableChoices(), 5);
        const QString fault = ChoiceChecks::ChoiceFault(question, [&](const MMathList& row) {
            const MExpression* value = ChoiceChecks::StatedValue(row);
            return value && IsDerivative(*value, f, x, 1, nullptr, kSamples);
        });
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
    });
}

void TestDefinitionQuestions::hardDrawsItsThreeKinds()
{
    G set;
    set.TopicOptions()->setHardOptions();
    std::set<int> kinds;
    std::srand(5);
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        kinds.insert(set.LastKind());
    }
    QCOMPARE(kinds, (std::set<int>{G::FullQuadratic, G::SquareRoot, G::Rational}));
}

void TestDefinitionQuestions::noKindStoredGivesLines()
{
    ReadableLog log;
    G model;
    MTopicRecord r = model.m_settings;
    for (int f : kKindFields)
        r.SetInt(f, 0);
    const QByteArray all = StoredSet(model);
    const QByteArray record = Store([&](CArchive& ar) { model.m_settings.Store(ar); });
    auto set = LoadedSet<G>(all.left(all.size() - record.size()) + Store([&](CArchive& ar) { r.Store(ar); }));
    QCOMPARE(set->m_settings.Int(G::LinearField), 1);
    QVERIFY2(log.Text().contains("linear 0 becomes 1"), qPrintable(log.Text()));
    // A copy with no kind at all (as the question routine may still see) draws lines.
    for (int f : kKindFields)
        set->TopicOptions()->m_settings.SetInt(f, 0);
    std::srand(3);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        QCOMPARE(set->LastKind(), int(G::Linear));
        QVERIFY(!q->IsInvalid());
    }
}

void TestDefinitionQuestions::spaceFollowsTheAnswer()
{
    // The space after a free-response question is its answer's height and 1000: in function notation
    // a quotient's answer leaves more room than a line's.
    int32_t lineSpace = 0, quotientSpace = 0;
    for (int kind : {0, 4}) {
        G set;
        OnlyKind(set.m_settings, kKindFields[kind]);
        set.m_settings.SetInt(G::NotationField, 1);
        std::srand(9);
        QCOMPARE(set.GenerateQuestions(1, false, true), 1);
        const auto* q = dynamic_cast<const MExpQuestion*>(set.GetQuestionAt(0));
        QVERIFY(q);
        MMathList answer;
        q->GetChoice(q->GetCorrectChoice(), answer);
        QCOMPARE(q->GetSpaceAfter(), answer.Measure().Height() + 1000);
        QCOMPARE(set.GetSpacePerQuestion(), q->GetSpaceAfter());
        (kind == 0 ? lineSpace : quotientSpace) = q->GetSpaceAfter();
    }
    QVERIFY2(quotientSpace > lineSpace, qPrintable(QString("%1 after a quotient, %2 after a line").arg(quotientSpace).arg(lineSpace)));
    G set;
    set.m_settings.SetInt(G::QuestionTypeField, 1);
    QCOMPARE(set.GenerateQuestions(2, false, true), 2);
    QCOMPARE(set.GetSpacePerQuestion(), 400);
}

void TestDefinitionQuestions::directions_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("directions");
    QTest::newRow("x") << 0
                       << "Use the definition of the derivative to find the derivative of each function with respect "
                          "to [x].";
    QTest::newRow("varied letters") << 1
                                    << "Use the definition of the derivative to find the derivative of each function "
                                       "with respect to the given variable.";
}

void TestDefinitionQuestions::directions()
{
    QFETCH(int, letters);
    QFETCH(QString, directions);
    G set;
    set.TopicOptions()->m_settings.SetInt(G::VaryLettersField, letters);
    std::srand(2);
    CheckDirections(set, directions, "Differentiation - Definition of the Derivative");
    // The question shows the function alone; the answer is the derivative equation.
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(static_cast<MExpQuestion*>(q.get())->GetQuestionList().GetCount(), 1);
}

// Reaches the topic's wrong-choice candidates.
struct CandidateProbe : G
{
    using G::MakeQuestion;
    using G::NextWrongChoice;
};

void TestDefinitionQuestions::codesAbove399EndTheCandidates()
{
    CandidateProbe set;
    std::srand(6);
    MExpQuestion question;
    MTopicDraft draft;
    QVERIFY(set.MakeQuestion(question, draft));
    QCOMPARE(draft.firstCounter, 301);
    MMathList candidate;
    QVERIFY(set.NextWrongChoice(399, candidate));
    QVERIFY(!set.NextWrongChoice(400, candidate));
}

} // namespace definition_questions

WS_TEST_MAIN(definition_questions::TestDefinitionQuestions)
#include "tst_DefinitionQuestions.moc"
