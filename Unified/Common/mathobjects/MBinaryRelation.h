// MBinaryRelation: the two sides shared by equations, approximations and inequalities.
#pragma once

#include "MSimplifyMode.h"
#include "MExpression.h"
#include "MPrintable.h"

#include <cstdint>

class CArchive;
class MSimplifyOptions;

// Owns both sides by value; copying copies them deeply. Destruction destroys the right side, then the left.
class MBinaryRelation : public MPrintable
{
public:
    MBinaryRelation();
    MBinaryRelation(const MExpression& left, const MExpression& right);
    MBinaryRelation(const MBinaryRelation& other);
    MBinaryRelation& operator=(const MBinaryRelation& other);
    ~MBinaryRelation() override;

    // Copies of the sides.
    MExpression GetLeft() const { return m_left; }
    MExpression GetRight() const { return m_right; }
    // The sides themselves, for reading without a copy and for edits in place.
    const MExpression& Left() const { return m_left; }
    const MExpression& Right() const { return m_right; }
    MExpression& Left() { return m_left; }
    MExpression& Right() { return m_right; }
    void SetSides(const MExpression& left, const MExpression& right);

    // Version 1, left, right. Load throws the future-version exception for a version above 1.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    // MExpression::Simplify on both sides with the same mode and options record.
    void ApplyToBothSides(MSimplifyMode mode, MSimplifyOptions* options = nullptr);
    void InvalidateLayout();
    // True unless both sides are valid.
    bool IsInvalid() const;
    // The larger NumericMagnitude of the two sides; false when either has none.
    bool GetMaxSideValue(double& value) const;
    // The variables of left + right (MExpression::CountVariables / ListVariables on that sum);
    // letters must hold CountVariables(...) + 1 characters.
    int CountVariables(bool skipE, bool skipPi) const;
    void ListVariables(int& count, char* letters, bool skipE, bool skipPi) const;

protected:
    MExpression m_left;
    MExpression m_right;
};
