// MCompoundInequality: two inequalities joined by "and" or "or", or written as one chain a < x < b.
#pragma once

#include "MInequality.h"
#include "MPrintable.h"

#include "CObject.h"
#include "CRuntimeClass.h"
#include "CString.h"

#include <cstdint>

class MExpression;
class QFont;
class QPainter;

// How the two parts are joined; 0 marks an object that is not a valid compound inequality.
enum MCompoundJoin : int32_t {
    JoinNone = 0,
    JoinAnd = 55,
    JoinOr = 56
};

class MCompoundInequality : public CObject, public MPrintable
{
    DECLARE_SERIAL(MCompoundInequality)

public:
    // "1 < 1" and "1 > 1" joined by "and".
    MCompoundInequality();
    // a code1 x and x code2 b, joined by "and" (answers such as 0 < t < b).
    MCompoundInequality(const MExpression& a, int32_t code1, const MExpression& x, int32_t code2,
                        const MExpression& b);
    // A join other than 55 or 56 is stored as 0.
    MCompoundInequality(const MInequality& first, int32_t join, const MInequality& second);
    // " or " / " OR " / " Or " after the start, else " and " / " AND " / " And ", else a chain of two
    // relation characters; the join is 0 when none of these reads into a valid compound inequality.
    explicit MCompoundInequality(const CString& text);
    MCompoundInequality(const MCompoundInequality& other);
    MCompoundInequality& operator=(const MCompoundInequality& other);
    ~MCompoundInequality() override;

    const MInequality& GetFirst() const { return m_first; }
    const MInequality& GetSecond() const { return m_second; }
    int32_t GetJoin() const { return m_join; }

    // Join 55 or 56 and all four sides legal.
    bool IsValid() const;
    // Join 55, both relations pointing the same way, and the first's right side equal to the second's
    // left side.
    bool IsChain() const;
    // The same join and equal parts, in either order.
    bool IsEqual(const MCompoundInequality& other) const;

    // "1 < x <= 5" for a chain; the first part alone when both parts are equal; "a and b" / "a or b";
    // "ERROR 197.7" otherwise.
    CString GetText() const;
    // "[" + GetText() + "]": the markup form.
    CString GetBracketedText() const;

    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);
    // PrintWithFont in the default math font.
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Whether the value put for the variable satisfies both parts (and) or either (or); false for any
    // other join.
    bool IsSatisfied(const MExpression& value, const MExpression& variable) const;
    // The larger of the parts' largest side values; false when either has none.
    bool GetMaxValue(double& value) const;
    // and: h1 + h2; or: 7 (h1 - h2); 0: -1; any other join 99 (int32 arithmetic wraps).
    int32_t Hash() const;
    void InvalidateLayout();
    // Either part has a side that is not valid.
    bool IsInvalid() const;

    // Version 1; the two inequalities as StoreInequality writes them; the join code.
    void Serialize(CArchive& ar) override;

private:
    bool ReadJoinedText(const CString& text, const char* const* words, int32_t join);
    bool ReadChainText(const CString& text);

    MInequality m_first;
    MInequality m_second;
    int32_t m_join;
};
