// MShape: style and colour propagation, labels in the tree, leaf equality and the fingerprint.
#include "MShape.h"

#include "MLabel.h"
#include "MPointElement.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One step of the class search in LeavesEqual. Setting decided means a is a Leaf, whatever the
// comparison then yields, and stops the later classes from being tried; a b of another class makes
// the pair unequal.
template <class Leaf>
bool EqualAs(const MGeometryElement& a, const MGeometryElement& b, bool& decided)
{
    const auto* x = dynamic_cast<const Leaf*>(&a);
    if (!x)
        return false;
    decided = true;
    const auto* y = dynamic_cast<const Leaf*>(&b);
    return y && x->IsEqual(*y);
}

// Held in 64 bits so that adding a margin to an int32_t bound near its limit cannot overflow.
struct Rect
{
    int64_t left;
    int64_t right;
    int64_t bottom;
    int64_t top;
};

// When the element has no bounds, r is left untouched and must not be read.
bool GrownBounds(const MGeometryElement& e, int32_t margin, bool inked, Rect& r)
{
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    if (!e.GetBounds(0, 0, minX, maxX, minY, maxY, inked))
        return false;
    r = Rect{int64_t(minX) - margin, int64_t(maxX) + margin, int64_t(minY) - margin, int64_t(maxY) + margin};
    return true;
}

} // namespace

// ---------------------------------------------------------------- leaves

bool LeavesEqual(const MGeometryElement& a, const MGeometryElement& b)
{
    // The nine leaf classes in the order they are tried; the first class a belongs to decides.
    bool decided = false;
    bool equal = EqualAs<MLabel>(a, b, decided);
    if (!decided)
        equal = EqualAs<MPointElement>(a, b, decided);
    if (!decided)
        equal = EqualAs<MSimpleLineSegment>(a, b, decided);
    if (!decided)
        equal = EqualAs<MSimpleArc>(a, b, decided);
    if (!decided)
        equal = EqualAs<MSimpleCircle>(a, b, decided);
    if (!decided)
        equal = EqualAs<MSimpleEllipse>(a, b, decided);
    if (!decided)
        equal = EqualAs<MSimplePolygon>(a, b, decided);
    if (!decided)
        equal = EqualAs<MSimpleBezierFigure>(a, b, decided);
    if (!decided)
        equal = EqualAs<MSimplePolyLine>(a, b, decided);
    // An element that belongs to none of the nine classes equals nothing, not even itself.
    return decided && equal;
}

// Both boxes grow by the margin, so gaps of up to twice the margin count, and touching edges count
// too. With margin 10, a right edge at 100 and a left edge at 120 both become 110 and overlap,
// provided the heights meet as well. An element without bounds overlaps nothing.
int32_t BoundsOverlap(const MGeometryElement& a, const MGeometryElement& b, int32_t margin, bool inked)
{
    Rect r;
    Rect s;
    if (!GrownBounds(a, margin, inked, r) || !GrownBounds(b, margin, inked, s))
        return 0;
    return r.left <= s.right && s.left <= r.right && r.bottom <= s.top && s.bottom <= r.top ? 1 : 0;
}

// Depth first, in child order, with nested shapes replaced by their contents. The list only
// borrows the pointers: the tree still owns the leaves, and the entries are good only until one of
// them is deleted.
void MShape::CollectLeaves(CObList& list) const
{
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        MGeometryElement* child = ChildAt(pos);
        if (!child)
            continue;
        if (const auto* shape = dynamic_cast<const MShape*>(child))
            shape->CollectLeaves(list);
        else
            list.AddTail(child);
    }
}

int32_t MShape::LeafCount() const
{
    CObList leaves;
    CollectLeaves(leaves);
    const int32_t n = leaves.GetCount();
    // Empties the list without deleting the leaves, which still belong to the tree.
    leaves.RemoveAll();
    return n;
}

// The child goes first into LeavesEqual, so its class decides how the pair is compared.
bool MShape::ContainsMatch(const MGeometryElement& leaf) const
{
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        const MGeometryElement* child = ChildAt(pos);
        if (!child)
            continue;
        if (const auto* shape = dynamic_cast<const MShape*>(child)) {
            if (shape->ContainsMatch(leaf))
                return true;
        } else if (LeavesEqual(*child, leaf)) {
            return true;
        }
    }
    return false;
}

// Looks one way only and ignores repeats: a shape with leaves A, A matches in one holding a single
// A, and a shape without leaves matches in any other.
bool MShape::AllLeavesMatchIn(const MShape& other) const
{
    CObList leaves;
    CollectLeaves(leaves);
    bool all = true;
    for (POSITION pos = leaves.GetHeadPosition(); pos && all; pos = pos->next)
        all = other.ContainsMatch(*static_cast<MGeometryElement*>(leaves.GetAt(pos)));
    leaves.RemoveAll();
    return all;
}

namespace {

// Every leaf of leaves equals some leaf of in, as AllLeavesMatchIn asks. The leaf at the same place is
// tried first: trees drawn alike match leaf for leaf, and then no search is needed.
bool AllFoundIn(const CObList& leaves, const std::vector<const MGeometryElement*>& in)
{
    // Advances in step with pos, so in[i] is the leaf at the same place in the other tree.
    size_t i = 0;
    for (POSITION pos = leaves.GetHeadPosition(); pos; pos = pos->next, ++i) {
        const auto& leaf = *static_cast<const MGeometryElement*>(leaves.GetAt(pos));
        if (i < in.size() && LeavesEqual(*in[i], leaf))
            continue;
        bool found = false;
        // The full search runs only for a leaf whose counterpart at the same place differs, such
        // as after two leaves were drawn in the other order.
        for (const MGeometryElement* candidate : in) {
            if (LeavesEqual(*candidate, leaf)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// Gives AllFoundIn access by index, which walking a linked list does not offer. The vector borrows
// the leaves just as the list does.
std::vector<const MGeometryElement*> LeafVector(const CObList& leaves)
{
    std::vector<const MGeometryElement*> out;
    out.reserve(size_t(leaves.GetCount()));
    for (POSITION pos = leaves.GetHeadPosition(); pos; pos = pos->next)
        out.push_back(static_cast<const MGeometryElement*>(leaves.GetAt(pos)));
    return out;
}

} // namespace

// Neither nesting nor drawing order counts, and repeats are not matched one to one: leaves A, A, B
// equal A, B, B, since both counts are 3 and each leaf is found on the other side. The cheap count
// comparison comes first and spares the searches when it fails.
bool MShape::IsEqual(const MShape& other) const
{
    // The leaf count, then AllLeavesMatchIn both ways.
    CObList mine;
    CObList theirs;
    CollectLeaves(mine);
    other.CollectLeaves(theirs);
    const bool equal = mine.GetCount() == theirs.GetCount() && AllFoundIn(mine, LeafVector(theirs))
                       && AllFoundIn(theirs, LeafVector(mine));
    mine.RemoveAll();
    theirs.RemoveAll();
    return equal;
}

bool MShape::IsNotEqual(const MShape& other) const
{
    return !IsEqual(other);
}

// Deletes each matching leaf at every depth and tells whether there was one. Nested shapes stay in
// place even when this empties them.
bool MShape::RemoveMatches(const MGeometryElement& leaf)
{
    // Compared with a copy: the leaf may be one of those deleted here.
    const std::unique_ptr<MGeometryElement> probe(leaf.CopyElement());
    if (!probe)
        return false;
    bool any = false;
    bool removed = true;
    // Removing a node makes pos unusable, so the walk starts again from the head after each
    // deletion and ends with a pass that deletes nothing at this level.
    while (removed) {
        removed = false;
        for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
            MGeometryElement* child = ChildAt(pos);
            if (!child)
                continue;
            if (auto* shape = dynamic_cast<MShape*>(child)) {
                // The call stands before the || on purpose: the other way round, once any was
                // true, later nested shapes would be skipped.
                any = shape->RemoveMatches(*probe) || any;
            } else if (LeavesEqual(*child, *probe)) {
                // Taken out of the list before it is deleted, so the list never holds a pointer to
                // a dead element.
                m_children.RemoveAt(pos);
                delete child;
                any = true;
                removed = true;
                break;
            }
        }
    }
    return any;
}

// True only if each leaf of the other removed something. A leaf that occurs twice there makes the
// answer false, because its first copy already removed all the matches. A miss neither stops the
// loop nor undoes earlier removals, and an other without leaves gives true.
bool MShape::RemoveAllMatchesOf(const MShape& other)
{
    // Copies of the other's leaves first: the other may be this tree or a part of it.
    CObList leaves;
    other.CollectLeaves(leaves);
    std::vector<std::unique_ptr<MGeometryElement>> probes;
    for (POSITION pos = leaves.GetHeadPosition(); pos; pos = pos->next)
        probes.emplace_back(static_cast<MGeometryElement*>(leaves.GetAt(pos))->CopyElement());
    // The borrowed pointers are dropped before any removal starts; from here on only the copies
    // are used.
    leaves.RemoveAll();
    bool all = true;
    for (const auto& probe : probes) {
        if (!probe || !RemoveMatches(*probe))
            all = false;
    }
    return all;
}

// Adding the leaves' values makes the result independent of their order and nesting. Two leaves
// with 5 and 7 give 21 * 12 + 2 = 254, and a shape without leaves gives 0.
int32_t MShape::Fingerprint()
{
    CObList leaves;
    CollectLeaves(leaves);
    // Unsigned, so a large sum wraps in a defined way where signed overflow would be undefined.
    uint32_t sum = 0;
    for (POSITION pos = leaves.GetHeadPosition(); pos; pos = pos->next)
        sum += uint32_t(static_cast<MGeometryElement*>(leaves.GetAt(pos))->Fingerprint());
    const uint32_t count = uint32_t(leaves.GetCount());
    leaves.RemoveAll();
    return int32_t(21u * sum + count);
}

// ---------------------------------------------------------------- style and colour

void MShape::SetStyle(const MElementStyle& style)
{
    // The shape's own style has to be set first, because PropagateStyle copies it downwards.
    SetElementStyle(style);
    PropagateStyle();
}

// Replaces the whole style of each descendant, so colours or widths set on single parts are lost.
void MShape::PropagateStyle()
{
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        MGeometryElement* child = ChildAt(pos);
        if (!child)
            continue;
        // A nested shape must receive the style before the recursion, which hands on that shape's
        // own copy.
        child->SetElementStyle(Style());
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->PropagateStyle();
    }
}

// Recolours the tree from the top down. This shape itself becomes fully opaque; keepAlpha concerns
// the leaves, which otherwise get alpha 255 as well.
void MShape::SetColour(int32_t colour, int32_t keepColour, bool keepAlpha)
{
    Style().SetColour(colour, 255);
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        MGeometryElement* child = ChildAt(pos);
        if (!child)
            continue;
        // Compared with the child's colour before it changes. Passing NoKeptColour switches the
        // test off, so no leaf is spared.
        const bool kept = keepColour != NoKeptColour && child->Style().GetColour() == keepColour;
        if (!kept)
            child->Style().SetColour(colour, keepAlpha ? child->Style().GetAlpha() : 255);
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->SetColour(colour, keepColour, keepAlpha);
        else if (auto* label = dynamic_cast<MLabel*>(child))
            label->SetContentColour(colour);
    }
}

// Scales the leaves only. The shapes' own styles keep the old width, so a later PropagateStyle
// brings the unscaled width back.
void MShape::ScaleLineWidths(double factor)
{
    // A factor that differs from 1 only by rounding error leaves the widths exactly as they are.
    if (std::fabs(factor - 1.0) < 1e-13)
        return;
    CObList leaves;
    CollectLeaves(leaves);
    for (POSITION pos = leaves.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MGeometryElement*>(leaves.GetAt(pos))->Style().ScaleWidth(factor);
    leaves.RemoveAll();
}

// ---------------------------------------------------------------- labels

void MShape::CollectLabels(CObList& list) const
{
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        // A null child needs no test here: dynamic_cast of a null pointer gives null, so both
        // branches pass it by.
        MGeometryElement* child = ChildAt(pos);
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->CollectLabels(list);
        else if (auto* label = dynamic_cast<MLabel*>(child))
            list.AddTail(label);
    }
}

// The caller owns the list but not the labels in it, which stay in the tree; the methods here
// empty it with RemoveAll before it goes.
std::unique_ptr<CObList> MShape::GetLabelList() const
{
    auto list = std::make_unique<CObList>();
    CollectLabels(*list);
    return list;
}

void MShape::CollectLineSegments(CObList& list) const
{
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        MGeometryElement* child = ChildAt(pos);
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->CollectLineSegments(list);
        else if (auto* segment = dynamic_cast<MSimpleLineSegment*>(child))
            list.AddTail(segment);
    }
}

bool MShape::HasInvalidLabel() const
{
    const std::unique_ptr<CObList> labels = GetLabelList();
    bool invalid = false;
    for (POSITION pos = labels->GetHeadPosition(); pos && !invalid; pos = pos->next)
        invalid = static_cast<MLabel*>(labels->GetAt(pos))->IsInvalid();
    labels->RemoveAll();
    return invalid;
}

void MShape::InvalidateLabelLayouts()
{
    const std::unique_ptr<CObList> labels = GetLabelList();
    for (POSITION pos = labels->GetHeadPosition(); pos; pos = pos->next)
        static_cast<MLabel*>(labels->GetAt(pos))->InvalidateLayout();
    labels->RemoveAll();
}

// One label without a value, or one nested shape that yields none, fails the whole query. The
// argument value is written only on success.
bool MShape::MaxLabelValue(double& value) const
{
    bool any = false;
    double largest = 0;
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        const MGeometryElement* child = ChildAt(pos);
        double v = 0;
        if (const auto* shape = dynamic_cast<const MShape*>(child)) {
            if (!shape->MaxLabelValue(v))
                return false;
        } else if (const auto* label = dynamic_cast<const MLabel*>(child)) {
            if (!label->GetMaxValue(v))
                return false;
        } else {
            continue;
        }
        // The any flag lets the first value in unconditionally. With labels -5 and -3 the answer
        // is -3, where comparing against the starting 0 alone would give 0.
        if (!any || v > largest)
            largest = v;
        any = true;
    }
    if (!any)
        return false;
    value = largest;
    return true;
}

namespace {

// The labels of a tree with their boxes, each measured the first time it is asked for: a label is
// measured once however many others it is tested against, and never when no test reaches it.
class LabelBoxes
{
public:
    // Copies the label pointers, so the caller may empty its list straight away; the labels
    // themselves must outlive this object.
    LabelBoxes(const CObList& labels, bool inked) : m_inked(inked)
    {
        for (POSITION pos = labels.GetHeadPosition(); pos; pos = pos->next)
            m_boxes.push_back(Box{static_cast<const MLabel*>(labels.GetAt(pos))});
    }
    size_t Count() const { return m_boxes.size(); }
    // False when the label has no box, as GetBounds answers.
    bool Get(size_t i, Rect& r)
    {
        Box& box = m_boxes[i];
        if (!box.measured) {
            int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
            box.ok = box.label->GetBounds(0, 0, minX, maxX, minY, maxY, m_inked);
            box.r = Rect{minX, maxX, minY, maxY};
            // Set after a failed measurement too, so a label without a box is not asked again.
            box.measured = true;
        }
        r = box.r;
        return box.ok;
    }

private:
    // Keeps the box as measured, without a margin, so the same entry serves tests with and without
    // one.
    struct Box
    {
        const MLabel* label;
        bool measured = false;
        bool ok = false;
        Rect r{0, 0, 0, 0};
    };
    bool m_inked;
    std::vector<Box> m_boxes;
};

// BoundsOverlap of two labels, from their measured boxes.
bool BoxesOverlap(LabelBoxes& boxes, size_t a, size_t b, int32_t margin)
{
    Rect r;
    Rect s;
    if (!boxes.Get(a, r) || !boxes.Get(b, s))
        return false;
    // Grows copies, leaving the stored boxes unchanged for the next pair.
    r = Rect{r.left - margin, r.right + margin, r.bottom - margin, r.top + margin};
    s = Rect{s.left - margin, s.right + margin, s.bottom - margin, s.top + margin};
    return r.left <= s.right && s.left <= r.right && r.bottom <= s.top && s.bottom <= r.top;
}

bool AnyBoxesOverlap(LabelBoxes& boxes, int32_t margin)
{
    for (size_t a = 0; a < boxes.Count(); ++a) {
        // Starting at a + 1 tests each pair once and no label against itself: four labels make six
        // pairs.
        for (size_t b = a + 1; b < boxes.Count(); ++b) {
            if (BoxesOverlap(boxes, a, b, margin))
                return true;
        }
    }
    return false;
}

} // namespace

bool MShape::LabelsOverlap(int32_t margin, bool inked) const
{
    const std::unique_ptr<CObList> labels = GetLabelList();
    LabelBoxes boxes(*labels, inked);
    labels->RemoveAll();
    return AnyBoxesOverlap(boxes, margin);
}

// Labels are tested against each other first, and segments are collected only if no pair overlaps.
// The margin applies to label pairs alone; segments are tested against the boxes as measured.
bool MShape::HasOverlaps(int32_t margin, bool inked) const
{
    const std::unique_ptr<CObList> labels = GetLabelList();
    LabelBoxes boxes(*labels, inked);
    labels->RemoveAll();
    if (AnyBoxesOverlap(boxes, margin))
        return true;
    CObList segments;
    CollectLineSegments(segments);
    bool crossing = false;
    for (POSITION s = segments.GetHeadPosition(); s && !crossing; s = s->next) {
        const auto& segment = *static_cast<MSimpleLineSegment*>(segments.GetAt(s));
        for (size_t l = 0; l < boxes.Count() && !crossing; ++l) {
            Rect r;
            // The order matters: a label without a box is never tested for crossing. Narrowing
            // back to int32_t loses nothing, because the stored edges came from int32_t bounds.
            crossing = boxes.Get(l, r)
                       && MLabel::SegmentCrossesBox(segment, int32_t(r.left), int32_t(r.right), int32_t(r.bottom),
                                                    int32_t(r.top));
        }
    }
    segments.RemoveAll();
    return crossing;
}
