// The full-set rows (tst_TopicFullSets.cpp) of the derivatives chapter, the second of 3 shares.
#include "TestMain.h"
#include "TopicFullSetRows.h"

#include <QtTest/QtTest>

namespace topic_full_sets {

class TestTopicFullSetsDerivatives2 : public QObject
{
    Q_OBJECT

private slots:
    void fullSetOrShortfall_data() { AddChapterRows("derivatives", 1, 3); }
    void fullSetOrShortfall() { RunFullSetRow(); }
};

} // namespace topic_full_sets

WS_TEST_MAIN(topic_full_sets::TestTopicFullSetsDerivatives2)
#include "tst_TopicFullSetsDerivatives2.moc"
