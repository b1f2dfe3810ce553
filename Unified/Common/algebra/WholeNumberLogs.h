// WholeNumberLogs: logarithms of whole numbers that a sum adds or takes away, written as one logarithm
// where they make the logarithm of a whole number, as a constant built from values at points is shown.
#pragma once

class MExpression;

// In every sum of the tree, the terms k·log_b(n) with k a whole number other than 0 (1 for a bare
// logarithm) and n a whole number above 1 are gathered by base and by the size of k: ln 4 − ln 2 becomes
// ln 2, ln 5 + ln 7 becomes ln 35, ln 2 − ln 4 becomes −ln 2, 2 ln 2 − 2 ln 4 becomes −2 ln 2, ln 2 +
// ln 3 − ln 5 becomes ln 6 − ln 5. A group is left as it is when it is one term added and one taken
// away of which neither number divides the other (ln 5 − ln 2), or when its products would not fit an
// int; terms of other multiples stay apart (2 ln 3 − ln 2). The nodes above a rewritten sum are marked
// dirty; the caller simplifies again. True when anything changed.
bool CombineWholeNumberLogs(MExpression& e);
