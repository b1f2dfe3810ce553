// MGraphFunction: the curve y = f(x) of a coordinate graph, or the boundary of y < f(x) and so on.
#pragma once

#include "MExpression.h"
#include "MGraphFeature.h"

class MGraphFunction : public MGraphFeature
{
    DECLARE_SERIAL(MGraphFunction)

public:
    // The constant 1, no variable, relation 90.
    MGraphFunction();
    MGraphFunction(const MExpression& function, int32_t colour, int32_t width, int32_t style, int32_t relation);
    MGraphFunction(const MGraphFunction& other);
    MGraphFunction& operator=(const MGraphFunction& other);
    ~MGraphFunction() override;

    // The feature record; version 1; the expression; the variable letter (one byte); relation code.
    void Serialize(CArchive& ar) override;

    // A function of at most one variable (e and pi are constants). One of two or more variables is
    // refused: the function becomes the constant 1 with relation 90, and the result is false.
    bool SetExpression(const MExpression& function);
    // The value at x; false where the function is undefined.
    bool Evaluate(double x, double& value) const;
    // The same relation, and the same function once both variables are named x.
    bool IsEqual(const MGraphFunction& other) const;

    const MExpression& GetExpression() const { return m_function; }
    // The function's variable, 0 for a constant function.
    char GetVariable() const { return m_variable; }
    int32_t GetRelation() const { return m_relation; }

private:
    // The function with its variable named x.
    MExpression InX() const;

    MExpression m_function;
    char m_variable;
    int32_t m_relation;
};
