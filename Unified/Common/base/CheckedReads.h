// CheckedReads: archive reads that refuse a record cut short instead of reading zeros past its end.
#pragma once

#include "CString.h"

#include <cstdint>

class CArchive;

// Throw MArchiveCorruptData when fewer bytes than the field needs are left.
void RequireBytes(CArchive& ar, int64_t bytes);
int32_t ReadCheckedInt32(CArchive& ar);
int64_t ReadCheckedInt64(CArchive& ar);
double ReadCheckedDouble(CArchive& ar);
int8_t ReadCheckedInt8(CArchive& ar);
// The archive's string form; a length beyond the data throws, bytes that are not UTF-8 are repaired.
CString ReadCheckedString(CArchive& ar);
