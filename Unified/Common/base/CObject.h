// CObject: the root of every serialisable class, and the per-class record macros.
#pragma once

class CArchive;
class CRuntimeClass;

// Root of the serialisable classes; identity of classes is identity of records.
class CObject
{
public:
    CObject() = default;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void AssertValid() const {}

    static CRuntimeClass classCObject;
};

// One static record per registered class, built before main() and registered by name.
#define DECLARE_SERIAL(class_name)                         \
public:                                                    \
    static CRuntimeClass class##class_name;                \
    CRuntimeClass* GetRuntimeClass() const override;       \
    static CObject* CreateInstance();

#define IMPLEMENT_SERIAL(class_name, base_name, schema)                                    \
    CObject* class_name::CreateInstance() { return new class_name; }                       \
    CRuntimeClass class_name::class##class_name(#class_name, #base_name,                   \
                                                &class_name::CreateInstance, schema);      \
    CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)
