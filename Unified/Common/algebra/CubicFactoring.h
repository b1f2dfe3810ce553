// Cubic factoring: integer-polynomial sign normalisation and the coefficient splits of quadratics and cubics.
#pragma once

class CPtrList;
class MNumber;

// Over a list of MIntegerPolynomial factors: when an even number of them (none included) has a negative
// sign-deciding coefficient (the constant one when ascending, else the leading one), those are negated.
void NormalizeFactorSigns(CPtrList& factors, bool ascending);

// a t^3 + b t^2 + c t + d = (p t + q)(r t^2 + s t + t0) over integers; other numbers go to the general split.
bool FactorIntegerCubic(const MNumber& a, const MNumber& b, const MNumber& c, const MNumber& d, MNumber& p,
                        MNumber& q, MNumber& r, MNumber& s, MNumber& t);

// The general split by factor pairs of the leading and constant coefficients.
bool FactorCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& o1, MNumber& o2, MNumber& o3,
                             MNumber& o4, MNumber& o5);

// A t^2 + B t + C = (o1 t + o2)(o3 t + o4): real integers through the integer polynomial, other numbers
// by the factor pairs of A and C (no imaginary o accepted).
bool FactorQuadraticCoefficients(MNumber a, MNumber b, MNumber c, MNumber& o1, MNumber& o2, MNumber& o3,
                                 MNumber& o4);
// The real-integer branch: the content times exactly one linear factor and its linear cofactor.
bool FactorIntegerQuadratic(const MNumber& a, const MNumber& b, const MNumber& c, MNumber& o1, MNumber& o2,
                            MNumber& o3, MNumber& o4);
