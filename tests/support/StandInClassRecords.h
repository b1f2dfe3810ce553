// Stand-in class records: borrowed class names registered for one test, and the objects they make.
#pragma once

#include "CObject.h"
#include "CRuntimeClass.h"
#include "ClassRegistry.h"

#include <QtCore/QList>

#include <memory>
#include <vector>

// A test-only object; it answers with the record that made it, so one class serves every name.
class StandInObject : public CObject
{
public:
    explicit StandInObject(CRuntimeClass* record) : m_record(record) {}
    CRuntimeClass* GetRuntimeClass() const override { return m_record; }

private:
    CRuntimeClass* m_record;
};

// A record under a borrowed name that makes StandInObjects, or nothing when made without a factory.
class StandInClassRecord : public CRuntimeClass
{
public:
    StandInClassRecord(const CString& name, bool withFactory)
        : CRuntimeClass(name.GetString(), "CObject", nullptr, 1)
        , m_withFactory(withFactory)
    {
    }
    CObject* CreateObject() const override
    {
        return m_withFactory ? new StandInObject(const_cast<StandInClassRecord*>(this)) : nullptr;
    }

private:
    bool m_withFactory;
};

// Registers a stand-in under each name (or hides the name) for its own lifetime, then puts back
// what each name had.
class StandInClassRecords
{
public:
    StandInClassRecords() = default;
    explicit StandInClassRecords(const QList<CString>& names, bool withFactory = true)
    {
        for (const CString& name : names)
            Add(name, withFactory);
    }
    ~StandInClassRecords()
    {
        for (auto it = m_previous.rbegin(); it != m_previous.rend(); ++it)
            RegisterRuntimeClass(it->first, it->second);
    }
    StandInClassRecords(const StandInClassRecords&) = delete;
    StandInClassRecords& operator=(const StandInClassRecords&) = delete;

    CRuntimeClass* Add(const CString& name, bool withFactory = true)
    {
        m_previous.emplace_back(name, ClassRegistry::FromName(name));
        m_records.push_back(std::make_unique<StandInClassRecord>(name, withFactory));
        return m_records.back().get();
    }

    // Leaves the name without a record until the stand-ins go.
    void Hide(const CString& name)
    {
        m_previous.emplace_back(name, ClassRegistry::FromName(name));
        RegisterRuntimeClass(name, nullptr);
    }

private:
    std::vector<std::pair<CString, CRuntimeClass*>> m_previous;
    std::vector<std::unique_ptr<StandInClassRecord>> m_records;
};
