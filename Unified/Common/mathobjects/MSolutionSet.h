// MSolutionSet: the solutions of an equation or inequality: a finite list, all reals, or all reals except a list.
#pragma once

#include "MExpression.h"
#include "MPrintExtent.h"
#include "MPrintable.h"
#include "MSolutionSink.h"

#include "CString.h"

#include <cstdint>
#include <vector>

class CArchive;
class QFont;
class QPainter;

// The kinds of a solution set.
enum MSolutionSetKind : int32_t {
    SolutionAllReals = -1,        // the list is empty
    SolutionAllRealsExcept = -2,  // the list holds the excluded values
    SolutionFinite = -3           // the list holds the solutions (the default)
};

// Values keep their insertion order until Sort. Multiplicities are kept only while the show flag is
// set; otherwise every value is stored with -1.
class MSolutionSet : public MPrintable, public MSolutionSink
{
public:
    MSolutionSet();
    // Copies values, multiplicities, kind, flag, text and the cached extent.
    MSolutionSet(const MSolutionSet& other);
    // Copies values, multiplicities, kind, flag and text; the cache is left empty.
    MSolutionSet& operator=(const MSolutionSet& other);
    ~MSolutionSet() override;

    int32_t GetKind() const { return m_kind; }
    // Accepts -3, -2 and -1 only; -1 frees the values.
    bool SetKind(int32_t kind);
    // Frees the values and makes the set a finite list.
    void Clear() override;
    void FreeValues();
    bool GetShowMultiplicity() const { return m_showMultiplicity != 0; }
    // Only while the set is a finite set with no values; false otherwise.
    bool SetShowMultiplicity(bool show);
    // The text shown for an empty finite set ("No solution." by default).
    const CString& GetEmptyText() const { return m_emptyText; }
    void SetEmptyText(const CString& text);

    // ---- Values (0-based indexes)
    int GetCount() const { return int(m_values.size()); }
    bool GetValue(int index, MExpression& value) const;
    bool GetEntry(int index, MExpression& value, int& multiplicity) const;
    // The first value equal to the given one; the cursor is left on it.
    bool Find(const MExpression& value);
    bool GetMultiplicity(const MExpression& value, int& multiplicity);
    // -3: listed; -2: not listed; -1: always.
    bool Contains(const MExpression& value) const;
    // A copy at the end, no duplicate test: 2 when the list was empty, 1 otherwise.
    int Append(const MExpression& value, int multiplicity);
    // -1: 1, unchanged. -3: 3 when appended, 0 when already listed (multiplicities add when shown).
    // -2: the value stops being excluded (the set becomes -1 when none remain); 2.
    int AddSolution(const MExpression& value, int multiplicity = 1) override;
    // -1 becomes -2 excluding the value; -2 adds the exclusion; -3 removes a listed value.
    bool RemoveSolution(const MExpression& value);
    // Removes the value under the cursor; the cursor moves to the following one.
    bool RemoveCurrent();
    // Finite sets only: drops every value with an imaginary coefficient.
    void RemoveNonReal();
    // Numeric values ascending (by value x 1000 rounded), then the others by hash; stable.
    void Sort();
    int32_t Hash() const;
    // Same kind, same values with the same multiplicities, in any order; the texts are not compared.
    bool IsEqual(const MSolutionSet& other) const;

    // ---- Set algebra
    MSolutionSet Union(const MSolutionSet& other) const;
    MSolutionSet Difference(const MSolutionSet& other) const;
    MSolutionSet Intersection(const MSolutionSet& other) const;
    void UnionWith(const MSolutionSet& other);
    void Subtract(const MSolutionSet& other);
    // Keeps the instances inside the interval (general solutions are enumerated over their integer
    // parameter); false, and the set unchanged, when it cannot apply.
    bool RestrictToInterval(double lower, int32_t lowerClosed, double upper, int32_t upperClosed);
    bool RestrictBetween(const MExpression& lower, int32_t lowerClosed, const MExpression& upper,
                         int32_t upperClosed);

    // ---- Queries for the holder
    // Clears the values' cached extents (the set's own stays).
    void InvalidateLayout();
    bool IsInvalid() const;
    bool GetMaxValue(double& value) const;

    // ---- Texts, printing and the archive record
    CString GetText() const;
    CString ToText() const;
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // Version 2: kind, show flag, text, count, then each value and its multiplicity.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

private:
    struct Entry {
        MExpression value;
        int32_t multiplicity;
    };

    void DropLayout() { m_layoutCached = 0; }
    // The index of the first equal value, or -1.
    int IndexOf(const MExpression& value) const;
    MPrintExtent PrintValueList(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);

    std::vector<Entry> m_values;
    int m_cursor;
    int32_t m_layoutCached;
    MPrintExtent m_cachedExtent;
    int32_t m_kind;
    int32_t m_showMultiplicity;
    CString m_emptyText;
};

// The instances of one value inside the interval: a constant inside it, or every integer value of
// the one parameter of a general solution that lands inside; false when neither applies.
bool EnumerateInInterval(const MExpression& value, double lower, int32_t lowerClosed, double upper,
                         int32_t upperClosed, MSolutionSet& out);
