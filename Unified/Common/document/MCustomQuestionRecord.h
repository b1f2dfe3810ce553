// MCustomQuestionRecord: what the user wrote for a custom question: texts, graphs and the two choices of form.
#pragma once

#include "MUserChoiceGraph.h"
#include "MUserQuestionGraph.h"

#include "CString.h"

#include <QtCore/QDateTime>

#include <cstdint>

class CArchive;

// A plain value: copies are deep, graphs included. Texts are UTF-8 markup. An entry (the answer or a
// choice) is present when its text is filled or its graph is attached.
class MCustomQuestionRecord
{
public:
    static constexpr int32_t Schema = 3;

    // The answer then choices A to D: entry 0 is the answer.
    CString& EntryText(int entry);
    const CString& EntryText(int entry) const;
    int32_t& EntryHasGraph(int entry);
    int32_t EntryHasGraph(int entry) const;
    MUserChoiceGraph& EntryGraph(int entry);
    const MUserChoiceGraph& EntryGraph(int entry) const;
    bool IsEntryPresent(int entry) const;

    // Schema 3 with the answer first (stored index 0). lastModifiedDateTime is not stored.
    void Store(CArchive& ar) const;
    // Schemas 1 to 3; a later one raises the future-version error. The entry of the stored index becomes
    // the answer and the others fill A to D in order. Flags outside 0-1 are repaired with a warning in
    // the log; a record cut short throws the archive error and leaves this one as it was.
    void Load(CArchive& ar);

    int32_t multipleChoice = 0;
    CString questionText;
    CString answerText;
    CString choiceAText;
    CString choiceBText;
    CString choiceCText;
    CString choiceDText;
    // 0 half the page width, 1 the whole width.
    int32_t wrapping = 0;
    int32_t questionHasGraph = 0;
    MUserQuestionGraph questionGraph;
    int32_t answerHasGraph = 0;
    MUserChoiceGraph answerGraph;
    int32_t choiceAHasGraph = 0;
    int32_t choiceBHasGraph = 0;
    int32_t choiceCHasGraph = 0;
    int32_t choiceDHasGraph = 0;
    MUserChoiceGraph choiceAGraph;
    MUserChoiceGraph choiceBGraph;
    MUserChoiceGraph choiceCGraph;
    MUserChoiceGraph choiceDGraph;
    // The edited question's time while another set's question is edited; null otherwise.
    QDateTime lastModifiedDateTime;
};
