// Check tool: the text of every result of the seeded files (differentiated then simplified in mode 600, and
// the input simplified in modes 600, 601 and 672), written to a file or compared with one written earlier.
// Speed work on the simplifier must leave every line as it was.
#include "ExpressionFile.h"
#include "MExpression.h"

#include "CString.h"
#include "MSimplifyOptions.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string TextOf(const MExpression& e)
{
    return std::string(static_cast<const char*>(e.ToText()));
}

void AddResults(const std::string& text, const MExpression& parsed, std::vector<std::string>& lines)
{
    MExpression derivative(parsed);
    derivative.Differentiate('x', 0);
    derivative.Simplify(MSimplifyMode::Standard);
    lines.push_back(text + " | d/dx 600 | " + TextOf(derivative));
    for (MSimplifyMode mode : {MSimplifyMode::Standard, MSimplifyMode::Factored, MSimplifyMode::UntilStable}) {
        MExpression e(parsed);
        e.Simplify(mode);
        lines.push_back(text + " | " + std::to_string(int(mode)) + " | " + TextOf(e));
    }
}

} // namespace

// derivative_check write|compare <results file> <expression file>...
int main(int argc, char** argv)
{
    if (argc < 4 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "compare") != 0)) {
        std::fprintf(stderr, "usage: %s write|compare <results file> <expression file>...\n", argv[0]);
        return 2;
    }
    std::vector<std::string> lines;
    for (int i = 3; i < argc; ++i) {
        if (!ReadExpressionFile(argv[i], [&](const std::string& text, MExpression& parsed) {
                AddResults(text, parsed, lines);
            }))
            return 2;
    }
    if (std::strcmp(argv[1], "write") == 0) {
        std::ofstream out(argv[2]);
        for (const std::string& line : lines)
            out << line << '\n';
        return out ? 0 : 2;
    }
    std::ifstream in(argv[2]);
    std::string line;
    size_t n = 0, differ = 0;
    while (std::getline(in, line)) {
        if (n < lines.size() && line != lines[n]) {
            if (++differ <= 20)
                std::printf("was: %s\nnow: %s\n", line.c_str(), lines[n].c_str());
        }
        ++n;
    }
    if (n != lines.size()) {
        std::printf("%zu results written earlier, %zu now\n", n, lines.size());
        return 1;
    }
    std::printf("%zu results, %zu differ\n", n, differ);
    return differ == 0 ? 0 : 1;
}
