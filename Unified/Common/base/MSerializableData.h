// MSerializableData: one named, typed value of a keyed list, and the archive form of one datum.
#pragma once

#include "CObject.h"
#include "CString.h"

#include <cstdint>

class CArchive;

// Type codes of a datum; 0 marks a datum whose value was taken or destroyed.
enum MSerializableDataType : int32_t {
    DatumEmpty = 0,
    DatumInt = 12001,
    DatumString = 12002,
    DatumDouble = 12003,
    DatumRect = 12004,
    DatumSize = 12005,
    DatumBuffer = 12006,
    DatumObject = 12007,
    DatumDateTime = 12008,
    DatumLongLong = 12009,
    DatumLong = 12010,
    DatumPoint = 12011,
    DatumBool = 12012
};

// The value lives in separate storage whose kind follows the type code: int32_t (INT, LONG),
// CString, double, CRect, CPoint (SIZE as {width, height}, POINT), QBuffer*, CObject*, QDateTime,
// int64_t (LONG LONG), bool. The datum has no class record of its own and is written only by its list.
class MSerializableData : public CObject
{
public:
    MSerializableData() = default;
    // Takes over value, which must have been made with new as the kind of the type code.
    MSerializableData(int32_t type, CString name, void* value, bool ownsValue);
    ~MSerializableData() override;
    MSerializableData(const MSerializableData&) = delete;
    MSerializableData& operator=(const MSerializableData&) = delete;

    int32_t GetType() const { return m_type; }
    const CString& GetName() const { return m_name; }
    bool OwnsValue() const { return m_ownsValue != 0; }
    bool Matches(int32_t type, const CString& name) const { return m_type == type && m_name == name; }

    // The value's storage, null for an empty datum; the caller asks for the kind of GetType().
    template <typename T>
    T* Value() const
    {
        return static_cast<T*>(m_value);
    }

    // Hands the value to the caller and leaves the datum empty.
    void* TakeValue();
    // Destroys the value when owned and leaves the datum empty.
    void Clear();

    // Frees a value of the type's kind; an object that is a CObList loses its elements first.
    static void DestroyValue(int32_t type, void* value);

private:
    int32_t m_type = DatumEmpty;
    int32_t m_ownsValue = 1;
    CString m_name;
    void* m_value = nullptr;
};

// "INT", "STRING", ... for the twelve codes; "Unknown (0)" and "Unknown (%i)" otherwise.
CString datumTypeName(int32_t type);

// Writes the datum header and value; false (nothing written) for a loading archive, an empty datum
// or a type outside the table.
bool storeSerializableDatum(const MSerializableData& datum, CArchive& ar);
// A new datum, or null for a datum of another version (only its version consumed) or of an unknown
// type (skipped by its length). Damaged or truncated data throw MArchiveCorruptData.
MSerializableData* loadSerializableDatum(CArchive& ar);
