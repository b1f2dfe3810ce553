// The worksheet rows of tst_TopicWorksheets.cpp, for the test classes that run one chapter's share of them.
#pragma once

#include "MPreferences.h"
#include "ProgramInfo.h"
#include "TopicWorksheetChecks.h"

#include <QtCore/QString>

namespace topic_worksheets {

// The chapter a topic's rows belong to: "derivatives", "analysis", "integration", or "limits" for the
// limits chapter and any other topic, so that no row goes without a class.
const char* ChapterOf(const QString& className);
// The data rows of one chapter, cut in parts of consecutive rows: the part-th of parts.
void AddChapterRows(const char* chapter, int part, int parts);
// Runs the current data row.
void RunWorksheetRow();

} // namespace topic_worksheets

