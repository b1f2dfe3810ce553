// ResultMemo: results of a deterministic computation kept by an encoding of its inputs.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>

#include <cstdint>
#include <vector>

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

// Every memo is listed with the thread it is made on, so that one call forgets them all; a memo is made
// and destroyed on one thread. Its name lets a test find it among the thread's memos.
class ResultMemoBase
{
public:
    explicit ResultMemoBase(const char* name);
    virtual ~ResultMemoBase();
    ResultMemoBase(const ResultMemoBase&) = delete;
    ResultMemoBase& operator=(const ResultMemoBase&) = delete;
    virtual void Forget() = 0;
    // The entries held now.
    virtual int Size() const = 0;
    const char* Name() const { return m_name; }

protected:
    // Counts an answer handed out, for CountResultMemoAnswers.
    static void CountAnswer();

private:
    const char* m_name;
};

// Empties every result memo of this thread. Each run of a set's generation starts and ends with it, so a
// set keeps nothing for the next; a benchmark that makes the same inputs again and again calls it to
// measure the computations, not the look-ups.
void ForgetResultMemos();
// The answers this thread's memos have handed out so far: a test tells by it that a memo answered.
int64_t CountResultMemoAnswers();
// The entries this thread's memos hold now: those of the memos of that name, or of every memo when the
// name is null. A memo not yet used on this thread holds none.
int CountResultMemoEntries(const char* name = nullptr);

// Kept results by key, at most capacity of them: a full memo drops its oldest entry for each new one,
// so that no single computation pays for emptying it. A memo of capacity 0, or an unusable key, keeps
// nothing and finds nothing: the computation is simply made. Every memo made of these is listed, with
// its key and its size, among the simplifier's caches (algebra/PassMemo.h).
template <class Result>
class ResultMemo final : public ResultMemoBase
{
public:
    explicit ResultMemo(int capacity, const char* name = "")
        : ResultMemoBase(name), m_capacity(capacity > 0 ? capacity : 0)
    {
    }

    const Result* Find(const MemoKey& key) const
    {
        if (!key.IsUsable() || m_kept.isEmpty())
            return nullptr;
        const auto it = m_kept.constFind(key.Bytes());
        if (it == m_kept.constEnd())
            return nullptr;
        CountAnswer();
        return &it.value();
    }
    void Keep(const MemoKey& key, const Result& result)
    {
        if (!key.IsUsable() || m_capacity == 0)
            return;
        auto it = m_kept.find(key.Bytes());
        if (it != m_kept.end()) {
            it.value() = result;
            return;
        }
        if (m_order.size() < size_t(m_capacity)) {
            m_order.push_back(key.Bytes());
        } else {
            // The ring is full: the slot at m_next holds the oldest key.
            m_kept.remove(m_order[m_next]);
            m_order[m_next] = key.Bytes();
            m_next = (m_next + 1) % m_order.size();
        }
        m_kept.insert(key.Bytes(), result);
    }
    void Forget() override
    {
        m_kept.clear();
        m_order.clear();
        m_next = 0;
    }
    int Size() const override { return m_kept.size(); }

private:
    int m_capacity;
    QHash<QByteArray, Result> m_kept;
    // The keys in the order kept, a ring once full.
    std::vector<QByteArray> m_order;
    size_t m_next = 0;
};
