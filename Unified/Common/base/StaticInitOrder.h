// StaticInitOrder: the construction priorities of the program-wide static objects, lowest first.
#pragma once

// Static objects carrying one of these are built before all others, in this order, and destroyed in
// the reverse order after main() returns; every other class record follows at the default priority.
enum StaticInitOrder {
    InitOrderSimplifierServices = 990,  // the algebra layer's entry points into the simplifier
    InitOrderBaseRecords = 1000,        // the class records of CObject and CObList (they create the registry)
    InitOrderNumberConstants = 1010,    // MNumber::Zero, One, MinusOne, I
    InitOrderApplicationGlobals = 1020, // the application-globals object
    InitOrderTermConstants = 1030,      // MTerm::Zero, One, MinusOne, I, E
    InitOrderMathObjectRecord = 1040,   // the class record of MMathObject
    InitOrderExpressionConstants = 1050 // MExpression::Zero ... E
};

#define WS_INIT_ORDER(stage) __attribute__((init_priority(stage)))
