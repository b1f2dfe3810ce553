// MVerticalListKind: vertical lists (1008) as a kind of object that MMathObject holds.
#include "MVerticalList.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

namespace {

// The held pointer is always an MVerticalList* passed through void*.
const MVerticalList* List(const void* object)
{
    return static_cast<const MVerticalList*>(object);
}

MVerticalList* List(void* object)
{
    return static_cast<MVerticalList*>(object);
}

class MVerticalListKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MVerticalList; }
    void* Copy(const void* object) const override { return new MVerticalList(*List(object)); }
    void Destroy(void* object) const override { delete List(object); }
    void Serialize(CArchive& ar, void* object) const override { List(object)->Serialize(ar); }

    bool IsEqual(const void* a, const void* b) const override { return List(a)->IsEqual(*List(b)); }
    int32_t HashCode(const void* object, int32_t) const override { return List(object)->Hash(); }
    bool IsInvalid(const void* object) const override { return List(object)->IsInvalid(); }
    bool GetMaxValue(const void* object, double& value) const override
    {
        return List(object)->GetMaxValue(value);
    }
    void InvalidateLayout(void* object) const override { List(object)->InvalidateLayout(); }

    CString ToMarkupText(const void* object) const override { return List(object)->ToText(); }
    bool HasMarkupText(const void* object) const override { return List(object)->IsWellFormed(); }
    void SetAnswerColors(void* object) const override { List(object)->HighlightAsAnswer(); }

    void SetFontSize(void* object, int32_t size) const override { List(object)->SetFontSize(size); }
    void SetColor(void* object, uint32_t color) const override { List(object)->SetColour(int32_t(color)); }
    void SetWeight(void* object, int32_t weight) const override { List(object)->SetFontWeight(weight); }
    void SetItalic(void* object, int32_t italic) const override { List(object)->SetItalic(italic); }

    // The rows carry their own fonts; the holder's font does not apply.
    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont&,
                       int measureOnly) const override
    {
        return List(object)->print(painter, pen, measureOnly);
    }
};

// The table keeps the kind for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_verticalListKindRegistered = RegisterMathObjectKind(MathObjectVerticalList, new MVerticalListKind);

} // namespace

MMathObject::MMathObject(const MVerticalList& verticalList)
    : MMathObject(MathObjectVerticalList, new MVerticalList(verticalList))
{
}

MMathObject::MMathObject(MVerticalList* verticalList)
    : MMathObject(MathObjectVerticalList, verticalList)
{
}
