// Benchmark support: the seeded data file of expressions, one per line in the parser's syntax.
#pragma once

#include "MExpression.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

// Hands each non-blank line and its parsed tree to take; false (the line on stderr) when a line does not
// parse, and false when the file holds no expression.
inline bool ReadExpressionFile(const char* path, const std::function<void(const std::string&, MExpression&)>& take)
{
    std::ifstream in(path);
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        MExpression parsed(line.c_str());
        if (!parsed.IsLegal()) {
            std::fprintf(stderr, "does not parse: %s\n", line.c_str());
            return false;
        }
        take(line, parsed);
        any = true;
    }
    return any;
}
