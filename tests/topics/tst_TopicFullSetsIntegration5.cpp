// The full-set rows (tst_TopicFullSets.cpp) of the integration chapter, the fifth of 5 shares.
#include "TestMain.h"
#include "TopicFullSetRows.h"

#include <QtTest/QtTest>

namespace topic_full_sets {

class TestTopicFullSetsIntegration5 : public QObject
{
    Q_OBJECT

private slots:
    void fullSetOrShortfall_data() { AddChapterRows("integration", 4, 5); }
    void fullSetOrShortfall() { RunFullSetRow(); }
};

} // namespace topic_full_sets

WS_TEST_MAIN(topic_full_sets::TestTopicFullSetsIntegration5)
#include "tst_TopicFullSetsIntegration5.moc"
