// LettersAndFingerprints: question letters drawn from fixed sets and the fingerprint of a function.
#include "LettersAndFingerprints.h"

#include "RandomLettersAndNumbers.h"
#include "RedrawLimit.h"

#include "CString.h"
#include "MExpression.h"

#include <climits>
#include <cmath>

namespace {

// Draws the letters a question is written in and reduces a function to one integer taken from its
// value at 2. The letters go out as an expression and a string, and neither function keeps state
// between calls.
MExpression Letter(char c)
{
    const char text[2] = {c, 0};
    return MExpression(text);
}

int32_t TruncatedToInt(double x)
{
    // NaN and values outside the int range are settled before the cast, because converting them is
    // undefined behaviour in C++.
    if (std::isnan(x))
        return 0;
    if (x >= double(INT_MAX))
        return INT_MAX;
    if (x <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int32_t>(x);
}

} // namespace

void PickVariableAndFunctionLetters(int functionNotation, int varyLetters, MExpression* variable, CString* name)
{
    char v = 'x';
    char f = functionNotation ? 'f' : 'y';
    if (varyLetters && functionNotation) {
        v = RandomVariableLetter("rstwx");
        f = RandomVariableLetter("fgh");
    } else if (varyLetters) {
        // The two sets share r, s and t, so the pair is redrawn until the letters differ, with x
        // and y after RedrawLimit tries.
        for (int tries = 0;; ++tries) {
            if (tries >= RedrawLimit) {
                WarnRedrawLimit("PickVariableAndFunctionLetters");
                v = 'x';
                f = 'y';
                break;
            }
            v = RandomVariableLetter("rstx");
            f = RandomVariableLetter("fghrsty");
            if (f != v)
                break;
        }
    }
    *variable = Letter(v);
    *name = CString(f);
}

int32_t SampleValueFingerprint(const MExpression& function)
{
    MExpression copy(function);
    if (const char letter = copy.SoleVariable())
        copy.SubstituteVariable(letter, MExpression(2), 0);
    int32_t v = 0;
    if (copy.IsLegal()) {
        double value = -999;
        copy.Evaluate(value, 0, 0);
        // Truncation drops the fraction: 2.7 becomes 2 and gives 22, while -2.7 gives -22.
        v = TruncatedToInt(value);
    }
    // Signatures have always wrapped on overflow.
    return int32_t(uint32_t(v) * 11u);
}
