// MVerticalList: rows stacked top to bottom, optionally surrounded by stretched brackets or braces.
#pragma once

#include "MPrintable.h"

#include "CObList.h"
#include "CObject.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <cstdint>

class CArchive;
class MMathList;
class MMathObject;
class QPainter;

// The brackets around the stack (the record calls it "Surround style"); other values draw none.
enum MSurroundStyle : int32_t {
    SURROUND_NONE = 0,
    PAREN_BOTH = 1,     // ( )
    PAREN_LEFT = 2,     // (
    PAREN_RIGHT = 3,    //   )
    BRACE_BOTH = 4,     // { }
    BRACE_LEFT = 5,     // {
    BRACE_RIGHT = 6,    //   }
    BRACKET_RIGHT = 7,  //   ]
    BRACKET_LEFT = 8,   // [
    BRACKET_BOTH = 9,   // [ ]
    BRACKET_PAREN = 10, // [ )
    PAREN_BRACKET = 11  // ( ]
};

// Owns its rows; row 0 is on top. The list's baseline is the first row's baseline. It caches no extent
// of its own: its rows keep theirs.
class MVerticalList : public CObject, public MPrintable
{
    DECLARE_SERIAL(MVerticalList)

public:
    MVerticalList();
    MVerticalList(const MVerticalList& other);
    MVerticalList& operator=(const MVerticalList& other);
    ~MVerticalList() override;

    // Appends copies of the other's rows and takes its surround style, bracket colour and spacing.
    void CopyFrom(const MVerticalList& other);
    // Deletes every row.
    void RemoveAll();

    // ---- Rows
    void AddRow(const MMathList& row);
    // A new row holding a copy of the item.
    void AddRow(const MMathObject& item);
    // Appends empty rows until there are at least n.
    void EnsureRows(int n);
    // Row n (0-based) or null; with create, empty rows are added up to it first (never null then,
    // unless n is negative).
    MMathList* GetRow(int n, bool create = false);
    const MMathList* GetRow(int n) const;
    int GetRowCount() const;

    // ---- Settings
    void SetSurroundStyle(int32_t style) { m_surroundStyle = style; }
    int32_t GetSurroundStyle() const { return m_surroundStyle; }
    int32_t GetBracketColour() const { return m_bracketColour; }
    void SetBracketColour(int32_t colour) { m_bracketColour = colour; }
    // Twips of extra space between one row's bottom and the next row's top.
    void SetRowSpacing(int32_t spacing) { m_rowSpacing = spacing; }
    int32_t GetRowSpacing() const { return m_rowSpacing; }

    // ---- Attributes passed to every row
    void SetFontSize(int32_t size);
    void SetFontWeight(int32_t weight);
    void SetItalic(int32_t italic);
    // Also stored as the bracket colour (0x00BBGGRR).
    void SetColour(int32_t colour);
    // Every row highlighted; the brackets turn red (255).
    void HighlightAsAnswer();

    // ---- Queries
    // Same row count, same surround style and rows pairwise equal; colour and spacing are ignored.
    bool IsEqual(const MVerticalList& other) const;
    // h = row hash - 3 h over the rows in order, wrapping.
    int32_t Hash() const;
    // The rows' markup joined by "\r\n".
    CString ToText() const;
    void InvalidateLayout();
    bool IsInvalid() const;
    // The largest of the rows' values; false without rows or when a row has none.
    bool GetMaxValue(double& value) const;
    // False with any surround style; otherwise every row must be well formed.
    bool IsWellFormed() const;

    // ---- Printing (page units, y up; the pen is the left end of the first row's baseline)
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // inner: the rows alone, without brackets.
    MPrintExtent PrintStack(QPainter* painter, MPenPosition* pen, int measureOnly, bool inner);

    // Version 3: version, the rows (count, then each row with its class tag), surround style,
    // bracket colour, row spacing.
    void Serialize(CArchive& ar) override;

private:
    CObList m_rows;
    int32_t m_surroundStyle;
    int32_t m_bracketColour;
    int32_t m_rowSpacing;
};

// The class-registry create function: a new empty list.
CObject* CreateMVerticalList();
