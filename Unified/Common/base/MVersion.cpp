// MVersion: a program version of up to four parts, printed as "%i.%02i".
#include "MVersion.h"

#include <cstdlib>
#include <limits>

namespace MVersionDetail {

// atoi without its undefined behaviour on numbers out of range: those are clamped.
int32_t PartValue(const char* text)
{
    // Base 10 keeps zero-padded parts decimal, so "08" gives 8. Text that does not start with a
    // number gives 0.
    const long value = std::strtol(text, nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

} // namespace MVersionDetail

MVersion::MVersion(int32_t major, int32_t minor, int32_t third, int32_t fourth)
    : m_parts{major, minor, third, fourth}
{
}

void MVersion::Set(int32_t major, int32_t minor, int32_t third, int32_t fourth)
{
    m_parts[0] = major;
    m_parts[1] = minor;
    m_parts[2] = third;
    m_parts[3] = fourth;
}

bool MVersion::Parse(CString text)
{
    if (text.IsEmpty())
        return false;
    // ".5" becomes "0.5", so that 5 lands in the second part and not in the first.
    if (text.GetAt(0) == '.')
        text.Insert(0, "0");
    CString tokens[4];
    int pos = 0;
    // Tokenize turns pos negative at the end of the text, which stops the loop early and leaves
    // the remaining tokens empty. Anything after a fourth part is ignored.
    for (int i = 0; i < 4 && pos >= 0; ++i)
        tokens[i] = text.Tokenize(".", pos);
    if (tokens[0].IsEmpty())
        return false;
    // The parts are written only after the checks above, so a failed Parse leaves the old version
    // intact.
    for (int i = 0; i < 4; ++i)
        m_parts[i] = tokens[i].IsEmpty() ? 0 : MVersionDetail::PartValue(tokens[i].GetString());
    return true;
}

CString MVersion::print(int32_t minimumParts) const
{
    int significant = m_parts[3] ? 4 : m_parts[2] ? 3 : m_parts[1] ? 2 : 1;
    // minimumParts can only lengthen the text. Version 1.2 gives "1.02" for 1 and "1.02.00" for 3;
    // a value above 4 ends in the error text.
    int parts = significant > minimumParts ? significant : minimumParts;
    CString text;
    switch (parts) {
    case 1:
        text.Format("%i", m_parts[0]);
        break;
    case 2:
        text.Format("%i.%02i", m_parts[0], m_parts[1]);
        break;
    case 3:
        text.Format("%i.%02i.%02i", m_parts[0], m_parts[1], m_parts[2]);
        break;
    case 4:
        text.Format("%i.%02i.%02i.%02i", m_parts[0], m_parts[1], m_parts[2], m_parts[3]);
        break;
    default:
        text.Format("Error MVersion::print(%i) (%i, %i, %i, %i)", minimumParts, m_parts[0], m_parts[1],
                    m_parts[2], m_parts[3]);
        break;
    }
    return text;
}

bool MVersion::IsZero() const
{
    return !m_parts[0] && !m_parts[1] && !m_parts[2] && !m_parts[3];
}

int MVersion::Compare(const MVersion& other) const
{
    // The first differing part decides, and parts compare as numbers: 1.10 ranks above 1.9 because
    // 10 exceeds 9.
    for (int i = 0; i < 4; ++i) {
        if (m_parts[i] != other.m_parts[i])
            return m_parts[i] < other.m_parts[i] ? -1 : 1;
    }
    return 0;
}

bool MVersion::operator>(const MVersion& other) const { return Compare(other) > 0; }
bool MVersion::operator>=(const MVersion& other) const { return Compare(other) >= 0; }
bool MVersion::operator<=(const MVersion& other) const { return Compare(other) <= 0; }
