// MMathObject: construction, per-type dispatch of the queries and texts, printing and the archive record.
#include "MMathObject.h"

#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "MathFonts.h"
#include "StringHelpers.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"
#include "StaticInitOrder.h"
#include "SimplifierServices.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <climits>
#include <memory>

// Written out rather than through IMPLEMENT_SERIAL: this record has its own place in the start-up order.
CObject* MMathObject::CreateObject() { return new MMathObject; }
CRuntimeClass MMathObject::classMMathObject WS_INIT_ORDER(InitOrderMathObjectRecord)(
    "MMathObject", "CObject", &MMathObject::CreateObject, 1);
CRuntimeClass* MMathObject::GetRuntimeClass() const { return &MMathObject::classMMathObject; }

namespace {

// Written by Serialize and also the highest version it accepts. Size and colour are read from
// version 2 on, weight, italic and underline from version 3 on, so a new field needs a new number
// and its own branch in the loading part.
constexpr int32_t MathObjectVersion = 3;
constexpr int32_t DefaultWeight = 400;
// Drawing pixel sizes are kept within the page window (100 inches), whatever a record holds.
constexpr int32_t MaxDrawingPixelSize = 144000;

const char* const IllegalPlainText = "ILLEGAL MMATHOBJECT (55.3)";
const char* const NoMarkupText = "Internal error 76.";

// Negating INT32_MIN overflows, so that one value is mapped to INT32_MAX instead.
int32_t SafeAbs(int32_t v)
{
    if (v == INT32_MIN)
        return INT32_MAX;
    return v < 0 ? -v : v;
}

// The types whose two sides are read through GetSides. IsInvalid and GetMaxValue judge these by
// their sides and leave the remaining registered kinds to the kind itself.
bool IsRelationType(int32_t type)
{
    return type == MathObjectEquation || type == MathObjectInequality || type == MathObjectApproximation;
}

// Owns a loaded object until the holder takes it.
class LoadedObject
{
public:
    // The type must be the one the object was created for, since the destroy function picks the
    // class by it. That function is passed in because MMathObject::DeleteObject is private and
    // cannot be named from here.
    LoadedObject(int32_t type, void* object, void (*destroy)(int32_t, void*))
        : m_type(type)
        , m_object(object)
        , m_destroy(destroy)
    {
    }
    // Frees the object when an exception leaves the scope during loading. After Release the
    // pointer is null and nothing is deleted.
    ~LoadedObject()
    {
        if (m_object)
            m_destroy(m_type, m_object);
    }
    // Two guards on one object would delete it twice.
    LoadedObject(const LoadedObject&) = delete;
    LoadedObject& operator=(const LoadedObject&) = delete;
    void* Release()
    {
        void* object = m_object;
        m_object = nullptr;
        return object;
    }

private:
    int32_t m_type;
    void* m_object;
    void (*m_destroy)(int32_t, void*);
};

} // namespace

// ---------------------------------------------------------------- construction and lifetime

MMathObject::MMathObject()
    : m_type(MathObjectEmpty)
    , m_object(nullptr)
    , m_simplified(nullptr)
    , m_fontSize(0)
    , m_color(0)
    , m_weight(DefaultWeight)
    , m_italic(0)
    , m_underline(0)
{
}

// The default constructor runs first because CopyFrom deletes what the holder has, and so needs
// the pointers to be null already.
MMathObject::MMathObject(const MMathObject& other)
    : MMathObject()
{
    CopyFrom(other);
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    // Without this test, assigning a holder to itself would clear the very object that is about to
    // be copied.
    if (this == &other)
        return *this;
    Clear();
    CopyFrom(other);
    return *this;
}

MMathObject::MMathObject(const MExpression& expression)
    : MMathObject()
{
    Adopt(MathObjectExpression, new MExpression(expression));
}

MMathObject::MMathObject(const CString& text)
    : MMathObject()
{
    Adopt(MathObjectText, new CString(text));
}

MMathObject::MMathObject(const char* text)
    : MMathObject()
{
    // A null pointer becomes an empty text, so the holder still has an object and is not treated
    // as empty.
    Adopt(MathObjectText, new CString(text ? text : ""));
}

MMathObject::MMathObject(int32_t type, void* object)
    : MMathObject()
{
    Adopt(type, object);
}

MMathObject::~MMathObject()
{
    Clear();
}

// A void pointer carries no class, so the type code alone decides which destructor runs. It must
// be the code the object was adopted or created under.
void MMathObject::DeleteObject(int32_t type, void* object)
{
    if (!object)
        return;
    if (type == MathObjectExpression)
        delete static_cast<MExpression*>(object);
    else if (type == MathObjectText)
        delete static_cast<CString*>(object);
    else if (const MMathObjectKind* kind = FindMathObjectKind(type))
        kind->Destroy(object);
}

// Mirrors DeleteObject. For a type with no registered kind the result is null, and the copy then
// has a type code without an object.
void* MMathObject::CopyObject(int32_t type, const void* object)
{
    if (!object)
        return nullptr;
    if (type == MathObjectExpression)
        return new MExpression(*static_cast<const MExpression*>(object));
    if (type == MathObjectText)
        return new CString(*static_cast<const CString*>(object));
    if (const MMathObjectKind* kind = FindMathObjectKind(type))
        return kind->Copy(object);
    return nullptr;
}

void MMathObject::Adopt(int32_t type, void* object)
{
    // An object of a kind nobody can delete or copy is refused; the type code alone is kept.
    const bool known = type == MathObjectExpression || type == MathObjectText || FindMathObjectKind(type);
    Q_ASSERT(!object || known);
    m_type = type;
    m_object = known ? object : nullptr;
}

void MMathObject::Clear()
{
    // Has to come before m_type is reset, because the type selects how the object is deleted.
    DeleteObject(m_type, m_object);
    m_object = nullptr;
    delete m_simplified;
    m_simplified = nullptr;
    m_type = MathObjectEmpty;
    m_fontSize = 0;
    m_color = 0;
    m_weight = DefaultWeight;
    m_italic = 0;
    m_underline = 0;
}

void MMathObject::CopyFrom(const MMathObject& other)
{
    if (this == &other)
        return;
    // Copies are made before anything is replaced, so a copy that throws leaves this holder intact.
    void* object = CopyObject(other.m_type, other.m_object);
    std::unique_ptr<MExpression> simplified;
    // The simplified copy travels along, so the new holder need not simplify again at its first
    // comparison.
    if (other.m_type == MathObjectExpression && other.m_simplified)
        simplified.reset(new MExpression(*other.m_simplified));
    // Still uses the old m_type, so the fields are replaced only after this.
    DeleteObject(m_type, m_object);
    delete m_simplified;
    m_type = other.m_type;
    m_object = object;
    m_simplified = simplified.release();
    m_fontSize = other.m_fontSize;
    m_color = other.m_color;
    m_weight = other.m_weight;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
}

// ---------------------------------------------------------------- queries

MExpression* MMathObject::GetExpression() const
{
    return m_type == MathObjectExpression ? static_cast<MExpression*>(m_object) : nullptr;
}

const CString* MMathObject::GetText() const
{
    return m_type == MathObjectText ? static_cast<const CString*>(m_object) : nullptr;
}

// Simplifies a copy at the first call and keeps it; the held expression is not changed. Needs a
// held expression, as GetExpression is dereferenced untested. The reference lasts until the copy
// is dropped or the holder is cleared, copied into or loaded.
const MExpression& MMathObject::SimplifiedExpression() const
{
    if (!m_simplified) {
        // The cache is set only once RunSimplify has returned, so an exception there frees the
        // half-done copy and leaves the cache empty.
        std::unique_ptr<MExpression> copy(new MExpression(*GetExpression()));
        RunSimplify(*copy, MSimplifyMode::Standard);
        m_simplified = copy.release();
    }
    return *m_simplified;
}

void MMathObject::DropSimplified()
{
    delete m_simplified;
    m_simplified = nullptr;
}

// False for anything but a styled run whose kind is registered, which lets HashCode and TextEquals
// call it without testing the type first.
bool MMathObject::TextOfRun(CString& text) const
{
    const MMathObjectKind* kind = m_type == MathObjectFancyText && m_object ? Kind() : nullptr;
    return kind && kind->GetText(m_object, text);
}

bool MMathObject::IsEqual(const MMathObject& other) const
{
    // A holder without an object equals nothing, not even another empty holder.
    if (m_type != other.m_type || !m_object || !other.m_object)
        return false;
    switch (m_type) {
    case MathObjectExpression:
        // Expressions are compared in simplified form, so two spellings that simplify alike are
        // equal. The first comparison fills the cache of both holders, although they are const.
        return SimplifiedExpression().IsEqual(other.SimplifiedExpression());
    case MathObjectText:
        return *GetText() == *other.GetText();
    default:
        break;
    }
    const MMathObjectKind* kind = Kind();
    return kind && kind->IsEqual(m_object, other.m_object);
}

int32_t MMathObject::HashCode() const
{
    switch (m_type) {
    // Drawings hash to their type code, with or without an object. All graphs therefore share one
    // value, and a matching hash says nothing about their content.
    case MathObjectGraph:
    case MathObjectLineGraph:
    case MathObjectShape:
        return m_type;
    default:
        break;
    }
    if (!m_object)
        return 99;
    if (m_type == MathObjectExpression)
        return GetExpression()->HashCode();
    if (m_type == MathObjectText)
        return HashString(*GetText());
    if (m_type == MathObjectFancyText) {
        CString text;
        return TextOfRun(text) ? HashString(text) : 99;
    }
    const MMathObjectKind* kind = Kind();
    return kind ? kind->HashCode(m_object, m_type) : 99;
}

void MMathObject::InvalidateLayout()
{
    if (!m_object || m_type == MathObjectText || m_type == MathObjectGraph || m_type == MathObjectLineGraph
        || m_type == MathObjectFancyText)
        return;
    if (m_type == MathObjectExpression) {
        GetExpression()->InvalidateLayout();
        return;
    }
    if (const MMathObjectKind* kind = Kind())
        kind->InvalidateLayout(m_object);
}

bool MMathObject::IsInvalid() const
{
    if (!m_object || m_type == MathObjectText || m_type == MathObjectGraph || m_type == MathObjectLineGraph
        || m_type == MathObjectFancyText)
        return false;
    if (m_type == MathObjectExpression)
        return !GetExpression()->IsValid();
    const MMathObjectKind* kind = Kind();
    if (!kind)
        return false;
    if (IsRelationType(m_type)) {
        MExpression left;
        MExpression right;
        // A relation is invalid as soon as one side is. If the kind cannot deliver the sides, it
        // is reported as not invalid.
        return kind->GetSides(m_object, left, right) && (!left.IsValid() || !right.IsValid());
    }
    return kind->IsInvalid(m_object);
}

bool MMathObject::GetMaxValue(double& value) const
{
    if (!m_object || m_type == MathObjectText || m_type == MathObjectGraph || m_type == MathObjectLineGraph
        || m_type == MathObjectFancyText)
        return false;
    if (m_type == MathObjectExpression)
        return GetExpression()->NumericMagnitude(value);
    const MMathObjectKind* kind = Kind();
    if (!kind)
        return false;
    if (IsRelationType(m_type)) {
        MExpression left;
        MExpression right;
        double a = 0;
        double b = 0;
        // The order matters: GetSides fills both expressions before their magnitudes are asked
        // for. Both sides must have one, and then the larger counts, so sides of 3 and 7 give 7.
        if (!kind->GetSides(m_object, left, right) || !left.NumericMagnitude(a) || !right.NumericMagnitude(b))
            return false;
        value = a > b ? a : b;
        return true;
    }
    return kind->GetMaxValue(m_object, value);
}

// A vertical list also gets the value passed on, here already made positive (-24 arrives as 24);
// the setters below do the same. CopyFrom and Serialize fill the fields directly and pass nothing
// on to the list.
void MMathObject::SetFontSize(int32_t size)
{
    m_fontSize = SafeAbs(size);
    if (m_type == MathObjectVerticalList && m_object && Kind())
        Kind()->SetFontSize(m_object, m_fontSize);
}

void MMathObject::SetColor(uint32_t color)
{
    m_color = color;
    if (m_type == MathObjectVerticalList && m_object && Kind())
        Kind()->SetColor(m_object, color);
}

void MMathObject::SetWeight(int32_t weight)
{
    m_weight = weight;
    if (m_type == MathObjectVerticalList && m_object && Kind())
        Kind()->SetWeight(m_object, weight);
}

void MMathObject::SetItalic(int32_t italic)
{
    m_italic = italic;
    if (m_type == MathObjectVerticalList && m_object && Kind())
        Kind()->SetItalic(m_object, italic);
}

// ---------------------------------------------------------------- texts and colouring

CString MMathObject::ToPlainText() const
{
    // These placeholders are chosen by type before the object is tested, so they appear even when
    // no object is held.
    switch (m_type) {
    case MathObjectGraph:
        return CString("(GRAPH)");
    case MathObjectLineGraph:
        return CString("(LINE GRAPH)");
    case MathObjectVerticalList:
        return CString("(VERTICAL LIST)");
    case MathObjectShape:
        return CString("(Shape)");
    default:
        break;
    }
    if (!m_object)
        return CString(IllegalPlainText);
    if (m_type == MathObjectExpression)
        return GetExpression()->ToText();
    if (m_type == MathObjectText)
        return *GetText();
    const MMathObjectKind* kind = Kind();
    if (!kind)
        return CString(IllegalPlainText);
    CString text;
    // A run that yields no text gives an empty string, not the error text.
    if (m_type == MathObjectFancyText)
        return kind->GetText(m_object, text) ? text : CString();
    // When the sides cannot be read, control falls through to the kind's own text below.
    if (m_type == MathObjectEquation) {
        MExpression left;
        MExpression right;
        if (kind->GetSides(m_object, left, right))
            return left.ToText() + " = " + right.ToText();
    }
    return kind->ToPlainText(m_object);
}

CString MMathObject::ToMarkupText() const
{
    if (m_type == MathObjectGraph || m_type == MathObjectLineGraph || !m_object)
        return CString(NoMarkupText);
    if (m_type == MathObjectExpression)
        return static_cast<const MExpression*>(m_object)->ToReadableText(true);
    if (m_type == MathObjectText) {
        // Works on a copy, so the held text keeps its brackets. Only the opening one is escaped:
        // a[1] becomes a\[1].
        CString text = *GetText();
        text.Replace("[", "\\[");
        return text;
    }
    const MMathObjectKind* kind = Kind();
    if (!kind)
        return CString(NoMarkupText);
    CString text;
    if (m_type == MathObjectFancyText)
        return kind->GetText(m_object, text) ? text : CString();
    return kind->ToMarkupText(m_object);
}

bool MMathObject::HasMarkupText() const
{
    // The first group answers by type code alone, whether or not an object is held. The second
    // depends on content, so the kind is asked.
    switch (m_type) {
    case MathObjectExpression:
    case MathObjectText:
    case MathObjectEquation:
    case MathObjectInequality:
    case MathObjectSolutionSet:
    case MathObjectOrderedPair:
    case MathObjectOrderedTuple:
    case MathObjectApproximation:
        return true;
    case MathObjectCompoundInequality:
    case MathObjectVerticalList:
    case MathObjectFancyText:
    case MathObjectShape:
        return m_object && Kind() && Kind()->HasMarkupText(m_object);
    default:
        return false;
    }
}

void MMathObject::SetAnswerColors()
{
    switch (m_type) {
    case MathObjectGraph:
    case MathObjectLineGraph:
    case MathObjectVerticalList:
    case MathObjectFancyText:
    case MathObjectShape:
        if (m_object && Kind())
            Kind()->SetAnswerColors(m_object);
        break;
    default:
        // Expressions, relations and the other kinds take the colour of the pen they are drawn with.
        break;
    }
}

bool MMathObject::TextEquals(const CString& text, bool exact) const
{
    // A plain text is compared where it is: wrapping asks this of every line's long rest.
    CString run;
    const bool plain = m_type == MathObjectText && m_object;
    if (!plain && !TextOfRun(run))
        return false;
    // Both arms are lvalues, so the reference binds to the held text itself and no copy is made.
    const CString& own = plain ? *GetText() : run;
    return exact ? own == text : own.CompareNoCase(text.GetString()) == 0;
}

// ---------------------------------------------------------------- printing

QFont MMathObject::DrawingFont() const
{
    QFont font = *DefaultMathFont();
    // With default attributes the default font is returned as it is. Once one of them differs,
    // bold, italic and underline are all set from the fields, replacing what the default font had.
    if (m_fontSize == 0 && m_weight == DefaultWeight && !m_italic && !m_underline)
        return font;
    font.setBold(m_weight > DefaultWeight);
    font.setItalic(m_italic != 0);
    font.setUnderline(m_underline != 0);
    if (m_fontSize != 0) {
        // Size 0 keeps the default font's size. The absolute value is taken again because a loaded
        // record reaches the field without passing SetFontSize: -20 draws at 20, and 200000 is cut
        // to 144000.
        const int32_t size = SafeAbs(m_fontSize);
        font.setPixelSize(size > MaxDrawingPixelSize ? MaxDrawingPixelSize : size);
    }
    return font;
}

// Without an object, or with a kind that is not registered, the extent is empty and the pen stays
// where it is.
MPrintExtent MMathObject::PrintObject(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly)
{
    if (!m_object)
        return MPrintExtent();
    if (m_type == MathObjectExpression)
        return GetExpression()->PrintWithFont(painter, pen, &font, MPrintFlags::Measure(measureOnly));
    if (m_type == MathObjectText)
        return DrawText(painter, font, GetText()->ToQString(), pen, measureOnly);
    if (const MMathObjectKind* kind = Kind())
        return kind->Print(m_object, painter, pen, font, measureOnly);
    return MPrintExtent();
}

MPrintExtent MMathObject::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    const QFont font = DrawingFont();
    // With no painter there is no state to save and no pen to colour, so the call goes straight
    // through.
    if (!painter)
        return PrintObject(painter, pen, font, measureOnly);
    painter->save();
    // A pen of any colour but black is the colour of the context (answers): it wins over the object's.
    QPen current = painter->pen();
    const QColor colour = current.color();
    if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0) {
        // Red sits in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128
        // and blue 255. The object is always drawn opaque.
        current.setColor(QColor(int(m_color & 0xFF), int((m_color >> 8) & 0xFF), int((m_color >> 16) & 0xFF), 255));
        painter->setPen(current);
    }
    const MPrintExtent extent = PrintObject(painter, pen, font, measureOnly);
    // Undoes the pen colour set above, so the next object again sees the colour of its context.
    painter->restore();
    return extent;
}

// ---------------------------------------------------------------- archive record

void MMathObject::StoreObject(CArchive& ar) const
{
    // Called only when an object is held. An expression is followed by a flag and, if the flag is
    // 1, by its simplified copy; LoadObject must read these in the same order.
    switch (m_type) {
    case MathObjectExpression:
        WriteExpression(ar, *GetExpression());
        ar.WriteInt32(m_simplified ? 1 : 0);
        if (m_simplified)
            WriteExpression(ar, *m_simplified);
        return;
    case MathObjectText:
        ar.WriteString(*GetText());
        return;
    default:
        if (const MMathObjectKind* kind = Kind())
            kind->Serialize(ar, m_object);
        return;
    }
}

void* MMathObject::LoadObject(CArchive& ar, int32_t type, MExpression*& simplified) const
{
    // Set first, so the caller gets null for the types that have no simplified copy.
    simplified = nullptr;
    if (type == MathObjectExpression) {
        std::unique_ptr<MExpression> expression(new MExpression);
        ReadExpression(ar, *expression);
        std::unique_ptr<MExpression> cached;
        ar.CheckElementCount(1, 4);
        if (ar.ReadInt32() != 0) {
            cached.reset(new MExpression);
            ReadExpression(ar, *cached);
        }
        // Both pointers are given up only after every read has succeeded; until then an exception
        // frees them.
        simplified = cached.release();
        return expression.release();
    }
    if (type == MathObjectText) {
        std::unique_ptr<CString> text(new CString);
        ar.ReadString(*text);
        return text.release();
    }
    // The empty type and codes that are no known type have no object bytes in the record, so
    // nothing is read and the caller keeps just the code.
    if (type == MathObjectEmpty || !IsMathObjectTypeCode(type))
        return nullptr;
    // The bytes of a kind this program cannot read cannot be skipped either.
    const MMathObjectKind* kind = FindMathObjectKind(type);
    if (!kind)
        MArchiveCorruptData().raise();
    void* created = kind->Create();
    if (!created)
        MArchiveCreateObjectFailed().raise();
    // From here an exception in the kind's Serialize destroys the half-read object through the
    // guard.
    LoadedObject guard(type, created, &MMathObject::DeleteObject);
    kind->Serialize(ar, created);
    return guard.Release();
}

void MMathObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(MathObjectVersion);
        // A type code without an object is written as the empty holder, which reads back.
        const bool writable = m_type == MathObjectEmpty || m_object || !IsMathObjectTypeCode(m_type);
        // A known type that lost its object would make the loader expect object bytes, hence the
        // empty code. An unknown code is written unchanged, because LoadObject reads no bytes for
        // it.
        ar.WriteInt32(writable ? m_type : int32_t(MathObjectEmpty));
        if (m_object)
            StoreObject(ar);
        ar.WriteInt32(m_fontSize);
        // The cast keeps all 32 bits, and loading casts them back to unsigned.
        ar.WriteInt32(int32_t(m_color));
        ar.WriteInt32(m_weight);
        ar.WriteInt32(m_italic);
        ar.WriteInt32(m_underline);
        return;
    }

    // The archive reads zeros past the end of its data: a record cut short is caught here instead.
    ar.CheckElementCount(1, 4);
    const int32_t version = ar.ReadInt32();
    // Tested before anything else is read, since the layout of a later version is not known here.
    if (version > MathObjectVersion)
        ThrowFutureVersionException();
    ar.CheckElementCount(1, 4);
    const int32_t type = ar.ReadInt32();
    // Everything is read into locals first: a failing record leaves the holder as it was.
    MExpression* simplifiedRaw = nullptr;
    // LoadObject fills simplifiedRaw, so the owner of that pointer on the next line can only be
    // made afterwards.
    LoadedObject object(type, LoadObject(ar, type, simplifiedRaw), &MMathObject::DeleteObject);
    std::unique_ptr<MExpression> simplified(simplifiedRaw);
    int32_t fontSize = 0;
    uint32_t color = 0;
    int32_t weight = DefaultWeight;
    int32_t italic = 0;
    int32_t underline = 0;
    // Version 2 ends with two 4-byte fields (8 bytes), version 3 with five (20 bytes). Version 1
    // has none, and the defaults set above stay: size 0, colour 0, weight 400, no italic or
    // underline.
    if (version >= 2)
        ar.CheckElementCount(1, version >= 3 ? 20 : 8);
    if (version >= 2) {
        fontSize = ar.ReadInt32();
        color = uint32_t(ar.ReadInt32());
    }
    if (version >= 3) {
        weight = ar.ReadInt32();
        italic = ar.ReadInt32();
        underline = ar.ReadInt32();
    }
    // The old content goes only now that the whole record has been read, and before m_type
    // changes, as the deletion depends on the old type.
    Clear();
    m_type = type;
    m_object = object.Release();
    m_simplified = simplified.release();
    m_fontSize = fontSize;
    m_color = color;
    m_weight = weight;
    m_italic = italic;
    m_underline = underline;
}
