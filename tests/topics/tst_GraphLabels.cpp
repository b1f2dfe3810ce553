// Tick numbers and axis names clear of the marks in every topic's graphs, measured by ink
// (GraphLabelChecks.h); this class runs the first half of the limits chapter and the differential
// equations (tst_GraphLabelsLimits2.cpp the second), and writes a slope field, a separable equation's
// field and two volume graphs to look at.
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
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void tickNumbersAndAxisNamesStayClear_data() { AddTopicClassRows("limits", 0, 2); }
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
    // The smallest field, a mark at every whole number: the marks on the y axis reach its numbers.
    for (int format = 0; format < 2; ++format) {
        MDiffEqSlopeFieldGenerator set;
        set.TopicOptions()->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format);
        std::srand(3);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        GraphLabelChecks::LookAtQuestion(*static_cast<MExpQuestion*>(q.get()), 700, format ? 1400 : 600,
                                         QString("labels-slope-field-4x4-%1.png").arg(format ? "choice" : "free"));
    }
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
    // The region under y = x^2 + 3 over y = 2 from x = -2 to x = 0 about y = 1: its boundary lines
    // cross the axes at the numbers -2 and 2.
    {
        MIntegrationVolumeWashersGenerator set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(MIntegrationVolumeWashersGenerator::AxisField, 2);
        o.SetInt(MIntegrationVolumeWashersGenerator::SolidField, 1);
        o.SetInt(MIntegrationVolumeWashersGenerator::BlankGraphField, 1);
        o.SetInt(MIntegrationVolumeWashersGenerator::FunctionGraphField, 1);
        auto is = [](const MExpression& e, double v) {
            double value = 0;
            return e.IsValid() && e.Evaluate(value, 'x', 0.0) && value == v;
        };
        std::srand(2718);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const MRevolutionWork& w = set.LastWork();
        QVERIFY(!q->IsInvalid() && w.horizontalAxis && w.k == 1 && w.kind == 0 && w.xLowIsLine && w.xHighIsLine);
        QVERIFY(is(w.xLow, -2) && is(w.xHigh, 0) && is(w.gx, 2) && is(w.fx, 3));
        GraphLabelChecks::LookAtQuestion(*static_cast<MExpQuestion*>(q.get()), 700, 900,
                                         "labels-volume-washers.png");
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
