// MLineGraphKind: number lines (708) as a kind of object that MMathObject holds.
#include "MLineGraph.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <QtGui/QFont>

#include <climits>

namespace {

// The held pointer is always an MLineGraph* passed through void*.
const MLineGraph* Line(const void* object)
{
    return static_cast<const MLineGraph*>(object);
}

MLineGraph* Line(void* object)
{
    return static_cast<MLineGraph*>(object);
}

class MLineGraphKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MLineGraph; }
    void* Copy(const void* object) const override { return new MLineGraph(*Line(object)); }
    void Destroy(void* object) const override { delete Line(object); }
    void Serialize(CArchive& ar, void* object) const override { Line(object)->Serialize(ar); }

    bool IsEqual(const void* a, const void* b) const override { return Line(a)->IsEqual(*Line(b)); }
    void SetAnswerColors(void* object) const override { Line(object)->SetMode(LineGraphAnswer); }

    // The line is drawn with its pen lifted by its ascent above the row's baseline, which puts the axis
    // near the middle of the text beside it; the extent is the line's own box moved up by the same lift,
    // so all of the line's ink stays inside what the row reserves. The pen is put back and advanced.
    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont&,
                       int measureOnly) const override
    {
        MPenPosition scratch(0, 0);
        const MPrintExtent own = Line(object)->print(painter, &scratch, 1);
        const MPrintExtent extent(own.Width(), own.Height(), own.Depth() - own.Ascent());
        if (measureOnly || !painter || !pen)
            return extent;
        const int32_t y = pen->y;
        const int64_t lifted = int64_t(y) + own.Ascent();
        MPenPosition drawPen(pen->x, lifted > INT32_MAX ? INT32_MAX : int32_t(lifted));
        Line(object)->print(painter, &drawPen, 0);
        const int64_t x = int64_t(pen->x) + extent.Width();
        pen->x = x > INT32_MAX ? INT32_MAX : int32_t(x);
        pen->y = y;
        return extent;
    }
};

// The table keeps the kind for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_registered = RegisterMathObjectKind(MathObjectLineGraph, new MLineGraphKind);

} // namespace
