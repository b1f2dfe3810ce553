// The second third of the applications chapter's rows of the options table (tst_TopicOptionsAnalysis.cpp).
#include "TestMain.h"
#include "TopicOptionsFrame.h"

#include <QtTest/QtTest>

namespace topic_options_frame {

// Runs part of the "analysis" rows of a shared options table as Qt tests. Qt Test calls the slot
// ending in _data first, where AddRows supplies the rows, then the plain slot once per row, where
// Run does the check. Both slots of a pair must name the same Check value.
class TestTopicOptionsAnalysis2 : public QObject
{
    Q_OBJECT

private slots:
    // Shares count from 0, so 1 of 3 is the middle one.
    void form_data() { AddRows("analysis", Check::Form, 1, 3); }
    void form() { Run(Check::Form); }
    void defaultRecord_data() { AddRows("analysis", Check::DefaultRecord, 1, 3); }
    void defaultRecord() { Run(Check::DefaultRecord); }
    void movedRecord_data() { AddRows("analysis", Check::MovedRecord, 1, 3); }
    void movedRecord() { Run(Check::MovedRecord); }
    void versions_data() { AddRows("analysis", Check::Versions, 1, 3); }
    void versions() { Run(Check::Versions); }
    void exchange_data() { AddRows("analysis", Check::Exchange, 1, 3); }
    void exchange() { Run(Check::Exchange); }
    void damaged_data() { AddRows("analysis", Check::Damaged, 1, 3); }
    void damaged() { Run(Check::Damaged); }
    void presets_data() { AddRows("analysis", Check::Presets, 1, 3); }
    void presets() { Run(Check::Presets); }
    void directions_data() { AddRows("analysis", Check::Directions, 1, 3); }
    void directions() { Run(Check::Directions); }
};

} // namespace topic_options_frame

WS_TEST_MAIN(topic_options_frame::TestTopicOptionsAnalysis2)
#include "tst_TopicOptionsAnalysis2.moc"
