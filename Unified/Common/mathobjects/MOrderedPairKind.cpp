// MOrderedPairKind: ordered pairs (908) and tuples (1308) as kinds of object that MMathObject holds.
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <QtGui/QFont>

namespace {

// MMathObject keeps its content as a bare void*, and the casts here give it back its type without
// any check. Each pointer must therefore have been made from exactly a MOrderedPair* (or a
// MOrderedNTuple* for Tuple), not from a CObject* or MPrintable* base, whose address may differ.
const MOrderedPair* Pair(const void* object)
{
    return static_cast<const MOrderedPair*>(object);
}

MOrderedPair* Pair(void* object)
{
    return static_cast<MOrderedPair*>(object);
}

const MOrderedNTuple* Tuple(const void* object)
{
    return static_cast<const MOrderedNTuple*>(object);
}

MOrderedNTuple* Tuple(void* object)
{
    return static_cast<MOrderedNTuple*>(object);
}

// Forwards the kind interface to a MOrderedPair. The kind has no data of its own, so one
// registered instance serves every pair, and the object comes in with each call.
class MOrderedPairKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MOrderedPair; }
    void* Copy(const void* object) const override { return new MOrderedPair(*Pair(object)); }
    // The cast is needed for the delete: through a void* no destructor would run.
    void Destroy(void* object) const override { delete Pair(object); }
    void Serialize(CArchive& ar, void* object) const override { Pair(object)->Serialize(ar); }

    bool IsEqual(const void* a, const void* b) const override { return Pair(a)->IsEqual(*Pair(b)); }
    // The unnamed second argument has no effect on the hash of a pair.
    int32_t HashCode(const void* object, int32_t) const override { return Pair(object)->Hash(); }
    bool IsInvalid(const void* object) const override { return Pair(object)->IsInvalid(); }
    bool GetMaxValue(const void* object, double& value) const override
    {
        return Pair(object)->GetMaxValue(value);
    }
    void InvalidateLayout(void* object) const override { Pair(object)->InvalidateLayout(); }
    CString ToPlainText(const void* object) const override { return Pair(object)->GetText(); }
    CString ToMarkupText(const void* object) const override { return Pair(object)->ToText(); }
    bool HasMarkupText(const void*) const override { return true; }

    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont& font,
                       int measureOnly) const override
    {
        return Pair(object)->PrintWithFont(painter, pen, font, measureOnly);
    }

    void* FromExpressions(const MExpression* const* items, int count) const override
    {
        // Anything but two non-null expressions gives null. On success the pair holds copies, and
        // the caller keeps its own expressions.
        if (count != 2 || !items || !items[0] || !items[1])
            return nullptr;
        return new MOrderedPair(*items[0], *items[1]);
    }
};

// The same forwarding for MOrderedNTuple; the real difference is FromExpressions, which takes any
// count from zero up.
class MOrderedNTupleKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MOrderedNTuple; }
    void* Copy(const void* object) const override { return new MOrderedNTuple(*Tuple(object)); }
    void Destroy(void* object) const override { delete Tuple(object); }
    void Serialize(CArchive& ar, void* object) const override { Tuple(object)->Serialize(ar); }

    bool IsEqual(const void* a, const void* b) const override { return Tuple(a)->IsEqual(*Tuple(b)); }
    int32_t HashCode(const void* object, int32_t) const override { return Tuple(object)->Hash(); }
    bool IsInvalid(const void* object) const override { return Tuple(object)->IsInvalid(); }
    bool GetMaxValue(const void* object, double& value) const override
    {
        return Tuple(object)->GetMaxValue(value);
    }
    void InvalidateLayout(void* object) const override { Tuple(object)->InvalidateLayout(); }
    CString ToPlainText(const void* object) const override { return Tuple(object)->GetText(); }
    CString ToMarkupText(const void* object) const override { return Tuple(object)->ToText(); }
    bool HasMarkupText(const void*) const override { return true; }

    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont& font,
                       int measureOnly) const override
    {
        return Tuple(object)->PrintWithFont(painter, pen, font, measureOnly);
    }

    void* FromExpressions(const MExpression* const* items, int count) const override
    {
        // A count of 0 is accepted even with a null array and gives an empty tuple; a null array
        // with a positive count is refused.
        if (count < 0 || (count > 0 && !items))
            return nullptr;
        auto* tuple = new MOrderedNTuple;
        // Sizing first makes every index below valid, so the result of SetElement needs no check.
        tuple->Resize(count);
        for (int i = 0; i < count; ++i) {
            if (!items[i]) {
                // A null item abandons the whole tuple; the half-filled one is still owned here
                // and must be deleted.
                delete tuple;
                return nullptr;
            }
            tuple->SetElement(i, *items[i]);
        }
        return tuple;
    }
};

// The table keeps the kinds for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_pairRegistered = RegisterMathObjectKind(MathObjectOrderedPair, new MOrderedPairKind);
// The number and the kind class must agree, since the number selects the kind whose casts are
// applied to the pointer.
[[maybe_unused]] const bool g_tupleRegistered =
    RegisterMathObjectKind(MathObjectOrderedTuple, new MOrderedNTupleKind);

} // namespace

// Delegates with a fresh copy, so later changes to the argument do not reach the object. The
// number passed must be the one registered for MOrderedPairKind.
MMathObject::MMathObject(const MOrderedPair& orderedPair)
    : MMathObject(MathObjectOrderedPair, new MOrderedPair(orderedPair))
{
}

// As for the pair: the copy's type has to match the kind registered under MathObjectOrderedTuple.
MMathObject::MMathObject(const MOrderedNTuple& orderedTuple)
    : MMathObject(MathObjectOrderedTuple, new MOrderedNTuple(orderedTuple))
{
}
