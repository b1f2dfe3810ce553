// Tests of the summation, evaluation and integral notation objects: parts, copying, comparison, records, text.
#include "TestMain.h"
#include "../expression/ExpressionShape.h"
#include "../expression/FakeRow.h"

#include "MEvaluation.h"
#include "MIntegral.h"
#include "MSummation.h"
#include "NotationRows.h"

#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtTest/QtTest>

namespace NotationObjectsTest {

// Checks three notation objects that hold expressions and, for evaluations and integrals, bound
// rows. FakeRow plays the row, so record bytes can be written out by hand as a count and its
// values. Turning an expression into a row goes through a shared table of services; most tests run
// without them registered and expect such bounds to be missing. The last test registers its own
// services and puts the old table back. The two templates here store and load any of the objects
// that has Serialize.
template <typename T>
QByteArray ObjectBytes(const T& object)
{
    return StoreBytes([&](CArchive& ar) { const_cast<T&>(object).Serialize(ar); });
}

// T must be default constructible, and the record is read into that empty object. Load exceptions
// reach the caller.
template <typename T>
T ReadObjectFrom(const QByteArray& bytes)
{
    T object;
    LoadBytes(bytes, [&](CArchive& ar) { object.Serialize(ar); });
    return object;
}

// The sum of k squared for k from 1 to n: index, start, end, summand. The markup rows of the text
// test spell out the same sum, so both can be compared.
MSummation SumOfSquares()
{
    return MSummation(Var('k'), MExpression(1), Var('n'), Var('k') ^ MExpression(2));
}

QString Text(const CString& s)
{
    return QString::fromUtf8(s.GetString());
}

// The row service test is declared last, and Qt Test keeps that order, so the tests before it see
// the table without its functions.
class TestNotationObjects : public QObject
{
    Q_OBJECT

private slots:
    void summationParts();
    void summationRecord();
    void summationText_data();
    void summationText();
    void evaluationParts();
    void evaluationRecord();
    void evaluationText();
    void integralParts();
    void integralRecord();
    void integralText();
    void rowServices();
};

void TestNotationObjects::summationParts()
{
    const MSummation s = SumOfSquares();
    QVERIFY(s.IsWellFormed());
    QVERIFY(s.IsValid());
    MSummation copy(s);
    QVERIFY(copy.IsEqual(s));
    // Equal content at different addresses: a copy owns its own expressions, and changing one
    // object cannot reach the other.
    QVERIFY(copy.GetSummand() != s.GetSummand());
    // Assigning from an empty summation leaves this one empty; empty ones equal anything.
    copy = MSummation();
    QVERIFY(!copy.IsWellFormed());
    QVERIFY(copy.IsEqual(s));
    QVERIFY(s.IsEqual(copy));
    // The equation's sides are compared in order: k = 1 and 1 = k differ.
    const MSummation swapped(MExpression(1), Var('k'), Var('n'), Var('k') ^ MExpression(2));
    QVERIFY(!swapped.IsEqual(s));

    MExpression node(s);
    QCOMPARE(node.GetNodeType(), int(NodeSummation));
    QVERIFY(node.IsValid());
    // A node takes its validity from the object inside it, so an empty summation makes an invalid
    // node.
    QVERIFY(!MExpression(MSummation()).IsValid());
}

void TestNotationObjects::summationRecord()
{
    const MSummation s = SumOfSquares();
    const QByteArray bytes = ObjectBytes(s);
    // Object version, a flag saying that parts follow, then the version of the equation, its two
    // sides, the upper limit and the summand.
    const QByteArray expected = Int32s({1, 1, 1}) + ExpressionBytes(Var('k')) + ExpressionBytes(MExpression(1))
        + ExpressionBytes(Var('n')) + ExpressionBytes(Var('k') ^ MExpression(2));
    QCOMPARE(bytes, expected);
    const MSummation read = ReadObjectFrom<MSummation>(bytes);
    QVERIFY(read.IsWellFormed());
    QCOMPARE(ObjectBytes(read), bytes);

    // An empty summation is just its version and a 0 flag.
    QCOMPARE(ObjectBytes(MSummation()), Int32s({1, 0}));
    MSummation target = SumOfSquares();
    // Reading an empty record into a filled object must drop the old parts, not keep them.
    LoadBytes(Int32s({1, 0}), [&](CArchive& ar) { target.Serialize(ar); });
    QVERIFY(!target.IsWellFormed());

    QVERIFY_EXCEPTION_THROWN(ReadObjectFrom<MSummation>(Int32s({2, 0})), MLoadingFutureVersionException);
    QByteArray newerEquation = bytes;
    // Twelve bytes are the three leading 32-bit integers. Only the third changes, from 1 to 2, so
    // the refusal comes from the equation's version and not from the object's.
    newerEquation.replace(0, 12, Int32s({1, 1, 2}));
    QVERIFY_EXCEPTION_THROWN(ReadObjectFrom<MSummation>(newerEquation), MLoadingFutureVersionException);
}

void TestNotationObjects::summationText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("sum") << "[sum from [k = 1] to [ n ] of [ k ^ 2 ]]" << true;
    QTest::newRow("the sum") << "[The sum from [k = 1] to [ n ] of [ k ^ 2 ]]" << true;
    // The opening word must follow the bracket directly, although blanks inside the later groups
    // are accepted.
    QTest::newRow("blank after the bracket") << "[ sum from [k = 1] to [ n ] of [ k ^ 2 ]]" << false;
    QTest::newRow("no of group") << "[sum from [k = 1] to [ n ]]" << false;
    QTest::newRow("another word") << "[total from [k = 1] to [ n ] of [ k ]]" << false;
}

void TestNotationObjects::summationText()
{
    QFETCH(QString, markup);
    QFETCH(bool, wellFormed);
    const MSummation read{CString(markup)};
    // Must be checked before IsEqual: an empty summation equals anything, so a failed read would
    // pass the comparison below.
    QCOMPARE(read.IsWellFormed(), wellFormed);
    if (!wellFormed)
        return;
    QVERIFY(read.IsEqual(SumOfSquares()));
    QVERIFY(read.GetIndex()->IsIdentical(Var('k')));
    // ToText output has to be readable by the constructor, giving back an equal object.
    const MSummation again{read.ToText()};
    QVERIFY(again.IsWellFormed());
    QVERIFY(again.IsEqual(read));
    QCOMPARE(Text(MSummation().ToMarkup()), QStringLiteral("Invalid Summation"));
    // The text form adds square brackets around what the markup form gives.
    QCOMPARE(Text(MSummation().ToText()), QStringLiteral("[Invalid Summation]"));
}

void TestNotationObjects::evaluationParts()
{
    const FakeRow three{3};
    const MEvaluation at(Var('x', 2), three, 1);
    QVERIFY(at.IsWellFormed());
    QCOMPARE(at.GetKind(), 1);
    // Passing two rows sets kind 2 without naming it; the one-row form takes the kind as an
    // argument.
    const MEvaluation between(Var('x', 2), FakeRow{1}, FakeRow{2});
    QCOMPARE(between.GetKind(), 2);
    QVERIFY(between.GetUpperRow());

    MEvaluation copy(between);
    QVERIFY(copy.IsEqual(between));
    QVERIFY(copy.GetLowerRow() != between.GetLowerRow());
    // Kinds are not compared; rows and expressions are.
    const MEvaluation otherKind(Var('x', 2), FakeRow{1}, 2);
    // Unequal because one side lacks an upper row, not because of the kind, which is 2 in both.
    QVERIFY(!otherKind.IsEqual(between));
    // Kind 2 against kind 1, but the same expression and a single row holding 3, so they are
    // equal.
    const MEvaluation sameRows(Var('x', 2), FakeRow{3}, 2);
    QVERIFY(sameRows.IsEqual(at));
    QVERIFY(!MEvaluation(Var('y'), three, 1).IsEqual(at));

    copy = MEvaluation();
    QVERIFY(!copy.IsWellFormed());
    // Assigning an empty evaluation also resets the kind, from 2 back to 1.
    QCOMPARE(copy.GetKind(), 1);
    QVERIFY(copy.IsEqual(at));

    // Without a row class, a bound given as an expression has no row.
    const MEvaluation noRow(Var('x'), MExpression(3), 1);
    QVERIFY(!noRow.IsWellFormed());
    double value = 0;
    // Even a well-formed evaluation node gives no number: Evaluate reports failure.
    QVERIFY(!MExpression(at).Evaluate(value, 0, 0));
}

void TestNotationObjects::evaluationRecord()
{
    const MEvaluation between(Var('x', 2), FakeRow{1}, FakeRow{2, 7});
    const QByteArray bytes = ObjectBytes(between);
    // After version, flag and kind comes the expression. The lower row follows with no flag, as
    // count 1 and value 1; then a 1 says that an upper row follows, with count 2 and values 2 and
    // 7.
    const QByteArray expected = Int32s({1, 1, 2}) + ExpressionBytes(Var('x', 2)) + Int32s({1, 1, 1, 2, 2, 7});
    QCOMPARE(bytes, expected);
    QCOMPARE(ObjectBytes(ReadObjectFrom<MEvaluation>(bytes)), bytes);

    // A kind-1 object without an upper row writes the same record back; the kind is not range checked.
    const QByteArray kindOne = Int32s({1, 1, 1}) + ExpressionBytes(Var('x')) + Int32s({1, 5, 0});
    QCOMPARE(ObjectBytes(ReadObjectFrom<MEvaluation>(kindOne)), kindOne);
    const QByteArray kindNine = Int32s({1, 1, 9}) + ExpressionBytes(Var('x')) + Int32s({1, 5, 0});
    const MEvaluation odd = ReadObjectFrom<MEvaluation>(kindNine);
    QCOMPARE(odd.GetKind(), 9);
    // The odd kind survives loading, but the object does not count as well formed.
    QVERIFY(!odd.IsWellFormed());

    QCOMPARE(ObjectBytes(MEvaluation()), Int32s({1, 0}));
    QVERIFY_EXCEPTION_THROWN(ReadObjectFrom<MEvaluation>(Int32s({2, 1})), MLoadingFutureVersionException);
    // A row count beyond the data is the row's own damaged-data error.
    QVERIFY_EXCEPTION_THROWN(ReadObjectFrom<MEvaluation>(Int32s({1, 1, 1}) + ExpressionBytes(Var('x')) + Int32s({900})),
                             MArchiveCorruptData);
}

void TestNotationObjects::evaluationText()
{
    QCOMPARE(Text(MEvaluation().ToMarkup()), QStringLiteral("Invalid Evaluation"));
    QCOMPARE(Text(MEvaluation().ToText()), QStringLiteral("[Invalid Evaluation]"));
    // Without a row class no bound can be read, so the markup is not taken.
    QVERIFY(!MEvaluation(CString("eval [x^2] at [[3]]")).IsWellFormed());
    QVERIFY(!MEvaluation(CString("eval [x^2] at [[3]] to [[4]]")).IsWellFormed());
    // No bound is given at all, so this is refused whether or not rows can be made.
    QVERIFY(!MEvaluation(CString("eval [x^2]")).IsWellFormed());
}

void TestNotationObjects::integralParts()
{
    const MIntegral indefinite(Var('x', 2));
    QVERIFY(indefinite.IsWellFormed());
    QVERIFY(indefinite.GetVariable()->IsIdentical(Var('x')));
    const MIntegral constant{MExpression(5)};
    // A constant has no variable to find, so x is used.
    QVERIFY(constant.GetVariable()->IsIdentical(Var('x')));
    // The variable is taken from the integrand: 3t^2 + e gives t, and the constant e is not
    // mistaken for one.
    const MIntegral inT(Mono(3, 't', 2) + MExpression::E);
    QVERIFY(inT.GetVariable()->IsIdentical(Var('t')));

    MIntegral definite;
    const FakeRow lower{0};
    const FakeRow upper{1};
    definite.Set(Var('x', 2), Var('x'), &lower, &upper);
    MIntegral copy(definite);
    QVERIFY(copy.IsIdentical(definite));
    QVERIFY(copy.IsEqual(definite));
    MIntegral oneRow(definite);
    // A null pointer means no bound on that side, so this integral has only its lower row.
    oneRow.SetBounds(&lower, nullptr);
    QVERIFY(!oneRow.IsEqual(definite));
    // Unlike empty summations and evaluations, an empty integral equals nothing, not even another
    // empty one.
    QVERIFY(!MIntegral().IsEqual(MIntegral()));
    QVERIFY(!MIntegral().IsIdentical(MIntegral()));

    MIntegral adopted;
    // Both expressions are handed over: the test never deletes them, so the integral must. The
    // second call below has to replace the first pair.
    adopted.AdoptIntegrand(new MExpression(Var('y')), new MExpression(Var('y')));
    QVERIFY(adopted.IsWellFormed());
    adopted.AdoptIntegrand(new MExpression(Var('z')), new MExpression(Var('z')));
    QVERIFY(adopted.GetIntegrand()->IsIdentical(Var('z')));
    // Self-assignment must not release the parts before copying them, or the integral would lose
    // its integrand.
    adopted = adopted;
    QVERIFY(adopted.IsWellFormed());
}

void TestNotationObjects::integralRecord()
{
    MIntegral definite;
    const FakeRow lower{0};
    definite.Set(Var('x', 2), Var('x'), &lower, nullptr);
    const QByteArray bytes = ObjectBytes(definite);
    // Each part has its own flag: 1 before the integrand, 1 before the variable, 1 before the
    // lower row (count 1, value 0), and a last 0 for the absent upper row.
    const QByteArray expected = Int32s({1, 1}) + ExpressionBytes(Var('x', 2)) + Int32s({1}) + ExpressionBytes(Var('x'))
        + Int32s({1, 1, 0, 0});
    QCOMPARE(bytes, expected);
    const MIntegral read = ReadObjectFrom<MIntegral>(bytes);
    QVERIFY(read.IsIdentical(definite));
    QCOMPARE(ObjectBytes(read), bytes);
    // Version 1 and four 0 flags, one for each absent part.
    QCOMPARE(ObjectBytes(MIntegral()), Int32s({1, 0, 0, 0, 0}));
    QVERIFY_EXCEPTION_THROWN(ReadObjectFrom<MIntegral>(Int32s({2})), MLoadingFutureVersionException);
}

void TestNotationObjects::integralText()
{
    QCOMPARE(Text(MIntegral().ToMarkup()), QStringLiteral("Invalid integral (AM77)"));
    const MIntegral read{CString("Integral of [ x ^ 2 ]")};
    QVERIFY(read.IsWellFormed());
    QVERIFY(read.GetVariable()->IsIdentical(Var('x')));
    // Two letters could serve as the variable here; the one named in the markup is taken. The
    // other opening word is accepted too.
    const MIntegral withVariable{CString("integrate of [t x] with respect to [t]")};
    QVERIFY(withVariable.GetVariable()->IsIdentical(Var('t')));
    // Refused because the word of is missing.
    QVERIFY(!MIntegral(CString("integral [x]")).IsWellFormed());
    // Bounds need the row class; without it the text is not taken.
    QVERIFY(!MIntegral(CString("Integral of [ x ^ 2 ] from [[ 0 ]] to [[ 1 ]]")).IsWellFormed());

    const MExpression square = Var('x', 2);
    // The expected strings reuse the expression's own text, so this test does not depend on how
    // powers are written.
    const QString squareText = Text(square.ToReadableText(false));
    QCOMPARE(Text(MIntegral(square).ToText()), "integral(" + squareText + ")");
    MIntegral inT;
    inT.SetIntegrand(square, Var('t'));
    // The variable is written out here because it is t, whereas x squared over x was written
    // without it. The constant 5 at the end shows its x.
    QCOMPARE(Text(inT.ToText()), "integral(" + squareText + ", t)");
    QCOMPARE(Text(inT.ToMarkup()), "Integral of [ " + squareText + " ] with respect to [ t ]");
    const FakeRow lower{0};
    inT.SetBounds(&lower, nullptr);
    // The short integral(...) form is used without bounds; one bound is enough to switch to
    // bracketed markup.
    QVERIFY(Text(inT.ToText()).startsWith(QStringLiteral("[Integral of")));
    QCOMPARE(Text(MIntegral(MExpression(5)).ToText()), QStringLiteral("integral(5, x)"));
}

void TestNotationObjects::rowServices()
{
    // With the row class's services registered, bounds are made from expressions and compared by content.
    MBoundRowServices& services = BoundRowServices();
    // services refers to the shared table itself, so a separate copy is taken before its functions
    // are replaced.
    const MBoundRowServices saved = services;
    // Returns a new row holding the integer value of the expression, so a bound of 3 becomes a row
    // with the single value 3.
    services.makeExpressionRow = [](const MExpression& e) -> CObject* {
        int value = 0;
        e.GetIntegerConstant(value);
        return new FakeRow{value};
    };
    // Compares only how many values the rows hold, not the values themselves.
    services.isEqual = [](const CObject* a, const CObject* b) {
        return static_cast<const FakeRow*>(a)->values.size() == static_cast<const FakeRow*>(b)->values.size();
    };
    const MEvaluation at(Var('x'), MExpression(3), 1);
    QVERIFY(at.IsWellFormed());
    const MEvaluation other(Var('x'), FakeRow{4}, 1);
    // The rows hold 3 and 4, one value each, so they are equal only under the comparison
    // registered above.
    QVERIFY(at.IsEqual(other));
    MExpression node;
    EvaluationAt(node, Var('x'), MExpression(3));
    QCOMPARE(node.GetNodeType(), int(NodeEvaluation));
    QVERIFY(node.IsValid());
    // Both bounds are given as expressions, so each must pass through makeExpressionRow to become
    // a row.
    const MIntegral definite(Var('x'), Var('x'), MExpression(0), MExpression(1));
    QVERIFY(definite.GetLowerRow() && definite.GetUpperRow());
    // The table outlives this test, so the earlier functions are put back for whatever uses it
    // next.
    services = saved;
}

} // namespace NotationObjectsTest

WS_TEST_GUILESS_MAIN(NotationObjectsTest::TestNotationObjects)
#include "tst_NotationObjects.moc"
