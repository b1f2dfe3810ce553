// MVectorVar: a vector named by a letter (with an optional subscript) or by a multi-character name.
#pragma once

#include "MVariableEntry.h"

#include "CObject.h"
#include "CString.h"

class CArchive;

// A non-empty name is the vector's name; the letter fields then keep whatever they held.
class MVectorVar : public CObject
{
public:
    MVectorVar();
    // Takes the subscript over (null allowed).
    MVectorVar(char code, MMathObject* subscript);
    MVectorVar(const MVectorVar& other);
    ~MVectorVar() override;
    MVectorVar& operator=(const MVectorVar& other);

    const MVariableEntry& GetVariable() const { return m_variable; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    // The same variable: same code and equal or absent subscripts; names and exponents aside.
    bool IsEqual(const MVectorVar& other) const;
    bool IsValid() const;
    bool HasSubscriptOnly() const;
    // A letter, a unit term of one variable to the first power (v_1), or a name starting with a letter.
    bool SetFromText(const CString& text);
    // The letter or name with its subscript (and exponent when not 1), or the name.
    CString ToText() const;
    // "vector(" + the letter's term text or the name + ")", which the parser reads back.
    CString ToReadableText() const;

    void Serialize(CArchive& ar) override;

    DECLARE_SERIAL(MVectorVar)

private:
    MVariableEntry m_variable;
    CString m_name;
};
