// The last third of the applications chapter's rows of the options table (tst_TopicOptionsAnalysis.cpp).
#include "TestMain.h"
#include "TopicOptionsFrame.h"

#include <QtTest/QtTest>

namespace topic_options_frame {

// Feeds a share of the "analysis" options rows to the common checks. For each check the _data slot
// calls AddRows to register rows, and the slot of the same name calls Run, which happens once per
// row. The two are tied by name alone, so renaming one slot without the other breaks the pair.
class TestTopicOptionsAnalysis3 : public QObject
{
    Q_OBJECT

private slots:
    // Shares count from 0, so 2 is the highest share of 3.
    void form_data() { AddRows("analysis", Check::Form, 2, 3); }
    void form() { Run(Check::Form); }
    void defaultRecord_data() { AddRows("analysis", Check::DefaultRecord, 2, 3); }
    void defaultRecord() { Run(Check::DefaultRecord); }
    void movedRecord_data() { AddRows("analysis", Check::MovedRecord, 2, 3); }
    void movedRecord() { Run(Check::MovedRecord); }
    void versions_data() { AddRows("analysis", Check::Versions, 2, 3); }
    void versions() { Run(Check::Versions); }
    void exchange_data() { AddRows("analysis", Check::Exchange, 2, 3); }
    void exchange() { Run(Check::Exchange); }
    void damaged_data() { AddRows("analysis", Check::Damaged, 2, 3); }
    void damaged() { Run(Check::Damaged); }
    void presets_data() { AddRows("analysis", Check::Presets, 2, 3); }
    void presets() { Run(Check::Presets); }
    void directions_data() { AddRows("analysis", Check::Directions, 2, 3); }
    void directions() { Run(Check::Directions); }
};

} // namespace topic_options_frame

WS_TEST_MAIN(topic_options_frame::TestTopicOptionsAnalysis3)
#include "tst_TopicOptionsAnalysis3.moc"
