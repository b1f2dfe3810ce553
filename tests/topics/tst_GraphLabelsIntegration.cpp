// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the integrals, first quarter.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_integration {

class TestGraphLabelsIntegration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("integration", 0, 4); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_integration

WS_TEST_MAIN(graph_labels_integration::TestGraphLabelsIntegration)
#include "tst_GraphLabelsIntegration.moc"
