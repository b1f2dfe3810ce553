// TopicClasses: one line per topic class.
#include "TopicClasses.h"

#include "limits/MLimitsAtKinksJumpsGenerator.h"
#include "limits/MLimitsAtVerticalAsymptotesGenerator.h"

#include "ClassRegistry.h"

void RegisterTopicClasses()
{
    // Naming the records here also keeps their objects in a program that links the library plainly.
    for (CRuntimeClass* record : {RUNTIME_CLASS(MLimitsAtKinksJumpsGenerator)})
        RegisterRuntimeClass(record->ClassName(), record);
    {
        CRuntimeClass* record = RUNTIME_CLASS(MLimitsAtVerticalAsymptotesGenerator);
        RegisterRuntimeClass(record->ClassName(), record);
    }
}
