// Tests of terms: constructors, the normal form, comparison, arithmetic, common factors, queries, records.
#include "TestMain.h"
#include "NumberMetaTypes.h"
#include "MTerm.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include "RecordBytes.h"

#include <QtTest/QtTest>

#include <limits>

namespace MTermTest {

using Powers = QVector<QPair<int, int>>;

// In these helpers the last MNumber argument selects the kind: 0 gives a real number and 1 a
// multiple of i, so Imag(2) prints as "2i".
MNumber Int(int n) { return MNumber(n, 0); }
MNumber Imag(int n) { return MNumber(n, 1); }
MNumber Frac(int n, int d) { return MNumber(n, d, 0); }
MNumber Dec(double x) { return MNumber(x, 0); }

// coefficient times the listed variables, exactly as given (not normalised).
MTerm T(const MNumber& c, const Powers& powers = {})
{
    MVariableList list;
    for (const auto& p : powers)
        list.Append(MVariableEntry(uint8_t(p.first), p.second));
    MTerm t(c);
    // The list goes in as built, so repeated variables, zero exponents and powers of i reach the
    // test unmerged. For example, {x,1},{x,1} with coefficient 2 describes as "2 x x".
    t.SetVariables(list);
    return t;
}

// "coefficient variables", e.g. "-3/2 x^2 y"; symbol codes as "#1".
QString Describe(const MTerm& t)
{
    QString text = QString(t.GetCoefficient().ToText().GetString());
    const MVariableList& list = t.GetVariables();
    for (int i = 0; i < list.GetCount(); ++i) {
        const MVariableEntry e = list.GetEntry(i);
        text += ' ';
        // Codes below 32 have no printable character, so they appear as numbers: SymbolPi gives
        // "#1" and SymbolTheta "#2".
        text += e.GetCode() < 32 ? QString("#%1").arg(e.GetCode()) : QString(QChar(e.GetCode()));
        if (e.GetExponent() != 1)
            text += QString("^%1").arg(e.GetExponent());
    }
    return text;
}

// Takes its argument by value, so normalising here leaves the caller's term as it was.
QString Normalised(MTerm t)
{
    t.Normalize(MSimplifyMode::Shortest);
    return Describe(t);
}

using Bytes = RecordBytes;

QByteArray StoreTerm(const MTerm& t)
{
    return StoreRecord(t);
}

void LoadTerm(const QByteArray& bytes, MTerm& t)
{
    LoadRecord(bytes, t);
}

class TestMTerm : public QObject
{
    Q_OBJECT

private slots:
    void constructors();
    void normalize_data();
    void normalize();
    void equality_data();
    void equality();
    void likeTerms_data();
    void likeTerms();
    void multiply_data();
    void multiply();
    void addLikeTerms();
    void cancelAndDivide();
    void unitRatio_data();
    void unitRatio();
    void greatestCommonTerm_data();
    void greatestCommonTerm();
    void coefficientEdits();
    void variables();
    void constantAndVariableParts();
    void queries();
    void sizeAndMagnitude_data();
    void sizeAndMagnitude();
    void hash();
    void stateAndLayout();
    void recordBytesAndRoundTrip();
    void damagedRecords();
};

void TestMTerm::constructors()
{
    QCOMPARE(Describe(MTerm()), QString("0"));
    QCOMPARE(MTerm().GetState(), int(TermStateNormal));
    QCOMPARE(MTerm(0).GetState(), int(TermStateNormal));
    QCOMPARE(Describe(MTerm(-4)), QString("-4"));
    // Dirty means "not known to be normal" rather than "known to be wrong": 1/2 is already in
    // lowest terms, yet this constructor still leaves the term to be normalised.
    QCOMPARE(MTerm(Frac(1, 2)).GetState(), int(TermStateDirty));
    QCOMPARE(MTerm(Int(3)).GetState(), int(TermStateNormal));
    QCOMPARE(MTerm(MVariableEntry('x', 2)).GetState(), int(TermStateDirty));
    QCOMPARE(MTerm(Int(3), MVariableEntry('x', 2)).GetState(), int(TermStateNormal));
    // A power of i belongs in the coefficient (3 i^2 is -3), so this term cannot start as normal.
    // The two terms after it show that a negative exponent or a decimal coefficient also starts
    // dirty.
    QCOMPARE(MTerm(Int(3), MVariableEntry('i', 2)).GetState(), int(TermStateDirty));
    QCOMPARE(MTerm(Int(3), MVariableEntry('x', -1)).GetState(), int(TermStateDirty));
    QCOMPARE(MTerm(Dec(0.5), MVariableEntry('x', 1)).GetState(), int(TermStateDirty));
    // 0 x is not normal: it must lose its variable.
    MTerm zeroX(Int(0), MVariableEntry('x', 1));
    QCOMPARE(zeroX.GetState(), int(TermStateDirty));
    QCOMPARE(Normalised(zeroX), QString("0"));

    QCOMPARE(Describe(MTerm('x', 3)), QString("1 x^3"));
    QCOMPARE(MTerm('x', 3).GetState(), int(TermStateNormal));
    // The code-and-exponent constructor yields the zero term for a character it does not accept as
    // a variable, here the imaginary unit and a digit, instead of throwing.
    QCOMPARE(Describe(MTerm('i', 1)), QString("0"));
    QCOMPARE(Describe(MTerm('3', 1)), QString("0"));
    // x^0 is stored as given and marked dirty; normalising then drops the entry and leaves the
    // coefficient 1.
    QCOMPARE(MTerm('x', 0).GetState(), int(TermStateDirty));
    QCOMPARE(Normalised(MTerm('x', 0)), QString("1"));

    // This overload takes a symbol code, an exponent and an integer coefficient. Code 31 and the
    // letter x are refused below with a zero term, so letters have to go through the char
    // overload.
    QCOMPARE(Describe(MTerm(int(SymbolTheta), 2, 5)), QString("5 #2^2"));
    QCOMPARE(MTerm(int(SymbolTheta), 2, 5).GetState(), int(TermStateNormal));
    QCOMPARE(Describe(MTerm(31, 1, 5)), QString("0"));
    QCOMPARE(Describe(MTerm(int('x'), 1, 5)), QString("0"));
    QCOMPARE(Normalised(MTerm(int(SymbolPi), 1, 0)), QString("0"));

    // The repeated x makes any hidden normalising visible: a copy, move or assignment that merged
    // the list would print "2 x^2".
    const MTerm source = T(Int(2), {{'x', 1}, {'x', 1}});
    MTerm copy(source);
    QCOMPARE(Describe(copy), Describe(source));
    QCOMPARE(copy.GetState(), source.GetState());
    MTerm moved(std::move(copy));
    QCOMPARE(Describe(moved), QString("2 x x"));
    MTerm assigned;
    assigned = moved;
    const MTerm& alias = assigned;
    // Assigning a term to itself must not clear its list before reading it.
    assigned = alias;
    QCOMPARE(Describe(assigned), QString("2 x x"));
}

void TestMTerm::normalize_data()
{
    QTest::addColumn<MTerm>("term");
    QTest::addColumn<QString>("normal");

    QTest::newRow("3 i^2") << T(Int(3), {{'i', 2}}) << "-3";
    // i^3 is -i, so the coefficient 2 becomes -2i and the variable entry disappears.
    QTest::newRow("2 i^3") << T(Int(2), {{'i', 3}}) << "-2i";
    QTest::newRow("i^4 x") << T(Int(1), {{'i', 4}, {'x', 1}}) << "1 x";
    QTest::newRow("3 i^5") << T(Int(3), {{'i', 5}}) << "3i";
    // The two i entries are not adjacent; their exponents must still add to 2, which turns the
    // coefficient 1 into -1.
    QTest::newRow("i i x") << T(Int(1), {{'i', 1}, {'x', 1}, {'i', 1}}) << "-1 x";
    QTest::newRow("2i i") << T(Imag(2), {{'i', 1}}) << "-2";
    QTest::newRow("0 x^2 y") << T(Int(0), {{'x', 2}, {'y', 1}}) << "0";
    // A negative power of i is not folded into the coefficient; the entry stays in its place in
    // the list.
    QTest::newRow("x i^-1 keeps i") << T(Int(1), {{'x', 1}, {'i', -1}}) << "1 x i^-1";
    QTest::newRow("4/2 x") << T(Frac(4, 2), {{'x', 1}}) << "2 x";
    // 6/-4 reduces to -3/2 with the sign on the numerator. The y exponents add to 2 at the first
    // y, and y stays ahead of x because normalising keeps first-seen order and does not sort.
    QTest::newRow("6/-4 y x y") << T(Frac(6, -4), {{'y', 1}, {'x', 1}, {'y', 1}}) << "-3/2 y^2 x";
    // Unlike a zero coefficient, an error coefficient keeps its variables.
    QTest::newRow("error x") << T(MNumber(1, 0, 0), {{'x', 1}}) << "ERROR 011.4 x";
}

void TestMTerm::normalize()
{
    QFETCH(MTerm, term);
    QFETCH(QString, normal);
    term.Normalize(MSimplifyMode::Shortest);
    QCOMPARE(Describe(term), normal);
    QCOMPARE(term.GetState(), int(TermStateNormal));
    // The state is only the term's own mark, so the list is asked separately whether it really is
    // normalised.
    QVERIFY(term.GetVariables().IsNormalised());
}

void TestMTerm::equality_data()
{
    QTest::addColumn<MTerm>("a");
    QTest::addColumn<MTerm>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("2xy and 2yx") << T(Int(2), {{'x', 1}, {'y', 1}}) << T(Int(2), {{'y', 1}, {'x', 1}}) << true;
    QTest::newRow("2x and 2.0x") << T(Int(2), {{'x', 1}}) << T(Dec(2.0), {{'x', 1}}) << true;
    // Coefficients compare by value across kinds, so a fraction equals the decimal with the same
    // value.
    QTest::newRow("1/2 x and 0.5 x") << T(Frac(1, 2), {{'x', 1}}) << T(Dec(0.5), {{'x', 1}}) << true;
    QTest::newRow("2x and 3x") << T(Int(2), {{'x', 1}}) << T(Int(3), {{'x', 1}}) << false;
    QTest::newRow("x and x y^0") << MTerm('x', 1) << T(Int(1), {{'x', 1}, {'y', 0}}) << true;
    QTest::newRow("x^2 and x") << MTerm('x', 2) << MTerm('x', 1) << false;
    QTest::newRow("ix and x") << T(Imag(1), {{'x', 1}}) << MTerm('x', 1) << false;
    // The operands arrive unnormalised, yet the loose i has to count as part of the coefficient: x
    // times i equals a coefficient of i with x.
    QTest::newRow("x i and ix") << T(Int(1), {{'x', 1}, {'i', 1}}) << T(Imag(1), {{'x', 1}}) << true;
    QTest::newRow("0 x and 0") << T(Int(0), {{'x', 1}}) << MTerm(0) << true;
}

void TestMTerm::equality()
{
    QFETCH(MTerm, a);
    QFETCH(MTerm, b);
    QFETCH(bool, equal);
    // Both directions are checked because the operands can differ in kind, order and state, and
    // none of that may make the answer depend on which side is asked.
    QCOMPARE(a.IsEqual(b), equal);
    QCOMPARE(b.IsEqual(a), equal);
    QCOMPARE(a != b, !equal);
}

void TestMTerm::likeTerms_data()
{
    QTest::addColumn<MTerm>("a");
    QTest::addColumn<MTerm>("b");
    QTest::addColumn<bool>("like");

    QTest::newRow("3x and -5x") << T(Int(3), {{'x', 1}}) << T(Int(-5), {{'x', 1}}) << true;
    // Equal variables are not enough: a real and an imaginary coefficient do not add up to a
    // single coefficient of either kind, so these terms must stay apart.
    QTest::newRow("3x and 2ix") << T(Int(3), {{'x', 1}}) << T(Imag(2), {{'x', 1}}) << false;
    QTest::newRow("x and x^2") << MTerm('x', 1) << MTerm('x', 2) << false;
    QTest::newRow("3 and 4") << MTerm(3) << MTerm(4) << true;
    QTest::newRow("2i and 3i") << MTerm(Imag(2)) << MTerm(Imag(3)) << true;
    QTest::newRow("x y and y x") << T(Int(1), {{'x', 1}, {'y', 1}}) << T(Int(7), {{'y', 1}, {'x', 1}}) << true;
    // The variable i counts towards the coefficient, making the left term 1i x, which is imaginary
    // like 2i x.
    QTest::newRow("x i and 2ix") << T(Int(1), {{'x', 1}, {'i', 1}}) << T(Imag(2), {{'x', 1}}) << true;
}

void TestMTerm::likeTerms()
{
    QFETCH(MTerm, a);
    QFETCH(MTerm, b);
    QFETCH(bool, like);
    QCOMPARE(LikeTerms(a, b), like);
    QCOMPARE(LikeTerms(b, a), like);
}

void TestMTerm::multiply_data()
{
    QTest::addColumn<MTerm>("a");
    QTest::addColumn<MTerm>("b");
    QTest::addColumn<QString>("product");

    QTest::newRow("0 by x^2") << MTerm(0) << MTerm('x', 2) << "0";
    QTest::newRow("x^2 by 0") << MTerm('x', 2) << T(Int(0), {{'y', 1}}) << "0";
    QTest::newRow("2x by 3x") << T(Int(2), {{'x', 1}}) << T(Int(3), {{'x', 1}}) << "6 x^2";
    QTest::newRow("2x by i") << T(Int(2), {{'x', 1}}) << MTerm(Imag(1)) << "2i x";
    QTest::newRow("ix by ix") << T(Imag(1), {{'x', 1}}) << T(Imag(1), {{'x', 1}}) << "-1 x^2";
    // The exponents 1 and -1 add to 0, so the entry is removed and only the coefficient 1 is left.
    QTest::newRow("x by x^-1") << MTerm('x', 1) << T(Int(1), {{'x', -1}}) << "1";
    // The left operand's variables come first, so the product reads y x, not x y.
    QTest::newRow("1/2 y by 2x") << T(Frac(1, 2), {{'y', 1}}) << T(Int(2), {{'x', 1}}) << "1 y x";
    QTest::newRow("x by i-variable") << MTerm('x', 1) << T(Int(1), {{'i', 1}}) << "i x";
}

void TestMTerm::multiply()
{
    QFETCH(MTerm, a);
    QFETCH(MTerm, b);
    QFETCH(QString, product);
    QCOMPARE(Describe(a.Multiply(b)), product);
    // The in-place form starts from a after Multiply has used it, so the row also fails if
    // Multiply altered its left operand.
    MTerm inPlace(a);
    inPlace.MultiplyBy(b);
    QCOMPARE(Describe(inPlace), product);
    QCOMPARE(inPlace.GetState(), int(TermStateNormal));
}

void TestMTerm::addLikeTerms()
{
    MTerm a = T(Int(3), {{'x', 1}});
    QVERIFY(AddLikeTerm(a, T(Int(-5), {{'x', 1}})));
    QCOMPARE(Describe(a), QString("-2 x"));
    // A refused addition must leave the target alone; the next line checks that it is still -2 x.
    QVERIFY(!AddLikeTerm(a, T(Imag(2), {{'x', 1}})));
    QCOMPARE(Describe(a), QString("-2 x"));
    MTerm half = T(Frac(1, 2), {{'x', 1}});
    // The same object is target and addend, so the sum 1/2 + 1/2 must not read a coefficient that
    // has already been overwritten.
    QVERIFY(AddLikeTerm(half, half));
    QCOMPARE(Describe(half), QString("1 x"));
    MTerm zero(0);
    // Zero accepts any addend here, even though a real 0 and 2i differ in kind, and takes over its
    // value.
    QVERIFY(AddLikeTerm(zero, MTerm(Imag(2))));
    QCOMPARE(Describe(zero), QString("2i"));
    MTerm cancelled = MTerm('x', 1);
    // 1 - 1 gives 0, and the result must lose x as well, because 0 x is not a normal term.
    QVERIFY(AddLikeTerm(cancelled, T(Int(-1), {{'x', 1}})));
    QCOMPARE(Describe(cancelled), QString("0"));
}

void TestMTerm::cancelAndDivide()
{
    MTerm a = T(Int(6), {{'x', 2}, {'y', 1}});
    MTerm b = T(Int(4), {{'x', 1}, {'y', 3}});
    // Both arguments are changed. The common factor is 2 x y: 6 x^2 y leaves 3 x, and 4 x y^3
    // leaves 2 y^2.
    CancelCommonFactors(a, b);
    QCOMPARE(Describe(a), QString("3 x"));
    QCOMPARE(Describe(b), QString("2 y^2"));

    // The first argument is the dividend and the second the divisor; each exponent in the divisor
    // must be covered. Coefficients play no part, so the constant 5 divides x below.
    QVERIFY(VariablesDivide(T(Int(1), {{'x', 2}, {'y', 1}}), T(Int(1), {{'x', 1}, {'y', 1}})));
    QVERIFY(!VariablesDivide(T(Int(1), {{'x', 1}, {'y', 1}}), MTerm('x', 2)));
    QVERIFY(VariablesDivide(MTerm('x', 1), MTerm(5)));

    MTerm out(7);
    // Only the variables decide divisibility, so 6/4 is allowed and gives the fraction 3/2.
    QVERIFY(DivideIfDivisible(T(Int(6), {{'x', 2}, {'y', 1}}), T(Int(4), {{'x', 1}, {'y', 1}}), out));
    QCOMPARE(Describe(out), QString("3/2 x"));
    // The marker value 7 shows that a refused division leaves the output untouched.
    out = MTerm(7);
    QVERIFY(!DivideIfDivisible(T(Int(1), {{'x', 1}, {'y', 1}}), MTerm('x', 2), out));
    QCOMPARE(Describe(out), QString("7"));
    // Division by zero still reports success, with an error as the coefficient, so a true result
    // alone does not mean that the quotient is usable.
    QVERIFY(DivideIfDivisible(MTerm(3), MTerm(0), out));
    QVERIFY(out.GetCoefficient().IsError());
}

void TestMTerm::unitRatio_data()
{
    QTest::addColumn<MTerm>("a");
    QTest::addColumn<MTerm>("b");
    QTest::addColumn<bool>("unit");
    QTest::addColumn<QString>("quotient");

    QTest::newRow("6x^2 / 3x") << T(Int(6), {{'x', 2}}) << T(Int(3), {{'x', 1}}) << true << "2 x";
    // With integer coefficients the quotient must be whole, so 6/4 is refused here although
    // DivideIfDivisible would return 3/2.
    QTest::newRow("6x / 4x") << T(Int(6), {{'x', 1}}) << T(Int(4), {{'x', 1}}) << false << "";
    // Decimals are exempt from the whole-quotient rule: 0.3/0.7 is accepted as 0.428571.
    QTest::newRow("0.3x / 0.7") << T(Dec(0.3), {{'x', 1}}) << MTerm(Dec(0.7)) << true << "0.428571 x";
    // The variables must divide too; here the quotient would need x^-1.
    QTest::newRow("2x / x^2") << T(Int(2), {{'x', 1}}) << MTerm('x', 2) << false << "";
    QTest::newRow("3x / -3x") << T(Int(3), {{'x', 1}}) << T(Int(-3), {{'x', 1}}) << true << "-1";
    QTest::newRow("2ix / x") << T(Imag(2), {{'x', 1}}) << MTerm('x', 1) << true << "2i";
}

void TestMTerm::unitRatio()
{
    QFETCH(MTerm, a);
    QFETCH(MTerm, b);
    QFETCH(bool, unit);
    QFETCH(QString, quotient);
    QCOMPARE(IsUnitRatio(a, b), unit);
    MTerm out(99);
    QCOMPARE(DivideIfUnitRatio(a, b, out), unit);
    // On refusal the output must still hold the marker 99.
    QCOMPARE(Describe(out), unit ? quotient : QString("99"));
}

void TestMTerm::greatestCommonTerm_data()
{
    QTest::addColumn<MTerm>("a");
    QTest::addColumn<MTerm>("b");
    QTest::addColumn<QString>("common");

    // The common term is positive even when an operand is negative: 6 and 4 share 2, and the lower
    // power of x is 1.
    QTest::newRow("-6x^2 and 4x") << T(Int(-6), {{'x', 2}}) << T(Int(4), {{'x', 1}}) << "2 x";
    QTest::newRow("6x^2y and 4xy^3") << T(Int(6), {{'x', 2}, {'y', 1}}) << T(Int(4), {{'x', 1}, {'y', 3}})
                                     << "2 x y";
    // Decimals can share a factor as well: 1.5 is three times 0.5. The second term has no x, so
    // none is common.
    QTest::newRow("0.5x and 1.5") << T(Dec(0.5), {{'x', 1}}) << MTerm(Dec(1.5)) << "0.500000";
    QTest::newRow("3ix and 6i") << T(Imag(3), {{'x', 1}}) << MTerm(Imag(6)) << "3i";
    QTest::newRow("5 and 7") << MTerm(5) << MTerm(7) << "1";
    QTest::newRow("-x and -x") << T(Int(-1), {{'x', 1}}) << T(Int(-1), {{'x', 1}}) << "1 x";
    // With two different fractions the result is plain 1, and the shared x is not taken out
    // either.
    QTest::newRow("1/2 x and 1/3 x^2") << T(Frac(1, 2), {{'x', 1}}) << T(Frac(1, 3), {{'x', 2}}) << "1";
}

void TestMTerm::greatestCommonTerm()
{
    QFETCH(MTerm, a);
    QFETCH(MTerm, b);
    QFETCH(QString, common);
    MTerm out(42);
    // The function returns its output argument by reference, so calls can be chained; comparing
    // addresses rules out a returned copy.
    QCOMPARE(&GreatestCommonTerm(out, a, b), &out);
    QCOMPARE(Describe(out), common);
    MTerm same(a);
    // The output is also the first input, so it must not be written before both inputs have been
    // read.
    GreatestCommonTerm(same, same, b);
    QCOMPARE(Describe(same), common);
}

void TestMTerm::coefficientEdits()
{
    MTerm t = T(Imag(3), {{'x', 1}});
    t.Normalize();
    // Only the size goes to 1; the kind stays, so 3i becomes i. The sign is dropped as well, as -2
    // becoming 1 shows below.
    t.MakeCoefficientUnit();
    QCOMPARE(Describe(t), QString("i x"));
    QCOMPARE(t.GetState(), int(TermStateNormal));
    MTerm m(-2);
    m.MakeCoefficientUnit();
    QCOMPARE(Describe(m), QString("1"));

    MTerm n = T(Frac(3, 4), {{'x', 1}});
    QVERIFY(n.NegateCoefficient());
    QCOMPARE(Describe(n), QString("-3/4 x"));
    MTerm e(MNumber(1, 0, 0));
    // An error coefficient cannot be negated, and the return value is the caller's only notice of
    // that.
    QVERIFY(!e.NegateCoefficient());

    MTerm c = T(Imag(3), {{'x', 2}});
    c.Normalize();
    // This drops the variables along with the i, so 3i x^2 becomes 3. Normalising just before
    // shows that the dirty state comes from this call.
    c.ClearToRealCoefficient();
    QCOMPARE(Describe(c), QString("3"));
    QCOMPARE(c.GetState(), int(TermStateDirty));

    MTerm s(5);
    s.SetCoefficient(Frac(1, 2));
    QCOMPARE(Describe(s), QString("1/2"));
    QCOMPARE(s.GetState(), int(TermStateDirty));
}

void TestMTerm::variables()
{
    MTerm t = T(Int(2), {{'x', 1}, {'y', 3}, {'x', 1}});
    t.Normalize();
    QCOMPARE(t.GetExponent('x'), 2);
    QCOMPARE(t.GetExponent('z'), 0);
    QVERIFY(t.SetExponent('z', 4));
    QCOMPARE(t.GetState(), int(TermStateNormal)); // the list's edit keeps the term's state
    QCOMPARE(Describe(t), QString("2 x^2 y^3 z^4"));
    // Setting an exponent to 0 removes the entry instead of storing y^0.
    QVERIFY(t.SetExponent(MVariableEntry('y', 0)));
    QCOMPARE(Describe(t), QString("2 x^2 z^4"));
    QVERIFY(t.ContainsVariable('x'));
    QCOMPARE(t.CountVariables(false, false), 2);
    QCOMPARE(t.TotalDegree(false), 6);
    QCOMPARE(int(t.HighestPowerCode(false)), int('z'));
    MVariableEntry entry;
    QVERIFY(t.HighestPowerEntry(entry, false));
    QCOMPARE(entry.GetExponent(), 4);
    // A term without variables returns false and leaves the entry alone, so it still holds z^4
    // from the call before.
    QVERIFY(!MTerm(3).HighestPowerEntry(entry, false));
    QCOMPARE(entry.GetExponent(), 4);

    char codes[4];
    int count = 0;
    // The codes are read back below as a C string, so the buffer needs room for a terminating zero
    // after the two letters.
    t.GetVariableCodes(count, codes, sizeof codes);
    QCOMPARE(count, 2);
    QCOMPARE(QByteArray(codes), QByteArray("xz"));

    const MTerm raw = T(Int(1), {{'x', 2}, {'y', 1}, {'x', 1}});
    // With true, repeated variables are merged with their exponents added: x^2 and x give one
    // entry with exponent 3, even though the term was never normalised. With false, below, the
    // entry for x has exponent 1.
    const std::vector<MVariableEntry> kept = raw.GetVariableEntries(true);
    QCOMPARE(int(kept.size()), 2);
    QCOMPARE(kept[0].GetExponent(), 3);
    const std::vector<MVariableEntry> units = raw.GetVariableEntries(false);
    QCOMPARE(units[0].GetExponent(), 1);
    QVERIFY(MTerm(4).GetVariableEntries(true).empty());
}

void TestMTerm::constantAndVariableParts()
{
    const MTerm t = T(Int(3), {{SymbolPi, 2}, {'e', 1}, {'x', 2}});
    QCOMPARE(Describe(t.GetVariablePart(false, false)), QString("1 #1^2 e x^2"));
    // The flags leave constants out, but their order differs between the two methods. In
    // GetVariablePart the first flag drops e and the second drops pi; in GetConstantPart the first
    // drops pi and the second drops e. Swapping them gives a different term without any error.
    QCOMPARE(Describe(t.GetVariablePart(true, true)), QString("1 x^2"));
    QCOMPARE(Describe(t.GetVariablePart(true, false)), QString("1 #1^2 x^2"));
    QCOMPARE(Describe(t.GetConstantPart(false, false)), QString("3 #1^2 e"));
    QCOMPARE(Describe(t.GetConstantPart(true, false)), QString("3 e"));
    QCOMPARE(Describe(t.GetConstantPart(true, true)), QString("3"));
    const MTerm reversed = T(Imag(2), {{'e', 1}, {SymbolPi, 1}});
    // Pi is written before e whatever the order in the source term, and the imaginary coefficient
    // is kept.
    QCOMPARE(Describe(reversed.GetConstantPart(false, false)), QString("2i #1 e"));
    const MTerm inverse = T(Int(5), {{SymbolPi, -1}, {'y', 1}});
    // A negative power of pi is left out of the constant part, so only the coefficient 5 remains.
    QCOMPARE(Describe(inverse.GetConstantPart(false, false)), QString("5"));
}

void TestMTerm::queries()
{
    const MTerm pi = T(Int(3), {{SymbolPi, 1}});
    // The first flag decides whether pi counts as a constant; without it, the term is treated as
    // having a variable.
    QVERIFY(pi.IsConstant(true, false));
    QVERIFY(!pi.IsConstant(false, false));
    QVERIFY(!pi.IsPlainReal(false));
    QVERIFY(pi.IsPlainReal(true));
    QVERIFY(!MTerm(Imag(3)).IsPlainReal(true));
    QVERIFY(MTerm('x', 1).IsPlainReal(false));
    // Pi with a negative exponent does not trigger the check that rejects pi to the first power
    // above.
    QVERIFY(T(Int(1), {{SymbolPi, -1}}).IsPlainReal(false));

    QVERIFY(!MTerm(Imag(2)).HasVariables(false));
    // With true, an imaginary coefficient counts as a variable, so 2i has variables although its
    // list is empty.
    QVERIFY(MTerm(Imag(2)).HasVariables(true));
    QVERIFY(MTerm('x', 1).HasVariables(false));

    QVERIFY(T(Int(2), {{'x', 1}, {'i', 1}}).IsImaginary());
    // The power of i is evaluated first: 2 i^2 is -2 and therefore real, while the single i above
    // makes its term imaginary.
    QVERIFY(!T(Int(2), {{'i', 2}}).IsImaginary());
    QVERIFY(MTerm(Imag(1)).IsImaginary());

    QVERIFY(MTerm(4).EqualsInteger(4));
    QVERIFY(!MTerm('x', 1).EqualsInteger(1));
    QVERIFY(MTerm(4).IsIntegerConstant());
    QVERIFY(!MTerm(Frac(1, 2)).IsIntegerConstant());
    QVERIFY(!MTerm(Imag(2)).IsIntegerConstant());
    int n = 0;
    QVERIFY(MTerm(-9).GetIntegerValue(n));
    QCOMPARE(n, -9);
    // 2.5 is not an integer, so the call fails and n keeps the -9 from the successful call.
    QVERIFY(!MTerm(Dec(2.5)).GetIntegerValue(n));
    QCOMPARE(n, -9);
}

void TestMTerm::sizeAndMagnitude_data()
{
    QTest::addColumn<MTerm>("term");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("magnitude");

    QTest::newRow("1") << MTerm(1) << 1 << 1.0;
    QTest::newRow("3") << MTerm(3) << 1 << 3.0;
    // The size is one for the coefficient plus one for each variable, 1 + 2 = 3. A coefficient of
    // 1 next to variables is not counted, so xy has size 2, but -1 is, so -x also has size 2.
    QTest::newRow("3xy") << T(Int(3), {{'x', 1}, {'y', 1}}) << 3 << 3.0;
    QTest::newRow("xy") << T(Int(1), {{'x', 1}, {'y', 1}}) << 2 << 1.0;
    QTest::newRow("-x") << T(Int(-1), {{'x', 1}}) << 2 << 1.0;
    QTest::newRow("-7x^2") << T(Int(-7), {{'x', 2}}) << 2 << 7.0;
    // Exponents count towards the magnitude: 9 outweighs the coefficient 1 here, while in -7x^2
    // the 7 outweighs the 2.
    QTest::newRow("x^9") << MTerm('x', 9) << 1 << 9.0;
    QTest::newRow("0") << MTerm(0) << 1 << 0.0;
}

void TestMTerm::sizeAndMagnitude()
{
    QFETCH(MTerm, term);
    QFETCH(int, size);
    QFETCH(double, magnitude);
    QCOMPARE(term.Size(), size);
    QCOMPARE(term.NumericMagnitude(), magnitude);
}

void TestMTerm::hash()
{
    // The hash does not tell x^2 from y^2, so equal hashes do not mean equal terms and an IsEqual
    // check must follow.
    QCOMPARE(MTerm('x', 2).HashCode(), MTerm('y', 2).HashCode());
    QVERIFY(T(Int(2), {{'x', 1}}).HashCode() != T(Int(3), {{'x', 1}}).HashCode());
    QVERIFY(MTerm('x', 2).HashCode() != MTerm('x', 3).HashCode());
    // 1/2 and 0.5 compare equal, so they must hash alike or a hashed lookup would miss one of
    // them.
    QCOMPARE(MTerm(Frac(1, 2)).HashCode(), MTerm(Dec(0.5)).HashCode());
}

void TestMTerm::stateAndLayout()
{
    MTerm t = MTerm('x', 2);
    t.SetCachedExtent(MPrintExtent(100, 274, 58));
    QVERIFY(t.IsLayoutValid());
    MTerm copy(t);
    QVERIFY(copy.IsLayoutValid());
    // A copy takes the cached extent with it and needs no new measurement.
    QCOMPARE(copy.GetCachedExtent(), MPrintExtent(100, 274, 58));
    t.SetCoefficient(Int(3));
    QVERIFY(!t.IsLayoutValid());
    QCOMPARE(t.GetState(), int(TermStateDirty));
    // The extent is set again before each operation, because otherwise the check after it would
    // pass on the earlier invalidation alone.
    t.SetCachedExtent(MPrintExtent(1, 2, 3));
    t.Normalize();
    QVERIFY(!t.IsLayoutValid());
    QCOMPARE(t.GetState(), int(TermStateNormal));
    t.SetCachedExtent(MPrintExtent(1, 2, 3));
    t.MakeCoefficientUnit();
    QVERIFY(!t.IsLayoutValid());
    t.SetCachedExtent(MPrintExtent(1, 2, 3));
    t.InvalidateLayout();
    QVERIFY(!t.IsLayoutValid());
    t.SetNormalisedState(false);
    QCOMPARE(t.GetState(), int(TermStateDirty));
    t.SetNormalisedState(true);
    QCOMPARE(t.GetState(), int(TermStateNormal));
}

void TestMTerm::recordBytesAndRoundTrip()
{
    const MTerm t = T(Frac(-3, 4), {{'x', 2}, {'y', 1}});
    const QByteArray bytes = StoreTerm(t);
    // Fixes the byte order of the stored form: first the coefficient with -3 and 4, then the
    // variable list with its count of 2 and the entries x 2 and y 1, and the state last. Changing
    // this breaks the reading of records already saved.
    const QByteArray expected = Bytes()
                                    .i32(1002).i32(2).i32(0).i32(-3).i32(4)
                                    .i32(-100).i32(2).i32(2)
                                    .i32(1).i8('x').i32(2).i32(0)
                                    .i32(1).i8('y').i32(1).i32(0)
                                    .i32(TermStateDirty)
                                    .data;
    QCOMPARE(bytes, expected);
    MTerm loaded(5);
    // The target starts with another value and a valid layout, so loading has to replace the one
    // and drop the other.
    loaded.SetCachedExtent(MPrintExtent(1, 2, 3));
    LoadTerm(bytes, loaded);
    QCOMPARE(loaded.GetState(), int(TermStateDirty));
    QVERIFY(!loaded.IsLayoutValid());
    // Storing again gives identical bytes only if loading neither normalised the term nor changed
    // its state.
    QCOMPARE(StoreTerm(loaded), bytes);
    QVERIFY(loaded.IsEqual(t));

    // The stored state comes back unchanged, even one that is not normal.
    MTerm normal = MTerm('z', 3);
    // The target still holds x^2 y from the previous load, so the old variables must be replaced,
    // not added to.
    LoadTerm(StoreTerm(normal), loaded);
    QCOMPARE(loaded.GetState(), int(TermStateNormal));
    QCOMPARE(Describe(loaded), QString("1 z^3"));
}

void TestMTerm::damagedRecords()
{
    const MTerm original = T(Int(2), {{'x', 1}});
    const QByteArray good = StoreTerm(MTerm('y', 2));
    // Loading must be all or nothing: the call has to throw and the target must still describe as
    // 2 x. A new target is used for each record, so one failure cannot hide another.
    auto fails = [&](const QByteArray& bytes) {
        MTerm t(original);
        bool thrown = false;
        try {
            LoadTerm(bytes, t);
        } catch (const MException&) {
            thrown = true;
        }
        return thrown && Describe(t) == Describe(original);
    };
    // Here the second field is 3 where a stored record has 2; the next record makes the same
    // change in the variable list section.
    QVERIFY(fails(Bytes().i32(1003).i32(3).i32(0).i32(1).data));
    QVERIFY(fails(Bytes().i32(1003).i32(2).i32(0).i32(1).i32(-100).i32(3).data));
    // The list claims 2^30 entries but the data ends there, so the load must end in an MException
    // and not in a failed allocation or a partly filled list.
    QVERIFY(fails(Bytes().i32(1003).i32(2).i32(0).i32(1).i32(-100).i32(2).i32(1 << 30).data));
    QVERIFY(fails(Bytes().i32(1099).i32(2).i32(0).data));
    // Cuts the record at each length short of the full one, including zero. The loop does not
    // require a throw, but an exception of another type would escape the handler and fail the
    // test.
    for (int cut = 0; cut < good.size(); ++cut) {
        MTerm t(original);
        try {
            LoadTerm(good.left(cut), t);
        } catch (const MException&) {
        }
        // Runs whether or not the load threw, because a term must stay usable after a broken
        // record.
        t.Normalize();
    }
}

} // namespace MTermTest

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included at
// the end, after the class is complete.
WS_TEST_GUILESS_MAIN(MTermTest::TestMTerm)
#include "tst_MTerm.moc"
