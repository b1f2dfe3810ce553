// Tick numbers and axis names clear of the marks (tst_GraphLabels.cpp) in the graphs of
// the derivatives.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels_derivatives {

class TestGraphLabelsDerivatives : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_info.m_productName = "Fictional Sheets";
        m_info.m_productNameTr = "Fictional Sheets";
        ProgramInfo::SetCurrent(&m_info);
        RegisterTopicClasses();
    }
    void cleanupTestCase() { ProgramInfo::SetCurrent(nullptr); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("derivatives", 0, 1); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }

private:
    ProgramInfo m_info;
};

} // namespace graph_labels_derivatives

WS_TEST_MAIN(graph_labels_derivatives::TestGraphLabelsDerivatives)
#include "tst_GraphLabelsDerivatives.moc"
