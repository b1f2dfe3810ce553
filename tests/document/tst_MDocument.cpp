// Tests of the worksheet's commands: reset, numbering, formats, answers, scrambling, regeneration, version
// changes, shared directions, "Edit && Continue", grouping, hit tests and what they signal.
#include "TestMain.h"
#include "CRuntimeClass.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "MReadOnlyGenerator.h"
#include "PainterUtilities.h"
#include "ScriptedPrompts.h"
#include "StandInTopic.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <deque>
#include <functional>

namespace MDocumentTest {

// A topic whose option dialog is a script: each run takes the next step, which may change the set
// and returns the dialog's result. OK and the extra button generate as the real dialog does.
class ScriptedDialogTopic : public StandInTopic
{
    // The runtime class information lets an object be created from its class. The copies that
    // "Edit && Continue" adds must be of this class too, because their dialogs have to draw on the
    // same script.
    DECLARE_SERIAL(ScriptedDialogTopic)

public:
    using Step = std::function<int(ScriptedDialogTopic&)>;
    // The steps are static, not a member, because one edit can run the dialogs of several objects:
    // the edited set and then each copy of it. All of them take from this one queue, in call
    // order. init() empties it, so steps left over by one test never reach the next.
    static std::deque<Step>& Script()
    {
        static std::deque<Step> steps;
        return steps;
    }
    // The arguments of one dialog call, kept so that a test can check what the worksheet asked
    // for.
    struct Run
    {
        int32_t count;
        CString buttonText;
        bool ignoreOld;
    };
    static QList<Run>& Runs()
    {
        static QList<Run> runs;
        return runs;
    }

    // The call is recorded before the script is looked at, so Runs() counts every dialog, even one
    // without a step. With no step left the dialog acts as cancelled and returns 0.
    int RunOptionsDialog(bool ignoreOld, bool, int32_t count, const CString& buttonText) override
    {
        Runs().append({count, buttonText, ignoreOld});
        if (Script().empty())
            return 0;
        // The step is copied out and removed before it runs, so it may change the script without
        // destroying the function being executed.
        Step step = Script().front();
        Script().pop_front();
        const int result = step(*this);
        // Questions are made after the step, so directions or other settings it changed are
        // already in place. A count of 3 makes 3 questions; a count of 0 or less falls back to 2.
        // A result of 0 leaves the set as it was.
        if (result == 1 || result == 909)
            GenerateQuestions(count > 0 ? count : 2, true, ignoreOld);
        return result;
    }
};

IMPLEMENT_SERIAL(ScriptedDialogTopic, CObject, 1)

StandInTopic* Set(int questions, const CString& directions = "Answer each question.")
{
    // The new set belongs to the caller, which normally hands it to the worksheet with AddSet. The
    // fixed table and random drawing give the questions their material.
    auto* set = new StandInTopic;
    set->SetDefaultDirections(directions);
    set->SetDrawAtRandom(true);
    set->SetTable(QVector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    for (int i = 0; i < questions; ++i) {
        MQuestion* q = nullptr;
        // A question that AddQuestion refuses still belongs to this loop, so it is deleted before
        // another is made. On the first pass q is null, which skips AddQuestion and makes the
        // delete harmless. The set therefore ends up with exactly the requested count.
        while (!q || !set->AddQuestion(q)) {
            delete q;
            q = set->CreateQuestion();
        }
    }
    return set;
}

// Lists the questions in worksheet order, set by set. The pointers are borrowed: after a command
// that replaces questions, an earlier list may only be compared by address, not read through.
QList<MQuestion*> AllQuestions(const MDocument& d)
{
    QList<MQuestion*> all;
    for (POSITION pos = d.GetSets().GetHeadPosition(); pos; pos = pos->next) {
        auto* set = static_cast<MGenerator*>(d.GetSets().GetAt(pos));
        for (int i = 0; i < set->GetQuestionCount(); ++i)
            all << set->GetQuestionAt(i);
    }
    return all;
}

// The index counts from 0 and includes empty sets. It must be within the list, as nothing here
// checks it.
MGenerator* SetNo(const MDocument& d, int i)
{
    return static_cast<MGenerator*>(d.GetSets().GetAt(d.GetSets().FindIndex(i)));
}

QList<int32_t> Numbers(const MDocument& d)
{
    QList<int32_t> numbers;
    for (MQuestion* q : AllQuestions(d))
        numbers << q->GetNumber();
    return numbers;
}

// Records the questions the sets announce, reading each one to show it is still alive.
struct Announcements
{
    // The hook is one for the whole program and captures this object, so only one instance may be
    // active at a time: a second would take over the hook, and the end of either clears it. Being
    // a local variable, it also lets go when a failed check returns early.
    Announcements()
    {
        MGenerator::SetQuestionRemovalHook([this](const MGenerator&, const MQuestion* q) {
            removed << q;
            numbers << q->GetNumber();
        });
    }
    ~Announcements() { MGenerator::SetQuestionRemovalHook(nullptr); }
    // Addresses only: the questions may be gone once the hook has returned, so they must not be
    // read later. That is why their numbers are stored separately during the call.
    QList<const MQuestion*> removed;
    QList<int32_t> numbers;
};

// Qt Test runs init() before and cleanup() after every test function, and for every row of a data
// function, so each row starts with an empty worksheet. A function with a _data twin is run once
// per row.
class TestMDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resetFromPreferences();
    void renumberAcrossSets_data();
    void renumberAcrossSets();
    void formatsAndSpacing();
    void answersReachEveryQuestion();
    void scrambling();
    void regenerateAllPassesReadOnlySetsBy();
    void versionChanges_data();
    void versionChanges();
    void sharedDirections_data();
    void sharedDirections();
    void editAndContinue_data();
    void editAndContinue();
    void editAndContinueLosesItsPlace();
    void editChangesSharedDirections();
    void groupsAndQueries();
    void hitTests();
    void commandsSignalNothing();

private:
    // The worksheet under test. Sets added to it are left to it; a test deletes a set itself only
    // after taking it out of the list.
    MDocument* m_doc = nullptr;
};

void TestMDocument::init()
{
    // The preferences are shared by the whole program and resetFromPreferences() changes them.
    // They must be back at their defaults before Reset() below, which reads them.
    MPreferences::Current()->SetDefaults();
    MGenerator::SetQuestionRemovalHook(nullptr);
    // A fixed seed makes the std::rand sequence the same for each row, so a failure can be
    // repeated.
    std::srand(7);
    m_doc = new MDocument;
    m_doc->Reset();
    MDocument::SetCurrent(m_doc);
    ScriptedDialogTopic::Script().clear();
    ScriptedDialogTopic::Runs().clear();
}

void TestMDocument::cleanup()
{
    delete m_doc;
    m_doc = nullptr;
}

void TestMDocument::resetFromPreferences()
{
    MPreferences* prefs = MPreferences::Current();
    // These changes move the worksheet away from what Reset() should produce; otherwise the checks
    // below could pass without Reset() doing anything.
    m_doc->AddSet(Set(3));
    m_doc->SetStartNumber(40);
    m_doc->SetNumColumns(1);
    m_doc->SetAnswersRevealed(false);
    m_doc->Heading().m_title = "Changed";
    // The preferences change after the worksheet was set up, so the new values can only reach it
    // through the Reset() below.
    prefs->m_defaultPageSize = 0;
    prefs->m_defaultPageOrientation = 1;
    prefs->m_margins = CRect(1000, 800, 600, 500);
    prefs->m_tightLayout = 1;
    prefs->m_title = "Limits";

    Announcements told;
    QSignalSpy changed(m_doc, &MDocument::changed);
    QSignalSpy paper(m_doc, &MDocument::paperChanged);
    m_doc->Reset();
    QCOMPARE(changed.count() + paper.count(), 0);
    // Discarding a set announces its questions, so the three questions of the one set are
    // reported.
    QCOMPARE(told.removed.size(), 3);
    QVERIFY(m_doc->GetSets().IsEmpty());
    QCOMPARE(m_doc->GetPaperSize(), 0);
    QCOMPARE(m_doc->GetOrientation(), 1);
    QCOMPARE(m_doc->GetMargins().left, 1000);
    QCOMPARE(m_doc->GetTightLayout(), 1);
    // The test gives no preference for these three, yet they return from 40, 1 and hidden to 1, 2
    // and shown.
    QCOMPARE(m_doc->GetStartNumber(), 1);
    QCOMPARE(m_doc->GetNumColumns(), 2);
    QVERIFY(m_doc->AreAnswersRevealed());
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(m_doc->GetPageCount(), 1);
    QVERIFY(m_doc->GetHeading().IsEqual(prefs->CreateDefaultHeading()));
    QCOMPARE(m_doc->GetHeading().m_title, CString("Limits"));
}

void TestMDocument::renumberAcrossSets_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("unnumbered");  // per set: how many of its first questions are unnumbered
    QTest::addColumn<QList<int>>("starts");
    // The first set uses 5 to 8. The empty set is given 9 but uses nothing, so the third set
    // starts at 9 as well.
    QTest::newRow("5 with 4, 0 and 3") << 5 << QList<int>{4, 0, 3} << QList<int>{0, 0, 0} << QList<int>{5, 9, 9};
    // Two of the first set's three questions carry no number, so that set uses only 1 and the
    // second set starts at 2.
    QTest::newRow("unnumbered questions take no number")
        << 1 << QList<int>{3, 2} << QList<int>{2, 0} << QList<int>{1, 2};
    // The first set refuses 0 and keeps its start; the running number still grows by its count.
    QTest::newRow("start 0 is refused by the first set")
        << 0 << QList<int>{2, 2} << QList<int>{0, 0} << QList<int>{1, 2};
}

void TestMDocument::renumberAcrossSets()
{
    QFETCH(int, start);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, unnumbered);
    QFETCH(QList<int>, starts);
    for (int i = 0; i < counts.size(); ++i) {
        StandInTopic* set = Set(counts[i]);
        // A known start of 1 in every set: the row with start 0 expects the first set to have kept
        // exactly this value.
        set->SetStartNumber(1);
        for (int k = 0; k < unnumbered[i]; ++k)
            set->GetQuestionAt(k)->SetNumbered(false);
        m_doc->AddSet(set);
    }
    m_doc->SetStartNumber(start);
    m_doc->RenumberQuestions();
    for (int i = 0; i < counts.size(); ++i)
        QCOMPARE(SetNo(*m_doc, i)->GetStartNumber(), starts[i]);
    // With start 0 the first set keeps its own start, so one sequence running from the start
    // number does not apply.
    if (start > 0) {
        // Grows only at numbered questions. In the unnumbered row it passes over the first two
        // questions, then expects 1, 2 and 3 across both sets.
        int32_t expected = start;
        for (MQuestion* q : AllQuestions(*m_doc)) {
            if (q->IsNumbered())
                QCOMPARE(q->GetNumber(), expected++);
        }
        QCOMPARE(m_doc->FindQuestionByNumber(start)->GetNumber(), start);
    }
}

void TestMDocument::formatsAndSpacing()
{
    // An empty worksheet: nothing to apply, every "all" holds, no common space.
    m_doc->SetAllFormat(8);
    QVERIFY(m_doc->AllSetsHaveFormat(8));
    QVERIFY(m_doc->AllSetsCustomOrReadOnly());
    QCOMPARE(m_doc->GetCommonSpaceAfter(), -1);

    m_doc->AddSet(Set(2));
    m_doc->AddSet(Set(0));
    m_doc->AddSet(Set(3));
    // The empty set in the middle checks that a set without questions neither stops these commands
    // nor spoils the "all" answers.
    QVERIFY(!m_doc->AllSetsHaveFormat(8));
    m_doc->SetAllFormat(10);
    QVERIFY(!m_doc->AllSetsHaveFormat(8) && !m_doc->AllSetsHaveFormat(9));
    m_doc->SetAllFormat(9);
    QVERIFY(m_doc->AllSetsHaveFormat(9));
    m_doc->SetAllFormat(8);
    QVERIFY(m_doc->AllSetsHaveFormat(8));
    QVERIFY(!m_doc->AllSetsCustomOrReadOnly());

    m_doc->SetSpaceAfterAll(900);
    QCOMPARE(m_doc->GetCommonSpaceAfter(), 900);
    // This set has no questions, so the value can only come from the set itself: the command
    // stores the space there as well as in the questions.
    QCOMPARE(SetNo(*m_doc, 1)->GetSpacePerQuestion(), 900);
    // One question that differs, 100 against 900, is enough to make the common space -1.
    SetNo(*m_doc, 2)->GetQuestionAt(1)->SetSpaceAfter(100);
    QCOMPARE(m_doc->GetCommonSpaceAfter(), -1);

    m_doc->SetShownChoicesAll(3);
    for (MQuestion* q : AllQuestions(*m_doc))
        QCOMPARE(q->GetShownChoices(), 3);
}

void TestMDocument::answersReachEveryQuestion()
{
    m_doc->AddSet(Set(2));
    m_doc->AddSet(Set(2));
    m_doc->SetAnswersRevealed(false);
    for (MQuestion* q : AllQuestions(*m_doc))
        QVERIFY(!q->AreAnswersShown());
    m_doc->toggleAnswers();
    QVERIFY(m_doc->AreAnswersRevealed());
    for (MQuestion* q : AllQuestions(*m_doc))
        QVERIFY(q->AreAnswersShown());
    // The set keeps the state too, apart from its questions.
    QVERIFY(SetNo(*m_doc, 1)->AreAnswersShown());
}

void TestMDocument::scrambling()
{
    // Sets of one question have no order to change.
    m_doc->AddSet(Set(1));
    m_doc->AddSet(Set(1));
    // The result tells whether any order changed, not whether the command ran.
    QVERIFY(!m_doc->ScrambleAllQuestions());

    m_doc->AddSet(Set(8));
    m_doc->RenumberQuestions();
    const QList<MQuestion*> before = AllQuestions(*m_doc);
    bool changed = false;
    // A shuffle may happen to give the old order, so the command is tried up to 20 times and the
    // loop stops at the first change.
    for (int k = 0; k < 20 && !changed; ++k)
        changed = m_doc->ScrambleAllQuestions();
    QVERIFY(changed);
    QVERIFY(AllQuestions(*m_doc) != before);
    // RenumberQuestions() is not called after the shuffle, so the command itself must have put the
    // numbers back in order: 1 + 1 + 8 questions, numbered 1 to 10.
    QCOMPARE(Numbers(*m_doc), (QList<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Choices move within each question; the questions stay.
    const QList<MQuestion*> order = AllQuestions(*m_doc);
    // The place of the correct choice in each question before the shuffle. A different place later
    // proves that the choices moved, and a single question is enough.
    QList<int32_t> correct;
    for (MQuestion* q : order)
        correct << static_cast<MExpQuestion*>(q)->GetCorrectChoice();
    bool moved = false;
    for (int k = 0; k < 10 && !moved; ++k) {
        m_doc->ScrambleAllChoices();
        for (int i = 0; i < order.size(); ++i)
            moved = moved || static_cast<MExpQuestion*>(order[i])->GetCorrectChoice() != correct[i];
    }
    QVERIFY(moved);
    QCOMPARE(AllQuestions(*m_doc), order);
}

void TestMDocument::regenerateAllPassesReadOnlySetsBy()
{
    StandInTopic* topic = Set(3);
    topic->SetSpaceAfterAll(900);
    topic->SetQuestionFormat(9);
    // Generation makes each new question with the set's own spacing; the old question's wins.
    topic->SetSpacePerQuestion(300);
    StandInTopic* source = Set(2);
    MReadOnlyGenerator* readOnly = source->MakeReadOnlyCopy();
    // The questions must pass to the read-only copy before the source is deleted, or they would go
    // with it.
    readOnly->AdoptQuestionsFrom(*source);
    delete source;
    m_doc->AddSet(topic);
    m_doc->AddSet(readOnly);
    m_doc->AddSet(Set(0));
    m_doc->RenumberQuestions();
    const QList<MQuestion*> kept{readOnly->GetQuestionAt(0), readOnly->GetQuestionAt(1)};
    QList<const MQuestion*> old;
    for (int i = 0; i < 3; ++i)
        old << topic->GetQuestionAt(i);

    Announcements told;
    QVERIFY(m_doc->RegenerateAll(false));
    // The topic's three questions are announced in their order. The read-only set's two are not
    // among them, which shows it was passed by.
    QCOMPARE(told.removed, old);
    QCOMPARE(topic->GetQuestionCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!old.contains(topic->GetQuestionAt(i)));
        // 900 comes from the question that was replaced. The set's own 300 would show that the old
        // spacing had been lost.
        QCOMPARE(topic->GetQuestionAt(i)->GetSpaceAfter(), 900);
        QCOMPARE(topic->GetQuestionAt(i)->GetFormat(), 9);
    }
    QCOMPARE(readOnly->GetQuestionAt(0), kept[0]);
    QCOMPARE(readOnly->GetQuestionAt(1), kept[1]);

    // Only read-only and empty sets: nothing to make.
    delete m_doc->GetSets().RemoveHead();
    // The list still holds the announcements from the first call, so it is emptied to show that
    // the second makes none.
    told.removed.clear();
    QVERIFY(!m_doc->RegenerateAll(false));
    QVERIFY(told.removed.isEmpty());
}

void TestMDocument::versionChanges_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("newQuestions");
    QTest::addColumn<bool>("newOrder");
    QTest::addColumn<bool>("newChoices");
    // New questions also bring a new order and new choices, but the test compares those only when
    // the old questions survive, so both columns are false here.
    QTest::newRow("1 regenerates") << 1 << true << false << false;
    QTest::newRow("2 scrambles the questions") << 2 << false << true << false;
    QTest::newRow("4 scrambles the choices") << 4 << false << false << true;
    QTest::newRow("6 does both") << 6 << false << true << true;
    QTest::newRow("0 changes nothing") << 0 << false << false << false;
}

void TestMDocument::versionChanges()
{
    QFETCH(int, flags);
    QFETCH(bool, newQuestions);
    QFETCH(bool, newOrder);
    QFETCH(bool, newChoices);
    m_doc->AddSet(Set(6));
    m_doc->AddSet(Set(6));
    m_doc->SetStartNumber(3);
    m_doc->RenumberQuestions();

    bool questionsChanged = false;
    bool orderChanged = false;
    bool choicesChanged = false;
    // Random changes: a few tries make each expected change certain enough.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QList<MQuestion*> before = AllQuestions(*m_doc);
        QList<int32_t> correct;
        for (MQuestion* q : before)
            correct << static_cast<MExpQuestion*>(q)->GetCorrectChoice();
        // A new recorder for each attempt, so that its list holds this attempt's announcements
        // only.
        Announcements told;
        m_doc->ApplyVersionChanges(flags);
        const QList<MQuestion*> after = AllQuestions(*m_doc);
        QCOMPARE(after.size(), before.size());
        // Every old question is announced before it goes; addresses may be reused afterwards.
        const bool replaced = !told.removed.isEmpty();
        // Regeneration replaces all twelve questions or none; a partial replacement is an error.
        QVERIFY(told.removed.isEmpty() || told.removed.size() == before.size());
        questionsChanged = questionsChanged || replaced;
        // After a replacement the pointers in before no longer lead to live questions, so they are
        // read only when nothing was announced. Looking at the choices through before[i] also
        // keeps a changed question order from passing as changed choices.
        if (!replaced) {
            orderChanged = orderChanged || after != before;
            for (int i = 0; i < before.size(); ++i)
                choicesChanged = choicesChanged || static_cast<MExpQuestion*>(before[i])->GetCorrectChoice() != correct[i];
        }
        // Twelve questions from start number 3 give 3 to 14. This must hold after every attempt,
        // also when only the order or nothing changed.
        QCOMPARE(Numbers(*m_doc), (QList<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    }
    // An expected change has to show up in at least one of the eight attempts; one that is not
    // expected must stay away in all of them.
    QCOMPARE(questionsChanged, newQuestions);
    QCOMPARE(orderChanged, newOrder);
    QCOMPARE(choicesChanged, newChoices);
}

void TestMDocument::sharedDirections_data()
{
    QTest::addColumn<QList<QString>>("directions");  // "" marks an empty set with other directions
    QTest::addColumn<int>("answer");                  // QMessageBox button, 0 for none expected
    QTest::addColumn<bool>("suppress");
    QTest::addColumn<QList<bool>>("changed");
    // How many times the user is asked. One question covers all the sets that follow, however many
    // share the text.
    QTest::addColumn<int>("questions");
    const QString same = "Find the limit.";
    QTest::newRow("yes: A, B and C") << QList<QString>{same, same, same} << int(QMessageBox::Yes) << false
                                     << QList<bool>{true, true, true} << 1;
    QTest::newRow("no: only A") << QList<QString>{same, same, same} << int(QMessageBox::No) << false
                                << QList<bool>{true, false, false} << 1;
    QTest::newRow("suppressed: all, unasked") << QList<QString>{same, same, same} << 0 << true
                                              << QList<bool>{true, true, true} << 0;
    // The third set has the same text as the first but lies beyond a different one, so it is left
    // alone. With no sharing set directly after the first, nothing is asked.
    QTest::newRow("another text ends the run") << QList<QString>{same, "Differentiate.", same}
                                               << 0 << false << QList<bool>{true, false, false} << 0;
    // The empty set is stepped over and keeps its own directions, while the third set is still
    // reached.
    QTest::newRow("an empty set does not end it") << QList<QString>{same, "", same} << int(QMessageBox::Yes)
                                                  << false << QList<bool>{true, false, true} << 1;
    QTest::newRow("a set alone") << QList<QString>{same} << 0 << false << QList<bool>{true} << 0;
}

void TestMDocument::sharedDirections()
{
    QFETCH(QList<QString>, directions);
    QFETCH(int, answer);
    QFETCH(bool, suppress);
    QFETCH(QList<bool>, changed);
    QFETCH(int, questions);
    for (const QString& text : directions)
        m_doc->AddSet(text.isEmpty() ? Set(0, "Other directions.") : Set(2, CString(text)));
    ScriptedPrompts prompts;
    if (answer)
        prompts.AnswerButton(QMessageBox::StandardButton(answer));
    const CString old(directions.first());
    // Unchanged directions return false. Any prompt shown here would also be counted below, so
    // this call must not ask either.
    QVERIFY(!m_doc->ChangeSharedDirections(SetNo(*m_doc, 0), old, old, false));
    QVERIFY(m_doc->ChangeSharedDirections(SetNo(*m_doc, 0), old, "New text.", suppress));
    QCOMPARE(prompts.Seen().size(), questions);
    if (questions)
        QCOMPARE(prompts.Seen().first().title, QString("Shared Directions"));
    // The set given to the command gets the new text in every row, even when the answer is No; the
    // answer decides only about the others.
    for (int i = 0; i < directions.size(); ++i)
        QCOMPARE(SetNo(*m_doc, i)->GetDirections() == CString("New text."), changed[i]);
    QCOMPARE(prompts.Unanswered(), 0);
}

void TestMDocument::editAndContinue_data()
{
    // What the dialogs return, one after the other: 0 cancels, 1 accepts, and 909 accepts and goes
    // on with a copy.
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("sets");
    QTest::newRow("cancel") << QList<int>{0} << false << 2;
    QTest::newRow("ok") << QList<int>{1} << true << 2;
    QTest::newRow("continue twice, then ok") << QList<int>{909, 909, 1} << true << 4;
    // The result is still true because the first dialog was accepted. The cancelled copy is not
    // kept, so the count stays at 2.
    QTest::newRow("continue, then cancel") << QList<int>{909, 0} << true << 2;
}

void TestMDocument::editAndContinue()
{
    QFETCH(QList<int>, results);
    QFETCH(bool, expected);
    QFETCH(int, sets);
    auto* first = new ScriptedDialogTopic;
    first->GenerateQuestions(3, false, false);
    m_doc->AddSet(first);
    StandInTopic* last = Set(2, "Last.");
    m_doc->AddSet(last);
    // The step holds its own copy of r, as it runs long after this loop has ended.
    for (int r : results)
        ScriptedDialogTopic::Script().push_back([r](ScriptedDialogTopic&) { return r; });

    QCOMPARE(m_doc->EditQuestionSet(first), expected);
    QCOMPARE(m_doc->GetSets().GetCount(), sets);
    // Copies go in directly after the set they came from, so the edited set stays first and the
    // other stays last. With 909, 909, 1 the copies take places 1 and 2.
    QCOMPARE(SetNo(*m_doc, 0), static_cast<MGenerator*>(first));
    QCOMPARE(SetNo(*m_doc, sets - 1), static_cast<MGenerator*>(last));
    for (int i = 1; i < sets - 1; ++i) {
        QVERIFY(dynamic_cast<ScriptedDialogTopic*>(SetNo(*m_doc, i)));
        QCOMPARE(SetNo(*m_doc, i)->GetQuestionCount(), 3);
    }
    const QList<ScriptedDialogTopic::Run>& runs = ScriptedDialogTopic::Runs();
    QCOMPARE(runs.size(), results.size());
    QCOMPARE(runs.first().buttonText, CString("Edit && Continue"));
    QCOMPARE(runs.first().count, 3);
    QVERIFY(runs.first().ignoreOld);
    // From the second dialog on the button reads differently, and the count of 3 is handed on from
    // copy to copy.
    for (int i = 1; i < runs.size(); ++i) {
        QCOMPARE(runs[i].buttonText, CString("Add && Continue"));
        QCOMPARE(runs[i].count, 3);
    }

    // A read-only set or none has no dialog to run.
    QVERIFY(!m_doc->EditQuestionSet(nullptr));
    auto* readOnly = new MReadOnlyGenerator;
    m_doc->AddSet(readOnly);
    QVERIFY(!m_doc->EditQuestionSet(readOnly));
    QCOMPARE(ScriptedDialogTopic::Runs().size(), results.size());
}

void TestMDocument::editAndContinueLosesItsPlace()
{
    auto* first = new ScriptedDialogTopic;
    first->GenerateQuestions(2, false, false);
    m_doc->AddSet(first);
    ScriptedDialogTopic::Script().push_back([](ScriptedDialogTopic&) { return 909; });
    // While the copy's dialog runs, the set it came from leaves the worksheet.
    ScriptedDialogTopic::Script().push_back([this, first](ScriptedDialogTopic&) {
        // This takes the set out of the list without destroying it, so the test owns it from here
        // and deletes it at the end.
        m_doc->GetSets().RemoveAt(m_doc->GetSets().Find(first));
        return 1;
    });
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Ok);
    // The edit of the first set was accepted before its place was lost, so the result is true
    // although the copy could not be inserted.
    QVERIFY(m_doc->EditQuestionSet(first));
    QVERIFY(m_doc->GetSets().IsEmpty());
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().title, QString("Error 21786"));
    QCOMPARE(prompts.Seen().first().text, QString("Failed to insert new generator into list."));
    delete first;
}

void TestMDocument::editChangesSharedDirections()
{
    auto* first = new ScriptedDialogTopic;
    first->SetDefaultDirections("Shared.");
    first->GenerateQuestions(2, false, false);
    m_doc->AddSet(first);
    m_doc->AddSet(Set(2, "Shared."));
    // The directions change while the dialog is open. The edit has to notice the difference from
    // "Shared." and offer it to the next set.
    ScriptedDialogTopic::Script().push_back([](ScriptedDialogTopic& set) {
        set.SetCustomDirections("Mine.");
        return 1;
    });
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Yes);
    QVERIFY(m_doc->EditQuestionSet(first));
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(SetNo(*m_doc, 1)->GetDirections(), CString("Mine."));
}

void TestMDocument::groupsAndQueries()
{
    const CString a = "A.", b = "B.", c = "C.";
    const QList<CString> order{a, b, a, c, b, a};
    QList<MGenerator*> sets;
    for (const CString& d : order) {
        sets << Set(1, d);
        m_doc->AddSet(sets.last());
    }
    // Custom directions do not count: the topic's own ones group.
    sets[1]->SetCustomDirections("A.");
    m_doc->GroupSetsByDirections();
    QList<MGenerator*> grouped;
    for (int i = 0; i < sets.size(); ++i)
        grouped << SetNo(*m_doc, i);
    // Groups come in the order in which their directions first appear, and sets keep their order
    // within a group: A is 0, 2, 5, then B is 1, 4, then C is 3. Were custom directions counted,
    // set 1 would stand among the A sets.
    QCOMPARE(grouped, (QList<MGenerator*>{sets[0], sets[2], sets[5], sets[1], sets[4], sets[3]}));

    QCOMPARE(m_doc->GetQuestionCount(), 6);
    m_doc->AddSet(Set(0));
    // The seventh set has no questions, so the count stays at 6.
    QCOMPARE(m_doc->GetNonEmptySetCount(), 6);
    MQuestion* q = sets[4]->GetQuestionAt(0);
    QCOMPARE(m_doc->FindGeneratorOfQuestion(q), sets[4]);
    QVERIFY(!m_doc->FindGeneratorOfQuestion(nullptr));
    QVERIFY(!m_doc->HasReadOnlySets());
    m_doc->AddSet(new MReadOnlyGenerator);
    QVERIFY(m_doc->HasReadOnlySets());

    // Heading, start number, version and columns.
    MHeading h = m_doc->GetHeading();
    // Setting an equal heading reports no change.
    QVERIFY(!m_doc->SetHeading(h));
    h.m_subtitle = "Other";
    QVERIFY(m_doc->SetHeading(h));
    m_doc->SetVersionId(4);
    QCOMPARE(m_doc->GetHeading().m_version, 4);
    m_doc->MeasurePageCount(false, false);
    QVERIFY(q->IsLayoutValid());
    // The worksheet already has 2 columns, so nothing changes and the measured layout stays valid.
    // Only the real change to 1 below discards it.
    QVERIFY(!m_doc->SetNumColumns(2));
    QVERIFY(q->IsLayoutValid());
    QVERIFY(m_doc->SetNumColumns(1));
    QVERIFY(!q->IsLayoutValid());
}

void TestMDocument::hitTests()
{
    m_doc->AddSet(Set(4, "Shared directions."));
    m_doc->AddSet(Set(3, "Shared directions."));
    MGenerator* first = SetNo(*m_doc, 0);
    MGenerator* second = SetNo(*m_doc, 1);
    m_doc->RenumberQuestions();
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    // Painting records where each block and question was placed, so it has to come before any hit
    // test. The image can be tiny because only these records matter, not the pixels.
    m_doc->PaintScreenPage(&painter, 1);
    painter.end();

    CRect rect;
    const CRect printable = m_doc->GetPrintableRect();
    // The y values fall towards the foot of the page, so subtracting 10 from the top gives a point
    // inside the heading.
    QVERIFY(m_doc->HitTestHeading(1, CPoint(printable.left + 10, printable.top - 10), rect));
    QCOMPARE(rect.left, printable.left);
    QCOMPARE(rect.top, printable.top);
    QCOMPARE(rect.right, printable.right);
    QVERIFY(!m_doc->HitTestHeading(2, CPoint(printable.left + 10, printable.top - 10), rect));
    QVERIFY(!m_doc->HitTestHeading(1, CPoint(printable.left + 10, rect.bottom - 10), rect));

    // The first set prints the directions; the second shares them and its record stays untouched.
    const MHitRecord directions = first->GetDirectionsHit();
    QCOMPARE(directions.page, 1);
    QCOMPARE(directions.y, rect.bottom);
    // Page 0 means that the block was not printed.
    QCOMPARE(second->GetDirectionsHit().page, 0);
    const CPoint inDirections(directions.x + 5, directions.y - 5);
    QCOMPARE(m_doc->HitTestDirections(1, inDirections, rect), first);
    QVERIFY(!m_doc->HitTestDirections(2, inDirections, rect));
    // A stale record of a shared block is not hit.
    MHitRecord stale;
    stale.SetPlace(1, CPoint(100, -15000));
    stale.SetSize(500, 500);
    // The record covers x 100 to 600 and y -15000 to -15500, so the point below lies inside it.
    // Only the fact that the set shares its directions can turn the hit down.
    second->SetDirectionsHit(stale);
    QVERIFY(!m_doc->HitTestDirections(1, CPoint(300, -15200), rect));

    MQuestion* q = second->GetQuestionAt(1);
    const MHitRecord& hit = q->GetHitRecord();
    QCOMPARE(m_doc->HitTestQuestion(hit.page, CPoint(hit.x + 1, hit.y - 1), rect), q);
    QCOMPARE(rect.left, hit.x);
    QVERIFY(!m_doc->HitTestQuestion(hit.page + 1, CPoint(hit.x + 1, hit.y - 1), rect));
    QList<MQuestion*> onPage;
    m_doc->GetQuestionsOnPage(1, onPage);
    QCOMPARE(onPage, AllQuestions(*m_doc));
    // The list still holds the seven questions of page 1, so the call has to empty it first.
    m_doc->GetQuestionsOnPage(2, onPage);
    QVERIFY(onPage.isEmpty());
}

void TestMDocument::commandsSignalNothing()
{
    QSignalSpy changed(m_doc, &MDocument::changed);
    QSignalSpy paper(m_doc, &MDocument::paperChanged);
    m_doc->AddSet(Set(3));
    m_doc->RenumberQuestions();
    m_doc->SetAllFormat(9);
    m_doc->ScrambleAllQuestions();
    m_doc->RegenerateAll(false);
    m_doc->ApplyVersionChanges(6);
    m_doc->SetOrientation(1);
    m_doc->MeasurePageCount(true, false);
    QCOMPARE(changed.count() + paper.count(), 0);
    // The caller marks the worksheet: the paper signal first, then the change.
    QStringList order;
    connect(m_doc, &MDocument::changed, this, [&] { order << "changed"; });
    connect(m_doc, &MDocument::paperChanged, this, [&] { order << "paper"; });
    // The change of orientation above is still waiting to be signalled. The first call reports it
    // once and then the change; the second call reports only the change, even though the worksheet
    // is already marked as modified.
    m_doc->SetModified(true);
    m_doc->SetModified(true);
    QCOMPARE(order, (QStringList{"paper", "changed", "changed"}));
}

} // namespace MDocumentTest

// The test class has Q_OBJECT but is declared in a source file, so its generated moc code is
// included by hand below. Without it the class would have no meta-object and the program would not
// link.
WS_TEST_MAIN(MDocumentTest::TestMDocument)
#include "tst_MDocument.moc"
