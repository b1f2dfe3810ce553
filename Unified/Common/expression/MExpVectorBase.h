// MExpVectorBase: a vector given by two or three component expressions, drawn as <a, b>.
#pragma once

#include "MMatrix.h"

#include "CObject.h"

#include <cstdint>

class CArchive;
class CString;
class MExpression;

// The components are an n x 1 column: row i holds component i.
class MExpVectorBase : public CObject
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

    // Version 1, then the component matrix; the dimension comes from the class.
    void Serialize(CArchive& ar) override;

protected:
    MMatrix m_components;
    int32_t m_dimension;
};
