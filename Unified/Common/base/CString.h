// CString: the data model's 8-bit string, holding UTF-8 text.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

#include <cstdarg>
#include <cstdint>

// Declares a byte string that keeps its length and capacity beside the buffer, with searching,
// slicing, editing in place, formatting and archive storage built on them. Positions and lengths
// are in bytes, not characters. The private helpers grow, append to and set one buffer, which the
// read accessors expose directly. Free operators and a hash let the strings be compared, joined
// and used as QHash keys, as the class registry does.
class CArchive;

// Classifies the byte at start: 0 for ASCII, the length of a well-formed
// multi-byte sequence, or -1 for a broken one.
int Utf8SequenceLength(const unsigned char* bytes, int start, int end);

// A growable NUL-terminated byte buffer; empty strings share one static byte.
class CString
{
public:
    CString();
    CString(const CString& other);
    // Being noexcept lets standard containers move strings when they reallocate, instead of
    // copying them.
    CString(CString&& other) noexcept;
    CString(char c);
    CString(const char* s);
    CString(const char* s, int n);
    CString(const QString& s);
    virtual ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;

    virtual void Serialize(CArchive& ar);

    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    int GetCapacity() const { return m_capacity; }
    bool IsLocked() const { return m_locked; }
    char GetAt(int i) const;
    const char* GetString() const { return m_buffer; }
    // The pointer is the live buffer, not a copy, so it must not be kept across a change to the
    // string or its destruction.
    operator const char*() const { return m_buffer; }

    int CompareNoCase(const char* s) const;
    int Find(const char* s, int start = 0) const;
    int FindNoCase(const char* s, int start = 0) const;
    int FindChar(char c, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const char* set) const;
    bool StartsWith(const char* s) const;
    bool EndsWith(const char* s) const;
    CString Mid(int start, int count) const;
    CString Mid(int start) const;
    CString Left(int n) const;
    CString Right(int n) const;
    // The method is const and keeps no place of its own; pos carries the position from one call to
    // the next.
    CString Tokenize(const char* delims, int& pos) const;
    QString ToQString() const;
    QString ToQStringWithCodec(const char* codecName) const;

    CString& operator+=(const CString& s);
    CString& operator+=(const char* s);
    CString& operator+=(char c);

    void SetAt(int i, char c);
    int Insert(int i, const char* s);
    int Insert(int i, char c);
    int Delete(int i, int count = 1);
    int Replace(const char* oldText, const char* newText);
    int ReplaceNoCase(const char* oldText, const char* newText);
    int Replace(char oldChar, char newChar);
    int Remove(char c);
    void TrimLeft(char c);
    void Trim(char c);
    void TrimLeft(const char* set);
    void TrimRight(const char* set);
    void Trim(const char* set);
    void MakeUpper();
    void MakeLower();

    // The implicit this counts as argument 1, so the format is 2 and the checked values start at
    // 3. Implicit conversion does not apply to variadic arguments, so pass a CString for %s as
    // GetString().
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    char* GetBuffer(int n);
    // Writing through the pointer from GetBuffer cannot update m_length, so call this afterwards;
    // -1 cannot be a length and means none was given.
    void ReleaseBuffer(int n = -1);

    bool IsValidUtf8() const;
    bool NeedsLegacyRepair() const;
    bool RepairLegacyEncoding();

private:
    // Capacity 0 marks the buffer as the common static byte, which must be neither written nor
    // freed.
    bool IsShared() const { return m_capacity == 0; }
    void Grow(int needed);
    void Append(const char* s, int n);
    void SetContent(const char* s, int n);
    int ReplaceWith(const char* oldText, const char* newText, bool noCase);

    int32_t m_capacity = 0;
    int32_t m_length = 0;
    bool m_locked = false;
    // Has no default initialiser, unlike the other fields, so each constructor must set it.
    char* m_buffer;
};

bool operator==(const CString& a, const CString& b);
// The const char* forms match exactly; without them, comparing with a literal would be ambiguous
// with built-in pointer comparison.
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

// Strings equal under operator== must hash alike, or QHash lookups miss them.
uint qHash(const CString& s, uint seed = 0);
