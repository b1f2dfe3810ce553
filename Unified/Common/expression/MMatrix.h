// MMatrix: a rectangular array of expressions, shown in brackets or as a determinant.
#pragma once

#include "MSimplifyMode.h"
#include "MExpression.h"
#include "MPrintFlags.h"
#include "MPrintable.h"

#include "CObject.h"

#include <cstdint>
#include <vector>

class CArchive;
class CString;
class QFont;
class QPainter;
class QPen;

// Entries are addressed from 1; a newly sized matrix holds the leaf 0 in every entry.
class MMatrix : public CObject, public MPrintable
{
public:
    MMatrix();
    MMatrix(int32_t rows, int32_t columns);
    // [[a, b], [c, d]]: rows of equal length; any other text leaves the matrix empty.
    explicit MMatrix(const CString& text);
    MMatrix(const MMatrix& other);
    ~MMatrix() override;
    MMatrix& operator=(const MMatrix& other);

    void Assign(const MMatrix& other);
    void Clear();
    // Keeps the determinant flag; rows x columns leaves 0, or empty unless both counts are positive.
    void SetSize(int32_t rows, int32_t columns);

    int32_t GetRows() const { return m_rows; }
    int32_t GetColumns() const { return m_columns; }
    bool IsDeterminant() const { return m_determinant != 0; }
    void SetDeterminant(bool determinant) { m_determinant = determinant ? 1 : 0; }
    bool IsAugmented() const { return m_augmented != 0; }
    void SetAugmented(bool augmented) { m_augmented = augmented ? 1 : 0; }

    // Null when either index is outside 1..count.
    MExpression* At(int32_t row, int32_t column);
    const MExpression* At(int32_t row, int32_t column) const;
    void SetColumn(int32_t column, const MExpression& a, const MExpression& b);
    void SetColumn(int32_t column, const MExpression& a, const MExpression& b, const MExpression& c);

    void SimplifyEntries(MSimplifyMode mode);
    void MultiplyEntriesBy(const MExpression& factor);
    MMatrix TimesScalar(const MExpression& factor) const;
    void ApplyDisplayOption(int32_t code);
    void InvalidateLayout();
    // A copy with MExpression::PerturbConstants applied to every entry (distractor choices).
    MMatrix PerturbedCopy(int32_t amplitude, int32_t chancePercent, int32_t keepNonNegative,
                          int32_t skipLogBase) const;

    bool IsWellFormed() const { return m_rows > 0 && m_columns > 0 && !m_entries.empty(); }
    bool IsValid() const;
    // Counts and determinant flags must agree; the augmented flag is not compared.
    bool IsEqual(const MMatrix& other) const;
    bool IsIdentical(const MMatrix& other) const { return IsEqual(other); }
    // [[a, b], [c, d]], or det([[...]]); "Empty Matrix" inside the brackets when not well formed.
    CString ToText() const;
    // rows + columns + determinant flag + the entries' hashes, wrapping; 0 when not well formed.
    int32_t HashCode() const;
    // The same terms in three sums started at rows, columns and the flag; entry (i, j), from 0, goes
    // to sum (i + j) mod 3. All 0 when not well formed.
    void HashParts(int32_t& first, int32_t& second, int32_t& third) const;
    // The largest magnitude of the entries; false when not well formed or when one has none.
    bool GetMaxValue(double& value) const;

    // Brackets, or bars for a determinant, around the entries centred in their columns; with an odd
    // row count the middle row sits on the baseline.
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // The painter's pen colour, width 12 at 240 scaled to the font, miter join, square cap.
    static QPen MakePen(QPainter* painter, const QFont& font);

    void Serialize(CArchive& ar) override;

    DECLARE_SERIAL(MMatrix)

private:
    std::vector<MExpression> m_entries;
    int32_t m_rows;
    int32_t m_columns;
    int32_t m_determinant;
    int32_t m_augmented;
};

// A new matrix: scalar times each entry, as new products [scalar, entry].
MMatrix ScaleMatrix(const MExpression& factor, const MMatrix& matrix);
// out becomes the entry-by-entry sum; false (out untouched) when the sizes differ.
bool MatrixAdd(const MMatrix& a, const MMatrix& b, MMatrix& out);
// out becomes the unsimplified matrix product; false unless a's columns match b's rows.
bool MatrixMultiply(const MMatrix& a, const MMatrix& b, MMatrix& out);
bool MatricesSameSize(const MMatrix& a, const MMatrix& b);
bool MatricesCanMultiply(const MMatrix& a, const MMatrix& b);
