// MRectangularPrismEx: the box that keeps its dimensions.
#include "MRectangularPrismEx.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Stores a box as the plain prism record followed by its own version and three dimensions.
IMPLEMENT_SERIAL(MRectangularPrismEx, MPrism, 1)

MRectangularPrismEx::MRectangularPrismEx(const CString& name)
    : MPrismEx(name + " Ex")
{
}

void MRectangularPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_length);
        ar.WriteDouble(m_width);
        ar.WriteDouble(m_prismDepth);
    } else {
        // The reads must keep the order of the writes above, since the record holds no field
        // names.
        m_length = ReadCheckedDouble(ar);
        m_width = ReadCheckedDouble(ar);
        m_prismDepth = ReadCheckedDouble(ar);
    }
}
