// MParallelAndTransversal: the parallel lines and transversal figure.
#include "MParallelAndTransversal.h"

IMPLEMENT_SERIAL(MParallelAndTransversal, MShape, 1)

MParallelAndTransversal::MParallelAndTransversal(const CString& name)
    : MShape(name)
{
}

MGeometryElement* MParallelAndTransversal::CopyElement() const
{
    return new MParallelAndTransversal(*this);
}
