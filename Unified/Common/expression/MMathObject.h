// MMathObject: the tagged holder of one printable math object with its font size, colour and style.
#pragma once

#include "MMathObjectKinds.h"
#include "MPrintable.h"

#include "CObject.h"
#include "CString.h"

#include <cstdint>
#include <vector>

class CArchive;
class CRuntimeClass;
class MApproximation;
class MCompoundInequality;
class MEquation;
class MExpression;
class MFancyText;
class MGraph;
class MInequality;
class MOrderedNTuple;
class MOrderedPair;
class MShape;
class MSolutionSet;
class MVerticalList;
class QFont;
class QPainter;

// Holds nothing (type 8), an expression (108), a plain text (508) or an object of a kind that a higher
// layer registers in the kind table (MMathObjectKinds.h), and owns what it holds.
class MMathObject : public CObject, public MPrintable
{
public:
    // ---- Construction and lifetime
    MMathObject();
    MMathObject(const MMathObject& other);
    MMathObject& operator=(const MMathObject& other);
    explicit MMathObject(const MExpression& expression);
    explicit MMathObject(const CString& text);
    explicit MMathObject(const char* text);
    // Takes ownership of object, which must be of the kind registered for type (null: the type code
    // with no object). The typed forms below reach it through this one.
    MMathObject(int32_t type, void* object);
    ~MMathObject() override;

    // Deep copies, and the two forms that take the pointer over; each is defined by the layer that
    // holds the class (through the constructor above).
    explicit MMathObject(const MEquation& equation);
    explicit MMathObject(const MInequality& inequality);
    explicit MMathObject(const MSolutionSet& solutionSet);
    explicit MMathObject(const MGraph& graph);
    explicit MMathObject(const MCompoundInequality& compoundInequality);
    explicit MMathObject(const MOrderedPair& orderedPair);
    explicit MMathObject(const MVerticalList& verticalList);
    explicit MMathObject(const MFancyText& fancyText);
    explicit MMathObject(const MShape& shape);
    explicit MMathObject(const MOrderedNTuple& orderedTuple);
    explicit MMathObject(const MApproximation& approximation);
    explicit MMathObject(MShape* shape);
    explicit MMathObject(MVerticalList* verticalList);

    static CRuntimeClass classMMathObject;
    CRuntimeClass* GetRuntimeClass() const override;
    static CObject* CreateObject();

    // Deletes what is held (the simplified copy too) and returns to the default state.
    void Clear();
    // Copies the type, the attributes and a deep copy of the other's object (and simplified copy).
    void CopyFrom(const MMathObject& other);

    // ---- Queries and setters
    int32_t GetType() const { return m_type; }
    // The held object for the current type (for 508 the CString); null when there is none.
    void* GetPrintable() const { return m_object; }
    MExpression* GetExpression() const;
    const CString* GetText() const;
    // The mode-600 copy IsEqual keeps, or null.
    const MExpression* GetSimplified() const { return m_simplified; }
    // Drops that copy; called by whoever changes the held expression in place (substitution, simplification).
    void DropSimplified();

    bool IsEqual(const MMathObject& other) const;
    bool IsNotEqual(const MMathObject& other) const { return !IsEqual(other); }
    int32_t HashCode() const;
    void InvalidateLayout();
    bool IsInvalid() const;
    bool GetMaxValue(double& value) const;

    int32_t GetFontSize() const { return m_fontSize; }
    uint32_t GetColor() const { return m_color; }
    int32_t GetWeight() const { return m_weight; }
    int32_t GetItalic() const { return m_italic; }
    int32_t GetUnderline() const { return m_underline; }
    // Stores the absolute value.
    void SetFontSize(int32_t size);
    void SetColor(uint32_t color);
    void SetWeight(int32_t weight);
    void SetItalic(int32_t italic);

    CString ToPlainText() const;
    CString ToMarkupText() const;
    bool HasMarkupText() const;
    void SetAnswerColors();
    // 508 and 1108: the text against the string, byte for byte when exact, else without case.
    bool TextEquals(const CString& text, bool exact) const;

    // ---- Printing and the archive record
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // Version 3: version, type, the object, font size, colour, weight, italic, underline.
    void Serialize(CArchive& ar) override;

    // ---- Reading text (MMathObjectParse.cpp)
    // The text of one bracketed group: an approximation, inequality, equation, tuple or expression,
    // else a styled run of the untouched text (plain text while no styled-text kind is registered).
    void ParseText(const CString& text);
    // "(a, b)" or "a, b, c" at depth 0: an ordered pair or tuple; false leaves the holder as it was.
    bool ParseTuple(const CString& text);
    // orientation 1: y as a function of x; 0: x as a function of y.
    bool GetGraphFunction(MExpression& function, int& orientation, CString* message = nullptr) const;

    // ---- Wrapping in rows (MMathObjectLines.cpp)
    // New holders for what fits in maxWidth and the rest (either may be null); false when nothing fits.
    bool SplitToWidth(int maxWidth, MMathObject*& head, MMathObject*& tail, bool keepFirstWord);
    // The same split of a holder its owner gives up: what fits goes to head and this holder becomes the
    // rest (rest false when nothing is left, and the holder is to be dropped). A plain text is cut in
    // place, so that wrapping a long text does not copy what is left of it for every line.
    bool SplitOffToWidth(int maxWidth, MMathObject*& head, bool& rest, bool keepFirstWord);
    // The blanks a text begins with go (a text that starts a line the wrapper broke); false when the
    // holder is no text or begins with none.
    bool DropLeadingBlanks();
    // The pieces AppendLinesTo appends: each line of a text, with a plain-text "\n" item per newline;
    // one copy of the holder for other types.
    std::vector<MMathObject> LinePieces() const;
    // Appends the pieces to a row through its Add (MMathList::Add of the layout layer).
    template <class Row>
    void AppendLinesTo(Row& row) const
    {
        for (const MMathObject& piece : LinePieces())
            row.Add(piece);
    }

private:
    const MMathObjectKind* Kind() const { return FindMathObjectKind(m_type); }
    static void DeleteObject(int32_t type, void* object);
    static void* CopyObject(int32_t type, const void* object);
    // Builds the font the object is drawn in from the default math font and the attributes.
    QFont DrawingFont() const;
    MPrintExtent PrintObject(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);
    void StoreObject(CArchive& ar) const;
    void* LoadObject(CArchive& ar, int32_t type, MExpression*& simplified) const;
    // Takes the object over as the held one of the type; the holder must be clear.
    void Adopt(int32_t type, void* object);
    bool AdoptFromExpressions(int32_t type, const std::vector<MExpression>& items);
    // Makes the mode-600 simplified copy when missing (the cache is logically const).
    const MExpression& SimplifiedExpression() const;
    bool TextOfRun(CString& text) const;
    MMathObject TextPiece(const CString& text) const;
    // Where the holder is cut to fit in maxWidth (SplitToWidth): -1 when it fits whole, 0 when nothing
    // fits or it holds no text, else the number of characters before the last break that fits.
    int CutToWidth(int maxWidth, bool keepFirstWord);

    int32_t m_type;
    void* m_object;
    mutable MExpression* m_simplified;
    int32_t m_fontSize;
    uint32_t m_color;
    int32_t m_weight;
    int32_t m_italic;
    int32_t m_underline;
};
