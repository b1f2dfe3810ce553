// StandInCatalogueTopic: the stand-in topic made under a catalogue topic's class name, as the topic list makes sets.
#include "StandInCatalogueTopic.h"

StandInCatalogueTopic::StandInCatalogueTopic(CRuntimeClass* record)
    : m_record(record)
{
    AttachOptionDialog();
}
