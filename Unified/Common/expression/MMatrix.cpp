// MMatrix: a rectangular array of expressions, shown in brackets or as a determinant.
#include "MMatrix.h"

#include "ExpressionSyntax.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "CheckedReads.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"
#include "MSerializeHelper.h"
#include "SimplifierServices.h"

#include <utility>

IMPLEMENT_SERIAL(MMatrix, CObject, 1)

namespace {

// Raise this when the record gains fields. Serialize refuses records with a higher number and
// still reads lower ones.
const int32_t MatrixVersion = 2;
// The keyed list that follows the entries in version 2 keeps the augmented flag under this name.
const char* const AugmentedKey = "printAsAugmentedMatrix";

// Smallest entry record (the older form of a node without payload).
const int64_t MinimumEntryBytes = 20;

} // namespace

MMatrix::MMatrix()
    : m_rows(0)
    , m_columns(0)
    , m_determinant(0)
    , m_augmented(0)
{
}

MMatrix::MMatrix(int32_t rows, int32_t columns)
    : MMatrix()
{
    // SetSize ignores counts that are not positive, which leaves the empty 0 x 0 matrix of the
    // default constructor.
    SetSize(rows, columns);
}

namespace {

// The end of the square-bracket group opened at start, counting only square brackets; -1 when open.
int GroupEnd(const CString& text, int start)
{
    // The bracket at start raises the depth to 1, and the one that brings it back to 0 is the
    // match: for "[a,[b]]" from 0 the result is 6.
    int depth = 0;
    for (int i = start; i < text.GetLength(); ++i) {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']' && --depth == 0)
            return i;
    }
    return -1;
}

// The texts between the commas at bracket depth 0 of text[first .. last].
std::vector<CString> SplitAtTopCommas(const CString& text, int first, int last)
{
    std::vector<CString> parts;
    int depth = 0;
    int start = first;
    for (int i = first; i <= last; ++i) {
        const char c = text[i];
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (c == ',' && depth == 0) {
            parts.push_back(text.Mid(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last comma is added here, so the result has at least one part, an empty
    // one for an empty range. "1,[2,3],4" gives three parts, because the inner comma is at depth
    // 1.
    parts.push_back(text.Mid(start, last + 1 - start));
    return parts;
}

} // namespace

MMatrix::MMatrix(const CString& source)
    : MMatrix()
{
    // Reads text such as "[[1,2],[3,4]]". Any failure leaves the matrix empty and is not reported,
    // so callers have to check the result.
    if (!IsValidExpressionText(source))
        return;
    CString text(source);
    text.Remove(' ');
    const int n = text.GetLength();
    // The shortest matrix text is "[[1]]", five characters once the spaces are gone.
    if (n <= 4 || text[0] != '[' || text[1] != '[')
        return;
    // The outer brackets hold rows "[...]" separated by commas, each with the same number of entries.
    std::vector<std::vector<CString>> rows;
    int pos = 1;
    for (;;) {
        if (pos >= n || text[pos] != '[')
            return;
        const int end = GroupEnd(text, pos);
        if (end < 0)
            return;
        rows.push_back(SplitAtTopCommas(text, pos + 1, end - 1));
        // The first row is compared with itself and passes, and later rows must match its length,
        // so the array is rectangular when SetSize is called.
        if (rows.back().size() != rows.front().size())
            return;
        pos = end + 1;
        // After a row comes either a comma, then another row, or the outer closing bracket, which
        // must be the last character. Text after it makes the whole source unreadable.
        if (pos < n && text[pos] == ',') {
            ++pos;
            continue;
        }
        if (pos == n - 1 && text[pos] == ']')
            break;
        return;
    }
    SetSize(int32_t(rows.size()), int32_t(rows.front().size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            MExpression entry(rows[r][c]);
            // A single illegal entry discards everything read so far, so no partly filled matrix
            // is left behind.
            if (!entry.IsLegal()) {
                Clear();
                return;
            }
            *At(int32_t(r) + 1, int32_t(c) + 1) = std::move(entry);
        }
    }
}

MMatrix::MMatrix(const MMatrix& other)
    : MMatrix()
{
    Assign(other);
}

MMatrix::~MMatrix() = default;

MMatrix& MMatrix::operator=(const MMatrix& other)
{
    Assign(other);
    return *this;
}

void MMatrix::Assign(const MMatrix& other)
{
    // Without this test, SetSize would erase the entries of a matrix assigned to itself before
    // they were copied.
    if (&other == this)
        return;
    // SetSize resets the augmented flag and keeps this matrix's own determinant flag, so both are
    // copied after it.
    SetSize(other.m_rows, other.m_columns);
    m_determinant = other.m_determinant;
    m_augmented = other.m_augmented;
    for (size_t i = 0; i < m_entries.size() && i < other.m_entries.size(); ++i)
        m_entries[i] = other.m_entries[i];
}

void MMatrix::Clear()
{
    m_entries.clear();
    m_rows = 0;
    m_columns = 0;
    m_determinant = 0;
    m_augmented = 0;
}

void MMatrix::SetSize(int32_t rows, int32_t columns)
{
    // Resizing discards the entries and the augmented flag but keeps the determinant flag.
    // MatrixAdd, MatrixMultiply and Serialize rely on this when they set that flag before the
    // size.
    const int32_t determinant = m_determinant;
    Clear();
    m_determinant = determinant;
    if (rows <= 0 || columns <= 0)
        return;
    // The counts are widened before multiplying, so the product is not computed in 32-bit int.
    m_entries.assign(size_t(rows) * size_t(columns), MExpression());
    m_rows = rows;
    m_columns = columns;
}

MExpression* MMatrix::At(int32_t row, int32_t column)
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        return nullptr;
    // Rows and columns count from 1 and entries are stored row by row: in a 2 x 3 matrix, row 2,
    // column 1 is index 1 * 3 + 0 = 3. A position outside the matrix gives null.
    return &m_entries[size_t(row - 1) * size_t(m_columns) + size_t(column - 1)];
}

const MExpression* MMatrix::At(int32_t row, int32_t column) const
{
    // The cast is sound because the other overload changes nothing in the matrix.
    return const_cast<MMatrix*>(this)->At(row, column);
}

void MMatrix::SetColumn(int32_t column, const MExpression& a, const MExpression& b)
{
    // An unsuitable column or too few rows makes the call do nothing. In a taller matrix only the
    // top two rows are set and the others keep their entries.
    if (column < 1 || column > m_columns || m_rows < 2)
        return;
    *At(1, column) = a;
    *At(2, column) = b;
}

void MMatrix::SetColumn(int32_t column, const MExpression& a, const MExpression& b, const MExpression& c)
{
    if (column < 1 || column > m_columns || m_rows < 3)
        return;
    *At(1, column) = a;
    *At(2, column) = b;
    *At(3, column) = c;
}

void MMatrix::SimplifyEntries(MSimplifyMode mode)
{
    for (MExpression& entry : m_entries)
        RunSimplify(entry, mode, nullptr);
}

void MMatrix::MultiplyEntriesBy(const MExpression& factor)
{
    // The factor is read anew for each entry, so it must not refer to an entry of this matrix,
    // which would change halfway through. TimesScalar has no such limit because it multiplies a
    // copy.
    for (MExpression& entry : m_entries)
        entry *= factor;
}

MMatrix MMatrix::TimesScalar(const MExpression& factor) const
{
    MMatrix copy(*this);
    copy.MultiplyEntriesBy(factor);
    return copy;
}

void MMatrix::ApplyDisplayOption(int32_t code)
{
    for (MExpression& entry : m_entries)
        entry.ApplyDisplayOption(code, false);
}

void MMatrix::InvalidateLayout()
{
    for (MExpression& entry : m_entries)
        entry.InvalidateLayout();
}

bool MMatrix::IsValid() const
{
    if (!IsWellFormed())
        return false;
    for (const MExpression& entry : m_entries) {
        if (!entry.IsValid())
            return false;
    }
    return true;
}

bool MMatrix::IsEqual(const MMatrix& other) const
{
    // The augmented flag takes no part in the comparison, so two matrices differing only in it are
    // equal.
    if (m_rows != other.m_rows || m_columns != other.m_columns || IsDeterminant() != other.IsDeterminant())
        return false;
    if (m_entries.empty() || other.m_entries.empty())
        return true;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].IsNotEqual(other.m_entries[i]))
            return false;
    }
    return true;
}

CString MMatrix::ToText() const
{
    // A 2 x 2 matrix gives "[[1, 2], [3, 4]]", which the text constructor can read back, or
    // "det([[1, 2], [3, 4]])" for a determinant, which it refuses because the text does not begin
    // with two brackets.
    CString text(IsDeterminant() ? "det([" : "[");
    if (!IsWellFormed()) {
        text += "Empty Matrix";
    } else {
        for (int32_t r = 1; r <= m_rows; ++r) {
            if (r > 1)
                text += ", ";
            text += "[";
            for (int32_t c = 1; c <= m_columns; ++c) {
                if (c > 1)
                    text += ", ";
                text += At(r, c)->ToText();
            }
            text += "]";
        }
    }
    text += IsDeterminant() ? "])" : "]";
    return text;
}

void MMatrix::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order of the writes is the file format and must match the reads below. The number of
        // entries is not stored; loading derives it from rows times columns.
        ar.WriteInt32(MatrixVersion);
        ar.WriteInt32(m_rows);
        ar.WriteInt32(m_columns);
        ar.WriteInt32(m_determinant);
        for (const MExpression& entry : m_entries)
            WriteExpression(ar, entry);
        MSerializeHelper fields;
        fields.addInt(AugmentedKey, m_augmented);
        fields.store(ar);
        return;
    }
    const int32_t version = ReadCheckedInt32(ar);
    if (version > MatrixVersion)
        ThrowFutureVersionException();
    const int32_t rows = ReadCheckedInt32(ar);
    const int32_t columns = ReadCheckedInt32(ar);
    const int32_t determinant = ReadCheckedInt32(ar);
    // No writer stores negative counts; the entries are made before they are read, so the stream
    // must be able to hold them.
    if (rows < 0 || columns < 0)
        MArchiveCorruptData().raise();
    // The product is formed in 64 bits, since two large counts can exceed 32 bits. When either
    // count is zero, SetSize makes no entries and there is nothing to check.
    if (rows > 0 && columns > 0)
        ar.CheckElementCount(int64_t(rows) * columns, MinimumEntryBytes);
    // Read into a separate matrix so that a damaged record leaves this one as it was.
    MMatrix read;
    // Set before SetSize, which preserves it.
    read.m_determinant = determinant;
    read.SetSize(rows, columns);
    for (MExpression& entry : read.m_entries)
        ReadExpression(ar, entry);
    // A version 1 record ends with the entries, so its augmented flag stays 0.
    if (version >= 2) {
        MSerializeHelper fields;
        if (fields.load(ar))
            fields.getInt(AugmentedKey, read.m_augmented);
    }
    // Reached only when all reading has succeeded. Entries and counts must change together,
    // because At computes its index from the counts.
    std::swap(m_entries, read.m_entries);
    m_rows = read.m_rows;
    m_columns = read.m_columns;
    m_determinant = read.m_determinant;
    m_augmented = read.m_augmented;
}

MMatrix ScaleMatrix(const MExpression& factor, const MMatrix& matrix)
{
    // The copy provides the size and both flags. The products are formed from the original's
    // entries with the factor on the left, so the factor may itself be an entry of the matrix.
    MMatrix copy(matrix);
    for (int32_t r = 1; r <= copy.GetRows(); ++r) {
        for (int32_t c = 1; c <= copy.GetColumns(); ++c)
            *copy.At(r, c) = factor * *matrix.At(r, c);
    }
    return copy;
}

bool MatrixAdd(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    if (a.GetRows() != b.GetRows() || a.GetColumns() != b.GetColumns())
        return false;
    // The sum is built apart from out, so out may be the same object as a or b. It keeps its
    // determinant flag but loses its augmented flag, and on a size mismatch it is not touched.
    MMatrix sum;
    sum.SetDeterminant(out.IsDeterminant());
    sum.SetSize(a.GetRows(), a.GetColumns());
    for (int32_t r = 1; r <= a.GetRows(); ++r) {
        for (int32_t c = 1; c <= a.GetColumns(); ++c)
            *sum.At(r, c) = *a.At(r, c) + *b.At(r, c);
    }
    out = sum;
    return true;
}

bool MatrixMultiply(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    if (!MatricesCanMultiply(a, b))
        return false;
    MMatrix product;
    product.SetDeterminant(out.IsDeterminant());
    product.SetSize(a.GetRows(), b.GetColumns());
    for (int32_t r = 1; r <= a.GetRows(); ++r) {
        for (int32_t c = 1; c <= b.GetColumns(); ++c) {
            // The sum starts with the k = 1 product instead of a zero term, so a must have at
            // least one column. For 2 x 3 times 3 x 2, k runs to 3 and the result is 2 x 2.
            MExpression entry = *a.At(r, 1) * *b.At(1, c);
            for (int32_t k = 2; k <= a.GetColumns(); ++k)
                entry += *a.At(r, k) * *b.At(k, c);
            *product.At(r, c) = entry;
        }
    }
    out = product;
    return true;
}

bool MatricesSameSize(const MMatrix& a, const MMatrix& b)
{
    // Stricter than the test in MatrixAdd, which compares only the counts.
    return a.IsWellFormed() && b.IsWellFormed() && a.GetRows() == b.GetRows()
        && a.GetColumns() == b.GetColumns();
}

bool MatricesCanMultiply(const MMatrix& a, const MMatrix& b)
{
    // The order of the arguments matters: 2 x 3 times 3 x 4 is possible, the reverse is not.
    return a.IsWellFormed() && b.IsWellFormed() && a.GetColumns() == b.GetRows();
}
