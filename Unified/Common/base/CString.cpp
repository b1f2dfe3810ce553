// CString: the data model's 8-bit string, holding UTF-8 text.
#include "CString.h"

#include "CArchive.h"

#include <QtCore/QByteArray>
#include <QtCore/QTextCodec>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Never written: every empty string points here.
char g_sharedEmpty[1] = {0};

// A null pointer counts as an empty string, so callers can measure an argument without testing it
// first.
int ByteLength(const char* s)
{
    return s ? static_cast<int>(std::strlen(s)) : 0;
}

bool InSet(char c, const char* set)
{
    // strchr also matches the terminator of set, so without the first test a zero byte would
    // belong to every set.
    return c != 0 && std::strchr(set, c) != nullptr;
}

} // namespace

// ---------------------------------------------------------------- construction

CString::CString()
    : m_buffer(g_sharedEmpty)
{
}

CString::CString(const CString& other)
    : m_buffer(g_sharedEmpty)
{
    // Even an empty source leads to a block of its own here, because one byte is more than the
    // capacity of 0 that goes with the shared buffer.
    Grow(other.m_length + 1);
    std::memcpy(m_buffer, other.m_buffer, size_t(other.m_length) + 1);
    m_length = other.m_length;
}

CString::CString(CString&& other) noexcept
    : m_capacity(other.m_capacity)
    , m_length(other.m_length)
    , m_locked(other.m_locked)
    , m_buffer(other.m_buffer)
{
    // The source returns to the shared empty buffer, so its destructor does not free the block
    // that now belongs here.
    other.m_capacity = 0;
    other.m_length = 0;
    other.m_locked = false;
    other.m_buffer = g_sharedEmpty;
}

CString::CString(char c)
    : m_buffer(g_sharedEmpty)
{
    if (c != 0)
        SetContent(&c, 1);
}

CString::CString(const char* s)
    : m_buffer(g_sharedEmpty)
{
    int n = ByteLength(s);
    if (n > 0)
        SetContent(s, n);
}

CString::CString(const char* s, int n)
    : m_buffer(g_sharedEmpty)
{
    if (!s || n <= 0)
        return;
    // Copying ends at n bytes or at the first zero byte, so the source needs no terminator if it
    // holds n bytes.
    int copied = 0;
    while (copied < n && s[copied] != 0)
        ++copied;
    if (copied > 0)
        SetContent(s, copied);
}

CString::CString(const QString& s)
    : m_buffer(g_sharedEmpty)
{
    QByteArray bytes = s.toUtf8();
    if (!bytes.isEmpty())
        SetContent(bytes.constData(), bytes.size());
}

CString::~CString()
{
    if (!IsShared())
        delete[] m_buffer;
}

CString& CString::operator=(const CString& other)
{
    // Two strings on the shared buffer are both empty, so there is nothing to copy and no block to
    // allocate.
    if (this == &other || (IsShared() && other.IsShared()))
        return *this;
    m_locked = false;
    Grow(other.m_length + 1);
    std::memmove(m_buffer, other.m_buffer, size_t(other.m_length) + 1);
    m_length = other.m_length;
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this == &other)
        return *this;
    m_locked = false;
    // The larger block is kept. If other has it, the block changes hands and other becomes empty;
    // if not, the text is copied into the block already held and other keeps its text. A
    // moved-from string is therefore not always empty. When both are on the shared buffer, nothing
    // needs doing.
    if (m_capacity < other.m_capacity) {
        if (!IsShared())
            delete[] m_buffer;
        m_buffer = other.m_buffer;
        m_capacity = other.m_capacity;
        m_length = other.m_length;
        other.m_buffer = g_sharedEmpty;
        other.m_capacity = 0;
        other.m_length = 0;
        other.m_locked = false;
    } else if (!IsShared()) {
        std::memcpy(m_buffer, other.m_buffer, size_t(other.m_length) + 1);
        m_length = other.m_length;
    }
    return *this;
}

// ---------------------------------------------------------------- archiving

void CString::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar.WriteString(*this);
    else
        ar.ReadString(*this);
}

// ---------------------------------------------------------------- storage

void CString::Grow(int needed)
{
    // needed includes the terminator. The block grows to exactly that size, without spare room,
    // and is never made smaller here. Pointers into the old block are invalid after growth.
    if (m_capacity >= needed)
        return;
    char* block = new char[size_t(needed)];
    if (IsShared()) {
        block[0] = 0;
    } else {
        std::memcpy(block, m_buffer, size_t(std::min(m_capacity, needed)));
        delete[] m_buffer;
    }
    m_buffer = block;
    m_capacity = needed;
}

// n leaves out the terminator. If n + 1 exceeds the capacity, s must not point into this buffer,
// because Grow frees the old block before the copy.
void CString::SetContent(const char* s, int n)
{
    Grow(n + 1);
    std::memmove(m_buffer, s, size_t(n));
    m_buffer[n] = 0;
    m_length = n;
}

void CString::Append(const char* s, int n)
{
    if (n <= 0)
        return;
    // Appending "ab" in a 3-byte block to itself needs 2 + 2 + 1 = 5 bytes. Grow then frees the
    // block s points into, so the bytes must come from the copy. Without growth, memmove copes
    // with any overlap.
    if (m_capacity < m_length + n + 1) {
        // The source may live inside this buffer.
        CString keep(s, n);
        Grow(m_length + n + 1);
        std::memcpy(m_buffer + m_length, keep.m_buffer, size_t(n));
    } else {
        std::memmove(m_buffer + m_length, s, size_t(n));
    }
    m_length += n;
    m_buffer[m_length] = 0;
}

// ---------------------------------------------------------------- queries

char CString::GetAt(int i) const
{
    // An index equal to the length is accepted and yields the terminator.
    if (i < 0 || i > m_length)
        return 0;
    return m_buffer[i];
}

int CString::CompareNoCase(const char* s) const
{
    // qstricmp accepts a null s and ranks it below any string, even an empty one.
    return qstricmp(m_buffer, s);
}

int CString::Find(const char* s, int start) const
{
    if (start < 0 || start > m_length || !s)
        return -1;
    // Empty search text is found at start itself, even when start is the end of the string.
    if (*s == 0)
        return start;
    // The result counts from the beginning of the string, not from start.
    const char* hit = std::strstr(m_buffer + start, s);
    return hit ? int(hit - m_buffer) : -1;
}

int CString::FindNoCase(const char* s, int start) const
{
    if (start < 0 || start > m_length || !s)
        return -1;
    int n = ByteLength(s);
    if (n == 0)
        return start;
    // The bound keeps the comparison inside the text: with length 5 and n 2, the last index tried
    // is 3.
    for (int i = start; i + n <= m_length; ++i) {
        if (qstrnicmp(m_buffer + i, s, uint(n)) == 0)
            return i;
    }
    return -1;
}

int CString::FindChar(char c, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    for (int i = start; i < m_length; ++i) {
        if (m_buffer[i] == c)
            return i;
    }
    return -1;
}

int CString::ReverseFind(char c) const
{
    for (int i = m_length - 1; i >= 0; --i) {
        if (m_buffer[i] == c)
            return i;
    }
    return -1;
}

int CString::FindOneOf(const char* set) const
{
    if (!set)
        return -1;
    for (int i = 0; i < m_length; ++i) {
        if (InSet(m_buffer[i], set))
            return i;
    }
    return -1;
}

bool CString::StartsWith(const char* s) const
{
    if (!s)
        return false;
    int n = ByteLength(s);
    return n <= m_length && std::memcmp(m_buffer, s, size_t(n)) == 0;
}

bool CString::EndsWith(const char* s) const
{
    if (!s)
        return false;
    int n = ByteLength(s);
    // The length test must come first, or the address for a longer s would lie before the buffer.
    return n <= m_length && std::memcmp(m_buffer + m_length - n, s, size_t(n)) == 0;
}

CString CString::Mid(int start, int count) const
{
    start = std::max(start, 0);
    count = std::max(count, 0);
    if (start >= m_length || count == 0)
        return CString();
    // Comparing with the remaining length avoids adding start and count, which could overflow:
    // Mid(2, INT_MAX) on "abcd" gets count 2.
    count = std::min(count, m_length - start);
    return CString(m_buffer + start, count);
}

CString CString::Mid(int start) const
{
    // A negative start counts as 0, so Mid(-3) returns the whole string.
    return Mid(start, m_length - std::max(start, 0));
}

CString CString::Left(int n) const
{
    n = std::clamp(n, 0, m_length);
    return CString(m_buffer, n);
}

CString CString::Right(int n) const
{
    n = std::clamp(n, 0, m_length);
    return CString(m_buffer + m_length - n, n);
}

// Start with pos at 0 and pass it back unchanged. It turns -1 along with the last token, so use
// the token before testing pos: "a,b" split at "," gives "a" with pos 2, then "b" with pos -1.
// Runs of delimiters act as one, but "a,," still ends with an empty token.
CString CString::Tokenize(const char* delims, int& pos) const
{
    if (pos < 0 || pos > m_length) {
        pos = -1;
        return CString();
    }
    const char* set = delims ? delims : "";
    while (pos < m_length && InSet(m_buffer[pos], set))
        ++pos;
    int begin = pos;
    while (pos < m_length && !InSet(m_buffer[pos], set))
        ++pos;
    CString token(m_buffer + begin, pos - begin);
    ++pos;
    if (pos >= m_length)
        pos = -1;
    return token;
}

QString CString::ToQString() const
{
    return QString::fromUtf8(m_buffer, m_length);
}

QString CString::ToQStringWithCodec(const char* codecName) const
{
    QTextCodec* codec = nullptr;
    // A missing or unknown codec name falls through to the locale's codec.
    if (codecName && *codecName)
        codec = QTextCodec::codecForName(codecName);
    if (!codec)
        codec = QTextCodec::codecForLocale();
    return codec->toUnicode(m_buffer, ByteLength(m_buffer));
}

// ---------------------------------------------------------------- changes in place

CString& CString::operator+=(const CString& s)
{
    Append(s.m_buffer, s.m_length);
    return *this;
}

CString& CString::operator+=(const char* s)
{
    Append(s, ByteLength(s));
    return *this;
}

CString& CString::operator+=(char c)
{
    if (c != 0)
        Append(&c, 1);
    return *this;
}

void CString::SetAt(int i, char c)
{
    // The terminator cannot be overwritten, and an empty string ignores the call. Writing a zero
    // byte inside the text cuts it there.
    if (i < 0 || i >= m_length)
        return;
    m_buffer[i] = c;
    if (c == 0)
        m_length = i;
}

int CString::Insert(int i, const char* s)
{
    i = std::clamp(i, 0, m_length);
    int n = ByteLength(s);
    if (n == 0)
        return m_length;
    // Tail and new text are copied before the string is cut, since s may point into this buffer.
    CString tail = Mid(i);
    CString inserted(s, n);
    m_length = i;
    m_buffer[i] = 0;
    // One growth to the final size spares both appends a reallocation: "xy" put at 1 in "abc"
    // needs 1 + 2 + 2 + 1 = 6 bytes.
    Grow(i + n + tail.m_length + 1);
    Append(inserted.m_buffer, n);
    Append(tail.m_buffer, tail.m_length);
    return m_length;
}

int CString::Insert(int i, char c)
{
    i = std::clamp(i, 0, m_length);
    // Inserting a zero byte cuts the string at i, so i is also the new length.
    if (c == 0) {
        if (!IsShared()) {
            m_buffer[i] = 0;
            m_length = i;
        }
        return i;
    }
    char text[2] = {c, 0};
    return Insert(i, text);
}

int CString::Delete(int i, int count)
{
    i = std::max(i, 0);
    if (i >= m_length || count <= 0)
        return m_length;
    count = std::min(count, m_length - i);
    // The extra byte carries the terminator along: Delete(1, 2) on "abcde" moves 5 - 1 - 2 + 1 = 3
    // bytes.
    std::memmove(m_buffer + i, m_buffer + i + count, size_t(m_length - i - count) + 1);
    m_length -= count;
    return m_length;
}

int CString::ReplaceWith(const char* oldText, const char* newText, bool noCase)
{
    int oldLength = ByteLength(oldText);
    if (oldLength == 0)
        return 0;
    auto find = [&](const CString& in, int from) {
        return noCase ? in.FindNoCase(oldText, from) : in.Find(oldText, from);
    };
    int count = 0;
    // This first pass counts the matches to size the buffer. It steps past each whole match, so
    // matches never overlap: "aaa" holds "aa" once.
    for (int at = find(*this, 0); at >= 0; at = find(*this, at + oldLength))
        ++count;
    if (count == 0)
        return 0;
    int newLength = ByteLength(newText);
    // Matches are read from a copy, because a longer replacement would overwrite text not yet
    // scanned.
    CString source(*this);
    // Replacing "-" by "--" in "a-b-c" asks for 5 + 2 * 1 + 1 = 8 bytes. A shorter replacement
    // causes no growth.
    Grow(m_length + count * (newLength - oldLength) + 1);
    int out = 0;
    int from = 0;
    for (int at = find(source, 0); at >= 0; at = find(source, from)) {
        std::memcpy(m_buffer + out, source.m_buffer + from, size_t(at - from));
        out += at - from;
        if (newLength > 0)
            std::memcpy(m_buffer + out, newText, size_t(newLength));
        out += newLength;
        from = at + oldLength;
    }
    std::memcpy(m_buffer + out, source.m_buffer + from, size_t(source.m_length - from));
    out += source.m_length - from;
    m_buffer[out] = 0;
    m_length = out;
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    return ReplaceWith(oldText, newText, false);
}

int CString::ReplaceNoCase(const char* oldText, const char* newText)
{
    return ReplaceWith(oldText, newText, true);
}

int CString::Replace(char oldChar, char newChar)
{
    int count = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] != oldChar)
            continue;
        ++count;
        // A zero newChar ends the string at the first match, yet later matches still count:
        // "a,b,c" becomes "a" and the result is 2.
        if (newChar == 0) {
            for (int j = i + 1; j < m_length; ++j)
                count += m_buffer[j] == oldChar ? 1 : 0;
            m_buffer[i] = 0;
            m_length = i;
            break;
        }
        m_buffer[i] = newChar;
    }
    return count;
}

int CString::Remove(char c)
{
    // out never passes i, so the kept bytes can be packed in place.
    int out = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] != c)
            m_buffer[out++] = m_buffer[i];
    }
    int removed = m_length - out;
    if (removed > 0) {
        m_buffer[out] = 0;
        m_length = out;
    }
    return removed;
}

void CString::TrimLeft(char c)
{
    if (c == 0)
        return;
    char set[2] = {c, 0};
    TrimLeft(set);
}

void CString::Trim(char c)
{
    if (c == 0)
        return;
    char set[2] = {c, 0};
    Trim(set);
}

void CString::TrimLeft(const char* set)
{
    if (!set || !*set)
        return;
    int n = 0;
    while (n < m_length && InSet(m_buffer[n], set))
        ++n;
    Delete(0, n);
}

void CString::TrimRight(const char* set)
{
    if (!set || !*set)
        return;
    int n = m_length;
    while (n > 0 && InSet(m_buffer[n - 1], set))
        --n;
    if (n < m_length) {
        m_buffer[n] = 0;
        m_length = n;
    }
}

void CString::Trim(const char* set)
{
    // The right end goes first, so TrimLeft has fewer bytes to move.
    TrimRight(set);
    TrimLeft(set);
}

// Only ASCII letters change. The bytes of multi-byte UTF-8 characters are all 0x80 or above and
// stay as they are.
void CString::MakeUpper()
{
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] >= 'a' && m_buffer[i] <= 'z')
            m_buffer[i] = char(m_buffer[i] - 'a' + 'A');
    }
}

void CString::MakeLower()
{
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] >= 'A' && m_buffer[i] <= 'Z')
            m_buffer[i] = char(m_buffer[i] - 'A' + 'a');
    }
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // Between GetBuffer and ReleaseBuffer the call does nothing, as growing could free the block
    // the caller is writing to.
    if (m_locked || !format)
        return;
    va_list probe;
    // A va_list can be walked only once, so the measuring pass uses a copy and leaves args for the
    // real one.
    va_copy(probe, args);
    int n = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    if (n < 0)
        return;
    if (n == 0) {
        if (!IsShared())
            m_buffer[0] = 0;
        m_length = 0;
        return;
    }
    Grow(n + 1);
    std::vsnprintf(m_buffer, size_t(n) + 1, format, args);
    m_length = n;
}

// Returns room for at least n characters and a terminator, with the present text kept. Call
// ReleaseBuffer after writing, because m_length stays at its old value until then; a second
// GetBuffer before that returns null.
char* CString::GetBuffer(int n)
{
    if (m_locked)
        return nullptr;
    // An empty string on the shared buffer gets at least 4 + 1 = 5 bytes, even for n = 0.
    if (IsShared())
        n = std::max(n, 4);
    Grow(std::max(n, m_length) + 1);
    m_locked = true;
    return m_buffer;
}

void CString::ReleaseBuffer(int n)
{
    if (!m_locked)
        return;
    m_locked = false;
    if (IsShared())
        return;
    // A terminator is placed at n, or in the last byte of the block when n is negative or too
    // large. The length is then measured, so an earlier zero byte written by the caller decides.
    if (n >= 0)
        m_buffer[std::min(n, m_capacity - 1)] = 0;
    else
        m_buffer[m_capacity - 1] = 0;
    m_length = ByteLength(m_buffer);
}

// ---------------------------------------------------------------- legacy encoding

int Utf8SequenceLength(const unsigned char* bytes, int start, int end)
{
    // The result is 0 for an ASCII byte or an empty range, -1 for a malformed or cut-off sequence,
    // and otherwise the sequence's length in bytes.
    int n = end - start;
    if (n <= 0)
        return 0;
    unsigned char b = bytes[start];
    if (b < 0x80)
        return 0;
    if (n == 1)
        return -1;
    int need;
    // The leading bits give the length: 0xC3 & 0xE0 is 0xC0, so two bytes are needed. A
    // continuation byte cannot come first.
    if ((b & 0xC0) == 0x80)
        return -1;
    else if ((b & 0xE0) == 0xC0)
        need = 2;
    else if ((b & 0xF0) == 0xE0)
        need = 3;
    else if ((b & 0xF8) == 0xF0)
        need = 4;
    else if ((b & 0xFC) == 0xF8)
        need = 5;
    else if ((b & 0xFE) == 0xFC)
        need = 6;
    else
        return -1;
    if (n < need)
        return -1;
    for (int k = 1; k < need; ++k) {
        if ((bytes[start + k] & 0xC0) != 0x80)
            return -1;
    }
    return need;
}

bool CString::IsValidUtf8() const
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_buffer);
    int i = 0;
    while (i < m_length) {
        int r = Utf8SequenceLength(bytes, i, m_length);
        if (r < 0)
            return false;
        // ASCII reports 0, so it must advance by one here or the loop would never end.
        i += r == 0 ? 1 : r;
    }
    return true;
}

// Pure ASCII reads the same either way, so only text with high bytes that fails as UTF-8
// qualifies.
bool CString::NeedsLegacyRepair() const
{
    bool high = false;
    for (int i = 0; i < m_length && !high; ++i)
        high = static_cast<unsigned char>(m_buffer[i]) >= 0x80;
    return high && !IsValidUtf8();
}

bool CString::RepairLegacyEncoding()
{
    if (!NeedsLegacyRepair())
        return false;
    // A lone 0xE9 is no valid UTF-8; read as Windows-1252 it is é and becomes 0xC3 0xA9, one byte
    // longer. A second call then finds valid text and returns false.
    QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    if (!codec)
        codec = QTextCodec::codecForLocale();
    QByteArray utf8 = codec->toUnicode(m_buffer, ByteLength(m_buffer)).toUtf8();
    SetContent(utf8.constData(), utf8.size());
    return true;
}

// ---------------------------------------------------------------- free operators

bool operator==(const CString& a, const CString& b)
{
    return a.GetLength() == b.GetLength()
        && std::memcmp(a.GetString(), b.GetString(), size_t(a.GetLength())) == 0;
}

bool operator==(const CString& a, const char* b)
{
    // A null b equals the empty string.
    return std::strcmp(a.GetString(), b ? b : "") == 0;
}

bool operator==(const char* a, const CString& b) { return b == a; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(b == a); }

CString operator+(const CString& a, const CString& b)
{
    CString r(a.GetString(), a.GetLength());
    r += b;
    return r;
}

CString operator+(const CString& a, const char* b)
{
    CString r(a.GetString(), a.GetLength());
    r += b;
    return r;
}

CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, char b)
{
    CString r(a.GetString(), a.GetLength());
    r += b;
    return r;
}

CString operator+(char a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

// fromRawData wraps the bytes without copying them, which is enough as the array lives only for
// this call. Equal strings get equal hashes for the same seed.
uint qHash(const CString& s, uint seed)
{
    return qHash(QByteArray::fromRawData(s.GetString(), int(std::strlen(s.GetString()))), seed);
}
