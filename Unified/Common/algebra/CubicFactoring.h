// Cubic factoring: integer-polynomial sign normalisation and the linear-times-quadratic split of cubics.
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
