// MRectangularPyramidEx: the pyramid over a rectangle that keeps its dimensions.
#include "MRectangularPyramidEx.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Stores a rectangular pyramid as the plain pyramid record followed by its own version, three
// dimensions and an option code.
IMPLEMENT_SERIAL(MRectangularPyramidEx, MPyramid, 1)

MRectangularPyramidEx::MRectangularPyramidEx(const CString& name)
    : MPyramidEx(name + " Ex")
{
}

void MRectangularPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_length);
        ar.WriteDouble(m_width);
        ar.WriteDouble(m_pyramidHeight);
        ar.WriteInt32(m_option);
    } else {
        // Three doubles and then a 32-bit integer, in the order written above; a swap would
        // misread everything after it.
        m_length = ReadCheckedDouble(ar);
        m_width = ReadCheckedDouble(ar);
        m_pyramidHeight = ReadCheckedDouble(ar);
        m_option = ReadCheckedInt32(ar);
    }
}
