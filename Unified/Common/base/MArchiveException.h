// MArchiveException: one kind per broken rule of the archive stream.
#pragma once

#include "MException.h"

class MArchiveException : public MException
{
public:
    MArchiveException(const MArchiveException& other) = default;
    void raise() const override { throw *this; }
    MArchiveException* clone() const override { return new MArchiveException(*this); }

protected:
    explicit MArchiveException(const char* sourceText)
        : MException(sourceText)
    {
    }
};

M_DECLARE_EXCEPTION(MArchiveWrongMode, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveMapFull, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveNullClass, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveInvalidSchema, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveUnknownSchema, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveUnexpectedTagType, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveUnknownClass, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveInvalidIndex, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveBadIndex, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveCreateObjectFailed, MArchiveException)
// A count, length or nesting read from the stream that the data cannot hold.
M_DECLARE_EXCEPTION(MArchiveCorruptData, MArchiveException)
