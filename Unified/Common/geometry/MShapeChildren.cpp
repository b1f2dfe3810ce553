// MShape: children by index, identity and name, extraction by class and deep copies.
#include "MShape.h"

#include "MGeometryGraph.h"
#include "MPointElement.h"
#include "MRectangle.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MTriangle.h"

#include <vector>

namespace {

// Manages the owned children of a shape: adding, finding, detaching, deleting and copying them.
// The detaching calls hand the element to the caller, who then owns it; the deleting calls by
// pointer or name are built on them and report whether anything was found. Searches by pointer or
// name descend into child shapes, while an index counts direct children only. Extraction by class
// runs through ExtractWhere, which takes one of the class tests and either moves the matches to
// another shape or deletes them.
bool IsPolyLine(const MGeometryElement* e)
{
    return dynamic_cast<const MSimplePolyLine*>(e) != nullptr;
}

// The cast accepts subclasses as well, and a null pointer fails it.
bool IsPolygon(const MGeometryElement* e)
{
    return dynamic_cast<const MSimplePolygon*>(e) != nullptr;
}

bool IsPointElement(const MGeometryElement* e)
{
    return dynamic_cast<const MPointElement*>(e) != nullptr;
}

} // namespace

// ---------------------------------------------------------------- by index and identity

MGeometryElement* MShape::Add(MGeometryElement* element)
{
    // The element must not already be in a list, or it would be deleted twice.
    if (element)
        m_children.AddTail(element);
    return element;
}

MGeometryElement* MShape::InsertAt(int32_t index, MGeometryElement* element)
{
    if (!element)
        return nullptr;
    // For children A, B, index 1 puts the element between them; index 2, or a negative one, finds
    // no position and appends.
    const POSITION pos = index >= 0 ? m_children.FindIndex(index) : nullptr;
    if (pos)
        m_children.InsertBefore(pos, element);
    else
        m_children.AddTail(element);
    return element;
}

MGeometryElement* MShape::GetAt(int32_t index) const
{
    const POSITION pos = index >= 0 ? m_children.FindIndex(index) : nullptr;
    return pos ? ChildAt(pos) : nullptr;
}

MGeometryElement* MShape::DetachAt(int32_t index)
{
    const POSITION pos = index >= 0 ? m_children.FindIndex(index) : nullptr;
    if (!pos)
        return nullptr;
    // The pointer is fetched first because removing the node ends the use of pos.
    MGeometryElement* child = ChildAt(pos);
    m_children.RemoveAt(pos);
    return child;
}

bool MShape::RemoveAt(int32_t index)
{
    const POSITION pos = index >= 0 ? m_children.FindIndex(index) : nullptr;
    // An empty slot counts as nothing to remove and stays in the list.
    if (!pos || !ChildAt(pos))
        return false;
    MGeometryElement* child = ChildAt(pos);
    m_children.RemoveAt(pos);
    delete child;
    return true;
}

MGeometryElement* MShape::Detach(MGeometryElement* element)
{
    if (!element || element == this)
        return nullptr;
    // The whole of this list is tried before any child shape is entered, so a direct child is
    // found without recursion.
    if (const POSITION pos = m_children.Find(element)) {
        m_children.RemoveAt(pos);
        return element;
    }
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (auto* shape = dynamic_cast<MShape*>(ChildAt(pos))) {
            if (MGeometryElement* found = shape->Detach(element))
                return found;
        }
    }
    return nullptr;
}

bool MShape::DeleteElement(MGeometryElement* element)
{
    MGeometryElement* found = Detach(element);
    // Deleting null does nothing, so an absent element simply yields false.
    delete found;
    return found != nullptr;
}

void MShape::TakeChildren(MShape& other)
{
    // Taking from itself would append the list to itself and then empty it, losing every child
    // undeleted.
    if (&other == this)
        return;
    m_children.AddTailList(other.m_children);
    // Only the pointers are dropped here; left in place, they would be deleted by both shapes.
    other.m_children.RemoveAll();
}

MShape* MShape::AddCopy(const MShape& shape)
{
    // The result is a plain MShape even when the argument is of a subclass; CopyElement is the
    // call that can keep the class.
    auto* copy = new MShape(shape);
    Add(copy);
    return copy;
}

MSimplePolyLine* MShape::AddPolyLineCopy(const MSimplePolyLine& polyLine)
{
    auto* copy = new MSimplePolyLine(polyLine);
    Add(copy);
    return copy;
}

MTriangle* MShape::AddTriangleCopy(const MTriangle& triangle)
{
    auto* copy = new MTriangle(triangle);
    Add(copy);
    return copy;
}

MRectangle* MShape::AddRectangleCopy(const MRectangle& rectangle)
{
    auto* copy = new MRectangle(rectangle);
    Add(copy);
    return copy;
}

MGeometryGraph* MShape::AddGraphCopy(const MGeometryGraph& graph)
{
    auto* copy = new MGeometryGraph(graph);
    Add(copy);
    return copy;
}

void MShape::CopyChildrenFrom(const MShape& other)
{
    // Collected first: copying a shape into itself must not see its own new children.
    std::vector<MGeometryElement*> copies;
    for (POSITION pos = other.m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (const MGeometryElement* child = other.ChildAt(pos)) {
            // A child whose CopyElement returns null is left out, so the copy can have fewer
            // children.
            if (MGeometryElement* copy = child->CopyElement())
                copies.push_back(copy);
        }
    }
    for (MGeometryElement* copy : copies)
        Add(copy);
}

// ---------------------------------------------------------------- by name

MGeometryElement* MShape::FindByName(const CString& name, bool ignoreCase)
{
    if (NameEquals(name, ignoreCase))
        return this;
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        MGeometryElement* child = ChildAt(pos);
        if (!child)
            continue;
        if (child->NameEquals(name, ignoreCase))
            return child;
        // A child's subtree is searched before its next sibling: with a shape holding an A,
        // followed by a direct child A, the inner one is returned. This differs from Detach, which
        // tries its own list first.
        if (auto* shape = dynamic_cast<MShape*>(child)) {
            if (MGeometryElement* found = shape->FindByName(name, ignoreCase))
                return found;
        }
    }
    return nullptr;
}

MGeometryElement* MShape::DetachByName(const CString& name, bool ignoreCase)
{
    // Only the shape the call starts on can stop here, because a child whose name matches is
    // detached before the search would enter it.
    if (NameEquals(name, ignoreCase))
        return nullptr;
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        MGeometryElement* child = ChildAt(pos);
        if (!child)
            continue;
        if (child->NameEquals(name, ignoreCase)) {
            // Returning straight after the removal keeps the loop from stepping on from a removed
            // node.
            m_children.RemoveAt(pos);
            return child;
        }
        if (auto* shape = dynamic_cast<MShape*>(child)) {
            if (MGeometryElement* found = shape->DetachByName(name, ignoreCase))
                return found;
        }
    }
    return nullptr;
}

bool MShape::DeleteByName(const CString& name, bool ignoreCase)
{
    MGeometryElement* found = DetachByName(name, ignoreCase);
    delete found;
    return found != nullptr;
}

// ---------------------------------------------------------------- extraction by class

void MShape::ExtractWhere(bool (*test)(const MGeometryElement*), MShape* destination)
{
    // A match moved to the end of the same list would be found again on the next walk, and the
    // loop would not end.
    if (destination == this)
        return;
    bool removed = true;
    while (removed) {
        removed = false;
        for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
            MGeometryElement* child = ChildAt(pos);
            // A match leaves whole, with whatever it contains; its own children are not tested.
            if (child && test(child)) {
                m_children.RemoveAt(pos);
                if (destination)
                    destination->Add(child);
                else
                    delete child;
                // The walk starts again at the head of the list.
                removed = true;
                break;
            }
            auto* shape = dynamic_cast<MShape*>(child);
            // The destination may sit in the tree: what was moved into it is not taken out again.
            if (shape && shape != destination)
                shape->ExtractWhere(test, destination);
        }
    }
}

void MShape::ExtractPolyLines(MShape* destination)
{
    // A null destination deletes the matches, here and in the two calls below.
    ExtractWhere(&IsPolyLine, destination);
}

void MShape::ExtractPolygons(MShape* destination)
{
    ExtractWhere(&IsPolygon, destination);
}

void MShape::ExtractPointElements(MShape* destination)
{
    ExtractWhere(&IsPointElement, destination);
}
