// ExtremaProperties: the seeded property runs of the two extrema topics: one kind of function alone,
// the notations and letters drawn in turn, the extrema presence or interval kind of the row; every
// answer checked numerically and every question's choices checked for faults.
#pragma once

#include "ExtremaChecks.h"
#include "PropertyScale.h"

#include "MPreferences.h"
#include "MTopicOptions.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace ExtremaProperties {

using namespace ExtremaChecks;
using A = MAnalysisGenerator;

// Only the kind's box checked, the row's last field, and the question's notation, letters and type
// from its number.
inline void SetOptions(MTopicRecord& r, int kindField, int last, int i)
{
    // Writes both 1 and 0 over the whole range, since the same record serves each question of a
    // run and a box left checked would let a second kind of function in.
    for (int f = A::QuadraticField; f <= A::TrigonometricField; ++f)
        r.SetInt(f, f == kindField ? 1 : 0);
    // One field takes either meaning: RunRelative passes the extrema presence here, RunAbsolute
    // the interval kind.
    r.SetInt(A::TopicField, last);
    // The three divisors make a cycle of 12 questions that meets each combination once. For i = 7:
    // notation 7 % 3 = 1, letters (7 / 3) % 2 = 0, type (7 / 6) % 2 = 1. A run shorter than 12
    // leaves combinations out.
    r.SetInt(A::NotationField, i % 3);
    r.SetInt(A::VaryLettersField, (i / 3) % 2);
    r.SetInt(A::QuestionTypeField, (i / 6) % 2);
}

// The correct choice as point rows.
inline PointRows CorrectRows(const MExpQuestion& q, const QString& kind)
{
    MMathList answer;
    q.GetChoice(q.GetCorrectChoice(), answer);
    return ReadChoice(answer, kind);
}

// Invalid questions may come (a builder that ran out): they are counted, never checked, and must stay
// rare.
inline void CheckInvalidShare(int invalid, int count, const char* row)
{
    // At most one question in 50 may be invalid: 200 questions allow 4, and fewer than 50 allow
    // none. A failure returns from this helper only, so the caller goes on to its next statement.
    QVERIFY2(invalid * 50 <= count, qPrintable(QString("%1: %2 of %3 questions invalid").arg(row).arg(invalid).arg(count)));
}

// Makes the questions one by one from a single generator and stops at the first fault, because a
// failed QVERIFY2 or QCOMPARE returns from this function. The totals after the loop are therefore
// judged only when every question got through.
inline void RunRelative(int kindField, int presence, int base, unsigned seedBase)
{
    // The preferences are shared through Current(), so they are reset before the generator is
    // built, lest settings from an earlier test carry over.
    MPreferences::Current()->SetDefaults();
    MDiffAppRelativeExtremaGenerator set;
    // A reference, not a copy: SetOptions has to change the generator's own settings.
    MTopicRecord& r = set.TopicOptions()->m_settings;
    const int count = PropertyCount(base);
    int invalid = 0;
    int none = 0;
    for (int i = 0; i < count; ++i) {
        // The options follow i, not the seed, so repeating one failure takes both: with seedBase
        // 1000, a reported seed 1007 means i = 7.
        const unsigned seed = seedBase + unsigned(i);
        SetOptions(r, kindField, presence, i);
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
        const PointRows correct = CorrectRows(*question, "relative");
        const QString what = QString("seed %1, f = %2, answer %3")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(set.LastFunction().ToText().GetString()))
                                 .arg(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()));
        // The generator is asked about its last question, so these reads must come before the next
        // one is made.
        const QString fault = RelativeFault(set.LastFunction(), set.IsTrigonometric(), correct);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        // Adds 1 when the correct answer has neither minima nor maxima; the sum matters only for
        // presence 0.
        none += correct.minima.empty() && correct.maxima.empty();
        // The callback compares choices by the point rows read from them, so two choices written
        // differently still count as the same answer when their rows agree.
        const QString choices = ChoiceChecks::ChoiceFault(*question, [&](const MMathList& row) {
            return SameRows(ReadChoice(row, "relative"), correct);
        });
        QVERIFY2(choices.isEmpty(), qPrintable(what + ": " + choices));
        QCOMPARE(question->GetSignature(0), 624);
        QCOMPARE(question->GetSignature(2), set.LastFamily());
    }
    CheckInvalidShare(invalid, count, "relative extrema");
    // With every problem having extrema, none may lack them.
    if (presence == 0)
        QVERIFY2(none == 0, qPrintable(QString("%1 questions without relative extrema").arg(none)));
}

// Follows the same course as RunRelative, but the answer is judged on the question's interval and
// with the function's discontinuities, and there is no count of answers without extrema.
inline void RunAbsolute(int kindField, int intervalKind, int base, unsigned seedBase)
{
    MPreferences::Current()->SetDefaults();
    MDiffAppAbsoluteExtremaGenerator set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    const int count = PropertyCount(base);
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = seedBase + unsigned(i);
        SetOptions(r, kindField, intervalKind, i);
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
        // Read from the generator while this question is still its last one.
        const Interval in = IntervalOf(set);
        const PointRows correct = CorrectRows(*question, "absolute");
        const QString what = QString("seed %1, f = %2 on %3, answer %4")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(set.LastFunction().ToText().GetString()))
                                 .arg(QString::fromUtf8(question->GetQuestionList().ToPlainText().GetString()))
                                 .arg(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()));
        // Kinds 0 to 3 must come back exactly as requested; for 4 and above the generated kind is
        // not compared.
        if (intervalKind < 4)
            QCOMPARE(set.LastIntervalKind(), intervalKind);
        // Checked before AbsoluteFault uses the interval; equal ends fail too, as does an end that
        // is not a number.
        QVERIFY2(in.a < in.b, qPrintable(what));
        const QString fault = AbsoluteFault(set.LastFunction(), set.LastDiscontinuities(), in, correct);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        const QString choices = ChoiceChecks::ChoiceFault(*question, [&](const MMathList& row) {
            return SameRows(ReadChoice(row, "absolute"), correct);
        });
        QVERIFY2(choices.isEmpty(), qPrintable(what + ": " + choices));
        QCOMPARE(question->GetSignature(0), 625);
    }
    CheckInvalidShare(invalid, count, "absolute extrema");
}

} // namespace ExtremaProperties
