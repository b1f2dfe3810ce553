// MRectangularPrismEx: the box that keeps its dimensions, a stored figure.
#pragma once

#include "MPrismEx.h"

// The fields are stored and restored; nothing computes with them.
class MRectangularPrismEx : public MPrismEx
{
    DECLARE_SERIAL(MRectangularPrismEx)

public:
    // The element name is name + " Ex"; every field 0, no children.
    explicit MRectangularPrismEx(const CString& name = CString());
    ~MRectangularPrismEx() override = default;

    // The prism record, version 1, length, width, prismDepth.
    void Serialize(CArchive& ar) override;

    double GetLength() const { return m_length; }
    void SetLength(double v) { m_length = v; }
    double GetWidth() const { return m_width; }
    void SetWidth(double v) { m_width = v; }
    double GetPrismDepth() const { return m_prismDepth; }
    void SetPrismDepth(double v) { m_prismDepth = v; }

private:
    double m_length = 0;
    double m_width = 0;
    double m_prismDepth = 0;
};
