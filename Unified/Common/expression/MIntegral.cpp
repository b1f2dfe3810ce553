// MIntegral: an indefinite or definite integral of an integrand with respect to a variable.
#include "MIntegral.h"

#include "MExpression.h"
#include "MVariableList.h"
#include "NotationRows.h"
#include "NotationText.h"

#include "CArchive.h"
#include "CString.h"
#include "CRuntimeClass.h"
#include "MLoadingFutureVersionException.h"
#include "SimplifierServices.h"

// Keeps an integral as four separately allocated parts, the integrand, the variable and two bound
// rows, which it owns, copies in full and deletes. A part may be null, and validity, comparison
// and text first require an integrand and a variable. The word form is parsed by one constructor
// and written by ToMarkup, and ToText prefers a call form. Rows are handled through helper
// functions because only their CObject base is known here. Serialize reads the parts in the order
// in which it writes them.
IMPLEMENT_SERIAL(MIntegral, CObject, 1)

namespace {

const int32_t IntegralVersion = 1;

// A 1 or 0 goes in front, so that ReadPresent knows whether an expression follows.
void WritePresent(CArchive& ar, const MExpression* part)
{
    ar.WriteInt32(part ? 1 : 0);
    if (part)
        WriteExpression(ar, *part);
}

MExpression* ReadPresent(CArchive& ar)
{
    if (ar.ReadInt32() != 1)
        return nullptr;
    MExpression* part = new MExpression;
    // Until the return nobody else holds the new expression, so a failed read has to free it here
    // before passing the exception on.
    try {
        ReadExpression(ar, *part);
    } catch (...) {
        delete part;
        throw;
    }
    return part;
}

// Rows identical when both hold one identical expression; without a row class, by their records.
bool RowsIdentical(const CObject* a, const CObject* b)
{
    // Two missing bounds are identical, and a missing one differs from a present one.
    if (!a || !b)
        return !a && !b;
    if (!BoundRowServices().singleExpression)
        return RowsEqual(a, b);
    const MExpression* x = RowSingleExpression(a);
    const MExpression* y = RowSingleExpression(b);
    // If either row yields no single expression the rows count as not identical; there is no
    // second try with RowsEqual.
    return x && y && x->IsIdentical(*y);
}



} // namespace

// The other constructors delegate here, so the pointers are null before their bodies run. As
// construction then counts as complete, an exception in such a body runs the destructor, which
// frees the parts already stored.
MIntegral::MIntegral()
    : m_integrand(nullptr)
    , m_variable(nullptr)
    , m_lowerRow(nullptr)
    , m_upperRow(nullptr)
{
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
                     const MExpression& upper)
    : MIntegral()
{
    m_integrand = new MExpression(integrand);
    m_variable = new MExpression(variable);
    m_lowerRow = MakeExpressionRow(lower);
    m_upperRow = MakeExpressionRow(upper);
}

MIntegral::MIntegral(const MExpression& integrand)
    : MIntegral()
{
    m_integrand = new MExpression(integrand);
    DeriveVariable();
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper)
    : MIntegral()
{
    m_integrand = new MExpression(integrand);
    m_lowerRow = MakeExpressionRow(lower);
    m_upperRow = MakeExpressionRow(upper);
    DeriveVariable();
}

MIntegral::MIntegral(const CString& markup)
    : MIntegral()
{
    CString text = StripOuterBrackets(markup);
    text.Trim(' ');
    // One pass only halves a run of spaces: four become two, then one. The loop ends when nothing
    // is replaced, so that "respect to" can be found with its single space.
    while (text.Replace("  ", " ") > 0) {
    }
    // Text that starts with neither word leaves the integral empty, which IsWellFormed reports as
    // false. Case is ignored.
    if (text.Left(9).CompareNoCase("integrate") != 0 && text.Left(8).CompareNoCase("integral") != 0)
        return;
    CString of;
    CString respectTo;
    CString from;
    CString to;
    const bool hasOf = FindKeywordGroup(text, "of", of);
    const bool hasRespect = FindKeywordGroup(text, "respect to", respectTo);
    const bool hasFrom = FindKeywordGroup(text, "from", from);
    // The "to" of "respect to" is not the keyword of the upper bound.
    text.ReplaceNoCase("respect to", "####### ##");
    // This search relies on the masking just above, which in turn has to follow the search for
    // "respect to". The mask has the same ten characters, so positions in the text do not move.
    const bool hasTo = FindKeywordGroup(text, "to", to);
    if (!hasOf)
        return;
    m_integrand = new MExpression(of);
    RunSimplify(*m_integrand, MSimplifyMode::Flatten, nullptr);
    if (hasRespect) {
        m_variable = new MExpression(respectTo);
        RunSimplify(*m_variable, MSimplifyMode::Flatten, nullptr);
    } else {
        // With no variable named, it is taken from the integrand: t for t squared, x for the
        // number 7.
        DeriveVariable();
    }
    // A row that cannot be made stays null. The last test compares this with hasFrom and hasTo and
    // drops the whole integral, so that a definite integral is not kept as one with a bound
    // missing.
    if (hasFrom)
        m_lowerRow = MakeMarkupRow(from);
    if (hasTo)
        m_upperRow = MakeMarkupRow(to);
    // Without a row class the bounds cannot be read, and the text is not taken.
    if ((hasFrom && !m_lowerRow) || (hasTo && !m_upperRow))
        Clear();
}

// Delegating first matters because the assignment calls Clear, which deletes whatever the pointers
// hold.
MIntegral::MIntegral(const MIntegral& other)
    : MIntegral()
{
    *this = other;
}

MIntegral::~MIntegral()
{
    Clear();
}

MIntegral& MIntegral::operator=(const MIntegral& other)
{
    // Without this test Clear would delete the very parts that are about to be copied.
    if (&other == this)
        return *this;
    Clear();
    m_integrand = other.m_integrand ? new MExpression(*other.m_integrand) : nullptr;
    m_variable = other.m_variable ? new MExpression(*other.m_variable) : nullptr;
    m_lowerRow = CopyRow(other.m_lowerRow);
    m_upperRow = CopyRow(other.m_upperRow);
    return *this;
}

void MIntegral::Clear()
{
    delete m_integrand;
    delete m_variable;
    delete m_lowerRow;
    delete m_upperRow;
    // Null pointers make a second Clear harmless, as when the destructor follows an earlier call.
    m_integrand = m_variable = nullptr;
    m_lowerRow = m_upperRow = nullptr;
}

void MIntegral::SetIntegrand(const MExpression& integrand, const MExpression& variable)
{
    // Both copies are made before the old parts are deleted, so the arguments may refer to this
    // integral's own integrand and variable.
    MExpression* newIntegrand = new MExpression(integrand);
    MExpression* newVariable = new MExpression(variable);
    AdoptIntegrand(newIntegrand, newVariable);
}

void MIntegral::SetBounds(const CObject* lowerRow, const CObject* upperRow)
{
    // Copied before the old rows are deleted, so this integral's own rows may be passed in.
    CObject* lower = CopyRow(lowerRow);
    CObject* upper = CopyRow(upperRow);
    delete m_lowerRow;
    delete m_upperRow;
    m_lowerRow = lower;
    m_upperRow = upper;
}

void MIntegral::Set(const MExpression& integrand, const MExpression& variable, const CObject* lowerRow,
                    const CObject* upperRow)
{
    SetIntegrand(integrand, variable);
    SetBounds(lowerRow, upperRow);
}

// Both pointers must come from new, as Clear will delete them, and the caller must not delete them
// afterwards. A pointer that is already held in the same place is kept and not deleted.
void MIntegral::AdoptIntegrand(MExpression* integrand, MExpression* variable)
{
    if (integrand != m_integrand)
        delete m_integrand;
    if (variable != m_variable)
        delete m_variable;
    m_integrand = integrand;
    m_variable = variable;
}

void MIntegral::DeriveVariable()
{
    if (!m_integrand)
        return;
    // The new variable is built before the old one goes. With no integrand the method returns
    // earlier and leaves the variable as it was.
    MExpression* variable = new MExpression(m_integrand->MainVariableTerm(MVariableEntry('x', 1)));
    delete m_variable;
    m_variable = variable;
}

bool MIntegral::IsValid() const
{
    // IsWellFormed has to stay first: it stops the chain before a null integrand or variable is
    // followed.
    return IsWellFormed() && m_integrand->IsValid() && m_variable->IsValid() && !RowIsInvalid(m_lowerRow)
        && !RowIsInvalid(m_upperRow);
}

bool MIntegral::IsEqual(const MIntegral& other) const
{
    // An integral that is not well formed equals nothing, not even another empty one.
    if (!IsWellFormed() || !other.IsWellFormed())
        return false;
    // The variable is compared as it stands, with no renaming, so t integrated over t does not
    // match x integrated over x.
    if (m_integrand->IsNotEqual(*other.m_integrand) || m_variable->IsNotEqual(*other.m_variable))
        return false;
    return OptionalRowsEqual(m_lowerRow, other.m_lowerRow) && OptionalRowsEqual(m_upperRow, other.m_upperRow);
}

bool MIntegral::IsIdentical(const MIntegral& other) const
{
    if (!IsWellFormed() || !other.IsWellFormed())
        return false;
    if (!m_integrand->IsIdentical(*other.m_integrand) || !m_variable->IsIdentical(*other.m_variable))
        return false;
    return RowsIdentical(m_lowerRow, other.m_lowerRow) && RowsIdentical(m_upperRow, other.m_upperRow);
}

void MIntegral::InvalidateLayout()
{
    if (m_integrand)
        m_integrand->InvalidateLayout();
    if (m_variable)
        m_variable->InvalidateLayout();
    InvalidateRowLayout(m_lowerRow);
    InvalidateRowLayout(m_upperRow);
}

CString MIntegral::ToMarkup() const
{
    if (!IsWellFormed())
        return CString("Invalid integral (AM77)");
    CString text = "Integral of " + PartText(*m_integrand, true);
    // The variable is left out when it is the integrand's sole one, since the markup constructor
    // derives it again.
    if (!HasDefaultVariable())
        text += " with respect to " + PartText(*m_variable, true);
    if (m_lowerRow)
        text += " from [" + RowText(m_lowerRow) + "]";
    if (m_upperRow)
        text += " to [" + RowText(m_upperRow) + "]";
    return text;
}

CString MIntegral::ToText() const
{
    if (IsWellFormed()) {
        const MExpression* lower = RowSingleExpression(m_lowerRow);
        const MExpression* upper = RowSingleExpression(m_upperRow);
        const bool noRows = !m_lowerRow && !m_upperRow;
        const bool singleRows = lower && upper;
        CString text = "integral(" + PartText(*m_integrand, false);
        if (!HasDefaultVariable())
            text += ", " + PartText(*m_variable, false);
        // The number of arguments tells the call forms apart: one is the integrand, two add the
        // variable, three add both bounds, four add all. A single bound, or a row that is not one
        // expression, has no such form and falls through to the bracketed markup.
        if (noRows)
            return text + ")";
        if (singleRows)
            return text + ", " + PartText(*lower, false) + ", " + PartText(*upper, false) + ")";
    }
    return "[" + ToMarkup() + "]";
}

bool MIntegral::HasDefaultVariable() const
{
    MVariableEntry sole;
    // Both pointers are followed here, so callers check IsWellFormed first. An integrand a*x has
    // two variables, so x is then written out.
    if (!m_integrand->SoleVariableEntry(sole, true, true, false))
        return false;
    return MExpression(MTerm(sole)).IsEqual(*m_variable);
}

void MIntegral::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(IntegralVersion);
        WritePresent(ar, m_integrand);
        WritePresent(ar, m_variable);
        ar.WriteInt32(m_lowerRow ? 1 : 0);
        if (m_lowerRow)
            StoreRow(ar, m_lowerRow);
        ar.WriteInt32(m_upperRow ? 1 : 0);
        if (m_upperRow)
            StoreRow(ar, m_upperRow);
        return;
    }
    // The version is checked before Clear, so an archive from a newer version leaves the integral
    // unchanged.
    if (ar.ReadInt32() > IntegralVersion)
        ThrowFutureVersionException();
    // Clearing first frees the old parts and leaves null those not yet read if a later read
    // throws.
    Clear();
    m_integrand = ReadPresent(ar);
    m_variable = ReadPresent(ar);
    if (ar.ReadInt32() == 1)
        m_lowerRow = LoadRow(ar);
    if (ar.ReadInt32() == 1)
        m_upperRow = LoadRow(ar);
}
