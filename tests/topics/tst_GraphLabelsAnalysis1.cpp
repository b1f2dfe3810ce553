// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the applications of derivatives, first fifth.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_analysis1 {

class TestGraphLabelsAnalysis1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("analysis", 0, 5); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_analysis1

WS_TEST_MAIN(graph_labels_analysis1::TestGraphLabelsAnalysis1)
#include "tst_GraphLabelsAnalysis1.moc"
