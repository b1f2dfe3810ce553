// MDifferentialsGenerator: the differential dy and the change Δy of a function, in general or at a
// given increment (with an optional sketch), the linear approximation of a number, and the propagated
// error of a measured length or angle.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathList.h"

struct MTopicFieldTable;

// A set makes one problem kind only. Kind 2 with the sketch redraws the whole question while the
// answer overlay's labels collide; every redraw and wrong-choice loop is bounded by the frame's bound.
class MDifferentialsGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentialsGenerator)

public:
    enum Field { QuestionTypeField, ProblemKindField, SketchField, SetupField, Setup2Field };
    enum ProblemKind { DifferentialKind, GeneralKind, IncrementKind, ApproximationKind, ErrorKind };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentialsGenerator();

    CString BuildDirections() override;

    // "cm", "in" or "ft", equally likely.
    static CString PickLengthUnit();

    // What the question made last was built from.
    int LastKind() const { return m_kind; }
    int LastSubKind() const { return m_subKind; }
    const MExpression& LastFunction() const { return m_f; }
    const MExpression& LastDerivative() const { return m_derivative; }
    const MExpression& LastPoint() const { return m_point; }
    const MExpression& LastIncrement() const { return m_increment; }
    const MExpression& LastDyValue() const { return m_dyValue; }
    const MExpression& LastDeltaYValue() const { return m_deltaYValue; }
    const MExpression& LastApproximation() const { return m_approximation; }
    // Kind 3: the number whose approximation is asked (in radians for sine and cosine).
    double LastNumber() const { return m_number; }
    // Kind 4: the propagated error (positive) and its unit with the scenario's suffix.
    const MExpression& LastError() const { return m_error; }
    const CString& LastUnitText() const { return m_unitText; }
    // Kind 2 with the sketch: the figures the question owns (valid while it lives), else null.
    MGeometryGraph* LastQuestionFigure() const { return m_questionFigure; }
    MGeometryGraph* LastAnswerFigure() const { return m_answerFigure; }
    // The windows of the last kind-2 draw: xmin, xmax, ymin, ymax truncated.
    const int32_t* LastWindow() const { return m_window; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    void DrawGeneralFunction();
    // Kind 2: point and increment until they fit; false when the bound ran out.
    bool DrawIncrementValues();
    // Kind 2: both figures; false when the overlay's labels collide.
    bool BuildSketch(MGeometryGraph*& questionFigure, MGeometryGraph*& answerFigure);
    void DrawApproximationFunction();
    void ApproximationValues(MMathList& questionRow);
    void DrawErrorFunction();
    void ErrorValues(MMathList& questionRow);
    MVerticalList ApproximationAnswer();
    MVerticalList ErrorAnswer();
    // The amount's rounded part and unit (kind 4).
    void AddErrorAmount(MMathList& row, const MExpression& amount) const;
    bool WrongGeneral(MMathList& candidate);
    bool WrongIncrement(MMathList& candidate);
    bool WrongApproximation(MMathList& candidate);
    bool WrongError(MMathList& candidate);

    int m_kind = 0;
    int m_subKind = 0;
    int m_c = 0;
    MExpression m_variable;
    MExpression m_dx, m_dy, m_deltaX, m_deltaY;
    MExpression m_f, m_derivative, m_shifted, m_copy;
    MExpression m_point, m_increment;
    MExpression m_dyValue, m_deltaYValue;
    MExpression m_tangent;
    MExpression m_approximation;
    MExpression m_error;
    double m_number = 0;
    double m_xWindow[2] = {0, 0};
    double m_yWindow[2] = {0, 0};
    int32_t m_window[4] = {0, 0, 0, 0};
    // Kind 4.
    int m_scenario = 0;
    CString m_quantity;
    CString m_unit;
    CString m_unitText;
    MExpression m_hypotenuse;
    MExpression m_degrees, m_degreeError;
    MMathList m_setupBlock;
    MGeometryGraph* m_questionFigure = nullptr;
    MGeometryGraph* m_answerFigure = nullptr;
};
