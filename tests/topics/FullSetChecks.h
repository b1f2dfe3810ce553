// FullSetChecks: a topic's set of twenty made at a preset on a scripted clock, and how many of its
// questions differ by the set's own duplicate rule.
#pragma once

#include "MQuestion.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "ScriptedClock.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <cstdlib>

namespace FullSetChecks {

// The presets by row name: "defaults" leaves the options as a new set has them.
inline void ApplyPreset(MTopicGenerator& set, const QString& preset)
{
    MTopicOptions* dialog = set.TopicOptions();
    if (preset == "easy")
        dialog->setEasyOptions();
    else if (preset == "medium")
        dialog->setMediumOptions();
    else if (preset == "hard")
        dialog->setHardOptions();
    // As the preset buttons do: the values into the controls, then the enable rules.
    dialog->UpdateData(false);
    dialog->UpdateControls();
    set.DialogToSettings();
}

// Questions of the set no earlier one equals by signature.
inline int DistinctQuestions(const MGenerator& set)
{
    int distinct = 0;
    for (int i = 0; i < set.GetQuestionCount(); ++i) {
        bool repeated = false;
        for (int j = 0; j < i && !repeated; ++j)
            repeated = set.GetQuestionAt(i)->IsSameQuestion(*set.GetQuestionAt(j));
        distinct += repeated ? 0 : 1;
    }
    return distinct;
}

// A set of count questions from the seed, on a clock that moves 50 ms a reading, so that a search that
// waits out its budget ends after the same attempts every time; the number made.
inline int MakeSet(MTopicGenerator& set, int count, unsigned seed)
{
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    std::srand(seed);
    return set.GenerateQuestions(count, false, true);
}

} // namespace FullSetChecks
