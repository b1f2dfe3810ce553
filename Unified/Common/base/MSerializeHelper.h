// MSerializeHelper: the keyed list of typed values through which growing records store their fields.
#pragma once

#include "CObList.h"
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "MSerializableData.h"

#include <cstdint>

class CArchive;
class QBuffer;
class QDateTime;

// An ordered list of owned MSerializableData. Adding appends and never replaces; a lookup finds the
// first datum of the wanted type and name. Fields a reader does not ask for, or does not know, are
// ignored, so records can gain and drop fields between versions.
class MSerializeHelper : public CObList
{
public:
    MSerializeHelper() = default;
    ~MSerializeHelper() override;

    void addInt(CString name, int32_t value);
    void addString(CString name, const CString& value);
    void addRect(CString name, const CRect& value);
    void addSize(CString name, int32_t width, int32_t height);
    void addDateTime(CString name, const QDateTime& value);
    void addBool(CString name, bool value);
    // The list owns the buffer either way; with copy set it keeps a copy and the caller keeps buffer.
    void addBuffer(CString name, QBuffer* buffer, bool copy);
    // With clone set the list keeps a deep copy (CloneViaArchive); owns decides whether the datum
    // deletes what it holds.
    void addObject(CString name, CObject* object, bool clone, bool owns);

    // True with the value copied out; false with the output untouched when no such datum exists.
    bool getInt(const CString& name, int32_t& value) const;
    bool getString(const CString& name, CString& value) const;
    bool getRect(const CString& name, CRect& value) const;
    // The size's width in x and its height in y.
    bool getSize(const CString& name, CPoint& value) const;
    bool getDateTime(const CString& name, QDateTime& value) const;
    bool getBool(const CString& name, bool& value) const;
    // With take set the datum hands over what it holds and is emptied (a list that is read, taken
    // from and discarded); otherwise the caller gets a copy to own. Null when there is none.
    QBuffer* getBuffer(const CString& name, bool take);
    CObject* getObject(const CString& name, bool take);

    // False, writing nothing, for a loading archive.
    bool store(CArchive& ar) const;
    // False, reading nothing, for a storing archive; false with the list empty on a list version
    // other than 1. Damaged or truncated data throw MArchiveCorruptData and leave the list empty.
    bool load(CArchive& ar);
    void removeAll();

    MSerializableData* GetDatum(POSITION pos) const { return static_cast<MSerializableData*>(GetAt(pos)); }

private:
    MSerializableData* FindDatum(int32_t type, const CString& name) const;
    // The first matching datum that holds a value.
    MSerializableData* FindHolding(int32_t type, const CString& name) const;
    void Add(int32_t type, CString name, void* value, bool owns);
};
