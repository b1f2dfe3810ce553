// Tests of piecewise functions: markup, validity, hash, values at and beside break points, continuity,
// the ends of pieces and the printable form.
#include "TestMain.h"
#include "MPiecewiseFunction.h"

#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MOrderedPair.h"
#include "MVerticalList.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <QtTest/QtTest>

#include <cmath>

namespace MPiecewiseFunctionTest {

// Exercises piecewise functions through hand-computed cases. Three fill functions supply the main
// samples: one continuous at 1, one with a jump at 1, and one whose point at 2 is moved away from
// its curve. The slots pass these through markup, hashing, evaluation, one-sided values,
// continuity checks and the printable form, and compare with results worked out on paper. Every
// slot builds its own local objects, so the slots share no state and their order does not matter.
MExpression X()
{
    return MExpression(MTerm('x', 1));
}

MExpression E(const char* text)
{
    return MExpression(CString(text));
}

// Wraps a single relation in a one-item list, because AddPiece and AddTwoPieces take each
// condition as a list of math objects.
MMathList Row(const MInequality& inequality)
{
    return MMathList(MMathObject(inequality));
}

MMathList Row(const MEquation& equation)
{
    return MMathList(MMathObject(equation));
}

// x^2 if x < 1, 2x - 1 if x >= 1: continuous at 1.
void FillContinuous(MPiecewiseFunction& f)
{
    f.AddTwoPieces(E("x^2"), Row(MInequality(X(), RelationLess, MExpression(1))), E("2x-1"),
                   Row(MInequality(X(), RelationGreaterOrEqual, MExpression(1))));
}

// x if x < 1, x + 1 if x >= 1: a jump at 1.
void FillJump(MPiecewiseFunction& f)
{
    f.AddTwoPieces(X(), Row(MInequality(X(), RelationLess, MExpression(1))), E("x+1"),
                   Row(MInequality(X(), RelationGreaterOrEqual, MExpression(1))));
}

// x^2 if x <> 2, 7 if x = 2: a moved point.
void FillHole(MPiecewiseFunction& f)
{
    f.AddTwoPieces(E("x^2"), Row(MInequality(X(), RelationNotEqual, MExpression(2))), MExpression(7),
                   Row(MEquation(X(), MExpression(2))));
}

// Gives NaN when the expression has no numeric value, so a comparison with an ordinary expected
// number fails instead of reading an unset result.
double ValueOf(const MExpression& e)
{
    double v = NAN;
    return e.Evaluate(v, 0, 0) ? v : NAN;
}

// 1/0 simplified: the engine turns it into the illegal node.
bool IsUndefinedMarker(const MExpression& e)
{
    MExpression marker = MExpression(1) / MExpression(0);
    marker.Simplify(MSimplifyMode::Standard);
    // If the simplified marker still counts as legal, only an identical expression matches.
    // Otherwise there is nothing reliable to compare, and any illegal expression counts as
    // undefined.
    return marker.IsLegal() ? e.IsIdentical(marker) : !e.IsLegal();
}

class tst_MPiecewiseFunction : public QObject
{
    Q_OBJECT

private slots:
    void piecesAreCopiesAndRemovable()
    {
        MPiecewiseFunction f;
        QCOMPARE(f.GetPieceCount(), 0);
        // Asking an empty function for a piece gives a null pointer, so callers can test the
        // result instead of checking the count first.
        QVERIFY(!f.GetPiece(0));
        FillJump(f);
        QCOMPARE(f.GetPieceCount(), 2);
        // Indexes start at 0 in the order of adding, so index 1 is the second piece, x + 1.
        QVERIFY(f.GetPiece(1)->IsEqual(E("x+1")));
        QVERIFY(f.GetCondition(0)->GetSingleInequality());
        // With two pieces the valid indexes are 0 and 1; one past the end and a negative index
        // both give null.
        QVERIFY(!f.GetPiece(2) && !f.GetPiece(-1));
        f.RemoveAll();
        QCOMPARE(f.GetPieceCount(), 0);
    }

    void markupReadsBack_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("inequalities") << 0;
        QTest::newRow("not equal and equation") << 1;
        QTest::newRow("compound") << 2;
    }
    // Writes a function as text, reads that text into a second function and compares the two piece
    // by piece. Writing the second one again must give the same text, so repeated saving does not
    // drift.
    void markupReadsBack()
    {
        QFETCH(int, which);
        MPiecewiseFunction f;
        if (which == 0)
            FillContinuous(f);
        else if (which == 1)
            FillHole(f);
        else
            f.AddTwoPieces(X(), MMathList(MMathObject(MCompoundInequality(MExpression(0), RelationLess, X(),
                                                                          RelationLess, MExpression(3)))),
                           MExpression(5), Row(MInequality(X(), RelationGreaterOrEqual, MExpression(3))));
        const CString text = f.ToText();
        // The prefix is exactly 20 characters long, counting the bracket and the blank at its end;
        // changing the wording means changing the count as well.
        QVERIFY2(text.Left(20) == "[piecewise function ", text.GetString());

        MPiecewiseFunction g;
        QVERIFY2(g.Parse(text), text.GetString());
        QCOMPARE(g.GetPieceCount(), f.GetPieceCount());
        for (int i = 0; i < f.GetPieceCount(); ++i) {
            QVERIFY(g.GetPiece(i)->IsEqual(*f.GetPiece(i)));
            // Each condition was built from one item. A compound such as 0 < x < 3 must come back
            // as one compound item and not as two separate inequalities, which the type check on
            // the next line confirms.
            QCOMPARE(g.GetCondition(i)->GetCount(), 1);
            QCOMPARE(g.GetCondition(i)->GetAt(0)->GetType(), f.GetCondition(i)->GetAt(0)->GetType());
        }
        QCOMPARE(g.ToText(), text);
        QCOMPARE(g.Hash(), f.Hash());
    }

    void parseAcceptsLooseForms()
    {
        MPiecewiseFunction f;
        // The reader has to accept outer blanks, a keyword in capitals, a missing word "function"
        // and extra blanks between the groups.
        QVERIFY(f.Parse("  [PIECEWISE   [ x ]  if [x < 0],  [ 0 ] if [x >= 0]] "));
        QCOMPARE(f.GetPieceCount(), 2);
        QVERIFY(f.GetPiece(1)->IsEqual(MExpression(0)));
        // A condition group without an expression after it ends the reading.
        QVERIFY(f.Parse("[piecewise function [ x ] if [x < 0], if [x > 0]]"));
        // Only x if x < 0 is complete. The count of 1 also shows that a new reading replaces the
        // two pieces read before and does not add to them.
        QCOMPARE(f.GetPieceCount(), 1);
    }

    void parseRefusesOtherText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("other keyword") << "[function [ x ] if [x < 0]]";
        QTest::newRow("no condition") << "[piecewise function [ x ]]";
        QTest::newRow("condition only") << "[piecewise if [x < 0]]";
        QTest::newRow("unclosed") << "[piecewise function [ x ] if [x < 0";
        QTest::newRow("empty") << "";
    }
    void parseRefusesOtherText()
    {
        QFETCH(QString, text);
        MPiecewiseFunction f;
        // The function starts with two pieces so that the final count of 0 proves a failed reading
        // empties it, whatever it held before.
        FillJump(f);
        QVERIFY(!f.Parse(CString(text.toUtf8().constData())));
        QCOMPARE(f.GetPieceCount(), 0);
    }

    void invalidConditionGivesNoText()
    {
        MPiecewiseFunction f;
        FillJump(f);
        QVERIFY(f.IsValid());
        // A figure item without its figure has no markup form.
        MMathList bad;
        bad.AddOwned(new MMathObject(MathObjectShape, nullptr));
        f.AddPiece(X(), bad);
        // One bad condition makes the whole function invalid. The two good pieces are not written
        // on their own either: the text is empty as a whole.
        QVERIFY(!f.IsValid());
        QVERIFY(f.ToText().IsEmpty());
    }

    void hashFollowsPiecesAndConditions()
    {
        MPiecewiseFunction a, b, c;
        FillJump(a);
        FillJump(b);
        // The expressions are the same as in the jump sample and only the break point moves from 1
        // to 2, so a different hash can only come from the conditions.
        c.AddTwoPieces(X(), Row(MInequality(X(), RelationLess, MExpression(2))), E("x+1"),
                       Row(MInequality(X(), RelationGreaterOrEqual, MExpression(2))));
        QCOMPARE(a.Hash(), b.Hash());
        QVERIFY(a.Hash() != c.Hash());
    }

    void evaluatePicksTheFirstApplyingPiece()
    {
        MPiecewiseFunction f;
        FillHole(f);
        MExpression r;
        // At 3 the condition x <> 2 holds and the first piece gives 3^2 = 9. At 2 it fails, so the
        // search goes on to the equation x = 2 and gives 7.
        QVERIFY(f.Evaluate(MExpression(3), X(), r));
        QVERIFY(r.IsEqual(MExpression(9)));
        QVERIFY(f.Evaluate(MExpression(2), X(), r));
        QVERIFY(r.IsEqual(MExpression(7)));

        MPiecewiseFunction g;
        g.AddPiece(X(), Row(MInequality(X(), RelationGreater, MExpression(0))));
        // The result starts at a nonzero value, so the zero checked at the end must have been
        // written by a call. EvaluateOrZero returns false when no piece applies, but still sets
        // the result.
        r = MExpression(5);
        QVERIFY(!g.Evaluate(MExpression(-1), X(), r));
        QVERIFY(!g.EvaluateOrZero(r, MExpression(-1), X()));
        QVERIFY(r.IsEqual(MExpression(0)));
    }

    void valueAtSide_data()
    {
        QTest::addColumn<int>("which");
        // The side is -1 for the limit from the left, 1 from the right and 0 for both sides
        // together.
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("expected"); // NaN: the undefined value
        // Near 1 the left piece x tends to 1 and the right piece x + 1 tends to 2. As the two
        // differ, the two-sided value is undefined.
        QTest::newRow("jump from the left") << 1 << -1 << 1.0;
        QTest::newRow("jump from the right") << 1 << 1 << 2.0;
        QTest::newRow("jump two-sided") << 1 << 0 << double(NAN);
        QTest::newRow("continuous two-sided") << 0 << 0 << 1.0;
        QTest::newRow("continuous from the left") << 0 << -1 << 1.0;
        // The moved point has the value 7, but the limit follows the neighbouring curve, 2^2 = 4,
        // and ignores the point itself.
        QTest::newRow("hole from the left") << 2 << -1 << 4.0;
        QTest::newRow("hole two-sided") << 2 << 0 << 4.0;
    }
    void valueAtSide()
    {
        QFETCH(int, which);
        QFETCH(int, side);
        QFETCH(double, expected);
        MPiecewiseFunction f;
        // The break point lies at 2 in the hole sample and at 1 in the other two.
        const int point = which == 2 ? 2 : 1;
        if (which == 0)
            FillContinuous(f);
        else if (which == 1)
            FillJump(f);
        else
            FillHole(f);
        MExpression r;
        f.ValueAtSide(r, MExpression(point), X(), side);
        // NaN in the table stands for the undefined value, and since NaN equals nothing it is
        // tested first and checked against the marker.
        if (std::isnan(expected))
            QVERIFY2(IsUndefinedMarker(r), r.ToText().GetString());
        else
            QCOMPARE(ValueOf(r), expected);
    }

    void continuity()
    {
        MPiecewiseFunction continuous, jump, hole;
        FillContinuous(continuous);
        FillJump(jump);
        FillHole(hole);
        QVERIFY(continuous.IsContinuousAt(MExpression(1), X()));
        QVERIFY(continuous.IsContinuousAt(MExpression(-3), X()));
        QVERIFY(!jump.IsContinuousAt(MExpression(1), X()));
        // The limit from both sides is 4 while the value at the point is 7, so an existing limit
        // alone is not enough for continuity.
        QVERIFY(!hole.IsContinuousAt(MExpression(2), X()));
        QVERIFY(hole.IsContinuousAt(MExpression(0), X()));

        MPiecewiseFunction partial;
        partial.AddPiece(X(), Row(MInequality(X(), RelationGreater, MExpression(0))));
        // At 0 the condition x > 0 fails, so the function has no value there and none to the left
        // of it.
        QVERIFY(!partial.IsContinuousAt(MExpression(0), X()));
    }

    void pieceEndpoints()
    {
        MOrderedPair point;
        // The return code tells how the point was found. At 1 this quotient is 0/0 but reduces to
        // x + 1, so its limit gives the point (1, 2) and the code 1. A value found by plain
        // substitution gives 2, and no point gives 0.
        QCOMPARE(MPiecewiseFunction::PieceEndpoint(E("(x^2-1)/(x-1)"), MExpression(1), point), 1);
        QCOMPARE(ValueOf(point.GetX()), 1.0);
        QCOMPARE(ValueOf(point.GetY()), 2.0);
        QCOMPARE(MPiecewiseFunction::PieceEndpoint(E("x^2"), MExpression(2), point), 2);
        QCOMPARE(ValueOf(point.GetY()), 4.0);
        // At a pole no point exists.
        QCOMPARE(MPiecewiseFunction::PieceEndpoint(E("1/(x-1)"), MExpression(1), point), 0);
    }

    void printableFormIsABraceOfLines()
    {
        MPiecewiseFunction f;
        FillContinuous(f);
        MMathList row;
        // The leftover item shows that ToMathList replaces the contents of the list; the count of
        // 1 below would be 2 if it appended.
        row.Add(MMathObject("old"));
        f.ToMathList(row);
        QCOMPARE(row.GetCount(), 1);
        const MVerticalList* stack = row.GetSingleVerticalList();
        QVERIFY(stack);
        QCOMPARE(stack->GetSurroundStyle(), int32_t(BRACE_LEFT));
        QCOMPARE(stack->GetRowCount(), 2);
        // Each piece takes one line of three items, with the condition last at index 2.
        QCOMPARE(stack->GetRow(1)->GetCount(), 3);
        QVERIFY(stack->GetRow(1)->GetAt(2)->GetType() == MathObjectInequality);
        const MPrintExtent extent = row.Measure();
        QVERIFY(extent.width > 0);
        QVERIFY(extent.height > 0);
    }

    void swapInequalities()
    {
        MInequality a(X(), RelationLess, MExpression(1));
        MInequality b(MExpression(2), RelationGreaterOrEqual, X());
        SwapInequalities(a, b);
        // The relation of the first now comes from 2 >= x, and the right side of the second from x
        // < 1, so one field is checked in each direction.
        QCOMPARE(a.GetRelation(), int32_t(RelationGreaterOrEqual));
        QVERIFY(b.GetRight().IsEqual(MExpression(1)));
    }
};

} // namespace MPiecewiseFunctionTest

WS_TEST_MAIN(MPiecewiseFunctionTest::tst_MPiecewiseFunction)
#include "tst_MPiecewiseFunction.moc"
