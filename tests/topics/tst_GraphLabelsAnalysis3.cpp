// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the applications of derivatives, third fifth.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_analysis3 {

class TestGraphLabelsAnalysis3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("analysis", 2, 5); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_analysis3

WS_TEST_MAIN(graph_labels_analysis3::TestGraphLabelsAnalysis3)
#include "tst_GraphLabelsAnalysis3.moc"
