// ResultMemo: results of a deterministic computation kept by an encoding of its inputs.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>

#include <cstdint>

class CString;
class MExpression;

// The inputs of one computation as bytes. An expression is written node by node with every field a
// computation can read of it (type, child count, styles, angle unit, state, and a leaf's whole term with
// its number's raw fields and its variables), so two expressions with equal bytes give equal results.
// Trees holding what the bytes leave out (payload objects, subscripts, cached layouts, missing children)
// make the key unusable, and such a computation is simply not kept.
class MemoKey
{
public:
    // Nothing is allocated until the first tree is added: a key made and not used costs nothing.
    MemoKey() = default;
    MemoKey& Add(const MExpression& e);
    // Whether a key holding the tree would be usable, found without writing it.
    static bool CanHold(const MExpression& e);
    MemoKey& Add(int32_t value);
    MemoKey& Add(double value);
    MemoKey& Add(const CString& text);
    bool IsUsable() const { return m_usable; }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    void AddNode(const MExpression& node);
    template <class T>
    void Put(const T& value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), int(sizeof value));
    }

    QByteArray m_bytes;
    bool m_usable = true;
};

// Kept results by key, at most capacity of them: a full memo starts again empty, which only costs speed.
// An unusable key finds nothing and keeps nothing. Every memo made of these is listed, with its key and
// its size, among the simplifier's caches (algebra/PassMemo.h).
template <class Result>
class ResultMemo
{
public:
    explicit ResultMemo(int capacity) : m_capacity(capacity) {}

    const Result* Find(const MemoKey& key) const
    {
        if (!key.IsUsable())
            return nullptr;
        const auto it = m_kept.constFind(key.Bytes());
        return it == m_kept.constEnd() ? nullptr : &it.value();
    }
    void Keep(const MemoKey& key, const Result& result)
    {
        if (!key.IsUsable())
            return;
        if (m_kept.size() >= m_capacity)
            m_kept.clear();
        m_kept.insert(key.Bytes(), result);
    }
    void Forget() { m_kept.clear(); }

private:
    int m_capacity;
    QHash<QByteArray, Result> m_kept;
};
