// MMathSet: an ordered set of math objects without duplicates, equality by MMathObject::IsEqual.
#include "MMathSet.h"

#include "MMathObject.h"

// Keeps heap copies of math objects in a linked list the set owns, with no two equal by IsEqual.
// Everything that inserts goes through Add, whose linear Contains scan keeps duplicates out, so
// Unite and Intersection cost the product of the two sizes. Detach is the one way an element
// leaves the set alive; Remove builds on it and deletes the result.
IMPLEMENT_SERIAL(MMathSet, CObject, 1)

namespace {

MMathObject* Element(void* pointer)
{
    // A void* may be cast back only to the type it was stored as, here CObject*, before stepping
    // down to MMathObject*.
    return static_cast<MMathObject*>(static_cast<CObject*>(pointer));
}

} // namespace

MMathSet::MMathSet() = default;

MMathSet::MMathSet(const MMathSet& other)
    : CObject()
{
    Unite(other);
}

MMathSet& MMathSet::operator=(const MMathSet& other)
{
    // Without this test, self-assignment would empty the source before copying it.
    if (this != &other) {
        RemoveAll();
        Unite(other);
    }
    return *this;
}

MMathSet::~MMathSet()
{
    RemoveAll();
}

void MMathSet::RemoveAll()
{
    while (!m_elements.IsEmpty())
        delete Element(m_elements.RemoveHead());
}

bool MMathSet::Contains(const MMathObject& object) const
{
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next) {
        if (Element(pos->element)->IsEqual(object))
            return true;
    }
    return false;
}

bool MMathSet::Add(const MMathObject& object)
{
    if (Contains(object))
        return false;
    m_elements.AddTail(new MMathObject(object));
    return true;
}

MMathObject* MMathSet::Detach(const MMathObject& object)
{
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next) {
        MMathObject* element = Element(pos->element);
        if (element->IsEqual(object)) {
            m_elements.RemoveAt(pos);
            return element;
        }
    }
    return nullptr;
}

bool MMathSet::Remove(const MMathObject& object)
{
    MMathObject* element = Detach(object);
    delete element;
    return element != nullptr;
}

MMathSet& MMathSet::Unite(const MMathSet& other)
{
    if (&other == this)
        return *this;
    for (POSITION pos = other.m_elements.GetHeadPosition(); pos; pos = pos->next)
        Add(*Element(pos->element));
    return *this;
}

MMathSet& MMathSet::Subtract(const MMathSet& other)
{
    // Walking this list while Remove unlinks its nodes would leave pos on a freed node, so
    // self-subtraction is handled apart.
    if (&other == this) {
        RemoveAll();
        return *this;
    }
    for (POSITION pos = other.m_elements.GetHeadPosition(); pos; pos = pos->next)
        Remove(*Element(pos->element));
    return *this;
}

MMathSet* MMathSet::Intersection(const MMathSet& first, const MMathSet& second)
{
    // With 5 elements in first and 3 in second, second is walked; on a tie first is. The copies
    // come from the walked set.
    const bool walkSecond = second.GetListCount() < first.GetListCount();
    const MMathSet& walked = walkSecond ? second : first;
    const MMathSet& other = walkSecond ? first : second;
    auto* result = new MMathSet;
    for (POSITION pos = walked.m_elements.GetHeadPosition(); pos; pos = pos->next) {
        const MMathObject& element = *Element(pos->element);
        if (other.Contains(element))
            result->Add(element);
    }
    return result;
}

MMathObject* MMathSet::GetAt(int index) const
{
    POSITION pos = m_elements.FindIndex(index);
    return pos ? Element(pos->element) : nullptr;
}

int MMathSet::GetListCount() const
{
    return m_elements.GetCount();
}

void MMathSet::Serialize(CArchive&)
{
}
