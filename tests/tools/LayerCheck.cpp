// Links the expression layer without the layers above it, so that a call from the tree into the algebra
// layer fails to link. Without the simplifier a parsed tree stays as the parser built it.
#include "MExpression.h"

#include <cstdio>

int main()
{
    const MExpression e("x^2+2x+1");
    std::printf("%s\n", e.IsLegal() ? "legal" : "illegal");
    return 0;
}
