// MVectorVar: a vector named by a letter (with an optional subscript) or by a multi-character name.
#pragma once

#include "MPrintFlags.h"
#include "MPrintable.h"
#include "MVariableEntry.h"

#include "CObject.h"
#include "CString.h"

class CArchive;
class QFont;
class QPainter;

// Draws the arrow over a vector name: a horizontal segment from (x, y) of the given length (page units,
// y up) with an end arrowhead, in the painter's pen colour. The geometry layer installs the figure
// drawing (a line-segment figure, arrowhead 0.4, pattern 256); until then a plain line and head is drawn.
using MVectorArrowHook = void (*)(QPainter* painter, int x, int y, int length);
void SetVectorArrowHook(MVectorArrowHook hook);

// A non-empty name is the vector's name; the letter fields then keep whatever they held.
class MVectorVar : public CObject, public MPrintable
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
    // A name: its string hash x 1001; a letter: code x 100013, less 9 x the subscript's hash.
    int32_t HashCode() const;
    // The subscript's numeric value; 0 without a subscript.
    bool GetMaxValue(double& value) const;

    // Bold upright letters, or (preference "VectorStyle" 1, and always for a name) italics under an arrow.
    MPrintExtent PrintInFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    void Serialize(CArchive& ar) override;

    DECLARE_SERIAL(MVectorVar)

private:
    MVariableEntry m_variable;
    CString m_name;
};
