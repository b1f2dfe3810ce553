// Tick numbers and axis names clear of the marks in every topic's graphs, measured by ink
// (GraphLabelChecks.h); this class runs the limits chapter and the differential equations, and writes
// a slope field, a separable equation's field and two volume graphs to look at.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "MDiffEqSeparationGenerator.h"
#include "MDiffEqSlopeFieldGenerator.h"
#include "MIntegrationVolumeWashersGenerator.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_labels {

class TestGraphLabels : public QObject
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

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("limits", 0, 1); }
    void tickNumbersAndAxisNamesStayClear() { GraphLabelChecks::RunGraphLabelRow(); }
    void lookAtSlopeFieldsAndVolumes();

private:
    ProgramInfo m_info;
};

void TestGraphLabels::lookAtSlopeFieldsAndVolumes()
{
    MPreferences::Current()->SetDefaults();
    auto field = [](MTopicGenerator& set, const char* name) {
        return set.TopicOptions()->m_settings.Table().Find(name);
    };
    {
        MDiffEqSlopeFieldGenerator set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(field(set, "problem"), 1);
        o.SetText(field(set, "slopeFieldSize"), "6x6");
        o.SetText(field(set, "slopeFieldInterval"), "1/2");
        std::srand(21);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        GraphLabelChecks::LookAtQuestion(*static_cast<MExpQuestion*>(q.get()), 700, 600, "labels-slope-field.png");
    }
    {
        MDiffEqSeparationGenerator set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(field(set, "blankGraph"), 1);
        o.SetInt(field(set, "slopeField"), 1);
        o.SetInt(field(set, "solutionCurve"), 1);
        std::srand(5);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        GraphLabelChecks::LookAtQuestion(*static_cast<MExpQuestion*>(q.get()), 700, 900, "labels-separable-field.png");
    }
    // The axes of rotation y = -1 and y = 2, as they were seen running through the numbers.
    for (double k : {-1.0, 2.0}) {
        MIntegrationVolumeWashersGenerator set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(MIntegrationVolumeWashersGenerator::AxisField, 2);
        o.SetInt(MIntegrationVolumeWashersGenerator::BlankGraphField, 1);
        o.SetInt(MIntegrationVolumeWashersGenerator::FunctionGraphField, 1);
        std::unique_ptr<MQuestion> q;
        for (unsigned seed = 1; seed < 400; ++seed) {
            std::srand(seed);
            q.reset(set.CreateQuestion());
            if (set.LastWork().horizontalAxis && set.LastWork().k == k && !q->IsInvalid())
                break;
        }
        QVERIFY(set.LastWork().horizontalAxis && set.LastWork().k == k);
        GraphLabelChecks::LookAtQuestion(*static_cast<MExpQuestion*>(q.get()), 700, 900,
                                         QString("labels-volume-axis-y%1.png").arg(k));
    }
}

} // namespace graph_labels

WS_TEST_MAIN(graph_labels::TestGraphLabels)
#include "tst_GraphLabels.moc"
