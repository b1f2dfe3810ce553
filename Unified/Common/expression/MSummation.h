// MSummation: sigma notation, a summand summed over an index from a start value to an upper limit.
#pragma once

#include "MPenPosition.h"
#include "MPrintExtent.h"
#include "MPrintFlags.h"

#include "CObject.h"

#include <cstdint>

class CArchive;
class CString;
class MExpression;
class QFont;
class QPainter;

// The index equation index = start is kept as its two sides; the record is the equation's own.
class MSummation : public CObject
{
public:
    MSummation();
    MSummation(const MExpression& index, const MExpression& start, const MExpression& upper,
               const MExpression& summand);
    // The bracketed word form: [sum from [k = 1] to [ n ] of [ k ^ 2 ]]; any other text leaves it empty.
    explicit MSummation(const CString& markup);
    MSummation(const MSummation& other);
    ~MSummation() override;
    // Copies the parts only from a well-formed source; otherwise this one ends empty.
    MSummation& operator=(const MSummation& other);

    void Clear();
    bool IsWellFormed() const;
    bool IsValid() const;
    // True when either is not well formed; otherwise side by side, in order.
    bool IsEqual(const MSummation& other) const;
    void InvalidateLayout();
    // "sum from [k = 1] to [ n ] of [ summand ]"; "Invalid Summation" when not well formed.
    CString ToMarkup() const;
    // The markup form in brackets, which the expression parser reads back.
    CString ToText() const;
    // Hash of the equation (97 min + max of its sides) x 30000 + upper limit x 200 + summand, wrapping;
    // 0 when not well formed.
    int32_t HashCode() const;
    // The largest of the equation's larger side, the upper limit and the summand; false when not well
    // formed or when one of them has no value.
    bool GetMaxValue(double& value) const;

    // The sign with the index equation at its foot and the upper limit at its head, then the summand.
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags);
    // PrintWithFont in the default math font; the last virtual operation (this class is no MPrintable).
    virtual MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly);
    // Upright Symbol at twice the pixel size.
    static QFont GetSigmaFont(const QFont& font);
    // Pixel size x 7 / 12.
    static QFont GetLimitFont(const QFont& font);

    const MExpression* GetIndex() const { return m_index; }
    const MExpression* GetStart() const { return m_start; }
    const MExpression* GetUpperLimit() const { return m_upper; }
    const MExpression* GetSummand() const { return m_summand; }

    void Serialize(CArchive& ar) override;

    DECLARE_SERIAL(MSummation)

private:
    MExpression* m_index;
    MExpression* m_start;
    MExpression* m_upper;
    MExpression* m_summand;
};
