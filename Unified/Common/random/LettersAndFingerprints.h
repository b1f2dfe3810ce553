// LettersAndFingerprints: the letters a question is written in and the sample-value fingerprint of a function.
#pragma once

#include <cstdint>

class CString;
class MExpression;

// Function notation: x and f, or with varied letters one of "rstwx" and one of "fgh". Otherwise x and y,
// or one of "rstx" and one of "fghrsty", never the same letter.
void PickVariableAndFunctionLetters(int functionNotation, int varyLetters, MExpression* variable, CString* name);

// 11 times the value of the function at 2, truncated toward zero (-999 when it has no value there,
// 0 when the substituted copy is illegal).
int32_t SampleValueFingerprint(const MExpression& function);
