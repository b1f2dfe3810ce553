// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the integrals, last quarter.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_integration4 {

class TestGraphLabelsIntegration4 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("integration", 3, 4); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_integration4

WS_TEST_MAIN(graph_labels_integration4::TestGraphLabelsIntegration4)
#include "tst_GraphLabelsIntegration4.moc"
