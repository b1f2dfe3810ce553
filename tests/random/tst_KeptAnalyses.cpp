// The analysis helpers keep some of their answers by their inputs (critical and inflection points, the
// window test); sign intervals and extrema are computed afresh each time. Each row is a pair of calls that
// differ in one input the answer depends on: each call, made after the other, must give what it gives on a
// thread that has kept nothing, and the repeat of a kept call must be the memo's answer.
#include "TestMain.h"
#include "ArchiveBuffers.h"
#include "FreshThread.h"

#include "CriticalPoints.h"
#include "SignIntervals.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "ResultMemo.h"

#include <QtTest/QtTest>

#include <functional>

namespace KeptAnalysesTest {

MExpression E(const char* text)
{
    return MExpression(text);
}

// Turns an answer into bytes that can be compared whole. The result flag goes first, so two calls
// that leave equal lists but return different results still differ.
QByteArray Answer(bool found, const std::function<void(CArchive&)>& write)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(found ? 1 : 0);
        write(ar);
    });
}

// The function g supplies the signs and f is the function analysed. Both lists start empty and are
// written in a fixed order, so an interval that moved from one list to the other changes the
// bytes.
QByteArray Intervals(const char* f, const char* g, const char* testPoint, int split, int timeDomain)
{
    MMathList positive;
    MMathList negative;
    const bool found = SignIntervals(E(f), E(g), &positive, &negative, E(testPoint), split, timeDomain);
    return Answer(found, [&](CArchive& ar) {
        positive.Serialize(ar);
        negative.Serialize(ar);
    });
}

QByteArray Critical(const char* f, const char* g, int requireSignChange)
{
    MSolutionSet points;
    const bool found = FindCriticalPoints(E(f), E(g), points, requireSignChange);
    return Answer(found, [&](CArchive& ar) { points.Store(ar); });
}

QByteArray Inflection(const char* f, const char* g, int acceptWithoutSignChange)
{
    MSolutionSet points;
    const bool found = FindInflectionPoints(E(f), E(g), points, acceptWithoutSignChange);
    return Answer(found, [&](CArchive& ar) { points.Store(ar); });
}

// The flag is a constant true because the call's outcome is read from the two lists alone.
QByteArray Extremum(const char* f, const char* x)
{
    MMathList minima;
    MMathList maxima;
    ClassifyRelativeExtremum(E(f), E(x), &minima, &maxima, 0);
    return Answer(true, [&](CArchive& ar) {
        minima.Serialize(ar);
        maxima.Serialize(ar);
    });
}

// The yes or no is the whole answer, so the writer adds nothing after the flag.
QByteArray Fits(const char* f, const char* x, int windowMode)
{
    return Answer(PointFitsWindow(E(f), E(x), windowMode), [](CArchive&) {});
}

using Call = QByteArray (*)();

// The lambdas capture nothing and so convert to plain function pointers. A new row needs two calls
// with different answers. For example, 3x^2 touches zero at 0 without changing sign, so asking for
// a sign change drops that point, while 3x^2 - 3 and 3x^2 - 12 have their zeros at ±1 and ±2.
const struct
{
    const char* name;
    Call first;
    Call second;
    // True where the repeat has to come from a memo; false rows have just their answers compared.
    bool kept;
} CallPairs[] = {
    {"intervals: sign function", [] { return Intervals("x^3 - 3x", "3x^2 - 3", "0", 0, 0); },
     [] { return Intervals("x^3 - 3x", "3x^2 - 12", "0", 0, 0); }, false},
    {"intervals: split at undefined points", [] { return Intervals("x^4", "x^2/abs(x)", "0", 0, 0); },
     [] { return Intervals("x^4", "x^2/abs(x)", "0", 1, 0); }, false},
    {"intervals: time domain", [] { return Intervals("x^3 - 12x", "x^2 - 4", "0", 0, 0); },
     [] { return Intervals("x^3 - 12x", "x^2 - 4", "0", 0, 1); }, false},
    {"intervals: coefficient kind", [] { return Intervals("x^3", "x - 1/2", "0", 0, 0); },
     [] { return Intervals("x^3", "x - 0.5", "0", 0, 0); }, false},
    {"critical points: sign change", [] { return Critical("x^3", "3x^2", 0); },
     [] { return Critical("x^3", "3x^2", 1); }, true},
    {"critical points: derivative", [] { return Critical("x^3 - 3x", "3x^2 - 3", 0); },
     [] { return Critical("x^3 - 3x", "3x^2 - 12", 0); }, true},
    {"inflection points: function", [] { return Inflection("x^3", "6x", 0); },
     [] { return Inflection("1/x", "6x", 0); }, true},
    {"extremum: point", [] { return Extremum("x^3 - 3x", "1"); }, [] { return Extremum("x^3 - 3x", "-1"); }, false},
    {"extremum: function", [] { return Extremum("x^3 - 3x", "1"); }, [] { return Extremum("3x - x^3", "1"); }, false},
    {"window: mode", [] { return Fits("x^2", "3", 0); }, [] { return Fits("x^2", "3", 1); }, true},
    {"window: point", [] { return Fits("x^2", "2", 0); }, [] { return Fits("x^2", "-3", 0); }, true},
    {"window: exponent", [] { return Fits("x^2 + 1", "2", 4); }, [] { return Fits("x^3 + 1", "2", 4); }, true},
};

class TestKeptAnalyses : public QObject
{
    Q_OBJECT

private slots:
    void keptAnswersAreFreshAnswers_data();
    void keptAnswersAreFreshAnswers();
};

// A row carries an index into CallPairs, since an int needs no registration as a Qt meta type
// while the call type might. The count comes from the array's size, so new pairs are picked up by
// themselves.
void TestKeptAnalyses::keptAnswersAreFreshAnswers_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < sizeof CallPairs / sizeof CallPairs[0]; ++i)
        QTest::newRow(CallPairs[i].name) << int(i);
}

void TestKeptAnalyses::keptAnswersAreFreshAnswers()
{
    QFETCH(int, row);
    const Call first = CallPairs[row].first;
    const Call second = CallPairs[row].second;
    // The expected answers come from other threads because this one still holds what earlier rows
    // left in its memos.
    const QByteArray freshFirst = OnFreshThread(first);
    const QByteArray freshSecond = OnFreshThread(second);
    // The pair must tell a memo that confused the two apart.
    QVERIFY(freshFirst != freshSecond);
    // Order matters from here: the second call runs while the first one's answer may be kept, and
    // the repeat of the first runs after the second. A key that left out the differing input would
    // hand one call the other's answer.
    QCOMPARE(first(), freshFirst);
    QCOMPARE(second(), freshSecond);
    // Read after both calls and just before the repeat, so a rise in the count can come from the
    // repeat alone.
    const int64_t answers = CountResultMemoAnswers();
    // The bytes are compared again because a memo could answer the repeat and still hand out the
    // wrong entry, or one changed since it was stored.
    QCOMPARE(first(), freshFirst);
    if (CallPairs[row].kept)
        QVERIFY2(CountResultMemoAnswers() > answers, "the repeat was computed again, not handed out");
}

} // namespace KeptAnalysesTest

WS_TEST_GUILESS_MAIN(KeptAnalysesTest::TestKeptAnalyses)

#include "tst_KeptAnalyses.moc"
