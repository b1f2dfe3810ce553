// The simplifier's results on the seeded corpus stay as recorded: a sample of the reference file (every
// line in a long run), each input differentiated and simplified, or simplified, in its recorded mode.
#include "TestMain.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace ReferenceResultsTest {

struct Recorded
{
    std::string input;
    std::string step;
    std::string result;
};

// Lines "input | d/dx 600 | result" and "input | <mode> | result".
std::vector<Recorded> ReadRecorded(const char* path)
{
    std::vector<Recorded> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find(" | ");
        const size_t second = first == std::string::npos ? first : line.find(" | ", first + 3);
        if (second == std::string::npos)
            continue;
        lines.push_back({line.substr(0, first), line.substr(first + 3, second - first - 3), line.substr(second + 3)});
    }
    return lines;
}

std::string Recompute(const Recorded& r)
{
    MExpression e(r.input.c_str());
    if (r.step == "d/dx 600") {
        e.Differentiate('x', 0);
        e.Simplify(MSimplifyMode::Standard);
    } else {
        e.Simplify(MSimplifyMode(std::stoi(r.step)));
    }
    return std::string(static_cast<const char*>(e.ToText()));
}

class TestReferenceResults : public QObject
{
    Q_OBJECT

private slots:
    void sampleMatchesTheRecord();
};

void TestReferenceResults::sampleMatchesTheRecord()
{
    const std::vector<Recorded> recorded = ReadRecorded(WS_REFERENCE_RESULTS);
    QCOMPARE(recorded.size(), size_t(4800));
    // 100 lines in CI, spread over the three files and all four steps; every line at scale 40.
    const int wanted = PropertyCount(100);
    const size_t stride = std::max<size_t>(1, recorded.size() / size_t(wanted));
    int differ = 0;
    for (size_t i = 0; i < recorded.size(); i += stride) {
        const std::string now = Recompute(recorded[i]);
        if (now != recorded[i].result && ++differ <= 5)
            qWarning("%s | %s\n  was: %s\n  now: %s", recorded[i].input.c_str(), recorded[i].step.c_str(),
                     recorded[i].result.c_str(), now.c_str());
    }
    QCOMPARE(differ, 0);
}

} // namespace ReferenceResultsTest

WS_TEST_GUILESS_MAIN(ReferenceResultsTest::TestReferenceResults)
#include "tst_ReferenceResults.moc"
