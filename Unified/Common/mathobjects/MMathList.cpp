// MMathList: construction, queries, attributes, printing, measuring and the archive record of a row.
#include "MMathList.h"

#include "MEquation.h"
#include "MInequality.h"

#include "MExpression.h"
#include "PainterUtilities.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>
#include <vector>

namespace {

// Keeps a row of math objects as a list of pointers that the row owns, and answers most requests
// by walking that list from head to tail. The size of the whole row is cached in m_extent under
// the flag m_layoutValid; changes to membership or to text metrics clear the flag, and the next
// print fills the cache again. Ink measurement draws an object into an image and compares the
// painted area with the box it reports. Reading an archive builds a separate row first and then
// moves its items over.
constexpr int32_t MathListVersion = 1;
// A stored item is at least its two-byte class tag, its version and its type code.
constexpr int64_t MinItemBytes = 10;

// Unchecked cast: it holds because the insertions into these lists add MMathObject pointers. pos
// must not be null.
MMathObject* ItemAt(POSITION pos)
{
    return static_cast<MMathObject*>(static_cast<CObject*>(pos->element));
}

// One item record with its class tag. A row owns its items, so a reference to an object read before
// (which a writer never produces for a row) or another class is damaged data; the item is read here
// rather than by CArchive::ReadObject so that a record cut short frees it.
MMathObject* ReadItem(CArchive& ar)
{
    uint32_t schema = 0;
    uint32_t objectTag = 0;
    const CRuntimeClass* record = ar.ReadClass(RUNTIME_CLASS(MMathObject), &schema, &objectTag);
    if (!record)
        MArchiveBadIndex().raise();
    if (record != RUNTIME_CLASS(MMathObject))
        MArchiveCorruptData().raise();
    auto item = std::make_unique<MMathObject>();
    // The item enters the archive's object table before its contents are read, since a writer
    // numbers an object ahead of those nested in it. Mapping it later would shift the numbers that
    // follow.
    ar.MapObject(item.get());
    item->Serialize(ar);
    return item.release();
}

} // namespace

CObject* CreateMMathList()
{
    return new MMathList;
}

CRuntimeClass MMathList::classMMathList("MMathList", "CObject", &CreateMMathList, 1);

CRuntimeClass* MMathList::GetRuntimeClass() const
{
    return &MMathList::classMMathList;
}

// A null object writes or reads nothing and leaves no mark in the archive, so both sides must
// agree on when it is absent.
CArchive& SerializeObject(CArchive& ar, CObject* object)
{
    if (object)
        object->Serialize(ar);
    return ar;
}

// ---------------------------------------------------------------- construction and ownership

MMathList::MMathList()
    : m_layoutValid(0)
{
}

MMathList::MMathList(const MMathObject& item)
    : MMathList()
{
    Add(item);
}

// The delegated constructor has finished before Append runs, so an exception there still calls the
// destructor, which frees the items copied so far.
MMathList::MMathList(const MMathList& other)
    : MMathList()
{
    Append(other);
}

MMathList::MMathList(MMathList&& other) noexcept
    : MMathList()
{
    TakeItems(other);
}

MMathList& MMathList::operator=(const MMathList& other)
{
    // Without this test, RemoveAll would empty the source before it is copied.
    if (this != &other) {
        RemoveAll();
        Append(other);
    }
    return *this;
}

MMathList::~MMathList()
{
    DeleteItems();
}

// Leaves the cached layout alone; a caller that keeps using the row must clear or replace it.
void MMathList::DeleteItems()
{
    while (!m_items.IsEmpty())
        delete static_cast<MMathObject*>(m_items.RemoveHead());
}

void MMathList::TakeItems(MMathList& other)
{
    if (this == &other)
        return;
    DeleteItems();
    m_items.AddTailList(other.m_items);
    // Drops the list nodes, not the items. If they stayed, both rows would delete the same
    // objects.
    other.m_items.RemoveAll();
    m_layoutValid = other.m_layoutValid;
    m_extent = other.m_extent;
    other.m_layoutValid = 0;
    other.m_extent.Clear();
}

void MMathList::RemoveAll()
{
    DeleteItems();
    ClearLayout();
}

void MMathList::Add(const MMathObject& item)
{
    m_items.AddTail(new MMathObject(item));
    ClearLayout();
}

// The row deletes the item later, so the caller must neither delete it nor add it to a second row.
// Null is ignored and keeps the layout valid.
void MMathList::AddOwned(MMathObject* item)
{
    if (!item)
        return;
    m_items.AddTail(item);
    ClearLayout();
}

// A null shape still adds an item, because AddOwned tests the new holder and not the shape inside
// it.
void MMathList::AddShape(MShape* shape)
{
    AddOwned(new MMathObject(MathObjectShape, shape));
}

void MMathList::Append(const MMathList& other)
{
    // Appending a row to itself goes through a copy; the loop below would otherwise chase a tail
    // that it keeps extending and never end.
    if (this == &other) {
        const MMathList copy(other);
        Append(copy);
        return;
    }
    // Taken before the loop, because the cached extent of the other row is right for this one only
    // if nothing stood in front of the copies.
    const bool wasEmpty = m_items.IsEmpty();
    for (POSITION pos = other.m_items.GetHeadPosition(); pos; pos = pos->next)
        m_items.AddTail(new MMathObject(*ItemAt(pos)));
    // A copy of a measured row needs no measuring.
    if (wasEmpty && other.m_layoutValid) {
        m_layoutValid = other.m_layoutValid;
        m_extent = other.m_extent;
    } else {
        ClearLayout();
    }
}

void MMathList::SetText(const CString& text)
{
    RemoveAll();
    Add(MMathObject(text));
}

// ---------------------------------------------------------------- queries

MMathObject* MMathList::GetAt(int index) const
{
    if (index < 0 || index >= m_items.GetCount())
        return nullptr;
    const POSITION pos = m_items.FindIndex(index);
    return pos ? ItemAt(pos) : nullptr;
}

// Gives null for an empty row, for more than one item and for another type. The typed getters cast
// the result unchecked, so each must pass the code that matches its class. The row is not told of
// changes made through the pointer: call InvalidateLayout after them.
void* MMathList::SingleOfType(int32_t type) const
{
    if (m_items.GetCount() != 1)
        return nullptr;
    const MMathObject* item = ItemAt(m_items.GetHeadPosition());
    return item->GetType() == type ? item->GetPrintable() : nullptr;
}

MExpression* MMathList::GetSingleExpression() const
{
    return static_cast<MExpression*>(SingleOfType(MathObjectExpression));
}

MEquation* MMathList::GetSingleEquation() const
{
    return static_cast<MEquation*>(SingleOfType(MathObjectEquation));
}

MInequality* MMathList::GetSingleInequality() const
{
    return static_cast<MInequality*>(SingleOfType(MathObjectInequality));
}

MCompoundInequality* MMathList::GetSingleCompoundInequality() const
{
    return static_cast<MCompoundInequality*>(SingleOfType(MathObjectCompoundInequality));
}

MShape* MMathList::GetSingleShape() const
{
    return static_cast<MShape*>(SingleOfType(MathObjectShape));
}

MVerticalList* MMathList::GetSingleVerticalList() const
{
    return static_cast<MVerticalList*>(SingleOfType(MathObjectVerticalList));
}

bool MMathList::IsEqual(const MMathList& other) const
{
    if (m_items.GetCount() != other.m_items.GetCount())
        return false;
    for (POSITION a = m_items.GetHeadPosition(), b = other.m_items.GetHeadPosition(); a && b;
         a = a->next, b = b->next) {
        if (!ItemAt(a)->IsEqual(*ItemAt(b)))
            return false;
    }
    return true;
}

int32_t MMathList::Hash() const
{
    uint32_t h = 0;
    // Order counts: item hashes 5 and 7 give 7 - 3*5 = -8, while 7 and 5 give 5 - 3*7 = -16.
    // Unsigned arithmetic lets the value wrap without undefined behaviour. An empty row hashes to
    // 0.
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        h = uint32_t(ItemAt(pos)->HashCode()) - 3u * h;
    return int32_t(h);
}

bool MMathList::IsInvalid() const
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        if (ItemAt(pos)->IsInvalid())
            return true;
    }
    return false;
}

// Fails for an empty row or when an item has no value. On failure value may already hold the
// maximum of the items before that one, so use it only after true.
bool MMathList::GetMaxValue(double& value) const
{
    if (m_items.IsEmpty())
        return false;
    bool first = true;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        double v = 0;
        if (!ItemAt(pos)->GetMaxValue(v))
            return false;
        if (first || v > value)
            value = v;
        first = false;
    }
    return true;
}

// The argument has no effect, and an empty row counts as well formed.
bool MMathList::IsWellFormed(bool) const
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        if (!ItemAt(pos)->HasMarkupText())
            return false;
    }
    return true;
}

CString MMathList::ToText() const
{
    CString text;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        text += ItemAt(pos)->ToMarkupText();
    return text;
}

CString MMathList::ToPlainText() const
{
    CString text;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        text += ItemAt(pos)->ToPlainText();
    return text;
}

// ---------------------------------------------------------------- attributes and maintenance

void MMathList::SetFontSize(int32_t pixelSize)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        ItemAt(pos)->SetFontSize(pixelSize);
    ClearLayout();
}

// Unlike the size, weight and italic setters, this keeps the cached layout, since colour does not
// change the extent.
void MMathList::SetColour(uint32_t colour)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        ItemAt(pos)->SetColor(colour);
}

void MMathList::SetFontWeight(int32_t weight)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        ItemAt(pos)->SetWeight(weight);
    ClearLayout();
}

void MMathList::SetItalic(int32_t italic)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        ItemAt(pos)->SetItalic(italic);
    ClearLayout();
}

void MMathList::SimplifyItems(MSimplifyMode mode, MSimplifyOptions* options)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        MMathObject* item = ItemAt(pos);
        void* held = item->GetPrintable();
        if (!held)
            continue;
        switch (item->GetType()) {
        case MathObjectExpression:
            static_cast<MExpression*>(held)->Simplify(mode, options);
            break;
        case MathObjectEquation:
            static_cast<MEquation*>(held)->ApplyToBothSides(mode, options);
            break;
        case MathObjectInequality:
            static_cast<MInequality*>(held)->ApplyToBothSides(mode, options);
            break;
        default:
            // Continues the loop, not just the switch, so items of other types keep their cached
            // data.
            continue;
        }
        // The holder's comparison copy and cached extents describe the old expression.
        item->DropSimplified();
        item->InvalidateLayout();
    }
    ClearLayout();
}

// A shallow call is enough when items were not altered themselves; deep also makes each item
// discard its own layout.
void MMathList::InvalidateLayout(bool deep)
{
    ClearLayout();
    if (!deep)
        return;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        ItemAt(pos)->InvalidateLayout();
}

void MMathList::HighlightAsAnswer()
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        ItemAt(pos)->SetAnswerColors();
}

// ---------------------------------------------------------------- printing and measuring

MPrintExtent MMathList::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    // A measuring pass over a valid layout touches no item; a drawing pass draws but reports the cache.
    if (!measureOnly || !m_layoutValid) {
        MPrintExtent running;
        for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
            running.Append(ItemAt(pos)->print(painter, pen, measureOnly));
        // A drawing pass over an unmeasured row fills the cache too. With a valid cache the new
        // sum is dropped, so an item changed without InvalidateLayout draws at its new size while
        // the old extent is reported.
        if (!m_layoutValid) {
            m_extent = running;
            m_layoutValid = 1;
        }
    }
    return m_extent;
}

MPrintExtent MMathList::Measure(QPainter* painter)
{
    return Measure(this, painter);
}

MPrintExtent MMathList::MeasureInk()
{
    return MeasureInk(this);
}

CRect MMathList::InkRect(double zoom)
{
    return InkRect(this, zoom);
}

MPrintExtent MMathList::Measure(MPrintable* object, QPainter* painter)
{
    return MeasurePrintable(object, painter);
}

namespace {

struct InkMargins
{
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

// Draws the object on white, one pixel per unit (y up), with its box 50 pixels inside every edge, and
// counts the blank rows and columns around what was painted. False when nothing was painted or the
// picture cannot be made.
bool MeasureInkMargins(MPrintable* object, const MPrintExtent& extent, double zoom, InkMargins& margins)
{
    // 64-bit sums keep the margin and the product below from overflowing. The limit is 2^28
    // pixels, about 1 GiB at four bytes each: an extent of 16284 by 16284 makes 16384 by 16384 and
    // just passes.
    const int64_t width = int64_t(extent.Width()) + 100;
    const int64_t height = int64_t(extent.Height()) + 100;
    if (extent.Width() < 0 || extent.Height() < 0 || width * height > (int64_t(1) << 28))
        return false;
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.fill(0xFFFFFFFFu);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        PreparePainter(&painter, 0, zoom);
        const QRect viewport = painter.viewport();
        // QRect counts both corners, so a 200-pixel height gives a bottom of -201 and a window
        // height of -200. The negative height turns y upwards at one unit per pixel, with 0 at the
        // top edge.
        painter.setWindow(QRect(QPoint(0, 0), QPoint(viewport.width() - 1, -viewport.height() - 1)));
        // With an ascent of 120 the pen starts at y = -170, which puts the top of the box at -50.
        MPenPosition pen(50, -50 - extent.Ascent());
        object->print(&painter, &pen, 0);
    }
    return !MeasureImageMargins(image, margins.top, margins.bottom, margins.left, margins.right, 0xFFFFFFFFu);
}

} // namespace

MPrintExtent MMathList::MeasureInk(MPrintable* object)
{
    MPrintExtent e = Measure(object, nullptr);
    InkMargins m;
    if (!MeasureInkMargins(object, e, 1.0, m))
        return e;
    // A margin below 50 means ink outside the box: left 47 gives 3, and top 47 with bottom 48
    // gives 5 in height, 2 of it at the bottom. Ink that stops short of the box gives negative
    // amounts.
    e.Enlarge(50 - m.left, 100 - m.top - m.bottom, 50 - m.bottom);
    return e;
}

CRect MMathList::InkRect(MPrintable* object, double zoom)
{
    const MPrintExtent e = Measure(object, nullptr);
    InkMargins m;
    if (!MeasureInkMargins(object, e, zoom, m))
        return CRect();
    // Coordinates are relative to the pen, with y up. Width 100, ascent 80, depth 20 and margins
    // of left 52, top 60, right 55, bottom 50 give left 2, top 70, right 95, bottom -20.
    return CRect(m.left - 50, e.Ascent() + 50 - m.top, e.Width() + 50 - m.right, m.bottom - e.Depth() - 50);
}

// ---------------------------------------------------------------- archive

void MMathList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(MathListVersion);
        ar.WriteCount(uint32_t(m_items.GetCount()));
        for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
            ar.WriteObject(ItemAt(pos));
        return;
    }

    const int32_t version = ReadCheckedInt32(ar);
    if (version > MathListVersion)
        ThrowFutureVersionException();
    RequireBytes(ar, 2);
    const uint32_t count = ar.ReadCount();
    // Tests the count before any item is allocated; 1000 items, for example, need at least 10000
    // bytes.
    ar.CheckElementCount(int64_t(count), MinItemBytes);
    // Read into a scratch row first: a damaged record leaves this row as it was.
    MMathList loaded;
    for (uint32_t i = 0; i < count; ++i)
        loaded.m_items.AddTail(ReadItem(ar));
    // Nothing in this row changes until every item has been read; if ReadItem throws, the
    // destructor of the scratch row frees what it holds.
    DeleteItems();
    m_items.AddTailList(loaded.m_items);
    // The scratch row must let go of the items here, or its destructor would delete those this row
    // has just taken over.
    loaded.m_items.RemoveAll();
    ClearLayout();
}
