// ResultMemo: results of a deterministic computation kept by the stored records of its inputs.
#pragma once

#include "CArchive.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QHash>

#include <cstdint>

class CString;
class MExpression;

// The inputs of one computation as the bytes of their records. An expression's record (WriteExpression)
// holds every field that a computation reads of it, so two expressions with equal records give equal
// results; layout caches are left out, and they only ever hold what the fields give.
class MemoKey
{
public:
    MemoKey();
    MemoKey(const MemoKey&) = delete;
    MemoKey& operator=(const MemoKey&) = delete;

    MemoKey& Add(const MExpression& e);
    MemoKey& Add(int32_t value);
    MemoKey& Add(double value);
    MemoKey& Add(const CString& text);
    // The key; nothing may be added afterwards.
    const QByteArray& Bytes();

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    CArchive m_archive;
};

// Kept results by key, at most capacity of them: a full memo starts again empty, which only costs speed.
template <class Result>
class ResultMemo
{
public:
    explicit ResultMemo(int capacity) : m_capacity(capacity) {}

    const Result* Find(const QByteArray& key) const
    {
        const auto it = m_kept.constFind(key);
        return it == m_kept.constEnd() ? nullptr : &it.value();
    }
    void Keep(const QByteArray& key, const Result& result)
    {
        if (m_kept.size() >= m_capacity)
            m_kept.clear();
        m_kept.insert(key, result);
    }

private:
    int m_capacity;
    QHash<QByteArray, Result> m_kept;
};
