// The steps of the topic frame on a probe topic made for the test: choices refused by value, the
// bounded wrong-choice loop and the set's shortfall, the space after a question, the notation draw,
// the derivative answer rows, the question graph, and the "Options" group of the form with its rules.
#include "TestMain.h"
#include "ScriptedClock.h"
#include "TopicChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicRows.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <cstdlib>
#include <memory>
#include <vector>

namespace topic_frame_steps {

// Each value is the position of its field in the table built below, so the order here must be the
// order of the Add calls: KindBField is 9 because kindB is the tenth field added. A field put in
// at one place only would shift the settings that follow it.
enum { TypeField, NotationField, AnswersField, LettersField, FirstSizeField, SecondSizeField, BlankField,
       FunctionField, KindAField, KindBField, KindCField };

// The table is built once, at the first call, and the form and the generator both refer to that
// one object, so a field index means the same to both.
const MTopicFieldTable& ProbeFields()
{
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"FrameProbeGenerator", 1, {}, {}, {}};
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
        t.Add(TopicRadio("answers", "IDC_RADIO_UNSIMPLIFIED", 3, 0));
        t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
        t.Add(TopicCombo("firstSize", "IDC_COMBO_FIRST", "5", {"5", "10"}));
        t.Add(TopicCombo("secondSize", "IDC_COMBO_SECOND", "4", {"4", "6"}));
        t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
        t.Add(TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0));
        t.Add(TopicFlag("kindA", "IDC_CHECK_A", 1));
        t.Add(TopicFlag("kindB", "IDC_CHECK_B", 0));
        t.Add(TopicFlag("kindC", "IDC_CHECK_C", 0));
        // Runs after the last Add because it goes by the number of fields. Both orders become 0 to
        // 10, the order of adding.
        for (int i = 0; i < int(t.fields.size()); ++i) {
            t.recordOrder.push_back(i);
            t.exchangeOrder.push_back(i);
        }
        return t;
    }();
    return table;
}

// Builds the probe's form from the frame's own builder steps. The control names given here repeat
// those of the table, which is how a field index leads to its button or combo box in the tests.
class FrameProbeOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit FrameProbeOptions(QWidget* parent = nullptr)
        : MTopicOptions(ProbeFields(), "FrameProbeOptions", parent)
    {
        // Comes before the notation, answers, letters, size and graph rows, which the tests look
        // for inside this group. The kinds go into a group box of their own.
        BeginOptionsGroup();
        AddNotationRow("Leibniz", "Lagrange", "label_notation", "buttonGroupNotation");
        AddAnswersRow("label_answers", "buttonGroupAnswers");
        AddLettersBox();
        AddSizeRow({{"First size:", "IDC_COMBO_FIRST", 50}, {"Second size:", "IDC_COMBO_SECOND", 40}});
        AddGraphBoxes();
        QVBoxLayout* column = nullptr;
        QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
        AddLabel(column, box, "Kinds:", "label_kinds");
        AddCheckGrid(column, box, {{"IDC_CHECK_A", "A", 0, 0}, {"IDC_CHECK_B", "B", 0, 1}, {"IDC_CHECK_C", "C", 1, 0, 2}});
        FinishForm();
    }

    // Holds the probe's two form rules. The tests never call it directly: a click on a check box
    // is expected to bring it about.
    void UpdateControls() override
    {
        // The controls are read into the settings first, so that the rules below judge what has
        // just been clicked and not the state before it.
        UpdateData(true);
        // KindB is the fallback. With the defaults only kindA is checked, so unchecking it would
        // leave no kind at all, and kindB is checked in its place.
        KeepOneChecked({KindAField, KindBField, KindCField}, KindBField);
        // The function box can be used only while the blank-graph box is checked, and it is
        // cleared when that one is unchecked.
        ApplyGraphRule(BlankField, FunctionField);
    }
};

// Its answer and its wrong candidates, in turn, are given by the test.
class FrameProbeGenerator : public MTopicGenerator
{
public:
    FrameProbeGenerator()
        : MTopicGenerator(ProbeFields(), 999)
    {
        AttachTopicOptions(new FrameProbeOptions);
    }

    // The second text is the name by which the set is reported: setReportsTheShortfall expects
    // "Probe - Steps" in the log message.
    CString BuildDirections() override { return ApplyDirections("Probe each function...  ", "Probe - Steps"); }

    MExpression m_answer{CString("2x + 2")};
    // With the default answer these are four different values, just enough to fill the five
    // choices without a refusal.
    std::vector<CString> m_candidates{"3x", "4x", "5x", "6x"};
    // When set, NextWrongChoice gives up at its first call and no question can be completed.
    bool m_outOfCandidates = false;
    // A value of -1 leaves the space after a free-response question to be worked out from the
    // answer's height; 1234, as in spaceAfter, is taken as it is.
    int32_t m_space = -1;
    bool m_graph = false;
    // Counts the calls of NextWrongChoice since the last MakeQuestion, so a test reads the count
    // for the latest draft only.
    int m_calls = 0;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override
    {
        m_calls = 0;
        draft.question = MMathList(MMathObject(MExpression(CString("x^2 + 2x"))));
        draft.answer = MMathList(MMathObject(m_answer));
        // The question's text is the same in every draft, so the random number in the signature is
        // what sets one draft apart from another.
        draft.signature[0] = std::rand();
        draft.freeResponseSpace = m_space;
        if (m_graph) {
            MTopicGraph plane;
            plane.xAxisName = "x";
            plane.yAxisName = YAxisName(true, "f", MExpression(CString("x")));
            // Only the function field is read. When it is 0 the question shows an empty plane and
            // the curve comes with the answers.
            plane.curveOnQuestion = Options().Int(FunctionField) != 0;
            // The function captures nothing, so it does not depend on the local variables of this
            // call. It passes on whether the answer's graph is being drawn.
            AttachGraph(question, plane, [](MGeometryGraph& graph, bool answer) {
                DrawFunctionCurve(graph, MExpression(CString("x^2 + 2x")), answer);
            });
        }
        return true;
    }

    // Has three outcomes: false ends the search, true with a filled candidate offers a choice, and
    // true with the candidate left alone makes the frame ask again.
    bool NextWrongChoice(int counter, MMathList& candidate) override
    {
        ++m_calls;
        if (m_outOfCandidates)
            return false;
        // The counter starts at 1 and the list is gone through in a circle: with four candidates,
        // counter 4 gives index 3 and counter 5 gives index 0 again. The list must hold at least
        // one entry, or the remainder would be taken by zero.
        const size_t i = size_t(counter - 1) % m_candidates.size();
        if (!m_candidates[i].IsEmpty())
            candidate = MMathList(MMathObject(MExpression(m_candidates[i])));
        return true;
    }
};

// Reads the answer and the four wrong choices together. They are sorted so that a comparison does
// not depend on the place each choice got in the question.
QStringList ChoiceTexts(const MExpQuestion& q)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << QString::fromUtf8(q.GetChoiceText(i).GetString());
    texts.sort();
    return texts;
}

class TestTopicFrameSteps : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void choicesRefusedByValue_data();
    void choicesRefusedByValue();
    void wrongChoicesAreBounded();
    void topicOutOfCandidates();
    void emptyCandidatesAreSkipped();
    void setReportsTheShortfall();
    void spaceAfter();
    void notationDraw();
    void derivativeRows_data();
    void derivativeRows();
    void questionGraph_data();
    void questionGraph();
    void optionsGroup();
    void optionsGroupRules();
};

// Qt Test runs this before every test and every data row, so settings changed by one row do not
// reach the next, and the random draws start from the same seed.
void TestTopicFrameSteps::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(3);
}

void TestTopicFrameSteps::choicesRefusedByValue_data()
{
    // The stored column is the answer plus the four wrong choices that should remain. Where five
    // candidates are given, one must be refused for the fifth to be used.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("2(x + 1) beside 2x + 2") << "2x + 2" << QStringList{"2(x + 1)", "3x", "4x", "5x", "6x"}
                                           << QStringList{"2x + 2", "3x", "4x", "5x", "6x"};
    QTest::newRow("1 beside sin^2 + cos^2") << "sin(x)^2 + cos(x)^2" << QStringList{"1", "2", "3", "4", "5"}
                                            << QStringList{"sin(x)^2 + cos(x)^2", "2", "3", "4", "5"};
    // The two logarithms agree only for positive x, as 2ln(x) has no real value for negative x.
    // They are still expected to count as one value.
    QTest::newRow("2 ln x beside ln(x^2)") << "ln(x^2)" << QStringList{"2ln(x)", "ln(x)", "3ln(x)", "x", "2x"}
                                           << QStringList{"ln(x^2)", "ln(x)", "3ln(x)", "x", "2x"};
    // Only four candidates are given, so the near one, 0.000001 away from the answer, has to be
    // accepted for the question to be complete.
    QTest::newRow("a near value is kept") << "2x + 2" << QStringList{"2x + 2.000001", "3x", "4x", "5x"}
                                          << QStringList{"2x + 2", "2x + 2.000001", "3x", "4x", "5x"};
    // Here the answer is x, so 2(x + 1) is refused because of the wrong choice 2x + 2 taken before
    // it, not because of the answer.
    QTest::newRow("two wrong choices of one value") << "x" << QStringList{"2x + 2", "3x", "2(x + 1)", "4x", "5x"}
                                                    << QStringList{"x", "2x + 2", "3x", "4x", "5x"};
}

void TestTopicFrameSteps::choicesRefusedByValue()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, candidates);
    QFETCH(QStringList, stored);
    FrameProbeGenerator set;
    set.m_answer = MExpression(CString(answer.toUtf8().constData()));
    set.m_candidates.clear();
    for (const QString& c : candidates)
        set.m_candidates.push_back(CString(c.toUtf8().constData()));
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    // The expected texts are parsed and written out again in the way the choices are, since the
    // stored form differs from the typed one: "2x + 2" becomes "[ 2x + 2 ]".
    QStringList expected;
    for (const QString& e : stored)
        expected << QString::fromUtf8(MMathList(MMathObject(MExpression(CString(e.toUtf8().constData())))).ToText().GetString());
    expected.sort();
    QCOMPARE(ChoiceTexts(*question), expected);
}

void TestTopicFrameSteps::wrongChoicesAreBounded()
{
    ReadableLog log;
    FrameProbeGenerator set;
    set.SetRedrawBound(7);
    // Both candidates equal the answer 2x + 2, so each draw is refused, and going round the list
    // never helps. Only the bound of 7 ends the search.
    set.m_candidates = {"2(x + 1)", "x + x + 2"};
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QCOMPARE(set.m_calls, 7);
    QVERIFY2(log.Text().contains("FrameProbeGenerator: the wrong choices found nothing fitting after 7 draws"),
             qPrintable(log.Text()));
}

void TestTopicFrameSteps::topicOutOfCandidates()
{
    FrameProbeGenerator set;
    // A false from the topic must stop the search at once, so one call is expected here and not as
    // many as the redraw bound allows.
    set.m_outOfCandidates = true;
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QCOMPARE(set.m_calls, 1);
}

void TestTopicFrameSteps::emptyCandidatesAreSkipped()
{
    FrameProbeGenerator set;
    // The fourth usable candidate is the seventh entry. Each empty one costs a call but fills no
    // choice, which gives the seven calls checked below.
    set.m_candidates = {"", "", "3x", "", "4x", "5x", "6x"};
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    QCOMPARE(ChoiceTexts(*question), (QStringList{"[ 2x + 2 ]", "[ 3x ]", "[ 4x ]", "[ 5x ]", "[ 6x ]"}));
    QCOMPARE(set.m_calls, 7);
}

void TestTopicFrameSteps::setReportsTheShortfall()
{
    // A clock that moves a second at every reading: the set's 3 s budget is spent at once, and its search
    // ends at the attempt limit, after the same attempts in every run.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 1000);
    ReadableLog log;
    FrameProbeGenerator set;
    // Each question fails for want of wrong choices, so the set ends with none of the three asked
    // for.
    set.m_outOfCandidates = true;
    QCOMPARE(set.GenerateQuestions(3, false, true), 0);
    QVERIFY2(log.Text().contains("Only 0 of 3 questions could be generated for \"Probe - Steps\"."),
             qPrintable(log.Text()));
}

void TestTopicFrameSteps::spaceAfter()
{
    FrameProbeGenerator set;
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    MMathList answer(MMathObject(MExpression(CString("2x + 2"))));
    // With m_space at -1 the space is the measured height of the answer plus 1000.
    QCOMPARE(q->GetSpaceAfter(), answer.Measure().Height() + 1000);
    QCOMPARE(set.GetSpacePerQuestion(), q->GetSpaceAfter());
    // A space named by the topic replaces the computed one; nothing is added to it.
    set.m_space = 1234;
    q.reset(set.CreateQuestion());
    QCOMPARE(q->GetSpaceAfter(), 1234);
    // With the second question type the space is 400, although m_space is still 1234: the topic's
    // own space counts for free response only.
    set.TopicOptions()->m_settings.SetInt(TypeField, 1);
    q.reset(set.CreateQuestion());
    QCOMPARE(q->GetSpaceAfter(), 400);
    QCOMPARE(q->GetFormat(), 8);
    QCOMPARE(set.GetSpacePerQuestion(), 400);
}

// Reaches the frame's protected notation draw.
struct NotationProbe : FrameProbeGenerator
{
    static bool Draw(int32_t notation) { return DrawFunctionNotation(notation); }
};

// Setting 0 must never give function notation, 1 must always give it, and 2 must draw it about
// half the time, so only the last count needs a tolerance.
void TestTopicFrameSteps::notationDraw()
{
    int functionNotation[3] = {0, 0, 0};
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        for (int notation = 0; notation < 3; ++notation)
            functionNotation[notation] += NotationProbe::Draw(notation) ? 1 : 0;
    }
    QCOMPARE(functionNotation[0], 0);
    QCOMPARE(functionNotation[1], n);
    // About 4 standard deviations (10 each) either side of 200.
    QVERIFY2(functionNotation[2] > 160 && functionNotation[2] < 240, qPrintable(QString::number(functionNotation[2])));
    // A value outside the three settings behaves like 0.
    QVERIFY(!NotationProbe::Draw(7));
}

void TestTopicFrameSteps::derivativeRows_data()
{
    // Column d is the derivative as first written and s its simplified form. Form 0 shows d alone,
    // form 1 shows s alone, and form 2 shows d with s in a second row if the rule allows it.
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("functionNotation");
    QTest::addColumn<QString>("rows");
    // The rule is stored as an int, so the enum needs no registration as a Qt meta type;
    // derivativeRows casts it back.
    const int hash = int(MSecondRow::UnlessSameHash), ordered = int(MSecondRow::UnlessSameOrderedHash),
              always = int(MSecondRow::Always);
    QTest::newRow("unsimplified") << "2x + 2x" << "4x" << 0 << hash << false << "[leibniz(1, y, x) = 2x + 2x]";
    QTest::newRow("simplified") << "2x + 2x" << "4x" << 1 << hash << true << "[eval [ lagrange(1, f, x) ] at [[ x ]] = 4x]";
    // The blanks before the second equals sign stand in for the left side of the first row, so the
    // wider Lagrange form needs ten where Leibniz needs six.
    QTest::newRow("both, Leibniz: six blanks") << "2x + 2x" << "4x" << 2 << hash << false
                                               << "[leibniz(1, y, x) = 2x + 2x] | \"      = \" [4x]";
    QTest::newRow("both, Lagrange: ten blanks") << "2x + 2x" << "4x" << 2 << hash << true
                                                << "[eval [ lagrange(1, f, x) ] at [[ x ]] = 2x + 2x] | \"          = \" [4x]";
    // The plain hash does not see the order of terms: x + 1 and 1 + x count as one form and the
    // second row is dropped. The ordered hash in the next row tells them apart and keeps it.
    QTest::newRow("both, one form by hash") << "x + 1" << "1 + x" << 2 << hash << false << "[leibniz(1, y, x) = x + 1]";
    QTest::newRow("both, terms reordered for a wrong choice")
        << "x + 1" << "1 + x" << 2 << ordered << false << "[leibniz(1, y, x) = x + 1] | \"      = \" [1 + x]";
    QTest::newRow("both, always") << "x" << "x" << 2 << always << false << "[leibniz(1, y, x) = x] | \"      = \" [x]";
}

// The rows of a one-item vertical list, each as its items' texts.
QString RowsText(const MMathList& list)
{
    // A list of another shape gives a plain message instead of a null access, and the comparison
    // then fails with that text.
    const MVerticalList* rows = list.GetSingleVerticalList();
    if (!rows)
        return QString("not one vertical list");
    QStringList out;
    for (int r = 0; r < rows->GetRowCount(); ++r) {
        QStringList items;
        const MMathList* row = rows->GetRow(r);
        for (int i = 0; i < row->GetCount(); ++i) {
            const MMathObject* item = row->GetAt(i);
            // Text items are put in quotes so that their leading blanks can be counted in the
            // expected rows. Whatever is neither text nor equation is read as an expression.
            if (item->GetType() == MathObjectText)
                items << "\"" + QString::fromUtf8(item->GetText()->GetString()) + "\"";
            else if (item->GetType() == MathObjectEquation)
                items << "[" + QString::fromUtf8(static_cast<MEquation*>(item->GetPrintable())->GetText().GetString())
                             + "]";
            else
                items << "[" + QString::fromUtf8(item->GetExpression()->ToText().GetString()) + "]";
        }
        out << items.join(' ');
    }
    return out.join(" | ");
}

void TestTopicFrameSteps::derivativeRows()
{
    QFETCH(QString, d);
    QFETCH(QString, s);
    QFETCH(int, form);
    QFETCH(int, rule);
    QFETCH(bool, functionNotation);
    QFETCH(QString, rows);
    const MExpression x(CString("x"));
    const MMathList list =
        DerivativeAnswerRows(0, functionNotation, functionNotation ? "f" : "y", x, MExpression(CString(d.toUtf8().constData())),
                             MExpression(CString(s.toUtf8().constData())), form, MSecondRow(rule), MExpression(0));
    QCOMPARE(RowsText(list), rows);
}

void TestTopicFrameSteps::questionGraph_data()
{
    QTest::addColumn<bool>("curveOnQuestion");
    QTest::newRow("blank graph, curve with the answers") << false;
    QTest::newRow("graph of the function") << true;
}

void TestTopicFrameSteps::questionGraph()
{
    QFETCH(bool, curveOnQuestion);
    FrameProbeGenerator set;
    set.m_graph = true;
    // BlankField stays 0 here. That is enough, because MakeQuestion looks at FunctionField alone
    // and the form's rules are not run by this direct setting.
    set.TopicOptions()->m_settings.SetInt(FunctionField, curveOnQuestion ? 1 : 0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    const auto* plane = dynamic_cast<const MGeometryGraph*>(question->GetShape());
    QVERIFY(plane);
    QCOMPARE(plane->GetYAxisName(), CString("f(x)"));
    QCOMPARE(plane->GetXAxisName(), CString("x"));
    // A separate answer graph exists only when the curve was kept off the question's graph.
    QCOMPARE(question->GetAnswerShape() != nullptr, !curveOnQuestion);
    QVERIFY(question->IsShapeAlwaysShown());
    QVERIFY(question->IsAnswerTextWithShape());
    // LastGraph is expected to be the graph that carries the curve: the question's own, or else
    // the answer's.
    QCOMPARE(static_cast<const MShape*>(set.LastGraph()),
             curveOnQuestion ? question->GetShape() : question->GetAnswerShape());
    // The next question without a graph leaves no pointer to the last one's.
    set.m_graph = false;
    std::unique_ptr<MQuestion> next(set.CreateQuestion());
    QVERIFY(!set.LastGraph());
    // Without function notation the variable is left out of the axis name; with it, g and t give
    // g(t).
    QCOMPARE(MTopicGenerator::YAxisName(false, "y", MExpression(CString("t"))), CString("y"));
    QCOMPARE(MTopicGenerator::YAxisName(true, "g", MExpression(CString("t"))), CString("g(t)"));
}

void TestTopicFrameSteps::optionsGroup()
{
    FrameProbeGenerator set;
    MTopicOptions* d = set.TopicOptions();
    auto* options = d->findChild<QGroupBox*>("groupBox_Options");
    QVERIFY(options);
    QCOMPARE(options->title(), QString("Options"));
    const struct {
        const char* name;
        const char* text;
    } controls[] = {{"IDC_FORMATY", "Leibniz"},          {"IDC_FORMATFX", "Lagrange"},
                    {"IDC_FORMATBOTH", "Either"},        {"IDC_RADIO_UNSIMPLIFIED", "Unsimplified"},
                    {"IDC_RADIO_SIMPLIFIED", "Simplified"}, {"IDC_RADIO_BOTH_SIMP", "Both"},
                    {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
                    {"IDC_CHECK_GRAPH", "Provide a blank graph"}, {"IDC_CHECK_FUNCTION", "Provide a graph of the function"}};
    // The search starts at the group box and not at the form, so a button placed outside the
    // "Options" group fails here.
    for (const auto& c : controls) {
        auto* button = options->findChild<QAbstractButton*>(c.name);
        QVERIFY2(button, c.name);
        QCOMPARE(button->text(), QString(c.text));
    }
    QCOMPARE(d->findChild<QLabel*>("label_notation")->text(), QString("Notation:"));
    QCOMPARE(d->findChild<QLabel*>("label_answers")->text(), QString("Answers:"));
    QVERIFY(d->findChild<QRadioButton*>("IDC_FORMATY")->isChecked());
    QCOMPARE(d->findChild<QRadioButton*>("IDC_FORMATBOTH")->group()->objectName(), QString("buttonGroupNotation"));
    QCOMPARE(d->findChild<QRadioButton*>("IDC_RADIO_BOTH_SIMP")->group()->objectName(), QString("buttonGroupAnswers"));
    QCOMPARE(d->RadioButton(NotationField, 2)->objectName(), QString("IDC_FORMATBOTH"));
    QComboBox* second = d->ComboBox(SecondSizeField);
    QVERIFY(second);
    // The width is the 40 given for the second size in the form's constructor.
    QCOMPARE(second->width(), 40);
    QCOMPARE(second->count(), 2);
    QCOMPARE(second->currentText(), QString("4"));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 500));
    // The exchange reaches every field through the builder's controls.
    d->m_settings.SetInt(NotationField, 2);
    d->m_settings.SetInt(AnswersField, 1);
    d->m_settings.SetText(SecondSizeField, "6");
    // Changing the settings does not touch the controls; this call with false carries the values
    // over to them.
    d->UpdateData(false);
    QVERIFY(d->RadioButton(NotationField, 2)->isChecked());
    QVERIFY(d->RadioButton(AnswersField, 1)->isChecked());
    QCOMPARE(second->currentText(), QString("6"));
}

void TestTopicFrameSteps::optionsGroupRules()
{
    FrameProbeGenerator set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    // The last kind unchecked brings back the fallback; the checks refresh by themselves.
    d->CheckBox(KindAField)->click();
    // KindA was the only kind checked by default, so the click above left none. The setting is
    // checked too, because the fallback must reach the stored options and not only the box.
    QVERIFY(d->CheckBox(KindBField)->isChecked());
    QVERIFY(!d->CheckBox(KindAField)->isChecked());
    QCOMPARE(d->m_settings.Int(KindBField), 1);
    // No graph of the function without a blank graph.
    QVERIFY(!d->CheckBox(FunctionField)->isEnabled());
    d->CheckBox(BlankField)->click();
    QVERIFY(d->CheckBox(FunctionField)->isEnabled());
    // The order of clicks matters: Qt ignores a click on a disabled button, so the blank graph had
    // to be checked first. Unchecking it again must then clear both the function box and its
    // setting.
    d->CheckBox(FunctionField)->click();
    d->CheckBox(BlankField)->click();
    QVERIFY(!d->CheckBox(FunctionField)->isChecked());
    QCOMPARE(d->m_settings.Int(FunctionField), 0);
    d->hide();
}

} // namespace topic_frame_steps

WS_TEST_MAIN(topic_frame_steps::TestTopicFrameSteps)
#include "tst_TopicFrameSteps.moc"
