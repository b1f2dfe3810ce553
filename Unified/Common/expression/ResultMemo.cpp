// ResultMemo: the encoding of the keys.
#include "ResultMemo.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MVariableList.h"

#include "CString.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Made on the first memo's construction, so destroyed after the thread's last memo.
std::vector<ResultMemoBase*>& ThreadMemos()
{
    // Each thread has its own list, so adding, removing and walking it need no lock. A memo
    // destroyed on another thread would search that thread's list and leave a dangling pointer in
    // this one.
    thread_local std::vector<ResultMemoBase*> memos;
    return memos;
}

// Only ever grows: ForgetResultMemos leaves it alone, so a test has to compare the count before
// and after.
thread_local int64_t t_answers = 0;

} // namespace

ResultMemoBase::ResultMemoBase(const char* name)
    : m_name(name)
{
    ThreadMemos().push_back(this);
}

ResultMemoBase::~ResultMemoBase()
{
    std::vector<ResultMemoBase*>& memos = ThreadMemos();
    memos.erase(std::remove(memos.begin(), memos.end(), this), memos.end());
}

void ResultMemoBase::CountAnswer()
{
    ++t_answers;
}

void ForgetResultMemos()
{
    // Forgotten memos stay listed and can be filled again; only destruction takes one off the
    // list.
    for (ResultMemoBase* memo : ThreadMemos())
        memo->Forget();
}

int64_t CountResultMemoAnswers()
{
    return t_answers;
}

int CountResultMemoEntries(const char* name)
{
    int entries = 0;
    for (const ResultMemoBase* memo : ThreadMemos()) {
        // Names are compared by their text, not by pointer, so memos that share a name are added
        // together.
        if (!name || std::strcmp(memo->Name(), name) == 0)
            entries += memo->Size();
    }
    return entries;
}

MemoKey& MemoKey::Add(const MExpression& e)
{
    if (m_usable) {
        if (m_bytes.capacity() == 0)
            m_bytes.reserve(512);
        AddNode(e);
    }
    return *this;
}

// Must refuse exactly what AddNode refuses. A condition added to one and not the other would make
// this answer disagree with IsUsable of the written key.
bool MemoKey::CanHold(const MExpression& node)
{
    // The refusals of AddNode, in its order.
    if (node.HasPayloadObject() || node.IsLayoutCached())
        return false;
    if (node.GetNodeType() == NodeTerm) {
        const MTerm& term = node.GetTerm();
        if (term.IsLayoutValid())
            return false;
        const MVariableList& variables = term.GetVariables();
        for (int i = 0; i < variables.GetCount(); ++i) {
            if (variables.EntryAt(i).HasSubscript())
                return false;
        }
    }
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        const MExpression* child = node.GetChild(i);
        if (!child || !CanHold(*child))
            return false;
    }
    return true;
}

MemoKey& MemoKey::Add(int32_t value)
{
    Put(value);
    return *this;
}

MemoKey& MemoKey::Add(double value)
{
    // Keys compare bytes, not numbers, so 0.0 and -0.0 make different keys.
    Put(value);
    return *this;
}

MemoKey& MemoKey::Add(const CString& text)
{
    // The length goes first so that neighbouring texts cannot run together: without it "ab", "c"
    // and "a", "bc" would give the same bytes.
    Put(int32_t(text.GetLength()));
    m_bytes.append(text.GetString(), text.GetLength());
    return *this;
}

void MemoKey::AddNode(const MExpression& node)
{
    if (node.HasPayloadObject() || node.IsLayoutCached()) {
        // Nothing sets the flag back to true, so one refused tree spoils the key for good,
        // whatever is added later.
        m_usable = false;
        return;
    }
    // The child count, written before the children, fixes where each subtree ends, so trees of
    // different shape cannot give the same bytes.
    const int32_t own[] = {node.GetNodeType(), node.GetChildCount(),  node.GetFractionStyle(), node.GetProductStyle(),
                           node.GetTermStyle(), node.GetJuxtaposeStyle(), node.GetAngleUnit(), node.GetState()};
    Put(own);
    if (node.GetNodeType() == NodeTerm) {
        // Only a leaf's term is read: every reader of a term asks first for a leaf, and an assignment
        // leaves the term of any other node as it was.
        const MTerm& term = node.GetTerm();
        const MNumber& c = term.Coefficient();
        const MVariableList& variables = term.GetVariables();
        if (term.IsLayoutValid()) {
            m_usable = false;
            return;
        }
        const int32_t fields[] = {term.GetState(),  c.GetKind(),          c.RawNumerator(),    c.RawDenominator(),
                                  c.RawInteger(),   c.IsImaginary() ? 1 : 0, variables.GetCount(),
                                  variables.IsNormalised() ? 1 : 0};
        // The variable count comes before the entries for the same reason as the child count: it
        // marks where the list ends.
        Put(fields);
        Put(c.RawValue());
        for (int i = 0; i < variables.GetCount(); ++i) {
            const MVariableEntry& entry = variables.EntryAt(i);
            if (entry.HasSubscript()) {
                m_usable = false;
                return;
            }
            Put(int32_t(entry.GetCode()));
            Put(entry.GetExponent());
        }
    }
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        const MExpression* child = node.GetChild(i);
        if (!child) {
            m_usable = false;
            return;
        }
        AddNode(*child);
        // The bytes are left half written here, which does no harm because Find and Keep test
        // IsUsable before reading them.
        if (!m_usable)
            return;
    }
}
