// TopicClasses: the registration of every topic's question-set class under its class name.
#pragma once

#include <vector>

class CRuntimeClass;

// The class record of every topic, in the order the classes were added.
const std::vector<CRuntimeClass*>& TopicClassRecords();

// Registers the class record of every topic, so the catalogue and the file reader can make its
// question sets by name. Safe to call more than once.
void RegisterTopicClasses();
