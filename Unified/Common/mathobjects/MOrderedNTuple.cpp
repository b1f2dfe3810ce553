// MOrderedNTuple: the printable (a, b, c, ...) of any number of expressions.
#include "MOrderedNTuple.h"

#include "MOrderedPair.h"

#include "MathFonts.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

#include <QtGui/QFont>

// Holds any number of expressions by value in a vector and compares, hashes, prints and archives
// them in order. Operations that build a whole new list, SetTriple and loading, fill a local
// vector and swap it in, so the old elements survive until the new ones are complete. Printing
// measures the contents before drawing, because the parentheses are sized from them.
IMPLEMENT_SERIAL(MOrderedNTuple, CObject, 1)

namespace {

const int32_t OrderedTupleVersion = 1;
// The smallest expression record (five int32) bounds the count a record can hold.
const int64_t MinExpressionRecordBytes = 20;

} // namespace

MOrderedNTuple::MOrderedNTuple() = default;

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c)
{
    SetTriple(a, b, c);
}

MOrderedNTuple::MOrderedNTuple(const MOrderedNTuple& other)
    : CObject()
    , MPrintable()
    , m_elements(other.m_elements)
{
}

MOrderedNTuple::~MOrderedNTuple() = default;

MOrderedNTuple& MOrderedNTuple::operator=(const MOrderedNTuple& other)
{
    if (this != &other)
        m_elements = other.m_elements;
    return *this;
}

const MExpression* MOrderedNTuple::GetElement(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // The pointer refers into the vector, so Resize, SetTriple, assignment or a load can leave it
    // dangling.
    return &m_elements[size_t(index)];
}

void MOrderedNTuple::Resize(int n)
{
    // Clearing first matters: resize alone would keep the old leading elements instead of giving
    // default ones.
    m_elements.clear();
    if (n > 0)
        m_elements.resize(size_t(n));
}

bool MOrderedNTuple::SetElement(int index, const MExpression& expression)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_elements[size_t(index)] = expression;
    return true;
}

void MOrderedNTuple::SetTriple(const MExpression& a, const MExpression& b, const MExpression& c)
{
    // The arguments may be references to elements of this very tuple, so all three are copied
    // before the old vector is let go.
    std::vector<MExpression> elements;
    elements.reserve(3);
    elements.push_back(a);
    elements.push_back(b);
    elements.push_back(c);
    m_elements.swap(elements);
}

bool MOrderedNTuple::ToOrderedPair(MOrderedPair& pair) const
{
    if (GetCount() != 2)
        return false;
    // The pair is written only on success; with any other count it keeps its old value.
    pair = MOrderedPair(m_elements[0], m_elements[1]);
    return true;
}

bool MOrderedNTuple::IsEqual(const MOrderedNTuple& other) const
{
    if (GetCount() != other.GetCount())
        return false;
    // Indexing the other vector is in range only because the counts were found equal above.
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (!m_elements[i].IsEqual(other.m_elements[i]))
            return false;
    }
    return true;
}

int32_t MOrderedNTuple::Hash() const
{
    uint32_t h = 0;
    // Order counts: hashes 10, 20 give 20 - 3*10 = -10, while 20, 10 give 10 - 3*20 = -50.
    // Unsigned arithmetic keeps the wrap-around defined.
    for (const MExpression& element : m_elements)
        h = uint32_t(element.HashCode()) - 3u * h;
    return int32_t(h);
}

bool MOrderedNTuple::GetMaxValue(double& value) const
{
    if (m_elements.empty())
        return false;
    // The result gathers in a local, so value stays untouched when a later element has no
    // magnitude.
    double best = 0.0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        double v = 0.0;
        if (!m_elements[i].NumericMagnitude(v))
            return false;
        if (i == 0 || v > best)
            best = v;
    }
    value = best;
    return true;
}

void MOrderedNTuple::InvalidateLayout()
{
    for (MExpression& element : m_elements)
        element.InvalidateLayout();
}

bool MOrderedNTuple::IsInvalid() const
{
    // An empty tuple passes the loop and counts as valid.
    for (const MExpression& element : m_elements) {
        if (!element.IsValid())
            return true;
    }
    return false;
}

CString MOrderedNTuple::GetText() const
{
    if (m_elements.empty())
        return CString("(Empty n-tuple)");
    CString text("(");
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_elements[i].ToText();
    }
    text += ")";
    return text;
}

CString MOrderedNTuple::ToText() const
{
    // An empty tuple gives "[(Empty n-tuple)]". The elements keep their ToText form here, whereas
    // MOrderedPair switches to ToReadableText for its markup.
    return "[" + GetText() + "]";
}

MPrintExtent MOrderedNTuple::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font,
                                           int measureOnly)
{
    if (m_elements.empty())
        return DrawText(painter, font, QStringLiteral("(Empty N-Tuple)"), pen, measureOnly);

    // Elements and separators keep the default math font whatever font the tuple is given.
    const QFont elementFont = *DefaultMathFont();
    auto printList = [&](MPenPosition* at, int measure) {
        MPrintExtent list;
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (i > 0)
                list.Append(DrawText(painter, elementFont, QStringLiteral(", "), at, measure));
            list.Append(m_elements[i].print(painter, at, measure));
        }
        return list;
    };

    // The first pass runs on a copy of the pen, since the opening parenthesis needs the extent of
    // contents that are drawn after it.
    MPenPosition scratch = *pen;
    const MPrintExtent contents = printList(&scratch, 1);
    MPenPosition position = *pen;
    MPrintExtent extent = DrawParenthesis(painter, &position, font, contents, 1, measureOnly);
    // When only measuring, the extent from the first pass is reused; otherwise the elements are
    // drawn from where the opening parenthesis left the pen.
    extent.Append(measureOnly ? contents : printList(&position, 0));
    extent.Append(DrawParenthesis(painter, &position, font, contents, 0, measureOnly));
    // The caller's pen moves only after real drawing, so a non-empty tuple can be measured and
    // then drawn from the same position.
    if (!measureOnly)
        *pen = position;
    return extent;
}

MPrintExtent MOrderedNTuple::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), measureOnly);
}

void MOrderedNTuple::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(OrderedTupleVersion);
        ar.WriteInt32(GetCount());
        for (const MExpression& element : m_elements)
            WriteExpression(ar, element);
        return;
    }
    // Only newer versions are refused; the version must be read first, as it was written first.
    if (ReadCheckedInt32(ar) > OrderedTupleVersion)
        ThrowFutureVersionException();
    const int32_t count = ReadCheckedInt32(ar);
    // A negative count or one the remaining bytes cannot hold is a corrupt record.
    ar.CheckElementCount(count, MinExpressionRecordBytes);
    // The count has been checked before this allocation. If an element fails to read with an
    // exception, the tuple still holds its old elements.
    std::vector<MExpression> elements(static_cast<size_t>(count));
    for (MExpression& element : elements)
        ReadExpression(ar, element);
    m_elements.swap(elements);
}
