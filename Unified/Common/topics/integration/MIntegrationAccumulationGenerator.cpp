// MIntegrationAccumulationGenerator: the "Find:" rows, the space rule, choice values and the fallback.
#include "MIntegrationAccumulationGenerator.h"

#include "MTopicFieldTable.h"

#include "ExpressionValues.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <cmath>

// Gives the topics derived from it a common "find" choice: whether the answer shows the set-up,
// the value or both. The constructor looks the field up once by name; Find() reads the option
// through that stored index, and the directions follow from it, while FindRows takes the choice as
// an argument.
MIntegrationAccumulationGenerator::MIntegrationAccumulationGenerator(const MTopicFieldTable& table, int32_t kindCode,
                                                                     const char* title)
    : MIntegrationDefiniteGenerator(table, kindCode, title)
{
    m_findField = FieldNamed("find");
}

MTopicField MIntegrationAccumulationGenerator::FindOptionField(int32_t defaultValue)
{
    return TopicRadio("find", "IDC_RADIO_UNEVALUATED", 3, defaultValue);
}

int32_t MIntegrationAccumulationGenerator::Find() const
{
    // A negative index yields 0, the unevaluated form, without reading the record.
    return m_findField >= 0 ? Options().Int(m_findField) : 0;
}

CString MIntegrationAccumulationGenerator::FindDirections(const CString& opening, const char* sketch, const char* title)
{
    CString directions = opening;
    if (Find() == 0)
        directions += "  Set up, but do not evaluate the integral.";
    if (HasGraph() && !DrawingOnQuestion())
        directions += sketch;
    return ApplyDirections(directions, title);
}

MMathList MIntegrationAccumulationGenerator::FindRows(int32_t find, const MVerticalList& setup,
                                                      const MExpression& value)
{
    MVerticalList rows;
    // With 1 the set-up is left out and the value row stands alone; with 0 the value is not used.
    if (find != 1)
        rows = setup;
    if (find != 0) {
        MMathList row;
        if (find == 2)
            row.Add(MMathObject(" = "));
        row.Append(ValueRow(value));
        rows.AddRow(row);
    }
    return MMathList(MMathObject(rows));
}

MExpression MIntegrationAccumulationGenerator::FallbackValue(int low, int high, bool timesPi)
{
    MExpression w(RandomInt(low, high, true));
    // Half of the draws are halved, so results reach down to low/2: a 7 becomes 7/2.
    if (PercentChance(50)) {
        w = w / MExpression(2);
        w.Simplify(MSimplifyMode::PositiveExponentsCombined);
    }
    if (timesPi) {
        w = w * Pi();
        w.Simplify(MSimplifyMode::Standard);
    }
    return w;
}

int32_t MIntegrationAccumulationGenerator::FreeResponseSpace(const MMathList& answer) const
{
    // Measured through a copy, because the parameter is const.
    MMathList measured(answer);
    return measured.Measure().Height() + (HasGraph() ? 600 : 1000);
}

