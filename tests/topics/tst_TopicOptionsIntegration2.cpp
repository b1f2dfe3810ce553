// The second half of the integration chapter's rows of the options table (tst_TopicOptionsIntegration.cpp).
#include "TestMain.h"
#include "TopicOptionsFrame.h"

#include <QtTest/QtTest>

namespace topic_options_frame {

// Each check is a pair of private slots that Qt Test finds through the meta-object: it calls the
// _data slot first to fill the table, then runs the slot of the same name once per row.
class TestTopicOptionsIntegration2 : public QObject
{
    Q_OBJECT

private slots:
    // The Check value here must match the one given to Run in form(), or rows chosen for one check
    // would drive another. The closing 1, 2 is the same in every _data slot, so all checks take
    // the same share of the rows.
    void form_data() { AddRows("integration", Check::Form, 1, 2); }
    void form() { Run(Check::Form); }
    void defaultRecord_data() { AddRows("integration", Check::DefaultRecord, 1, 2); }
    void defaultRecord() { Run(Check::DefaultRecord); }
    void movedRecord_data() { AddRows("integration", Check::MovedRecord, 1, 2); }
    void movedRecord() { Run(Check::MovedRecord); }
    void versions_data() { AddRows("integration", Check::Versions, 1, 2); }
    void versions() { Run(Check::Versions); }
    void exchange_data() { AddRows("integration", Check::Exchange, 1, 2); }
    void exchange() { Run(Check::Exchange); }
    void repairs_data() { AddRows("integration", Check::Repairs, 1, 2); }
    void repairs() { Run(Check::Repairs); }
    void damaged_data() { AddRows("integration", Check::Damaged, 1, 2); }
    void damaged() { Run(Check::Damaged); }
    void presets_data() { AddRows("integration", Check::Presets, 1, 2); }
    void presets() { Run(Check::Presets); }
    void directions_data() { AddRows("integration", Check::Directions, 1, 2); }
    void directions() { Run(Check::Directions); }
    void runsOut_data() { AddRows("integration", Check::RunsOut, 1, 2); }
    void runsOut() { Run(Check::RunsOut); }
};

} // namespace topic_options_frame

// The name is qualified because the namespace is already closed. As Q_OBJECT is used in a .cpp,
// the .moc include below must stay, or the meta-object code would be missing.
WS_TEST_MAIN(topic_options_frame::TestTopicOptionsIntegration2)
#include "tst_TopicOptionsIntegration2.moc"
