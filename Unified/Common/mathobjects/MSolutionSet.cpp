// MSolutionSet: values, kinds, sorting, hashing and equality of solution sets.
#include "MSolutionSet.h"

#include "NumberHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Keeps one list of values whose meaning depends on the kind: the solutions themselves, the values
// excluded from the reals, or nothing when all reals are solutions. Adding and removing solutions
// may therefore edit the list in the opposite direction or change the kind. A cursor set by Find
// is used by RemoveCurrent, and it is reset when other edits could shift the entry beneath it.
// Edits that change the contents also mark the cached print extent as stale.
constexpr const char DefaultEmptyText[] = "No solution.";

// Multiplicities add without overflowing.
int32_t AddMultiplicities(int32_t a, int32_t b)
{
    // The sum is formed in 64 bits, where two 32-bit values can't overflow, and then clamped:
    // INT32_MAX plus 1 stays INT32_MAX instead of turning negative.
    const int64_t sum = int64_t(a) + int64_t(b);
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : int32_t(sum);
}

} // namespace

MSolutionSet::MSolutionSet()
    : m_cursor(-1)
    , m_layoutCached(0)
    , m_kind(SolutionFinite)
    , m_showMultiplicity(0)
    , m_emptyText(DefaultEmptyText)
{
}

// The cursor belongs to one object's search and is not copied. The cached extent is, since the
// copy starts with identical contents.
MSolutionSet::MSolutionSet(const MSolutionSet& other)
    : MPrintable(other)
    , MSolutionSink(other)
    , m_values(other.m_values)
    , m_cursor(-1)
    , m_layoutCached(other.m_layoutCached)
    , m_cachedExtent(other.m_cachedExtent)
    , m_kind(other.m_kind)
    , m_showMultiplicity(other.m_showMultiplicity)
    , m_emptyText(other.m_emptyText)
{
}

MSolutionSet& MSolutionSet::operator=(const MSolutionSet& other)
{
    if (this != &other) {
        m_values = other.m_values;
        m_cursor = -1;
        m_kind = other.m_kind;
        m_showMultiplicity = other.m_showMultiplicity;
        m_emptyText = other.m_emptyText;
        m_layoutCached = 0;
        m_cachedExtent.Clear();
    }
    return *this;
}

MSolutionSet::~MSolutionSet() = default;

bool MSolutionSet::SetKind(int32_t kind)
{
    if (kind != SolutionAllReals && kind != SolutionAllRealsExcept && kind != SolutionFinite)
        return false;
    DropLayout();
    // All reals requires an empty list. Switching between the other two kinds keeps the values, so
    // listed solutions become exclusions and the reverse.
    if (kind == SolutionAllReals)
        FreeValues();
    m_kind = kind;
    return true;
}

// The multiplicity flag and the empty text survive; only the values and the kind are reset.
void MSolutionSet::Clear()
{
    FreeValues();
    m_kind = SolutionFinite;
}

void MSolutionSet::FreeValues()
{
    m_values.clear();
    m_cursor = -1;
    DropLayout();
}

bool MSolutionSet::SetShowMultiplicity(bool show)
{
    // Changing the flag with values present would mix real multiplicities with the -1 stored while
    // it is off.
    if (m_kind != SolutionFinite || !m_values.empty())
        return false;
    m_showMultiplicity = show ? 1 : 0;
    DropLayout();
    return true;
}

void MSolutionSet::SetEmptyText(const CString& text)
{
    m_emptyText = text;
    DropLayout();
}

bool MSolutionSet::GetValue(int index, MExpression& value) const
{
    if (index < 0 || index >= GetCount())
        return false;
    value = m_values[size_t(index)].value;
    return true;
}

bool MSolutionSet::GetEntry(int index, MExpression& value, int& multiplicity) const
{
    if (index < 0 || index >= GetCount())
        return false;
    value = m_values[size_t(index)].value;
    multiplicity = m_values[size_t(index)].multiplicity;
    return true;
}

int MSolutionSet::IndexOf(const MExpression& value) const
{
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i].value.IsEqual(value))
            return int(i);
    }
    return -1;
}

bool MSolutionSet::Find(const MExpression& value)
{
    const int index = IndexOf(value);
    if (index < 0)
        return false;
    // Moved only on success; a failed search leaves the cursor where it was.
    m_cursor = index;
    return true;
}

// Works through Find, so a successful query also moves the cursor that RemoveCurrent uses.
bool MSolutionSet::GetMultiplicity(const MExpression& value, int& multiplicity)
{
    if (!Find(value))
        return false;
    multiplicity = m_values[size_t(m_cursor)].multiplicity;
    return true;
}

bool MSolutionSet::Contains(const MExpression& value) const
{
    switch (m_kind) {
    case SolutionFinite:
        return IndexOf(value) >= 0;
    case SolutionAllRealsExcept:
        return IndexOf(value) < 0;
    case SolutionAllReals:
        return true;
    default:
        return false;
    }
}

// Doesn't look at the kind, so the value counts as a solution or as an exclusion according to the
// kind in force. The cursor stays valid because existing indexes don't move.
int MSolutionSet::Append(const MExpression& value, int multiplicity)
{
    const bool wasEmpty = m_values.empty();
    m_values.push_back(Entry{value, m_showMultiplicity ? int32_t(multiplicity) : -1});
    DropLayout();
    return wasEmpty ? 2 : 1;
}

int MSolutionSet::AddSolution(const MExpression& value, int multiplicity)
{
    switch (m_kind) {
    case SolutionAllReals:
        return 1;
    case SolutionFinite: {
        const int index = IndexOf(value);
        if (index < 0) {
            Append(value, multiplicity);
            return 3;
        }
        if (m_showMultiplicity) {
            Entry& entry = m_values[size_t(index)];
            // A value added with multiplicity 2 and again with 3 stays one entry with multiplicity
            // 5.
            entry.multiplicity = AddMultiplicities(entry.multiplicity, multiplicity);
            DropLayout();
        }
        return 0;
    }
    case SolutionAllRealsExcept: {
        const int index = IndexOf(value);
        if (index >= 0) {
            m_values.erase(m_values.begin() + index);
            m_cursor = -1;
            DropLayout();
        }
        // No exclusions are left, so the set is simply all reals. Adding 2 to "all reals except 2"
        // ends here.
        if (m_values.empty())
            SetKind(SolutionAllReals);
        return 2;
    }
    default:
        return 0;
    }
}

bool MSolutionSet::RemoveSolution(const MExpression& value)
{
    switch (m_kind) {
    case SolutionAllReals:
        // The list is empty for this kind, so the value becomes the sole exclusion. The kind is
        // assigned directly because Append has already dropped the layout.
        Append(value, 1);
        m_kind = SolutionAllRealsExcept;
        return true;
    case SolutionAllRealsExcept:
        if (IndexOf(value) < 0)
            Append(value, 1);
        return true;
    // Unlike the other two kinds, a finite set reports false when the value was not there to
    // remove.
    case SolutionFinite: {
        const int index = IndexOf(value);
        if (index < 0)
            return false;
        m_values.erase(m_values.begin() + index);
        m_cursor = -1;
        DropLayout();
        return true;
    }
    default:
        return false;
    }
}

bool MSolutionSet::RemoveCurrent()
{
    if (m_cursor < 0 || m_cursor >= GetCount())
        return false;
    m_values.erase(m_values.begin() + m_cursor);
    // Erasing slides the next value into the cursor's index, so the cursor needs changing only
    // when the last value went. With three values and the cursor at 2, two remain and it becomes
    // -1.
    if (m_cursor >= GetCount())
        m_cursor = -1;
    DropLayout();
    return true;
}

void MSolutionSet::RemoveNonReal()
{
    if (m_kind != SolutionFinite)
        return;
    const size_t before = m_values.size();
    m_values.erase(std::remove_if(m_values.begin(), m_values.end(),
                                  [](const Entry& entry) { return entry.value.ContainsImaginary(); }),
                   m_values.end());
    // The cursor and cached layout are kept when nothing was removed.
    if (m_values.size() != before) {
        m_cursor = -1;
        DropLayout();
    }
}

void MSolutionSet::Sort()
{
    struct Keyed {
        int32_t key;
        Entry entry;
    };
    std::vector<Keyed> numeric;
    std::vector<Keyed> others;
    // Each key is computed once, then the entry is moved out of the list. Braced initialisation
    // runs left to right, so HashCode sees the value before it is moved.
    for (Entry& entry : m_values) {
        double v = 0.0;
        if (entry.value.Evaluate(v, 0, 0.0))
            numeric.push_back(Keyed{RoundToInt(v * 1000.0), std::move(entry)});
        else
            others.push_back(Keyed{entry.value.HashCode(), std::move(entry)});
    }
    // Keys are value times 1000, rounded, so 0.3331 and 0.3334 both give 333 and keep their
    // insertion order through the stable sort.
    const auto byKey = [](const Keyed& a, const Keyed& b) { return a.key < b.key; };
    std::stable_sort(numeric.begin(), numeric.end(), byKey);
    std::stable_sort(others.begin(), others.end(), byKey);
    m_values.clear();
    for (Keyed& k : numeric)
        m_values.push_back(std::move(k.entry));
    for (Keyed& k : others)
        m_values.push_back(std::move(k.entry));
    m_cursor = -1;
    DropLayout();
}

int32_t MSolutionSet::Hash() const
{
    if (m_kind == SolutionAllReals)
        return 314159;
    uint32_t h = 99;
    if (!m_values.empty()) {
        std::vector<int32_t> codes;
        codes.reserve(m_values.size());
        for (const Entry& entry : m_values) {
            uint32_t code = uint32_t(entry.value.HashCode());
            if (m_showMultiplicity)
                code += uint32_t(entry.multiplicity);
            codes.push_back(int32_t(code));
        }
        // Sorting the codes first makes the hash independent of insertion order, as IsEqual is.
        // Codes 5 and 2 give 3 * 5 + 2 = 17 for a finite set and -51 for the same list as
        // exclusions. Unsigned arithmetic lets large sums wrap without undefined behaviour.
        std::sort(codes.begin(), codes.end(), [](int32_t a, int32_t b) { return a > b; });
        h = 0;
        for (int32_t x : codes)
            h = 3u * h + uint32_t(x);
    }
    if (m_kind == SolutionFinite)
        return int32_t(h);
    if (m_kind == SolutionAllRealsExcept)
        return int32_t(0u - 3u * h);
    return 0;
}

bool MSolutionSet::IsEqual(const MSolutionSet& other) const
{
    if (m_kind != other.m_kind || m_values.size() != other.m_values.size())
        return false;
    // Each entry of the other set may be matched once, because Append permits duplicates. Without
    // the flags 1, 1, 2 would equal 1, 2, 2; here the second 1 finds no unused partner.
    std::vector<bool> used(other.m_values.size(), false);
    for (const Entry& entry : m_values) {
        bool matched = false;
        for (size_t j = 0; j < other.m_values.size() && !matched; ++j) {
            const Entry& candidate = other.m_values[j];
            if (!used[j] && candidate.multiplicity == entry.multiplicity && candidate.value.IsEqual(entry.value)) {
                used[j] = true;
                matched = true;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

void MSolutionSet::InvalidateLayout()
{
    for (Entry& entry : m_values)
        entry.value.InvalidateLayout();
}

bool MSolutionSet::IsInvalid() const
{
    for (const Entry& entry : m_values) {
        if (!entry.value.IsValid())
            return true;
    }
    return false;
}

// Fails for an empty list or as soon as one value has no numeric magnitude, leaving the output
// unchanged.
bool MSolutionSet::GetMaxValue(double& value) const
{
    if (m_values.empty())
        return false;
    double best = 0.0;
    for (size_t i = 0; i < m_values.size(); ++i) {
        double v = 0.0;
        if (!m_values[i].value.NumericMagnitude(v))
            return false;
        // The first value seeds the maximum, so the initial 0.0 never competes with the real
        // values.
        if (i == 0 || v > best)
            best = v;
    }
    value = best;
    return true;
}
