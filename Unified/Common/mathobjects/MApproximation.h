// MApproximation: the printable approximation left ~= right.
#pragma once

#include "MEquation.h"

// The same data as an equation, written with " ~= " and printed with the approximately-equal sign.
class MApproximation : public MEquation
{
public:
    MApproximation();
    MApproximation(const MExpression& left, const MExpression& right);
    MApproximation(const MApproximation& other);
    // The first "~=" (or else "=~") after the first character marks the relation; otherwise 0 = 0.
    explicit MApproximation(const CString& text);
    MApproximation& operator=(const MApproximation& other);
    ~MApproximation() override;

    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // 91 x min(h1, h2) + max(h1, h2).
    int32_t Hash() const override;

    CString GetText() const;
    CString ToText() const;
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);
    MPrintExtent PrintInFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly)
    {
        return PrintWithFont(painter, pen, font, measureOnly);
    }

    // Version 1, then the MBinaryRelation record (1, 1, left, right).
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};
