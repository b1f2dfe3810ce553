// MBinaryRelationKinds: equations (208), inequalities (308) and approximations (1408) as held-object kinds.
#include "MApproximation.h"
#include "MEquation.h"
#include "MInequality.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include "CArchive.h"

#include <QtGui/QFont>

namespace {

// The operations every relation kind shares; R is the held class.
template <class R>
class MRelationKind : public MMathObjectKind
{
public:
    // Create and Copy hand out a new R as an untyped pointer. The holder must give it back to
    // Destroy of the same kind, since only that kind knows which type to delete.
    void* Create() const override { return new R; }
    void* Copy(const void* object) const override { return new R(*Of(object)); }
    void Destroy(void* object) const override { delete Of(object); }

    // Both pointers must be of this kind; the casts do not check, so the caller has to compare
    // kinds first.
    bool IsEqual(const void* a, const void* b) const override { return Of(a)->IsEqual(*Of(b)); }
    int32_t HashCode(const void* object, int32_t) const override { return Of(object)->Hash(); }
    bool IsInvalid(const void* object) const override { return Of(object)->IsInvalid(); }
    bool GetMaxValue(const void* object, double& value) const override
    {
        return Of(object)->GetMaxSideValue(value);
    }
    void InvalidateLayout(void* object) const override { Of(object)->InvalidateLayout(); }
    CString ToPlainText(const void* object) const override { return Of(object)->GetText(); }
    CString ToMarkupText(const void* object) const override { return Of(object)->ToText(); }
    bool HasMarkupText(const void*) const override { return true; }
    bool GetSides(const void* object, MExpression& left, MExpression& right) const override
    {
        // The sides are copied out, so the caller may change what it receives without touching the
        // held relation.
        left = Of(object)->Left();
        right = Of(object)->Right();
        return true;
    }

protected:
    // A cast from an untyped pointer adjusts no address and tests nothing, so the pointer must
    // have started out as exactly an R*, not as a pointer to one of its bases.
    static const R* Of(const void* object) { return static_cast<const R*>(object); }
    static R* Of(void* object) { return static_cast<R*>(object); }
};

// Equations and approximations are made from their two sides.
template <class R>
class MEquationLikeKind : public MRelationKind<R>
{
public:
    // Store and Load are not virtual in the relation base, so the cast to R is what selects the
    // record format: an approximation writes its own version number before the shared record. The
    // base class depends on R, which is why Of has to be reached through this.
    void Serialize(CArchive& ar, void* object) const override
    {
        if (ar.IsStoring())
            this->Of(object)->Store(ar);
        else
            this->Of(object)->Load(ar);
    }
    void* FromExpressions(const MExpression* const* items, int count) const override
    {
        // Exactly two non-null expressions make a relation; anything else gives null and allocates
        // nothing. The new object belongs to the caller.
        if (count != 2 || !items || !items[0] || !items[1])
            return nullptr;
        return new R(*items[0], *items[1]);
    }
};

// Only printing is left to the concrete kind, because the held classes are not all printed through
// the same method.
class MEquationKind : public MEquationLikeKind<MEquation>
{
public:
    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont& font,
                       int measureOnly) const override
    {
        return Of(object)->PrintInFont(painter, pen, font, measureOnly);
    }
};

class MApproximationKind : public MEquationLikeKind<MApproximation>
{
public:
    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont& font,
                       int measureOnly) const override
    {
        return Of(object)->PrintWithFont(painter, pen, font, measureOnly);
    }
};

// Derives from MRelationKind directly: two expressions alone do not say which way an inequality
// points, so it has no FromExpressions, and its record goes through the free functions
// StoreInequality and LoadInequality.
class MInequalityKind : public MRelationKind<MInequality>
{
public:
    void Serialize(CArchive& ar, void* object) const override
    {
        if (ar.IsStoring())
            StoreInequality(ar, *Of(object));
        else
            LoadInequality(ar, *Of(object));
    }
    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont& font,
                       int measureOnly) const override
    {
        return Of(object)->PrintWithFont(painter, pen, font, measureOnly);
    }
    // Only text that holds a relation and reads as a valid inequality becomes one (the reader alone
    // would give 0 <= 0 for any text).
    void* FromText(const CString& text) const override
    {
        // Blanks are removed so that Mid(1) skips the first visible character and a relation needs
        // something before it. "x < 3" becomes "x<3" and passes, while " < 3" becomes "<3" and is
        // refused. The compact copy serves only this test; the inequality is read from the
        // original text.
        CString compact = text;
        compact.Remove(' ');
        if (compact.Mid(1).FindOneOf("<>") < 0)
            return nullptr;
        // The new object leaves by one of two ways: returned, and then owned by the caller, or
        // deleted here when it is not valid.
        auto* inequality = new MInequality(text);
        if (inequality->IsValid())
            return inequality;
        delete inequality;
        return nullptr;
    }
};

// The table keeps the kinds for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_equationRegistered = RegisterMathObjectKind(MathObjectEquation, new MEquationKind);
// The variable exists so that its initialiser makes the registration call.
[[maybe_unused]] const bool g_inequalityRegistered
    = RegisterMathObjectKind(MathObjectInequality, new MInequalityKind);
[[maybe_unused]] const bool g_approximationRegistered
    = RegisterMathObjectKind(MathObjectApproximation, new MApproximationKind);

} // namespace

// The math object gets its own copy of the equation, so the argument may go away afterwards. The
// code passed must be the one under which the matching kind is registered above, because that kind
// will cast and delete the pointer; the two constructors below follow the same rule.
MMathObject::MMathObject(const MEquation& equation)
    : MMathObject(MathObjectEquation, new MEquation(equation))
{
}

MMathObject::MMathObject(const MInequality& inequality)
    : MMathObject(MathObjectInequality, new MInequality(inequality))
{
}

MMathObject::MMathObject(const MApproximation& approximation)
    : MMathObject(MathObjectApproximation, new MApproximation(approximation))
{
}
