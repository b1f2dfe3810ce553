// Fuzz target: arbitrary bytes read as a formula, simplified as the question builders do, differentiated
// with respect to x and simplified again.
#include "MExpression.h"
#include "MSimplifyOptions.h"

#include "CString.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Texts a teacher types into a custom question or an expression field.
    if (size > 512)
        return 0;
    const CString text(reinterpret_cast<const char*>(data), int(size));
    const MExpression parsed(text);
    if (!parsed.IsLegal())
        return 0;
    for (MSimplifyMode mode : {MSimplifyMode::Standard, MSimplifyMode::Factored, MSimplifyMode::UntilStable}) {
        MExpression e(parsed);
        e.Simplify(mode);
        if (!e.IsLegal())
            continue;
        e.Differentiate('x', 0);
        e.Simplify(MSimplifyMode::Standard);
    }
    return 0;
}
