// The first fundamental theorem over seeded questions of each kind alone, with each graph option: the
// value by quadrature (over the pieces where the integrand is split), the interval in the window with
// no singular point, the answer stated with its decimal, one choice of the answer's value, the plane
// and its shadings; the question row as the kind writes it; logarithmic values and their wrong values
// written as one logarithm.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "ExactValueChecks.h"
#include "KindsChecks.h"
#include "PropertyScale.h"

#include "MIntegrationFirstTheoremGenerator.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MIntegral.h"
#include "MPreferences.h"
#include "MTopicOptions.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace first_theorem_questions {

using G = MIntegrationFirstTheoremGenerator;
using namespace KindsChecks;

void TickOnly(MTopicRecord& o, int kind)
{
    for (int k = 0; k < IntegrandKindCount; ++k)
        o.SetInt(G::FirstKindField + MDefiniteIntegrandBuilder::KindField(k), k == kind);
}

class TestFirstTheoremQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void linearAloneUsesSmallCoefficients();
    void valueZeroTakesFallbackChoices();
    void wrongValuesDifferInValue();
    void logarithmicValuesAreOneLogarithm_data();
    void logarithmicValuesAreOneLogarithm();
};

void TestFirstTheoremQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestFirstTheoremQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("graphs");
    for (int kind = 0; kind < IntegrandKindCount; ++kind)
        for (int graphs = 0; graphs < 3; ++graphs)
            QTest::addRow("%s, %s", KindName(kind), graphs == 0 ? "no graph" : graphs == 1 ? "blank graph" : "function graph")
                << kind << graphs;
}

void TestFirstTheoremQuestions::seededQuestions()
{
    QFETCH(int, kind);
    QFETCH(int, graphs);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    TickOnly(o, kind);
    o.SetInt(G::BlankGraphField, graphs >= 1);
    o.SetInt(G::FunctionGraphField, graphs == 2);
    int invalid = 0;
    // Cubics, quartics and quintics are steep beyond ±2: their intervals sometimes run out, and the
    // set then draws again; every other kind finds one.
    const bool steep = kind == IntegrandCubic || kind == IntegrandQuartic || kind == IntegrandQuintic;
    const int count = PropertyCount(4) * (steep ? 3 : 1);
    for (int n = 0; n < count; ++n) {
        const unsigned seed = unsigned(kind * 10 + graphs) * 104729u + unsigned(n);
        std::srand(seed);
        o.SetInt(G::QuestionTypeField, n % 2);
        o.SetInt(G::VaryLettersField, (n / 2) % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        const MDefiniteIntegrand& w = set.LastWork();
        QCOMPARE(w.kind, kind);
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }

        double integral = 0;
        QString fault = IntegralFault(w, integral);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        fault = IntervalFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));

        // The question's integral, of f itself or of f(x), with the bounds a and b.
        const MMathList asked = question->GetQuestionList();
        const MMathList* row = QuestionRow(asked);
        QVERIFY2(row, qPrintable(at));
        const MIntegral* shown = DefiniteChecks::IntegralIn(*row);
        QVERIFY2(shown && shown->GetIntegrand(), qPrintable(at));
        double lower = 0, upper = 0;
        QVERIFY(DefiniteChecks::BoundOf(shown->GetLowerRow(), lower) && DefiniteChecks::BoundOf(shown->GetUpperRow(), upper));
        QVERIFY2(lower == ValueOf(w.a) && upper == ValueOf(w.b), qPrintable(at));
        if (w.Piecewise()) {
            QVERIFY2(shown->GetIntegrand()->IsEqual(MDefiniteIntegrandBuilder::FunctionOf(set.LastLetter(), w.x)),
                     qPrintable(at));
            QVERIFY2(row->GetCount() >= 5 && *row->GetAt(1)->GetText() == ", " && *row->GetAt(3)->GetText() == " = ",
                     qPrintable(at));
        } else {
            // The integrand shown is the one integrated above (split at its kinks there).
            QVERIFY2(shown->GetIntegrand()->IsEqual(w.f), qPrintable(at));
            QCOMPARE(row->GetCount(), 1);
        }

        // The answer states V with its decimal; it alone of the choices has V's value.
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        double stated = 0;
        QVERIFY2(DefiniteChecks::StatedNumber(answer, stated) && DefiniteChecks::SameNumber(stated, integral),
                 qPrintable(at));
        QVERIFY2(DefiniteChecks::DecimalAgrees(answer), qPrintable(at));
        const auto isRight = [&](const MMathList& choice) {
            double v = 0;
            return DefiniteChecks::StatedNumber(choice, v) && DefiniteChecks::SameNumber(v, integral);
        };
        for (int i = 0; i < question->GetAvailableChoices(); ++i) {
            MMathList choice;
            question->GetChoice(i, choice);
            QVERIFY2(DefiniteChecks::DecimalAgrees(choice), qPrintable(at));
        }
        fault = ChoiceChecks::ChoiceFault(*question, isRight);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));

        // The plane: −4 to 4 for the trigonometric kind, else −8 to 8; one shading, two for the pieces.
        QCOMPARE(question->GetShape() != nullptr, graphs >= 1);
        QCOMPARE(question->GetAnswerShape() != nullptr, graphs == 1);
        if (graphs) {
            auto* plane = const_cast<MGeometryGraph*>(dynamic_cast<const MGeometryGraph*>(question->GetShape()));
            QVERIFY(plane);
            int32_t window[4];
            plane->GetWindow(window[0], window[1], window[2], window[3]);
            const int size = kind == IntegrandTrig ? 4 : 8;
            QCOMPARE(QVector<int>({window[0], window[1], window[2], window[3]}), QVector<int>({-size, size, -size, size}));
            const MGeometryGraph* drawn = set.LastGraph();
            QVERIFY(drawn == (graphs == 2 ? question->GetShape() : question->GetAnswerShape()));
            QVERIFY2(ShadingCount(*drawn) == (w.Piecewise() ? 2 : 1), qPrintable(at));
            if (graphs == 1)
                QCOMPARE(ShadingCount(*plane), 0);
            QVERIFY(question->IsShapeAlwaysShown());
        }
    }
    // A narrow window (a steep parabola whose vertex sits near its edge, a cube root that leaves it
    // fast) leaves few integer ends, and the second integrand can be as narrow: one question in some
    // hundreds is given up, and the set draws again.
    if (steep)
        QVERIFY2(invalid < count, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
    else
        QVERIFY2(invalid <= count / 100, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
}

void TestFirstTheoremQuestions::linearAloneUsesSmallCoefficients()
{
    G set;
    TickOnly(set.TopicOptions()->m_settings, IntegrandLinear);
    for (int n = 0; n < PropertyCount(40); ++n) {
        std::srand(unsigned(900 + n));
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
        const MDefiniteIntegrand& w = set.LastWork();
        const RealFunction f = FunctionOf(w.f);
        double f0 = 0, f1 = 0;
        QVERIFY(f(0, f0) && f(1, f1));
        const double m = f1 - f0;
        QVERIFY2(m == -2 || m == -1 || m == 1 || m == 2, qPrintable(QString("slope %1").arg(m)));
        QVERIFY2(f0 == 0 || f0 == -2 || f0 == -1 || f0 == 1 || f0 == 2, qPrintable(QString("constant %1").arg(f0)));
    }
}

void TestFirstTheoremQuestions::valueZeroTakesFallbackChoices()
{
    // An odd integrand over an interval symmetric about 0 integrates to 0: the wrong values are then
    // the fallback's non-zero integers from −3 to 3 and their halves.
    G set;
    TickOnly(set.TopicOptions()->m_settings, IntegrandLinear);
    int zeros = 0;
    for (int n = 0; n < 3000 && zeros < 3; ++n) {
        std::srand(unsigned(5000 + n));
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question && !question->IsInvalid());
        if (std::fabs(ValueOf(set.LastWork().V)) > 1e-12)
            continue;
        ++zeros;
        for (int i = 0; i < question->GetAvailableChoices(); ++i) {
            if (i == question->GetCorrectChoice())
                continue;
            MMathList choice;
            question->GetChoice(i, choice);
            double v = 0;
            QVERIFY(DefiniteChecks::StatedNumber(choice, v));
            QVERIFY2(v != 0 && std::fabs(v) <= 3 && std::fabs(2 * v - std::round(2 * v)) < 1e-12,
                     qPrintable(QString("wrong value %1").arg(v)));
        }
        QVERIFY(ChoiceChecks::ChoiceFault(*question).isEmpty());
    }
    QVERIFY(zeros > 0);
}

void TestFirstTheoremQuestions::wrongValuesDifferInValue()
{
    // Past the 25th draw, and beside a value of 0, the wrong values are small integers and halves, so
    // they repeat; a value given once is not given again for the question, however it is written.
    class Probe : public G
    {
    public:
        using G::NextWrongChoice;
        using G::StartChoiceValues;
    };
    Probe set;
    set.StartChoiceValues(0);
    std::srand(11);
    std::vector<double> given;
    for (int counter = 26; counter < 226; ++counter) {
        MMathList candidate;
        QVERIFY(set.NextWrongChoice(counter, candidate));
        double value = 0;
        if (candidate.GetCount() == 0 || !DefiniteChecks::StatedNumber(candidate, value))
            continue;
        for (double earlier : given)
            QVERIFY2(std::fabs(earlier - value) > 1e-9, qPrintable(QString("%1 given twice").arg(value)));
        given.push_back(value);
    }
    QVERIFY2(given.size() >= 6, qPrintable(QString::number(given.size())));
}

void TestFirstTheoremQuestions::logarithmicValuesAreOneLogarithm_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : {int(IntegrandRationalLn), int(IntegrandRationalLnSubs)})
        QTest::addRow("%s", KindName(kind)) << kind;
}

void TestFirstTheoremQuestions::logarithmicValuesAreOneLogarithm()
{
    // ln|x| from −4 to −2 is ln 2 − ln 4, which is −ln 2; the value ln 3 − ln 2 perturbed reads ln 12 −
    // ln 2, which is ln 6, or ln 5 + ln 7, which is ln 35.
    QFETCH(int, kind);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    TickOnly(o, kind);
    o.SetInt(G::QuestionTypeField, 1);
    const QString standing = ExactValueChecks::FirstStandingOverSeeds(set, 7000u, PropertyCount(30));
    QVERIFY2(standing.isEmpty(), qPrintable(standing));
}

} // namespace first_theorem_questions

WS_TEST_MAIN(first_theorem_questions::TestFirstTheoremQuestions)
#include "tst_FirstTheoremQuestions.moc"
