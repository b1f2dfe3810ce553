// IntervalProperties: the seeded property runs of the two interval topics: one kind of function alone,
// the find items, notations and letters drawn in turn; every answer checked numerically and every
// question's choices checked for faults.
#pragma once

#include "IntervalChecks.h"
#include "PropertyScale.h"

#include "MDiffAppConcavityGenerator.h"
#include "MDiffAppIncDecGenerator.h"

#include "MPreferences.h"
#include "MTopicOptions.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace IntervalProperties {

using namespace IntervalChecks;
using I = MIntervalTopicGenerator;

// SetOptions sets each of these to 0 except the kind being run, so a kind left out of the list
// would keep its starting value and could slip into another kind's run.
const int kKindFields[] = {I::QuadraticField,    I::CubicField,        I::QuarticField,
                           I::QuinticField,      I::RationalEasyField, I::RationalHardField,
                           I::ExponentEasyField, I::ExponentHardField, I::TrigKindField};

// Only the kind's box, the find items of the question's number (every non-empty set in turn), its
// notation, letters and type.
inline void SetOptions(MTopicRecord& r, int kindField, int i)
{
    // Clears the other kinds as well as setting this one, because the same options serve the whole
    // run.
    for (int f : kKindFields)
        r.SetInt(f, f == kindField ? 1 : 0);
    // The three find items are the bits of a number from 1 to 7, never 0, so each question asks
    // for something. For i = 4 the number is 5, points and intervals; for i = 6 it is 7, all
    // three.
    const int find = 1 + i % 7;
    r.SetInt(I::FindPointsField, find & 1);
    r.SetInt(I::FindDiscontinuitiesField, (find >> 1) & 1);
    r.SetInt(I::FindIntervalsField, (find >> 2) & 1);
    // Twelve questions in a row go through the twelve combinations of notation, letters and type.
    // As 7 and 12 share no factor, 84 in a row pair each combination with each set of find items.
    r.SetInt(I::NotationField, i % 3);
    r.SetInt(I::VaryLettersField, (i / 3) % 2);
    r.SetInt(I::QuestionTypeField, (i / 2) % 2);
}

// Takes copies so that it can sort them: the order of the values does not matter, but a repeated
// value counts each time.
inline bool SameValues(std::vector<double> a, std::vector<double> b)
{
    if (a.size() != b.size())
        return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    for (size_t i = 0; i < a.size(); ++i) {
        if (!ExtremaChecks::SameNumber(a[i], b[i]))
            return false;
    }
    return true;
}

// Compares the spans in the order given, unlike SameValues, so both lists must run the same way.
inline bool SameSpans(const std::vector<Span>& a, const std::vector<Span>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        for (const auto& [p, q] : {std::pair<double, double>{a[i].a, b[i].a}, {a[i].b, b[i].b}}) {
            // Infinite ends must be equal exactly, because the difference of two equal infinities
            // is NaN and fits no tolerance. So -∞ matches -∞, but neither +∞ nor a finite end.
            if (std::isinf(p) || std::isinf(q) ? p != q : !ExtremaChecks::SameNumber(p, q))
                return false;
        }
    }
    return true;
}

// Rows that could not be read equal nothing, not even each other.
inline bool SameRows(const IntervalRows& a, const IntervalRows& b)
{
    return a.ok && b.ok && SameValues(a.points, b.points) && SameValues(a.discontinuities, b.discontinuities)
           && SameSpans(a.positive, b.positive) && SameSpans(a.negative, b.negative);
}

// What is wrong with the answer of the question made last. Empty when nothing is.
inline QString AnswerFault(const MIntervalTopicGenerator& set, const IntervalRows& stated)
{
    if (!stated.ok)
        return "the answer cannot be read: " + stated.fault;
    const bool concavity = set.IsConcavity();
    // The derivative whose sign the intervals tell: the second for concavity, the first otherwise.
    const int order = concavity ? 2 : 1;
    const bool trig = set.IsTrigonometric();
    const Function f(set.LastFunction());
    // What the set holds is what the rows show.
    const std::vector<double> points = ValuesOf(set.LastPoints());
    const std::vector<double> discontinuities = ValuesOf(set.LastDiscontinuities());
    const std::vector<Span> positive = SpansOf(set.LastPositive());
    const std::vector<Span> negative = SpansOf(set.LastNegative());
    // Items the rows leave out are not compared, yet the set's full lists still go to the numeric
    // check at the end, whichever items were asked for.
    if (stated.hasPoints && !SameValues(points, stated.points))
        return "the rows show other points than the set found";
    if (stated.hasDiscontinuities && !SameValues(discontinuities, stated.discontinuities))
        return "the rows show other discontinuities than the set built";
    if (stated.hasIntervals && (!SameSpans(positive, stated.positive) || !SameSpans(negative, stated.negative)))
        return "the rows show other intervals than the set found";

    return PointsAndIntervalsFault(f, order, points, discontinuities, positive, negative, trig);
}

// Invalid questions may come (a builder that ran out): they are counted, never checked, and must stay
// rare.
inline void CheckInvalidShare(int invalid, int count, const char* row)
{
    // At most one in fifty, written as a product to avoid the rounding of a division. With fewer
    // than 50 questions a single invalid one fails.
    QVERIFY2(invalid * 50 <= count, qPrintable(QString("%1: %2 of %3 questions invalid").arg(row).arg(invalid).arg(count)));
}

// A row per kind of function, each run alone.
inline void AddKindRows()
{
    using I = MIntervalTopicGenerator;
    // Qt Test checks the type of each value streamed into a row against its column, hence the
    // casts to int.
    QTest::addColumn<int>("kind");
    QTest::newRow("quadratic") << int(I::QuadraticField);
    QTest::newRow("cubic") << int(I::CubicField);
    QTest::newRow("quartic") << int(I::QuarticField);
    QTest::newRow("quintic") << int(I::QuinticField);
    QTest::newRow("rational easy") << int(I::RationalEasyField);
    QTest::newRow("rational hard") << int(I::RationalHardField);
    QTest::newRow("rational exponent easy") << int(I::ExponentEasyField);
    QTest::newRow("rational exponent hard") << int(I::ExponentHardField);
    QTest::newRow("trigonometric") << int(I::TrigKindField);
}

// The seed in a failure message gives back the question's index as seed - seedBase, and with it
// the options SetOptions chose.
template <class Set>
inline void Run(int kindField, int base, unsigned seedBase, const char* row)
{
    MPreferences::Current()->SetDefaults();
    Set set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    const int count = PropertyCount(base);
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = seedBase + unsigned(i);
        SetOptions(r, kindField, i);
        // Seeded anew for each question, so its draws from std::rand do not depend on how many
        // were made before it.
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }
        const bool points = r.Int(I::FindPointsField), discontinuities = r.Int(I::FindDiscontinuitiesField),
                   intervals = r.Int(I::FindIntervalsField);
        // One reader serves the correct answer and the choices, so both are read for the same
        // items.
        auto read = [&](const MMathList& choice) {
            return ReadIntervalChoice(choice, set.IsConcavity(), points, discontinuities, intervals);
        };
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        const IntervalRows correct = read(answer);
        const QString what = QString("seed %1, f = %2, answer %3")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(set.LastFunction().ToText().GetString()))
                                 .arg(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()));
        const QString fault = AnswerFault(set, correct);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        // The answer has passed its own check by now, so the choices are compared with values
        // already confirmed numerically. A choice that cannot be read counts as different from it.
        const QString choices = ChoiceChecks::ChoiceFault(
            *question, [&](const MMathList& row) { return SameRows(read(row), correct); });
        QVERIFY2(choices.isEmpty(), qPrintable(what + ": " + choices));
        QCOMPARE(question->GetSignature(0), set.IsConcavity() ? 623 : 622);
        QCOMPARE(question->GetSignature(2), set.LastFamily());
    }
    CheckInvalidShare(invalid, count, row);
}

} // namespace IntervalProperties
