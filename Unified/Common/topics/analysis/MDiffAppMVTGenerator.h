// MDiffAppMVTGenerator: the Mean Value Theorem.
#pragma once

#include "MDiffAppMeanValueGenerator.h"

#include "CRuntimeClass.h"

// Quadratics and cubics on an interval near a critical value, rational functions with the pole one unit
// outside (or, in explain mode, inside) and (k·x + t)^(2/3) or (k·x + t)^(1/2) with the cusp or the end
// of the domain at an end (in explain mode the cusp may lie inside).
class MDiffAppMVTGenerator : public MDiffAppMeanValueGenerator
{
    DECLARE_SERIAL(MDiffAppMVTGenerator)

public:
    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppMVTGenerator();

    CString BuildDirections() override;

protected:
    bool BuildProblem(MeanValueProblem& problem) override;
    bool ChooseInterval(MeanValueProblem& problem) override;

private:
    void BuildRational(MeanValueProblem& problem) const;
    void BuildRationalExponent(MeanValueProblem& problem) const;
};
