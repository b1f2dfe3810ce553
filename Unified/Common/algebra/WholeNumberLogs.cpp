// WholeNumberLogs: gathering the logarithms of whole numbers in a sum.
#include "WholeNumberLogs.h"

#include "MExpression.h"

#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// The products are written as int leaves.
constexpr int64_t ProductBound = std::numeric_limits<int>::max();

// k·log_b(n), with k a whole number other than 0 (a bare logarithm is k = 1) and n a whole number above
// 1: the sign and size of k, the base and n.
bool SignedWholeLog(const MExpression& term, int& sign, int64_t& multiple, const MExpression*& base,
                    int64_t& argument)
{
    const MExpression* log = &term;
    int k = 1;
    if (term.GetNodeType() == NodeProduct && term.GetChildCount() == 2 && term.GetChild(0) && term.GetChild(1)) {
        if (!term.GetChild(0)->GetIntegerConstant(k) || k == 0)
            return false;
        log = term.GetChild(1);
    }
    if (log->GetNodeType() != NodeLog || log->GetChildCount() != 2 || !log->GetChild(0) || !log->GetChild(1))
        return false;
    int n = 0;
    if (!log->GetChild(1)->GetIntegerConstant(n) || n < 2)
        return false;
    sign = k < 0 ? -1 : 1;
    multiple = k < 0 ? -int64_t(k) : int64_t(k);
    base = log->GetChild(0);
    argument = n;
    return true;
}

struct WholeLog
{
    int index;
    int sign;
    int64_t multiple;
    const MExpression* base;
    int64_t argument;
};

// The terms of one base and multiple and what they make: the reduced products added and taken away.
// False when the terms stay as they are.
bool Gather(const std::vector<WholeLog>& logs, int64_t& added, int64_t& takenAway)
{
    int plus = 0, minus = 0;
    added = takenAway = 1;
    for (const WholeLog& log : logs) {
        int64_t& product = log.sign > 0 ? added : takenAway;
        if (product > ProductBound / log.argument)
            return false;
        product *= log.argument;
        ++(log.sign > 0 ? plus : minus);
    }
    if (plus == 1 && minus == 1 && added % takenAway != 0 && takenAway % added != 0)
        return false;
    if (plus + minus < 2)
        return false;
    const int64_t common = std::gcd(added, takenAway);
    added /= common;
    takenAway /= common;
    return true;
}

// k·log_b(n), or the logarithm alone for k = 1.
MExpression LogOf(int64_t multiple, const MExpression& base, int64_t n)
{
    MExpression log;
    Log(log, base, MExpression(int(n)));
    return multiple == 1 ? log : MExpression(int(multiple)) * log;
}

// Rewrites one sum; true when it changed.
bool CombineInSum(MExpression& sum)
{
    std::vector<WholeLog> logs;
    for (int32_t i = 0; i < sum.GetChildCount(); ++i) {
        WholeLog log{i, 1, 1, nullptr, 0};
        if (sum.GetChild(i) && SignedWholeLog(*sum.GetChild(i), log.sign, log.multiple, log.base, log.argument))
            logs.push_back(log);
    }
    if (logs.size() < 2)
        return false;
    // Each term's fate: a group's gathered logarithms stand where its first term stood.
    std::vector<int> fate(size_t(sum.GetChildCount()), 0);  // 0 kept, 1 dropped, 2 replaced
    std::vector<MExpression> replacement(size_t(sum.GetChildCount()));
    std::vector<bool> done(logs.size(), false);
    bool changed = false;
    for (size_t i = 0; i < logs.size(); ++i) {
        if (done[i])
            continue;
        std::vector<WholeLog> group;
        for (size_t j = i; j < logs.size(); ++j) {
            if (!done[j] && logs[j].multiple == logs[i].multiple && logs[j].base->IsIdentical(*logs[i].base)) {
                group.push_back(logs[j]);
                done[j] = true;
            }
        }
        int64_t added = 1, takenAway = 1;
        if (!Gather(group, added, takenAway))
            continue;
        changed = true;
        for (const WholeLog& log : group)
            fate[size_t(log.index)] = 1;
        const size_t first = size_t(group.front().index);
        fate[first] = 2;
        const MExpression& base = *group.front().base;
        const int64_t k = group.front().multiple;
        if (added > 1 && takenAway > 1)
            replacement[first] = LogOf(k, base, added) + (-LogOf(k, base, takenAway));
        else if (added > 1)
            replacement[first] = LogOf(k, base, added);
        else if (takenAway > 1)
            replacement[first] = -LogOf(k, base, takenAway);
        else
            replacement[first] = MExpression(0);
    }
    if (!changed)
        return false;
    MExpression rebuilt;
    bool any = false;
    for (int32_t i = 0; i < sum.GetChildCount(); ++i) {
        if (fate[size_t(i)] == 1 || (fate[size_t(i)] == 0 && !sum.GetChild(i)))
            continue;
        const MExpression& term = fate[size_t(i)] == 2 ? replacement[size_t(i)] : *sum.GetChild(i);
        rebuilt = any ? rebuilt + term : term;
        any = true;
    }
    sum = any ? rebuilt : MExpression(0);
    sum.MarkDirty();
    return true;
}

} // namespace

bool CombineWholeNumberLogs(MExpression& e)
{
    bool changed = false;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (MExpression* child = e.GetChild(i))
            changed = CombineWholeNumberLogs(*child) || changed;
    }
    if (e.GetNodeType() == NodeSum)
        changed = CombineInSum(e) || changed;
    if (changed)
        e.MarkDirty();
    return changed;
}
