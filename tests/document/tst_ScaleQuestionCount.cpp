// Tests of scaling the worksheet's number of questions: proportional shares, ties, the limits of
// custom and read-only sets, worksheets without questions, and the refusals.
#include "TestMain.h"
#include "WorksheetFixtures.h"
#include "MCustomQuestionGenerator.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MReadOnlyGenerator.h"
#include "ScriptedPrompts.h"
#include "StandInTopic.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>

// Exercises MDocument's scaling of a worksheet's question count, both the limits it reports and
// the redistribution it performs. Build() turns a short text into sets in a fresh document, the
// test calls the document, and Counts() reads the result back in worksheet order. The two larger
// tests are table-driven: one lists successful scalings, the other requests that must leave each
// question untouched. Qt Test runs init() and cleanup() around each table row, so no row sees the
// document of another. ScriptedPrompts records the messages shown, which lets the tests also check
// that a call stayed silent.
class TestScaleQuestionCount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void limits();
    void shares_data();
    void shares();
    void refusals_data();
    void refusals();

private:
    // Sets from a list such as "n10 r8 c1 e": n a topic of that many questions, r a read-only set, c a
    // custom-question set, e an empty topic.
    void Build(const QString& kinds);
    // Reads by position, so the list lines up with the order of the kinds given to Build().
    QList<int> Counts() const;

    WorksheetFixture m_fixture;
    // Refers to the fixture's own pointer, so it follows the new document of each init() without
    // being set again. It stands after m_fixture because members are initialised in declaration
    // order.
    MDocument*& m_doc = m_fixture.doc;
};

void TestScaleQuestionCount::initTestCase()
{
    m_fixture.InstallProgramInfo();
}

void TestScaleQuestionCount::cleanupTestCase()
{
    WorksheetFixture::RemoveProgramInfo();
}

void TestScaleQuestionCount::init()
{
    m_fixture.NewDocument();
}

void TestScaleQuestionCount::cleanup()
{
    m_fixture.DeleteDocument();
}

void TestScaleQuestionCount::Build(const QString& kinds)
{
    QVector<int32_t> plenty;
    for (int i = 1; i <= 300; ++i)
        plenty << i;
    // Skipping empty parts makes an empty text produce no sets at all, which the "no sets" row
    // relies on.
    for (const QString& kind : kinds.split(' ', Qt::SkipEmptyParts)) {
        // For "e" nothing follows the letter, toInt() gives 0, and the topic starts without
        // questions.
        const int n = kind.mid(1).toInt();
        if (kind.startsWith('n') || kind.startsWith('e')) {
            StandInTopic* set = Set(n);
            // Enough distinct questions for any count the tests ask for.
            set->SetTable(plenty);
            m_doc->AddSet(set);
        } else if (kind.startsWith('r')) {
            StandInTopic* source = Set(n);
            // The copy takes copies of the questions.
            MReadOnlyGenerator* readOnly = source->MakeReadOnlyCopy();
            // The source topic was never added to the document, so it has to be freed here.
            delete source;
            m_doc->AddSet(readOnly);
        } else {
            // Any letter other than n, e or r ends up here. The number after it is ignored: the
            // set gets exactly one question.
            auto* custom = new MCustomQuestionGenerator;
            auto* q = new MExpQuestion;
            q->SetSignature(77, 0, 0, 0, 0, 0, 0);
            custom->AddQuestion(q);
            m_doc->AddSet(custom);
        }
    }
    m_doc->RenumberQuestions();
}

QList<int> TestScaleQuestionCount::Counts() const
{
    QList<int> counts;
    for (int i = 0; i < m_doc->GetSets().GetCount(); ++i)
        counts << SetNo(*m_doc, i)->GetQuestionCount();
    return counts;
}

void TestScaleQuestionCount::limits()
{
    Build("c1 r8 n10 e");
    int32_t current = 0, minimum = 0, maximum = 0;
    m_doc->GetScaleLimits(current, minimum, maximum);
    // 1 + 8 + 10 + 0 questions.
    QCOMPARE(current, 19);
    // One question for each of the four sets, the empty one included.
    QCOMPARE(minimum, 4);
    // The custom and read-only sets stay at their present size, while each topic may reach 100,
    // even the empty one.
    QCOMPARE(maximum, 1 + 8 + 100 + 100);
}

void TestScaleQuestionCount::shares_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("counts");
    // The first set holds 10 of 30 questions, so it gets 45 * 10 / 30 = 15.
    QTest::newRow("in proportion") << "n10 n20" << 45 << QList<int>{15, 30};
    QTest::newRow("shrinking in proportion") << "n10 n20" << 6 << QList<int>{2, 4};
    // Both exact shares are 12.5. The earlier set is rounded down and the later one up, which
    // keeps the total at 25.
    QTest::newRow("a tie takes from the earlier set") << "n10 n10" << 25 << QList<int>{12, 13};
    // A plain share would be 30 * 8 / 18, about 13, but the read-only set stops at 8 and the topic
    // takes the other 22.
    QTest::newRow("a read-only set cannot grow") << "r8 n10" << 30 << QList<int>{8, 22};
    QTest::newRow("a read-only set shortens") << "r8 n8" << 8 << QList<int>{4, 4};
    QTest::newRow("a custom set keeps its one question") << "c1 n10" << 21 << QList<int>{1, 20};
    // With no questions there is no proportion to follow, so the total is divided evenly.
    QTest::newRow("empty sets share equally") << "e e e" << 9 << QList<int>{3, 3, 3};
    QTest::newRow("empty sets, the remainder goes first") << "e e e" << 10 << QList<int>{4, 3, 3};
    // The custom question is taken off first, and the remaining 6 are split between the two empty
    // sets.
    QTest::newRow("empty sets beside a custom one") << "c1 e e" << 7 << QList<int>{1, 3, 3};
    // A proportional share of the empty set would be 0, but it is raised to the minimum of 1.
    QTest::newRow("an empty set beside a full one") << "e n10" << 20 << QList<int>{1, 19};
}

void TestScaleQuestionCount::shares()
{
    QFETCH(QString, kinds);
    QFETCH(int, total);
    Build(kinds);
    // Pointers, not contents: the later comparison shows that the very same question objects
    // survive.
    QList<const MQuestion*> fixedQuestions;
    for (int i = 0; i < m_doc->GetSets().GetCount(); ++i) {
        MGenerator* set = SetNo(*m_doc, i);
        if (!dynamic_cast<StandInTopic*>(set) && set->GetQuestionCount() > 0)
            fixedQuestions << set->GetQuestionAt(0);
    }

    ScriptedPrompts prompts;
    QVERIFY(m_doc->ScaleQuestionCount(total));
    QTEST(Counts(), "counts");
    QCOMPARE(prompts.Seen().size(), 0);
    // An override cursor set during the work must be gone once the call returns.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // Custom and read-only sets keep their own first question: they are never made again.
    int at = 0;
    // Uses the same order and filter as the first loop, so "at" pairs each set with its own saved
    // question. This holds because no set is scaled below one question.
    for (int i = 0; i < m_doc->GetSets().GetCount(); ++i) {
        MGenerator* set = SetNo(*m_doc, i);
        if (!dynamic_cast<StandInTopic*>(set) && set->GetQuestionCount() > 0)
            QCOMPARE(static_cast<const MQuestion*>(set->GetQuestionAt(0)), fixedQuestions.at(at++));
    }
}

void TestScaleQuestionCount::refusals_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // An empty title stands for a refusal without any message.
    QTest::newRow("no sets") << "" << 10 << QString() << QString();
    QTest::newRow("the total unchanged") << "n10 n20" << 30 << QString() << QString();
    QTest::newRow("too low") << "n1 n1 n1" << 0 << "Quantity Too Low"
                             << "The minimum number of questions that you can scale to is 3.\n"
                                "Shorten the assignment by deleting some question sets and then try again.";
    // Two topics of at most 100 questions each give 200, so 201 is the first total refused.
    QTest::newRow("too high") << "n10 n20" << 201 << "Quantity Too High"
                              << "You can only scale the number of questions into the range 2 to 200.\n"
                                 "Custom questions cannot be duplicated.\n"
                                 "Question sets from other programs can only be shortened.";
    QTest::newRow("too high for a read-only set") << "r8" << 9 << "Quantity Too High"
                                                  << "You can only scale the number of questions into the "
                                                     "range 1 to 8.\nCustom questions cannot be duplicated.\n"
                                                     "Question sets from other programs can only be shortened.";
}

void TestScaleQuestionCount::refusals()
{
    QFETCH(QString, kinds);
    QFETCH(int, total);
    QFETCH(QString, title);
    Build(kinds);
    // Holds every question of every set, so the comparison catches a changed count, a new order
    // and a question that was made again.
    QList<const MQuestion*> before;
    for (int i = 0; i < m_doc->GetSets().GetCount(); ++i) {
        const MGenerator* set = SetNo(*m_doc, i);
        for (int k = 0; k < set->GetQuestionCount(); ++k)
            before << set->GetQuestionAt(k);
    }

    ScriptedPrompts prompts;
    QVERIFY(!m_doc->ScaleQuestionCount(total));
    QList<const MQuestion*> after;
    for (int i = 0; i < m_doc->GetSets().GetCount(); ++i) {
        const MGenerator* set = SetNo(*m_doc, i);
        for (int k = 0; k < set->GetQuestionCount(); ++k)
            after << set->GetQuestionAt(k);
    }
    QCOMPARE(after, before);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // The silent refusals end here, since there is no message whose title and text could be
    // checked.
    if (title.isEmpty()) {
        QCOMPARE(prompts.Seen().size(), 0);
        return;
    }
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().kind, QString("information"));
    QCOMPARE(prompts.Seen().first().title, title);
    QTEST(prompts.Seen().first().text, "text");
}

WS_TEST_MAIN(TestScaleQuestionCount)
#include "tst_ScaleQuestionCount.moc"
