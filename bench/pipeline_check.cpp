// Check tool: each text through the pipeline a custom question runs (parse; simplify in modes 600, 601 and
// 672; each result differentiated with respect to x and simplified in mode 600), in a child process of its
// own, with its time and the child's peak memory. Build it optimised: the figures mean nothing otherwise.
#include "MExpression.h"

#include "CString.h"
#include "MSimplifyOptions.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The child's part: one line per text, the time of the whole pipeline and of each step, and the sizes.
int RunPipeline(const std::string& text, bool showResults)
{
    std::string results;
    auto keep = [&](const std::string& step, const MExpression& e) {
        if (showResults)
            results += "    " + step + ": " + static_cast<const char*>(e.ToText()) + "\n";
    };
    const auto start = std::chrono::steady_clock::now();
    const MExpression parsed(CString(text.c_str()));
    std::string steps = "parse " + std::to_string(MillisecondsSince(start)).substr(0, 6);
    int largest = parsed.IsLegal() ? parsed.NodeCount() : 0;
    if (parsed.IsLegal()) {
        for (MSimplifyMode mode : {MSimplifyMode::Standard, MSimplifyMode::Factored, MSimplifyMode::UntilStable}) {
            auto t = std::chrono::steady_clock::now();
            MExpression e(parsed);
            e.Simplify(mode);
            steps += " | " + std::to_string(int(mode)) + " " + std::to_string(MillisecondsSince(t)).substr(0, 6);
            largest = std::max(largest, e.NodeCount());
            keep(std::to_string(int(mode)), e);
            if (!e.IsLegal())
                continue;
            t = std::chrono::steady_clock::now();
            e.Differentiate('x', 0);
            e.Simplify(MSimplifyMode::Standard);
            steps += ", d/dx 600 " + std::to_string(MillisecondsSince(t)).substr(0, 6);
            largest = std::max(largest, e.NodeCount());
            keep(std::to_string(int(mode)) + " d/dx 600", e);
        }
    }
    std::printf("%9.2f ms  largest %7d nodes  (%s)  %s\n", MillisecondsSince(start), largest, steps.c_str(),
                text.c_str());
    std::fputs(results.c_str(), stdout);
    std::fflush(stdout);
    return parsed.IsLegal() ? 0 : 3;
}

} // namespace

// pipeline_check <file of texts, one a line> | pipeline_check -e <text>...
// With WS_PIPELINE_RESULTS set, every step's result is written too. Exit 1 when a text takes longer than WS_PIPELINE_MS (100) or its child's peak memory passes
// WS_PIPELINE_MB (64).
int main(int argc, char** argv)
{
    std::vector<std::string> texts;
    if (argc >= 3 && std::strcmp(argv[1], "-e") == 0) {
        for (int i = 2; i < argc; ++i)
            texts.emplace_back(argv[i]);
    } else if (argc == 2) {
        std::ifstream in(argv[1]);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty())
                texts.push_back(line);
        }
    } else {
        std::fprintf(stderr, "usage: %s <file> | -e <text>...\n", argv[0]);
        return 2;
    }
    const double limitMs = std::getenv("WS_PIPELINE_MS") ? std::atof(std::getenv("WS_PIPELINE_MS")) : 100.0;
    const double limitMb = std::getenv("WS_PIPELINE_MB") ? std::atof(std::getenv("WS_PIPELINE_MB")) : 64.0;
    const bool showResults = std::getenv("WS_PIPELINE_RESULTS") != nullptr;
    int over = 0;
    for (const std::string& text : texts) {
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            // A text that runs away is stopped rather than waited for.
            alarm(20);
            const rlim_t space = rlim_t(4) << 30;
            const rlimit cap{space, space};
            setrlimit(RLIMIT_AS, &cap);
            _exit(RunPipeline(text, showResults));
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const double ms = MillisecondsSince(start);
        const double mb = double(usage.ru_maxrss) / 1024.0;
        const bool bad = !WIFEXITED(status) || ms > limitMs || mb > limitMb;
        std::printf("   %s %.1f ms with the process, peak %.1f MB%s\n", bad ? "OVER" : "ok", ms, mb,
                    WIFEXITED(status) ? "" : ", the child did not end normally");
        over += bad ? 1 : 0;
    }
    std::printf("%zu texts, %d over %.0f ms or %.0f MB\n", texts.size(), over, limitMs, limitMb);
    return over == 0 ? 0 : 1;
}
