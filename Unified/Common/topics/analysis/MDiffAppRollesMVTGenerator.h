// MDiffAppRollesMVTGenerator: Rolle's Theorem.
#pragma once

#include "MDiffAppMeanValueGenerator.h"

#include "CRuntimeClass.h"

// Quadratics on an interval centred on the vertex, four cubic forms, rational functions with their zeros
// as the ends (or, in explain mode, a pole inside) and sine, cosine, tangent or secant on [-pi, pi]:
// every function that satisfies the hypotheses has f(a) = f(b).
class MDiffAppRollesMVTGenerator : public MDiffAppMeanValueGenerator
{
    DECLARE_SERIAL(MDiffAppRollesMVTGenerator)

public:
    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppRollesMVTGenerator();

    CString BuildDirections() override;
    // Storing also leaves the spare as a load of the record gives it (the second graph flag), so a set
    // and its reopened copy hold the same values.
    void Serialize(CArchive& ar) override;

protected:
    bool BuildProblem(MeanValueProblem& problem) override;

private:
    bool BuildQuadratic(MeanValueProblem& problem) const;
    void BuildCubic(MeanValueProblem& problem) const;
    void BuildRational(MeanValueProblem& problem) const;
};
