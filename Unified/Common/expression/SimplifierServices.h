// SimplifierServices: the simplifier's entry points as the tree reaches them.
#pragma once

#include "MSimplifyMode.h"

#include <cstdint>

class MExpression;
class MSimplifyOptions;

// The simplifier belongs to the algebra layer, which fills these in before main(); the tree's parser,
// equality, substitution, trigonometric values and node payloads reach it only through here.
struct MSimplifierServices
{
    // MExpression::Simplify.
    void (*simplify)(MExpression& node, MSimplifyMode mode, MSimplifyOptions* options) = nullptr;
    // MExpression::SimplifyNode and SimplifyNodeFactored: the standard and the factored per-node pass.
    void (*standardPass)(MExpression& node, MSimplifyOptions* options) = nullptr;
    void (*factoredPass)(MExpression& node, MSimplifyOptions* options) = nullptr;
    // The standard pass without options, its result kept for the rest of the outermost call.
    void (*keptStandardPass)(MExpression& node) = nullptr;
    void (*flattenTree)(MExpression& node) = nullptr;
    bool (*cleanUpSigns)(MExpression& node) = nullptr;
    // Whether the outermost call has passed its work bound, after which it gives its input back.
    bool (*pastWorkBound)() = nullptr;
};

MSimplifierServices& SimplifierServices();

// Each leaves the node as it is (and reports no change) while no simplifier has installed itself.
void RunSimplify(MExpression& node, MSimplifyMode mode, MSimplifyOptions* options = nullptr);
void RunStandardPass(MExpression& node, MSimplifyOptions* options);
void RunFactoredPass(MExpression& node, MSimplifyOptions* options);
// The standard pass without options, looked up among the passes the outermost call kept first.
void RunKeptStandardPass(MExpression& node);
void RunFlattenTree(MExpression& node);
bool RunCleanUpSigns(MExpression& node);
// False while no simplifier has installed itself, and outside a simplification.
bool PassesPastWorkBound();
