// Seeded graphical comparison questions for every complexity, offered pair and blank graph: the
// sketched and the given function are the derivatives of f of their orders by central differences,
// f passes the window test, the given plane shows the given curve, each choice shows its function,
// no wrong choice has the sketched function's values and no two wrong choices agree; with a blank
// graph the answer overlay is the red curve alone over the blank plane.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"

#include "MDiffAppGraphicalComparisonGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace graphical_comparison_properties {

using G = MDiffAppGraphicalComparisonGenerator;

const char* const kComplexities[] = {"easy", "hard", "either"};
const int kPairs[][2] = {{0, 1}, {0, 2}, {1, 0}, {2, 0}};
const char* const kPairNames[] = {"f gives f'", "f gives f''", "f' gives f", "f'' gives f"};

double ValueOf(const MExpression& e, double x, bool& has)
{
    double y = NAN;
    has = e.Evaluate(y, 'x', x) && std::isfinite(y);
    return y;
}

// g agrees with the derivative of f of the order at the sample points where both have values (and at
// five at least); returns the first point that disagrees.
QString DerivativeFault(const MExpression& f, const MExpression& g, int order)
{
    const RealFunction F = FunctionOf(f);
    int compared = 0;
    for (int i = 0; i <= 40; ++i) {
        const double x = -7.3 + 0.365 * i;
        bool has = false;
        const double y = ValueOf(g, x, has);
        double d = NAN;
        bool hasD = false;
        if (order == 0) {
            d = ValueOf(f, x, hasD);
        } else {
            // Beside a pole two step sizes disagree: such a point is no sample.
            double coarse = NAN;
            hasD = RichardsonDerivative(F, x, order, d, 1e-3) && RichardsonDerivative(F, x, order, coarse, 4e-3)
                   && std::isfinite(d) && std::fabs(d - coarse) <= 1e-8 * std::fmax(1.0, std::fabs(d));
        }
        if (!has || !hasD || std::fabs(d) > 1e6)
            continue;
        if (std::fabs(y - d) > 1e-5 * std::fmax(1.0, std::fabs(d)))
            return QString("at %1 the function is %2, the derivative of order %3 %4").arg(x).arg(y).arg(order).arg(d);
        ++compared;
    }
    return compared >= 5 ? QString() : QString("only %1 points compared").arg(compared);
}

// a and b agree at every sample point of the window where either has a value.
bool AgreeEverywhere(const MExpression& a, const MExpression& b)
{
    int compared = 0;
    for (int i = 0; i <= 64; ++i) {
        const double x = -7.9 + 0.2468 * i;
        bool hasA = false, hasB = false;
        const double u = ValueOf(a, x, hasA), v = ValueOf(b, x, hasB);
        if (hasA != hasB)
            return false;
        if (!hasA)
            continue;
        if (std::fabs(u - v) > 1e-7 * std::fmax(1.0, std::fabs(u)))
            return false;
        ++compared;
    }
    return compared > 0;
}

// A plane as the topic draws it, with the curve of g in blue and its numbers clear of the curve's marks.
std::unique_ptr<MGeometryGraph> Plane(const CString& label, double size, const MExpression& g, bool holes)
{
    auto plane = std::make_unique<MGeometryGraph>(CString());
    plane->SetXAxisName("x");
    plane->SetYAxisName(label);
    plane->SetWindow(-8, 8, -8, 8, size, size);
    plane->BuildAxes(true, true, true, true, 1, 1, false);
    plane->GraphFunction(g, 0xAA0000, 0xFF0000, 1, holes ? 1 : 0, 0, 0, 0.01, nullptr);
    MGeometryGraph::KeepAxisLabelsClear(*plane);
    return plane;
}

const MShape* ShapeOf(const MMathList& row)
{
    const MMathObject* item = row.GetCount() == 1 ? row.GetAt(0) : nullptr;
    return item && item->GetType() == MathObjectShape ? static_cast<const MShape*>(item->GetPrintable()) : nullptr;
}

QString QuestionFault(const G& set, const MExpQuestion& q, int given, int sketch, bool blank)
{
    const MExpression& f = set.LastFunction();
    // The window test: f at its y-intercept value lies in the window.
    bool has = false;
    const double c0 = ValueOf(f, 0.0, has);
    if (!has || std::fabs(c0) >= 7.1)
        return QString("f(0) = %1 outside the window").arg(c0);
    const double fc0 = ValueOf(f, c0, has);
    if (!has || std::fabs(fc0) >= 7.1)
        return QString("f(f(0)) = %1 outside the window").arg(fc0);
    QString fault = DerivativeFault(f, set.LastGiven(), given);
    if (!fault.isEmpty())
        return "given: " + fault;
    fault = DerivativeFault(f, set.LastSketched(), sketch);
    if (!fault.isEmpty())
        return "sketched: " + fault;

    // The figure: the given plane with its curve, then the blank plane 3680 twips to its right.
    const MShape* figure = q.GetShape();
    if (!figure || figure->GetCount() != (blank ? 2 : 1))
        return "the question figure holds the wrong planes";
    const auto* givenPlane = dynamic_cast<const MShape*>(figure->GetAt(0));
    if (!givenPlane || !givenPlane->IsEqual(*Plane(G::Label(given), 2880, set.LastGiven(), false)))
        return "the given plane does not show the given function";
    if (!q.IsShapeAlwaysShown() || q.IsAnswerTextWithShape())
        return "the figure's flags";
    if (blank) {
        const MShape* overlay = q.GetAnswerShape();
        const auto* answerPlane = overlay && overlay->GetCount() == 1 ? dynamic_cast<const MShape*>(overlay->GetAt(0)) : nullptr;
        if (!answerPlane || answerPlane->GetCount() != 1)
            return "the answer overlay is not the curve alone";
        const auto* blankPlane = dynamic_cast<const MGeometryGraph*>(figure->GetAt(1));
        int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0, bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
        givenPlane->GetBounds(0, 0, x0, x1, y0, y1, false);
        if (blankPlane)
            blankPlane->GetBounds(0, 0, bx0, bx1, by0, by1, false);
        if (!blankPlane || bx0 - x0 < 3600 || bx0 - x0 > 3760)
            return QString("the blank plane stands %1 twips right of the given one").arg(bx0 - x0);
        int32_t ax0 = 0, ax1 = 0, ay0 = 0, ay1 = 0;
        answerPlane->GetBounds(0, 0, ax0, ax1, ay0, ay1, true);
        if (ax0 < bx0 - 20 || ax1 > bx1 + 20)
            return "the red curve is not over the blank plane";
    } else if (q.GetAnswerShape()) {
        return "an answer overlay without a blank graph";
    }

    // The choices: the correct one shows the sketched function, each wrong one a function of its own.
    const int n = q.GetAvailableChoices();
    if (n != 5 || q.GetCorrectChoice() < 0 || q.GetCorrectChoice() >= q.GetShownChoices())
        return QString("choices: %1 available, correct %2 of %3 shown").arg(n).arg(q.GetCorrectChoice()).arg(q.GetShownChoices());
    MMathList correct;
    q.GetChoice(q.GetCorrectChoice(), correct);
    const MShape* correctPlane = ShapeOf(correct);
    if (!correctPlane || !correctPlane->IsEqual(*Plane(G::Label(sketch), 1430, set.LastSketched(), sketch != 1)))
        return "the correct choice does not show the sketched function";
    const std::vector<MExpression>& wrong = set.LastWrongFunctions();
    if (wrong.size() != 4)
        return QString("%1 wrong functions offered").arg(wrong.size());
    int constants = 0;
    for (size_t i = 0; i < wrong.size(); ++i) {
        if (AgreeEverywhere(wrong[i], set.LastSketched()))
            return QString("wrong choice %1 (%2) has the answer's values").arg(i).arg(wrong[i].ToText().GetString());
        for (size_t j = 0; j < i; ++j) {
            if (AgreeEverywhere(wrong[i], wrong[j]))
                return QString("wrong choices %1 and %2 agree").arg(j).arg(i);
        }
        constants += wrong[i].CountVariables(true, true) == 0;
    }
    if (constants > 1)
        return "two constant wrong choices";
    // Every wrong function is the graph of one choice.
    for (const MExpression& w : wrong) {
        const auto plane = Plane(G::Label(sketch), 1430, w, false);
        bool found = false;
        for (int i = 0; i < n && !found; ++i) {
            MMathList row;
            q.GetChoice(i, row);
            const MShape* shape = ShapeOf(row);
            found = i != q.GetCorrectChoice() && shape && shape->IsEqual(*plane);
        }
        if (!found)
            return QString("no choice shows %1").arg(w.ToText().GetString());
    }
    return QString();
}

class TestGraphicalComparisonProperties : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
    void fourChoicesShownAtMost();
};

void TestGraphicalComparisonProperties::propertiesHoldOverSeeds_data()
{
    QTest::addColumn<int>("complexity");
    QTest::addColumn<int>("pair");
    QTest::addColumn<int>("blank");
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < 4; ++p)
            for (int b = 0; b < 2; ++b)
                QTest::addRow("%s, %s, %s", kComplexities[c], kPairNames[p], b ? "blank graph" : "no blank graph")
                    << c << p << b;
}

void TestGraphicalComparisonProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, complexity);
    QFETCH(int, pair);
    QFETCH(int, blank);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ComplexityField, complexity);
    o.SetInt(G::GivenField, kPairs[pair][0]);
    o.SetInt(G::SketchField, kPairs[pair][1]);
    o.SetInt(G::BlankGraphField, blank);
    const int count = PropertyCount(4);
    int hard = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = unsigned(100000 * complexity + 10000 * pair + 1000 * blank + i + 1);
        o.SetInt(G::QuestionTypeField, i % 2);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString where = QString("seed %1, kind %2, f = %3").arg(seed).arg(set.LastKind())
                                  .arg(QString::fromUtf8(set.LastFunction().ToText().GetString()));
        QVERIFY2(!question->IsInvalid(), qPrintable(where));
        const QString fault = QuestionFault(set, *question, kPairs[pair][0], kPairs[pair][1], blank != 0);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        QCOMPARE(question->GetSignature(0), 649);
        QCOMPARE(question->GetSignature(1), set.LastFunction().HashCode());
        QCOMPARE(question->GetSpaceAfter(), 400);
        QCOMPARE(question->GetFormat(), i % 2 ? 8 : 9);
        hard += set.LastKind() == G::HardRationalKind;
    }
    if (complexity == 1)
        QCOMPARE(hard, count);
    if (complexity == 0)
        QCOMPARE(hard, 0);
}

void TestGraphicalComparisonProperties::fourChoicesShownAtMost()
{
    G set;
    for (int preference : {5, 4, 3}) {
        MPreferences::Current()->m_numChoices = preference;
        for (unsigned seed = 1; seed <= 6; ++seed) {
            std::srand(seed);
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(q.get());
            QCOMPARE(question->GetShownChoices(), std::min(preference, 4));
            QVERIFY(question->GetCorrectChoice() < question->GetShownChoices());
        }
    }
}

} // namespace graphical_comparison_properties

WS_TEST_MAIN(graphical_comparison_properties::TestGraphicalComparisonProperties)
#include "tst_GraphicalComparisonProperties.moc"
