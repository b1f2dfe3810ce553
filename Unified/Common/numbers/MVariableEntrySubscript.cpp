// MVariableEntry: the operations on subscripts, which are math-object holders.
#include "MVariableEntry.h"

#include "CArchive.h"
#include "MArchiveException.h"

#include <QtCore/QtGlobal>

// The math-object holder is not in the library yet, so no entry can hold a subscript and every
// path below sees null subscripts only. These bodies are completed together with the holder:
// copies through its copy constructor, equality through MMathObject::IsEqual, text through
// MMathObject::ToPlainText, records through its Serialize, and the expression paths (type 108)
// through MExpression::Simplify, CleanUpSigns and SubstituteVariable.

MMathObject* MVariableEntry::CopySubscript(const MMathObject* subscript)
{
    Q_ASSERT(!subscript);
    return nullptr;
}

void MVariableEntry::DeleteSubscript(MMathObject* subscript)
{
    Q_ASSERT(!subscript);
}

bool MVariableEntry::SubscriptsEqual(const MMathObject&, const MMathObject&)
{
    return false;
}

CString MVariableEntry::SubscriptPlainText(const MMathObject&)
{
    return CString();
}

void MVariableEntry::StoreSubscript(CArchive&, const MMathObject&)
{
}

// A stored subscript cannot be read back yet: the record is refused rather than misread.
MMathObject* MVariableEntry::LoadSubscript(CArchive&)
{
    MArchiveCreateObjectFailed().raise();
    return nullptr;
}

bool MVariableEntry::CleanUpSubscriptSigns()
{
    return false;
}

void MVariableEntry::SimplifySubscript(int)
{
}

void MVariableEntry::SubstituteInSubscript(char, const MExpression&, int)
{
}
