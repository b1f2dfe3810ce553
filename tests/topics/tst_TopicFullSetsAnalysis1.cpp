// The full-set rows (tst_TopicFullSets.cpp) of the analysis chapter, the first of 5 shares.
#include "TestMain.h"
#include "TopicFullSetRows.h"

#include <QtTest/QtTest>

namespace topic_full_sets {

class TestTopicFullSetsAnalysis1 : public QObject
{
    Q_OBJECT

private slots:
    void fullSetOrShortfall_data() { AddChapterRows("analysis", 0, 5); }
    void fullSetOrShortfall() { RunFullSetRow(); }
};

} // namespace topic_full_sets

WS_TEST_MAIN(topic_full_sets::TestTopicFullSetsAnalysis1)
#include "tst_TopicFullSetsAnalysis1.moc"
