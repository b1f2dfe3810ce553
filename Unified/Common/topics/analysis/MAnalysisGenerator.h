// MAnalysisGenerator: the question-set frame of the analysis topics (extrema, and the topics that read a
// function's critical points): the option fields they open with, the letters, the function kinds they
// share, the question's equation, its plane, and the answer rows of point lists.
#pragma once

#include "MTopicGenerator.h"

#include "MExpression.h"

#include "CString.h"

#include <cstdint>

class MExpQuestion;
class MMathList;
struct MTopicFieldTable;

class MAnalysisGenerator : public MTopicGenerator
{
public:
    // The fields every extrema record opens with, in memory order; the topic's own last field follows.
    enum AnalysisField {
        QuestionTypeField,
        NotationField,
        VaryLettersField,
        QuadraticField,
        CubicField,
        QuarticField,
        RationalField,
        RationalExpEasyField,
        RationalExpHardField,
        TrigonometricField,
        BlankGraphField,
        FunctionGraphField,
        TopicField
    };

    // The function kinds by the index the kind picker gives over the eleven flags (quadratic, cubic,
    // quartic, -, rational, rational exponent easy, trigonometric, -, -, -, rational exponent hard).
    enum FunctionKind {
        QuadraticKind = 0,
        CubicKind = 1,
        QuarticKind = 2,
        RationalKind = 4,
        RationalExpEasyKind = 5,
        TrigonometricKind = 6,
        RationalExpHardKind = 10
    };
    // The family code is this plus the kind; a built easy rational exponent becomes kBuiltRationalExp.
    static constexpr int32_t kFamilyBase = 8010;
    static constexpr int32_t kBuiltRationalExp = 8019;

    MAnalysisGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title);

    // The record of an extrema topic: the fields above, the topic's last field (a radio group of
    // lastCount buttons), stored with the last field before the graph of the function, which came with
    // version 2 and takes the blank graph's value from a version-1 record.
    static MTopicFieldTable ExtremaFields(const char* topic, const char* lastName, const char* lastControl,
                                          int32_t lastCount, const char* trigControl = "IDC_CHECK_TRIG");

    // The function, its letters and its family code of the question made last.
    const MExpression& LastFunction() const { return m_function; }
    const MExpression& Variable() const { return m_variable; }
    const CString& Letter() const { return m_letter; }
    bool FunctionNotation() const { return m_functionNotation; }
    int32_t LastFamily() const { return m_family; }
    bool IsTrigonometric() const { return m_family == kFamilyBase + TrigonometricKind; }

    // ---- Helpers
    // The rows "No <kind> minima." / "<Kind> minimum: " and the pair / "<Kind> minima: " and the pairs
    // separated by ", ", then the same for maxima, as one vertical list in one item. kind is "relative"
    // or "absolute".
    static MMathList ExtremaRows(const MMathList& minima, const MMathList& maxima, const char* kind);
    // The candidate a wrong-choice attempt of the 81st to the 98th is replaced by: an integer of
    // -10 .. 10 alone. False for other attempts.
    static bool FallbackChoice(int attempt, MMathList& candidate);

protected:
    // The notation of this question and the letters (the notation and letters fields of the options).
    void DrawLetters();
    // The kind index over the options' flags; trigonometric only when allowTrig; 0 when no flag is set.
    int DrawKind(bool allowTrig) const;
    // The polynomial kinds and the hard rational exponent, as the extrema topics build them; false when
    // a builder ran out of draws.
    bool BuildSharedKind(int kind, MExpression& f) const;
    // The defining equation of the shown function, and after it the items given, as the one row of a
    // vertical list in one item.
    MMathList FunctionRows(const MExpression& shown, const MMathList& after) const;
    // With a blank graph: the plane (-8 .. 8, or -4 .. 4 with x ticks at multiples of pi for the
    // trigonometric kind, f then in radians) and the curve on it or on the answer overlay.
    void AttachAnalysisGraph(MExpQuestion& question, MExpression& f);
    // The same for a record whose two graph boxes stand at other fields.
    void AttachAnalysisGraph(MExpQuestion& question, MExpression& f, int blankField, int functionField);

    MExpression m_function;
    MExpression m_variable;
    CString m_letter;
    bool m_functionNotation = false;
    int32_t m_family = kFamilyBase;
};
