// CRuntimeClass: the record through which a class is created by name and archived.
#pragma once

#include "CString.h"

#include <cstdint>

class CArchive;
class CObject;

// Class name, recorded base name, schema and factory of one registered class.
class CRuntimeClass
{
public:
    using Factory = CObject* (*)();

    CRuntimeClass(const char* className, const char* baseClassName, Factory factory, int32_t schema);
    virtual ~CRuntimeClass() = default;

    virtual CString GetClassName() const;
    virtual CObject* CreateObject() const;

    const CString& ClassName() const { return m_className; }
    const CString& BaseClassName() const { return m_baseClassName; }
    int32_t Schema() const { return m_schema; }

    // Class record form: uint16 schema, uint16 name length, the name's bytes.
    void Store(CArchive& ar) const;
    static CRuntimeClass* Load(CArchive& ar, uint32_t* schema);

private:
    CString m_className;
    CString m_baseClassName;
    int32_t m_schema;
    Factory m_factory;
};
