// MMotionLineGenerator: what the two topics of motion along a line (by differentiation and by
// integration) share: the position functions and their times, the time or interval of the question
// row, the answers at a time and over an interval, the planes of the figure, the signature and the
// bare integers among the wrong choices.
#pragma once

#include "MTopicGenerator.h"

#include "MExpression.h"
#include "MSolutionSet.h"

#include <functional>
#include <vector>

class MEquation;
class MGeometryGraph;
class MVerticalList;

// The fields both tables have, by the numbers of the topic's own table.
struct MMotionLineFields
{
    int quadratic;
    int cubic;
    int quartic;
    int find;
    int positionAt;
    int velocityAt;
    int speedAt;
    int accelerationAt;
    int displacement;
    int distance;
    int givenGraph;
};

// The position s(t), t >= 0, is a quadratic (t - B)(t - A), a cubic t(t - B)(t - A) or a quartic
// t^3 (t - A) with A in 8..15 and B in -8..15, of either sign; the planes show 0 <= t <= 16.
class MMotionLineGenerator : public MTopicGenerator
{
public:
    // The find modes as held (the records store other codes).
    enum Find { InGeneral = 0, AtTime = 1, OverInterval = 2 };

    // The question made last (a test hook): its time, interval and degree (0 quadratic, 1 cubic, 2 quartic).
    const MExpression& LastTime() const { return m_time; }
    int32_t LastStart() const { return m_start; }
    int32_t LastEnd() const { return m_end; }
    int LastDegree() const { return m_degree; }

protected:
    // One plane of the figure: whether it is made, whether it holds the given function, the letter of
    // its function, its half-height and the function.
    struct Plane
    {
        bool made;
        bool given;
        char letter;
        int32_t E;
        const MExpression* f;
    };

    MMotionLineGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title,
                         const MMotionLineFields& fields);

    static MExpression Derivative(const MExpression& f);
    // Only finite lists of times are read; a set of every real (the zeros of a constant 0) holds no time.
    static void KeepFinite(MSolutionSet& set);
    // f at the value, simplified.
    static MExpression ValueAt(const MExpression& f, const MExpression& value);
    // letter(argument) = value.
    static MEquation ValueEquation(char letter, const MExpression& argument, const MExpression& value);
    // The numbers the rows state: every constant expression and both sides of every equation, in the
    // vertical lists too.
    static void CollectNumbers(const MMathList& list, std::vector<double>& numbers);
    static bool Stated(const std::vector<double>& numbers, double x);
    // The answer holds a vertical list with at least one row.
    static bool HasAnswerRows(const MMathList& answer);

    // Resets t and picks the degree among the checked ones, then draws s until derive() accepts it,
    // within the bound; false (logged) when the bound ran out.
    bool DrawQuestionPosition(MExpression& s, const std::function<bool()>& derive);
    // s(t) of m_degree, the sign at 50 %; the quadratic is quadratic(B, A) when given, drawn after B.
    MExpression DrawPosition(const std::function<MExpression(const MExpression& B, const MExpression& A)>& quadratic =
                                 nullptr) const;
    // Simplifies s, then v = s' and a = v' and the stationary times of s; false when one of them is
    // irrational or they could not all be found (the caller draws again).
    static bool DeriveMotion(MExpression& s, MExpression& v, MExpression& a, MSolutionSet& stationary);
    // The times in (0, 16) at which a is stationary; *complete, when given, is cleared when they could
    // not all be found.
    static MSolutionSet AccelerationStationary(const MExpression& a, bool* complete = nullptr);
    // The inflection times of s in (0, 16), or [0, 16) when zeroIncluded; *complete as above.
    static MSolutionSet InflectionTimes(const MExpression& s, const MExpression& a, int zeroIncluded,
                                        bool* complete = nullptr);

    // Draws the time and ends the question row with it, or with the interval of the find mode, which
    // holds the earliest of the stationary times; false when the interval ran out.
    bool AppendTimeOrInterval(const MSolutionSet& stationary, MMathList& row);
    // The row of the checked values at the time T, ", " between them, unless none is checked.
    void AppendValueRow(const MExpression& T, const MExpression& s, const MExpression& v, const MExpression& a,
                        MVerticalList& rows) const;
    // The checked displacement and distance rows over A <= t <= B, the distance through the stationary
    // times inside.
    void AppendTravelRows(const MExpression& s, const MSolutionSet& stationary, int32_t A, int32_t B,
                          MVerticalList& rows) const;
    // The planes made side by side, the given function drawn on its plane when the given graph is
    // asked; the other curves go on the answer overlay.
    void AttachPlanes(MExpQuestion& question, const Plane (&planes)[3]) const;
    // The signature of s with the time or interval, the choice tests, and the numbers the answer states.
    void SealDraft(MTopicDraft& draft, const MExpression& s);
    // The 81st to the 98th attempts offer a bare integer in place of the candidate: true then (the
    // candidate is empty when the integer is a number stated before). Counts the attempt.
    bool OfferBareInteger(MMathList& candidate);

    MMotionLineFields m_fields;
    MExpression m_t;
    MExpression m_time;
    int32_t m_start = 0;
    int32_t m_end = 0;
    int m_degree = 0;
    int m_attempt = 0;  // the wrong-choice attempts of the question, from -80
    // The numbers the answer and the candidates so far state; a bare fallback integer must be none of them.
    std::vector<double> m_statedNumbers;

private:
    MGeometryGraph* NewPlane(char letter, int32_t E, bool axes) const;
};
