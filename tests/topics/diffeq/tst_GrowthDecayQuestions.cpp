// The growth and decay topic's questions, seeded, per valid pair and problem type in every answer form:
// the answer found again from the scenario's data by solving Q(t) = C e^(k t) numerically, the
// question's numbers read back as the data, the setup evaluating to the number, the five choices
// distinct at one decimal (in percent for rates) with exactly one correct and none blank, each call
// within the watchdog. Then the factors, the fallback of wrong choices, graphs, signature, spacing and
// a pair outside the nine.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DiffEqChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MDiffEqExpGrowthDecayGenerator.h"
#include "MTopicOptions.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace growth_decay_questions {

using G = MDiffEqExpGrowthDecayGenerator;

const int kPairs[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 0}, {2, 2}, {2, 4}, {3, 3}, {3, 4}};
const char* const kTypes[] = {"growth", "decay", "either"};
const char* const kForms[] = {"setup", "numeric", "both"};

double Value(const MExpression& e)
{
    double v = std::nan("");
    MExpression copy(e);
    return copy.Evaluate(v, 0, 0) ? v : std::nan("");
}

// The root of f on [a, b] by bisection (f changes sign there).
double Root(const std::function<double(double)>& f, double a, double b)
{
    double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2, fm = f(m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

// The answer of the pair from the data, found from the model Q(t) = C e^(k t) (a rate in percent).
double ModelAnswer(const MExpGrowthDecayData& d, int provide, int determine)
{
    const double C = d.current, K = Value(d.K), J = Value(d.J);
    auto Q = [&](double k, double t) { return C * std::exp(k * t); };
    // The rate the given data fix: k itself, the rate through the earlier quantity, or the factor K in t1.
    double k = d.k;
    if (provide == 2)
        k = Root([&](double r) { return Q(r, -d.t1) - d.earlier; }, -10, 10);
    if (provide == 3)
        k = Root([&](double r) { return std::exp(r * d.t1) - K; }, -10, 10);
    switch (determine) {
    case 0: return Q(k, d.t2);
    case 1: return Q(k, -d.t1);
    case 2: return Root([&](double t) { return Q(k, t) - d.later; }, 0, 1e4);
    case 3: return Root([&](double t) { return std::exp(k * t) - J; }, 0, 1e4);
    default: return std::fabs(k) * 100;
    }
}

// What a choice shows, as the number a student reads off it: the value of its expression (a rate's
// setup in percent), or of a bare number; NaN when it shows none.
double ShownValue(const MMathList& row, int form, bool rate)
{
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item)
            continue;
        if (item->GetType() == MathObjectExpression) {
            const MExpression& e = *item->GetExpression();
            const bool bare = row.GetCount() == 1 && e.IsInteger();
            return rate && form != G::NumericAnswers && !bare ? 100 * Value(e) : Value(e);
        }
        if (item->GetType() == MathObjectEquation || item->GetType() == MathObjectApproximation) {
            const auto* e = static_cast<const MEquation*>(item->GetPrintable());
            return rate ? 100 * Value(e->Left()) : Value(e->Left());
        }
    }
    return std::nan("");
}

QString Printed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// The numbers the question should show after its opening, in order.
QStringList ExpectedNumbers(const MExpGrowthDecayData& d, int provide, int determine)
{
    const int Q = d.quantityDecimals, T = d.timeDecimals, R = d.rateDecimals;
    const QString P = Printed(std::fabs(d.k) * 100, R), C = Printed(d.current + d.offset, Q);
    const QString earlier = Printed(d.earlier + d.offset, Q), later = Printed(d.later + d.offset, Q);
    const QString t1 = Printed(d.t1, T), t2 = Printed(d.t2, T);
    auto factor = [](const MExpression& f) {
        const QString word = QString::fromUtf8(MExpGrowthDecayScenario::FactorWord(f).GetString());
        return word.contains('/') ? word.split('/') : QStringList();
    };
    const bool growth = d.scenario < 10;
    QStringList n;
    switch (provide * 10 + determine) {
    case 0: n << P << C << t2; break;
    case 1: n << P << C << t1; break;
    case 2: n << P << C << later; break;
    case 13: n << P << factor(d.J); break;
    case 20: n << earlier << t1 << C << t2; break;
    case 22: n << earlier << t1 << C << later; break;
    case 24: n << earlier << t1 << C; break;
    case 33: n << t1 << factor(d.J); break;
    default: n << t1; break;
    }
    if (d.scenario == 10 && determine == 4)
        n << "1000";
    (void)growth;
    return n;
}

QStringList NumbersIn(const QString& text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression("\\d+(\\.\\d+)?").globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    return found;
}

QString QuestionFault(const G& set, const MExpQuestion& q, int provide, int determine, int form)
{
    const MExpGrowthDecayData& d = set.LastScenario();
    const bool decay = set.LastWasDecay();
    if ((d.scenario >= 10) != decay)
        return QString("scenario %1 for %2").arg(d.scenario).arg(decay ? "decay" : "growth");
    if (decay ? !d.K.IsEqual(MExpression(1) / MExpression(2)) : Value(d.K) < 2)
        return "K";
    if (Value(d.K) == 2 && Value(d.J) == 4)
        return "K 2 with J 4";
    if (Value(d.K) == 4 && Value(d.J) == 2)
        return "K 4 with J 2";
    if (provide == 3 && determine == 3 && d.K.IsEqual(d.J))
        return "K equals J";
    const bool rate = determine == 4, quantity = determine <= 1;
    const double offset = quantity ? d.offset : 0;

    // The answer from the data, within its rounding.
    const double model = ModelAnswer(d, provide, determine);
    const double value = set.LastAnswerValue();
    const int rounding = quantity ? d.quantityRounding : rate ? d.rateRounding : d.timeRounding;
    if (!(std::fabs(model - value) <= 0.05 + 1e-6 * std::max(1.0, std::fabs(model))))
        return QString("the answer %1, the model gives %2").arg(value).arg(model, 0, 'g', 10);
    // The setup evaluates to the number.
    const double setup = Value(set.LastAnswerExpression()) * (rate ? 100 : 1);
    if (!(std::fabs(setup - model) < 1e-6 * std::max(1.0, std::fabs(model))))
        return QString("the setup gives %1, the model %2").arg(setup).arg(model);

    // The question's numbers read back as the data.
    const QString text = QString::fromUtf8(q.GetQuestionText().GetString()).simplified();
    const QString opening = QString::fromUtf8(d.opening.GetString()).simplified();
    if (!text.startsWith(opening))
        return "the question does not open with its scenario";
    const QStringList numbers = NumbersIn(text.mid(opening.size()));
    const QStringList expected = ExpectedNumbers(d, provide, determine);
    if (numbers != expected)
        return QString("the question shows %1, the data %2").arg(numbers.join(' '), expected.join(' '));

    // The correct choice shows the answer (with the offset), in the form asked for, with its unit.
    MMathList right;
    q.GetChoice(q.GetCorrectChoice(), right);
    const double shown = ShownValue(right, form, rate);
    const double wanted = model + offset;
    const double tolerance = form == G::NumericAnswers ? 0.5 / rounding + 1e-9 : 1e-6 * std::max(1.0, wanted);
    if (!(std::fabs(shown - wanted) <= tolerance))
        return QString("the answer shows %1 (%2), %3 wanted").arg(shown).arg(ChoiceChecks::ChoiceText(q, q.GetCorrectChoice())).arg(wanted);
    const QString answerText = ChoiceChecks::ChoiceText(q, q.GetCorrectChoice());
    const QString unit = QString::fromUtf8((quantity ? d.quantityUnit : rate ? CString(" per") + d.timeUnit : d.timeUnit).GetString());
    if (!unit.isEmpty() && !answerText.endsWith(unit.trimmed()))
        return QString("the answer %1 lacks its unit %2").arg(answerText, unit);

    // Five choices, distinct at one decimal as the student reads them, none blank, one correct.
    if (q.GetAvailableChoices() != 5)
        return QString("%1 choices").arg(q.GetAvailableChoices());
    std::vector<double> tenths;
    for (int i = 0; i < 5; ++i) {
        MMathList row;
        q.GetChoice(i, row);
        const double v = ShownValue(row, form, rate);
        if (!std::isfinite(v))
            return QString("choice %1 (%2) shows no number").arg(i).arg(ChoiceChecks::ChoiceText(q, i));
        const double tenth = std::round(v * 10);
        for (double t : tenths) {
            if (t == tenth)
                return QString("choice %1 (%2) reads as an earlier one at one decimal").arg(i).arg(ChoiceChecks::ChoiceText(q, i));
        }
        tenths.push_back(tenth);
        if (i != q.GetCorrectChoice() && std::fabs(v - wanted) < 0.05)
            return QString("choice %1 is right too: %2 shows %3, wanted %4, answer %5")
                .arg(i)
                .arg(ChoiceChecks::ChoiceText(q, i))
                .arg(v, 0, 'g', 10)
                .arg(wanted, 0, 'g', 10)
                .arg(answerText);
    }
    return ChoiceChecks::ChoiceFault(q);
}

class TestGrowthDecayQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersFromTheData_data();
    void answersFromTheData();
    void wrongFormulaNearTheAnswerIsRefused();
    void fixedDataThroughTheHook();
    void everyAttemptCountsTowardTheFallback();
    void fallbackNumbersDifferFromEveryShownValue();
    void graphs_data();
    void graphs();
    void signatureAndSpacing();
    void pairOutsideTheNineIsRefused();
    void directions();
    void exhaustedQuestionIsInvalid();
};

void TestGrowthDecayQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestGrowthDecayQuestions::answersFromTheData_data()
{
    QTest::addColumn<int>("provide");
    QTest::addColumn<int>("determine");
    QTest::addColumn<int>("type");
    for (const auto& pair : kPairs) {
        for (int t = 0; t < 3; ++t)
            QTest::addRow("(%d,%d) %s", pair[0], pair[1], kTypes[t]) << pair[0] << pair[1] << t;
    }
}

// Coffee cooling from 79.9 to 72.2 °C in 3 minutes, 27 minutes on: the answer is 35.13 °C, and a
// wrong formula (the times and differences swapped) gives 35.17, which reads as right.
void TestGrowthDecayQuestions::wrongFormulaNearTheAnswerIsRefused()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ProvideField, 2);
    o.SetInt(G::DetermineField, 0);
    o.SetInt(G::ProblemTypeField, 1);
    o.SetInt(G::AnswersField, 2);
    o.SetInt(G::QuestionTypeField, 0);
    const unsigned seed = 2617553;
    std::srand(seed);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(set.LastScenario().scenario, 12);
    const QString fault = QuestionFault(set, *question, 2, 0, 2);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestGrowthDecayQuestions::answersFromTheData()
{
    QFETCH(int, provide);
    QFETCH(int, determine);
    QFETCH(int, type);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ProvideField, provide);
    o.SetInt(G::DetermineField, determine);
    o.SetInt(G::ProblemTypeField, type);
    const int seeds = PropertyCount(4);
    for (int form = 0; form < 3; ++form) {
        o.SetInt(G::AnswersField, form);
        for (int k = 0; k < seeds; ++k) {
            const unsigned seed = unsigned(10000 * provide + 1000 * determine + 100 * type + 10 * form + 7919 * k + 1);
            std::srand(seed);
            o.SetInt(G::QuestionTypeField, int(k % 2));
            std::unique_ptr<MQuestion> q;
            MExpQuestion* question = nullptr;
            ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
            if (!question)
                return;
            const QString where = QString("seed %1, %2, scenario %3: %4")
                                      .arg(seed)
                                      .arg(kForms[form])
                                      .arg(set.LastScenario().scenario)
                                      .arg(QString::fromUtf8(question->GetQuestionText().GetString()));
            QVERIFY2(!question->IsInvalid(), qPrintable(where));
            const QString fault = QuestionFault(set, *question, provide, determine, form);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        }
    }
}

// Data fixed through the hook: the Carbon-14 rate of 12.10 % per thousand years and a quantity of the
// coffee, answered in every form.
void TestGrowthDecayQuestions::fixedDataThroughTheHook()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ProblemTypeField, 1);
    o.SetInt(G::ProvideField, 0);
    o.SetInt(G::DetermineField, 0);
    set.SetScenarioHook([](MExpGrowthDecayData& d) {
        d.current = 100;
        d.k = -0.121;
        d.t2 = 5;
    });
    const struct {
        int form;
        const char* text;  // the correct choice's text, after the scenario's offset
    } rows[] = {{G::NumericAnswers, "54.6"}, {G::SetupAnswers, "e"}, {G::BothAnswers, "54.6"}};
    for (const auto& r : rows) {
        o.SetInt(G::AnswersField, r.form);
        std::srand(4);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        QVERIFY(!question->IsInvalid());
        // 100 e^(-0.121 * 5) = 54.61...; the coffee shows it 20 degrees higher.
        QCOMPARE(set.LastAnswerValue(), 54.6);
        const QString text = ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice());
        const bool coffee = set.LastScenario().scenario == 12;
        const QString number = coffee && r.form != G::SetupAnswers ? "74.6" : r.text;
        QVERIFY2(text.contains(number), qPrintable(text));
        if (coffee)
            QVERIFY2((r.form == G::NumericAnswers || text.contains("20")) && text.endsWith(QString::fromUtf8("\xc2\xb0" "C")), qPrintable(text));
    }
}

// A rate so large that every wrong value rounds to 0: each attempt is refused, and only because they
// are counted does the question reach its whole-number choices.
void TestGrowthDecayQuestions::everyAttemptCountsTowardTheFallback()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ProvideField, 1);
    o.SetInt(G::DetermineField, 3);
    o.SetInt(G::AnswersField, G::NumericAnswers);
    set.SetScenarioHook([](MExpGrowthDecayData& d) { d.k = d.k > 0 ? 1e6 : -1e6; });
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        std::vector<int> bare;
        for (int i = 0; i < 5; ++i) {
            if (i == question->GetCorrectChoice())
                continue;
            MMathList row;
            question->GetChoice(i, row);
            const MExpression* stated = ChoiceChecks::StatedValue(row);
            const bool whole = row.GetCount() == 1 && stated && stated->IsInteger();
            const int v = whole ? int(Value(*stated)) : 0;
            QVERIFY2(whole && v >= 1 && v <= 10, qPrintable(ChoiceChecks::ChoiceText(*question, i)));
            QVERIFY(std::find(bare.begin(), bare.end(), v) == bare.end());
            bare.push_back(v);
        }
    }
}

// With the fallback at once, an answer of 7 yr (or 7 percent) never stands beside a bare 7, and a
// coffee temperature of 27 degrees never beside a bare 27 - 20.
void TestGrowthDecayQuestions::fallbackNumbersDifferFromEveryShownValue()
{
    const struct {
        int provide, determine, type;
        std::function<void(MExpGrowthDecayData&)> hook;
    } rows[] = {
        // ln J / k = 7: seven time units.
        {1, 3, 0, [](MExpGrowthDecayData& d) { d.k = std::log(Value(d.J)) / 7; }},
        // ln K / t1 = 7 %.
        {3, 4, 0, [](MExpGrowthDecayData& d) { d.t1 = std::log(Value(d.K)) / 0.07; }},
        // The coffee at 20 + 7 degrees.
        {0, 0, 1,
         [](MExpGrowthDecayData& d) {
             d.current = 7;
             d.t2 = 0;
         }},
    };
    for (const auto& r : rows) {
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(G::ProvideField, r.provide);
        o.SetInt(G::DetermineField, r.determine);
        o.SetInt(G::ProblemTypeField, r.type);
        o.SetInt(G::AnswersField, G::NumericAnswers);
        set.SetScenarioHook([&](MExpGrowthDecayData& d) {
            r.hook(d);
            if (r.determine == 0)
                d.offset = 20;
        });
        set.SetFallbackAfter(0);
        for (unsigned seed = 1; seed <= unsigned(PropertyCount(20)); ++seed) {
            std::srand(seed);
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            auto* question = static_cast<MExpQuestion*>(q.get());
            QVERIFY(!question->IsInvalid());
            const double shown = r.determine == 0 ? 27 : 7;
            for (int i = 0; i < 5; ++i) {
                if (i == question->GetCorrectChoice())
                    continue;
                const QString text = ChoiceChecks::ChoiceText(*question, i);
                MMathList row;
                question->GetChoice(i, row);
                const MExpression* stated = ChoiceChecks::StatedValue(row);
                QVERIFY2(!stated || Value(*stated) != shown, qPrintable(QString("seed %1: %2 beside %3").arg(seed).arg(text,
                             ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()))));
            }
            QVERIFY(ChoiceChecks::ChoiceFault(*question).isEmpty());
        }
    }
}

void TestGrowthDecayQuestions::graphs_data()
{
    QTest::addColumn<bool>("function");
    QTest::newRow("blank graph, curve with the answers") << false;
    QTest::newRow("graph of the function") << true;
}

// The window from the intervals and quantities, the axes named after the scenario, the curve of
// offset + C e^(k x) in the question's blue or on the answer overlay in red.
void TestGrowthDecayQuestions::graphs()
{
    QFETCH(bool, function);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::FunctionGraphField, function);
    o.SetInt(G::ProblemTypeField, 2);
    for (unsigned seed = 1; seed <= unsigned(PropertyCount(12)); ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        const MExpGrowthDecayData& d = set.LastScenario();
        const MGeometryGraph* plane = DiffEqChecks::PlaneOf(question->GetShape());
        QVERIFY(plane);
        QVERIFY(question->IsShapeAlwaysShown() && question->IsAnswerTextWithShape());
        QCOMPARE(plane->GetXAxisName(), d.timeAxis);
        QCOMPARE(plane->GetYAxisName(), d.quantityAxis);
        int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        plane->GetWindow(xmin, xmax, ymin, ymax);
        const double m = std::max(d.t1, d.t2);
        QCOMPARE(xmax, int32_t(1.6 * m));
        QCOMPARE(xmin, -xmax);
        QCOMPARE(ymin, 0);
        QCOMPARE(ymax, int32_t(1.6 * (set.LastWasDecay() ? d.earlier : d.later)));
        QCOMPARE(plane->GetPageWidth(), 2880.0);
        const MGeometryGraph* curvePlane = function ? plane : DiffEqChecks::PlaneOf(question->GetAnswerShape());
        QVERIFY(curvePlane);
        QCOMPARE(question->GetAnswerShape() == nullptr, function);
        const std::vector<const MShape*> curves = DiffEqChecks::Curves(*curvePlane, function ? 0xAA0000 : 0x0505F0);
        QCOMPARE(curves.size(), size_t(1));
        MExpression model = MExpression(MNumber(d.offset)) + MExpression(MNumber(d.current))
                            * (MExpression("e") ^ (MExpression(MNumber(d.k)) * MExpression("x")));
        // Every point of the curve lies on the model inside the window, and the curve spans the window.
        // The plane's scales differ: its own conversion to graph units.
        std::vector<MPoint> points;
        DiffEqChecks::ForEachElement(*curves[0], [&](const MGeometryElement& e) {
            if (const auto* line = dynamic_cast<const MSimplePolyLine*>(&e)) {
                for (int i = 0; i < line->GetPointCount(); ++i) {
                    MPoint p;
                    if (line->GetPointAt(i, p))
                        points.push_back(curvePlane->PageToGraph(p));
                }
            }
        });
        QVERIFY(!points.empty());
        double left = 1e9, right = -1e9;
        {
            for (const MPoint& p : points) {
                double y = std::nan("");
                DiffEqChecks::ValueAt(model, 'x', p.x, y);
                QVERIFY2(p.x >= xmin - 0.01 && p.x <= xmax + 0.01 && std::fabs(p.y - y) <= 0.01 * ymax,
                         qPrintable(QString("seed %1: (%2, %3), the model has %4").arg(seed).arg(p.x).arg(p.y).arg(y)));
                left = std::min(left, p.x);
                right = std::max(right, p.x);
            }
        }
        QVERIFY2(right > 0 && left < 0, qPrintable(QString("seed %1: %2 .. %3").arg(seed).arg(left).arg(right)));
        if (!function)
            QVERIFY(DiffEqChecks::Curves(*plane, 0xAA0000).empty() && DiffEqChecks::Curves(*plane, 0x0505F0).empty());
    }
}

// The signature: 665, the scenario, the answer's hash and the given data's (the two hashes of provide 2
// summed as unsigned words, without overflow); the space after the answer's height + 1000, or 400.
void TestGrowthDecayQuestions::signatureAndSpacing()
{
    for (int provide = 0; provide < 4; ++provide) {
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(G::ProvideField, provide);
        o.SetInt(G::DetermineField, G::CorrectedDetermine(provide, 0));
        std::srand(unsigned(3 + provide));
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        const MExpGrowthDecayData& d = set.LastScenario();
        auto hash = [](double v) { return MExpression(MNumber(v)).HashCode(); };
        QCOMPARE(question->GetSignature(0), 665);
        QCOMPARE(question->GetSignature(1), d.scenario);
        QCOMPARE(question->GetSignature(2), hash(set.LastAnswerValue()));
        const int32_t fourth[] = {hash(d.k), hash(d.k), hash(d.earlier), d.K.HashCode()};
        const int32_t fifth[] = {hash(d.current), d.J.HashCode(),
                                 int32_t(uint32_t(hash(d.later)) + uint32_t(hash(d.current))), hash(d.t1)};
        QCOMPARE(question->GetSignature(3), fourth[provide]);
        QCOMPARE(question->GetSignature(4), fifth[provide]);
        QCOMPARE(question->GetSignature(5), 0);
        QCOMPARE(question->GetSignature(6), 0);
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        QCOMPARE(question->GetSpaceAfter(), answer.Measure().Height() + 1000);
        o.SetInt(G::QuestionTypeField, 1);
        std::unique_ptr<MQuestion> mc(set.CreateQuestion());
        QCOMPARE(mc->GetSpaceAfter(), 400);
        QCOMPARE(mc->GetFormat(), 8);
    }
}

// A pair the rules never leave (only a record could bring it) makes no question: it is invalid, logged,
// and a set of them falls short without hanging.
void TestGrowthDecayQuestions::pairOutsideTheNineIsRefused()
{
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    // Both copies, as a record the rules did not see would leave them.
    for (MTopicRecord* o : {&set.m_settings, &set.TopicOptions()->m_settings}) {
        o->SetInt(G::ProvideField, 1);
        o->SetInt(G::DetermineField, 0);
    }
    std::srand(2);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(set, 2, q, question);
    QVERIFY(question && question->IsInvalid());
    QCOMPARE(set.GenerateQuestions(3, false, true), 0);
    QVERIFY2(log.Text().contains("Only 0 of 3 questions could be generated"), qPrintable(log.Text()));
}

void TestGrowthDecayQuestions::directions()
{
    G set;
    std::srand(5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(set.GetDefaultDirections(), CString("Solve each exponential growth/decay problem."));
    QCOMPARE(set.GetDescription(), CString("Differential Equations - Exponential Growth and Decay"));
    QCOMPARE(q->GetLabel(), CString("Solve each exponential growth/decay problem: "));
}

void TestGrowthDecayQuestions::exhaustedQuestionIsInvalid()
{
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    set.SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QCOMPARE(set.GenerateQuestions(4, false, true), 0);
    set.SetRedrawBound(G::kFallbackAfter + 100);
    QCOMPARE(set.GenerateQuestions(10, false, true), 10);
}

} // namespace growth_decay_questions

WS_TEST_MAIN(growth_decay_questions::TestGrowthDecayQuestions)
#include "tst_GrowthDecayQuestions.moc"
