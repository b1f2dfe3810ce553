// CObject: the root of every serialisable class.
#include "CObject.h"

#include "CRuntimeClass.h"
#include "StaticInitOrder.h"

// No base class name, all 32 schema bits set, no factory.
CRuntimeClass CObject::classCObject WS_INIT_ORDER(InitOrderBaseRecords)("CObject", nullptr, nullptr, -1);

void CObject::Serialize(CArchive&)
{
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &CObject::classCObject;
}
