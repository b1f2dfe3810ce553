// The limits topic frame through its first topic: creation by class name, the stored option record
// and its versions, repair of values no control offers, the format change, the directions and the
// x-value range draws.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtKinksJumpsOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <set>

using G = MLimitsAtKinksJumpsGenerator;

namespace {

struct RecordValues
{
    int32_t schema = 2;
    int32_t questionType = 0, varyLetters = 0;
    CString range = "3";
    int32_t fractions = 0, blank = 0, sides = 0, kind = 0, absolute = 1, greatest = 1, piecewise = 1,
            exponential = 0, function = 0;
};

// The topic's record as the file holds it, after the common set fields.
QByteArray RecordBytes(const RecordValues& v)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(v.schema);
        ar.WriteInt32(v.questionType);
        ar.WriteInt32(v.varyLetters);
        ar.WriteString(v.range);
        for (int32_t x : {v.fractions, v.blank, v.sides, v.kind, v.absolute, v.greatest, v.piecewise, v.exponential})
            ar.WriteInt32(x);
        if (v.schema >= 2)
            ar.WriteInt32(v.function);
    });
}

// The common set fields of a default set: its stored bytes without the topic's record.
QByteArray CommonPart()
{
    G set;
    const QByteArray all = StoredSet(set);
    const QByteArray tail = RecordBytes(RecordValues());
    return all.left(all.size() - tail.size());
}

} // namespace

class TestLimitsTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void createdByClassName();
    void defaultRecordStoresAgainToTheSameBytes();
    void functionGraphIsStoredLast();
    void schemaOneTakesFunctionGraphFromBlankGraph();
    void cloneStoresTheOriginalsBytes();
    void futureSchemaIsRefused();
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();
    void loadedRecordShowsInTheDialog();
    void formatChange();
    void directions_data();
    void directions();
    void rangeDraws();
    void unusableRangeTextStillDrawsNonzero();
};

void TestLimitsTopicFrame::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(5);
}

void TestLimitsTopicFrame::createdByClassName()
{
    RegisterTopicClasses();
    RegisterTopicClasses();
    CRuntimeClass* record = ClassRegistry::FromName("MLimitsAtKinksJumpsGenerator");
    QVERIFY(record);
    QCOMPARE(record->BaseClassName(), CString("CObject"));
    QCOMPARE(record->Schema(), 1);
    std::unique_ptr<CObject> object(record->CreateObject());
    auto* set = dynamic_cast<G*>(object.get());
    QVERIFY(set);
    QCOMPARE(set->GetRuntimeClass(), record);
    QVERIFY(dynamic_cast<MLimitsAtKinksJumpsOptions*>(set->GetOptionDialog()));
    QCOMPARE(set->GetOptionDialog()->m_generator, static_cast<MGenerator*>(set));
}

void TestLimitsTopicFrame::defaultRecordStoresAgainToTheSameBytes()
{
    G set;
    const QByteArray first = StoredSet(set);
    QVERIFY(first.endsWith(RecordBytes(RecordValues())));
    auto loaded = LoadedSet<G>(first);
    QCOMPARE(StoredSet(*loaded), first);
}

void TestLimitsTopicFrame::functionGraphIsStoredLast()
{
    G set;
    set.m_settings.SetInt(G::BlankGraphField, 1);
    set.m_settings.SetInt(G::FunctionGraphField, 1);
    set.m_settings.SetInt(G::ExponentialField, 1);
    RecordValues v;
    v.blank = 1;
    v.function = 1;
    v.exponential = 1;
    QVERIFY(StoredSet(set).endsWith(RecordBytes(v)));
}

void TestLimitsTopicFrame::schemaOneTakesFunctionGraphFromBlankGraph()
{
    for (int32_t blank : {0, 1}) {
        RecordValues v;
        v.schema = 1;
        v.blank = blank;
        v.sides = 2;
        auto loaded = LoadedSet<G>(CommonPart() + RecordBytes(v));
        QCOMPARE(loaded->m_settings.Int(G::FunctionGraphField), blank);
        QCOMPARE(loaded->m_settings.Int(G::LimitSidesField), 2);
        // Stored again it is a version-2 record with the function graph last.
        RecordValues again = v;
        again.schema = 2;
        again.function = blank;
        QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(again));
    }
}

void TestLimitsTopicFrame::cloneStoresTheOriginalsBytes()
{
    G set;
    set.m_settings.SetText(G::XValueRangeField, "5");
    set.m_settings.SetInt(G::LimitSidesField, 2);
    set.m_settings.SetInt(G::DiscontinuityKindField, 1);
    set.m_settings.SetInt(G::QuestionTypeField, 1);
    set.SettingsToDialog();
    set.GenerateQuestions(3, false, true);
    QCOMPARE(set.GetQuestionCount(), 3);
    std::unique_ptr<CObject> clone(CloneViaArchive(&set));
    auto* copy = dynamic_cast<G*>(clone.get());
    QVERIFY(copy);
    QCOMPARE(StoredSet(*copy), StoredSet(set));
    QVERIFY(copy->m_settings == set.m_settings);
    QVERIFY(copy->TopicOptions()->m_settings == set.m_settings);
    QVERIFY(copy->GetOptionDialog() != set.GetOptionDialog());
}

void TestLimitsTopicFrame::futureSchemaIsRefused()
{
    RecordValues v;
    v.schema = 3;
    bool thrown = false;
    try {
        LoadedSet<G>(CommonPart() + RecordBytes(v));
    } catch (MLoadingFutureVersionException& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("Loading an assignment saved with a more recent version"));
    }
    QVERIFY(thrown);
}

void TestLimitsTopicFrame::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("logged");
    QTest::newRow("range 0") << "0" << 1 << 2 << 1 << "xValueRange \"0\"";
    QTest::newRow("range 6") << "6" << 1 << 2 << 1 << "xValueRange \"6\"";
    QTest::newRow("range abc") << "abc" << 1 << 2 << 1 << "xValueRange \"abc\"";
    QTest::newRow("range empty") << "" << 1 << 2 << 1 << "xValueRange \"\"";
    QTest::newRow("sides 3") << "4" << 3 << 2 << 1 << "limitSides 3";
    QTest::newRow("kind -1") << "4" << 1 << -1 << 1 << "discontinuityKind -1";
    QTest::newRow("type 7") << "4" << 1 << 2 << 7 << "questionType 7";
}

void TestLimitsTopicFrame::valuesNoControlOffersAreRepaired()
{
    QFETCH(QString, range);
    QFETCH(int, sides);
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QString, logged);
    ReadableLog log;
    RecordValues v;
    v.range = CString(range);
    v.sides = sides;
    v.kind = kind;
    v.questionType = type;
    auto loaded = LoadedSet<G>(CommonPart() + RecordBytes(v));
    const MTopicRecord& r = loaded->m_settings;
    const bool rangeOffered = range == "4";
    QCOMPARE(r.Text(G::XValueRangeField), CString(rangeOffered ? "4" : "3"));
    QCOMPARE(r.Int(G::LimitSidesField), sides >= 0 && sides <= 2 ? sides : 0);
    QCOMPARE(r.Int(G::DiscontinuityKindField), kind >= 0 && kind <= 2 ? kind : 0);
    QCOMPARE(r.Int(G::QuestionTypeField), type >= 0 && type <= 1 ? type : 0);
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // Its options open on the repaired values and make their samples.
    MLimitsAtKinksJumpsOptions* dialog = dynamic_cast<MLimitsAtKinksJumpsOptions*>(loaded->GetOptionDialog());
    QVERIFY(dialog);
    dialog->show();
    QCOMPARE(dialog->ComboBox(G::XValueRangeField)->currentText(), rangeOffered ? QString("4") : QString("3"));
    QVERIFY(dialog->GetSample(3));
    dialog->hide();
}

void TestLimitsTopicFrame::loadedRecordShowsInTheDialog()
{
    G set;
    MTopicRecord& s = set.m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::VaryLettersField, 1);
    s.SetText(G::XValueRangeField, "7");
    s.SetInt(G::IncludeFractionsField, 1);
    s.SetInt(G::BlankGraphField, 1);
    s.SetInt(G::FunctionGraphField, 1);
    s.SetInt(G::LimitSidesField, 2);
    s.SetInt(G::DiscontinuityKindField, 2);
    s.SetInt(G::AbsoluteValueField, 0);
    s.SetInt(G::ExponentialField, 1);
    auto loaded = LoadedSet<G>(StoredSet(set));
    QVERIFY(loaded->m_settings == set.m_settings);
    auto* d = dynamic_cast<MLimitsAtKinksJumpsOptions*>(loaded->GetOptionDialog());
    d->UpdateData(false);
    QVERIFY(d->RadioButton(G::QuestionTypeField, 1)->isChecked());
    QVERIFY(d->CheckBox(G::VaryLettersField)->isChecked());
    QCOMPARE(d->ComboBox(G::XValueRangeField)->currentText(), QString("7"));
    QVERIFY(d->CheckBox(G::IncludeFractionsField)->isChecked());
    QVERIFY(d->CheckBox(G::FunctionGraphField)->isChecked());
    QVERIFY(d->RadioButton(G::LimitSidesField, 2)->isChecked());
    QVERIFY(d->RadioButton(G::DiscontinuityKindField, 2)->isChecked());
    QVERIFY(!d->CheckBox(G::AbsoluteValueField)->isChecked());
    QVERIFY(d->CheckBox(G::ExponentialField)->isChecked());
    // Saving the controls back gives the same record.
    d->UpdateData(true);
    QVERIFY(d->m_settings == set.m_settings);
}

void TestLimitsTopicFrame::formatChange()
{
    G set;
    set.GenerateQuestions(3, false, true);
    set.SetQuestionFormat(10);
    QCOMPARE(set.m_settings.Int(G::QuestionTypeField), 0);
    QCOMPARE(set.GetQuestionFormat(), 9);
    set.SetQuestionFormat(8);
    QCOMPARE(set.m_settings.Int(G::QuestionTypeField), 1);
    QCOMPARE(set.GetQuestionFormat(), 8);
    auto* d = set.TopicOptions();
    QCOMPARE(d->m_settings.Int(G::QuestionTypeField), 1);
    d->UpdateData(false);
    QVERIFY(d->RadioButton(G::QuestionTypeField, 1)->isChecked());
    set.SetQuestionFormat(9);
    QCOMPARE(set.m_settings.Int(G::QuestionTypeField), 0);
    QCOMPARE(d->m_settings.Int(G::QuestionTypeField), 0);
}

void TestLimitsTopicFrame::directions_data()
{
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("directions");
    QTest::newRow("no graph") << 0 << 0 << "Evaluate each limit.";
    QTest::newRow("blank graph") << 1 << 0
                                 << "Evaluate each limit.  You may use the provided graph to sketch the function.";
    QTest::newRow("function graph") << 1 << 1 << "Evaluate each limit.";
}

void TestLimitsTopicFrame::directions()
{
    QFETCH(int, blank);
    QFETCH(int, function);
    QFETCH(QString, directions);
    G set;
    set.TopicOptions()->m_settings.SetInt(G::BlankGraphField, blank);
    set.TopicOptions()->m_settings.SetInt(G::FunctionGraphField, function);
    const CString own = set.BuildDirections();
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString("Limits - At Jump Discontinuities and Kinks"));
    QString expected = directions;
    while (expected.endsWith('.') || expected.endsWith(' '))
        expected.chop(1);
    QCOMPARE(QString::fromUtf8(own.GetString()), expected + ": ");
    // Every question rewrites them from the options in force.
    set.SetDefaultDirections("");
    delete set.CreateQuestion();
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
}

void TestLimitsTopicFrame::rangeDraws()
{
    G set;
    set.TopicOptions()->m_settings.SetText(G::XValueRangeField, "2");
    std::set<int> nonzero, positive, any;
    for (int i = 0; i < 400; ++i) {
        nonzero.insert(set.RandomNonzeroInXValueRange());
        positive.insert(set.RandomPositiveInXValueRange());
        any.insert(set.RandomInXValueRange());
    }
    QCOMPARE(nonzero, (std::set<int>{-2, -1, 1, 2}));
    QCOMPARE(positive, (std::set<int>{1, 2}));
    QCOMPARE(any, (std::set<int>{-2, -1, 0, 1, 2}));
}

void TestLimitsTopicFrame::unusableRangeTextStillDrawsNonzero()
{
    // A combo box left without a selection stores the empty text at the next exchange.
    G set;
    MLimitsAtKinksJumpsOptions* d = dynamic_cast<MLimitsAtKinksJumpsOptions*>(set.GetOptionDialog());
    d->ComboBox(G::XValueRangeField)->setCurrentIndex(-1);
    d->UpdateData(true);
    QCOMPARE(d->m_settings.Text(G::XValueRangeField), CString(""));
    QCOMPARE(set.XValueRange(), 1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(set.RandomNonzeroInXValueRange());
    QCOMPARE(seen, (std::set<int>{-1, 1}));
    // The jump draw of the piecewise kind ends too.
    d->m_settings.SetInt(G::AbsoluteValueField, 0);
    d->m_settings.SetInt(G::GreatestIntegerField, 0);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
    }
}

WS_TEST_MAIN(TestLimitsTopicFrame)
#include "tst_LimitsTopicFrame.moc"
