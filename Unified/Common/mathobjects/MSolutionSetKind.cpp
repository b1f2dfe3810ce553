// MSolutionSetKind: solution sets (408) as a kind of object that MMathObject holds.
#include "MSolutionSet.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include "CArchive.h"

#include <QtGui/QFont>

namespace {

// Lets a generic math object hold a solution set through an untyped pointer. The kind's methods
// cast that pointer back and forward to the set, whose own code does the work. Create, Copy and
// the MMathObject constructor allocate sets with new, matching the delete in Destroy.
const MSolutionSet* Set(const void* object)
{
    return static_cast<const MSolutionSet*>(object);
}

MSolutionSet* Set(void* object)
{
    return static_cast<MSolutionSet*>(object);
}

// Has no data members, so the one registered instance can serve any number of sets.
class MSolutionSetKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MSolutionSet; }
    void* Copy(const void* object) const override { return new MSolutionSet(*Set(object)); }
    void Destroy(void* object) const override { delete Set(object); }
    void Serialize(CArchive& ar, void* object) const override
    {
        if (ar.IsStoring())
            Set(object)->Store(ar);
        else
            Set(object)->Load(ar);
    }

    bool IsEqual(const void* a, const void* b) const override { return Set(a)->IsEqual(*Set(b)); }
    // The second argument plays no part in the hash.
    int32_t HashCode(const void* object, int32_t) const override { return Set(object)->Hash(); }
    bool IsInvalid(const void* object) const override { return Set(object)->IsInvalid(); }
    bool GetMaxValue(const void* object, double& value) const override { return Set(object)->GetMaxValue(value); }
    void InvalidateLayout(void* object) const override { Set(object)->InvalidateLayout(); }
    // The names cross over here: GetText supplies the plain text and ToText the markup.
    CString ToPlainText(const void* object) const override { return Set(object)->GetText(); }
    CString ToMarkupText(const void* object) const override { return Set(object)->ToText(); }
    bool HasMarkupText(const void*) const override { return true; }

    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont& font,
                       int measureOnly) const override
    {
        // Needs the non-const overload, since printing stores the measured extent in the set.
        return Set(object)->PrintWithFont(painter, pen, font, measureOnly);
    }
};

// The table keeps the kind for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_solutionSetKindRegistered = RegisterMathObjectKind(MathObjectSolutionSet, new MSolutionSetKind);

} // namespace

// The new object receives its own copy, so the caller keeps the set passed in.
MMathObject::MMathObject(const MSolutionSet& solutionSet)
    : MMathObject(MathObjectSolutionSet, new MSolutionSet(solutionSet))
{
}
