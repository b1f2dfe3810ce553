// Fuzz target: arbitrary bytes read as expression text, then written back as readable text, which must read
// again as the same tree.
#include "MExpression.h"

#include "CString.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Formulas are short; longer inputs only slow the search down.
    if (size > 4096)
        return 0;
    const CString text(reinterpret_cast<const char*>(data), int(size));
    MExpression e(text);
    CString compact;
    e.ToText(compact);
    if (e.IsLegal()) {
        const CString readable = e.ToReadableText();
        MExpression again(readable);
        again.ToText(compact);
        if (!again.IsIdentical(e)) {
            std::fprintf(stderr, "\"%s\" reads back from \"%s\" as another tree\n", text.GetString(),
                         readable.GetString());
            std::abort();
        }
    }
    return 0;
}
