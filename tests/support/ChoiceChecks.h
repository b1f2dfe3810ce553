// ChoiceChecks: what every topic's choices must be, checked apart from the frame's own comparison:
// exactly one correct, no two equal by value or by text, none blank; and the making of a question
// under a watchdog that names the seed of a call that does not return.
#pragma once

#include "NumericChecks.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QtCore/QString>
#include <QtTest/QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace ChoiceChecks {

// Ends the test program, naming what it was doing, when it is still alive after the wall time: a loop
// without end shows its seed instead of running until the test runner's time-out.
class Watchdog
{
public:
    Watchdog(double seconds, const QString& what)
        : m_what(what.toUtf8())
        , m_thread([this, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_finished; })) {
                std::fprintf(stderr, "watchdog: %s did not return within %g s\n", m_what.constData(), seconds);
                std::fflush(stderr);
                std::abort();
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    QByteArray m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// Processor time one question may take (a loaded machine does not stretch it); a call that does not
// return at all is ended by the watchdog after kHangSeconds of wall time.
constexpr double kSlowSeconds = 2.0;
constexpr double kHangSeconds = 120.0;

// The set's next question, under the watchdog and within the processor time (the seed names it in
// either failure); the question stays null when a check failed.
inline void MakeQuestionWithin(MGenerator& set, unsigned seed, std::unique_ptr<MQuestion>& q, MExpQuestion*& question,
                               double slowSeconds = kSlowSeconds)
{
    question = nullptr;
    const std::clock_t start = std::clock();
    {
        Watchdog watchdog(kHangSeconds, QString("the question of seed %1").arg(seed));
        q.reset(set.CreateQuestion());
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    QVERIFY2(seconds < slowSeconds, qPrintable(QString("seed %1 took %2 s").arg(seed).arg(seconds)));
    question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY2(question, qPrintable(QString("seed %1 made no expression question").arg(seed)));
}

inline QString ChoiceText(const MExpQuestion& q, int i)
{
    return QString::fromUtf8(q.GetChoiceText(i).GetString());
}

// The value a row states, or null: its one expression, the right side of its one equation (texts
// beside them aside), or in a vertical list the last row's (so "y' = d" over "= s" states s). A row
// of several expressions (an interval, a pair) states no one value.
inline const MExpression* StatedValue(const MMathList& row)
{
    const MExpression* value = nullptr;
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item || item->GetType() == MathObjectText)
            continue;
        const MExpression* own = nullptr;
        if (item->GetType() == MathObjectExpression) {
            own = item->GetExpression();
        } else if (item->GetType() == MathObjectEquation) {
            own = &static_cast<const MEquation*>(item->GetPrintable())->Right();
        } else if (item->GetType() == MathObjectVerticalList) {
            const auto* list = static_cast<const MVerticalList*>(item->GetPrintable());
            for (int r = 0; r < list->GetRowCount(); ++r) {
                const MMathList* line = list->GetRow(r);
                own = line ? StatedValue(*line) : nullptr;
                if (!own)
                    return nullptr;
            }
        }
        if (!own || value)
            return nullptr;
        value = own;
    }
    return value;
}

// The letters of the expression but e and pi.
inline std::vector<char> LettersIn(const MExpression& e)
{
    const int n = e.CountVariables(true, true);
    std::vector<char> letters(size_t(std::max(n, 0)) + 1, 0);
    int count = 0;
    if (n > 0)
        e.ListVariables(count, letters.data(), true, true);
    letters.resize(size_t(std::max(count, 0)));
    return letters;
}

// The value at the point, in radians; false when there is none.
inline bool ValueAt(const MExpression& e, const std::vector<char>& letters, const std::vector<double>& values,
                    double& out)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    for (size_t j = 1; j < letters.size(); ++j)
        copy.SubstituteVariable(letters[j], MExpression(values[j]), 0);
    return copy.Evaluate(out, letters.empty() ? 0 : letters[0], values.empty() ? 0.0 : values[0])
           && std::isfinite(out);
}

// Two stated values agree at every one of 24 random points where both have a value, and at 3 at least
// (1 for constants).
inline bool SameValue(const MExpression& a, const MExpression& b)
{
    std::vector<char> letters = LettersIn(a);
    for (char c : LettersIn(b)) {
        if (std::find(letters.begin(), letters.end(), c) == letters.end())
            letters.push_back(c);
    }
    std::mt19937 random(97);
    std::uniform_real_distribution<double> pick(-3.7, 3.7);
    int agreeing = 0;
    const int points = letters.empty() ? 1 : 24;
    for (int p = 0; p < points; ++p) {
        std::vector<double> values;
        for (size_t j = 0; j < letters.size(); ++j)
            values.push_back(pick(random));
        double va = 0, vb = 0;
        if (!ValueAt(a, letters, values, va) || !ValueAt(b, letters, values, vb))
            continue;
        if (std::fabs(va - vb) > 1e-8 * std::max({1.0, std::fabs(va), std::fabs(vb)}))
            return false;
        ++agreeing;
    }
    return agreeing >= (letters.empty() ? 1 : 3);
}

// What is wrong with the question's available choices: a blank one, two that read the same, two that
// state the same value, or, given the topic's test of a right answer, a marked choice that fails it or
// another choice that passes it. Empty when nothing is.
inline QString ChoiceFault(const MExpQuestion& q, const std::function<bool(const MMathList&)>& isRight = nullptr)
{
    const int n = q.GetAvailableChoices();
    if (q.GetCorrectChoice() < 0 || q.GetCorrectChoice() >= n)
        return QString("the correct choice %1 is not among the %2 available").arg(q.GetCorrectChoice()).arg(n);
    for (int i = 0; i < n; ++i) {
        const QString text = ChoiceText(q, i);
        if (text.trimmed().isEmpty())
            return QString("choice %1 is blank").arg(i);
        MMathList row;
        q.GetChoice(i, row);
        if (isRight && isRight(row) != (i == q.GetCorrectChoice()))
            return QString("choice %1 (%2) %3").arg(i).arg(text, i == q.GetCorrectChoice() ? "is marked correct but wrong"
                                                                                          : "is right but not marked");
        const MExpression* vi = StatedValue(row);
        for (int j = 0; j < i; ++j) {
            if (text == ChoiceText(q, j))
                return QString("choices %1 and %2 read %3").arg(j).arg(i).arg(text);
            MMathList other;
            q.GetChoice(j, other);
            const MExpression* vj = StatedValue(other);
            if (vi && vj && SameValue(*vi, *vj))
                return QString("choices %1 and %2 state one value: %3 and %4").arg(j).arg(i).arg(ChoiceText(q, j), text);
        }
    }
    return QString();
}

} // namespace ChoiceChecks
