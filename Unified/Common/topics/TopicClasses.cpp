// TopicClasses: one line per topic class.
#include "TopicClasses.h"

#include "limits/MLimitsAtKinksJumpsGenerator.h"
// continuity
#include "limits/MContinuityGenerator.h"

#include "ClassRegistry.h"

void RegisterTopicClasses()
{
    // Naming the records here also keeps their objects in a program that links the library plainly.
    for (CRuntimeClass* record : {RUNTIME_CLASS(MLimitsAtKinksJumpsGenerator),
                                  // continuity
                                  RUNTIME_CLASS(MContinuityGenerator)})
        RegisterRuntimeClass(record->ClassName(), record);
}
