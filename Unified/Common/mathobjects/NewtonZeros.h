// NewtonZeros: zeros by Newton's method from the points of a grid, with the values at those points for a
// caller that scans the same grid.
#pragma once

#include <vector>

class MExpression;
class MSolutionSet;

// As MExpression::FindZerosByNewton on f; gridValues, when given, gets f at each grid point visited in
// order (NaN where f has no finite value there), and stays empty when no grid was visited.
bool FindZerosByNewtonOnGrid(const MExpression& f, MSolutionSet& set, double from, double to, double precision,
                             double gridStep, double limit, std::vector<double>* gridValues);
