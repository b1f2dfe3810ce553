// Tests of the math-object holder: reading markup text, comparing, hashing, texts, printing, wrapping
// and its archive record, with stand-in kinds registered the way the higher layers register theirs.
#include "TestMain.h"
#include "CStringText.h"
#include "PropertyScale.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include "MExpression.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "StringHelpers.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "ClassRegistry.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include "PropertyScale.h"
#include "RecordBytes.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <vector>

namespace MMathObjectTest {

// ---- Stand-in kinds: the smallest classes that answer the way the real ones are specified to.

struct FakeRelation
{
    MExpression left;
    MExpression right;
};

// Serves equations and approximations alike and is the base of the inequality kind. The handler
// has no fields: each call gets the object as an untyped pointer that must be a FakeRelation, so
// one constant instance can serve any number of holders.
class FakeRelationKind : public MMathObjectKind
{
public:
    void* Create() const override { return new FakeRelation; }
    void* Copy(const void* o) const override { return new FakeRelation(*static_cast<const FakeRelation*>(o)); }
    // The cast has to come before the delete. Deleting through a void pointer is undefined and
    // would not run the destructors of the two expressions.
    void Destroy(void* o) const override { delete static_cast<FakeRelation*>(o); }
    // One method covers both directions, so the reading branch must take the version and both
    // sides in exactly the order in which the storing branch writes them.
    void Serialize(CArchive& ar, void* o) const override
    {
        auto* r = static_cast<FakeRelation*>(o);
        if (ar.IsStoring()) {
            ar.WriteInt32(1);
            WriteExpression(ar, r->left);
            WriteExpression(ar, r->right);
        } else {
            // The version is checked before either side is read, so a record of a later layout is
            // refused instead of being misread.
            if (ar.ReadInt32() > 1)
                ThrowFutureVersionException();
            ReadExpression(ar, r->left);
            ReadExpression(ar, r->right);
        }
    }
    // The sides are compared in place: y = 2 and 2 = y are not equal here.
    bool IsEqual(const void* a, const void* b) const override
    {
        auto* x = static_cast<const FakeRelation*>(a);
        auto* y = static_cast<const FakeRelation*>(b);
        return x->left.IsEqual(y->left) && x->right.IsEqual(y->right);
    }
    int32_t HashCode(const void* o, int32_t) const override
    {
        auto* r = static_cast<const FakeRelation*>(o);
        // The arithmetic is unsigned because signed overflow is undefined. The factor 3 makes the
        // hash depend on the order of the sides: side hashes 1 and 2 give 5, swapped they give 7.
        return int32_t(uint32_t(r->left.HashCode()) * 3u + uint32_t(r->right.HashCode()));
    }
    CString ToMarkupText(const void* o) const override
    {
        auto* r = static_cast<const FakeRelation*>(o);
        return "[" + r->left.ToText() + " = " + r->right.ToText() + "]";
    }
    void* FromExpressions(const MExpression* const* items, int count) const override
    {
        // Any count but two gives null, which refuses the items. The expressions are copied, so
        // the caller keeps its own.
        return count == 2 ? new FakeRelation{*items[0], *items[1]} : nullptr;
    }
    // Lets code that knows nothing of FakeRelation take a relation apart. The sides are copied
    // out, so the caller may change them without touching the object.
    bool GetSides(const void* o, MExpression& left, MExpression& right) const override
    {
        auto* r = static_cast<const FakeRelation*>(o);
        left = r->left;
        right = r->right;
        return true;
    }
};

// Reads 'a < b' and 'a <> b' at the first relation sign; valid when both sides are legal.
class FakeInequalityKind : public FakeRelationKind
{
public:
    void* FromText(const CString& text) const override
    {
        CString compact = text;
        compact.Remove(' ');
        const int at = compact.FindOneOf("<>");
        // This covers two cases at once: -1 when there is no sign at all, and 0 when nothing
        // stands to the left of it.
        if (at < 1)
            return nullptr;
        // In "x<>3" the sign is found at 1 and is two characters wide, so the right side starts at
        // 3. In "x<3" the width is 1 and it starts at 2. Without this the > would end up in the
        // right side.
        const int width = compact.Mid(at, 2) == "<>" ? 2 : 1;
        auto* r = new FakeRelation{MExpression(compact.Left(at)), MExpression(compact.Mid(at + width))};
        // For "1<x<3" the split at the first sign leaves "x<3" as the right side, which has to
        // come out illegal for the text to be refused. The object must be deleted here, since
        // nobody else knows of it.
        if (!r->left.IsLegal() || !r->right.IsLegal()) {
            delete r;
            return nullptr;
        }
        return r;
    }
};

struct FakeTuple
{
    std::vector<MExpression> items;
};

class FakeTupleKind : public MMathObjectKind
{
public:
    explicit FakeTupleKind(bool pair)
        : m_pair(pair)
    {
    }
    void* Create() const override { return new FakeTuple; }
    void* Copy(const void* o) const override { return new FakeTuple(*static_cast<const FakeTuple*>(o)); }
    void Destroy(void* o) const override { delete static_cast<FakeTuple*>(o); }
    // Neither direction moves a byte. Both agree on that, so the fields following the object in a
    // record stay aligned, but a tuple comes back without its items.
    void Serialize(CArchive&, void*) const override {}
    void* FromExpressions(const MExpression* const* items, int count) const override
    {
        // The pair kind takes exactly two items and the tuple kind any other number. With three
        // items the pair kind compares true with false and refuses; with two the tuple kind
        // compares false with true and refuses.
        if (m_pair != (count == 2))
            return nullptr;
        auto* t = new FakeTuple;
        for (int i = 0; i < count; ++i)
            t->items.push_back(*items[i]);
        return t;
    }

private:
    // Set once by the constructor, this is the only difference between the two registered tuple
    // handlers.
    bool m_pair;
};

struct FakeRun
{
    CString text;
    // This value marks the style a run gets from FromText. HasMarkupText compares with the same
    // number, so both places and FromText must change together.
    uint32_t colour = 0x002AB5FC;
};

// The styled run: measures its text in the default math font; records the pen it was drawn with.
class FakeRunKind : public MMathObjectKind
{
public:
    void* Create() const override { return new FakeRun; }
    void* Copy(const void* o) const override { return new FakeRun(*static_cast<const FakeRun*>(o)); }
    void Destroy(void* o) const override { delete static_cast<FakeRun*>(o); }
    // The colour is stored as a signed integer and cast back, which keeps all 32 bits. There is no
    // version number in this record.
    void Serialize(CArchive& ar, void* o) const override
    {
        auto* r = static_cast<FakeRun*>(o);
        if (ar.IsStoring()) {
            ar.WriteString(r->text);
            ar.WriteInt32(int32_t(r->colour));
        } else {
            ar.ReadString(r->text);
            r->colour = uint32_t(ar.ReadInt32());
        }
    }
    bool IsEqual(const void* a, const void* b) const override
    {
        // Only the text counts, so a run recoloured by SetAnswerColors still equals its earlier
        // self.
        return static_cast<const FakeRun*>(a)->text == static_cast<const FakeRun*>(b)->text;
    }
    bool HasMarkupText(const void* o) const override { return static_cast<const FakeRun*>(o)->colour == 0x002AB5FC; }
    // The new colour differs from the one HasMarkupText looks for, so after this call the run no
    // longer offers markup.
    void SetAnswerColors(void* o) const override { static_cast<FakeRun*>(o)->colour = 0x000000FF; }
    bool GetText(const void* o, CString& text) const override
    {
        text = static_cast<const FakeRun*>(o)->text;
        return true;
    }
    void* CopyWithText(const void* o, const CString& text) const override
    {
        // The whole run is copied first and only its text replaced, so the pieces of a split run
        // keep the colour of the original.
        auto* r = new FakeRun(*static_cast<const FakeRun*>(o));
        r->text = text;
        return r;
    }
    MPrintExtent Print(void* o, QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly) const override
    {
        // There may be no painter when a text is only measured, so the pen is read only if there
        // is one.
        if (painter)
            lastPenColour = painter->pen().color();
        lastFont = font;
        // The width comes from the default math font, not from the font passed in, which is merely
        // recorded. That is why TextWidth can predict where a run will be split.
        return DrawText(painter, *DefaultMathFont(), static_cast<FakeRun*>(o)->text.ToQString(), pen, measureOnly);
    }
    // Accepts any text, so it can serve as the last resort for input that no other kind can read.
    void* FromText(const CString& text) const override { return new FakeRun{text, 0x002AB5FC}; }

    // The recorders are static because Print is const and the registered instance is a constant.
    // They keep the values of the latest call, so a test must read them before it prints again.
    static QColor lastPenColour;
    static QFont lastFont;
};

QColor FakeRunKind::lastPenColour;
QFont FakeRunKind::lastFont;

// The instances are registered by address and therefore live at namespace scope, where they
// outlast the holders made in the tests. The class may repeat, because the type code given at
// registration tells the kinds apart.
const FakeRelationKind g_equationKind;
const FakeRelationKind g_approximationKind;
const FakeInequalityKind g_inequalityKind;
const FakeTupleKind g_pairKind(true);
const FakeTupleKind g_tupleKind(false);
const FakeRunKind g_runKind;

// Nothing takes these registrations back, so tests that need an empty registry must come before
// the first call.
void RegisterStandIns()
{
    RegisterMathObjectKind(MathObjectEquation, &g_equationKind);
    RegisterMathObjectKind(MathObjectApproximation, &g_approximationKind);
    RegisterMathObjectKind(MathObjectInequality, &g_inequalityKind);
    RegisterMathObjectKind(MathObjectOrderedPair, &g_pairKind);
    RegisterMathObjectKind(MathObjectOrderedTuple, &g_tupleKind);
    RegisterMathObjectKind(MathObjectFancyText, &g_runKind);
}

MMathObject Parsed(const char* text)
{
    MMathObject m;
    m.ParseText(CString(text));
    return m;
}

// The holder is not const because the same Serialize also loads. The archive is closed before the
// bytes are taken, so that nothing it still holds back is lost.
QByteArray Store(MMathObject& m)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    m.Serialize(ar);
    ar.Close();
    return buffer.data();
}

void Load(const QByteArray& bytes, MMathObject& m)
{
    QBuffer buffer;
    // The data must be set before the buffer is opened, as QBuffer ignores setData while it is
    // open. Exceptions from Serialize pass through to the caller.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    m.Serialize(ar);
}

struct FakeRow
{
    // AppendLinesTo is handed this row and delivers each piece through Add. The row stores copies,
    // so the pieces need not outlive the call.
    void Add(const MMathObject& item) { items.push_back(item); }
    std::vector<MMathObject> items;
};

// Measured as the holder measures: on a scratch painter prepared like a page.
int TextWidth(const char* text)
{
    // A tiny image is enough, since the last argument of DrawText asks for measuring only.
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);
    MPenPosition origin;
    return DrawText(&painter, *DefaultMathFont(), QString::fromUtf8(text), &origin, 1).Width();
}

class TestMMathObject : public QObject
{
    Q_OBJECT

private slots:
    // Runs once after the last slot, when no test needs the shared math font for drawing or
    // measuring any more.
    void cleanupTestCase() { ReleaseDefaultMathFont(); }

    // Before any kind is registered.
    void classRecordAndDefaults();
    void unregisteredKindsFallBackToPlainText_data();
    void unregisteredKindsFallBackToPlainText();
    void unregisteredKindRecordIsCorruptData();

    // With the stand-in kinds.
    void registration();
    void parseText_data();
    void parseText();
    void expressionEqualityUsesSimplifiedCopies();
    void hashes();
    void texts();
    void attributesAndCopies();
    void functionToGraph_data();
    void functionToGraph();
    void recordRoundTrips();
    void olderRecordVersions();
    void brokenRecordsLeaveTheHolderAlone();
    void damagedRecordsNeverCrash();
    void printTakesThePenColourOnlyFromBlack();
    void splitToWidth();
    void splitOffToWidth();
    void appendLines();
};

void TestMMathObject::classRecordAndDefaults()
{
    CRuntimeClass* record = ClassRegistry::FromName(CString("MMathObject"));
    QVERIFY(record);
    // The lookup by name must give the very same record as the macro, since records are compared
    // by address.
    QCOMPARE(record, RUNTIME_CLASS(MMathObject));
    QCOMPARE(Text(record->BaseClassName()), QString("CObject"));
    QCOMPARE(record->Schema(), 1);
    // The record creates the holder on the heap and hands it over as a CObject, so the test has to
    // delete it.
    std::unique_ptr<CObject> made(record->CreateObject());
    auto* holder = dynamic_cast<MMathObject*>(made.get());
    QVERIFY(holder);
    QCOMPARE(holder->GetRuntimeClass(), RUNTIME_CLASS(MMathObject));

    const MMathObject empty;
    QCOMPARE(empty.GetType(), int(MathObjectEmpty));
    QVERIFY(!empty.GetPrintable());
    QCOMPARE(empty.GetWeight(), 400);
    QCOMPARE(empty.HashCode(), 99);
    // Two empty holders are not equal, although their hashes agree. Equal hashes say nothing about
    // equality here.
    QVERIFY(!empty.IsEqual(MMathObject()));
    QVERIFY(!empty.IsInvalid());
    double value = 7;
    QVERIFY(!empty.GetMaxValue(value));
    QCOMPARE(Text(empty.ToPlainText()), QString("ILLEGAL MMATHOBJECT (55.3)"));
    QCOMPARE(Text(empty.ToMarkupText()), QString("Internal error 76."));
    QVERIFY(!empty.HasMarkupText());
}

void TestMMathObject::unregisteredKindsFallBackToPlainText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("equation") << QByteArray("[y = 2x + 1]");
    QTest::newRow("approximation") << QByteArray("[x ~= 3.14]");
    QTest::newRow("pair") << QByteArray("[(1, 2)]");
    QTest::newRow("unreadable") << QByteArray("[2x|]");
}

// No equation, tuple or styled-run kind yet: what cannot be an expression stays the untouched text.
void TestMMathObject::unregisteredKindsFallBackToPlainText()
{
    QFETCH(QByteArray, text);
    const MMathObject m = Parsed(text.constData());
    // With no kind to fall back on the result is a plain text. The same unreadable inputs become
    // styled runs in parseText, once the run kind is registered.
    QCOMPARE(m.GetType(), int(MathObjectText));
    QCOMPARE(Text(*m.GetText()), QString::fromUtf8(text));
    MMathObject tuple;
    QVERIFY(!tuple.ParseTuple(CString("(1,2)")));
    // A failed ParseTuple leaves the holder as it was, here empty.
    QCOMPARE(tuple.GetType(), int(MathObjectEmpty));
}

void TestMMathObject::unregisteredKindRecordIsCorruptData()
{
    MMathObject m(CString("keep"));
    for (int type : {int(MathObjectGraph), int(MathObjectEquation), int(MathObjectFancyText)}) {
        bool thrown = false;
        try {
            // After version and type come font size, colour, weight, italic and underline. The
            // type is a known one but has no handler, so its object cannot be read and the record
            // counts as corrupt.
            Load(RecordBytes().i32(3).i32(type).i32(0).i32(0).i32(400).i32(0).i32(0).data, m);
        } catch (const MArchiveCorruptData&) {
            thrown = true;
        }
        QVERIFY(thrown);
        // The old content survives the exception, so a load must not change the holder until the
        // record has been read.
        QCOMPARE(m.GetType(), int(MathObjectText));
        QCOMPARE(Text(*m.GetText()), QString("keep"));
    }
}

void TestMMathObject::registration()
{
    // Expression, text and empty are handled by the holder itself and cannot be taken over. An
    // unknown code and a null handler are refused too.
    QVERIFY(!RegisterMathObjectKind(MathObjectExpression, &g_equationKind));
    QVERIFY(!RegisterMathObjectKind(MathObjectText, &g_equationKind));
    QVERIFY(!RegisterMathObjectKind(MathObjectEmpty, &g_equationKind));
    QVERIFY(!RegisterMathObjectKind(1234, &g_equationKind));
    QVERIFY(!RegisterMathObjectKind(MathObjectGraph, nullptr));
    QVERIFY(!FindMathObjectKind(MathObjectEquation));
    RegisterStandIns();
    QCOMPARE(FindMathObjectKind(MathObjectEquation), &g_equationKind);
    // Graph stays without a handler on purpose: later slots use it as the example of a known type
    // with no kind.
    QVERIFY(!FindMathObjectKind(MathObjectGraph));
    QVERIFY(!FindMathObjectKind(1234));
}

void TestMMathObject::parseText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");

    // An empty text and a lone bracket stay plain text even though the run kind is registered,
    // unlike the other unreadable inputs of this table.
    QTest::newRow("empty") << QByteArray("") << int(MathObjectText);
    QTest::newRow("lone bracket") << QByteArray("[") << int(MathObjectText);
    QTest::newRow("polynomial") << QByteArray("[x^2 + 1]") << int(MathObjectExpression);
    QTest::newRow("without brackets") << QByteArray("3x") << int(MathObjectExpression);
    QTest::newRow("line breaks and tabs") << QByteArray("[x\r\n+\t1\n]") << int(MathObjectExpression);
    QTest::newRow("equation") << QByteArray("[y = 2x + 1]") << int(MathObjectEquation);
    // An equation has exactly one equals sign with something before it. Two signs, or one at the
    // very start, end up as a styled run.
    QTest::newRow("two equals signs") << QByteArray("[a = b = c]") << int(MathObjectFancyText);
    QTest::newRow("equals at the start") << QByteArray("[=x]") << int(MathObjectFancyText);
    QTest::newRow("inequality") << QByteArray("[x < 3]") << int(MathObjectInequality);
    QTest::newRow("not equal") << QByteArray("[x <> 3]") << int(MathObjectInequality);
    QTest::newRow("compound without its kind") << QByteArray("[1 < x < 3]") << int(MathObjectFancyText);
    QTest::newRow("approximately") << QByteArray("[x ~= 3.14]") << int(MathObjectApproximation);
    QTest::newRow("approximately reversed") << QByteArray("[x =~ 3.14]") << int(MathObjectApproximation);
    QTest::newRow("approximation sign first") << QByteArray("[~=3.14]") << int(MathObjectFancyText);
    QTest::newRow("pair") << QByteArray("[(1, 2)]") << int(MathObjectOrderedPair);
    QTest::newRow("pair without parentheses") << QByteArray("[1, 2]") << int(MathObjectOrderedPair);
    QTest::newRow("triple") << QByteArray("[(1, 2, 3)]") << int(MathObjectOrderedTuple);
    // A comma separates tuple items only at the outer level; the one inside the call f(1, 2) does
    // not make a pair.
    QTest::newRow("comma inside a call") << QByteArray("[f(1, 2)]") << int(MathObjectFancyText);
    QTest::newRow("double parentheses") << QByteArray("[((1, 2))]") << int(MathObjectFancyText);
    QTest::newRow("unbalanced tuple") << QByteArray("[(1, 2))]") << int(MathObjectFancyText);
    QTest::newRow("unreadable") << QByteArray("[2x|]") << int(MathObjectFancyText);
}

void TestMMathObject::parseText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    // The holder starts with old content and a colour, so the test also shows that parsing
    // replaces the one and resets the other.
    MMathObject m(CString("stale"));
    m.SetColor(0x123456);
    m.ParseText(CString(text.constData()));
    QCOMPARE(m.GetType(), type);
    QCOMPARE(m.GetColor(), 0u);
    if (type == MathObjectText)
        QCOMPARE(Text(*m.GetText()), QString::fromUtf8(text));
    if (type == MathObjectFancyText) {
        // The untouched input, brackets included.
        CString run;
        // The run is read through its handler, because GetText of the holder is used in this file
        // for plain texts only.
        QVERIFY(g_runKind.GetText(m.GetPrintable(), run));
        QCOMPARE(Text(run), QString::fromUtf8(text));
        QVERIFY(m.HasMarkupText());
    }
    if (type == MathObjectExpression)
        QVERIFY(!m.IsInvalid());
}

void TestMMathObject::expressionEqualityUsesSimplifiedCopies()
{
    MMathObject a(MExpression("x+1"));
    MMathObject b(MExpression("x+1"));
    // Neither holder has a simplified copy yet. The comparison makes one for both sides and keeps
    // it, so IsEqual changes what a later Store writes.
    QVERIFY(!a.GetSimplified() && !b.GetSimplified());
    QVERIFY(a.IsEqual(b));
    QVERIFY(a.GetSimplified() && b.GetSimplified());
    QVERIFY(!a.IsNotEqual(b));
    QVERIFY(!a.IsEqual(MMathObject(MExpression("x+2"))));
    // A text never equals an expression, even with the same characters.
    QVERIFY(!a.IsEqual(MMathObject(CString("x+1"))));

    // The kept copy is archived with flag 1 and comes back.
    const QByteArray bytes = Store(a);
    MMathObject loaded;
    Load(bytes, loaded);
    QVERIFY(loaded.GetSimplified());
    // Storing the loaded holder must give the same bytes again, which also covers fields that the
    // test does not read one by one.
    QCOMPARE(Store(loaded), bytes);

    // Clearing and assignment drop it.
    MMathObject c;
    c = MMathObject(MExpression("x"));
    QVERIFY(!c.GetSimplified());
    a.Clear();
    QVERIFY(!a.GetSimplified());
}

void TestMMathObject::hashes()
{
    QCOMPARE(MMathObject(CString("abc")).HashCode(), HashString(CString("abc")));
    const MExpression e("x^2+1");
    QCOMPARE(MMathObject(e).HashCode(), e.HashCode());
    // Without an object there is no content to hash, so these holders answer with a fixed number
    // for their type.
    QCOMPARE(MMathObject(MathObjectGraph, nullptr).HashCode(), 608);
    QCOMPARE(MMathObject(MathObjectLineGraph, nullptr).HashCode(), 708);
    QCOMPARE(MMathObject(MathObjectShape, nullptr).HashCode(), 1208);
    const MMathObject run = Parsed("[2x|]");
    // FakeRunKind defines no hash of its own, yet the result is the hash of its text. Two equal
    // runs thus have equal hashes.
    QCOMPARE(run.HashCode(), HashString(CString("[2x|]")));
    const MMathObject equation = Parsed("[y = 2]");
    QCOMPARE(equation.HashCode(), Parsed("[y = 2]").HashCode());
}

void TestMMathObject::texts()
{
    const MMathObject e(MExpression("x+1"));
    QCOMPARE(e.ToPlainText(), MExpression("x+1").ToText());
    QCOMPARE(e.ToMarkupText(), MExpression("x+1").ToReadableText(true));
    QVERIFY(e.HasMarkupText());

    const MMathObject text(CString("a[1] and [b]"));
    QCOMPARE(Text(text.ToPlainText()), QString("a[1] and [b]"));
    // Only the opening bracket is escaped, since it alone would start markup. "a[1]" becomes
    // "a\[1]" and the closing bracket stays as it is.
    QCOMPARE(Text(text.ToMarkupText()), QString("a\\[1] and \\[b]"));
    // The last argument asks for a case-sensitive comparison; with false, capitals and small
    // letters match.
    QVERIFY(text.TextEquals(CString("A[1] AND [B]"), false));
    QVERIFY(!text.TextEquals(CString("A[1] AND [B]"), true));
    QVERIFY(text.TextEquals(CString("a[1] and [b]"), true));
    // TextEquals is for texts and runs. An expression answers false even to its own plain text.
    QVERIFY(!e.TextEquals(e.ToPlainText(), true));

    const MMathObject equation = Parsed("[y = 2x]");
    MExpression left;
    MExpression right;
    QVERIFY(g_equationKind.GetSides(equation.GetPrintable(), left, right));
    // The expected text is put together from the two sides, so the test does not depend on how an
    // expression such as 2x is written out.
    QCOMPARE(equation.ToPlainText(), left.ToText() + " = " + right.ToText());
    QVERIFY(equation.HasMarkupText());

    // These names depend on the type alone, which is why holders without an object can give them.
    QCOMPARE(Text(MMathObject(MathObjectGraph, nullptr).ToPlainText()), QString("(GRAPH)"));
    QCOMPARE(Text(MMathObject(MathObjectLineGraph, nullptr).ToPlainText()), QString("(LINE GRAPH)"));
    QCOMPARE(Text(MMathObject(MathObjectVerticalList, nullptr).ToPlainText()), QString("(VERTICAL LIST)"));
    QCOMPARE(Text(MMathObject(MathObjectShape, nullptr).ToPlainText()), QString("(Shape)"));
    QCOMPARE(Text(MMathObject(MathObjectGraph, nullptr).ToMarkupText()), QString("Internal error 76."));
    QVERIFY(!MMathObject(MathObjectGraph, nullptr).HasMarkupText());

    // A styled run offers markup only while it keeps the unreadable-text style.
    MMathObject run = Parsed("[2x|]");
    QCOMPARE(Text(run.ToPlainText()), QString("[2x|]"));
    QVERIFY(run.TextEquals(CString("[2X|]"), false));
    QVERIFY(run.HasMarkupText());
    // The answer colours replace the style that HasMarkupText looks for, so the markup is gone
    // although the text is the same.
    run.SetAnswerColors();
    QVERIFY(!run.HasMarkupText());
}

void TestMMathObject::attributesAndCopies()
{
    MMathObject m(MExpression("x"));
    // SetFontSize drops the sign, so -140 is kept as 140.
    m.SetFontSize(-140);
    QCOMPARE(m.GetFontSize(), 140);
    // The smallest 32-bit integer has no positive counterpart: 2147483648 exceeds the maximum of
    // 2147483647. Plain negation would overflow, so the test asks only for some positive size.
    m.SetFontSize(INT32_MIN);
    QVERIFY(m.GetFontSize() > 0);
    m.SetFontSize(200);
    m.SetColor(0x00FF0000);
    m.SetWeight(700);
    m.SetItalic(1);

    const MMathObject copy(m);
    QCOMPARE(copy.GetType(), int(MathObjectExpression));
    // The copy must own a different expression; with a shared one both destructors would delete
    // it.
    QVERIFY(copy.GetExpression() != m.GetExpression());
    QCOMPARE(copy.GetFontSize(), 200);
    QCOMPARE(copy.GetColor(), 0x00FF0000u);
    QCOMPARE(copy.GetWeight(), 700);
    QCOMPARE(copy.GetItalic(), 1);

    MMathObject assigned(CString("old"));
    assigned = copy;
    QVERIFY(assigned.IsEqual(copy));
    const MMathObject& alias = assigned;
    // This is a self-assignment. An operator that cleared the target first would destroy the
    // expression it is about to copy.
    assigned = alias;
    QCOMPARE(assigned.GetType(), int(MathObjectExpression));

    // A registered kind is copied through its handler.
    const MMathObject equation = Parsed("[y = 1]");
    const MMathObject equationCopy(equation);
    QVERIFY(equationCopy.GetPrintable() != equation.GetPrintable());
    QVERIFY(equationCopy.IsEqual(equation));

    // A type code without an object answers neutrally and copies as such.
    const MMathObject bare(MathObjectEquation, nullptr);
    const MMathObject bareCopy(bare);
    QCOMPARE(bareCopy.GetType(), int(MathObjectEquation));
    QVERIFY(!bareCopy.GetPrintable());
    // With no object there is nothing to compare, so even a copy of the holder is not equal to it.
    QVERIFY(!bareCopy.IsEqual(bare));
    QVERIFY(!bareCopy.IsInvalid());

    m.Clear();
    QCOMPARE(m.GetType(), int(MathObjectEmpty));
    QCOMPARE(m.GetFontSize(), 0);
    // The default weight is 400, not 0, so clearing cannot simply zero the attributes.
    QCOMPARE(m.GetWeight(), 400);
    QCOMPARE(m.GetItalic(), 0);
}

void TestMMathObject::functionToGraph_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("message");

    // Orientation 0 stands for a function of y and 1 for a function of x. In the failing rows the
    // function and orientation columns are fillers the test does not read.
    QTest::newRow("only y") << QByteArray("[y^2]") << true << QByteArray("y^2") << 0 << "";
    QTest::newRow("only x") << QByteArray("[x^2]") << true << QByteArray("x^2") << 1 << "";
    // A constant has neither letter and is treated as a function of x.
    QTest::newRow("constant") << QByteArray("[3]") << true << QByteArray("3") << 1 << "";
    // The e is not counted as a variable, so x remains the only one.
    QTest::newRow("x and e") << QByteArray("[e^x]") << true << QByteArray("e^x") << 1 << "";
    QTest::newRow("two letters") << QByteArray("[xy]") << false << QByteArray() << 0 << "Too many variables";
    QTest::newRow("y on the left") << QByteArray("[y = x^2]") << true << QByteArray("x^2") << 1 << "";
    QTest::newRow("Y on the right") << QByteArray("[x + 1 = Y]") << true << QByteArray("x+1") << 1 << "";
    QTest::newRow("x on the left") << QByteArray("[x = y^2]") << true << QByteArray("y^2") << 0 << "";
    QTest::newRow("not isolated") << QByteArray("[y + x = 1]") << false << QByteArray() << 0
                                  << "Isolate x or y on one side";
    // One side is y alone, but y also occurs on the other side, so it is not isolated.
    QTest::newRow("y on both sides") << QByteArray("[y = y^2]") << false << QByteArray() << 0
                                     << "Isolate x or y on one side";
    // A styled run has no function to offer. The call fails without a message, and callers must
    // not expect a text with every failure.
    QTest::newRow("a styled run") << QByteArray("[2x|]") << false << QByteArray() << 0 << "";
}

void TestMMathObject::functionToGraph()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, function);
    QFETCH(int, orientation);
    QFETCH(QString, message);
    const MMathObject m = Parsed(text.constData());
    MExpression out;
    // No row expects -5, so a direction the call failed to set would show up in the comparison
    // below.
    int direction = -5;
    CString said;
    QCOMPARE(m.GetGraphFunction(out, direction, &said), ok);
    QCOMPARE(Text(said), message);
    if (ok) {
        QCOMPARE(direction, orientation);
        QVERIFY(out.IsEqual(MExpression(function.constData())));
    }
    // The message is optional.
    QCOMPARE(m.GetGraphFunction(out, direction, nullptr), ok);
}

void TestMMathObject::recordRoundTrips()
{
    MMathObject text(CString("hi"));
    text.SetFontSize(160);
    text.SetColor(0x00112233);
    text.SetWeight(700);
    text.SetItalic(1);
    const QByteArray bytes = Store(text);
    RecordBytes expected;
    // Pins the layout byte by byte: version 3, type 508, a length byte and the characters, then
    // font size, colour, weight, italic and underline. A different order would make stored records
    // unreadable.
    expected.i32(3).i32(508);
    expected.data.append(char(2));
    expected.data.append("hi");
    expected.i32(160).i32(0x00112233).i32(700).i32(1).i32(0);
    QCOMPARE(bytes, expected.data);

    // The target holds an expression at first, so loading must replace both the object and its
    // type.
    MMathObject loaded(MExpression("x"));
    Load(bytes, loaded);
    QCOMPARE(loaded.GetType(), int(MathObjectText));
    QCOMPARE(Text(*loaded.GetText()), QString("hi"));
    QCOMPARE(loaded.GetColor(), 0x00112233u);
    QCOMPARE(Store(loaded), bytes);

    // An expression without its simplified copy writes flag 0.
    MMathObject expression(MExpression("x^2+1"));
    const QByteArray e = Store(expression);
    MMathObject e2;
    Load(e, e2);
    QVERIFY(!e2.GetSimplified());
    // IsIdentical compares the trees as written, which is stricter than IsEqual with its
    // simplified copies.
    QVERIFY(e2.GetExpression()->IsIdentical(MExpression("x^2+1")));
    QCOMPARE(Store(e2), e);

    // Registered kinds travel through their handlers; the empty holder writes no object.
    for (const char* markup : {"[y = 2x]", "[2x|]", "[x ~= 3]"}) {
        MMathObject m = Parsed(markup);
        const QByteArray b = Store(m);
        MMathObject back;
        Load(b, back);
        QCOMPARE(back.GetType(), m.GetType());
        // Equality is checked through the handler of the kind, and the bytes after it, so a field
        // that IsEqual ignores, such as the colour of a run, is covered too.
        QVERIFY(back.IsEqual(m));
        QCOMPARE(Store(back), b);
    }
    MMathObject empty;
    // The type is 8 and the attributes follow at once, with no object bytes in between. The weight
    // is the default 400.
    QCOMPARE(Store(empty), RecordBytes().i32(3).i32(8).i32(0).i32(0).i32(400).i32(0).i32(0).data);

    // A type code without an object is written as the empty holder, which reads back.
    MMathObject bare(MathObjectEquation, nullptr);
    // Were the type code kept, the reader would look for an equation that was never written.
    QCOMPARE(Store(bare), Store(empty));

    // Through the class record and object tags.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the storing archive before the buffer is closed and opened again for
        // reading from its start.
        CArchive ar(&buffer, ArchiveStore);
        ar.WriteObject(&text);
        ar.Close();
    }
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    // ReadObject creates the holder from the class name in the archive, and the caller owns it.
    std::unique_ptr<CObject> object(ar.ReadObject(RUNTIME_CLASS(MMathObject)));
    auto* holder = dynamic_cast<MMathObject*>(object.get());
    QVERIFY(holder);
    QVERIFY(holder->IsEqual(text));
}

void TestMMathObject::olderRecordVersions()
{
    RecordBytes v1;
    // Version 1 ends after the object. Whatever the record lacks must become the default, so the
    // weight of 700 set below has to go back to 400.
    v1.i32(1).i32(508);
    v1.data.append(char(1));
    v1.data.append('a');
    MMathObject m(CString("x"));
    m.SetWeight(700);
    Load(v1.data, m);
    QCOMPARE(Text(*m.GetText()), QString("a"));
    QCOMPARE(m.GetFontSize(), 0);
    QCOMPARE(m.GetColor(), 0u);
    QCOMPARE(m.GetWeight(), 400);
    QCOMPARE(m.GetItalic(), 0);
    QCOMPARE(m.GetUnderline(), 0);

    RecordBytes v2;
    // Version 2 adds font size and colour, but no weight, italic or underline.
    v2.i32(2).i32(8).i32(-180).i32(255);
    m.SetItalic(1);
    Load(v2.data, m);
    QCOMPARE(m.GetType(), int(MathObjectEmpty));
    // The loaded size keeps its sign, whereas SetFontSize would have made 180 of it.
    QCOMPARE(m.GetFontSize(), -180);
    QCOMPARE(m.GetColor(), 255u);
    QCOMPARE(m.GetWeight(), 400);
    QCOMPARE(m.GetItalic(), 0);

    // A code that names no kind reads no object.
    Load(RecordBytes().i32(3).i32(1234).i32(0).i32(0).i32(400).i32(0).i32(0).data, m);
    // An unknown code is kept and the holder otherwise behaves like an empty one. This differs
    // from a known type without a handler, which makes the load fail.
    QCOMPARE(m.GetType(), 1234);
    QVERIFY(!m.GetPrintable());
    QCOMPARE(m.HashCode(), 99);
    QCOMPARE(Text(m.ToPlainText()), QString("ILLEGAL MMATHOBJECT (55.3)"));
}

void TestMMathObject::brokenRecordsLeaveTheHolderAlone()
{
    MMathObject m(CString("keep"));
    bool future = false;
    try {
        // Version 4 is one beyond the version Store writes. It is refused with an exception of its
        // own, so a caller can tell a newer record from a damaged one.
        Load(RecordBytes().i32(4).i32(508).data, m);
    } catch (const MLoadingFutureVersionException&) {
        future = true;
    }
    QVERIFY(future);
    QCOMPARE(Text(*m.GetText()), QString("keep"));

    MMathObject source(MExpression("x^2+1"));
    // Comparing the holder with itself leaves a simplified copy behind, so the record to be cut
    // also contains that part.
    source.IsEqual(source);
    const QByteArray whole = Store(source);
    // The cuts fall into the version, after it, into the type and into the object. The 21 is one
    // byte more than the five four-byte attributes that end a text record, and the last cut
    // removes a single byte.
    for (int cut : {0, 2, 4, 6, 10, whole.size() - 21, whole.size() - 1}) {
        bool corrupt = false;
        try {
            Load(whole.left(cut), m);
        } catch (const MArchiveException&) {
            corrupt = true;
        }
        QVERIFY2(corrupt, qPrintable(QString("cut at %1").arg(cut)));
        QCOMPARE(m.GetType(), int(MathObjectText));
        QCOMPARE(Text(*m.GetText()), QString("keep"));
    }
}

// Seeded byte damage to records of every built-in and stand-in kind, subscripts included: each load
// either succeeds or throws an archive exception (the sanitizers watch the rest).
void TestMMathObject::damagedRecordsNeverCrash()
{
    std::vector<QByteArray> records;
    for (const char* markup : {"[x_[n+1]^2 + 3x_2]", "[y = 2x]", "[2x|]", "[x ~= 3]", "plain text", "[(1, 2)]"}) {
        MMathObject m = Parsed(markup);
        // As above, this makes the holder keep a simplified copy if it is an expression, so that
        // the damage can hit it too.
        m.IsEqual(m);
        records.push_back(Store(m));
    }
    // The fixed seed gives the same damage in each run with the same library, so a failure can be
    // repeated.
    srand(4711);
    int loaded = 0;
    for (int round = 0; round < PropertyCount(3000); ++round) {
        // The rounds take the records in turn, so every kind gets about the same share.
        QByteArray bytes = records[size_t(round) % records.size()];
        const int changes = 1 + rand() % 4;
        // Removals can use up a short record. The check on isEmpty then ends the loop, as rand() %
        // 0 would be a division by zero.
        for (int k = 0; k < changes && !bytes.isEmpty(); ++k) {
            const int at = rand() % bytes.size();
            switch (rand() % 3) {
            case 0:
                bytes[at] = char(rand() % 256);
                break;
            case 1:
                // Up to four bytes go at once. A count reaching beyond the end is harmless, since
                // QByteArray then cuts the array at that position.
                bytes.remove(at, 1 + rand() % 4);
                break;
            default:
                bytes.insert(at, char(rand() % 256));
                break;
            }
        }
        MMathObject m;
        try {
            Load(bytes, m);
            ++loaded;
            // A damaged record may still load. Using the result shows whether the holder can cope
            // with the odd values in it.
            m.ToPlainText();
            m.HashCode();
        } catch (const MException&) {
        }
    }
    // If no damaged record loaded, the calls above would never have run and the test would prove
    // nothing about them.
    QVERIFY(loaded > 0);
}

void TestMMathObject::printTakesThePenColourOnlyFromBlack()
{
    QImage image(400, 400, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);

    MMathObject run = Parsed("[2x|]");
    // The colour number has blue in its highest used byte and red in the lowest, so 0x00FF0000 is
    // pure blue, the QColor(0, 0, 255) expected below.
    run.SetColor(0x00FF0000);
    MPenPosition pen(0, -500);
    run.print(&painter, &pen, 0);
    QCOMPARE(FakeRunKind::lastPenColour, QColor(0, 0, 255));
    // The holder's colour applies to its own printing only, and the black pen must be back
    // afterwards.
    QCOMPARE(painter.pen().color(), QColor(0, 0, 0));

    // A pen that is not black wins over the colour of the holder, so a caller can impose a colour
    // on all it prints.
    painter.setPen(QColor(255, 0, 0));
    run.print(&painter, &pen, 0);
    QCOMPARE(FakeRunKind::lastPenColour, QColor(255, 0, 0));
    QCOMPARE(painter.pen().color(), QColor(255, 0, 0));

    // The attributes make the font.
    run.SetFontSize(-300);
    run.SetWeight(700);
    run.SetItalic(1);
    // Measuring alone is enough, because FakeRunKind records the font in either mode.
    run.print(&painter, &pen, 1);
    QCOMPARE(FakeRunKind::lastFont.pixelSize(), 300);
    QVERIFY(FakeRunKind::lastFont.bold());
    QVERIFY(FakeRunKind::lastFont.italic());
    QVERIFY(!FakeRunKind::lastFont.underline());

    // Plain text measures in that font and advances the pen by its width when drawing.
    MMathObject text(CString("wide text"));
    MPenPosition at(10, -100);
    const MPrintExtent measured = text.print(&painter, &at, 1);
    QCOMPARE(measured.Width(), TextWidth("wide text"));
    // Measuring must leave the pen where it is. Only the drawing call below moves it, by the
    // measured width: with a width of 80 it would go from 10 to 90.
    QCOMPARE(at, MPenPosition(10, -100));
    text.print(&painter, &at, 0);
    QCOMPARE(at.x, 10 + measured.Width());

    // Nothing is drawn for an empty holder or a kind without a handler.
    MMathObject empty;
    // The empty extent tells the caller that nothing was printed.
    QCOMPARE(empty.print(&painter, &at, 0), MPrintExtent());
    MMathObject graph(MathObjectGraph, nullptr);
    QCOMPARE(graph.print(&painter, &at, 0), MPrintExtent());
}

void TestMMathObject::splitToWidth()
{
    MMathObject* head = nullptr;
    MMathObject* tail = nullptr;

    MMathObject fits(CString("short"));
    // One unit more than the text's width is room enough, so all of it goes to the head and the
    // tail stays null. Both results belong to the caller, which has to delete them.
    QVERIFY(fits.SplitToWidth(TextWidth("short") + 1, head, tail, false));
    QVERIFY(head && head->IsEqual(fits));
    QVERIFY(!tail);
    delete head;

    MMathObject words(CString("aaa bbb ccc"));
    words.SetColor(0xFF);
    // The width has room for "aaa bbb" but not for the next word. The break is at a space, and
    // that space belongs to neither piece.
    QVERIFY(words.SplitToWidth(TextWidth("aaa bbb") + 1, head, tail, false));
    QCOMPARE(Text(*head->GetText()), QString("aaa bbb"));
    QCOMPARE(Text(*tail->GetText()), QString("ccc"));
    // The pieces of a plain text are new holders with default attributes; the colour 0xFF of the
    // original is not passed on.
    QCOMPARE(head->GetColor(), 0u);
    delete head;
    delete tail;

    MMathObject oneWord(CString("abcdefghij"));
    QVERIFY(!oneWord.SplitToWidth(TextWidth("abc"), head, tail, false));
    // Both variables still pointed to the deleted pieces from before, so this shows that a failed
    // split sets them to null.
    QVERIFY(!head && !tail);
    // The last argument forces a result. A word without a space is then not cut but returned
    // whole, although it is wider than asked.
    QVERIFY(oneWord.SplitToWidth(TextWidth("abc"), head, tail, true));
    QCOMPARE(Text(*head->GetText()), QString("abcdefghij"));
    QVERIFY(!tail);
    delete head;

    // A styled run splits into runs that keep its style.
    MMathObject run = Parsed("aaa | bbb |");
    QCOMPARE(run.GetType(), int(MathObjectFancyText));
    QVERIFY(run.SplitToWidth(TextWidth("aaa |") + 1, head, tail, false));
    QCOMPARE(head->GetType(), int(MathObjectFancyText));
    QCOMPARE(Text(head->ToPlainText()), QString("aaa |"));
    QCOMPARE(Text(tail->ToPlainText()), QString("bbb |"));
    QVERIFY(head->HasMarkupText());
    delete head;
    delete tail;

    MMathObject expression(MExpression("x"));
    // An expression has no place to break, and even the forced mode does not help when the width
    // is too small.
    QVERIFY(!expression.SplitToWidth(-1, head, tail, true));
    QVERIFY(!head && !tail);
}

// The holder itself becomes the rest: in place for a plain text of default attributes, otherwise as the
// new holder SplitToWidth makes; the head is the same either way.
void TestMMathObject::splitOffToWidth()
{
    MMathObject* head = nullptr;
    bool rest = false;

    MMathObject words(CString("aaa bbb ccc"));
    QVERIFY(words.SplitOffToWidth(TextWidth("aaa bbb") + 1, head, rest, false));
    QVERIFY(rest);
    QCOMPARE(Text(*head->GetText()), QString("aaa bbb"));
    QCOMPARE(Text(*words.GetText()), QString("ccc"));
    delete head;
    // The holder now contains the rest, so a caller can repeat the call line by line until rest
    // comes back false.
    QVERIFY(words.SplitOffToWidth(TextWidth("ccc") + 1, head, rest, false));
    QVERIFY(!rest);
    // When everything fits, the head is a copy and the holder keeps its content.
    QVERIFY(head->IsEqual(words));
    delete head;

    MMathObject coloured(CString("aaa bbb ccc"));
    coloured.SetColor(0xFF);
    QVERIFY(coloured.SplitOffToWidth(TextWidth("aaa bbb") + 1, head, rest, false));
    QVERIFY(rest);
    QCOMPARE(Text(*coloured.GetText()), QString("ccc"));
    // The colour is lost on both pieces, as with SplitToWidth, so a caller that wants to keep it
    // must set it again.
    QCOMPARE(coloured.GetColor(), 0u);
    QCOMPARE(head->GetColor(), 0u);
    delete head;

    MMathObject oneWord(CString("abcdefghij"));
    QVERIFY(!oneWord.SplitOffToWidth(TextWidth("abc"), head, rest, false));
    // The flag was true after the previous call and must be reset when the split fails.
    QVERIFY(!head && !rest);
    QCOMPARE(Text(*oneWord.GetText()), QString("abcdefghij"));

    MMathObject run = Parsed("aaa | bbb |");
    QVERIFY(run.SplitOffToWidth(TextWidth("aaa |") + 1, head, rest, false));
    QVERIFY(rest);
    QCOMPARE(Text(head->ToPlainText()), QString("aaa |"));
    QCOMPARE(run.GetType(), int(MathObjectFancyText));
    QCOMPARE(Text(run.ToPlainText()), QString("bbb |"));
    delete head;
}

void TestMMathObject::appendLines()
{
    FakeRow row;
    MMathObject(CString("a\n\nb")).AppendLinesTo(row);
    // Each line break becomes an item of its own: "a", a break, a break and "b". The empty line
    // between the breaks adds no empty text.
    QCOMPARE(int(row.items.size()), 4);
    QCOMPARE(Text(*row.items[0].GetText()), QString("a"));
    QCOMPARE(Text(*row.items[1].GetText()), QString("\n"));
    QCOMPARE(Text(*row.items[2].GetText()), QString("\n"));
    QCOMPARE(Text(*row.items[3].GetText()), QString("b"));

    FakeRow runRow;
    Parsed("x|\ny|\n").AppendLinesTo(runRow);
    // The pieces of a run stay runs, while the breaks between them are plain texts. The break at
    // the end is kept, with no empty run after it.
    QCOMPARE(int(runRow.items.size()), 4);
    QCOMPARE(runRow.items[0].GetType(), int(MathObjectFancyText));
    QCOMPARE(Text(runRow.items[0].ToPlainText()), QString("x|"));
    QCOMPARE(runRow.items[1].GetType(), int(MathObjectText));
    QCOMPARE(Text(runRow.items[2].ToPlainText()), QString("y|"));
    QCOMPARE(runRow.items[3].GetType(), int(MathObjectText));

    FakeRow other;
    MMathObject(MExpression("x")).AppendLinesTo(other);
    // What has no lines is appended whole, as a single item of its own type.
    QCOMPARE(int(other.items.size()), 1);
    QCOMPARE(other.items[0].GetType(), int(MathObjectExpression));
}

} // namespace MMathObjectTest

// Drawing text with QFont and QPainter needs a Qt GUI application object, so this test cannot use
// the macro without a GUI.
WS_TEST_MAIN(MMathObjectTest::TestMMathObject)
#include "tst_MMathObject.moc"
