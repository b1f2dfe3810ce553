// MGraphKind: coordinate graphs (608) as a kind of object that MMathObject holds.
#include "MGraph.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <climits>

namespace {

// The held pointer is always an MGraph* passed through void*.
const MGraph* Graph(const void* object)
{
    return static_cast<const MGraph*>(object);
}

MGraph* Graph(void* object)
{
    return static_cast<MGraph*>(object);
}

class MGraphKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MGraph; }
    void* Copy(const void* object) const override { return new MGraph(*Graph(object)); }
    void Destroy(void* object) const override { delete Graph(object); }
    void Serialize(CArchive& ar, void* object) const override { Graph(object)->Serialize(ar); }

    bool IsEqual(const void* a, const void* b) const override { return Graph(a)->IsEqual(*Graph(b)); }
    void SetAnswerColors(void* object) const override { Graph(object)->SetHighlighted(true); }

    // The graph hangs below the pen and leaves it where it was; a row expects it advanced by the width.
    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont&,
                       int measureOnly) const override
    {
        const MPrintExtent extent = Graph(object)->print(painter, pen, measureOnly);
        if (!measureOnly && painter && pen) {
            const int64_t x = int64_t(pen->x) + extent.Width();
            pen->x = x > INT32_MAX ? INT32_MAX : int32_t(x);
        }
        return extent;
    }
};

// The table keeps the kind for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_graphKindRegistered = RegisterMathObjectKind(MathObjectGraph, new MGraphKind);

} // namespace

MMathObject::MMathObject(const MGraph& graph)
    : MMathObject(MathObjectGraph, new MGraph(graph))
{
}
