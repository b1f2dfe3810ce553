// StandInCatalogueTopic: the stand-in topic made under a catalogue topic's class name, as the topic list makes sets.
#pragma once

#include "StandInTopic.h"

// Answers with the record that made it, so it is saved, copied and read back under that name; it
// makes its option dialog when it is made, as a real topic does. Use it with StandInClassRecords and
// Make as the factory.
class StandInCatalogueTopic : public StandInTopic
{
public:
    explicit StandInCatalogueTopic(CRuntimeClass* record);
    CRuntimeClass* GetRuntimeClass() const override { return m_record; }

    static CObject* Make(CRuntimeClass* record) { return new StandInCatalogueTopic(record); }

private:
    CRuntimeClass* m_record;
};
