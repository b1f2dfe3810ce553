// MImplicitCurve: points of a curve F(x, y) = 0 found numerically, and expressions in x and y compared
// on them.
#pragma once

#include "MExpression.h"

#include <vector>

// An expression in x and y that stands for dy/dx means something only on the curve: two of them are one
// answer when they agree at every point of it, whatever they do elsewhere. The points are where F
// changes sign along vertical and horizontal lines across the window |x|, |y| <= 5, kept where grad F
// has a value and F_y is not 0 (trigonometric functions in radians). A value is read at a point only
// where it barely moves beside it: found to 1e-13, a point is not quite on the curve, and a value that
// cancels large terms or nearly divides by 0 takes any value there (Left / Right and Right / Left,
// both 1 on 7x^4 = (9x^9 + 10) 5y^10, part by 1e-5 where 45x^9 + 50 nearly vanishes).
class MImplicitCurve
{
public:
    struct Point
    {
        double x;
        double y;
        double fx;  // grad F there
        double fy;
    };

    MImplicitCurve() = default;
    // f = Left - Right, with its partial derivatives fx and fy.
    MImplicitCurve(const MExpression& f, const MExpression& fx, const MExpression& fy);

    const std::vector<Point>& Points() const { return m_points; }
    // Some point lies where the curve bends: the curve is no union of lines, on which the answer and a
    // wrong form of it often agree.
    bool Bends() const;
    // e at every point, NaN where it has no value or moves by more than 1e-4 of its size (of 1 at
    // least) 1e-7 away in x or in y.
    std::vector<double> ValuesAt(const MExpression& e) const;
    // Some point gives both a value and they differ by more than 1e-6 of their size.
    static bool ToldApart(const std::vector<double>& a, const std::vector<double>& b);

    // e at (x, y) in radians; false where it has no finite value.
    static bool ValueAt(const MExpression& e, double x, double y, double& value);

private:
    // The sign changes of f along the line where the letter `fixed` is `at`.
    void ScanLine(char fixed, double at);

    MExpression m_f;
    MExpression m_fx;
    MExpression m_fy;
    std::vector<Point> m_points;
};
