// MDiffAppRelatedRatesGenerator: related-rates word problems about squares, circles, cubes, spheres,
// cones and right triangles, with the rate found by implicit differentiation of the shape's relation and
// answers with or without the problem setup.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "CString.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"

#include <cstdint>
#include <vector>

struct MTopicFieldTable;

// What one problem is made of; the answer builder and the tests read it.
struct MRelatedRatesProblem
{
    int32_t shape = 0;      // MDiffAppRelatedRatesGenerator::Shape
    bool diagonals = false; // squares told by their diagonals
    bool negative = false;
    bool variable = false;
    bool solve = false;
    int32_t code = 0;
    MMathList legend;
    MExpression rateQuantity;
    MExpression askedQuantity;
    MExpression instantQuantity;
    MExpression left;
    MExpression right;
    MExpression givenRate;
    MExpression instantValue;
    MExpression rateFactor;
    MExpression value;  // the answer: one exact number
    CString units;
    MMathList question;
    // Right triangles: the drawn triple (legs l1, l2, hypotenuse c) and the numbers of the scenario.
    int32_t leg = 0;
    int32_t hypotenuse = 0;
    int32_t otherLeg = 0;
    int32_t lamppost = 0;
    int32_t person = 0;
    int32_t observer = 0;
    // Cones: the cup's height and radius.
    int32_t cupHeight = 0;
    int32_t cupRadius = 0;
};

// The scenario of each shape follows the solve and negative flags; right triangles come only with
// solving. Every wrong-choice candidate loop is bounded by the frame's bound.
class MDiffAppRelatedRatesGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDiffAppRelatedRatesGenerator)

public:
    // The record, in memory, archive and exchange order.
    enum Field {
        QuestionTypeField,
        AnswerTypeField,
        GivenRateField,
        NegativeRatesField,
        SolveEquationField,
        SquaresField,
        CirclesField,
        CubesField,
        SpheresField,
        ConesField,
        RightTrianglesField,
        SameStructureField
    };
    enum Shape { Squares, Circles, Cubes, Spheres, Cones, RightTriangles };
    // The ladder codes, whose answers are worded by their sign.
    enum LadderCode : int32_t { LadderFoot = 4001, LadderTop = 4002 };
    static constexpr int32_t kKindCode = 652;
    static constexpr int kQuestionWidth = 8640;

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    static const char* DirectionsText();

    MDiffAppRelatedRatesGenerator();

    CString BuildDirections() override;
    // Without repeated structures: the signatures the flags, shapes and scenarios allow (five at the
    // defaults). With repeats the answers tell questions apart: more than a set holds.
    int DistinctQuestionBound() const override;

    // An integer leaf: 2 .. 4 when small, else 2 .. 9.
    static MExpression RandomSmallValue(bool small);
    // One of ten ordered triples (leg, hypotenuse, other leg): 3-5-4, 4-5-3, 5-13-12, 12-13-5, 6-10-8,
    // 8-10-6, 7-25-24, 24-25-7, 8-17-15, 15-17-8.
    static void RandomPythagoreanTriple(MExpression& leg, MExpression& hypotenuse, MExpression& otherLeg);

    // The answer rows of the value into answer: with the setup the legend, the equation with the given
    // rate and what to find, and the result; else the value and its unit. A negative ladder value is
    // worded as a speed down the wall or away from it.
    void BuildAnswer(const MMathList& legend, const MEquation& equation, const MMathList& givenRate,
                     const MMathList& find, const MEquation& result, const MExpression& value, const CString& units,
                     MMathList& answer, int32_t code) const;

    // The problem of the question made last.
    const MRelatedRatesProblem& LastProblem() const { return m_problem; }

    // Test hook: the next questions draw this shape and scenario code instead of drawing them (the
    // solve and negative flags follow the code); a shape below 0 ends it.
    void ForceScenario(int32_t shape, int32_t code)
    {
        m_forcedShape = shape;
        m_forcedCode = code;
    }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The scenario codes a shape draws with the solve and negative flags.
    static std::vector<int32_t> ScenarioCodes(int shape, bool solve, bool negative);
    // The flags and the shape of this question.
    void DrawFlagsAndShape(MRelatedRatesProblem& p) const;
    // Squares to cones: letters, relation and numbers, then the word problem: its code, units and
    // question row (MDiffAppRelatedRatesGeneratorScenarios.cpp).
    void BuildShape(MRelatedRatesProblem& p) const;
    void WriteScenario(MRelatedRatesProblem& p) const;
    // The ladder, lamppost and rocket problems.
    void BuildRightTriangle(MRelatedRatesProblem& p) const;
    // The letters left in the answer replaced by their values at the moment.
    static void PutInTheMoment(MRelatedRatesProblem& p);

    MRelatedRatesProblem m_problem;
    // The rows BuildAnswer is given for the correct answer and every wrong one.
    MEquation m_relation;
    MMathList m_givenRow;
    MMathList m_findRow;
    MEquation m_result;
    int32_t m_forcedShape = -1;
    int32_t m_forcedCode = 0;
};
