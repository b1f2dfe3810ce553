// Every topic's printed pages, a row per topic and preset: seeded sets in both formats, laid out in one and
// two columns, drawn as printing draws them with the answer sheet and with the answers in place; on every
// page no two items' ink overlaps and no ink passes the printable area. Ink is taken from the drawing
// calls themselves, not from the sizes the layout works with. The limits and continuity chapters run here;
// the other chapters run the same rows in test classes of their own (tst_PageInk*.cpp).
#include "PageInkChecks.h"
#include "PageInkRows.h"
#include "PropertyScale.h"
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "CRuntimeClass.h"
#include "MPreferences.h"
#include "MQuestion.h"

#include <QtTest/QtTest>

#include <cstring>
#include <memory>

namespace page_ink {

using namespace PageInkChecks;
using TopicWorksheetChecks::CurrentWorksheet;

namespace {

// Questions a set: two rows of two columns.
constexpr int kQuestionsPerSet = 4;

// A row ties a topic class to its chapter and the size of its sets. The table drives both
// AddChapterRows and the check that every topic has a chapter, so a new topic class needs an entry
// here before the tests pass.
struct ChapterEntry
{
    // Compared character by character with the class's runtime name and handed to NewSetNamed to
    // build the set, so it must be spelled exactly as the class is.
    const char* className;
    // Must match the text passed to AddChapterRows exactly; an entry with any other spelling gets
    // no rows from that call.
    const char* chapter;
    // Fewer for the slowest topics, whose questions fill a row or a page each (the hard optimization
    // problems are two).
    int questions = kQuestionsPerSet;
};

// The catalogue's chapters, in its order.
const ChapterEntry kChapters[] = {
    {"MLimitsBasicGenerator", "limits"},
    {"MLimitsAtKinksJumpsGenerator", "limits"},
    {"MLimitsAtHolesGenerator", "limits"},
    {"MLimitsAtVerticalAsymptotesGenerator", "limits"},
    {"MLimitsAtInfinityGenerator", "limits"},
    {"MContinuityGenerator", "continuity"},
    {"MDifferentiationSecantsGenerator", "differentiation"},
    {"MDifferentiationDefinitionGenerator", "differentiation"},
    {"MDifferentiationInstROCGenerator", "differentiation"},
    {"MDifferentiationPowerRuleGenerator", "differentiation"},
    {"MDifferentiationHigherOrderGenerator", "differentiation"},
    {"MDifferentiationProductRuleGenerator", "differentiation"},
    {"MDifferentiationQuotientRuleGenerator", "differentiation"},
    {"MDifferentiationChainRuleGenerator", "differentiation"},
    {"MDifferentiationChainTablesGenerator", "differentiation"},
    {"MDifferentiationChainRuleTrigGenerator", "differentiation"},
    {"MDifferentiationChainRuleInvTrigGenerator", "differentiation"},
    {"MDifferentiationExponentialGenerator", "differentiation"},
    {"MDifferentiationExponentialOtherBaseGenerator", "differentiation"},
    {"MDifferentiationLogGenerator", "differentiation"},
    {"MDifferentiationImplicitGenerator", "differentiation"},
    {"MDifferentiationInverseGenerator", "differentiation"},
    {"MDifferentiationPowerRuleTangentGenerator", "applications of differentiation"},
    {"MDiffAppRollesMVTGenerator", "applications of differentiation"},
    {"MDiffAppMVTGenerator", "applications of differentiation"},
    {"MDiffAppIncDecGenerator", "applications of differentiation"},
    {"MDiffAppConcavityGenerator", "applications of differentiation"},
    {"MDiffAppRelativeExtremaGenerator", "applications of differentiation"},
    {"MDiffAppAbsoluteExtremaGenerator", "applications of differentiation"},
    {"MDiffAppOptimizationGenerator", "applications of differentiation", 2},
    {"MDiffAppCurveSketchingGenerator", "applications of differentiation", 2},
    {"MDiffAppGraphicalComparisonGenerator", "applications of differentiation"},
    {"MDiffAppMotionLineGenerator", "applications of differentiation"},
    {"MDiffAppRelatedRatesGenerator", "applications of differentiation"},
    {"MDifferentialsGenerator", "applications of differentiation"},
    {"MNewtonsMethodGenerator", "applications of differentiation"},
    {"MLimitsDerivativeFormGenerator", "applications of differentiation"},
    {"MLHopitalsGenerator", "applications of differentiation"},
    {"MIntegrationIndefiniteGenerator", "indefinite integration"},
    {"MIntegrationIndefiniteExpGenerator", "indefinite integration"},
    {"MIntegrationIndefiniteTrigGenerator", "indefinite integration"},
    {"MIntegrationIndefiniteTrigInverseGenerator", "indefinite integration"},
    {"MIntegrationUSubstitutionGenerator", "indefinite integration"},
    {"MIntegrationIndExpSubsGenerator", "indefinite integration"},
    {"MIntegrationIndefiniteTrigSubsGenerator", "indefinite integration"},
    {"MIntegrationIndTrigInvSubGenerator", "indefinite integration"},
    {"MIntegrationByParts2Generator", "indefinite integration"},
    {"MIntegrationRiemannGenerator", "definite integration"},
    {"MIntegrationAreaByLimitsGenerator", "definite integration"},
    {"MIntegrationRiemannTableGenerator", "definite integration"},
    {"MIntegrationFirstTheoremGenerator", "definite integration"},
    {"MIntegrationDefiniteSubsGenerator", "definite integration"},
    {"MIntegrationMVTGenerator", "definite integration"},
    {"MIntegrationSecondTheoremGenerator", "definite integration"},
    {"MIntegrationAreaUnderCurveGenerator", "applications of integration"},
    {"MIntegrationAreaBetweenCurvesGenerator", "applications of integration", 3},
    {"MIntegrationVolumeWashersGenerator", "applications of integration"},
    {"MIntegrationVolumeCylindersGenerator", "applications of integration"},
    {"MIntegrationVolumeKnownCrossSectionsGenerator", "applications of integration"},
    {"MIntegrationMotionLineGenerator", "applications of integration"},
    {"MDiffEqSlopeFieldGenerator", "differential equations"},
    {"MDiffEqIntroductionGenerator", "differential equations"},
    {"MDiffEqSeparationGenerator", "differential equations"},
    {"MDiffEqExpGrowthDecayGenerator", "differential equations"},
};

using Preset = void (MQueryOptions::*)();

// Rows carry the index into kPresets, not the pointer itself; the label serves for row tags and
// picture names.
struct PresetEntry
{
    const char* label;
    // Null means no preset is applied and the dialog keeps the options it starts with.
    Preset preset;
};

const PresetEntry kPresets[] = {{"defaults", nullptr},
                                {"easy", &MQueryOptions::setEasyOptions},
                                {"medium", &MQueryOptions::setMediumOptions},
                                {"hard", &MQueryOptions::setHardOptions}};

// A seeded set of count questions of the class with the preset in the format (8 multiple choice, 9 free
// response).
std::unique_ptr<MTopicGenerator> MakeSet(const char* className, Preset preset, int format, unsigned seed,
                                         int count = kQuestionsPerSet)
{
    // The preferences are shared through Current(), so they go back to their defaults before the
    // set is built; otherwise a set could depend on what ran before it.
    MPreferences::Current()->SetDefaults();
    // Seeded before the set is constructed, so whatever construction and generation draw from
    // std::rand repeats for the same seed.
    std::srand(seed);
    // The result may be null, and it is passed on as it is: both callers check it with QVERIFY
    // before using it.
    std::unique_ptr<MTopicGenerator> set = NewSetNamed<MTopicGenerator>(className);
    if (!set)
        return set;
    MTopicOptions* dialog = set->TopicOptions();
    // The preset acts on the dialog, not on the settings, so it has to run before DialogToSettings
    // below for the questions to follow it.
    if (preset) {
        (dialog->*preset)();
        dialog->UpdateData(false);
        dialog->UpdateControls();
    }
    set->DialogToSettings();
    // Set after DialogToSettings so that the format asked for has the last word over the dialog's
    // own choice: 1 for multiple choice, 0 for free response.
    set->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format == QuestionMultipleChoice ? 1 : 0);
    set->GenerateQuestions(count, false, true);
    return set;
}

} // namespace

// Returns the chapter's string literal, which stays valid for the whole run, or null when the
// class has no entry; everyTopicHasAChapter relies on that null to fail.
const char* ChapterOf(const char* className)
{
    for (const ChapterEntry& entry : kChapters) {
        if (std::strcmp(entry.className, className) == 0)
            return entry.chapter;
    }
    return nullptr;
}

// Adds four rows, one per preset, for each chosen topic of the chapter. The topics are counted
// from 0 within the chapter, and a negative count takes all from firstTopic on. For
// "differentiation", 4 and 4 choose the fifth to the eighth topic, from
// MDifferentiationHigherOrderGenerator to MDifferentiationChainRuleGenerator, which makes 16 rows.
// This lets a long chapter be split over several test functions.
void AddChapterRows(const char* chapter, int firstTopic, int topics)
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("questions");
    int topic = 0;
    for (const ChapterEntry& entry : kChapters) {
        if (std::strcmp(entry.chapter, chapter) != 0)
            continue;
        if (topic >= firstTopic && (topics < 0 || topic < firstTopic + topics)) {
            for (int p = 0; p < int(sizeof(kPresets) / sizeof(kPresets[0])); ++p) {
                const QByteArray tag = QString("%1 %2").arg(entry.className, kPresets[p].label).toLatin1();
                // The values must come in the order and types of the columns added above, as
                // RunPageInkRow fetches them by name with those types.
                QTest::newRow(tag.constData()) << QString(entry.className) << p << entry.questions;
            }
        }
        // Counts topics before the window too; if only chosen topics were counted, a firstTopic
        // above 0 would never be reached.
        ++topic;
    }
}

// The body shared by the row tests. Each seed gives a set in each format, and each set is laid out
// in one and in two columns, so a single seed means four layouts. Faults are gathered over all of
// them, so one bad layout doesn't hide the others.
void RunPageInkRow()
{
    QFETCH(QString, className);
    QFETCH(int, preset);
    QFETCH(int, questions);
    const QByteArray name = className.toLatin1();
    QStringList faults;
    for (int seed = 1; seed <= PropertyCount(1); ++seed) {
        for (const int format : {QuestionFreeResponse, QuestionMultipleChoice}) {
            // A new worksheet for each seed and format, so the pages hold just the one set under
            // test.
            CurrentWorksheet current;
            MDocument& doc = current.doc;
            std::unique_ptr<MTopicGenerator> set =
                MakeSet(name.constData(), kPresets[preset].preset, format, seed, questions);
            // On failure QVERIFY returns from this function, so the null set is never used below.
            QVERIFY(set);
            // release() leaves set null, so from here on the questions are reached only through
            // doc.
            doc.AddSet(set.release());
            doc.RenumberQuestions();
            // The same questions are laid out twice, so a fault found at just one column count
            // comes from the layout and not from other questions.
            for (const int columns : {1, 2}) {
                doc.SetNumColumns(columns);
                // Put before each fault to tell how to reproduce it, for example "seed 1, free, 2
                // columns, ".
                const QString config = QString("seed %1, %2, %3 column%4, ")
                                           .arg(seed)
                                           .arg(format == QuestionMultipleChoice ? "choice" : "free")
                                           .arg(columns)
                                           .arg(columns == 1 ? "" : "s");
                // Holds everything that varies between layouts, so no two share a name, for
                // example "MContinuityGenerator-hard-1-choice-2col".
                const QString picture = QString("%1-%2-%3-%4-%5col")
                                            .arg(className, kPresets[preset].label)
                                            .arg(seed)
                                            .arg(format == QuestionMultipleChoice ? "choice" : "free")
                                            .arg(columns);
                for (const QString& fault : PageInkFaults(doc, picture))
                    faults << config + fault;
            }
        }
    }
    // Prints at most twelve faults, then the full number: with 30 faults, twelve lines and "(30 in
    // all)".
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join("\n") + QString("\n(%1 in all)").arg(faults.size())));
}

class TestPageInk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }
    // Qt Test calls this before every data row, not just once per test function.
    void init() { MPreferences::Current()->SetDefaults(); }

    // Every topic class has its chapter.
    void everyTopicHasAChapter()
    {
        for (CRuntimeClass* record : TopicClassRecords())
            QVERIFY2(ChapterOf(record->ClassName().GetString()), record->ClassName().GetString());
        // The loop above would still pass with a leftover or doubled entry in kChapters; equal
        // counts rule that out.
        QCOMPARE(int(TopicClassRecords().size()), int(sizeof(kChapters) / sizeof(kChapters[0])));
    }

    // The first page of a worksheet of each chapter, hard questions with their answers in place in two
    // columns, written to look at; its pages keep their ink apart too.
    void chapterPagesToLookAt_data();
    void chapterPagesToLookAt();

    // Qt Test pairs a function with its rows by the _data suffix, so the two names must change
    // together. 0 and -1 take the whole chapter: five topics by four presets, 20 rows.
    void limitsPagesKeepTheirInkApart_data() { AddChapterRows("limits", 0, -1); }
    void limitsPagesKeepTheirInkApart() { RunPageInkRow(); }
    void continuityPagesKeepTheirInkApart_data() { AddChapterRows("continuity", 0, -1); }
    void continuityPagesKeepTheirInkApart() { RunPageInkRow(); }

private:
    ProgramInfo m_info;
};

// Each row names the classes that share one worksheet, and its tag becomes part of the picture's
// file name.
void TestPageInk::chapterPagesToLookAt_data()
{
    QTest::addColumn<QStringList>("classNames");
    QTest::newRow("limits") << QStringList{"MLimitsAtKinksJumpsGenerator", "MLimitsAtInfinityGenerator"};
    QTest::newRow("continuity") << QStringList{"MContinuityGenerator"};
    QTest::newRow("differentiation")
        << QStringList{"MDifferentiationQuotientRuleGenerator", "MDifferentiationChainRuleGenerator"};
    QTest::newRow("applications of differentiation")
        << QStringList{"MDiffAppMotionLineGenerator", "MDifferentialsGenerator"};
    QTest::newRow("indefinite integration")
        << QStringList{"MIntegrationByParts2Generator", "MIntegrationIndefiniteExpGenerator"};
    QTest::newRow("definite integration")
        << QStringList{"MIntegrationMVTGenerator", "MIntegrationFirstTheoremGenerator"};
    QTest::newRow("applications of integration")
        << QStringList{"MIntegrationVolumeWashersGenerator", "MIntegrationMotionLineGenerator"};
    QTest::newRow("differential equations")
        << QStringList{"MDiffEqSeparationGenerator", "MDiffEqExpGrowthDecayGenerator"};
}

// Unlike RunPageInkRow, this puts all of the row's sets on one worksheet, so the ink of different
// topics is checked side by side.
void TestPageInk::chapterPagesToLookAt()
{
    QFETCH(QStringList, classNames);
    CurrentWorksheet current;
    MDocument& doc = current.doc;
    for (const QString& className : classNames) {
        const QByteArray name = className.toLatin1();
        // Always four questions with seed 1; the counts in kChapters are not consulted here.
        std::unique_ptr<MTopicGenerator> set = MakeSet(name.constData(), &MQueryOptions::setHardOptions,
                                                       QuestionFreeResponse, 1, 4);
        QVERIFY(set);
        doc.AddSet(set.release());
    }
    // Done once, after the last set is added, so the numbering covers the whole worksheet.
    doc.RenumberQuestions();
    doc.SetNumColumns(2);
    const QStringList faults = PageInkFaults(doc);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join("\n")));
    // Only the saved picture needs this. It follows the ink check, which returns on a fault, so a
    // failing row writes no picture here.
    doc.SetAnswersRevealed(true);
    // Spaces in the tag become hyphens, as in "page-ink-definite-integration.png".
    const QString file = QString("page-ink-%1.png").arg(QString(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(!SaveLookAt(PagePicture(doc, 1), file).isEmpty());
}

} // namespace page_ink

// The class declares Q_OBJECT in a .cpp file, so the moc output has to be included at the end,
// after the class definition.
WS_TEST_MAIN(page_ink::TestPageInk)
#include "tst_PageInk.moc"
