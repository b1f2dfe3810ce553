// Test helper: stands in for the row class of printable items, registered under its class name.
#pragma once

#include "CArchive.h"
#include "CObject.h"
#include "CRuntimeClass.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Its record is a counted list of int32 values.
class FakeRow : public CObject
{
public:
    FakeRow() = default;
    FakeRow(std::initializer_list<int32_t> v)
        : values(v)
    {
    }
    static CObject* Create() { return new FakeRow; }
    CRuntimeClass* GetRuntimeClass() const override { return &record; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteInt32(int32_t(values.size()));
            for (int32_t v : values)
                ar.WriteInt32(v);
            return;
        }
        const int32_t n = ar.ReadInt32();
        ar.CheckElementCount(n, 4);
        for (int32_t i = 0; i < n; ++i)
            values.push_back(ar.ReadInt32());
    }
    std::vector<int32_t> values;
    static inline CRuntimeClass record{"MMathList", "CObject", &FakeRow::Create, 1};
};
