// TopicClasses: the registration of every topic's question-set class under its class name.
#pragma once

// Registers the class record of every topic, so the catalogue and the file reader can make its
// question sets by name. Safe to call more than once.
void RegisterTopicClasses();
