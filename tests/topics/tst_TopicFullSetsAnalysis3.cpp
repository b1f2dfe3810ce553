// The full-set rows (tst_TopicFullSets.cpp) of the analysis chapter, the third of 5 shares.
#include "TestMain.h"
#include "TopicFullSetRows.h"

#include <QtTest/QtTest>

namespace topic_full_sets {

class TestTopicFullSetsAnalysis3 : public QObject
{
    Q_OBJECT

private slots:
    void fullSetOrShortfall_data() { AddChapterRows("analysis", 2, 5); }
    void fullSetOrShortfall() { RunFullSetRow(); }
};

} // namespace topic_full_sets

WS_TEST_MAIN(topic_full_sets::TestTopicFullSetsAnalysis3)
#include "tst_TopicFullSetsAnalysis3.moc"
