/*
 * Fills documents with generated limit questions for the benches to work on. AddSets lets each new
 * set create its own questions, hands the set to the document and numbers everything at the end.
 * SharedWorksheet does this on its first call and returns the same document afterwards.
 */
#include "BenchTopic.h"

#include "MDocument.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"

IMPLEMENT_SERIAL(BenchTopic, CObject, 1)

MQuestion* BenchTopic::CreateQuestion()
{
    // The counter belongs to the set, so every new set starts again at 1. Question 1 reads
    // 2x^2+3x-3 as x approaches 1, with choices 10 to 14.
    const int value = ++m_next;
    auto* q = new MExpQuestion;
    q->SetFormat(value % 3 == 0 ? 9 : 8);
    q->SetShownChoices(4);
    q->SetSpaceAfter(GetSpacePerQuestion());
    q->SetSignature(value, 0, 0, 0, 0, 0, 0);
    MMathList row;
    row.SetMarkup(CString(QString("Evaluate the limit of [%1x^2+3x-%2] as x approaches %3.")
                              .arg(value % 7 + 1).arg(value % 5 + 2).arg(value % 4)),
                  9000);
    q->SetQuestion(row);
    for (int k = 0; k < 5; ++k)
        q->SetChoiceUnchecked(k, MMathList(MMathObject(MExpression(value * 10 + k))), k == 0);
    q->ScrambleChoices(1);
    return q;
}

void BenchTopic::AddSets(MDocument& document, int sets, int questionsPerSet)
{
    for (int s = 0; s < sets; ++s) {
        auto* set = new BenchTopic;
        // Integer division forms the pairs: sets 0 and 1 both say "set 0".
        set->SetDefaultDirections(CString(QString("Directions of set %1: find each limit.").arg(s / 2)));
        for (int i = 0; i < questionsPerSet; ++i)
            set->AddQuestion(set->CreateQuestion());
        document.AddSet(set);
    }
    document.RenumberQuestions();
}

MDocument& BenchTopic::SharedWorksheet()
{
    static MDocument* document = [] {
        auto* d = new MDocument;
        d->Reset();
        MDocument::SetCurrent(d);
        AddSets(*d, 10, 10);
        return d;
    }();
    return *document;
}
