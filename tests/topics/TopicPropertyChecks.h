// TopicPropertyChecks: what the property checks of every limits topic read off a question (numbers,
// choice texts and values), the faults every topic's choices must be free of, and the timed making of
// one seeded question.
#pragma once

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"

#include <QtTest/QtTest>

#include <cmath>
#include <ctime>
#include <memory>

namespace TopicPropertyChecks {

// Processor time, so a loaded machine does not trip it; a loop without end would.
constexpr double kWatchdogSeconds = 2.0;

inline double NumberOf(const MExpression& e)
{
    double v = NAN;
    return e.Evaluate(v, 0, 0) && std::isfinite(v) ? v : NAN;
}

inline QString ChoiceText(const MExpQuestion& q, int i)
{
    return QString::fromUtf8(q.GetChoiceText(i).GetString());
}

// The value of a choice that is one expression; NaN for anything else.
inline double ChoiceValue(const MExpQuestion& q, int i)
{
    MMathList list;
    q.GetChoice(i, list);
    const MExpression* e = list.GetSingleExpression();
    return e ? NumberOf(*e) : NAN;
}

// A blank choice or two choices that read the same; empty when there is none.
inline QString ChoiceTextFault(const MExpQuestion& q)
{
    for (int i = 0; i < 5; ++i) {
        const QString text = ChoiceText(q, i);
        if (text.trimmed().isEmpty())
            return QString("choice %1 is blank").arg(i);
        for (int j = 0; j < i; ++j) {
            if (text == ChoiceText(q, j))
                return QString("choices %1 and %2 read %3").arg(j).arg(i).arg(text);
        }
    }
    return QString();
}

// Two choices with numeric values that are one value; empty when there are none.
inline QString ChoiceValueFault(const MExpQuestion& q)
{
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < i; ++j) {
            const double vi = ChoiceValue(q, i), vj = ChoiceValue(q, j);
            if (std::isfinite(vi) && std::isfinite(vj) && std::fabs(vi - vj) < 1e-9)
                return QString("choices %1 and %2 have one value").arg(ChoiceText(q, j), ChoiceText(q, i));
        }
    }
    return QString();
}

// The set's next question, made within the watchdog's time (the seed names it in the failure); the
// question stays null when a check failed.
inline void MakeTimedQuestion(MGenerator& set, unsigned seed, std::unique_ptr<MQuestion>& q, MExpQuestion*& question)
{
    question = nullptr;
    const std::clock_t start = std::clock();
    q.reset(set.CreateQuestion());
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    QVERIFY2(seconds < kWatchdogSeconds, qPrintable(QString("seed %1 took %2 s").arg(seed).arg(seconds)));
    question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question);
}

} // namespace TopicPropertyChecks
