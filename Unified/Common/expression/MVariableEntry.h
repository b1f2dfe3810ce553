// MVariableEntry: one variable code with its integer exponent and an optional owned subscript.
#pragma once

#include "MSimplifyMode.h"
#include "VariableCodes.h"

#include "CString.h"

#include <cstdint>

class CArchive;
class MExpression;
class MMathObject;

// Two entries with the same code and different subscripts are different variables.
class MVariableEntry
{
public:
    // Code 0, exponent 0, no subscript.
    MVariableEntry() = default;
    // Takes ownership of subscript (null allowed).
    MVariableEntry(uint8_t code, int32_t exponent, MMathObject* subscript = nullptr)
        : m_code(code)
        , m_exponent(exponent)
        , m_subscript(subscript)
    {
    }
    // Entries without a subscript, nearly all of them, are copied and freed without a call.
    MVariableEntry(const MVariableEntry& other)
        : m_code(other.m_code)
        , m_exponent(other.m_exponent)
        , m_subscript(other.m_subscript ? CopySubscript(other.m_subscript) : nullptr)
    {
    }
    MVariableEntry(MVariableEntry&& other) noexcept;
    MVariableEntry& operator=(const MVariableEntry& other)
    {
        if (other.m_subscript || m_subscript)
            return AssignWithSubscripts(other);
        m_code = other.m_code;
        m_exponent = other.m_exponent;
        return *this;
    }
    MVariableEntry& operator=(MVariableEntry&& other) noexcept;
    ~MVariableEntry()
    {
        if (m_subscript)
            DeleteSubscript(m_subscript);
    }

    uint8_t GetCode() const { return m_code; }
    void SetCode(uint8_t code) { m_code = code; }
    int32_t GetExponent() const { return m_exponent; }
    void SetExponent(int32_t exponent) { m_exponent = exponent; }
    const MMathObject* GetSubscript() const { return m_subscript; }
    bool HasSubscript() const { return m_subscript != nullptr; }
    // Deletes the current subscript and takes ownership of the given one (null clears it).
    void SetSubscript(MMathObject* subscript);
    // The subscript for in-place changes of its display attributes (the typesetter sets its size).
    MMathObject* GetSubscriptObject() const { return m_subscript; }
    // The subscript becomes the expression of the text; false, and nothing changed, when it is invalid.
    bool SetExpressionSubscript(const CString& text);
    // The subscript becomes the plain text (a quoted subscript).
    void SetTextSubscript(const CString& text);

    // Same code and both subscripts absent or equal; exponents are not compared.
    bool IsSameVariable(const MVariableEntry& other) const;
    bool IsSymbol() const { return IsSymbolCode(m_code); }
    // The name or letter, "_" and the subscript's plain text, "^" and the exponent unless it is 1.
    CString ToReadableText() const;
    // The sign clean-up step on an expression subscript; true when it changed anything.
    bool CleanUpSubscriptSigns();
    // Simplifies an expression subscript in place with the mode.
    void SimplifySubscript(MSimplifyMode mode);
    // Replaces the letter in an expression subscript.
    void SubstituteInSubscript(char letter, const MExpression& expression, int flag);

    // Entry version 1: version, code (int8), exponent, has-subscript flag, subscript record.
    void Store(CArchive& ar) const;
    // Clears the entry first; a newer entry version throws before anything else is read.
    void Load(CArchive& ar);

    // ---- Text form (MVariableText.cpp)
    // The text of the subscript as it follows its variable in a term's text; "" without one.
    CString SubscriptText() const;

private:
    // The held expression of an expression subscript (type 108), or null.
    MExpression* SubscriptExpression() const;
    MVariableEntry& AssignWithSubscripts(const MVariableEntry& other);
    static MMathObject* CopySubscript(const MMathObject* subscript);
    static void DeleteSubscript(MMathObject* subscript);
    static bool SubscriptsEqual(const MMathObject& a, const MMathObject& b);
    static CString SubscriptPlainText(const MMathObject& subscript);
    static void StoreSubscript(CArchive& ar, const MMathObject& subscript);
    static MMathObject* LoadSubscript(CArchive& ar);

    // The pass memo's words hold the code and exponent; a subscript refuses (OwnWords in algebra/PassMemo.cpp,
    // where EncodedNodeLayout checks each field's offset and type).
    friend struct EncodedNodeLayout;
    uint8_t m_code = 0;
    // The bytes the exponent's alignment leaves, named so that no field can be added in them unseen by
    // that check; never read.
    unsigned char m_padding[3];
    int32_t m_exponent = 0;
    MMathObject* m_subscript = nullptr;
};
