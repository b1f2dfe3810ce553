// MGraphFunction: the curve y = f(x) of a coordinate graph, or the boundary of y < f(x) and so on.
#include "MGraphFunction.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

// Holds an expression of at most one variable together with that variable's letter and a relation
// code. SetExpression stores the expression and finds the letter, Evaluate puts a number in place
// of that letter, and IsEqual renames the letter first. Expression and letter must agree, so they
// are set, copied and archived together.
IMPLEMENT_SERIAL(MGraphFunction, MGraphFeature, 1)

MGraphFunction::MGraphFunction()
    : m_function(1)
    , m_variable(0)
    , m_relation(GraphRelationEquals)
{
}

MGraphFunction::MGraphFunction(const MExpression& function, int32_t colour, int32_t width, int32_t style,
                               int32_t relation)
    : MGraphFeature(colour, width, style)
    , m_function(1)
    , m_variable(0)
    , m_relation(GraphRelationEquals)
{
    // An expression of two or more variables does not stop the construction: the function becomes
    // the constant 1.
    SetExpression(function);
    m_relation = relation;
}

MGraphFunction::MGraphFunction(const MGraphFunction& other)
    : MGraphFeature(other)
    , m_function(other.m_function)
    , m_variable(other.m_variable)
    , m_relation(other.m_relation)
{
}

MGraphFunction& MGraphFunction::operator=(const MGraphFunction& other)
{
    if (&other != this) {
        MGraphFeature::operator=(other);
        m_function = other.m_function;
        m_variable = other.m_variable;
        m_relation = other.m_relation;
    }
    return *this;
}

MGraphFunction::~MGraphFunction() = default;

void MGraphFunction::Serialize(CArchive& ar)
{
    // The base record comes first in both directions, and this class then has a version number of
    // its own.
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteInt32(1);
        WriteExpression(ar, m_function);
        ar.WriteInt8(int8_t(m_variable));
        ar.WriteInt32(m_relation);
        return;
    }
    if (ReadCheckedInt32(ar) > 1)
        ThrowFutureVersionException();
    ReadExpression(ar, m_function);
    m_variable = char(ReadCheckedInt8(ar));
    m_relation = ReadCheckedInt32(ar);
}

bool MGraphFunction::SetExpression(const MExpression& function)
{
    m_function = function;
    const int count = m_function.CountVariables(true, true);
    if (count == 0) {
        m_variable = 0;
        return true;
    }
    if (count == 1) {
        int listed = 0;
        char letters[2] = {0, 0};
        // The flags are the same as in the count above, so exactly one letter is expected here.
        m_function.ListVariables(listed, letters, true, true);
        m_variable = letters[0];
        return true;
    }
    m_function = MExpression(1);
    m_variable = 0;
    m_relation = GraphRelationEquals;
    return false;
}

bool MGraphFunction::Evaluate(double x, double& value) const
{
    return m_function.Evaluate(value, m_variable, x);
}

MExpression MGraphFunction::InX() const
{
    MExpression copy(m_function);
    // A constant has no letter to replace, and x needs no renaming. With t as the variable, 2t + 1
    // becomes 2x + 1 and so equals a curve entered in x.
    if (m_variable != 0 && m_variable != 'x')
        copy.SubstituteVariable(m_variable, MExpression(CString("x")), 0);
    return copy;
}

bool MGraphFunction::IsEqual(const MGraphFunction& other) const
{
    // Colour, width and style do not count. Comparing the relation first spares two expression
    // copies when it differs.
    return m_relation == other.m_relation && InX().IsEqual(other.InX());
}
