// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the applications of derivatives, second fifth.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_analysis2 {

class TestGraphLabelsAnalysis2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("analysis", 1, 5); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_analysis2

WS_TEST_MAIN(graph_labels_analysis2::TestGraphLabelsAnalysis2)
#include "tst_GraphLabelsAnalysis2.moc"
