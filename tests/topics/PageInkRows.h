// The page ink rows of tst_PageInk.cpp, for the test classes that run one chapter's share of them.
#pragma once

namespace page_ink {

// The catalogue's chapter of a topic class: "limits", "continuity", "differentiation", "applications of
// differentiation", "indefinite integration", "definite integration", "applications of integration" or
// "differential equations"; null for a class the table does not know.
const char* ChapterOf(const char* className);
// The data rows (a topic and a preset) of the chapter's topics from firstTopic (0 for its first, in the
// catalogue's order) on, topics of them (every one to the chapter's end when negative).
void AddChapterRows(const char* chapter, int firstTopic, int topics);
// Runs the current data row: seeded sets in both formats, laid out in one and two columns.
void RunPageInkRow();

} // namespace page_ink
