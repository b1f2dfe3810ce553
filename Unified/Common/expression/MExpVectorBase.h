// MExpVectorBase: a vector given by two or three component expressions, drawn as <a, b>.
#pragma once

#include "MMatrix.h"
#include "MPrintFlags.h"
#include "MPrintable.h"

#include "CObject.h"

#include <cstdint>

class CArchive;
class CString;
class MExpression;
class QFont;
class QPainter;

// The components are an n x 1 column: row i holds component i.
class MExpVectorBase : public CObject, public MPrintable
{
public:
    explicit MExpVectorBase(int32_t dimension);
    MExpVectorBase(const MExpVectorBase& other);
    ~MExpVectorBase() override;
    MExpVectorBase& operator=(const MExpVectorBase& other);

    int32_t GetDimension() const { return m_dimension; }
    MMatrix& GetComponents() { return m_components; }
    const MMatrix& GetComponents() const { return m_components; }

    bool IsEqual(const MExpVectorBase& other) const { return m_components.IsIdentical(other.m_components); }
    // Component by component; nothing when the sizes differ.
    void Add(const MExpVectorBase& other);
    void ScaleBy(const MExpression& factor);
    // The square root of the sum of the squared components.
    MExpression MagnitudeExpression() const;
    // "<a, b>" of the components' compact texts.
    CString ToText() const;
    // "vector(a, b)" of the components' readable texts.
    CString ToReadableText() const;
    // dimension x h0 + 37 h2 - 17 h1 of the component matrix's three hash sums.
    int32_t HashCode() const;
    // The largest component magnitude; false when one has none.
    bool NumericMagnitude(double& value) const;

    // <a, b> between angle brackets one space wide.
    MPrintExtent PrintInFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Version 1, then the component matrix; the dimension comes from the class.
    void Serialize(CArchive& ar) override;

protected:
    MMatrix m_components;
    int32_t m_dimension;
};
