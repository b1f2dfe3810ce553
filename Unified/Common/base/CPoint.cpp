// CPoint: an x/y pair in page units.
#include "CPoint.h"

#include "CArchive.h"

CArchive& operator<<(CArchive& ar, const CPoint& p)
{
    ar.WriteInt32(p.x);
    ar.WriteInt32(p.y);
    return ar;
}

CArchive& operator>>(CArchive& ar, CPoint& p)
{
    p.x = ar.ReadInt32();
    p.y = ar.ReadInt32();
    return ar;
}
