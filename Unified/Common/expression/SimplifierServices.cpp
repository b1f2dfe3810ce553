// SimplifierServices: the table the algebra layer fills in, and the calls through it.
#include "SimplifierServices.h"

// Holds one table of function pointers for the whole program and forwards each call through it
// when its pointer is set; otherwise the node stays untouched or the answer is false.
MSimplifierServices& SimplifierServices()
{
    // A local static is built on first use, so code that fills the table during static
    // initialisation finds it ready, whatever order the source files are initialised in.
    static MSimplifierServices services;
    return services;
}

void RunSimplify(MExpression& node, MSimplifyMode mode, MSimplifyOptions* options)
{
    if (SimplifierServices().simplify)
        SimplifierServices().simplify(node, mode, options);
}

void RunStandardPass(MExpression& node, MSimplifyOptions* options)
{
    if (SimplifierServices().standardPass)
        SimplifierServices().standardPass(node, options);
}

void RunFactoredPass(MExpression& node, MSimplifyOptions* options)
{
    if (SimplifierServices().factoredPass)
        SimplifierServices().factoredPass(node, options);
}

void RunKeptStandardPass(MExpression& node)
{
    if (SimplifierServices().keptStandardPass)
        SimplifierServices().keptStandardPass(node);
}

void RunFlattenTree(MExpression& node)
{
    if (SimplifierServices().flattenTree)
        SimplifierServices().flattenTree(node);
}

bool RunCleanUpSigns(MExpression& node)
{
    // The pointer is tested first, so an empty slot gives false without a call.
    return SimplifierServices().cleanUpSigns && SimplifierServices().cleanUpSigns(node);
}

bool PassesPastWorkBound()
{
    return SimplifierServices().pastWorkBound && SimplifierServices().pastWorkBound();
}
