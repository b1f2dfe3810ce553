// The topic frame through every topic built on it, one row per topic: made by its class name with its
// own dialog; the default record stores, loads and stores again to the same bytes, as a clone does; a
// newer record version is refused; the format change; and the directions every question keeps.
// A new topic adds its row to FrameTopics().
#include "TestMain.h"
#include "TopicChecks.h"

#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>
#include <vector>

namespace topic_frame {

struct FrameTopic
{
    const char* tag;
    const char* generator;  // the class name it is registered and stored under
    const char* dialog;     // its options class
};

const std::vector<FrameTopic>& FrameTopics()
{
    static const std::vector<FrameTopic> topics = {
        {"limits basic", "MLimitsBasicGenerator", "MLimitsBasicOptions"},
        {"limits kinks", "MLimitsAtKinksJumpsGenerator", "MLimitsAtKinksJumpsOptions"},
        {"limits holes", "MLimitsAtHolesGenerator", "MLimitsAtHolesOptions"},
        {"limits essential", "MLimitsAtVerticalAsymptotesGenerator", "MLimitsAtVerticalAsymptotesOptions"},
        {"limits infinity", "MLimitsAtInfinityGenerator", "MLimitsAtInfinityOptions"},
        {"continuity", "MContinuityGenerator", "MContinuityOptions"},
        {"power rule", "MDifferentiationPowerRuleGenerator", "MDifferentiationPowerRuleOptions"},
        {"diffeq introduction", "MDiffEqIntroductionGenerator", "MDiffEqIntroductionOptions"},
        {"diffeq separable", "MDiffEqSeparationGenerator", "MDiffEqSeparationOptions"},
    };
    return topics;
}

void AddFrameRows()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i < FrameTopics().size(); ++i)
        QTest::newRow(FrameTopics()[i].tag) << int(i);
}

std::unique_ptr<MTopicGenerator> NewTopicSet(const FrameTopic& t)
{
    return NewSetNamed<MTopicGenerator>(t.generator);
}

std::unique_ptr<MTopicGenerator> LoadedTopicSet(const FrameTopic& t, const QByteArray& bytes)
{
    return LoadedSetNamed<MTopicGenerator>(t.generator, bytes);
}

QByteArray RecordOf(const MTopicRecord& record)
{
    return Store([&](CArchive& ar) { record.Store(ar); });
}

class TestTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void madeByClassName_data() { AddFrameRows(); }
    void madeByClassName();
    void defaultRecordStoresTheSameBytesAgain_data() { AddFrameRows(); }
    void defaultRecordStoresTheSameBytesAgain();
    void newerVersionIsRefused_data() { AddFrameRows(); }
    void newerVersionIsRefused();
    void formatChange_data() { AddFrameRows(); }
    void formatChange();
    void questionsKeepTheirDirections_data() { AddFrameRows(); }
    void questionsKeepTheirDirections();
};

void TestTopicFrame::initTestCase()
{
    RegisterTopicClasses();
}

void TestTopicFrame::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(11);
}

void TestTopicFrame::madeByClassName()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    CRuntimeClass* record = ClassRegistry::FromName(t.generator);
    QVERIFY(record);
    QCOMPARE(record->BaseClassName(), CString("CObject"));
    QCOMPARE(record->Schema(), 1);
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    QVERIFY(set);
    QCOMPARE(set->GetRuntimeClass(), record);
    MTopicOptions* d = set->TopicOptions();
    QVERIFY(d);
    QCOMPARE(QString(d->metaObject()->className()), QString(t.dialog));
    QCOMPARE(d->objectName(), QString(t.dialog));
    QCOMPARE(d->m_generator, static_cast<MGenerator*>(set.get()));
    QVERIFY(d->m_settings == set->m_settings);
    QVERIFY(!d->isVisible());
}

void TestTopicFrame::defaultRecordStoresTheSameBytesAgain()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    const QByteArray bytes = StoredSet(*set);
    QVERIFY(bytes.endsWith(RecordOf(set->m_settings)));
    std::unique_ptr<MTopicGenerator> loaded = LoadedTopicSet(t, bytes);
    QVERIFY(loaded->m_settings == set->m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set->m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
    std::unique_ptr<CObject> clone(CloneViaArchive(set.get()));
    auto* copy = dynamic_cast<MTopicGenerator*>(clone.get());
    QVERIFY(copy);
    QCOMPARE(StoredSet(*copy), bytes);
    QVERIFY(copy->GetOptionDialog() != set->GetOptionDialog());
}

void TestTopicFrame::newerVersionIsRefused()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    QByteArray bytes = StoredSet(*set);
    const QByteArray record = RecordOf(set->m_settings);
    // The record opens with its version, an int32 little-endian.
    const int at = bytes.size() - record.size();
    const int32_t newer = set->m_settings.Table().recordVersion + 1;
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((uint32_t(newer) >> (8 * i)) & 0xFF);
    bool thrown = false;
    try {
        LoadedTopicSet(t, bytes);
    } catch (MLoadingFutureVersionException& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()), QString("Loading an assignment saved with a more recent version"));
    }
    QVERIFY(thrown);
}

void TestTopicFrame::formatChange()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    const QByteArray before = StoredSet(*set);
    set->SetQuestionFormat(10);
    QCOMPARE(StoredSet(*set), before);
    QCOMPARE(set->GetQuestionFormat(), 9);

    set->SetQuestionFormat(8);
    QCOMPARE(set->m_settings.Int(0), 1);
    QCOMPARE(set->GetQuestionFormat(), 8);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->findChild<QRadioButton*>("multipleChoice")->isChecked());
    d->hide();
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(set->GetQuestionAt(i)->GetFormat(), 8);
        QCOMPARE(set->GetQuestionAt(i)->GetSpaceAfter(), 400);
    }
    QCOMPARE(set->GetSpacePerQuestion(), 400);

    set->SetQuestionFormat(9);
    QCOMPARE(set->m_settings.Int(0), 0);
    QCOMPARE(d->m_settings.Int(0), 0);
}

void TestTopicFrame::questionsKeepTheirDirections()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        QString expected = QString::fromUtf8(set->GetDefaultDirections().GetString());
        QVERIFY(!expected.isEmpty());
        while (expected.endsWith('.') || expected.endsWith(' '))
            expected.chop(1);
        QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), expected + ": ");
        QCOMPARE(q->GetSignature(0), set->KindCode());
    }
    // The directions travel with the question through the file.
    QCOMPARE(set->GenerateQuestions(2, false, true), 2);
    std::unique_ptr<MTopicGenerator> loaded = LoadedTopicSet(t, StoredSet(*set));
    QCOMPARE(loaded->GetQuestionAt(1)->GetLabel(), set->GetQuestionAt(1)->GetLabel());
    QVERIFY(loaded->GetQuestionAt(1)->GetLabel().EndsWith(": "));
}

} // namespace topic_frame

WS_TEST_MAIN(topic_frame::TestTopicFrame)
#include "tst_TopicFrame.moc"
