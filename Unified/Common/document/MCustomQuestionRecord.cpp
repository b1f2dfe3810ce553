// MCustomQuestionRecord: the entries by number, and the archive form with its older schemas.
#include "MCustomQuestionRecord.h"

#include "MGraphSettings.h"
#include "UserGraphHelpers.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QtGlobal>

namespace MCustomQuestionRecordFile {

constexpr int Entries = 5;

// The stored entries before they are put in place: t0 to t4, g0 to g4, G0 to G4.
struct StoredEntries
{
    CString texts[Entries];
    int32_t flags[Entries] = {};
    MUserChoiceGraph graphs[Entries];
};

const char* const FlagNames[Entries] = {"answerHasGraph", "choiceAHasGraph", "choiceBHasGraph", "choiceCHasGraph",
                                        "choiceDHasGraph"};

} // namespace MCustomQuestionRecordFile

CString& MCustomQuestionRecord::EntryText(int entry)
{
    return const_cast<CString&>(static_cast<const MCustomQuestionRecord*>(this)->EntryText(entry));
}

const CString& MCustomQuestionRecord::EntryText(int entry) const
{
    Q_ASSERT(entry >= 0 && entry < MCustomQuestionRecordFile::Entries);
    const CString* texts[] = {&answerText, &choiceAText, &choiceBText, &choiceCText, &choiceDText};
    return *texts[qBound(0, entry, 4)];
}

int32_t& MCustomQuestionRecord::EntryHasGraph(int entry)
{
    Q_ASSERT(entry >= 0 && entry < MCustomQuestionRecordFile::Entries);
    int32_t* flags[] = {&answerHasGraph, &choiceAHasGraph, &choiceBHasGraph, &choiceCHasGraph, &choiceDHasGraph};
    return *flags[qBound(0, entry, 4)];
}

int32_t MCustomQuestionRecord::EntryHasGraph(int entry) const
{
    return const_cast<MCustomQuestionRecord*>(this)->EntryHasGraph(entry);
}

MUserChoiceGraph& MCustomQuestionRecord::EntryGraph(int entry)
{
    return const_cast<MUserChoiceGraph&>(static_cast<const MCustomQuestionRecord*>(this)->EntryGraph(entry));
}

const MUserChoiceGraph& MCustomQuestionRecord::EntryGraph(int entry) const
{
    Q_ASSERT(entry >= 0 && entry < MCustomQuestionRecordFile::Entries);
    const MUserChoiceGraph* graphs[] = {&answerGraph, &choiceAGraph, &choiceBGraph, &choiceCGraph, &choiceDGraph};
    return *graphs[qBound(0, entry, 4)];
}

bool MCustomQuestionRecord::IsEntryPresent(int entry) const
{
    return !EntryText(entry).IsEmpty() || EntryHasGraph(entry) == 1;
}

// ---- The archive form

void MCustomQuestionRecord::Store(CArchive& ar) const
{
    using namespace MCustomQuestionRecordFile;
    ar.WriteInt32(Schema);
    ar.WriteInt32(multipleChoice);
    ar.WriteInt32(0);
    ar.WriteString(questionText);
    for (int e = 0; e < Entries; ++e)
        ar.WriteString(EntryText(e));
    ar.WriteInt32(wrapping);
    ar.WriteInt32(questionHasGraph);
    // The graph records write only; their Serialize changes nothing when storing.
    const_cast<MUserQuestionGraph&>(questionGraph).Serialize(ar);
    for (int e = 0; e < Entries; ++e)
        ar.WriteInt32(EntryHasGraph(e));
    for (int e = 0; e < Entries; ++e)
        const_cast<MUserChoiceGraph&>(EntryGraph(e)).Serialize(ar);
}

void MCustomQuestionRecord::Load(CArchive& ar)
{
    using namespace MCustomQuestionRecordFile;
    const int32_t schema = ReadCheckedInt32(ar);
    if (schema > Schema)
        ThrowFutureVersionException();
    // Read whole before anything changes: a record cut short leaves this one as it was.
    MCustomQuestionRecord read;
    read.multipleChoice = ReadCheckedInt32(ar);
    const int32_t correct = ReadCheckedInt32(ar);
    read.questionText = ReadCheckedString(ar);
    StoredEntries stored;
    for (CString& text : stored.texts)
        text = ReadCheckedString(ar);
    // Files from before the wrapping choice always used the whole page.
    read.wrapping = schema >= 2 ? ReadCheckedInt32(ar) : 1;
    if (schema >= 3) {
        read.questionHasGraph = ReadCheckedInt32(ar);
        read.questionGraph.Serialize(ar);
        for (int32_t& flag : stored.flags)
            flag = ReadCheckedInt32(ar);
        for (MUserChoiceGraph& graph : stored.graphs)
            graph.Serialize(ar);
    }

    CString changes;
    MGraphSettings::RepairFlag(changes, "multipleChoice", read.multipleChoice);
    MGraphSettings::RepairFlag(changes, "wrapping", read.wrapping);
    MGraphSettings::RepairFlag(changes, "questionHasGraph", read.questionHasGraph);
    for (int e = 0; e < Entries; ++e)
        MGraphSettings::RepairFlag(changes, FlagNames[e], stored.flags[e]);

    // The entry of the stored index is the answer; the others keep their order as A to D. An index
    // outside 0-4 names no answer: t0 to t3 are the choices and t4 is dropped.
    const bool known = correct >= 0 && correct < Entries;
    if (!known) {
        if (!changes.IsEmpty())
            changes += ", ";
        changes += CString("correct index ") + QByteArray::number(correct).constData() + " -> none";
    }
    int next = 1;
    for (int k = 0; k < Entries; ++k) {
        const int entry = known && k == correct ? 0 : next++;
        if (entry >= Entries)
            break;
        read.EntryText(entry) = stored.texts[k];
        read.EntryHasGraph(entry) = stored.flags[k];
        read.EntryGraph(entry) = stored.graphs[k];
    }
    LogUserGraphRepairs("Custom question", changes);

    read.lastModifiedDateTime = lastModifiedDateTime;
    *this = read;
}
