// QuestionSetList: checking a list of question sets read from a worksheet file before the document takes it.
#include "QuestionSetList.h"

#include "CObList.h"
#include "MGenerator.h"
#include "OwnedObjectReads.h"

#include <QtCore/QSet>

CObList* TakeQuestionSetList(CObject* object)
{
    auto* list = dynamic_cast<CObList*>(object);
    bool accepted = list != nullptr;
    QSet<const CObject*> seen;
    if (list) {
        for (POSITION pos = list->GetHeadPosition(); pos && accepted;) {
            const CObject* element = list->GetNext(pos);
            accepted = element && element != list && !seen.contains(element)
                && dynamic_cast<const MGenerator*>(element);
            seen.insert(element);
        }
    }
    if (!accepted) {
        DeleteReadObject(object);
        return nullptr;
    }
    return list;
}
