// Stand-in class records: borrowed class names registered for one test, and the objects they make.
#pragma once

#include "CObject.h"
#include "CRuntimeClass.h"
#include "ClassRegistry.h"

#include <QtCore/QList>

#include <functional>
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

// A record under a borrowed name that makes StandInObjects, or nothing when made without a factory,
// or whatever a given factory makes of it.
class StandInClassRecord : public CRuntimeClass
{
public:
    using Maker = std::function<CObject*(CRuntimeClass* record)>;

    StandInClassRecord(const CString& name, bool withFactory)
        : CRuntimeClass(name.GetString(), "CObject", nullptr, 1)
    {
        if (withFactory)
            m_make = [](CRuntimeClass* record) { return new StandInObject(record); };
    }
    StandInClassRecord(const CString& name, Maker make)
        : CRuntimeClass(name.GetString(), "CObject", nullptr, 1)
        , m_make(std::move(make))
    {
    }
    CObject* CreateObject() const override
    {
        return m_make ? m_make(const_cast<StandInClassRecord*>(this)) : nullptr;
    }

private:
    Maker m_make;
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
    // Named apart from the bool forms: a function pointer would choose those.
    static std::unique_ptr<StandInClassRecords> Making(const QList<CString>& names,
                                                       const StandInClassRecord::Maker& make)
    {
        auto records = std::make_unique<StandInClassRecords>();
        for (const CString& name : names)
            records->AddMaking(name, make);
        return records;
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
    CRuntimeClass* AddMaking(const CString& name, const StandInClassRecord::Maker& make)
    {
        m_previous.emplace_back(name, ClassRegistry::FromName(name));
        m_records.push_back(std::make_unique<StandInClassRecord>(name, make));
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
