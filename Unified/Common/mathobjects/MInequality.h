// MInequality: the printable inequality left <, >, <=, >= or <> right, and the relation codes.
#pragma once

#include "MBinaryRelation.h"

#include "CString.h"

#include <QtCore/QString>

#include <cstdint>

class CArchive;
class QFont;
class QPainter;

// Relation codes, shared with compound inequalities and graph features.
enum MRelationCode : int32_t {
    RelationLess = 40,
    RelationGreater = 50,
    RelationLessOrEqual = 60,
    RelationGreaterOrEqual = 70,
    RelationInvalid = 80,
    RelationNotEqual = 100
};

// True for 40, 50, 60, 70 and 100.
bool IsValidRelationCode(int32_t code);
// The markup operator: "<", ">", "<=", ">=", "<>"; "?" for any other code.
CString RelationText(int32_t code);
// The printed glyph as a string for the Symbol font; "?" for any other code.
QString RelationGlyph(int32_t code);

// The default inequality is 0 <= 0 (code 60).
class MInequality : public MBinaryRelation
{
public:
    MInequality();
    // Any code other than 40, 50, 60, 70 and 100 is stored as 80.
    MInequality(const MExpression& left, int32_t code, const MExpression& right);
    MInequality(const MInequality& other);
    // Blanks are removed; the first '<' or '>' after the first character is the relation (with a
    // following '=' or, after '<', '>'). Without one: 0 <= 0. Both sides are simplified with mode 605.
    explicit MInequality(const CString& text);
    MInequality& operator=(const MInequality& other);
    ~MInequality() override;

    int32_t GetRelation() const { return m_relation; }
    bool IsLess() const;
    bool IsGreater() const;
    bool IsInclusive() const;
    // less = true for 40 and 60, false for 50 and 70; false for any other code.
    bool GetDirection(bool& less) const;
    // Both sides legal and the code one of 40, 50, 60, 70, 100.
    bool IsValid() const;
    bool IsEqual(const MInequality& other) const;
    // Exchanges the sides and turns < into > and <= into >= (and back); 80 and 100 keep their code.
    void Reverse();

    // Whether the inequality holds with the variable expression replaced by the value (tolerance 1e-13).
    bool IsSatisfied(const MExpression& value, const MExpression& variable) const;
    // left - right at the value is 0 within 1e-13, whatever the code.
    bool IsOnBoundary(const MExpression& value, const MExpression& variable) const;

    // Plain text: left + " < " + right and so on; "Error with type." for an invalid code.
    CString GetText() const;
    // Markup: "[" + left + " " + RelationText + " " + right + "]".
    CString ToText() const;
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    int32_t Hash() const;

private:
    friend void LoadInequality(CArchive& ar, MInequality& inequality);

    int32_t m_relation;
};

// Version 1, left, right, relation code. Loading throws the future-version exception for a version
// above 1 and stores the code as read.
void StoreInequality(CArchive& ar, const MInequality& inequality);
void LoadInequality(CArchive& ar, MInequality& inequality);
