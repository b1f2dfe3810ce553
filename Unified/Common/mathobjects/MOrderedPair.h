// MOrderedPair: the printable (x, y) of two expressions.
#pragma once

#include "MExpression.h"
#include "MPrintable.h"

#include "CObject.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <cstdint>

class CArchive;
class MPoint;
class QFont;
class QPainter;

class MOrderedPair : public CObject, public MPrintable
{
    DECLARE_SERIAL(MOrderedPair)

public:
    MOrderedPair();
    MOrderedPair(const MExpression& x, const MExpression& y);
    MOrderedPair(const MOrderedPair& other);
    // Leaves of the point's coordinates (near-integers become integers).
    explicit MOrderedPair(const MPoint& point);
    ~MOrderedPair() override;
    MOrderedPair& operator=(const MOrderedPair& other);

    const MExpression& GetX() const { return m_x; }
    const MExpression& GetY() const { return m_y; }
    MExpression& GetX() { return m_x; }
    MExpression& GetY() { return m_y; }

    // Coordinate by coordinate; the order counts.
    bool IsEqual(const MOrderedPair& other) const;
    // 5 x hash(x) + hash(y), wrapping.
    int32_t Hash() const;
    // The larger magnitude of the two coordinates; false when either has none.
    bool GetMaxValue(double& value) const;
    void InvalidateLayout();
    bool IsInvalid() const;

    // "(x, y)" with the plain expression texts.
    CString GetText() const;
    // "[(x, y)]" with the readable texts: the markup the row reader reads back.
    CString ToText() const;

    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Version 1: x, y.
    void Serialize(CArchive& ar) override;

private:
    MExpression m_x;
    MExpression m_y;
};
