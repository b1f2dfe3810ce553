// Tests of the shared constants and of the order in which static objects are built and destroyed.
#include "TestMain.h"
#include "ExpressionShape.h"

#include "MTerm.h"
#include "StaticInitOrder.h"

#include "ClassRegistry.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ConstantsTest {

// What a probe saw when it was built; zero-initialised storage reads as "not built yet".
struct Seen
{
    bool numberBuilt = false;
    bool termBuilt = false;
    bool expressionBuilt = false;
    bool recordRegistered = false;
};

Seen g_beforeTerms;
Seen g_afterTerms;
Seen g_afterExpressions;

// A polymorphic object's first word is its table pointer, zero in storage not yet constructed; the
// bytes are read as raw storage, never through the object.
bool IsBuilt(const void* object)
{
    const void* table = nullptr;
    std::memcpy(&table, object, sizeof table);
    return table != nullptr;
}

Seen Look()
{
    Seen seen;
    seen.numberBuilt = IsBuilt(&MNumber::MinusOne);
    seen.termBuilt = IsBuilt(&MTerm::One);
    seen.expressionBuilt = IsBuilt(&MExpression::One);
    seen.recordRegistered = ClassRegistry::FromName(CString("MMatrix")) != nullptr;
    return seen;
}

// Built at a stage of the start-up order; at exit it checks that what it may use is still there.
class Probe
{
public:
    Probe(Seen& seen, bool checkTermsAtExit, bool checkExpressionsAtExit)
        : m_checkTerms(checkTermsAtExit)
        , m_checkExpressions(checkExpressionsAtExit)
    {
        seen = Look();
    }
    ~Probe()
    {
        const bool termsLost = m_checkTerms && !MTerm::One.GetCoefficient().EqualsInteger(1);
        const bool expressionsLost = m_checkExpressions && !MExpression::One.EqualsInteger(1);
        if (termsLost || expressionsLost) {
            std::fprintf(stderr, "FAIL: a constant was destroyed before an object built after it\n");
            std::_Exit(1);
        }
    }

private:
    bool m_checkTerms;
    bool m_checkExpressions;
};

Probe g_probeBeforeTerms WS_INIT_ORDER(InitOrderApplicationGlobals) = Probe(g_beforeTerms, false, false);
Probe g_probeAfterTerms WS_INIT_ORDER(InitOrderMathObjectRecord) = Probe(g_afterTerms, true, false);
Probe g_probeAfterExpressions WS_INIT_ORDER(InitOrderExpressionConstants + 1) = Probe(g_afterExpressions, true, true);

class TestMExpressionConstants : public QObject
{
    Q_OBJECT

private slots:
    void startUpOrder();
    void numberConstants();
    void termConstants();
    void expressionConstants();
};

void TestMExpressionConstants::startUpOrder()
{
    QVERIFY(g_beforeTerms.numberBuilt);
    QVERIFY(!g_beforeTerms.termBuilt);
    QVERIFY(!g_beforeTerms.expressionBuilt);
    QVERIFY(g_afterTerms.termBuilt);
    QVERIFY(!g_afterTerms.expressionBuilt);
    QVERIFY(g_afterExpressions.termBuilt);
    QVERIFY(g_afterExpressions.expressionBuilt);
    // The records of the other registered classes come after every constant.
    QVERIFY(!g_afterExpressions.recordRegistered);
    QVERIFY(ClassRegistry::FromName(CString("MMatrix")));
}

void TestMExpressionConstants::numberConstants()
{
    QVERIFY(MNumber::Zero == MNumber(0));
    QVERIFY(MNumber::One.EqualsInteger(1));
    QVERIFY(MNumber::MinusOne.EqualsInteger(-1));
    for (const MNumber* n : {&MNumber::Zero, &MNumber::One, &MNumber::MinusOne, &MNumber::I}) {
        QCOMPARE(n->GetKind(), int(NumberInteger));
        QCOMPARE(n->RawValue(), 1.0);
        QCOMPARE(n->RawNumerator(), 1);
        QCOMPARE(n->RawDenominator(), 1);
    }
    // i differs from 1 only by its imaginary flag.
    QVERIFY(MNumber::I.IsImaginary());
    QCOMPARE(MNumber::I.RawInteger(), 1);
    QVERIFY(MNumber::I != MNumber::One);
}

void TestMExpressionConstants::termConstants()
{
    QVERIFY(MTerm::Zero.EqualsInteger(0));
    QVERIFY(MTerm::One.EqualsInteger(1));
    QVERIFY(MTerm::MinusOne.EqualsInteger(-1));
    for (const MTerm* t : {&MTerm::Zero, &MTerm::One, &MTerm::MinusOne, &MTerm::I, &MTerm::E})
        QCOMPARE(t->GetState(), int(TermStateNormal));
    QVERIFY(MTerm::I.IsImaginary());
    QVERIFY(MTerm::I.GetCoefficient().EqualsInteger(1) == false);
    QVERIFY(MTerm::I.GetCoefficient().IsImaginary());
    QCOMPARE(MTerm::E.GetExponent(VariableE), 1);
    double value = 0;
    QVERIFY(MTerm::E.Evaluate(value, 0, 0.0));
    QCOMPARE(value, std::exp(1.0));
}

void TestMExpressionConstants::expressionConstants()
{
    const MExpression* ints[] = {&MExpression::Zero, &MExpression::One, &MExpression::Two, &MExpression::Three,
                                 &MExpression::Four, &MExpression::Ten, &MExpression::MinusOne};
    const int values[] = {0, 1, 2, 3, 4, 10, -1};
    for (int i = 0; i < 7; ++i) {
        QVERIFY(ints[i]->EqualsInteger(values[i]));
        QCOMPARE(ints[i]->GetState(), int(SimplifyStateStandard));
        QCOMPARE(ints[i]->GetChildCount(), 0);
        QCOMPARE(ints[i]->GetAngleUnit(), int(AngleDegrees));
    }
    QCOMPARE(MExpression::I.GetState(), int(SimplifyStateDirty));
    QVERIFY(MExpression::I.GetTerm().IsImaginary());
    QCOMPARE(MExpression::E.GetState(), int(SimplifyStateDirty));
    QCOMPARE(MExpression::E.GetTerm().GetState(), int(TermStateDirty));
    QVERIFY(MExpression::E.IsSingleVariable(false, true));
    double value = 0;
    QVERIFY(MExpression::E.Evaluate(value, 0, 0.0));
    QCOMPARE(value, std::exp(1.0));
}

} // namespace ConstantsTest

WS_TEST_GUILESS_MAIN(ConstantsTest::TestMExpressionConstants)
#include "tst_MExpressionConstants.moc"
