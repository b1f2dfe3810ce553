// Tests of equations, approximations and inequalities: text readers, hashes, texts, truth at a point,
// records and the held-object kinds.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MApproximation.h"
#include "MEquation.h"
#include "MInequality.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MSimplifyOptions.h"
#include "PainterUtilities.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <functional>

namespace RelationsTest {

// Bytes of one 32-bit integer as CArchive writes it. The record tests compare with these bytes and
// patch them in, so they hold whatever byte order the archive uses.
QByteArray Int32(int32_t v)
{
    return Store([v](CArchive& ar) { ar.WriteInt32(v); });
}

// A side as the text reader keeps it.
MExpression Side(const char* text)
{
    MExpression e{CString(text)};
    // Without this pass the expected side would keep the shape the parser gave it, and a
    // comparison by text or by IsEqual could fail for the same math.
    e.Simplify(MSimplifyMode::Flatten);
    return e;
}

// Qt Test runs each _data slot first and then calls the slot of the same name once per row. The
// class has no fields, so every slot builds its own relations and can run alone or in another
// order.
class TestRelations : public QObject
{
    Q_OBJECT

private slots:
    void equationFromText_data();
    void equationFromText();
    void approximationFromText_data();
    void approximationFromText();
    void inequalityFromText_data();
    void inequalityFromText();
    void hashesAndEquality();
    void reverse();
    void satisfied_data();
    void satisfied();
    void texts();
    void queries();
    void isolatePower_data();
    void isolatePower();
    void records();
    void damagedRecords();
    void heldAsKinds();
    void printing();
};

void TestRelations::equationFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("plain") << "x = 2" << "x" << "2";
    // Two signs outside any grouping leave no single place to split, so the result is the same 0 =
    // 0 as for a text with no sign at all.
    QTest::newRow("two top-level") << "a = b = c" << "0" << "0";
    QTest::newRow("none") << "x + 1" << "0" << "0";
    // A sign inside a group does not count. Of the two signs here only the second is at top level,
    // so the split gives f(x = 1) on the left and 2 on the right.
    QTest::newRow("inside parentheses") << "f(x = 1) = 2" << "f(x = 1)" << "2";
    QTest::newRow("inside brackets") << "[a = b] = 3" << "[a = b]" << "3";
    QTest::newRow("inside quotes") << "\"a = b\" = 3" << "\"a = b\"" << "3";
}

void TestRelations::equationFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(QString, right);
    const MEquation equation{CString(text)};
    // Both sides of the comparison are turned into text by ToText, so blanks and spelling in the
    // data columns need not match what the expression writes.
    QCOMPARE(equation.Left().ToText(), Side(left.toUtf8().constData()).ToText());
    QCOMPARE(equation.Right().ToText(), Side(right.toUtf8().constData()).ToText());
}

void TestRelations::approximationFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("forward") << "x ~= 3.14" << "x" << "3.14";
    QTest::newRow("reversed") << "y =~ 2" << "y" << "2";
    // An operator at the very start has no left side. The reader then gives up the whole relation
    // and leaves 0 and 0; it does not keep the 3 it could have read.
    QTest::newRow("operator first") << "~=3" << "0" << "0";
    QTest::newRow("reversed first") << "=~3" << "0" << "0";
    QTest::newRow("no operator") << "x = 3" << "0" << "0";
}

void TestRelations::approximationFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(QString, right);
    const MApproximation approximation{CString(text)};
    QCOMPARE(approximation.Left().ToText(), Side(left.toUtf8().constData()).ToText());
    QCOMPARE(approximation.Right().ToText(), Side(right.toUtf8().constData()).ToText());
}

void TestRelations::inequalityFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("less") << "x < 2" << 40 << "x" << "2";
    QTest::newRow("greater") << "x>2" << 50 << "x" << "2";
    // The blank between the two signs is skipped: the code is 60 and the right side is 3. Reading
    // the first sign alone would give code 40 and leave "= 3" as the right side.
    QTest::newRow("less or equal, blank inside") << "x< = 3" << 60 << "x" << "3";
    QTest::newRow("greater or equal") << "2x >= y" << 70 << "2x" << "y";
    QTest::newRow("not equal") << "x <> 3" << 100 << "x" << "3";
    // With nothing before the sign the reader falls back to 0 <= 0. That is why the code is 60
    // although the text holds a plain "<", whose code is 40.
    QTest::newRow("relation first") << "<3" << 60 << "0" << "0";
    QTest::newRow("too short") << "<" << 60 << "0" << "0";
    QTest::newRow("no relation") << "x + 1" << 60 << "0" << "0";
}

void TestRelations::inequalityFromText()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, left);
    QFETCH(QString, right);
    const MInequality inequality{CString(text)};
    QCOMPARE(inequality.GetRelation(), code);
    QCOMPARE(inequality.Left().ToText(), Side(left.toUtf8().constData()).ToText());
    QCOMPARE(inequality.Right().ToText(), Side(right.toUtf8().constData()).ToText());
    // The fallback rows pass this too, since 0 <= 0 is a proper relation. IsValid therefore does
    // not tell a caller that the text held no relation.
    QVERIFY(inequality.IsValid());
}

void TestRelations::hashesAndEquality()
{
    const MExpression x("x");
    const MExpression two(2);
    const MEquation a(x, two);
    const MEquation b(two, x);
    // The hash ignores which side is which, while IsEqual does not: x = 2 and 2 = x share a hash
    // but are different equations. Code that looks up by hash must still compare.
    QCOMPARE(a.Hash(), b.Hash());
    QVERIFY(!a.IsEqual(b));
    QVERIFY(a.IsEqual(MEquation(CString("x = 2"))));
    const int32_t h1 = x.HashCode();
    const int32_t h2 = two.HashCode();
    const int32_t low = qMin(h1, h2);
    const int32_t high = qMax(h1, h2);
    // Sorting the two side hashes first makes the result independent of their order: 3 and 5 give
    // 97 * 3 + 5 = 296 either way. The sum is done unsigned because overflow then wraps, where
    // signed overflow would be undefined.
    QCOMPARE(a.Hash(), int32_t(97u * uint32_t(low) + uint32_t(high)));
    QCOMPARE(MApproximation(x, two).Hash(), int32_t(91u * uint32_t(low) + uint32_t(high)));

    // Mirrored inequalities say the same thing, so x < 2 and 2 > x must hash alike.
    QCOMPARE(MInequality(x, RelationLess, two).Hash(), MInequality(two, RelationGreater, x).Hash());
    QCOMPARE(MInequality(x, RelationLessOrEqual, two).Hash(), MInequality(two, RelationGreaterOrEqual, x).Hash());
    // The roles follow the relation, not the position: the hash of the greater side minus seven
    // times that of the lesser. With 3 for x and 5 for the number this is 5 - 21 = -16, and 2 > x
    // must give the same.
    QCOMPARE(MInequality(x, RelationLess, two).Hash(), int32_t(uint32_t(h2) - 7u * uint32_t(h1)));
    // "Not equal" has no lesser side, so its formula is a plain symmetric one: hashes 3 and 5 give
    // 11 * 8 = 88.
    QCOMPARE(MInequality(x, RelationNotEqual, two).Hash(), int32_t(11u * (uint32_t(h1) + uint32_t(h2))));
    // An unknown code has no formula, and the hash is the fixed value -1.
    QCOMPARE(MInequality(x, 12345, two).Hash(), -1);
    // Equal hashes again do not mean equal objects: the mirrored form differs from the original in
    // both its code and its sides.
    QVERIFY(!MInequality(x, RelationLess, two).IsEqual(MInequality(two, RelationGreater, x)));
    QVERIFY(!MInequality(x, RelationLess, two).IsEqual(MInequality(x, RelationLessOrEqual, two)));
}

void TestRelations::reverse()
{
    const MExpression x("x");
    const MExpression three(3);
    struct Case {
        int32_t code;
        int32_t reversed;
    };
    // Codes 40 and 50 trade places, as do 60 and 70, while 100 and 80 are their own mirrors. The
    // sides are swapped as well, so x < 3 becomes 3 > x and its truth does not change.
    for (const Case& c : {Case{40, 50}, Case{50, 40}, Case{60, 70}, Case{70, 60}, Case{100, 100}, Case{80, 80}}) {
        const MInequality original(x, c.code, three);
        MInequality inequality(original);
        inequality.Reverse();
        QCOMPARE(inequality.GetRelation(), c.reversed);
        QVERIFY(inequality.Left().IsEqual(three));
        QVERIFY(inequality.Right().IsEqual(x));
        // Reversing twice must restore code and sides exactly; the untouched original is kept for
        // this comparison.
        inequality.Reverse();
        QVERIFY(inequality.IsEqual(original));
    }
    bool less = false;
    // The return value says whether the relation has a direction at all, and the argument says
    // which one. The && makes sure the flag is read only after a call that succeeded.
    QVERIFY(MInequality(x, 60, three).GetDirection(less) && less);
    QVERIFY(MInequality(x, 50, three).GetDirection(less) && !less);
    // "Not equal" points neither way, so the call fails and the flag is not looked at.
    QVERIFY(!MInequality(x, 100, three).GetDirection(less));
    QVERIFY(MInequality(x, 70, three).IsInclusive() && MInequality(x, 70, three).IsGreater());
    QVERIFY(!MInequality(x, 40, three).IsInclusive() && MInequality(x, 40, three).IsLess());
}

void TestRelations::satisfied_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("satisfied");
    QTest::addColumn<bool>("boundary");
    // x against 0 at the value.
    QTest::newRow("< below") << 40 << -1.0 << true << false;
    QTest::newRow("< at") << 40 << 0.0 << false << true;
    // Strictly, 5e-14 <= 0 is false. Sides this close count as equal, so the relation holds and
    // the point is on the boundary.
    QTest::newRow("<= within tolerance") << 60 << 5e-14 << true << true;
    // The same closeness works against a strict relation: the point counts as equal to 0, which
    // "<" excludes, yet it is still reported as boundary.
    QTest::newRow("< within tolerance above") << 40 << 5e-14 << false << true;
    QTest::newRow("> above") << 50 << 2.0 << true << false;
    QTest::newRow(">= at") << 70 << 0.0 << true << true;
    QTest::newRow(">= below") << 70 << -0.5 << false << false;
    // For "not equal" the boundary is the one place where the relation fails, so the two flags are
    // opposite in both of its rows.
    QTest::newRow("<> at") << 100 << 0.0 << false << true;
    QTest::newRow("<> away") << 100 << 3.0 << true << false;
}

void TestRelations::satisfied()
{
    QFETCH(int, code);
    QFETCH(double, value);
    QFETCH(bool, satisfied);
    QFETCH(bool, boundary);
    const MExpression x("x");
    const MInequality inequality(x, code, MExpression(0));
    // The value takes the place of x and the result is compared with 0: for code 40 and -1 the
    // test is -1 < 0, true and off the boundary.
    QCOMPARE(inequality.IsSatisfied(MExpression(value), x), satisfied);
    QCOMPARE(inequality.IsOnBoundary(MExpression(value), x), boundary);
}

void TestRelations::texts()
{
    const MExpression x("x");
    const MExpression two(2);
    const CString xt = x.ToText();
    const CString tt = two.ToText();
    QCOMPARE(MEquation(x, two).GetText(), xt + " = " + tt);
    // GetText joins the sides' plain texts, while ToText uses their readable form and adds the
    // brackets that mark a math group in markup.
    QCOMPARE(MEquation(x, two).ToText(), "[" + x.ToReadableText(false) + " = " + two.ToReadableText(false) + "]");
    QCOMPARE(MApproximation(x, two).GetText(), xt + " ~= " + tt);
    QCOMPARE(MApproximation(x, two).ToText(), "[" + x.ToReadableText(false) + " ~= " + two.ToReadableText(false) + "]");
    QCOMPARE(MInequality(x, 70, two).GetText(), xt + " >= " + tt);
    QCOMPARE(MInequality(x, 100, two).ToText(),
             "[" + x.ToReadableText(false) + " <> " + two.ToReadableText(false) + "]");
    // 7 is not a relation code. The object can still be built, but it reports RelationInvalid
    // instead of the number it was given.
    QCOMPARE(MInequality(x, 7, two).GetRelation(), int32_t(RelationInvalid));
    QCOMPARE(MInequality(x, 7, two).GetText(), CString("Error with type."));
    QVERIFY(!MInequality(x, 7, two).IsValid());
    // The markup of an invalid relation keeps both sides and puts a question mark between them,
    // unlike GetText, which gives up the sides for an error message.
    QCOMPARE(MInequality(x, 7, two).ToText(), "[" + x.ToReadableText(false) + " ? " + two.ToReadableText(false) + "]");

    // The markup form reads back as the same relation.
    const MInequality original(CString("2x + 1 <= 3y"));
    const CString markup = original.ToText();
    // The constructor takes bare relation text, so the outer brackets are cut off: "[x = 2]" has 7
    // characters, and Mid(1, 5) leaves "x = 2". With the brackets left on, the sign would sit
    // inside a group and not be found.
    QVERIFY(MInequality(markup.Mid(1, markup.GetLength() - 2)).IsEqual(original));
    const MEquation equation(CString("y = 3x - 1"));
    const CString equationMarkup = equation.ToText();
    QVERIFY(MEquation(equationMarkup.Mid(1, equationMarkup.GetLength() - 2)).IsEqual(equation));
}

void TestRelations::queries()
{
    const MEquation equation(CString("3x + 2y = 7"));
    QCOMPARE(equation.CountVariables(true, true), 2);
    // Room for the two letters and a zero byte. The array starts zeroed because it is read below
    // as a C string.
    char letters[3] = {};
    int count = 0;
    equation.ListVariables(count, letters, true, true);
    QCOMPARE(count, 2);
    QVERIFY(QByteArray(letters).contains('x') && QByteArray(letters).contains('y'));

    double value = 0;
    // The larger side is chosen by size without sign: of -9 and 4 the answer is 9, not 4.
    QVERIFY(MEquation(MExpression(-9), MExpression(4)).GetMaxSideValue(value));
    QCOMPARE(value, 9.0);

    QVERIFY(!equation.IsInvalid());
    // Here a relation is found but its right side cannot be read, and the object is invalid. That
    // differs from a text with no relation, which becomes a valid 0 <= 0.
    const MInequality broken(CString("x < )"));
    QVERIFY(broken.IsInvalid());
    QVERIFY(!broken.IsValid());

    MEquation copy(equation);
    copy.ApplyToBothSides(MSimplifyMode::Standard);
    // Simplifying may rewrite the sides, so the check accepts an unchanged equation or any
    // rewritten one that is still valid.
    QVERIFY(copy.IsEqual(equation) || !copy.IsInvalid());
    copy = MEquation();
    // Default objects are 0 = 0 and 0 <= 0, the same values the text readers fall back to.
    QVERIFY(copy.IsEqual(MEquation(MExpression(0), MExpression(0))));
    QVERIFY(MInequality().IsEqual(MInequality(MExpression(0), 60, MExpression(0))));
}

void TestRelations::isolatePower_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("isolated");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // Moving 12 across and dividing by 3 gives x^2 = 4. The power itself is isolated; no root is
    // taken.
    QTest::newRow("square") << "3x^2 - 12 = 0" << "x" << true << "x^2" << "4";
    QTest::newRow("line in y") << "2y = 6x" << "y" << true << "y" << "3x";
    // Multiplying by 2 clears the denominator under y and leaves y = 2x/3.
    QTest::newRow("denominators") << "y/2 = x/3" << "y" << true << "y" << "2x/3";
    // y occurs in two different powers, so no single one can stand alone and the call must return
    // false.
    QTest::newRow("two powers") << "y + y^2 = 1" << "y" << false << "" << "";
    QTest::newRow("letter absent") << "x = 3" << "y" << false << "" << "";
}

void TestRelations::isolatePower()
{
    QFETCH(QString, text);
    QFETCH(QString, letter);
    QFETCH(bool, isolated);
    QFETCH(QString, left);
    QFETCH(QString, right);
    const MEquation equation{CString(text)};
    MEquation out;
    QCOMPARE(equation.IsolatePower(letter.toLatin1().at(0), out, MSimplifyMode::Standard), isolated);
    // When nothing can be isolated only the return value matters; the expected sides are empty in
    // those rows and must not be compared.
    if (!isolated)
        return;
    MExpression l = Side(left.toUtf8().constData());
    MExpression r = Side(right.toUtf8().constData());
    // Side only flattens, while the equation was solved with the Standard mode. The expected sides
    // need the same mode, or equal math could compare as different.
    l.Simplify(MSimplifyMode::Standard);
    r.Simplify(MSimplifyMode::Standard);
    QVERIFY2(out.Left().IsEqual(l) && out.Right().IsEqual(r), out.GetText().GetString());
}

void TestRelations::records()
{
    const MEquation equation(CString("y = 2x + 1"));
    QByteArray bytes = Store([&](CArchive& ar) { equation.Store(ar); });
    // The record opens with its version number, 1. The damaged-record test relies on this place to
    // fake a later version.
    QVERIFY(bytes.startsWith(Int32(1)));
    MEquation loadedEquation;
    Load(bytes, [&](CArchive& ar) { loadedEquation.Load(ar); });
    QVERIFY(loadedEquation.IsEqual(equation));

    const MApproximation approximation(CString("x ~= 1.41"));
    bytes = Store([&](CArchive& ar) { approximation.Store(ar); });
    // An approximation's record opens with two version numbers, one after the other, so the second
    // one starts at byte 4.
    QVERIFY(bytes.startsWith(Int32(1) + Int32(1)));
    MApproximation loadedApproximation;
    Load(bytes, [&](CArchive& ar) { loadedApproximation.Load(ar); });
    QVERIFY(loadedApproximation.IsEqual(approximation));

    for (int32_t code : {40, 50, 60, 70, 80, 100}) {
        const MInequality inequality(MExpression("x"), code, MExpression(5));
        bytes = Store([&](CArchive& ar) { StoreInequality(ar, inequality); });
        QVERIFY(bytes.startsWith(Int32(1)));
        // The relation code is the last four bytes of the record, which lets the damage test
        // replace it without knowing how long the sides are.
        QVERIFY(bytes.endsWith(Int32(code == 80 ? 80 : code)));
        MInequality loaded;
        Load(bytes, [&](CArchive& ar) { LoadInequality(ar, loaded); });
        QVERIFY(loaded.IsEqual(inequality));
    }
}

void TestRelations::damagedRecords()
{
    const MInequality inequality(CString("x < 4"));
    const QByteArray good = Store([&](CArchive& ar) { StoreInequality(ar, inequality); });

    // A later version is reported as such, for each record and each version of an approximation.
    QByteArray future = good;
    // The first four bytes are the version; everything after them stays a proper record, so only
    // the version can cause the refusal.
    future.replace(0, 4, Int32(2));
    MInequality target;
    QVERIFY_EXCEPTION_THROWN(Load(future, [&](CArchive& ar) { LoadInequality(ar, target); }),
                             MLoadingFutureVersionException);
    MEquation equation;
    // The inequality's bytes serve for an equation as well, because both records open with the
    // version and a later one is refused at that point.
    QVERIFY_EXCEPTION_THROWN(Load(future, [&](CArchive& ar) { equation.Load(ar); }), MLoadingFutureVersionException);
    const MApproximation approximation(CString("x ~= 2"));
    QByteArray inner = Store([&](CArchive& ar) { approximation.Store(ar); });
    // Offset 4 is the second version number. The first stays 1, so this shows that the inner one
    // is checked too.
    inner.replace(4, 4, Int32(9));
    MApproximation approximationTarget;
    QVERIFY_EXCEPTION_THROWN(Load(inner, [&](CArchive& ar) { approximationTarget.Load(ar); }),
                             MLoadingFutureVersionException);

    // An unknown relation code is damage, and the target keeps its value.
    for (int32_t code : {0, -1, 41, 1000000}) {
        QByteArray bad = good;
        // Everything before the code is intact, so both sides load before the damage is met.
        bad.replace(bad.size() - 4, 4, Int32(code));
        QVERIFY_EXCEPTION_THROWN(Load(bad, [&](CArchive& ar) { LoadInequality(ar, target); }), MArchiveCorruptData);
        // The target is still the default 0 <= 0 although x and 4 were readable. A loader must
        // therefore read and check the whole record before it changes its target.
        QVERIFY(target.IsEqual(MInequality()));
    }
    // Cut short anywhere: an archive error, never a crash.
    for (int length = 0; length < good.size(); ++length) {
        bool thrown = false;
        // Any exception derived from MException will do, since a cut can fall inside a side as
        // well as in a number. Other exceptions leave the test and fail it.
        try {
            Load(good.left(length), [&](CArchive& ar) { LoadInequality(ar, target); });
        } catch (const MException&) {
            thrown = true;
        }
        QVERIFY2(thrown, qPrintable(QString::number(length)));
    }
}

void TestRelations::heldAsKinds()
{
    struct Case {
        const char* markup;
        int32_t type;
    };
    // One markup text per relation class, with two for inequalities. The same bracketed form has
    // to end up as a different held type depending on the sign alone.
    for (const Case& c : {Case{"[x = 3]", MathObjectEquation}, Case{"[x ~= 3]", MathObjectApproximation},
                          Case{"[x <> 3]", MathObjectInequality}, Case{"[2x >= 1]", MathObjectInequality}}) {
        MMathObject parsed;
        parsed.ParseText(c.markup);
        QCOMPARE(parsed.GetType(), c.type);
        QVERIFY(parsed.HasMarkupText());
        // Its markup reads back to an equal object, and the record too.
        MMathObject again;
        again.ParseText(parsed.ToMarkupText());
        QVERIFY2(again.IsEqual(parsed), parsed.ToMarkupText().GetString());
        // Objects that compare equal must hash alike, also after a trip through markup.
        QCOMPARE(again.HashCode(), parsed.HashCode());
        const QByteArray bytes = Store([&](CArchive& ar) { parsed.Serialize(ar); });
        MMathObject loaded;
        Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        QVERIFY(loaded.IsEqual(parsed));
        QCOMPARE(loaded.ToPlainText(), parsed.ToPlainText());
    }

    const MEquation equation(CString("y = 2x"));
    const MMathObject held(equation);
    QCOMPARE(held.GetType(), int32_t(MathObjectEquation));
    QCOMPARE(held.HashCode(), equation.Hash());
    QCOMPARE(held.ToPlainText(), equation.GetText());
    MExpression function;
    int orientation = -1;
    // For y = 2x the function to graph is the right side. The orientation starts at -1, so the 1
    // expected next can only come from the call.
    QVERIFY(held.GetGraphFunction(function, orientation));
    QCOMPARE(orientation, 1);
    QVERIFY(function.IsEqual(equation.Right()));

    const MMathObject approximation{MApproximation(CString("x ~= 2"))};
    QCOMPARE(approximation.ToPlainText(), MApproximation(CString("x ~= 2")).GetText());
    const MMathObject inequality{MInequality(CString("x < 2"))};
    // The held object passes on the relation's own rules: mirrored inequalities hash alike but are
    // not equal.
    QCOMPARE(inequality.HashCode(), MMathObject(MInequality(CString("2 > x"))).HashCode());
    QVERIFY(!inequality.IsEqual(MMathObject(MInequality(CString("2 > x")))));
    double value = 0;
    QVERIFY(MMathObject(MInequality(MExpression(-7), 40, MExpression(3))).GetMaxValue(value));
    QCOMPARE(value, 7.0);

    // Text that is no relation gives none.
    const MMathObjectKind* kind = FindMathObjectKind(MathObjectInequality);
    QVERIFY(kind);
    // Unlike the MInequality constructor, which falls back to 0 <= 0, the kind's reader returns
    // nothing when there is no relation. The next line asks the same where a relation is found but
    // a side is broken.
    QVERIFY(!kind->FromText("x + 1"));
    QVERIFY(!kind->FromText("x < )("));
    // No expressions at all must give nothing, without the null array being read.
    QVERIFY(!FindMathObjectKind(MathObjectEquation)->FromExpressions(nullptr, 0));
    MMathObject nothing;
    // Only relation signs and no sides: the holder may keep this as some other type, but not as an
    // equation or inequality.
    nothing.ParseText("[ < = ~ ]");
    QVERIFY(nothing.GetType() != MathObjectInequality && nothing.GetType() != MathObjectEquation);
}

void TestRelations::printing()
{
    QImage image(600, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);

    MEquation equation(CString("y = 2x + 1"));
    MApproximation approximation(CString("y ~= 2x + 1"));
    MInequality inequality(CString("y <= 2x + 1"));
    // Code 5 is no relation, yet the object must still take up room and print like the others.
    MInequality invalid(MExpression("y"), 5, MExpression(1));
    // The list type is spelled out because the four pointers have different types and cannot be
    // deduced to one; their common base is MPrintable.
    for (MPrintable* printable : std::initializer_list<MPrintable*>{&equation, &approximation, &inequality, &invalid}) {
        MPenPosition pen(100, -1000);
        // With 1 as the last argument print only measures: the pen stays at 100. With 0 it draws
        // and moves the pen right by the width. Both calls must report the same extent, or layout
        // and drawing would drift apart.
        const MPrintExtent measured = printable->print(&painter, &pen, 1);
        QVERIFY(measured.Width() > 0 && measured.Height() > 0);
        QCOMPARE(pen.x, 100);
        const MPrintExtent drawn = printable->print(&painter, &pen, 0);
        QCOMPARE(drawn, measured);
        QCOMPARE(pen.x, 100 + measured.Width());
    }
    // The relation sits between the sides: the whole is wider than both sides.
    MPenPosition pen(0, 0);
    // The two sides are measured alone, the right one flattened as the equation keeps it, so any
    // extra width below comes from the sign and the space around it.
    const int sides = MExpression("y").PrintWithFont(&painter, &pen, nullptr, MPrintFlags::Measure()).Width()
        + Side("2x + 1").PrintWithFont(&painter, &pen, nullptr, MPrintFlags::Measure()).Width();
    QVERIFY(equation.print(&painter, &pen, 1).Width() > sides);
}

} // namespace RelationsTest

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(RelationsTest::TestRelations)
#include "tst_Relations.moc"
