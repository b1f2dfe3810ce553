// The full-set rows (tst_TopicFullSets.cpp) of the limits chapter and the topics no chapter names, the
// third of 5 shares.
#include "TestMain.h"
#include "TopicFullSetRows.h"

#include <QtTest/QtTest>

namespace topic_full_sets {

class TestTopicFullSetsLimits3 : public QObject
{
    Q_OBJECT

private slots:
    void fullSetOrShortfall_data() { AddChapterRows("limits", 2, 5); }
    void fullSetOrShortfall() { RunFullSetRow(); }
};

} // namespace topic_full_sets

WS_TEST_MAIN(topic_full_sets::TestTopicFullSetsLimits3)
#include "tst_TopicFullSetsLimits3.moc"
