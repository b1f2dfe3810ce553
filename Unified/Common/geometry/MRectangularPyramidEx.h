// MRectangularPyramidEx: the pyramid over a rectangle that keeps its dimensions, a stored figure.
#pragma once

#include "MPyramidEx.h"

// The fields are stored and restored; nothing computes with them.
class MRectangularPyramidEx : public MPyramidEx
{
    DECLARE_SERIAL(MRectangularPyramidEx)

public:
    // The element name is name + " Ex"; every field 0, no children.
    explicit MRectangularPyramidEx(const CString& name = CString());
    ~MRectangularPyramidEx() override = default;

    // The pyramid record, version 1, length, width, pyramidHeight, option.
    void Serialize(CArchive& ar) override;

    double GetLength() const { return m_length; }
    void SetLength(double v) { m_length = v; }
    double GetWidth() const { return m_width; }
    void SetWidth(double v) { m_width = v; }
    double GetPyramidHeight() const { return m_pyramidHeight; }
    void SetPyramidHeight(double v) { m_pyramidHeight = v; }
    int32_t GetOption() const { return m_option; }
    void SetOption(int32_t v) { m_option = v; }

private:
    double m_length = 0;
    double m_width = 0;
    double m_pyramidHeight = 0;
    int32_t m_option = 0;
};
