// MVersion: a program version of up to four parts, printed as "%i.%02i".
#pragma once

#include "CString.h"

#include <cstdint>

// Holds four integer parts, most significant first, all zero by default. Set and a successful
// Parse replace all four, print turns them back into text, and the comparison operators rank two
// versions through the private Compare.
class MVersion
{
public:
    MVersion(int32_t major = 0, int32_t minor = 0, int32_t third = 0, int32_t fourth = 0);

    void Set(int32_t major, int32_t minor, int32_t third, int32_t fourth);
    bool Parse(CString text);
    CString print(int32_t minimumParts) const;
    bool IsZero() const;

    bool operator>(const MVersion& other) const;
    bool operator>=(const MVersion& other) const;
    bool operator<=(const MVersion& other) const;

    int32_t Major() const { return m_parts[0]; }
    int32_t Minor() const { return m_parts[1]; }
    int32_t Third() const { return m_parts[2]; }
    int32_t Fourth() const { return m_parts[3]; }

private:
    int Compare(const MVersion& other) const;

    int32_t m_parts[4];
};
