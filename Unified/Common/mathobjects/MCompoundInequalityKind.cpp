// MCompoundInequalityKind: compound inequalities (808) as a kind of object that MMathObject holds.
#include "MCompoundInequality.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <QtGui/QFont>

namespace {

// The held pointer is always an MCompoundInequality* passed through void*.
const MCompoundInequality* Compound(const void* object)
{
    return static_cast<const MCompoundInequality*>(object);
}

MCompoundInequality* Compound(void* object)
{
    return static_cast<MCompoundInequality*>(object);
}

class MCompoundInequalityKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MCompoundInequality; }
    void* Copy(const void* object) const override { return new MCompoundInequality(*Compound(object)); }
    void Destroy(void* object) const override { delete Compound(object); }
    void Serialize(CArchive& ar, void* object) const override { Compound(object)->Serialize(ar); }

    bool IsEqual(const void* a, const void* b) const override { return Compound(a)->IsEqual(*Compound(b)); }
    int32_t HashCode(const void* object, int32_t) const override { return Compound(object)->Hash(); }
    bool IsInvalid(const void* object) const override { return Compound(object)->IsInvalid(); }
    bool GetMaxValue(const void* object, double& value) const override
    {
        return Compound(object)->GetMaxValue(value);
    }
    void InvalidateLayout(void* object) const override { Compound(object)->InvalidateLayout(); }

    CString ToPlainText(const void* object) const override { return Compound(object)->GetText(); }
    CString ToMarkupText(const void* object) const override { return Compound(object)->GetBracketedText(); }
    // Only a valid compound inequality reads back from its markup.
    bool HasMarkupText(const void* object) const override { return Compound(object)->IsValid(); }

    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont& font,
                       int measureOnly) const override
    {
        return Compound(object)->PrintWithFont(painter, pen, font, measureOnly);
    }

    void* FromText(const CString& text) const override
    {
        MCompoundInequality compound(text);
        return compound.IsValid() ? new MCompoundInequality(compound) : nullptr;
    }
};

// The table keeps the kind for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_compoundInequalityKindRegistered =
    RegisterMathObjectKind(MathObjectCompoundInequality, new MCompoundInequalityKind);

} // namespace

MMathObject::MMathObject(const MCompoundInequality& compoundInequality)
    : MMathObject(MathObjectCompoundInequality, new MCompoundInequality(compoundInequality))
{
}
