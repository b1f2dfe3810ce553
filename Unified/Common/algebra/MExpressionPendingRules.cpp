// MExpression: the rewriting rules that the simplification passes call and that are not built yet.
#include "MEvaluation.h"
#include "MExpression.h"

#include "MSimplifyOptions.h"

// Values of evaluation notation: they arrive with the notation rules; until then nothing is computed.
bool MEvaluation::IsComputable() const { return false; }
bool MEvaluation::ComputeValue(MExpression&) const { return false; }
