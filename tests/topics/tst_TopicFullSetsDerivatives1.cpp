// The full-set rows (tst_TopicFullSets.cpp) of the derivatives chapter, the first of 3 shares.
#include "TestMain.h"
#include "TopicFullSetRows.h"

#include <QtTest/QtTest>

namespace topic_full_sets {

class TestTopicFullSetsDerivatives1 : public QObject
{
    Q_OBJECT

private slots:
    void fullSetOrShortfall_data() { AddChapterRows("derivatives", 0, 3); }
    void fullSetOrShortfall() { RunFullSetRow(); }
};

} // namespace topic_full_sets

WS_TEST_MAIN(topic_full_sets::TestTopicFullSetsDerivatives1)
#include "tst_TopicFullSetsDerivatives1.moc"
