// MVariableEntry: the operations on subscripts, which are math-object holders.
#include "MVariableEntry.h"

#include "MExpression.h"
#include "MMathObject.h"

#include "CArchive.h"
#include "SimplifierServices.h"

#include <memory>

// Copies, frees, compares, stores, loads and edits the subscript of a variable entry, a
// heap-allocated MMathObject where a null pointer means no subscript. The first helpers work on a
// holder passed to them, the later methods on the entry's own m_subscript. Edits of an existing
// expression take one path: SubscriptExpression finds it, it is changed in place, and
// DropSimplified is then called on the holder.
MMathObject* MVariableEntry::CopySubscript(const MMathObject* subscript)
{
    return subscript ? new MMathObject(*subscript) : nullptr;
}

void MVariableEntry::DeleteSubscript(MMathObject* subscript)
{
    delete subscript;
}

bool MVariableEntry::SubscriptsEqual(const MMathObject& a, const MMathObject& b)
{
    return a.IsEqual(b);
}

CString MVariableEntry::SubscriptPlainText(const MMathObject& subscript)
{
    return subscript.ToPlainText();
}

void MVariableEntry::StoreSubscript(CArchive& ar, const MMathObject& subscript)
{
    // Storing reads the holder only.
    const_cast<MMathObject&>(subscript).Serialize(ar);
}

MMathObject* MVariableEntry::LoadSubscript(CArchive& ar)
{
    // The unique_ptr frees the new holder if Serialize throws; release then hands ownership to the
    // caller.
    std::unique_ptr<MMathObject> subscript(new MMathObject);
    subscript->Serialize(ar);
    return subscript.release();
}

MExpression* MVariableEntry::SubscriptExpression() const
{
    return m_subscript ? m_subscript->GetExpression() : nullptr;
}

bool MVariableEntry::CleanUpSubscriptSigns()
{
    MExpression* expression = SubscriptExpression();
    if (!expression || !RunCleanUpSigns(*expression))
        return false;
    m_subscript->DropSimplified();
    return true;
}

void MVariableEntry::SimplifySubscript(MSimplifyMode mode)
{
    if (MExpression* expression = SubscriptExpression()) {
        RunSimplify(*expression, mode);
        m_subscript->DropSimplified();
    }
}

void MVariableEntry::SubstituteInSubscript(char letter, const MExpression& expression, int flag)
{
    if (MExpression* subscript = SubscriptExpression()) {
        subscript->SubstituteVariable(letter, expression, flag);
        m_subscript->DropSimplified();
    }
}

bool MVariableEntry::SetExpressionSubscript(const CString& text)
{
    // The text is parsed into a local expression first, so invalid text returns false and leaves
    // the present subscript in place.
    MExpression expression(text);
    if (!expression.IsValid())
        return false;
    SetSubscript(new MMathObject(expression));
    return true;
}

void MVariableEntry::SetTextSubscript(const CString& text)
{
    SetSubscript(new MMathObject(text));
}
