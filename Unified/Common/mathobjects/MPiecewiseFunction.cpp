// MPiecewiseFunction: construction, the pieces, the markup text, validity and the hash.
#include "MPiecewiseFunction.h"

#include "MInequality.h"
#include "MMathList.h"

#include "MExpression.h"
#include "NumberHelpers.h"
#include "TextHelpers.h"

#include <cstdint>
#include <algorithm>

namespace {

// The next "[...]" group starting at or after from; false when there is none or it never closes.
bool NextBracketGroupAt(const CString& text, int from, int& start, int& end)
{
    if (from < 0)
        from = 0;
    const int open = text.FindChar('[', from);
    if (open < 0)
        return false;
    // The match is an offset from the opening bracket, so open is added to get a position in text;
    // an offset of 0 or less means the group never closes.
    const int close = open + FindMatchingBracket(text.GetString() + open);
    if (close <= open)
        return false;
    start = open;
    end = close;
    return true;
}

// The expression group for a condition group: the first group from `from`, or the one after the
// condition when that first group is the condition itself.
bool ExpressionGroupAt(const CString& text, int from, int conditionStart, int conditionEnd, int& start, int& end)
{
    if (!NextBracketGroupAt(text, from, start, end))
        return false;
    // For "if [c] [e]" the first group found is the condition, so the expression is looked for
    // after it.
    if (start == conditionStart)
        return NextBracketGroupAt(text, conditionEnd + 1, start, end);
    return true;
}

bool StartsWithNoCase(const CString& text, const char* prefix)
{
    // A text shorter than the prefix yields a shorter Left and so compares unequal.
    return text.Left(CString(prefix).GetLength()).CompareNoCase(prefix) == 0;
}

} // namespace

MPiecewiseFunction::MPiecewiseFunction() = default;

MPiecewiseFunction::~MPiecewiseFunction()
{
    RemoveAll();
}

void MPiecewiseFunction::AddPiece(const MExpression& piece, const MMathList& condition)
{
    // The two lists are parallel: index i in one belongs to index i in the other, so they must
    // grow and shrink together.
    m_pieces.AddTail(new MExpression(piece));
    m_conditions.AddTail(new MMathList(condition));
}

void MPiecewiseFunction::AddTwoPieces(const MExpression& piece1, const MMathList& condition1,
                                      const MExpression& piece2, const MMathList& condition2)
{
    AddPiece(piece1, condition1);
    AddPiece(piece2, condition2);
}

void MPiecewiseFunction::RemoveAll()
{
    // GetNextValue moves pos on as it returns the pointer. The lists hold bare pointers, so the
    // objects are deleted first and the nodes cleared after.
    for (POSITION pos = m_pieces.GetHeadPosition(); pos;)
        delete static_cast<MExpression*>(m_pieces.GetNextValue(pos));
    for (POSITION pos = m_conditions.GetHeadPosition(); pos;)
        delete static_cast<MMathList*>(m_conditions.GetNextValue(pos));
    m_pieces.RemoveAll();
    m_conditions.RemoveAll();
}

const MExpression* MPiecewiseFunction::GetPiece(int index) const
{
    const POSITION pos = m_pieces.FindIndex(index);
    return pos ? static_cast<const MExpression*>(m_pieces.GetAtValue(pos)) : nullptr;
}

void MPiecewiseFunction::SetAngleUnit(int32_t unit)
{
    // Only the pieces are given the unit; the condition rows stay as they are.
    for (POSITION pos = m_pieces.GetHeadPosition(); pos;) {
        if (auto* piece = static_cast<MExpression*>(m_pieces.GetNextValue(pos)))
            piece->SetDisplayOption(unit);
    }
}

const MMathList* MPiecewiseFunction::GetCondition(int index) const
{
    const POSITION pos = m_conditions.FindIndex(index);
    return pos ? static_cast<const MMathList*>(m_conditions.GetAtValue(pos)) : nullptr;
}

bool MPiecewiseFunction::Parse(const CString& markup)
{
    RemoveAll();
    CString text = markup;
    text.Trim(' ');
    const int n = text.GetLength();
    if (n >= 2 && text.GetAt(0) == '[' && text.GetAt(n - 1) == ']')
        text = text.Mid(1, n - 2);
    text.Trim(' ');
    // One pass may leave double blanks behind: four blanks become two, and only the next pass
    // makes them one.
    while (text.Find("  ") >= 0)
        text.Replace("  ", " ");
    if (!StartsWithNoCase(text, "piecewise"))
        return false;

    int conditionStart = 0, conditionEnd = 0;
    // The condition is located first because ExpressionGroupAt needs its position to tell the two
    // groups apart. Failing here leaves the function empty.
    if (!FindBracketedArgument(text, "if", conditionStart, conditionEnd, 0))
        return false;
    int pieceStart = 0, pieceEnd = 0;
    if (!ExpressionGroupAt(text, 0, conditionStart, conditionEnd, pieceStart, pieceEnd))
        return false;

    // Every round starts after both groups just read, so the scan only moves forward.
    for (;;) {
        MMathList condition;
        // In "piecewise function [ x ] if [x<0], ..." the condition spans 28 to 32 and is passed
        // with its brackets, while the expression spans 19 to 23 and is passed as the text between
        // them.
        condition.SetMarkup(text.Mid(conditionStart, conditionEnd + 1 - conditionStart), 8640, nullptr);
        MExpression piece(text.Mid(pieceStart + 1, pieceEnd - pieceStart - 1));
        piece.Simplify(MSimplifyMode::Flatten);
        AddPiece(piece, condition);

        // The expression may stand before or after its condition, so the later end counts: in that
        // example max(32, 23) + 1 = 33.
        const int from = std::max(conditionEnd, pieceEnd) + 1;
        if (!FindBracketedArgument(text, "if", conditionStart, conditionEnd, from))
            break;
        // Once a first piece is stored, an incomplete later one just ends the reading; the pieces
        // so far stay and the result is true.
        if (!ExpressionGroupAt(text, from, conditionStart, conditionEnd, pieceStart, pieceEnd))
            break;
    }
    return true;
}

CString MPiecewiseFunction::ToText() const
{
    if (!IsValid())
        return CString();
    CString parts;
    for (int i = 0; i < GetPieceCount(); ++i) {
        CString part;
        const CString piece = CString("[ ") + GetPiece(i)->ToReadableText(false) + " ]";
        // Format is variadic and needs plain char pointers; the temporary from ToText lives until
        // the call ends.
        part.Format("%s if %s", piece.GetString(), GetCondition(i)->ToText().GetString());
        if (i > 0)
            parts += ", ";
        parts += part;
    }
    return CString("[piecewise function ") + parts + "]";
}

bool MPiecewiseFunction::IsValid() const
{
    // With no pieces the loop finds nothing wrong, so an empty function is valid and ToText gives
    // "[piecewise function ]".
    for (int i = 0; i < GetPieceCount(); ++i) {
        if (!GetCondition(i)->IsWellFormed(true))
            return false;
    }
    return true;
}

int32_t MPiecewiseFunction::Hash() const
{
    uint32_t pieces = 0;
    uint32_t conditions = 0;
    for (int i = 0; i < GetPieceCount(); ++i) {
        // Plain sums ignore order, so the same pieces listed differently hash alike. Piece hashes
        // 3, 4 and condition hashes 1, 2 give 7 + 101*3 = 310.
        pieces += uint32_t(GetPiece(i)->HashCode());
        conditions += uint32_t(GetCondition(i)->Hash());
    }
    return int32_t(pieces + 101u * conditions);
}

void SwapInequalities(MInequality& a, MInequality& b)
{
    // The values move through a copy while both objects stay where they are, so pointers to a and
    // b remain valid but see the exchanged values.
    MInequality held(a);
    a = b;
    b = held;
}
