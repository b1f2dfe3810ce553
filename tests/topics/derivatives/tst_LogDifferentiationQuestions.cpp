// Logarithmic differentiation's questions, seeded, a row per complexity and answer form: every answer
// row, y replaced by the function, is the numeric derivative of the function where it is real (x > 0
// for variable exponents); exactly one choice is right, none is blank, no two read or state alike; the
// binomials have no common factor and a positive leading coefficient, exponents and root indices are
// never reused, and no numerator factor follows a divisor. Then the single cases: stored records out
// of range, redraws that run out, the directions and the space after a question.
#include "TestMain.h"
#include "ChainAnswerChecks.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"
#include "ScriptedClock.h"

#include "MDifferentiationLogGenerator.h"
#include "MTopicOptions.h"

#include "CArchive.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ValueEquality.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

namespace log_differentiation_questions {

using G = MDifferentiationLogGenerator;
using namespace chain_answer_checks;

const char* const kForms[] = {"unsimplified", "simplified", "both"};

// The row with y replaced by f.
MExpression WithFunction(const MExpression& row, const MExpression& f)
{
    MExpression copy(row);
    copy.SubstituteVariable('y', f, 0);
    return copy;
}

// The power of ten that brings f's typical size near 1: a quotient of high powers can be 1e-10 at
// every point, below the slope check's absolute floor, where any row would pass.
MExpression TypicalScale(const MExpression& f, const std::vector<double>& points)
{
    std::vector<double> sizes;
    for (double p : points) {
        double y = 0;
        if (f.Evaluate(y, 'x', p) && std::isfinite(y) && y != 0)
            sizes.push_back(std::fabs(y));
    }
    if (sizes.empty())
        return MExpression(1);
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    const int n = int(std::lround(-std::log10(sizes[sizes.size() / 2])));
    return MExpression(10) ^ MExpression(n);
}

// What is wrong with the choices of a question on f: the right choice's rows, y replaced, are f's
// derivative; every other choice has a row that is not; no choice is blank or reads or states as another.
// Values are compared scaled to f's typical size.
QString LogChoiceFault(const MExpQuestion& q, const MExpression& shown, bool bothForms)
{
    const std::vector<double> points = RealPoints(shown, 'x');
    if (points.size() < 3)
        return QString("only %1 points where the function is real").arg(points.size());
    const MExpression scale = TypicalScale(shown, points);
    const MExpression f = scale * shown;
    const int n = q.GetAvailableChoices();
    if (q.GetCorrectChoice() < 0 || q.GetCorrectChoice() >= n)
        return QString("the correct choice %1 is not among the %2 available").arg(q.GetCorrectChoice()).arg(n);
    std::vector<MExpression> last;
    for (int i = 0; i < n; ++i) {
        const QString text = ChoiceChecks::ChoiceText(q, i);
        if (text.trimmed().isEmpty())
            return QString("choice %1 is blank").arg(i);
        MMathList choice;
        q.GetChoice(i, choice);
        const std::vector<MExpression> rows = StatedRows(choice);
        if (rows.empty() || rows.size() > (bothForms ? 2u : 1u))
            return QString("choice %1 has %2 rows").arg(i).arg(rows.size());
        bool right = true;
        QString why;
        for (const MExpression& r : rows)
            right = right && IsSlopeAt(scale * WithFunction(r, shown), f, 'x', points,
                                       i == q.GetCorrectChoice() ? &why : nullptr);
        if (right != (i == q.GetCorrectChoice()))
            return QString("choice %1 (%2) %3 %4").arg(i).arg(text, right ? "is right but not marked" : "is marked correct but wrong", why);
        last.push_back(scale * WithFunction(rows.back(), shown));
        for (int j = 0; j < i; ++j) {
            if (text == ChoiceChecks::ChoiceText(q, j))
                return QString("choices %1 and %2 read %3").arg(j).arg(i).arg(text);
            if (ChoiceChecks::SameValue(last[size_t(i)], last[size_t(j)]))
                return QString("choices %1 and %2 state one value: %3 and %4").arg(j).arg(i).arg(ChoiceChecks::ChoiceText(q, j), text);
        }
    }
    return QString();
}

class TestLogDifferentiationQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(52);
    }
    void logarithmic_data();
    void logarithmic();

    void storedRecordsOutOfRange();
    void tinyFunctionsAreRedrawn_data();
    void tinyFunctionsAreRedrawn();
    void redrawsRunOutAsInvalid();
    void directions();
    void spaceAfterAQuestion();
};

void TestLogDifferentiationQuestions::logarithmic_data()
{
    QTest::addColumn<int>("complexity");
    QTest::addColumn<int>("answers");
    for (int k = 0; k <= 5; ++k)
        for (int a = 0; a < 3; ++a)
            QTest::newRow(qPrintable(QString("complexity %1, %2").arg(k).arg(kForms[a]))) << k << a;
}

void TestLogDifferentiationQuestions::logarithmic()
{
    QFETCH(int, complexity);
    QFETCH(int, answers);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ComplexityField, complexity);
    o.SetInt(G::AnswersField, answers);
    for (int i = 0; i < PropertyCount(2); ++i) {
        const unsigned seed = 52501u + unsigned(complexity * 3 + answers) * 613u + unsigned(i) * 7919u;
        o.SetInt(G::QuestionTypeField, int(seed % 2));
        o.SetText(G::CoefficientSizeField, seed % 3 ? "5" : "10");
        o.SetText(G::ExponentSizeField, (seed / 3) % 2 ? "5" : "10");
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        // Simplified forms of products of two to four high powers: the until-stable pass runs on the
        // answer and on each of the four wrong choices.
        const double allowed = (complexity >= 2 && answers != 0 ? 3 : 1) * ChoiceChecks::kSlowSeconds;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question, allowed);
        QVERIFY(question);
        const QString where = QString("seed %1: %2").arg(seed).arg(question->GetQuestionText().GetString());
        QVERIFY2(!question->IsInvalid(), qPrintable(where));
        MExpression shown;
        QVERIFY2(ShownFunction(*question, shown), qPrintable(where));
        QVERIFY2(shown.IsIdentical(set.LastFunction()), qPrintable(where));
        const QString fault = LogChoiceFault(*question, shown, answers == 2);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));

        const int kind = set.LastKind();
        QVERIFY2(complexity == 5 ? kind >= 0 && kind <= 4 : kind == complexity, qPrintable(where));
        const std::vector<G::Factor>& factors = set.LastFactors();
        QCOMPARE(int(factors.size()), kind <= 1 ? 1 : kind);
        const int c = int(o.LeadingNumber(G::CoefficientSizeField));
        const int e = int(o.LeadingNumber(G::ExponentSizeField));
        std::set<int> exponents, indices;
        bool divided = false;
        for (size_t j = 0; j < factors.size(); ++j) {
            const G::Factor& f = factors[j];
            if (kind == 0) {
                QVERIFY2(f.base.IsIdentical(MExpression("x")), qPrintable(where));
            } else {
                const QString inner = InnerFault(f.base, 'x', 2, 1, e, 1, c, c);
                QVERIFY2(inner.isEmpty(), qPrintable(where + ": " + inner));
            }
            if (f.root) {
                QVERIFY2(kind == 1 || kind == 2, qPrintable(where));
                QVERIFY2(f.number == 2 || f.number == 3, qPrintable(where));
                QVERIFY2(indices.insert(f.number).second, qPrintable(where + ": a root index again"));
            } else {
                QVERIFY2(f.number >= 2 && f.number <= e, qPrintable(where));
                QVERIFY2(exponents.insert(f.number).second, qPrintable(where + ": an exponent again"));
            }
            QVERIFY2(j > 0 || !f.divisor, qPrintable(where));
            QVERIFY2(f.divisor || !divided, qPrintable(where + ": a numerator factor after a divisor"));
            divided = divided || f.divisor;
        }
    }
}

void TestLogDifferentiationQuestions::tinyFunctionsAreRedrawn_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("answers");
    for (unsigned seed : {63u, 80u})
        for (int a = 1; a < 3; ++a)
            QTest::newRow(qPrintable(QString("seed %1, %2").arg(seed).arg(kForms[a]))) << seed << a;
}

void TestLogDifferentiationQuestions::tinyFunctionsAreRedrawn()
{
    // These seeds first draw a quotient of high powers below 1e-9 at every sample point, where y times
    // any sum agrees in value with the answer: no wrong choice could be placed and the question was dropped.
    QFETCH(unsigned, seed);
    QFETCH(int, answers);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ComplexityField, 4);
    o.SetInt(G::AnswersField, answers);
    o.SetInt(G::QuestionTypeField, 0);
    o.SetText(G::CoefficientSizeField, "5");
    o.SetText(G::ExponentSizeField, "10");
    std::srand(seed);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(set, seed, q, question, 3 * ChoiceChecks::kSlowSeconds);
    QVERIFY(question);
    const QString where = QString::fromUtf8(question->GetQuestionText().GetString());
    QVERIFY2(!question->IsInvalid(), qPrintable(where));
    QVERIFY2(!HaveEqualValues(set.LastFunction(), MExpression(0)), qPrintable(where));
}

void TestLogDifferentiationQuestions::storedRecordsOutOfRange()
{
    // A complexity of 7 and sizes no combo box offers are repaired on load; the questions then end.
    MTopicRecord stored(G::Fields());
    stored.SetInt(G::ComplexityField, 7);
    stored.SetInt(G::AnswersField, 9);
    stored.SetText(G::ExponentSizeField, "2");
    stored.SetText(G::CoefficientSizeField, "");
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive out(&buffer, ArchiveStore);
        stored.Store(out);
    }
    MTopicRecord o(G::Fields());
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive in(&buffer, ArchiveLoad);
        o.Load(in);
    }
    QCOMPARE(o.Int(G::ComplexityField), 0);
    QCOMPARE(o.Int(G::AnswersField), 0);
    QCOMPARE(o.Text(G::ExponentSizeField), CString("5"));
    QCOMPARE(o.Text(G::CoefficientSizeField), CString("5"));
    // Made in memory, the same values still give sound questions: four factors need four exponents.
    G memory;
    MTopicRecord& m = memory.TopicOptions()->m_settings;
    m.SetInt(G::ComplexityField, 4);
    m.SetText(G::ExponentSizeField, "2");
    m.SetText(G::CoefficientSizeField, "");
    for (unsigned seed = 0; seed < 4; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(memory, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
    }
}

void TestLogDifferentiationQuestions::redrawsRunOutAsInvalid()
{
    // A clock that moves a second at every reading: the set's 3 s budget is spent at once, and its search
    // ends at the attempt limit, after the same attempts in every run.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 1000);
    G set;
    set.SetRedrawBound(0);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(set, 3, q, question);
    QVERIFY(question);
    QVERIFY(question->IsInvalid());
    QVERIFY(set.GenerateQuestions(2, false, true) < 2);
    set.SetRedrawBound(200);
    QCOMPARE(set.GenerateQuestions(2, false, true), 2);
}

void TestLogDifferentiationQuestions::directions()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    CheckDirections(set, "Use logarithmic differentiation to differentiate each function with respect to [x].",
                    "Differentiation - Logarithmic");
    for (int k : {3, 4, 5}) {
        o.SetInt(G::ComplexityField, k);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()),
                 QString("Use logarithmic differentiation to differentiate each function with respect to [x]."
                         "  You do not need to simplify or substitute for [y]."));
    }
}

void TestLogDifferentiationQuestions::spaceAfterAQuestion()
{
    // Free response: the answer's height and 1000 twips; multiple choice: 400.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::AnswersField, 2);
    o.SetInt(G::ComplexityField, 2);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(set, 8, q, question);
    QVERIFY(question);
    MMathList answer;
    question->GetChoice(question->GetCorrectChoice(), answer);
    QCOMPARE(set.GetSpacePerQuestion(), int(answer.Measure().Height()) + 1000);
    o.SetInt(G::QuestionTypeField, 1);
    ChoiceChecks::MakeQuestionWithin(set, 8, q, question);
    QCOMPARE(set.GetSpacePerQuestion(), 400);
}

} // namespace log_differentiation_questions

WS_TEST_MAIN(log_differentiation_questions::TestLogDifferentiationQuestions)
#include "tst_LogDifferentiationQuestions.moc"
