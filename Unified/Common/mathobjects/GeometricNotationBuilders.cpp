// GeometricNotationBuilders: the table the figure layer fills in.
#include "GeometricNotationBuilders.h"

MGeometricNotationBuilders& GeometricNotationBuilders()
{
    static MGeometricNotationBuilders builders;
    return builders;
}
