// MTriangularPyramidEx: the pyramid over a triangle that keeps its dimensions.
#include "MTriangularPyramidEx.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Carries three sides and a height beside the pyramid figure, archived after the pyramid record.
// They are plain records: SetDimensions stores them without rebuilding or checking anything, so
// the caller keeps them in step with the drawing.
IMPLEMENT_SERIAL(MTriangularPyramidEx, MPyramid, 1)

MTriangularPyramidEx::MTriangularPyramidEx(const CString& name)
    : MPyramidEx(name + " Ex")
{
}

void MTriangularPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_side1);
        ar.WriteDouble(m_side2);
        ar.WriteDouble(m_side3);
        ar.WriteDouble(m_pyramidHeight);
    } else {
        m_side1 = ReadCheckedDouble(ar);
        m_side2 = ReadCheckedDouble(ar);
        m_side3 = ReadCheckedDouble(ar);
        m_pyramidHeight = ReadCheckedDouble(ar);
    }
}

void MTriangularPyramidEx::Scale(double factor)
{
    // The fields take the same factor as the figure, so a height of 10 scaled by 2 reads 20
    // afterwards; leaving one out would make it disagree with the drawing.
    m_side1 *= factor;
    m_side2 *= factor;
    m_side3 *= factor;
    m_pyramidHeight *= factor;
    MPyramidEx::Scale(factor);
}

void MTriangularPyramidEx::SetDimensions(double side1, double side2, double side3, double pyramidHeight)
{
    m_side1 = side1;
    m_side2 = side2;
    m_side3 = side3;
    m_pyramidHeight = pyramidHeight;
}
