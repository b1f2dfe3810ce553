// Benchmark: SignIntervals (increase and decrease) and SpeedChangeIntervals per call on seeded cubics
// with integer roots (Google Benchmark).
#include "MotionIntervals.h"
#include "SignIntervals.h"

#include "MMathList.h"

#include "MExpression.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One seed for each case, 1 to 16.
constexpr int CubicCount = 16;

MExpression Variable(char letter)
{
    return MExpression(MTerm(letter, 1));
}

MExpression Derivative(const MExpression& f, char letter)
{
    // Differentiate and Simplify change the expression in place, so they work on a copy and f
    // stays as it was.
    MExpression d(f);
    d.Differentiate(letter, 0);
    d.Simplify(MSimplifyMode::Standard);
    return d;
}

// c (v - r1)(v - r2)(v - r3), expanded, with distinct integer roots in low..low + 9.
MExpression SeededCubic(char letter, int low)
{
    int roots[3];
    for (int i = 0; i < 3; ++i) {
        bool fresh;
        // Draws again until the root differs from those before it. With ten values for three roots
        // a free one is always left. A low of -5 gives roots from -5 to 4.
        do {
            roots[i] = low + rand() % 10;
            fresh = true;
            for (int j = 0; j < i; ++j)
                fresh = fresh && roots[j] != roots[i];
        } while (!fresh);
    }
    // The leading coefficient is 1, 2 or 3, never 0, so the product stays a cubic.
    MExpression f(1 + rand() % 3);
    for (int r : roots)
        f = f * (Variable(letter) - MExpression(r));
    f.Simplify(MSimplifyMode::Standard);
    return f;
}

struct Case {
    MExpression f, derivative;
    MExpression velocity, acceleration;
};

std::vector<Case>& Cases()
{
    // The benches keep pointers to the elements, so nothing may be added once the first one is
    // registered.
    static std::vector<Case> cases;
    return cases;
}

void MakeCases()
{
    for (unsigned seed = 1; seed <= CubicCount; ++seed) {
        // Seeding anew for each case makes it independent of how many draws the earlier ones
        // needed.
        srand(seed * 7919u);
        Case c;
        c.f = SeededCubic('x', -5);
        c.derivative = Derivative(c.f, 'x');
        // Drawn after the cubic in x from the same random sequence; swapping the two would change
        // every case.
        const MExpression position = SeededCubic('t', 0);
        c.velocity = Derivative(position, 't');
        c.acceleration = Derivative(c.velocity, 't');
        Cases().push_back(std::move(c));
    }
}

void SignIntervalsCall(benchmark::State& state, const Case* c)
{
    for (auto _ : state) {
        // Fresh lists for each call, so no call appends to the result of the one before; making
        // them is part of the measured time.
        MMathList increasing, decreasing;
        SignIntervals(c->f, c->derivative, &increasing, &decreasing, MExpression(0), 0, 0);
        benchmark::DoNotOptimize(increasing);
    }
}

void SpeedChangeIntervalsCall(benchmark::State& state, const Case* c)
{
    for (auto _ : state) {
        // The call takes non-const pointers, so each iteration hands it copies and the stored case
        // stays unchanged. The copying is timed too.
        MExpression v(c->velocity), a(c->acceleration);
        MMathList speedingUp, slowingDown;
        SpeedChangeIntervals(&v, &a, &speedingUp, &slowingDown);
        benchmark::DoNotOptimize(speedingUp);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come first: the loop below takes its count and its pointers from the finished cases.
    MakeCases();
    for (size_t i = 0; i < Cases().size(); ++i) {
        benchmark::RegisterBenchmark(("signIntervals/" + std::to_string(i)).c_str(), SignIntervalsCall, &Cases()[i])
            ->MinTime(0.01);
        benchmark::RegisterBenchmark(("speedChange/" + std::to_string(i)).c_str(), SpeedChangeIntervalsCall,
                                     &Cases()[i])
            ->MinTime(0.01);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
