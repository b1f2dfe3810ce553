// Questions of limits at removable discontinuities beyond the seeded properties: signatures and the
// sets they allow, the points of the radical quotients, the graph windows, the piecewise row, and a
// question whose draws run out.
#include "TestMain.h"
#include "TopicChecks.h"
#include "HolesProperties.h"

#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace {

QString QuestionText(const MExpQuestion& q)
{
    return QString::fromUtf8(q.GetQuestionText().GetString());
}

} // namespace

// Each case builds its own generator, writes the settings it needs straight into a record, seeds
// rand() and draws questions. The generator then tells about its latest draw through LastWork,
// LastKindNumber, LastForm and LastPiecewise, so these are read after each CreateQuestion and
// before the next one.
class TestLimitsAtHolesQuestions : public QObject
{
    Q_OBJECT

    using G = Holes::G;

private slots:
    void init();

    void signatures();
    void beginnerTrigAloneFallsShort();
    void boundCountsTheTrigonometricForms_data();
    void boundCountsTheTrigonometricForms();
    void similarTrigFormsMakeFullSets();
    void radicalPointsInTheRangeTwo();
    void graphWindows();
    void piecewiseQuestionShowsItsTable();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
};

void TestLimitsAtHolesQuestions::init()
{
    // Qt calls init() before each test function and each data row. The preferences are one shared
    // object, so every run starts from the defaults whatever ran before it.
    MPreferences::Current()->SetDefaults();
}

void TestLimitsAtHolesQuestions::signatures()
{
    for (int similar : {0, 1}) {
        for (int kind : {int(G::KindRational), int(G::KindComplexFraction), int(G::KindTrigHard)}) {
            G set;
            MTopicRecord& o = set.TopicOptions()->m_settings;
            Holes::SetOnlyKind(o, kind);
            o.SetInt(G::AllowSimilarTrigField, similar);
            std::srand(unsigned(11 + kind + 7 * similar));
            for (int i = 0; i < 8; ++i) {
                std::unique_ptr<MQuestion> q(set.CreateQuestion());
                // The first slot is the same number for all three kinds, with similar forms on or
                // off.
                QCOMPARE(q->GetSignature(0), 617);
                // A hard trigonometric question without similar forms is told apart by its kind
                // and form number alone, so two draws of one form are duplicates. All other
                // questions here are told apart by the hashes of their limit and answer.
                if (kind == G::KindTrigHard && !similar) {
                    QCOMPARE(q->GetSignature(1), kind);
                    QCOMPARE(q->GetSignature(2), set.LastForm());
                    QCOMPARE(q->GetSignature(3), 0);
                } else {
                    MExpression limit;
                    const MLimitsWork& w = set.LastWork();
                    // The limit is built again from the x, point and function of the last draw.
                    // Its hash equals the question's only if the question was signed with the same
                    // expression.
                    Limit(limit, w.x, w.point, w.function, 0);
                    QCOMPARE(q->GetSignature(1), limit.HashCode());
                    QCOMPARE(q->GetSignature(2), w.answer.HashCode());
                    // The complex fractions x over the difference carry the fraction flag.
                    const bool overDifference = kind == G::KindComplexFraction
                                                && set.LastKindNumber() == G::KindComplexFraction;
                    // A set asked for complex fractions can report another kind number for a draw.
                    // Such a draw has to carry 0, which is why both the kind asked for and the
                    // kind reported are tested.
                    QCOMPARE(q->GetSignature(3), overDifference ? 1 : 0);
                }
                // The remaining slots stay 0, so they never make two questions differ.
                for (int k = 4; k < 7; ++k)
                    QCOMPARE(q->GetSignature(k), 0);
            }
        }
    }
}

void TestLimitsAtHolesQuestions::beginnerTrigAloneFallsShort()
{
    // The log is opened before the generator runs, so that the message about the short set can be
    // read from it below.
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 3, 2), QTime(8, 0)), 20);
    G set;
    Holes::SetOnlyKind(set.m_settings, G::KindTrigBeginner);
    // The kind was set in the generator's own record. It has to reach the dialog's record too
    // before questions are generated.
    set.SettingsToDialog();
    std::srand(8);
    QCOMPARE(set.GenerateQuestions(5, false, true), 2);
    QVERIFY2(log.Text().contains("Only 2 of 5 questions could be generated"), qPrintable(log.Text()));
    // The two are the two forms.
    std::set<int> forms;
    // Slot 2 holds the form number when similar forms are off. Two questions giving the set {0, 1}
    // therefore show that neither form came twice.
    const CObList& questions = set.GetQuestions();
    for (int i = 0; i < questions.GetCount(); ++i)
        forms.insert(static_cast<const MQuestion*>(questions.GetAt(questions.FindIndex(i)))->GetSignature(2));
    QCOMPARE(forms, std::set<int>({0, 1}));
}

void TestLimitsAtHolesQuestions::boundCountsTheTrigonometricForms_data()
{
    // The seven kind flags in order: piecewise, rational, radical, complex fraction, then the three
    // trigonometric kinds.
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("similar");
    QTest::addColumn<int>("letters");
    // A row expects -1 where no count of forms is given: when a kind outside the trigonometric
    // ones is on or taken as the fallback, and for hard forms with similar ones allowed. These
    // rows draw no questions.
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("draws");  // questions drawn to see that many signatures, 0: none
    // The characters at places 4 and 5 are on, the beginner and hard kinds. The beginner row gives
    // 2, so the hard kind adds 6 to make 8. The 120 draws leave ample room for each of the 8 to
    // turn up.
    QTest::newRow("hard: beginner and hard forms") << "0000110" << 0 << 0 << 8 << 120;
    QTest::newRow("beginner") << "0000100" << 0 << 0 << 2 << 0;
    QTest::newRow("very hard") << "0000001" << 0 << 0 << 4 << 60;
    // The counts of the kinds add up: 2 beginner, 6 hard and 4 very hard forms make 12.
    QTest::newRow("every trigonometric kind") << "0000111" << 0 << 0 << 12 << 0;
    QTest::newRow("beginner, similar forms") << "0000100" << 1 << 0 << 6 << 100;
    // Varying the letters multiplies the bound of the row above by five: 6 forms become 30.
    QTest::newRow("beginner, similar forms, letters") << "0000100" << 1 << 1 << 30 << 0;
    QTest::newRow("hard, similar forms") << "0000010" << 1 << 0 << -1 << 0;
    QTest::newRow("rational") << "0100000" << 0 << 0 << -1 << 0;
    QTest::newRow("complex fractions and beginner") << "0001100" << 0 << 0 << -1 << 0;
    // A record no dialog leaves: the picker gives the piecewise kind.
    QTest::newRow("no kind") << "0000000" << 0 << 0 << -1 << 0;
}

void TestLimitsAtHolesQuestions::boundCountsTheTrigonometricForms()
{
    QFETCH(QString, kinds);
    QFETCH(int, similar);
    QFETCH(int, letters);
    QFETCH(int, bound);
    QFETCH(int, draws);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // The loop writes the seven flags by counting on from PiecewiseFunctionsField, so the fields
    // must stay consecutive and in the order of the characters.
    for (int k = 0; k < 7; ++k)
        o.SetInt(G::PiecewiseFunctionsField + k, kinds.at(k) == '1');
    o.SetInt(G::AllowSimilarTrigField, similar);
    o.SetInt(G::VaryLettersField, letters);
    // The bound is asked for before anything is drawn, so it can come only from the settings.
    QCOMPARE(set.DistinctQuestionBound(), bound);
    // The signatures seen must equal the bound exactly. A larger number would show a bound that
    // stops sets too early, a smaller one a bound that promises questions the generator doesn't
    // make.
    if (draws > 0)
        QCOMPARE(DistinctSignatures(set, draws), bound);
}

void TestLimitsAtHolesQuestions::similarTrigFormsMakeFullSets()
{
    ScriptedClock clock(QDateTime(QDate(2026, 3, 2), QTime(8, 0)), 20);
    G set;
    Holes::SetOnlyKind(set.m_settings, G::KindTrigBeginner);
    // Apart from the log, this flag is the one difference from beginnerTrigAloneFallsShort, which
    // asks for the same 5 questions from the same seed and gets 2.
    set.m_settings.SetInt(G::AllowSimilarTrigField, 1);
    set.SettingsToDialog();
    std::srand(8);
    // Six disguises in all.
    QCOMPARE(set.GenerateQuestions(5, false, true), 5);
}

void TestLimitsAtHolesQuestions::radicalPointsInTheRangeTwo()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    Holes::SetOnlyKind(o, G::KindRadical);
    // The range is stored as text, as the dialog's range row gives it.
    o.SetText(G::XValueRangeField, "2");
    for (int fractions : {0, 1}) {
        o.SetInt(G::IncludeFractionsField, fractions);
        // Points are collected in two sets because the radical kind makes two sorts of question,
        // told apart by the kind number of the draw.
        std::set<double> first, second;
        std::srand(unsigned(40 + fractions));
        // The sets are compared whole below, so there must be enough draws for each allowed point
        // to appear at least once.
        for (int i = 0; i < PropertyCount(120); ++i) {
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            (set.LastKindNumber() == G::KindRadicalAtSquare ? second : first).insert(Holes::NumberOf(set.LastWork().point));
        }
        // The second set holds the squares of the first: 1 and 2 give 1 and 4, and with fractions
        // 1/2 also gives 1/4. All these values are exact in binary, so comparing doubles for
        // equality works.
        if (fractions) {
            QCOMPARE(first, std::set<double>({0.5, 1, 2}));
            QCOMPARE(second, std::set<double>({0.25, 1, 4}));
        } else {
            QCOMPARE(first, std::set<double>({1, 2}));
            QCOMPARE(second, std::set<double>({1, 4}));
        }
    }
}

void TestLimitsAtHolesQuestions::graphWindows()
{
    // Each kind with a blank graph: the window the question's graph shows, against the rule of its kind.
    for (int kind = 0; kind < 7; ++kind) {
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        Holes::SetOnlyKind(o, kind);
        // Without the blank graph there would be no window to read. The fractions switched on next
        // bring in points and answers that are not whole, which exercises the truncation.
        o.SetInt(G::BlankGraphField, 1);
        o.SetInt(G::IncludeFractionsField, 1);
        std::srand(unsigned(70 + kind));
        for (int i = 0; i < 6; ++i) {
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            auto* question = static_cast<MExpQuestion*>(q.get());
            const auto* graph = dynamic_cast<const MGeometryGraph*>(question->GetShape());
            QVERIFY(graph);
            QVERIFY(question->GetAnswerShape());
            int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
            graph->GetWindow(xmin, xmax, ymin, ymax);
            const MLimitsWork& w = set.LastWork();
            // The window has whole bounds, so the centre is cut toward zero: 9/4 gives 2 and -5/2
            // gives -2. For h the answer is halved first and cut afterwards, so an answer of 3
            // gives 1.
            const int p = int(std::trunc(Holes::NumberOf(w.point)));
            const int l = int(std::trunc(Holes::NumberOf(w.answer)));
            const int h = int(std::trunc(Holes::NumberOf(w.answer) / 2));
            const int n = set.LastKindNumber();
            const QString at = QString("kind number %1, point %2, answer %3: %4 to %5 by %6 to %7")
                                   .arg(n).arg(Holes::NumberOf(w.point)).arg(Holes::NumberOf(w.answer))
                                   .arg(xmin).arg(xmax).arg(ymin).arg(ymax);
            // Set for the kinds whose window may be stretched differently along the two axes; the
            // page size is checked for them further down.
            bool free = false;
            if (n == G::KindPiecewise) {
                MExpression c;
                // The piecewise function has a value of its own at the point, apart from the
                // limit. The window is centred midway between the two so that both show: a value
                // of 3 and a limit of 6 give 4.5, cut to 4, and so -4 to 12.
                QVERIFY(set.LastPiecewise().Evaluate(w.point, w.x, c));
                const int m = int(std::trunc((Holes::NumberOf(c) + Holes::NumberOf(w.answer)) / 2));
                QVERIFY2(xmin == p - 8 && xmax == p + 8 && ymin == m - 8 && ymax == m + 8, qPrintable(at));
            } else if (n == G::KindTrigBeginner) {
                QVERIFY2(xmin == -8 && xmax == 8 && ymin == h - 8 && ymax == h + 8, qPrintable(at));
            } else if (n == G::KindTrigHard || n == G::KindTrigVeryHard) {
                // The window is 4 wide and 16 high, so equal scales would squeeze the graph into a
                // narrow strip.
                QVERIFY2(xmin == -2 && xmax == 2 && ymin == h - 8 && ymax == h + 8, qPrintable(at));
                free = true;
            } else if (n == G::KindRadicalAtSquare) {
                // This window starts at 0 on both axes and runs to twice the truncated point and
                // answer. Where truncation gives 0 the bound becomes 1, since a window from 0 to 0
                // would have no size.
                QVERIFY2(xmin == 0 && xmax == (p ? 2 * p : 1) && ymin == 0 && ymax == (l ? 2 * l : 1), qPrintable(at));
                free = true;
            } else {
                QVERIFY2(xmin == p - 8 && xmax == p + 8 && ymin == l - 8 && ymax == l + 8, qPrintable(at));
            }
            // The tick type depends on the kind asked for: the three trigonometric kinds, which
            // come last, have type 3 and the others type 1.
            QCOMPARE(graph->GetXTickType(), kind >= G::KindTrigBeginner ? 3 : 1);
            // Free scales keep the whole page; equal ones on an unequal window narrow it.
            if (free)
                QVERIFY2(graph->GetPageWidth() == 2880.0 && graph->GetPageHeight() == 2880.0, qPrintable(at));
        }
    }
    // The examples: a = 3/2 at the point 9/4 with the answer 1/3, a = 1/2 at 1/4 with the answer 1.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    Holes::SetOnlyKind(o, G::KindRadical);
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::IncludeFractionsField, 1);
    bool sawThird = false, sawQuarter = false;
    // Seeds are tried from 1 to 399 until both examples have come up, one question for each seed.
    for (unsigned seed = 1; seed < 400 && !(sawThird && sawQuarter); ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const MLimitsWork& w = set.LastWork();
        const double point = Holes::NumberOf(w.point), answer = Holes::NumberOf(w.answer);
        int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        static_cast<const MGeometryGraph*>(static_cast<MExpQuestion*>(q.get())->GetShape())
            ->GetWindow(xmin, xmax, ymin, ymax);
        // 2.25 is exact in binary but 1/3 is not, hence the tolerance. The point cut to 2 gives 4
        // as the right bound, and the answer cut to 0 gives the fallback 1 as the top.
        if (point == 2.25 && std::fabs(answer - 1.0 / 3) < 1e-12) {
            sawThird = true;
            QVERIFY(xmin == 0 && xmax == 4 && ymin == 0 && ymax == 1);
        }
        // Here the fallback is on the other axis: 1/4 is cut to 0 and gives 1, while the answer 1
        // gives 2.
        if (point == 0.25 && answer == 1) {
            sawQuarter = true;
            QVERIFY(xmin == 0 && xmax == 1 && ymin == 0 && ymax == 2);
        }
    }
    // Without this the test would pass when the search ended before meeting the examples, with
    // neither window compared.
    QVERIFY(sawThird && sawQuarter);
}

void TestLimitsAtHolesQuestions::piecewiseQuestionShowsItsTable()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    Holes::SetOnlyKind(o, G::KindPiecewise);
    std::srand(3);
    // Maps a point and its limit to the signature seen for them. The doubles can serve as keys
    // because equal fractions convert to equal doubles.
    std::map<std::pair<double, double>, int> signatureOf;
    int repeats = 0;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        const QString text = QuestionText(*question);
        QVERIFY2(text.contains(", ") && text.contains(" = "), qPrintable(text));
        QCOMPARE(set.LastPiecewise().GetPieceCount(), 2);
        // Two questions at one point with one limit are duplicates, whatever their pieces.
        const std::pair<double, double> key(Holes::NumberOf(set.LastWork().point), Holes::NumberOf(set.LastWork().answer));
        const auto found = signatureOf.find(key);
        if (found != signatureOf.end()) {
            QCOMPARE(q->GetSignature(1), found->second);
            ++repeats;
        }
        signatureOf[key] = q->GetSignature(1);
    }
    // At least one pair must have come up twice in the 40 draws; otherwise the signatures were
    // never compared.
    QVERIFY(repeats > 0);
}

void TestLimitsAtHolesQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
{
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 50);
    G set;
    set.SettingsToDialog();
    // With no redraws allowed the generator can't find a fitting question. CreateQuestion still
    // returns an object, marked invalid, and writes a message to the log.
    set.SetRedrawBound(0);
    std::srand(4);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("found nothing fitting"), qPrintable(log.Text()));
    // Invalid questions don't count toward the set, so it ends empty and the log names both
    // numbers.
    QCOMPARE(set.GenerateQuestions(10, false, true), 0);
    QVERIFY2(log.Text().contains("Only 0 of 10 questions could be generated"), qPrintable(log.Text()));
    // The same generator is used again on purpose: once redraws are allowed it must fill the set,
    // so the failed run may leave nothing behind that blocks it.
    set.SetRedrawBound(200);
    QCOMPARE(set.GenerateQuestions(10, false, true), 10);
}

WS_TEST_MAIN(TestLimitsAtHolesQuestions)
#include "tst_LimitsAtHolesQuestions.moc"
