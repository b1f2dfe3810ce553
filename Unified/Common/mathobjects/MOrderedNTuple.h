// MOrderedNTuple: the printable (a, b, c, ...) of any number of expressions.
#pragma once

#include "MExpression.h"
#include "MPrintable.h"

#include "CObject.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <cstdint>
#include <vector>

class CArchive;
class MOrderedPair;
class QFont;
class QPainter;

class MOrderedNTuple : public CObject, public MPrintable
{
    DECLARE_SERIAL(MOrderedNTuple)

public:
    MOrderedNTuple();
    MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c);
    MOrderedNTuple(const MOrderedNTuple& other);
    ~MOrderedNTuple() override;
    MOrderedNTuple& operator=(const MOrderedNTuple& other);

    int32_t GetCount() const { return int32_t(m_elements.size()); }
    // 0-based; null outside the tuple.
    const MExpression* GetElement(int index) const;
    // Replaces the elements by n default expressions (none for n <= 0).
    void Resize(int n);
    // Copies the expression into a 0-based position; false, and nothing changed, outside the tuple.
    bool SetElement(int index, const MExpression& expression);
    void SetTriple(const MExpression& a, const MExpression& b, const MExpression& c);
    // With exactly two elements copies them into the pair; false otherwise.
    bool ToOrderedPair(MOrderedPair& pair) const;

    bool IsEqual(const MOrderedNTuple& other) const;
    // h = hash(element) - 3 h over the elements, wrapping; 0 when empty.
    int32_t Hash() const;
    // The largest magnitude of the elements; false when empty or when one has none.
    bool GetMaxValue(double& value) const;
    void InvalidateLayout();
    bool IsInvalid() const;

    // "(a, b, c)" with the plain texts; "(Empty n-tuple)" when empty.
    CString GetText() const;
    // "[" + GetText + "]".
    CString ToText() const;

    // The parentheses and the empty text follow the font; elements and separators are always drawn in
    // the default math font.
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Version 1: count, the elements in order.
    void Serialize(CArchive& ar) override;

private:
    std::vector<MExpression> m_elements;
};
