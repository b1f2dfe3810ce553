// MCustomQuestionGenerator: the question set of one user-written question.
#include "MCustomQuestionGenerator.h"

#include "MExpQuestion.h"

IMPLEMENT_SERIAL(MCustomQuestionGenerator, CObject, 1)

MQuestion* MCustomQuestionGenerator::CreateQuestion()
{
    auto* q = new MExpQuestion;
    q->SetAnswersShown(m_answersShown != 0);
    return q;
}
