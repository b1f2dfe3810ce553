// MShapeKind: figures (1208) as a kind of object that MMathObject holds.
#include "MShape.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

namespace {

// Answer colouring: every part of the figure in this red, alpha kept.
constexpr int32_t AnswerColour = 0x0000F0;

// The held pointer is always an MShape* passed through void*.
const MShape* Shape(const void* object)
{
    return static_cast<const MShape*>(object);
}

MShape* Shape(void* object)
{
    return static_cast<MShape*>(object);
}

class MShapeKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MShape; }
    // Always a plain MShape, whatever figure class the holder was given.
    void* Copy(const void* object) const override { return new MShape(*Shape(object)); }
    void Destroy(void* object) const override { delete Shape(object); }
    // The plain shape record, which is what Create reads back.
    void Serialize(CArchive& ar, void* object) const override { Shape(object)->MShape::Serialize(ar); }

    bool IsEqual(const void* a, const void* b) const override { return Shape(a)->IsEqual(*Shape(b)); }
    bool IsInvalid(const void* object) const override { return Shape(object)->HasInvalidLabel(); }
    bool GetMaxValue(const void* object, double& value) const override
    {
        return Shape(object)->MaxLabelValue(value);
    }
    void InvalidateLayout(void* object) const override { Shape(object)->InvalidateLabelLayouts(); }

    CString ToMarkupText(const void* object) const override { return Shape(object)->GetManualEdit(); }
    bool HasMarkupText(const void* object) const override { return Shape(object)->IsManualEdit(); }
    void SetAnswerColors(void* object) const override
    {
        Shape(object)->SetColour(AnswerColour, MShape::NoKeptColour, true);
    }

    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont&,
                       int measureOnly) const override
    {
        return Shape(object)->PrintInline(painter, pen, measureOnly != 0);
    }
};

// The table keeps the kind for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_shapeKindRegistered = RegisterMathObjectKind(MathObjectShape, new MShapeKind);

} // namespace

MMathObject::MMathObject(const MShape& shape)
    : MMathObject(MathObjectShape, new MShape(shape))
{
}

MMathObject::MMathObject(MShape* shape)
    : MMathObject(MathObjectShape, shape)
{
}
