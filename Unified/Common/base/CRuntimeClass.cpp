// CRuntimeClass: the record through which a class is created by name and archived.
#include "CRuntimeClass.h"

#include "CArchive.h"
#include "ClassRegistry.h"

// Ties a class name to a schema and a factory, and enters each record in the registry as it is
// constructed. Store writes a record's schema and name; Load reads them in the same order and
// looks the name up, so it can only return a class registered in this program.
CRuntimeClass::CRuntimeClass(const char* className, const char* baseClassName, Factory factory,
                             int32_t schema)
    : m_className(className)
    , m_baseClassName(baseClassName)
    , m_schema(schema)
    , m_factory(factory)
{
    RegisterRuntimeClass(m_className, this);
}

CString CRuntimeClass::GetClassName() const
{
    return m_className;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_factory ? m_factory() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    // Only the low 16 bits are stored: schema -1 becomes 0xFFFF.
    ar.WriteInt16(int16_t(uint16_t(uint32_t(m_schema) & 0xFFFF)));
    ar.WriteInt16(int16_t(uint16_t(m_className.GetLength())));
    ar.WriteRaw(m_className.GetString(), m_className.GetLength());
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, uint32_t* schema)
{
    if (!schema)
        return nullptr;
    uint16_t storedSchema = uint16_t(ar.ReadInt16());
    uint16_t length = uint16_t(ar.ReadInt16());
    // Longer names would overrun the buffer below, so 63 bytes is the limit.
    if (length >= 64)
        return nullptr;
    char name[64];
    if (ar.ReadRaw(name, length) != length)
        return nullptr;
    CRuntimeClass* record = ClassRegistry::FromName(CString(name, length));
    if (!record)
        return nullptr;
    *schema = storedSchema;
    return record;
}
