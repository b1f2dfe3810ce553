// MDifferentiationInstROCGenerator: instantaneous rates of change and tangent lines, alone or with the
// average rate and the secant line, on the average-rates record and draws.
#pragma once

#include "MDifferentiationSecantsGenerator.h"

// The find mode: 0 the instantaneous rate at a, 1 both rates over [a, b], 2 the tangent line at
// (a, f(a)), 3 the secant line through the two points and the tangent at the left one. The interval
// is drawn in every mode, so its size bounds a also where b is not shown.
class MDifferentiationInstROCGenerator : public MDifferentiationSecantsGenerator
{
    DECLARE_SERIAL(MDifferentiationInstROCGenerator)

public:
    enum FindMode { InstantRate, BothRates, TangentLine, BothLines };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationInstROCGenerator();

    CString BuildDirections() override;

    // f'(a) of the latest question.
    const MExpression& LastSlope() const { return m_slope; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The answer row of the mode for the average rate r and the instantaneous rate s.
    MMathList AnswerRow(const MExpression& r, const MExpression& s, MExpression* secant = nullptr,
                        MExpression* tangent = nullptr) const;

    MExpression m_slope;
};
