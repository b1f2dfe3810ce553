// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the limits chapter and the differential equations, second half.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_limits2 {

class TestGraphLabelsLimits2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("limits", 1, 2); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_limits2

WS_TEST_MAIN(graph_labels_limits2::TestGraphLabelsLimits2)
#include "tst_GraphLabelsLimits2.moc"
