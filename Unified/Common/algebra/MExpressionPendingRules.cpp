// MExpression: the rewriting rules that the simplification passes call and that are not built yet.
#include "MEvaluation.h"
#include "MExpression.h"

#include "MSimplifyOptions.h"

