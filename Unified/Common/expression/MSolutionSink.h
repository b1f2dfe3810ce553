// MSolutionSink: what the equation solvers of the number and expression layers need of a solution set.
#pragma once

class MExpression;

// The solution set of the math-object layer takes the solvers' values through this interface.
class MSolutionSink
{
public:
    virtual ~MSolutionSink() = default;
    // Removes every value and makes the set a finite list.
    virtual void Clear() = 0;
    // Adds a copy of the value with the multiplicity; the result is the set's own code.
    virtual int AddSolution(const MExpression& value, int multiplicity) = 0;
};
