// MIntegrationAccumulationGenerator: what the area and volume topics share on the definite-integration
// frame: the "Find:" field and its answer rows (set-up, value or both), the space after a question,
// wrong choices refused by value and the wrong-value fallback of long choice loops.
#pragma once

#include "MIntegrationDefiniteGenerator.h"

#include "MExpression.h"

#include <vector>

class MVerticalList;

class MIntegrationAccumulationGenerator : public MIntegrationDefiniteGenerator
{
public:
    MIntegrationAccumulationGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title);

    // "find": 0 "Unevaluated integral", 1 "Numeric answer", 2 "Both".
    static MTopicField FindOptionField(int32_t defaultValue);
    // The answer list: the set-up rows for 0 and 2, then for 1 the value row and for 2 " = " and the
    // value row; one item, a vertical list.
    static MMathList FindRows(int32_t find, const MVerticalList& setup, const MExpression& value);
    // The fallback of a wrong value: an integer in [low, high] or (50 %) its half, times π when asked.
    static MExpression FallbackValue(int low, int high, bool timesPi);
    // From this attempt of the wrong-choice loop on, the wrong values come from the fallback.
    static constexpr int FallbackCounter = 46;

protected:
    int32_t Find() const;
    // The opening, the set-up sentence when the integral is not evaluated and the sketch sentence with a
    // blank graph alone, set as the directions under the title.
    CString FindDirections(const CString& opening, const char* sketch, const char* title);
    // The answer's height and 600 twips under a graph, else 1000.
    int32_t FreeResponseSpace(const MMathList& answer) const;
private:
    int m_findField;
};
