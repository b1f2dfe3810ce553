// The full-set rows of tst_TopicFullSets.cpp, for the test classes that run one chapter's share of them.
#pragma once

namespace topic_full_sets {

// The rows of one chapter (as the worksheet rows name chapters), every topic with its defaults and
// each preset, dealt out to parts shares: the part-th of them.
void AddChapterRows(const char* chapter, int part, int parts);
// Runs the current data row: a 20-question set holds 20 different questions, or reports its shortfall
// with the count its options allow.
void RunFullSetRow();

} // namespace topic_full_sets
