// ResultMemo: the keys, written through one archive into one byte array.
#include "ResultMemo.h"

#include "MExpression.h"

#include "CString.h"

// Builds a lookup key by writing each input through one archive into a byte array; the buffer must
// be open before the archive is made on it, and Bytes closes both before it returns the array.
MemoKey::MemoKey()
    : m_buffer(&m_bytes)
    , m_archive((m_buffer.open(QIODevice::WriteOnly), &m_buffer), ArchiveStore)
{
}

MemoKey& MemoKey::Add(const MExpression& e)
{
    WriteExpression(m_archive, e);
    return *this;
}

MemoKey& MemoKey::Add(int32_t value)
{
    m_archive.WriteInt32(value);
    return *this;
}

MemoKey& MemoKey::Add(double value)
{
    m_archive.WriteDouble(value);
    return *this;
}

MemoKey& MemoKey::Add(const CString& text)
{
    m_archive.WriteString(text);
    return *this;
}

const QByteArray& MemoKey::Bytes()
{
    m_archive.Close();
    m_buffer.close();
    return m_bytes;
}
