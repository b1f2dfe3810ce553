// Implicit differentiation's questions in general, seeded, per preset and per y choice, rule and order
// the dialog allows, checked on points of the curve (ImplicitChecks); the curves of lines on which a
// wrong form agrees with the answer, which the topic draws again; the answer rows' forms and the
// directions.
#include "TestMain.h"
#include "ImplicitChecks.h"

#include "MImplicitCurve.h"

#include "MEvaluation.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <memory>

namespace implicit_questions {

using namespace implicit_checks;

class TestImplicitQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersAreTheImplicitDerivative_data() { AddSeededRows(false); }
    void answersAreTheImplicitDerivative() { CheckSeededQuestions(); }
    void curvesOfLinesAreRedrawn_data();
    void curvesOfLinesAreRedrawn();
    void answerRowForms_data();
    void answerRowForms();
    void directions_data();
    void directions();
};

void TestImplicitQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestImplicitQuestions::answerRowForms_data()
{
    QTest::addColumn<int>("notation");
    QTest::addColumn<bool>("atPoint");
    QTest::addColumn<int>("items");
    QTest::newRow("Leibniz, in general") << 0 << false << 1;
    QTest::newRow("Lagrange, in general") << 1 << false << 1;
    QTest::newRow("Leibniz, at a point") << 0 << true << 1;
    QTest::newRow("Lagrange, at a point") << 1 << true << 4;
}

void TestImplicitQuestions::answerRowForms()
{
    QFETCH(int, notation);
    QFETCH(bool, atPoint);
    QFETCH(int, items);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::NotationField, notation);
    o.SetInt(G::FindDerivativeField, atPoint);
    std::srand(31);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    const MMathList answer = AnswerOf(*static_cast<MExpQuestion*>(q.get()));
    QCOMPARE(answer.GetCount(), items);
    const std::vector<MEquation> equations = EquationsOf(answer);
    QCOMPARE(int(equations.size()), 1);
    // Leibniz at a point: dy/dx evaluated with the bounds x = x0 over y = y0.
    const MEvaluation* bound = equations[0].Left().GetEvaluation();
    QCOMPARE(bound != nullptr, atPoint && notation == 0);
    if (bound)
        QCOMPARE(bound->GetKind(), 2);
    if (atPoint && notation == 1)
        QCOMPARE(*answer.GetAt(0)->GetText(), CString("At "));
}

void TestImplicitQuestions::directions_data()
{
    QTest::addColumn<bool>("atPoint");
    QTest::addColumn<int>("notation");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("directions");
    const QString lead = "For each problem, use implicit differentiation to find ";
    const char* derivatives[2][2] = {{"[leibniz(1, y, x)]", "[leibniz(2, y, x)]"}, {"[lagrange(1, y)]", "[lagrange(2, y)]"}};
    for (bool atPoint : {false, true}) {
        for (int notation = 0; notation < 2; ++notation) {
            for (int order = 0; order < 2; ++order) {
                QTest::addRow("%s, %s, order %d", atPoint ? "at a point" : "in general", notation ? "Lagrange" : "Leibniz",
                              order + 1)
                    << atPoint << notation << order
                    << lead + derivatives[notation][order] + (atPoint ? " at the given point." : " in terms of [x] and [y].");
            }
        }
    }
}

void TestImplicitQuestions::directions()
{
    QFETCH(bool, atPoint);
    QFETCH(int, notation);
    QFETCH(int, order);
    QFETCH(QString, directions);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindDerivativeField, atPoint);
    o.SetInt(G::NotationField, notation);
    o.SetInt(G::DerivativeOrderField, order);
    std::srand(6);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString("Differentiation - Implicit"));
    directions.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), directions + ": ");
}

void TestImplicitQuestions::curvesOfLinesAreRedrawn_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<bool>("toldApart");
    QTest::addColumn<bool>("bends");
    // For x != 0, y^2 + 5y - 2 = 0: two horizontal lines, on which both are 0.
    QTest::newRow("2x^2 = 5x^2 y + x^2 y^2") << "2*x^2" << "5*x^2*y + x^2*y^2" << "(-10*y - 2*y^2 + 4) / (5*x + 2*x*y)"
                                            << "(10*y + 2*y^2 - 4) / (5*x*y + x*y^2)" << false << false;
    // y = x and y = -x, where x/y and y/x are both 1 or both -1.
    QTest::newRow("3y^2 = 3x^2") << "3*y^2" << "3*x^2" << "x / y" << "y / x" << false << false;
    // (1 + y)(4x + 5y - 5) = 0: both 0 on y = -1, apart on the other line.
    QTest::newRow("-4xy - 5y^2 + 5 = 4x") << "-4*x*y - 5*y^2 + 5" << "4*x" << "(4*y + 4) / (-4*x - 10*y)"
                                         << "(1 + y) / x" << true << false;
    // A line and a parabola: both 0 on y = 1, apart on y = x^2.
    QTest::newRow("(y - 1)(y - x^2) = 0") << "(y - 1) * (y - x^2)" << "0" << "(2*x*y - 2*x) / (2*y - x^2 - 1)"
                                         << "2*x*(y - 1)" << true << true;
    QTest::newRow("x^2 + y^2 = 5") << "x^2 + y^2" << "5" << "-x / y" << "-y / x" << true << true;
}

void TestImplicitQuestions::curvesOfLinesAreRedrawn()
{
    // The topic draws an equation in general again unless its curve bends, and refuses a wrong choice
    // that no point of the curve tells apart from the answer.
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, answer);
    QFETCH(QString, wrong);
    QFETCH(bool, toldApart);
    QFETCH(bool, bends);
    const MExpression f = MExpression(left.toUtf8().constData()) - MExpression(right.toUtf8().constData());
    MExpression fx(f), fy(f);
    QVERIFY(fx.Differentiate('x', 0) && fy.Differentiate('y', 0));
    const MImplicitCurve curve(f, fx, fy);
    QVERIFY2(curve.Points().size() >= 4, qPrintable(QString("%1 points").arg(curve.Points().size())));
    for (const MImplicitCurve::Point& p : curve.Points()) {
        double v = NAN;
        QVERIFY(MImplicitCurve::ValueAt(f, p.x, p.y, v) && std::fabs(v) < 1e-9);
    }
    const std::vector<double> a = curve.ValuesAt(MExpression(answer.toUtf8().constData()));
    const std::vector<double> b = curve.ValuesAt(MExpression(wrong.toUtf8().constData()));
    QCOMPARE(MImplicitCurve::ToldApart(a, b), toldApart);
    QCOMPARE(curve.Bends(), bends);
}

} // namespace implicit_questions

WS_TEST_MAIN(implicit_questions::TestImplicitQuestions)
#include "tst_ImplicitQuestions.moc"
