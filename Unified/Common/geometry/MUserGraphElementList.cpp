// MUserGraphElementList: ownership, the list record and drawing every element.
#include "MUserGraphElementList.h"

#include "GeometryArchive.h"
#include "MGeometryGraph.h"
#include "MUserGraphElement.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MArchiveException.h"

#include <memory>
#include <vector>

namespace {

// Owns graph elements kept as untyped pointers in a pointer list, so every access casts back and
// dropping a node does not free its element. Add hands an element over, assignment clones the
// other list's elements, and loading builds a new set aside before swapping it in. Drawing passes
// the elements to the plane in list order, which is also the stored order.
constexpr int32_t ListVersion = 1;

} // namespace

MUserGraphElementList::MUserGraphElementList() = default;

// Assignment does the cloning; m_elements is still empty here, so its DeleteAll finds nothing to
// free.
MUserGraphElementList::MUserGraphElementList(const MUserGraphElementList& other)
{
    *this = other;
}

MUserGraphElementList& MUserGraphElementList::operator=(const MUserGraphElementList& other)
{
    // Without this test DeleteAll would free the very elements the loop is about to copy.
    if (this == &other)
        return *this;
    DeleteAll();
    for (POSITION pos = other.m_elements.GetHeadPosition(); pos; pos = pos->next)
        m_elements.AddTail(new MUserGraphElement(*static_cast<MUserGraphElement*>(pos->element)));
    return *this;
}

MUserGraphElementList::~MUserGraphElementList()
{
    DeleteAll();
}

void MUserGraphElementList::DeleteAll()
{
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next)
        delete static_cast<MUserGraphElement*>(pos->element);
    // The nodes still hold the deleted pointers at this point and must go before anything walks
    // the list again.
    m_elements.RemoveAll();
}

void MUserGraphElementList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(ListVersion);
        ar.WriteInt32(m_elements.GetCount());
        for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next)
            static_cast<MUserGraphElement*>(pos->element)->Serialize(ar);
        return;
    }
    SerializeSchema(ar, ListVersion);
    const int32_t count = ReadCheckedInt32(ar);
    // A record takes at least 18 bytes, so a count of 3 needs 54 and is refused when 50 are left.
    // The product is 64-bit because a large count times 18 would overflow 32 bits.
    if (count < 0 || int64_t(count) * MUserGraphElement::MinRecordBytes > ar.BytesLeft())
        MArchiveCorruptData().raise();
    // The unique pointers free the elements read so far if a later record throws.
    std::vector<std::unique_ptr<MUserGraphElement>> loaded;
    loaded.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        auto element = std::make_unique<MUserGraphElement>();
        element->Serialize(ar);
        loaded.push_back(std::move(element));
    }
    // Nothing is read from the archive after this point, so the old elements go only once all the
    // new ones exist.
    DeleteAll();
    for (auto& element : loaded)
        m_elements.AddTail(element.release());
}

MUserGraphElement* MUserGraphElementList::GetAt(int32_t index) const
{
    if (index < 0 || index >= m_elements.GetCount())
        return nullptr;
    const POSITION pos = m_elements.FindIndex(index);
    return pos ? static_cast<MUserGraphElement*>(pos->element) : nullptr;
}

void MUserGraphElementList::Add(MUserGraphElement* element)
{
    if (element)
        m_elements.AddTail(element);
}

void MUserGraphElementList::SetColourAll(int32_t colour)
{
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MUserGraphElement*>(pos->element)->SetColour(colour);
}

void MUserGraphElementList::SetCommandAll(const CString& text)
{
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MUserGraphElement*>(pos->element)->SetCommand(text);
}

void MUserGraphElementList::SetThicknessAll(double factor)
{
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MUserGraphElement*>(pos->element)->SetThickness(factor);
}

void MUserGraphElementList::EnsureCount(int32_t n)
{
    // An n at or below the present count, zero and negative included, leaves the list unchanged.
    while (m_elements.GetCount() < n)
        m_elements.AddTail(new MUserGraphElement);
}

void MUserGraphElementList::Clear()
{
    // After this the destructor finds no elements, so whoever else holds the pointers stays
    // responsible for deleting them.
    m_elements.RemoveAll();
}

int32_t MUserGraphElementList::DrawAll(MGeometryGraph& plane)
{
    // Links of an earlier drawing may point into a plane that is gone.
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MUserGraphElement*>(pos->element)->SetResult(nullptr);
    CString error;
    int32_t drawn = 0;
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next) {
        if (plane.DrawUserElement(*static_cast<MUserGraphElement*>(pos->element), error))
            ++drawn;
    }
    return drawn;
}
