// MIntegrationDefiniteGenerator: the question-set frame of the definite-integration topics: the graph
// fields and the plane with its answer overlay, the value row, the definite integral row and a
// numeric integral for telling choices apart by value.
#pragma once

#include "MTopicGenerator.h"

#include "MMathList.h"

#include <cstdint>
#include <functional>
#include <vector>

class MExpression;
class MGeometryGraph;
struct MDefiniteIntegrand;
struct MTopicField;
struct MTopicFieldTable;

// The antiderivative frame's question (an indefinite integral answered by F + C) does not fit these
// topics: each makes its own question and choices, and takes the shared rows and graphs from here.
class MIntegrationDefiniteGenerator : public MTopicGenerator
{
public:
    MIntegrationDefiniteGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title);

    // Colours (0x00BBGGRR) of the drawing on the question's plane (blues) or on the answer overlay (reds).

    // "blankGraph": "Provide a blank graph".
    static MTopicField BlankGraphField();
    // "functionGraph": the drawing on the question's plane; its box is the topic's own.
    static MTopicField FunctionGraphField(const char* control);

    // The value exact and to the nearest thousandth: an integer alone, else "= d" when the thousandths
    // say it exactly, else "≈ d".
    static MMathList ValueRow(const MExpression& value);
    // The definite integral of the integrand in the variable from lower to upper, as one item.
    static MMathList DefiniteIntegralRow(const MExpression& integrand, const MExpression& x, const MExpression& lower,
                                         const MExpression& upper);
    // The integral of f (in the letter, radians) from a to b by eight-point Gauss-Legendre rules on 16,
    // 32, ... panels until two agree to a relative 1e-12 of max|f|·|b − a|; false where f has no finite
    // value at a node, or the rules do not settle by 4096 panels.
    static bool QuadratureValue(const MExpression& f, char letter, double a, double b, double& value);
    // Two numbers that a printed answer cannot tell apart: within 1e-9, relative to the larger.
    static bool SameNumber(double a, double b);

protected:
    // "Provide a blank graph" is in force; the drawing goes on the question's plane.
    bool HasGraph() const { return Flag(m_blankGraphField) != 0; }
    bool DrawingOnQuestion() const { return Flag(m_functionGraphField) != 0; }
    // The plane with the drawing (draw(graph, answerColours)) on it, or blank with the drawing on an
    // answer overlay, as the second graph box says.
    MGeometryGraph* AttachDrawing(MExpQuestion& question, MTopicGraph plane,
                                  const std::function<void(MGeometryGraph&, bool)>& draw);
    // The signature of a question on the integrand (its two pieces, or F and f, then a and b), both
    // choice tests by hash, and with a graph the plane of the integrand named by the function letter.
    void FinishIntegrandDraft(MExpQuestion& question, MTopicDraft& draft, const MDefiniteIntegrand& w,
                              const CString& letter);
    // A wrong value: from the 26th attempt, or beside a right value of 0, an integer in -3..3 but 0 or
    // (50 %) its half; else the right one with its constants perturbed (keepNonNegative as given);
    // simplified. False when it has no finite value or the right one's.
    static bool WrongValue(int counter, const MExpression& right, double rightValue, int keepNonNegative,
                           MExpression& wrong, double& value);
    // The values of the choices so far, the answer's first: a wrong choice of the value of any of them
    // would read as right, or as a repeat (ln 4 - 2 ln 2 beside 0).
    void StartChoiceValues(double answer);
    // False when the value has none or equals an earlier choice's; otherwise it is kept.
    bool TakeChoiceValue(double value);

private:
    int m_blankGraphField;
    int m_functionGraphField;
    std::vector<double> m_choiceValues;
};
