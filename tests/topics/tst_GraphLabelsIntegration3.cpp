// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the integrals, third quarter.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_integration3 {

class TestGraphLabelsIntegration3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("integration", 2, 4); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_integration3

WS_TEST_MAIN(graph_labels_integration3::TestGraphLabelsIntegration3)
#include "tst_GraphLabelsIntegration3.moc"
