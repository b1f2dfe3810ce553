// Fuzz target: arbitrary bytes read as expression text, then written back and read again; a legal tree
// read back from its own text must be the same tree.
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
        CString againCompact;
        again.ToText(againCompact);
        const MExpression reread(compact);
        if (!reread.IsIdentical(e)) {
            std::fprintf(stderr, "the text %s reads back as another tree\n", static_cast<const char*>(compact));
            std::abort();
        }
    }
    return 0;
}
