// QuestionSetList: checking a list of question sets read from a worksheet file before the document takes it.
#pragma once

class CObList;
class CObject;

// The object as a list of distinct question sets, none of them the list itself; anything else is freed
// with everything it holds, and null returned. Null gives null.
CObList* TakeQuestionSetList(CObject* object);
