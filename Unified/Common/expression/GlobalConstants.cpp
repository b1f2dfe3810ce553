// The shared read-only numbers, terms and expressions, built before main() in a fixed order.
#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "StaticInitOrder.h"

// Numbers: integers with the double field 1.0 and the fraction 1/1 filled.
const MNumber MNumber::Zero WS_INIT_ORDER(InitOrderNumberConstants) = MNumber(0, 0);
const MNumber MNumber::One WS_INIT_ORDER(InitOrderNumberConstants) = MNumber(1, 0);
const MNumber MNumber::MinusOne WS_INIT_ORDER(InitOrderNumberConstants) = MNumber(-1, 0);
const MNumber MNumber::I WS_INIT_ORDER(InitOrderNumberConstants) = MNumber(1, 1);

// Terms: each constructor registers its destructor, so exit destroys them in reverse order.
const MTerm MTerm::Zero WS_INIT_ORDER(InitOrderTermConstants) = MTerm(0);
const MTerm MTerm::One WS_INIT_ORDER(InitOrderTermConstants) = MTerm(1);
const MTerm MTerm::MinusOne WS_INIT_ORDER(InitOrderTermConstants) = MTerm(-1);
const MTerm MTerm::I WS_INIT_ORDER(InitOrderTermConstants) = MTerm(MNumber(1, 1));
const MTerm MTerm::E WS_INIT_ORDER(InitOrderTermConstants) = MTerm('e', 1);

// Expressions: the integers as the int constructor makes them (state 851), i and e as the term
// constructor makes them (state 850).
const MExpression MExpression::Zero WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(0);
const MExpression MExpression::One WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(1);
const MExpression MExpression::Two WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(2);
const MExpression MExpression::Three WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(3);
const MExpression MExpression::Four WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(4);
const MExpression MExpression::Ten WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(10);
const MExpression MExpression::MinusOne WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(-1);
const MExpression MExpression::I WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(MTerm(MNumber(1, 1)));
const MExpression MExpression::E WS_INIT_ORDER(InitOrderExpressionConstants) = MExpression(MTerm(MVariableEntry(VariableE, 1)));
