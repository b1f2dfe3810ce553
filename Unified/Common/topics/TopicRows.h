// TopicRows: the question and answer rows the differentiation topics share: the function's defining
// equation and the derivative answer in its three forms.
#pragma once

#include "MMathList.h"

#include "CString.h"

class MExpression;

// When "Both" writes the second, simplified row: unless the two forms have equal hash codes (an answer),
// unless they have equal ordered hash codes (a wrong choice: terms in another order show), or always.
enum class MSecondRow { UnlessSameHash, UnlessSameOrderedHash, Always };

// f(x) = f in function notation, else y = f (the letter is the function's or the dependent one).
MMathList FunctionDefinitionRow(bool functionNotation, const CString& letter, const MExpression& variable,
                                const MExpression& f);

// One vertical list in one item. Form 0 the derivative notation (of the derivative code, see
// AppendDerivativeEquation) equal to d, 1 equal to s, 2 both: the d row, then, as the rule says, a row
// of "= " led by ten blanks in function notation or six, followed by s.
MMathList DerivativeAnswerRows(int derivativeCode, bool functionNotation, const CString& letter,
                               const MExpression& variable, const MExpression& d, const MExpression& s, int form,
                               MSecondRow rule, const MExpression& point);
