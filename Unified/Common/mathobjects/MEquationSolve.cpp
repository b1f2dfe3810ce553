// MEquation solving: the one front end that factors an equation, hands each factor to its solver and
// filters extraneous and excluded values.
#include "MEquation.h"
#include "IntervalBounds.h"
#include "MSolutionSet.h"
#include "ResultMemo.h"

#include "MExpression.h"
#include "MSimplifyOptions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The special solvers reduce an equation and solve the result again; a reduction that does not get
// simpler (x^x, nested radicals that come back) would otherwise recurse without end.
const int MaxSolveDepth = 10;
int g_solveDepth = 0;

struct SolveDepthGuard
{
    SolveDepthGuard() { ++g_solveDepth; }
    ~SolveDepthGuard() { --g_solveDepth; }
    SolveDepthGuard(const SolveDepthGuard&) = delete;
    SolveDepthGuard& operator=(const SolveDepthGuard&) = delete;
};

// Values are compared relative to their size: an exact solution such as log2(10^6) comes back from
// the floating evaluation with an error proportional to the value.
const double CheckTolerance = 1e-11;

bool SidesAgree(const MExpression& left, const MExpression& right)
{
    if (left.IsEqual(right))
        return true;
    double l = 0;
    double r = 0;
    if (!left.Evaluate(l, 0, 0.0) || !right.Evaluate(r, 0, 0.0))
        return false;
    return std::fabs(l - r) < CheckTolerance * std::max({1.0, std::fabs(l), std::fabs(r)});
}

bool HasParameter(const MExpression& value)
{
    return value.CountVariables(true, true) > 0;
}

// The values with their integer parameter set to 0, the instance a general solution must satisfy.
MExpression FirstInstance(const MExpression& value)
{
    MExpression instance;
    value.SubstituteSoleVariable(instance, MExpression(0));
    instance.Simplify(MSimplifyMode::Standard);
    return instance;
}

// A solve from the top is a function of the sides, the domain, the flag and the two fields of the set that
// the solve keeps (the rest it clears first); a solve below the top is not kept, since the depth bound can
// cut it short. Kept per thread until ForgetResultMemos (a set forgets it as its run starts and ends).
struct KeptSolve
{
    bool solved = false;
    MSolutionSet set;
};

thread_local ResultMemo<KeptSolve> t_keptSolves(512, "solves");

enum FactorKind { FactorLog, FactorPower, FactorRoot, FactorAbs, FactorTrig, FactorUnknown };

FactorKind KindOfFactor(const MExpression& f)
{
    MExpression found;
    if (f.FindNodeOfType(NodeLog, found, true))
        return FactorLog;
    if (f.FindNodeOfType(NodePower, found, true))
        return FactorPower;
    if (f.FindNodeOfType(NodeRoot, found, true))
        return FactorRoot;
    if (f.FindNodeOfType(NodeAbs, found, true))
        return FactorAbs;
    if (f.ContainsTrig())
        return FactorTrig;
    return FactorUnknown;
}

} // namespace

bool MEquation::Solve(MSolutionSet& set, const IntervalBounds* domain, int32_t excludeUndefined) const
{
    MExpression d = m_left - m_right;
    if (d.CountVariables(true, true) != 1)
        return false;
    if (g_solveDepth >= MaxSolveDepth)
        return false;
    if (g_solveDepth == 0) {
        MemoKey key;
        key.Add(m_left).Add(m_right).Add(excludeUndefined).Add(int32_t(set.GetShowMultiplicity()));
        key.Add(set.GetEmptyText()).Add(int32_t(domain != nullptr));
        if (domain)
            key.Add(domain->lower).Add(domain->lowerFlag).Add(domain->upper).Add(domain->upperFlag);
        if (const KeptSolve* kept = t_keptSolves.Find(key)) {
            // Cleared first, so that every value is a new copy, as the solve would have made it.
            set.Clear();
            set = kept->set;
            return kept->solved;
        }
        KeptSolve solve;
        solve.solved = SolveAfterChecks(set, domain, excludeUndefined);
        solve.set = set;
        t_keptSolves.Keep(key, solve);
        return solve.solved;
    }
    return SolveAfterChecks(set, domain, excludeUndefined);
}

bool MEquation::SolveAfterChecks(MSolutionSet& set, const IntervalBounds* domain, int32_t excludeUndefined) const
{
    MExpression d = m_left - m_right;
    const SolveDepthGuard guard;

    MSolutionSet candidates;
    MSolutionSet extraneous;
    set.Clear();
    candidates.SetShowMultiplicity(set.GetShowMultiplicity());
    extraneous.SetShowMultiplicity(set.GetShowMultiplicity());

    d.Simplify(MSimplifyMode::Factored);
    if (d.GetNodeType() == NodeQuotient)
        d.KeepNumerator();
    if (!d.IsLegal())
        return false;

    MExpression work(d);
    MExpressionArray factors;
    work.GetExpandedFactors(factors);
    bool solved = true;
    for (int32_t i = 0; i < factors.GetCount() && solved; ++i) {
        MExpression& f = *factors.At(i);
        candidates.Clear();
        if (!f.IsLegal()) {
            solved = false;
            break;
        }
        if (f.CountVariables(true, true) == 0)
            continue; // a constant factor has no zero of its own
        // (x + 1)/2 has the zeros of its numerator.
        for (int k = 0; k < 8 && f.GetNodeType() == NodeQuotient && f.GetChild(1)
                        && f.GetChild(1)->CountVariables(true, true) == 0; ++k)
            f.KeepNumerator();
        // pi and e count as constants, as they do for the coefficients.
        const int g = f.Degree(true, false);
        if (g == 1) {
            if (f.SolveLinear(candidates) == 0)
                solved = false;
            set.UnionWith(candidates);
        } else if (g == 2 && f.GetNodeType() != NodeTerm) {
            if (f.SolveQuadratic(candidates) == 0)
                solved = false;
            set.UnionWith(candidates);
        } else if (f.GetNodeType() == NodeTerm) {
            // x^5 has the zero 0 five times; a negative power such as x^-2 has no zero.
            if (g > 0)
                set.AddSolution(MExpression(0), g);
        } else if (g > 2 && f.CountTerms() == 2) {
            if (!f.SolveBinomial(candidates))
                solved = false;
            set.UnionWith(candidates);
        } else {
            const FactorKind kind = KindOfFactor(f);
            bool ok = false;
            switch (kind) {
            case FactorLog:
                ok = f.SolveLogEquation(candidates);
                break;
            case FactorPower:
                ok = f.SolvePowerEquation(candidates);
                break;
            case FactorRoot:
                ok = f.SolveRootEquation(candidates);
                break;
            case FactorAbs:
                ok = f.SolveAbsEquation(candidates);
                break;
            case FactorTrig:
                ok = f.SolveTrigEquation(candidates, m_left.GetAngleUnit() == AngleDegrees);
                break;
            case FactorUnknown:
                break;
            }
            if (!ok) {
                solved = false;
                break;
            }
            if (kind == FactorTrig && !domain) {
                // General solutions: each must hold at its first instance, else the reduction was wrong.
                MSolutionSet kept;
                MSolutionSet instance;
                for (int k = 0; k < candidates.GetCount(); ++k) {
                    MExpression value;
                    candidates.GetValue(k, value);
                    instance.Clear();
                    instance.AddSolution(HasParameter(value) ? FirstInstance(value) : value, 1);
                    if (FindExtraneous(instance, extraneous) && extraneous.GetCount() == 0)
                        kept.AddSolution(value, 1);
                }
                set.UnionWith(kept);
                continue;
            }
            if (kind == FactorTrig
                && !candidates.RestrictToInterval(domain->lower, domain->lowerFlag, domain->upper, domain->upperFlag)) {
                solved = false;
                break;
            }
            // Raising to a power or undoing a logarithm or an absolute value may add values.
            if (!FindExtraneous(candidates, extraneous)) {
                solved = false;
                break;
            }
            candidates.Subtract(extraneous);
            set.UnionWith(candidates);
        }
    }
    factors.DeleteAll();
    if (!solved)
        return false;

    if (d.IsEqual(MExpression(0)))
        set.SetKind(SolutionAllReals);
    if (excludeUndefined != 0) {
        MSolutionSet excluded;
        ExcludedValues(excluded);
        set.Subtract(excluded);
    }
    return true;
}

bool MEquation::FindExtraneous(const MSolutionSet& candidates, MSolutionSet& extraneous) const
{
    extraneous.Clear();
    if (candidates.GetKind() != SolutionFinite || CountVariables(true, true) != 1)
        return false;
    int count = 0;
    char letters[2] = {0, 0};
    ListVariables(count, letters, true, true);
    if (count != 1)
        return false;
    for (int i = 0; i < candidates.GetCount(); ++i) {
        MExpression value;
        if (!candidates.GetValue(i, value))
            continue;
        MExpression left(m_left);
        MExpression right(m_right);
        left.SubstituteVariable(letters[0], value, 0);
        right.SubstituteVariable(letters[0], value, 0);
        if (!SidesAgree(left, right))
            extraneous.AddSolution(value, 1);
    }
    return true;
}

void MEquation::ExcludedValues(MSolutionSet& set) const
{
    MSolutionSet left;
    MSolutionSet right;
    m_right.ExcludedValues(right, nullptr);
    m_left.ExcludedValues(left, nullptr);
    set = left.Union(right);
}
