// TopicClasses: one line per topic class.
#include "TopicClasses.h"

#include "limits/MLimitsAtKinksJumpsGenerator.h"
// Limits at infinity.
#include "limits/MLimitsAtInfinityGenerator.h"

#include "ClassRegistry.h"

void RegisterTopicClasses()
{
    // Naming the records here also keeps their objects in a program that links the library plainly.
    for (CRuntimeClass* record : {RUNTIME_CLASS(MLimitsAtKinksJumpsGenerator),
                                   // Limits at infinity.
                                   RUNTIME_CLASS(MLimitsAtInfinityGenerator)})
        RegisterRuntimeClass(record->ClassName(), record);
}
