// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the integrals, second quarter.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_integration2 {

class TestGraphLabelsIntegration2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("integration", 1, 4); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_integration2

WS_TEST_MAIN(graph_labels_integration2::TestGraphLabelsIntegration2)
#include "tst_GraphLabelsIntegration2.moc"
