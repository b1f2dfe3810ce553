// TopicPropertyChecks: what the property checks of every limits topic read off a question (numbers,
// choice texts and values); the faults every topic's choices must be free of and the making of one
// seeded question under the watchdog come from ChoiceChecks.
#pragma once

#include "ChoiceChecks.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"

#include <cmath>

namespace TopicPropertyChecks {

using ChoiceChecks::ChoiceFault;
using ChoiceChecks::ChoiceText;
using ChoiceChecks::MakeQuestionWithin;

// The value of a constant expression; NaN when it has none.
inline double NumberOf(const MExpression& e)
{
    double v = NAN;
    return e.Evaluate(v, 0, 0) && std::isfinite(v) ? v : NAN;
}

// The value of a choice that is one expression; NaN for anything else.
inline double ChoiceValue(const MExpQuestion& q, int i)
{
    MMathList list;
    q.GetChoice(i, list);
    const MExpression* e = list.GetSingleExpression();
    return e ? NumberOf(*e) : NAN;
}

} // namespace TopicPropertyChecks
