// Power sums: a polynomial summand in k written with sigma signs and in the closed forms of sums of powers.
#pragma once

class MExpression;

// The summand is a sum of terms c k^d or (c k^d) / n^m, or one such term. sigma becomes the sum of
// a Σ k^d over k = 1 .. n, closed the sum of a times the closed form of Σ k^d, with a = c or c / n^m
// (simplified). False when a degree lies outside 0..3; the outputs are then partly built.
bool BuildPowerSumForms(const MExpression& summand, MExpression& sigma, MExpression& closed);
