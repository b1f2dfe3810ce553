// MEvaluation: an expression evaluated at a value, f(a), or between two bounds with the evaluation bar.
#include "MEvaluation.h"

#include "MExpression.h"
#include "NotationRows.h"
#include "NotationText.h"

#include "CArchive.h"
#include "CString.h"
#include "CRuntimeClass.h"
#include "MLoadingFutureVersionException.h"
#include "SimplifierServices.h"

// Holds an expression with one or two rows of bounds and turns it into markup, plain text, a
// number or an archive record. Kind 1 is the value at one point; kind 2 has a lower bound and
// perhaps an upper one. Each object owns its expression and rows, which the constructors copy or
// build and Clear frees. Markup that is not understood leaves the object empty, so copying,
// comparing and writing ask IsWellFormed before they touch the parts.
IMPLEMENT_SERIAL(MEvaluation, CObject, 1)

namespace {

// Written at the head of each record and also the highest version that reading accepts.
const int32_t EvaluationVersion = 1;

struct Group
{
    // Assigned in the body because inside is declared after found and must be constructed before
    // the search can fill it.
    Group(const CString& text, const char* keyword) { found = FindKeywordGroup(text, keyword, inside); }
    bool found;
    CString inside;
};

} // namespace

// The other constructors delegate here, so their pointers are null before any part is built, and
// the destructor frees what exists if a later step throws.
MEvaluation::MEvaluation()
    : m_kind(1)
    , m_expression(nullptr)
    , m_lowerRow(nullptr)
    , m_upperRow(nullptr)
{
}

MEvaluation::MEvaluation(const MExpression& expression, const CObject& lowerRow, const CObject& upperRow)
    : MEvaluation()
{
    m_kind = 2;
    m_expression = new MExpression(expression);
    m_lowerRow = CopyRow(&lowerRow);
    m_upperRow = CopyRow(&upperRow);
}

MEvaluation::MEvaluation(const MExpression& expression, const MExpression& lower, const MExpression& upper)
    : MEvaluation()
{
    m_kind = 2;
    m_expression = new MExpression(expression);
    m_lowerRow = MakeExpressionRow(lower);
    m_upperRow = MakeExpressionRow(upper);
}

// The kind is stored as given; with 2 the result has a lower bound and no upper one.
MEvaluation::MEvaluation(const MExpression& expression, const MExpression& value, int32_t kind)
    : MEvaluation()
{
    m_kind = kind;
    m_expression = new MExpression(expression);
    m_lowerRow = MakeExpressionRow(value);
}

MEvaluation::MEvaluation(const MExpression& expression, const CObject& row, int32_t kind)
    : MEvaluation()
{
    m_kind = kind;
    m_expression = new MExpression(expression);
    m_lowerRow = CopyRow(&row);
}

MEvaluation::MEvaluation(const CString& markup)
    : MEvaluation()
{
    CString text = StripOuterBrackets(markup);
    text.Trim(' ');
    if (text.Left(4).CompareNoCase("eval") != 0)
        return;
    // The test above also lets "evaluate" through, since its first four letters match; shortening
    // it lets the one keyword "eval" serve both spellings.
    text.ReplaceNoCase("evaluate", "eval");
    const Group from(text, "from");
    const Group to(text, "to");
    const Group eval(text, "eval");
    const Group at(text, "at");
    if (!eval.found)
        return;
    if (at.found) {
        // A point excludes bounds, so "at" together with "from" or "to" is refused before anything
        // is allocated.
        if (from.found || to.found)
            return;
        m_lowerRow = MakeMarkupRow(at.inside);
        m_kind = 1;
    } else {
        if (!from.found)
            return;
        m_lowerRow = MakeMarkupRow(from.inside);
        m_kind = 2;
        // The upper bound is optional: "from [1]" alone gives kind 2 with a null upper row.
        if (to.found) {
            m_upperRow = MakeMarkupRow(to.inside);
            if (!m_upperRow) {
                Clear();
                return;
            }
        }
    }
    // Without a row class the bounds cannot be read, and the text is not taken.
    if (!m_lowerRow) {
        Clear();
        return;
    }
    // Built last, so every earlier return leaves the expression null and the object not well
    // formed.
    m_expression = new MExpression(eval.inside);
    RunSimplify(*m_expression, MSimplifyMode::Flatten, nullptr);
}

MEvaluation::MEvaluation(const MEvaluation& other)
    : MEvaluation()
{
    *this = other;
}

MEvaluation::~MEvaluation()
{
    Clear();
}

// The self test must come before Clear, which would free the source. A source that is not well
// formed leaves this object empty.
MEvaluation& MEvaluation::operator=(const MEvaluation& other)
{
    if (&other == this)
        return *this;
    Clear();
    if (!other.IsWellFormed())
        return *this;
    m_kind = other.m_kind;
    m_expression = new MExpression(*other.m_expression);
    m_lowerRow = CopyRow(other.m_lowerRow);
    m_upperRow = CopyRow(other.m_upperRow);
    return *this;
}

// Nulling the pointers lets the object be refilled or cleared again without a second delete.
void MEvaluation::Clear()
{
    delete m_upperRow;
    delete m_lowerRow;
    delete m_expression;
    m_upperRow = nullptr;
    m_lowerRow = nullptr;
    m_expression = nullptr;
    m_kind = 1;
}

// The upper row is not asked for, so code that relies on this test must still expect it to be
// null.
bool MEvaluation::IsWellFormed() const
{
    return m_expression && m_lowerRow && (m_kind == 1 || m_kind == 2);
}

bool MEvaluation::IsValid() const
{
    return IsWellFormed() && m_expression->IsValid() && !RowIsInvalid(m_lowerRow) && !RowIsInvalid(m_upperRow);
}

bool MEvaluation::IsEqual(const MEvaluation& other) const
{
    if (!IsWellFormed() || !other.IsWellFormed())
        return true;
    if (m_expression->IsNotEqual(*other.m_expression) || !RowsEqual(m_lowerRow, other.m_lowerRow))
        return false;
    return OptionalRowsEqual(m_upperRow, other.m_upperRow);
}

void MEvaluation::InvalidateLayout()
{
    if (m_expression)
        m_expression->InvalidateLayout();
    InvalidateRowLayout(m_lowerRow);
    InvalidateRowLayout(m_upperRow);
}

CString MEvaluation::ToMarkup() const
{
    if (!IsWellFormed())
        return CString("Invalid Evaluation");
    const CString expression = PartText(*m_expression, true);
    if (m_kind == 1)
        return "eval " + expression + " at [" + RowText(m_lowerRow) + "]";
    CString text = "eval " + expression + " from [" + RowText(m_lowerRow) + "]";
    if (m_upperRow)
        text += " to [" + RowText(m_upperRow) + "]";
    return text;
}

// With single expressions as bounds this gives eval(x, 3) or eval(x, 0, 2); otherwise it falls
// back to the markup in brackets.
CString MEvaluation::ToText() const
{
    if (IsWellFormed()) {
        const MExpression* lower = RowSingleExpression(m_lowerRow);
        const MExpression* upper = RowSingleExpression(m_upperRow);
        const CString expression = PartText(*m_expression, false);
        if (m_kind == 1 && lower)
            return "eval(" + expression + ", " + PartText(*lower, false) + ")";
        // Without an upper bound the short form would look like kind 1, so that case takes the
        // markup.
        if (m_kind == 2 && lower && upper)
            return "eval(" + expression + ", " + PartText(*lower, false) + ", " + PartText(*upper, false)
                + ")";
    }
    return "[" + ToMarkup() + "]";
}

// The bounds are worked into one expression first, which is then evaluated with the letter set to
// value; if the first step fails, out is not touched.
bool MEvaluation::Evaluate(double& out, char letter, double value) const
{
    MExpression difference;
    return ComputeValue(difference) && difference.Evaluate(out, letter, value);
}

void MEvaluation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(EvaluationVersion);
        const bool valid = IsWellFormed();
        // An object that is not well formed is stored as version and 0 alone, and reads back
        // empty.
        ar.WriteInt32(valid ? 1 : 0);
        if (!valid)
            return;
        ar.WriteInt32(m_kind);
        WriteExpression(ar, *m_expression);
        StoreRow(ar, m_lowerRow);
        ar.WriteInt32(m_upperRow ? 1 : 0);
        if (m_upperRow)
            StoreRow(ar, m_upperRow);
        return;
    }
    // Checked before Clear, so a record of a later version raises the error while the old content
    // is still in place.
    if (ar.ReadInt32() > EvaluationVersion)
        ThrowFutureVersionException();
    const int32_t valid = ar.ReadInt32();
    Clear();
    if (valid == 0)
        return;
    m_expression = new MExpression;
    m_kind = ar.ReadInt32();
    ReadExpression(ar, *m_expression);
    m_lowerRow = LoadRow(ar);
    // Read only after a flag of 1, in the order the storing branch writes; both branches must
    // change together.
    if (ar.ReadInt32() == 1)
        m_upperRow = LoadRow(ar);
}
