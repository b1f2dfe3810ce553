// MPiecewiseFunction: a function given by pieces, each an expression with a one-item condition row.
#pragma once

#include "CPtrList.h"
#include "CString.h"

#include <cstdint>

class MExpression;
class MGeometryGraph;
class MInequality;
class MMathList;
class MMathSet;
class MOrderedPair;

// A working object: it has no archive record and enters rows only through its printable form.
class MPiecewiseFunction
{
public:
    MPiecewiseFunction();
    ~MPiecewiseFunction();
    MPiecewiseFunction(const MPiecewiseFunction&) = delete;
    MPiecewiseFunction& operator=(const MPiecewiseFunction&) = delete;

    // ---- Pieces (copies are stored)
    void AddPiece(const MExpression& piece, const MMathList& condition);
    void AddTwoPieces(const MExpression& piece1, const MMathList& condition1, const MExpression& piece2,
                      const MMathList& condition2);
    void RemoveAll();
    int GetPieceCount() const { return m_pieces.GetCount(); }
    // The piece or condition row at a 0-based index, or null.
    const MExpression* GetPiece(int index) const;
    const MMathList* GetCondition(int index) const;
    // The angle unit (AngleDegrees or AngleRadians) in which every piece evaluates its trigonometry.
    void SetAngleUnit(int32_t unit);

    // ---- Markup: "[piecewise function [ e1 ] if [c1], [ e2 ] if [c2]]"
    // The old pieces are removed in any case; false when the text is not a piecewise function.
    bool Parse(const CString& markup);
    // Empty when IsValid is false.
    CString ToText() const;
    bool IsValid() const;
    // Sum of the pieces' hash codes + 101 x the sum of the conditions' hashes (wrapping).
    int32_t Hash() const;

    // ---- Printable form: one row holding the brace of pieces and conditions, as a figure that writes
    // back as the markup when the figure layer is present.
    void ToMathList(MMathList& out) const;
    // The brace alone, without the figure.
    void ToBraceRow(MMathList& out) const;

    // ---- On a coordinate plane (MPiecewiseFunctionGraph.cpp), through the figure layer's services
    // Every piece with the end points no neighbouring piece covers: hollow where open, filled where closed.
    void GraphOn(MGeometryGraph& graph, int32_t colour) const;
    // One piece over its condition's stretch; its end points go into the sets as ordered-pair items.
    static void GraphPiece(MGeometryGraph& graph, const MExpression& piece, const MMathList& condition,
                           MMathSet& open, MMathSet& closed, int32_t colour);

    // ---- Values (MPiecewiseFunctionValues.cpp)
    // The first piece whose condition holds, at the value, simplified (600); false when none applies.
    bool Evaluate(const MExpression& value, const MExpression& variable, MExpression& result) const;
    // result is 0 when no piece applies.
    bool EvaluateOrZero(MExpression& result, const MExpression& value, const MExpression& variable) const;
    // The value approached at x0 from a side (-1 left, 1 right, 0 both), read from the inequality
    // pieces bounded at x0; 1/0 (simplified) when none decides.
    void ValueAtSide(MExpression& result, const MExpression& x0, const MExpression& variable, int side) const;
    // Numeric test: the values at x0 and at x0 -+ 0.01 exist and lie within 0.1 of each other.
    bool IsContinuousAt(const MExpression& x0, const MExpression& variable) const;
    // 1 with the point of the simplified formula when c is a removable gap of the piece, 2 with the
    // piece's value for a regular point, 0 when a value cannot be computed.
    static int PieceEndpoint(const MExpression& piece, const MExpression& c, MOrderedPair& point);

private:
    static bool ConditionHolds(const MMathList& condition, const MExpression& value, const MExpression& variable);
    static void PieceAt(const MExpression& piece, const MExpression& value, MExpression& result);

    CPtrList m_pieces;     // owned MExpression*
    CPtrList m_conditions; // owned MMathList*, one per piece
};

// Exchanges the values of two inequalities.
void SwapInequalities(MInequality& a, MInequality& b);
