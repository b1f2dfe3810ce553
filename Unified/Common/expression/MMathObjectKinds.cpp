// MMathObjectKinds: the registration table of held-object kinds and the neutral default operations.
#include "MMathObjectKinds.h"

#include "MFontCache.h"
#include "MPrintable.h"
#include "PainterUtilities.h"

#include "CObject.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// Indexed by type / 100; zero-initialised before any dynamic initialisation, so registrations made
// by other libraries' static objects find the table ready whatever their order.
constexpr int KindSlots = 15;
// Slots 1 and 5 stay null because registration refuses 108 and 508, as does slot 0 for code 8.
const MMathObjectKind* g_kinds[KindSlots] = {};

int SlotOf(int32_t type)
{
    // The codes run from 8 to 1408 in steps of 100, so the division gives 0 to 14: 608 lands in
    // slot 6 and 1408 in the last one. Any other value gives -1, which must be tested before
    // indexing.
    return IsMathObjectTypeCode(type) ? int(type / 100) : -1;
}

} // namespace

bool IsMathObjectTypeCode(int32_t type)
{
    // Both tests are needed: 1508 has the right remainder but would index slot 15, past the end of
    // the table.
    return type >= MathObjectEmpty && type <= MathObjectApproximation && type % 100 == 8;
}

bool RegisterMathObjectKind(int32_t type, const MMathObjectKind* kind)
{
    // This check also guarantees that SlotOf returns a usable index for the store that follows.
    if (!kind || !IsMathObjectTypeCode(type) || type == MathObjectEmpty || type == MathObjectExpression
        || type == MathObjectText)
        return false;
    g_kinds[SlotOf(type)] = kind;
    return true;
}

const MMathObjectKind* FindMathObjectKind(int32_t type)
{
    const int slot = SlotOf(type);
    // Null covers two cases, a value that is no type code and a code nobody has registered, so
    // callers test the result before using it.
    return slot < 0 ? nullptr : g_kinds[slot];
}

bool MMathObjectKind::IsEqual(const void*, const void*) const
{
    return false;
}

int32_t MMathObjectKind::HashCode(const void*, int32_t type) const
{
    // Objects of such a kind share one hash value, which is allowed because equal objects have
    // equal codes.
    return type;
}

bool MMathObjectKind::IsInvalid(const void*) const
{
    return false;
}

bool MMathObjectKind::GetMaxValue(const void*, double&) const
{
    return false;
}

void MMathObjectKind::InvalidateLayout(void*) const
{
}

CString MMathObjectKind::ToPlainText(const void*) const
{
    return CString();
}

CString MMathObjectKind::ToMarkupText(const void*) const
{
    return CString();
}

bool MMathObjectKind::HasMarkupText(const void*) const
{
    return false;
}

void MMathObjectKind::SetAnswerColors(void*) const
{
}

bool MMathObjectKind::GetText(const void*, CString&) const
{
    return false;
}

void* MMathObjectKind::CopyWithText(const void*, const CString&) const
{
    // On null, MMathObject::TextPiece falls back to a plain text holder.
    return nullptr;
}

QFont MMathObjectKind::TextFont(const void*, const QFont& fallback) const
{
    return fallback;
}

void MMathObjectKind::SetFontSize(void*, int32_t) const
{
}

void MMathObjectKind::SetColor(void*, uint32_t) const
{
}

void MMathObjectKind::SetWeight(void*, int32_t) const
{
}

void MMathObjectKind::SetItalic(void*, int32_t) const
{
}

MPrintExtent MMathObjectKind::Print(void*, QPainter*, MPenPosition*, const QFont&, int) const
{
    return MPrintExtent();
}

void* MMathObjectKind::FromText(const CString&) const
{
    return nullptr;
}

void* MMathObjectKind::FromExpressions(const MExpression* const*, int) const
{
    return nullptr;
}

bool MMathObjectKind::GetSides(const void*, MExpression&, MExpression&) const
{
    return false;
}

// ---------------------------------------------------------------- measuring

MPrintExtent MeasurePrintable(MPrintable* printable, QPainter* painter)
{
    if (!printable)
        return MPrintExtent();
    // The pen is local, so the advance made by print is dropped and only the extent reaches the
    // caller.
    MPenPosition pen(0, 0);
    if (painter)
        return printable->print(painter, &pen, 1);
    if (MFontCache* cache = MFontCache::ForThisThread()) {
        // This object must outlive the print call, which uses its painter.
        const MFontCache::Measuring measuring(*cache);
        return printable->print(measuring.Painter(), &pen, 1);
    }
    // The image is declared before its painter so that it is destroyed after it, as Qt requires of
    // a paint device.
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter scratchPainter(&scratch);
    PreparePainter(&scratchPainter, 0, 1.0);
    return printable->print(&scratchPainter, &pen, 1);
}
