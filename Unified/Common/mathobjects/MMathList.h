// MMathList: a row of printable math objects on one baseline, with its cached extent and line filling.
#pragma once

#include "MSimplifyMode.h"
#include "MMathObject.h"
#include "MPrintable.h"

#include "CObList.h"
#include "CObject.h"
#include "CRect.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <cstdint>

class CArchive;
class MCompoundInequality;
class MEquation;
class MExpression;
class MInequality;
class MShape;
class MSimplifyOptions;
class MVerticalList;
class QPainter;

// Owns its items (MMathObject) and prints them left to right. The extent is cached: a measuring pass
// over a row whose layout is valid touches no item; every change that can alter the extent clears it.
// A row is multi-line when its only item is a vertical list; line n is that list's row n.
class MMathList : public CObject, public MPrintable
{
public:
    // ---- Construction, ownership and copying
    MMathList();
    explicit MMathList(const MMathObject& item);
    MMathList(const MMathList& other);
    // Takes the other's items, flag and extent; the other is left empty.
    MMathList(MMathList&& other) noexcept;
    MMathList& operator=(const MMathList& other);
    ~MMathList() override;

    static CRuntimeClass classMMathList;
    CRuntimeClass* GetRuntimeClass() const override;

    // Unless the same row: deletes the own items, then takes the other's items, flag and extent.
    void TakeItems(MMathList& other);
    void RemoveAll();
    // A copy of the item.
    void Add(const MMathObject& item);
    // Takes ownership of the item; null is ignored.
    void AddOwned(MMathObject* item);
    // A new figure item (1208) owning the shape.
    void AddShape(MShape* shape);
    // Copies of the other's items. A row that was empty takes the other's flag and extent as well.
    void Append(const MMathList& other);
    // One plain text item.
    void SetText(const CString& text);

    // ---- Queries
    int GetCount() const { return int(m_items.GetCount()); }
    // Null outside 0 .. count - 1.
    MMathObject* GetAt(int index) const;
    // The held object when the row has exactly one item of that type, else null.
    MExpression* GetSingleExpression() const;
    MEquation* GetSingleEquation() const;
    MInequality* GetSingleInequality() const;
    MCompoundInequality* GetSingleCompoundInequality() const;
    MShape* GetSingleShape() const;
    MVerticalList* GetSingleVerticalList() const;

    // Same count and the items pairwise equal, in order.
    bool IsEqual(const MMathList& other) const;
    bool IsNotEqual(const MMathList& other) const { return !IsEqual(other); }
    // h = item hash - 3 h over the items in order, wrapping; 0 for an empty row.
    int32_t Hash() const;
    bool IsInvalid() const;
    // The largest item value; false for an empty row or when an item has none.
    bool GetMaxValue(double& value) const;
    // Every item has a markup form. The flag is what callers state about lines; it does not change
    // the answer.
    bool IsWellFormed(bool allowMultiLine = true) const;
    // The markup that the markup reader reads back into equal items.
    CString ToText() const;
    CString ToPlainText() const;
    bool IsLayoutValid() const { return m_layoutValid != 0; }
    const MPrintExtent& GetCachedExtent() const { return m_extent; }

    // ---- Display attributes and maintenance
    void SetFontSize(int32_t pixelSize);
    // Colour 0x00BBGGRR; the layout stays valid.
    void SetColour(uint32_t colour);
    void SetFontWeight(int32_t weight);
    void SetItalic(int32_t italic);
    // Expression items, and both sides of equations and inequalities, simplified in the mode.
    void SimplifyItems(MSimplifyMode mode, MSimplifyOptions* options = nullptr);
    // Clears the flag; with deep, every item's cached layout too.
    void InvalidateLayout(bool deep = false);
    // Every item in its answer look; the layout stays valid.
    void HighlightAsAnswer();

    // ---- Printing and measuring (twips, y up, on a painter prepared by PreparePainter)
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    MPrintExtent Measure(QPainter* painter = nullptr);
    MPrintExtent MeasureInk();
    CRect InkRect(double zoom);
    // The same for any printable (rows, single items, labels): measured at (0, 0) on the painter or,
    // without one, on a scratch 5 x 5 pixmap painter.
    static MPrintExtent Measure(MPrintable* object, QPainter* painter);
    // The extent trimmed to the painted pixels at the left, top and bottom.
    static MPrintExtent MeasureInk(MPrintable* object);
    // The painted pixels relative to the pen position, y up (bottom negative below the baseline).
    static CRect InkRect(MPrintable* object, double zoom);

    // ---- Line filling and multi-line rows
    // Breaks the items into lines no wider than width twips, splitting text items at blanks; several
    // lines become one vertical-list item. The painter (or null) measures the placed pieces.
    void WrapToWidth(int width, QPainter* painter = nullptr);
    // The same for a row already in lines: each line wider than width is wrapped on its own and its
    // pieces take its place, so the lines a row was given stay lines; a row that fits is left alone.
    void WrapLinesToWidth(int width, QPainter* painter = nullptr);
    // The same for a paragraph: a row wider than width has its lines joined (a blank between them) and
    // filled again, so that no line is left short; a row that fits is left alone.
    void ReflowToWidth(int width, QPainter* painter = nullptr);
    // Narrows a row wider than width twips: its lines are filled again (the rows of a multi-line row each
    // on its own, so its line breaks stay), and when a piece that cannot be broken still overhangs, the
    // row's fonts are scaled down until it fits. A row that fits is left as it is. With fontScale below 1
    // every font of the row is made that much smaller, the lines filled for the smaller fonts.
    void FitToWidth(int width, QPainter* painter = nullptr, double fontScale = 1.0);
    bool IsMultiLine() const { return GetSingleVerticalList() != nullptr; }
    // The row of line n (0-based), created when missing; the present items move into line 0 when the
    // row is not multi-line yet. Never null; a negative n is taken as 0.
    MMathList* GetLine(int n);
    void AddToLine(int n, const MMathObject& item);
    void AppendToLine(int n, const MMathList& row);

    // ---- The archive record: version 1, then the items as a counted list of tagged objects.
    void Serialize(CArchive& ar) override;

    // ---- Reading markup
    // Replaces the items by those of a markup text, then fills lines of width twips (the painter, or
    // null, measures the pieces); every item's cached layout is cleared.
    void SetMarkup(const CString& markup, int width, QPainter* painter = nullptr);
    // Appends the items of a markup text: text outside brackets becomes text items ("\[" a literal
    // "["), every top-level bracket group one or more math items. Never fails.
    void ParseText(const CString& markup);
    // Appends the items of one bracket group, brackets included.
    void ParseBracketItem(const CString& group);
    // The geometry notations: true, with the notation's items appended, when the group is that notation
    // (keywords in any case, blanks inside the brackets ignored) and names letters; false, nothing
    // appended, otherwise. The measure and length forms write back in their long form.
    bool ParseLineNotation(const CString& group);
    bool ParseRayNotation(const CString& group);
    // [segment AB], or the measure forms [measure of segment AB], [measure segment AB], [m segment AB].
    bool ParseSegmentNotation(const CString& group);
    // [arc AB], [measure of arc AB] (also "measure arc", "m arc"), [length of arc AB] ("length arc", "l arc").
    bool ParseArcNotation(const CString& group);
    // [angle ABC], [measure of angle ABC] (also "measure angle", "m angle").
    bool ParseAngleNotation(const CString& group);
    bool ParseCircleNotation(const CString& group);
    bool ParseTriangleNotation(const CString& group);
    // The whole group [is congruent to], [congruent to] or [congruent], in any case.
    bool ParseCongruentNotation(const CString& group);

private:
    void DeleteItems();
    void ClearLayout() { m_layoutValid = 0; }
    // The held object when the row has exactly one item of the type.
    void* SingleOfType(int32_t type) const;

    CObList m_items;
    int32_t m_layoutValid;
    MPrintExtent m_extent;
};

// The class-registry create function: a new empty row.
CObject* CreateMMathList();

// Calls the object's Serialize directly (a record held by value, without class tag).
CArchive& SerializeObject(CArchive& ar, CObject* object);
