// The simplifier's entry points, supplied to the tree below, which declares them.
#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "SimplifierServices.h"
#include "SimplifyNesting.h"
#include "StaticInitOrder.h"

namespace {

struct SimplifierInstaller
{
    SimplifierInstaller()
    {
        MSimplifierServices& services = SimplifierServices();
        services.simplify = [](MExpression& node, MSimplifyMode mode, MSimplifyOptions* options) {
            node.Simplify(mode, options);
        };
        services.standardPass = [](MExpression& node, MSimplifyOptions* options) { node.SimplifyNode(options); };
        services.factoredPass = [](MExpression& node, MSimplifyOptions* options) {
            node.SimplifyNodeFactored(options);
        };
        services.keptStandardPass = [](MExpression& node) { node.RunKeptPass(RulePassStandard, nullptr); };
        services.flattenTree = [](MExpression& node) { node.FlattenTree(); };
        services.cleanUpSigns = [](MExpression& node) { return node.CleanUpSigns(); };
        services.pastWorkBound = [] { return SimplifyNesting::PastWorkBound(); };
    }
};

// The layer is linked whole; installed before every other static, so the constants the tree builds
// before main() already simplify.
const SimplifierInstaller g_installer WS_INIT_ORDER(InitOrderSimplifierServices);

} // namespace
