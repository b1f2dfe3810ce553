// MMathObjectKinds: the table of held-object kinds through which MMathObject reaches the classes of
// the higher layers (equations, sets, graphs, styled text, figures, tuples), which register them.
#pragma once

#include "MPenPosition.h"
#include "MPrintExtent.h"

#include "CString.h"

#include <cstdint>

class CArchive;
class MExpression;
class QFont;
class QPainter;

// The type codes of held objects; each ends in 08.
enum MMathObjectType : int32_t {
    MathObjectEmpty = 8,
    MathObjectExpression = 108,         // MExpression (built into the holder)
    MathObjectEquation = 208,           // MEquation
    MathObjectInequality = 308,         // MInequality
    MathObjectSolutionSet = 408,        // MSolutionSet
    MathObjectText = 508,               // CString, plain text (built into the holder)
    MathObjectGraph = 608,              // MGraph, coordinate graph
    MathObjectLineGraph = 708,          // MLineGraph, number line
    MathObjectCompoundInequality = 808, // MCompoundInequality
    MathObjectOrderedPair = 908,        // MOrderedPair
    MathObjectVerticalList = 1008,      // MVerticalList
    MathObjectFancyText = 1108,         // MFancyText, styled text run
    MathObjectShape = 1208,             // MShape, figure
    MathObjectOrderedTuple = 1308,      // MOrderedNTuple
    MathObjectApproximation = 1408      // MApproximation
};

// True for the fifteen codes above.
bool IsMathObjectTypeCode(int32_t type);

// The operations of one held kind. A higher layer derives one class per kind, overrides what its class
// has, and registers one static instance at static initialisation:
//
//     class MFancyTextKind : public MMathObjectKind { ... };
//     const bool registered = RegisterMathObjectKind(MathObjectFancyText, new MFancyTextKind);
//
// Every operation receives the held object as an untyped pointer of the registered kind (never null;
// the holder answers for an absent object itself). The defaults answer as for an object that has no such
// operation: not equal, hash = the type code, not invalid, no numeric value, empty texts, no markup,
// nothing drawn.
//
// The holder answers some queries itself, so a kind need not: the hashes of 608, 708 and 1208 (the type
// code) and of 1108 (the string hash of GetText); the invalid test and numeric value of 208, 308 and 1408
// (from GetSides) and of 608, 708, 1108 (none); the plain texts of 208 (from GetSides), 608, 708, 1008,
// 1208 (fixed texts) and 1108 (GetText); the markup of 608, 708 (none) and 1108 (GetText); whether 208,
// 308, 408, 908, 1308 and 1408 have markup (always). SetAnswerColors reaches only 608, 708, 1008, 1108
// and 1208, the attribute setters only 1008.
class MMathObjectKind
{
public:
    MMathObjectKind() = default;
    virtual ~MMathObjectKind() = default;
    MMathObjectKind(const MMathObjectKind&) = delete;
    MMathObjectKind& operator=(const MMathObjectKind&) = delete;

    // ---- Lifetime (required: a kind without them holds nothing)
    // A new default object, filled next by Serialize when loading (1108: empty text and the family
    // "Times New Roman"; 1208: empty name).
    virtual void* Create() const = 0;
    virtual void* Copy(const void* object) const = 0;
    virtual void Destroy(void* object) const = 0;
    // Stores or loads the object's record in place (the relations' Store/Load, the others' Serialize).
    // Archive errors propagate; the holder then destroys the object.
    virtual void Serialize(CArchive& ar, void* object) const = 0;

    // ---- Queries
    virtual bool IsEqual(const void* a, const void* b) const;
    virtual int32_t HashCode(const void* object, int32_t type) const;
    virtual bool IsInvalid(const void* object) const;
    virtual bool GetMaxValue(const void* object, double& value) const;
    virtual void InvalidateLayout(void* object) const;

    // ---- Texts and colouring
    virtual CString ToPlainText(const void* object) const;
    virtual CString ToMarkupText(const void* object) const;
    virtual bool HasMarkupText(const void* object) const;
    virtual void SetAnswerColors(void* object) const;
    // The text of a text run (1108), for TextEquals, SplitToWidth and AppendLinesTo; false for others.
    virtual bool GetText(const void* object, CString& text) const;
    // A copy of a text run with its text replaced (all its style kept); null for others.
    virtual void* CopyWithText(const void* object, const CString& text) const;
    // The font a text run measures its text in (SplitToWidth); the default is the given font.
    virtual QFont TextFont(const void* object, const QFont& fallback) const;

    // ---- Attributes passed on by the holder's setters (the vertical list applies them to its items)
    virtual void SetFontSize(void* object, int32_t size) const;
    virtual void SetColor(void* object, uint32_t color) const;
    virtual void SetWeight(void* object, int32_t weight) const;
    virtual void SetItalic(void* object, int32_t italic) const;

    // ---- Printing. Measures, or draws at the pen and advances it by the width, in the holder's font
    // (kinds that carry their own font or draw without one ignore it). The holder has already saved the
    // painter and set the pen colour. 608: width w, height h, depth h of the graph's w x h; 708: the
    // number line drawn with its baseline raised by its measured ascent.
    virtual MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont& font,
                               int measureOnly) const;

    // ---- Reading text (MMathObject::ParseText)
    // 308, 808: a new object read from the spaced text when the kind's own validity test holds
    // (MInequality::IsValid, MCompoundInequality::IsComplete), else null. 1108: the styled run of the
    // untouched text in the style of unreadable text (MFancyText::CreateUnparsedMarker).
    virtual void* FromText(const CString& text) const;
    // A new object of copies of the expressions, or null when the count does not fit the kind:
    // 208, 1408 the two sides; 908 the two coordinates; 1308 the n elements.
    virtual void* FromExpressions(const MExpression* const* items, int count) const;
    // Copies of the two sides of a relation (208, 308, 1408), for GetGraphFunction; false for others.
    virtual bool GetSides(const void* object, MExpression& left, MExpression& right) const;
};

// Registers the handler of a type code; the table keeps the pointer for the whole run (the kind is
// never deleted). False, and nothing changed, for 8, 108, 508, a code that is no type code or a null
// kind. A later registration of the same code replaces the earlier one.
bool RegisterMathObjectKind(int32_t type, const MMathObjectKind* kind);
// The registered handler of a type code, or null.
const MMathObjectKind* FindMathObjectKind(int32_t type);

// ---- Measuring a printable row item (MMathList::Measure of the layout layer)
class MPrintable;
// The extent of the object's print in measure-only mode, on the painter or, when it is null, on a
// scratch painter over a 5 x 5 pixmap prepared like a page.
MPrintExtent MeasurePrintable(MPrintable* printable, QPainter* painter);
