// The topic frame through every topic built on it, one row per topic: made by its class name with its
// own dialog; the default record stores, loads and stores again to the same bytes, as a clone of a set
// with questions does; a newer record version and a record cut short are refused; the format change;
// the signature kind, the space after a question and the directions every question keeps.
// A new topic adds its row to FrameTopics().
#include "TestMain.h"
#include "TopicChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MExpQuestion.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>
#include <vector>

namespace topic_frame {

// One table drives all the tests: a row names a generator and its dialog and gives the values
// expected of its questions. AddFrameRows() hands the row's index to a test slot, which looks the
// row up again and makes a fresh set by class name, so the classes have to be registered first.
// The storing tests turn the set into bytes and compare, reload, patch or cut them. Patching and
// cutting rely on the settings record being the last thing in those bytes, which
// defaultRecordStoresTheSameBytesAgain() checks. The remaining tests watch the settings, the
// dialog and the questions stay in step.
struct FrameTopic
{
    // Names the row in the test output only; lookups go by index.
    const char* tag;
    const char* generator;  // the class name it is registered and stored under
    // Compared with both the dialog's meta-object class name and its object name, so the two have
    // to be spelled alike.
    const char* dialog;     // its options class
    // Need not be unique: the kinks and holes topics both expect 617.
    int32_t kindCode;       // the signature's first value
    int32_t space;          // twips after a free-response question with the defaults; -1: answer height + 1000,
                            // below -1: answer height + its magnitude
};

// The table is built on the first call and lives until the program ends, so the references the
// tests take to its rows stay valid.
const std::vector<FrameTopic>& FrameTopics()
{
    static const std::vector<FrameTopic> topics = {
        {"limits basic", "MLimitsBasicGenerator", "MLimitsBasicOptions", 616, 1300},
        {"limits kinks", "MLimitsAtKinksJumpsGenerator", "MLimitsAtKinksJumpsOptions", 617, 1300},
        {"limits holes", "MLimitsAtHolesGenerator", "MLimitsAtHolesOptions", 617, 1300},
        {"limits essential", "MLimitsAtVerticalAsymptotesGenerator", "MLimitsAtVerticalAsymptotesOptions", 620, 1300},
        {"limits infinity", "MLimitsAtInfinityGenerator", "MLimitsAtInfinityOptions", 619, 1300},
        {"continuity", "MContinuityGenerator", "MContinuityOptions", 621, -1},
        {"power rule", "MDifferentiationPowerRuleGenerator", "MDifferentiationPowerRuleOptions", 602, 1500},
        {"antiderivatives: power rule", "MIntegrationIndefiniteGenerator", "MIntegrationIndefiniteOptions", 630, -1},
        {"antiderivatives: logarithms and exponentials", "MIntegrationIndefiniteExpGenerator",
         "MIntegrationIndefiniteExpOptions", 632, -1},
        {"antiderivatives: trigonometric", "MIntegrationIndefiniteTrigGenerator", "MIntegrationIndefiniteTrigOptions",
         631, -1},
        {"antiderivatives: inverse trigonometric", "MIntegrationIndefiniteTrigInverseGenerator",
         "MIntegrationIndefiniteTrigInverseOptions", 635, -1},
        {"definite: approximating area", "MIntegrationRiemannGenerator", "MIntegrationRiemannOptions", 645, -1},
        {"definite: riemann tables", "MIntegrationRiemannTableGenerator", "MIntegrationRiemannTableOptions", 646, -1},
        {"definite: substitution", "MIntegrationDefiniteSubsGenerator", "MIntegrationDefiniteSubsOptions", 639, -1},
        {"definite: first theorem", "MIntegrationFirstTheoremGenerator", "MIntegrationFirstTheoremOptions", 638, -1},
        {"definite: mean value theorem", "MIntegrationMVTGenerator", "MIntegrationMVTOptions", 640, -1},
        {"antiderivatives: power rule with substitution", "MIntegrationUSubstitutionGenerator",
         "MIntegrationUSubstitutionOptions", 633, -1},
        {"antiderivatives: logarithms and exponentials with substitution", "MIntegrationIndExpSubsGenerator",
         "MIntegrationIndExpSubsOptions", 637, -1},
        {"antiderivatives: trigonometric with substitution", "MIntegrationIndefiniteTrigSubsGenerator",
         "MIntegrationIndefiniteTrigSubsOptions", 634, -1},
        {"antiderivatives: inverse trigonometric with substitution", "MIntegrationIndTrigInvSubGenerator",
         "MIntegrationIndTrigInvSubOptions", 636, -1},
        {"antiderivatives: integration by parts", "MIntegrationByParts2Generator", "MIntegrationByParts2Options", 647,
         -1},
        {"area under a curve", "MIntegrationAreaUnderCurveGenerator", "MIntegrationAreaUnderCurveOptions", 664, -1},
        {"area between curves", "MIntegrationAreaBetweenCurvesGenerator", "MIntegrationAreaBetweenCurvesOptions", 641,
         -1},
        {"definition", "MDifferentiationDefinitionGenerator", "MDifferentiationDefinitionOptions", 614, -1},
        {"higher order", "MDifferentiationHigherOrderGenerator", "MDifferentiationHigherOrderOptions", 609, -1},
        {"product rule", "MDifferentiationProductRuleGenerator", "MDifferentiationProductRuleOptions", 604, 2500},
        {"quotient rule", "MDifferentiationQuotientRuleGenerator", "MDifferentiationQuotientRuleOptions", 605, 3500},
        {"average rates", "MDifferentiationSecantsGenerator", "MDifferentiationSecantsOptions", 653, -1},
        {"instantaneous rates", "MDifferentiationInstROCGenerator", "MDifferentiationInstROCOptions", 654, -1},
        {"rules with tables", "MDifferentiationChainTablesGenerator", "MDifferentiationChainTablesOptions", 660, -400},
        {"implicit", "MDifferentiationImplicitGenerator", "MDifferentiationImplicitOptions", 608, -1},
        {"inverse functions", "MDifferentiationInverseGenerator", "MDifferentiationInverseOptions", 613, -1},
        {"slope, tangent and normal lines", "MDifferentiationPowerRuleTangentGenerator",
         "MDifferentiationPowerRuleTangentOptions", 603, -1},
        {"relative extrema", "MDiffAppRelativeExtremaGenerator", "MDiffAppRelativeExtremaOptions", 624, -1},
        {"absolute extrema", "MDiffAppAbsoluteExtremaGenerator", "MDiffAppAbsoluteExtremaOptions", 625, -1},
        {"newton's method", "MNewtonsMethodGenerator", "MNewtonsMethodOptions", 655, -1},
        {"derivative form", "MLimitsDerivativeFormGenerator", "MLimitsDerivativeFormOptions", 661, 1300},
        {"l'hopital", "MLHopitalsGenerator", "MLHopitalsOptions", 648, -400},
        {"rolle's theorem", "MDiffAppRollesMVTGenerator", "MDiffAppRollesMVTOptions", 627, -1},
        {"mean value theorem", "MDiffAppMVTGenerator", "MDiffAppMVTOptions", 628, -1},
        {"optimization", "MDiffAppOptimizationGenerator", "MDiffAppOptimizationOptions", 629, -1},
        {"graphical comparison", "MDiffAppGraphicalComparisonGenerator", "MDiffAppGraphicalComparisonOptions", 649,
         400},
        {"motion along a line", "MDiffAppMotionLineGenerator", "MDiffAppMotionLineOptions", 650, -1},
        {"increase and decrease", "MDiffAppIncDecGenerator", "MDiffAppIncDecOptions", 622, -1},
        {"concavity", "MDiffAppConcavityGenerator", "MDiffAppConcavityOptions", 623, -1},
        {"curve sketching", "MDiffAppCurveSketchingGenerator", "MDiffAppCurveSketchingOptions", 626, 100},
        {"differentials", "MDifferentialsGenerator", "MDifferentialsOptions", 656, -1},
        {"chain rule", "MDifferentiationChainRuleGenerator", "MDifferentiationChainRuleOptions", 606, 3000},
        {"trigonometric", "MDifferentiationChainRuleTrigGenerator", "MDifferentiationChainRuleTrigOptions", 607, 3000},
        {"inverse trigonometric", "MDifferentiationChainRuleInvTrigGenerator", "MDifferentiationChainRuleInvTrigOptions",
         612, 3000},
        {"natural logarithms and exponentials", "MDifferentiationExponentialGenerator",
         "MDifferentiationExponentialOptions", 610, 3000},
        {"other base logarithms and exponentials", "MDifferentiationExponentialOtherBaseGenerator",
         "MDifferentiationExponentialOtherBaseOptions", 611, 3000},
        {"logarithmic", "MDifferentiationLogGenerator", "MDifferentiationLogOptions", 615, -1},
        {"diffeq introduction", "MDiffEqIntroductionGenerator", "MDiffEqIntroductionOptions", 658, -1},
        {"diffeq separable", "MDiffEqSeparationGenerator", "MDiffEqSeparationOptions", 657, -1},
        {"diffeq slope fields", "MDiffEqSlopeFieldGenerator", "MDiffEqSlopeFieldOptions", 659, 1300},
        {"diffeq growth and decay", "MDiffEqExpGrowthDecayGenerator", "MDiffEqExpGrowthDecayOptions", 665, -1},
        {"volume by disks and washers", "MIntegrationVolumeWashersGenerator", "MIntegrationVolumeWashersOptions", 643,
         -1},
        {"volume by cylinders", "MIntegrationVolumeCylindersGenerator", "MIntegrationVolumeCylindersOptions", 644, -1},
        {"motion along a line revisited", "MIntegrationMotionLineGenerator", "MIntegrationMotionLineOptions", 651, -1},
        {"volume with known cross sections", "MIntegrationVolumeKnownCrossSectionsGenerator",
         "MIntegrationVolumeKnownCrossSectionsOptions", 663, -1},
        {"definite: limit of sums", "MIntegrationAreaByLimitsGenerator", "MIntegrationAreaByLimitsOptions", 662, -1},
        {"definite: second theorem", "MIntegrationSecondTheoremGenerator", "MIntegrationSecondTheoremOptions", 642, -1},
        {"related rates", "MDiffAppRelatedRatesGenerator", "MDiffAppRelatedRatesOptions", 652, -1},
    };
    return topics;
}

// Passes an index instead of the row itself, because int is a type Qt's test data already handles
// while FrameTopic would have to be declared to it.
void AddFrameRows()
{
    // The column's name and type have to match QFETCH(int, topic) in every slot, or the fetch
    // fails at run time.
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i < FrameTopics().size(); ++i)
        QTest::newRow(FrameTopics()[i].tag) << int(i);
}

std::unique_ptr<MTopicGenerator> NewTopicSet(const FrameTopic& t)
{
    return NewSetNamed<MTopicGenerator>(t.generator);
}

// An exception raised while loading passes through here to the caller, which is what the two
// refusal tests wait for.
std::unique_ptr<MTopicGenerator> LoadedTopicSet(const FrameTopic& t, const QByteArray& bytes)
{
    return LoadedSetNamed<MTopicGenerator>(t.generator, bytes);
}

// Stores the settings alone, without what precedes them in a stored set. Its size locates the
// record: if a set takes 500 bytes and this gives 120, the record starts at byte 380.
QByteArray RecordOf(const MTopicRecord& record)
{
    return Store([&](CArchive& ar) { record.Store(ar); });
}

// Qt pairs a slot with its rows by name: X_data() fills the table, then X() runs once per row with
// init() before it. Renaming one of a pair without the other leaves the test without its rows.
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
    void cloneOfASetWithQuestions_data() { AddFrameRows(); }
    void cloneOfASetWithQuestions();
    void newerVersionIsRefused_data() { AddFrameRows(); }
    void newerVersionIsRefused();
    void recordCutShortIsRefused_data() { AddFrameRows(); }
    void recordCutShortIsRefused();
    void formatChange_data() { AddFrameRows(); }
    void formatChange();
    void questionsKeepTheirDirections_data() { AddFrameRows(); }
    void questionsKeepTheirDirections();
};

// Runs once before the first row; without it ClassRegistry::FromName() would have no topic class
// to find.
void TestTopicFrame::initTestCase()
{
    RegisterTopicClasses();
}

// Runs before every row, so a preference or setting changed by one row can't reach the next.
void TestTopicFrame::init()
{
    MPreferences::Current()->SetDefaults();
    // A fixed seed makes std::rand give the same sequence at the start of each row, whether the
    // row runs alone or after others.
    std::srand(11);
}

// Checks that the class name leads to a complete set: the right runtime class, and a dialog of the
// right class tied back to that set.
void TestTopicFrame::madeByClassName()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    // This record is the runtime class entry, not the settings record that the storing tests call
    // by the same name.
    CRuntimeClass* record = ClassRegistry::FromName(t.generator);
    QVERIFY(record);
    // The registered base is CObject although the object is an MTopicGenerator in C++, so the
    // registry's base name doesn't show the C++ hierarchy.
    QCOMPARE(record->BaseClassName(), CString("CObject"));
    // The class schema is separate from the settings table's recordVersion, the number
    // newerVersionIsRefused() raises.
    QCOMPARE(record->Schema(), 1);
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    QVERIFY(set);
    // Compares addresses: the object has to report the very entry the registry returned, not an
    // equal one.
    QCOMPARE(set->GetRuntimeClass(), record);
    MTopicOptions* d = set->TopicOptions();
    QVERIFY(d);
    // The meta-object gives the dialog's own name only if its class has Q_OBJECT; without the
    // macro it would give the base class's name.
    QCOMPARE(QString(d->metaObject()->className()), QString(t.dialog));
    QCOMPARE(d->objectName(), QString(t.dialog));
    // The typed and the general accessor have to return one and the same dialog. The cast is there
    // because QCOMPARE wants both sides of one type.
    QCOMPARE(static_cast<MQueryOptions*>(d), set->GetOptionDialog());
    QCOMPARE(d->m_generator, static_cast<MGenerator*>(set.get()));
    QVERIFY(d->m_settings == set->m_settings);
    QVERIFY(!d->isVisible());
}

// Round trip through the file format with the defaults: store, load, store again, then the same
// through a clone.
void TestTopicFrame::defaultRecordStoresTheSameBytesAgain()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    const QByteArray bytes = StoredSet(*set);
    // The record has to close the stored bytes, since newerVersionIsRefused() and
    // recordCutShortIsRefused() find its start by counting back from the end.
    QVERIFY(bytes.endsWith(RecordOf(set->m_settings)));
    std::unique_ptr<MTopicGenerator> loaded = LoadedTopicSet(t, bytes);
    QVERIFY(loaded->m_settings == set->m_settings);
    // Loading has to fill the dialog too, or opening it would show other settings than the set
    // holds.
    QVERIFY(loaded->TopicOptions()->m_settings == set->m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
    // The unique_ptr owns the clone; the cast pointer below only looks at it and must not be
    // deleted.
    std::unique_ptr<CObject> clone(CloneViaArchive(set.get()));
    auto* copy = dynamic_cast<MTopicGenerator*>(clone.get());
    QVERIFY(copy);
    QCOMPARE(StoredSet(*copy), bytes);
    // A clone sharing the original's dialog would let an edit in one set change the other.
    QVERIFY(copy->GetOptionDialog() != set->GetOptionDialog());
}

// The same round trip, now with questions in the set and with settings written by hand, so the
// clone has more than the defaults to carry over.
void TestTopicFrame::cloneOfASetWithQuestions()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    set->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, 1);
    // Find() gives a negative index for a topic whose table has no such field, and that topic goes
    // on without it.
    const int blank = set->m_settings.Table().Find("blankGraph");
    if (blank >= 0)
        set->m_settings.SetInt(blank, 1);
    // The fields above were written straight into m_settings, so the dialog has to be brought
    // level with them before questions are made.
    set->SettingsToDialog();
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    std::unique_ptr<CObject> clone(CloneViaArchive(set.get()));
    auto* copy = dynamic_cast<MTopicGenerator*>(clone.get());
    QVERIFY(copy);
    QCOMPARE(QString(copy->GetRuntimeClass()->ClassName().GetString()), QString(t.generator));
    // Equal bytes cover the questions as well as the settings, since both are in the stored set.
    QCOMPARE(StoredSet(*copy), StoredSet(*set));
    QVERIFY(copy->m_settings == set->m_settings);
    QVERIFY(copy->TopicOptions()->m_settings == set->m_settings);
    QVERIFY(copy->GetOptionDialog() != set->GetOptionDialog());
}

// Raises the version inside otherwise valid bytes, so the version is the only reason for the load
// to fail.
void TestTopicFrame::newerVersionIsRefused()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    QByteArray bytes = StoredSet(*set);
    const QByteArray record = RecordOf(set->m_settings);
    // The record opens with its version, an int32 little-endian.
    const int at = bytes.size() - record.size();
    // One above the table's current version is the smallest that has to be refused. Taking it from
    // the table keeps the test right when the version goes up.
    const int32_t newer = set->m_settings.Table().recordVersion + 1;
    // Writes the lowest byte first: a version of 258, which is 0x0102, becomes the bytes 02 01 00
    // 00.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((uint32_t(newer) >> (8 * i)) & 0xFF);
    // A load that throws nothing would skip the catch block and pass unnoticed, so the flag is
    // checked after it.
    bool thrown = false;
    try {
        LoadedTopicSet(t, bytes);
    } catch (MLoadingFutureVersionException& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()), QString("Loading an assignment saved with a more recent version"));
    }
    QVERIFY(thrown);
}

void TestTopicFrame::recordCutShortIsRefused()
{
    // Cut inside the record and at its end: the archive's error, never a newer-version one or a crash.
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    const QByteArray whole = StoredSet(*set);
    // Everything before this offset belongs to the rest of the set and stays whole in each cut.
    const int recordStart = whole.size() - RecordOf(set->m_settings).size();
    // The first length splits the four-byte version and the second falls after it; the others
    // count back from the end. The record has to be longer than 9 bytes, since left() returns the
    // whole array for a length past its end.
    for (int length : {recordStart + 2, recordStart + 9, int(whole.size()) - 30, int(whole.size()) - 9,
                       int(whole.size()) - 4, int(whole.size()) - 1}) {
        // In a short record a length counted from the end can land before the record. With a
        // record of 20 bytes starting at 100, the whole is 120 and the cut at 90 is skipped, while
        // 111, 116 and 119 are tried.
        if (length <= recordStart)
            continue;
        // Declared inside the loop so that a refusal at one length can't count for the next.
        bool corrupt = false;
        try {
            LoadedTopicSet(t, whole.left(length));
        } catch (MLoadingFutureVersionException&) {
            QFAIL(qPrintable(QString("a record cut at %1 read as a newer version").arg(length)));
        } catch (MArchiveCorruptData&) {
            corrupt = true;
        }
        QVERIFY2(corrupt, qPrintable(QString("cut at %1 of %2").arg(length).arg(whole.size())));
    }
}

// Walks the format from free response (9) to multiple choice (8) and back, with 10 tried in both
// states as a value that changes nothing.
void TestTopicFrame::formatChange()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    const QByteArray before = StoredSet(*set);
    // Comparing all the stored bytes shows that neither the settings nor the three questions were
    // touched.
    set->SetQuestionFormat(10);
    QCOMPARE(StoredSet(*set), before);
    QCOMPARE(set->GetQuestionFormat(), 9);

    set->SetQuestionFormat(8);
    // Field 0 holds the choice as 1 for format 8 and 0 for format 9.
    QCOMPARE(set->m_settings.Int(0), 1);
    QCOMPARE(set->GetQuestionFormat(), 8);
    // The questions made before take the format too.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetFormat(), 8);
    MTopicOptions* d = set->TopicOptions();
    // SetQuestionFormat() has to update the dialog's settings as well as the set's.
    QCOMPARE(d->m_settings.Int(0), 1);
    // The shown form is checked, not its samples: one refreshes as well as four.
    d->SetSampleCount(1);
    // The radio button is read only after showing the dialog, so what is checked is the form as a
    // user would see it.
    d->show();
    QVERIFY(d->findChild<QRadioButton*>("multipleChoice")->isChecked());
    d->hide();
    // Questions made after the change are checked too, since they take their format from the
    // settings rather than from the call that converted the earlier ones.
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(set->GetQuestionAt(i)->GetFormat(), 8);
        // Multiple choice uses 400 twips whatever the topic's own space: the product rule's 2500
        // in free response gives way to 400 here.
        QCOMPARE(set->GetQuestionAt(i)->GetSpaceAfter(), 400);
    }
    QCOMPARE(set->GetSpacePerQuestion(), 400);
    // 10 leaves multiple choice as it is.
    set->SetQuestionFormat(10);
    QCOMPARE(set->m_settings.Int(0), 1);

    set->SetQuestionFormat(9);
    QCOMPARE(set->m_settings.Int(0), 0);
    QCOMPARE(d->m_settings.Int(0), 0);
    QCOMPARE(set->GetQuestionFormat(), 9);
}

// Checks each question against its row in the table, first as created and then after a trip
// through the file.
void TestTopicFrame::questionsKeepTheirDirections()
{
    QFETCH(int, topic);
    const FrameTopic& t = FrameTopics()[size_t(topic)];
    std::unique_ptr<MTopicGenerator> set = NewTopicSet(t);
    for (int i = 0; i < 3; ++i) {
        // The caller owns a question from CreateQuestion(), unlike those from GetQuestionAt(),
        // which are only looked at.
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        QString expected = QString::fromUtf8(set->GetDefaultDirections().GetString());
        QVERIFY(!expected.isEmpty());
        // The label swaps the closing full stop for a colon and a space: directions of "Find the
        // limit. " would give the label "Find the limit: ".
        while (expected.endsWith('.') || expected.endsWith(' '))
            expected.chop(1);
        QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), expected + ": ");
        QCOMPARE(q->GetSignature(0), t.kindCode);
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question);
        MMathList answer;
        // The correct choice is the answer whose height the space depends on, and it is there in
        // free response too.
        question->GetChoice(question->GetCorrectChoice(), answer);
        // With an answer 600 high, a space of 1300 stays 1300, -1 gives 1600 and -400 gives 1000.
        // As -1 is taken for the 1000 case, the table can't express a height plus 1.
        QCOMPARE(q->GetSpaceAfter(), t.space >= 0 ? t.space : answer.Measure().Height() + (t.space == -1 ? 1000 : -t.space));
    }
    // The directions travel with the question through the file.
    QCOMPARE(set->GenerateQuestions(2, false, true), 2);
    std::unique_ptr<MTopicGenerator> loaded = LoadedTopicSet(t, StoredSet(*set));
    QCOMPARE(loaded->GetQuestionAt(1)->GetLabel(), set->GetQuestionAt(1)->GetLabel());
    // Two empty labels would pass the comparison above, so the ending is checked on its own.
    QVERIFY(loaded->GetQuestionAt(1)->GetLabel().EndsWith(": "));
}

} // namespace topic_frame

// The moc file has to be included after this because the Q_OBJECT class is defined in a .cpp, not
// in a header.
WS_TEST_MAIN(topic_frame::TestTopicFrame)
#include "tst_TopicFrame.moc"
