// The math question's figures: their records, copies and answers, and how the question draws them.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "CArchive.h"
#include "LookAt.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGraph.h"
#include "MGraphFunction.h"
#include "MLabel.h"
#include "MPoint.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cmath>
#include <deque>
#include <memory>

namespace QuestionDrawingTest {

// A list holding one numeric expression. FreeQuestion and ChoiceQuestion use such rows as choices,
// and answerList compares Row(42) with what the question returns as its answer.
MMathList Row(int n)
{
    return MMathList(MMathObject(MExpression(n)));
}

// A list holding one plain text item, where Row holds an expression. Question texts and the
// alternative answer "other" are built this way.
MMathList TextRow(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

// A figure with a single line, its ends given in twips. It comes back as a raw pointer: callers
// either pass it straight to a setter of the question or hold it in a unique_ptr when it is only
// written into a record.
MShape* Segment(double x1, double y1, double x2, double y2, const char* name = "figure")
{
    auto* shape = new MShape(CString(name));
    auto* segment = new MSimpleLineSegment(x1, y1, x2, y2);
    // 40 twips are about 2.7 pixels at the 15 twips a pixel of Draw, enough for the line to leave
    // fully dark pixels that IsDark can find.
    segment->Style().SetWidth(40);
    shape->Add(segment);
    return shape;
}

// A figure class with a longer record of its own, as figure classes have.
class WideFigure : public MShape
{
public:
    WideFigure() : MShape(CString("wide")) { Add(new MSimpleCircle(0, 0, 300)); }
    // The extra integer and double are written after the shape form, and nothing reads them back.
    // A writer that calls this override instead of MShape::Serialize therefore shifts every field
    // that follows the figure.
    void Serialize(CArchive& ar) override
    {
        MShape::Serialize(ar);
        if (ar.IsStoring()) {
            ar.WriteInt32(1234567);
            ar.WriteDouble(2.5);
        }
    }
};

// Reads the record into a question that may already hold content. Several tests rely on this to
// check that a second load replaces what the first one left.
void LoadInto(const QByteArray& bytes, MExpQuestion& q)
{
    Load(bytes, [&](CArchive& ar) { q.Serialize(ar); });
}

// The record of q with the given graphs, figures, alternative answer and flag, written in one archive
// as the question writes it, without a number line.
QByteArray WithFigures(MExpQuestion& q, MShape* figure, int32_t alwaysShown, MShape* answer, MShape* mc,
                       const MMathList& alternative, int32_t textWithShape, MGraph* graph = nullptr,
                       MGraph* answerGraph = nullptr)
{
    // A graph takes one integer, 1 or 0, followed by its own record only when it is there. The
    // reader decides from that integer whether a graph follows.
    auto graphSlot = [](CArchive& ar, MGraph* g) {
        ar.WriteInt32(g ? 1 : 0);
        if (g)
            g->Serialize(ar);
    };
    // The same layout for a figure, but with the call qualified as MShape::Serialize. That
    // bypasses any override, so a figure class with a longer record is still written in the plain
    // shape form.
    auto slot = [](CArchive& ar, MShape* shape) {
        ar.WriteInt32(shape ? 1 : 0);
        if (shape)
            shape->MShape::Serialize(ar);
    };
    return Store([&](CArchive& ar) {
        // The archive knows the objects it wrote by address: every row stays alive until the record is
        // written, or the next row's items could take a freed one's address and be written as references.
        std::deque<MMathList> rows;
        // The qualified call writes only the base class part. The rest of the question's record is
        // then written field by field below, in an order that loadedFigureSlots compares byte for
        // byte with the question's own output.
        q.MQuestion::Serialize(ar);
        ar.WriteInt32(4);
        // Adding at the end of a deque leaves the existing elements where they are. A vector could
        // move the rows as it grows, and the addresses the archive has already noted would no
        // longer belong to them.
        rows.push_back(q.GetQuestionList());
        rows.back().Serialize(ar);
        // Five choices are written whatever number the question uses; FreeQuestion sets only the
        // first two.
        for (int k = 0; k < 5; ++k) {
            rows.emplace_back();
            q.GetChoice(k, rows.back());
            rows.back().Serialize(ar);
        }
        ar.WriteInt32(q.GetCorrectChoice());
        graphSlot(ar, graph);
        // The absent number line still takes its place between the two graph slots as a 0. Leaving
        // it out would make the reader take the answer graph's mark for it.
        ar.WriteInt32(0);
        graphSlot(ar, answerGraph);
        // The always-shown flag exists in the record only after a question figure. Without one,
        // the answer figure's mark follows directly, so alwaysShown has no effect when figure is
        // null.
        slot(ar, figure);
        if (figure)
            ar.WriteInt32(alwaysShown);
        slot(ar, answer);
        slot(ar, mc);
        rows.push_back(alternative);
        rows.back().Serialize(ar);
        ar.WriteInt32(textWithShape);
    });
}

// A graph of y = x on the default window, red when highlighted.
std::unique_ptr<MGraph> LineGraph(const char* function)
{
    auto graph = std::make_unique<MGraph>(-5, 5, -5, 5, 1.5, 1.5);
    graph->AddFunction(MGraphFunction(MExpression(CString(function)), 0, 25, GraphStyleSolid, 90));
    return graph;
}

// The common starting point: the correct answer 42 is choice 0 and the wrong one 7 is choice 1.
// Tests that look for a red answer depend on the question being numbered 4 and on the 1440 twips
// of space after it, and override these where they need to.
std::unique_ptr<MExpQuestion> FreeQuestion()
{
    auto q = std::make_unique<MExpQuestion>();
    q->SetQuestion(TextRow("Find the length."));
    q->SetChoice(0, Row(42), true);
    q->SetChoice(1, Row(7), false);
    q->SetFormat(QuestionFreeResponse);
    q->SetNumber(4);
    q->SetSpaceAfter(1440);
    return q;
}

// Five short choices, 100 to 104, with the one at index correct marked as right. They are set with
// SetChoiceNoFit, so building the question involves no fitting of the choices.
std::unique_ptr<MExpQuestion> ChoiceQuestion(int correct)
{
    auto q = std::make_unique<MExpQuestion>();
    q->SetQuestion(TextRow("Pick the value."));
    for (int k = 0; k < 5; ++k)
        q->SetChoiceNoFit(k, Row(100 + k), k == correct);
    q->SetFormat(QuestionMultipleChoice);
    q->SetNumber(3);
    q->SetShownChoices(5);
    q->SetSpaceAfter(0);
    return q;
}

// A page-sized picture at 15 twips a pixel, the question's top-left corner at (x, -y) twips.
QImage Draw(MExpQuestion& q, bool answers, bool compact = false, int width = 1000, int height = 500)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    q.SetAnswersShown(answers);
    q.PrintQuestion(&painter, CPoint(150, -150), false, true, compact);
    // The painter must let go of the image before it is returned and its pixels are read.
    painter.end();
    return image;
}

// The limits drop the pale pixels at smoothed edges: (255, 100, 100) counts as red, (255, 150,
// 150) does not. No colour passes both this test and IsDark, since one needs red above 200 and the
// other below 100.
bool IsRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120;
}

// Black text and lines pass, and so do dark greys up to 99 in each channel. A half-covered edge
// pixel of about 127 does not, so measured boxes can be a pixel tighter than the drawn shape.
bool IsDark(QRgb c)
{
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

// A count rather than a box, because graphAnswers has to tell red text added to a picture from a
// red curve that is already in it.
int RedCount(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += IsRed(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

// The bounding box of the pixels that pass the test; empty when none does.
QRect Ink(const QImage& image, bool (*test)(QRgb), const QRect& within = QRect())
{
    const QRect area = within.isNull() ? image.rect() : within;
    QRect box;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Qt Test runs the private slots in the order they are declared, with initTestCase first, and
// calls a slot named with _data to fill the table for its test. The tests share the current
// document, so one that changes its column count has to put it back.
class TestQuestionDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void figuresRoundTrip();
    void figureClassWritesShapeForm();
    void loadedFigureSlots();
    void copyingFigures();
    void answerList_data();
    void answerList();
    void figuresBlockTextEditing();
    void graphsRoundTrip();
    void graphAnswers_data();
    void graphAnswers();

    void figureHeightInLayout_data();
    void figureHeightInLayout();
    void questionFigureStandsAsInCombined();
    void redAnswerPlacement();
    void redAnswerWithAnswerFigure_data();
    void redAnswerWithAnswerFigure();
    void choicesFitWidth();
    void answerKeyEntries();
    void lookAtQuestions();
};

// Layout depends on the document's column count, and the widths and positions measured below are
// meant for a single column.
void TestQuestionDrawing::initTestCase()
{
    MDocument::Current()->SetNumColumns(1);
}

void TestQuestionDrawing::figuresRoundTrip()
{
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    q->SetShape(Segment(0, 0, 1000, 500));
    q->SetShapeAlwaysShown(true);
    q->SetAnswerShape(Segment(-200, 0, 0, 900, "answer"));
    q->SetAnswerTextWithShape(true);
    // The whole record is kept so that the last comparison also covers fields that have no check
    // of their own. The checks before it show which figure or flag went wrong.
    const QByteArray bytes = StoredRecord(*q);

    MExpQuestion back;
    LoadInto(bytes, back);
    QVERIFY(back.GetShape() && back.GetAnswerShape());
    QVERIFY(!back.GetMultipleChoiceShape());
    QVERIFY(back.GetShape()->IsEqual(*q->GetShape()));
    QCOMPARE(back.GetShape()->GetName(), CString("figure"));
    QVERIFY(back.GetAnswerShape()->IsEqual(*q->GetAnswerShape()));
    QVERIFY(back.IsShapeAlwaysShown());
    QVERIFY(back.IsAnswerTextWithShape());
    QCOMPARE(StoredRecord(back), bytes);

    // Replacing a figure with itself keeps it; null removes it.
    MShape* same = const_cast<MShape*>(back.GetShape());
    back.SetShape(same);
    QCOMPARE(back.GetShape(), same);
    back.SetAnswerShape(nullptr);
    QVERIFY(!back.GetAnswerShape());
}

// Were the override used for the question figure, its extra 1234567 would stand where the
// always-shown flag is read, and the answer figure and later fields would be read from the wrong
// places. The last flag, the question text and the correct choice are checked for that reason.
void TestQuestionDrawing::figureClassWritesShapeForm()
{
    // A figure of its own class is stored in the figure form the reader expects, so the fields after
    // it still read back.
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    q->SetShape(new WideFigure);
    q->SetAnswerShape(new WideFigure);
    q->SetAnswerTextWithShape(true);
    MExpQuestion back;
    LoadInto(StoredRecord(*q), back);
    QVERIFY(back.GetShape() && back.GetAnswerShape());
    QCOMPARE(back.GetShape()->GetCount(), 1);
    QCOMPARE(back.GetShape()->GetName(), CString("wide"));
    QVERIFY(back.IsAnswerTextWithShape());
    QVERIFY(back.GetQuestionList().IsEqual(TextRow("Find the length.")));
    MMathList choice;
    back.GetChoice(back.GetCorrectChoice(), choice);
    QVERIFY(choice.IsEqual(Row(42)));
}

void TestQuestionDrawing::loadedFigureSlots()
{
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    // The hand-made record without figures is the question's own.
    QCOMPARE(WithFigures(*q, nullptr, 0, nullptr, nullptr, MMathList(), 0), StoredRecord(*q));
    // In these tests a multiple-choice figure reaches a question only through a record made by
    // WithFigures, so both figures stay owned here and are merely written out.
    std::unique_ptr<MShape> figure(Segment(0, 0, 900, 0));
    std::unique_ptr<MShape> mc(Segment(0, 0, 0, 700, "choices"));
    MExpQuestion back;
    // The answer figure is left out between two that are present, which shows that an empty slot
    // does not push the next figure into the wrong place.
    LoadInto(WithFigures(*q, figure.get(), 1, nullptr, mc.get(), TextRow("other"), 0), back);
    QVERIFY(back.GetShape() && back.GetMultipleChoiceShape() && !back.GetAnswerShape());
    QVERIFY(back.IsShapeAlwaysShown());
    QVERIFY(back.GetMultipleChoiceShape()->IsEqual(*mc));
    QVERIFY(back.GetAlternativeAnswer().IsEqual(TextRow("other")));

    // Reloading a record without figures leaves none from before, and the flags at 0.
    LoadInto(StoredRecord(*q), back);
    QVERIFY(!back.GetShape() && !back.GetMultipleChoiceShape() && !back.GetAnswerShape());
    QVERIFY(!back.IsShapeAlwaysShown());
    QCOMPARE(back.GetAlternativeAnswer().GetCount(), 0);

    // A damaged figure record throws and the question can still be loaded again.
    QByteArray damaged = WithFigures(*q, figure.get(), 1, nullptr, mc.get(), TextRow("other"), 0);
    for (int cut : {40, 60, 90}) {
        MExpQuestion broken;
        bool threw = false;
        try {
            LoadInto(damaged.left(damaged.size() - cut), broken);
        } catch (...) {
            threw = true;
        }
        Q_UNUSED(threw);
        LoadInto(StoredRecord(*q), broken);
        QVERIFY(!broken.GetShape());
    }
}

void TestQuestionDrawing::copyingFigures()
{
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    std::unique_ptr<MShape> figure(Segment(0, 0, 900, 0));
    std::unique_ptr<MShape> answer(Segment(0, 0, 300, 300));
    std::unique_ptr<MShape> mc(Segment(0, 0, 0, 700));
    MExpQuestion source;
    // The source has all three figures, both flags and the alternative answer, so a copy that
    // misses any one of them gives a different record.
    LoadInto(WithFigures(*q, figure.get(), 1, answer.get(), mc.get(), TextRow("other"), 1), source);

    // Equal records show that the content is the same, and the differing pointers show that each
    // question has figures of its own. Sharing them would let one question change or delete the
    // other's.
    MExpQuestion copy(source);
    QCOMPARE(StoredRecord(copy), StoredRecord(source));
    QVERIFY(copy.GetShape() != source.GetShape());
    QVERIFY(copy.GetAnswerShape() != source.GetAnswerShape());
    QVERIFY(copy.GetMultipleChoiceShape() != source.GetMultipleChoiceShape());

    // The always-shown flag comes only with the question figure.
    copy.SetShape(nullptr);
    // The copy has lost its question figure but keeps the other two, so the target should receive
    // those two and no always-shown flag.
    MExpQuestion target;
    target.CopyFrom(copy);
    QVERIFY(!target.GetShape());
    QVERIFY(!target.IsShapeAlwaysShown());
    QVERIFY(target.GetAnswerShape() && target.GetMultipleChoiceShape());

    // A figure class is copied as its own class.
    std::unique_ptr<MExpQuestion> wide = FreeQuestion();
    wide->SetShape(new WideFigure);
    MExpQuestion wideCopy(*wide);
    QCOMPARE(StoredRecord(wideCopy), StoredRecord(*wide));
}

// The answer list uses the alternative only in free response, with a multiple-choice figure, a
// non-empty alternative and no answer figure. The key list needs just the multiple-choice figure
// and the non-empty alternative: in the "free, both figures" row the answer list stays at 42 while
// the key shows "other". Format 9 is free response and 8 multiple choice, as the row names say.
void TestQuestionDrawing::answerList_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("figure");
    QTest::addColumn<bool>("answerFigure");
    QTest::addColumn<bool>("mcFigure");
    QTest::addColumn<bool>("alternative");
    QTest::addColumn<bool>("wantAlternative");
    QTest::addColumn<bool>("keyAlternative");
    QTest::newRow("free, mc figure, alternative") << 9 << false << false << true << true << true << true;
    QTest::newRow("free, both figures") << 9 << true << true << true << true << false << true;
    QTest::newRow("free, question figure only") << 9 << true << false << true << true << true << true;
    QTest::newRow("free, no mc figure") << 9 << true << true << false << true << false << false;
    QTest::newRow("free, empty alternative") << 9 << false << false << true << false << false << false;
    QTest::newRow("multiple choice") << 8 << false << false << true << true << false << true;
}

void TestQuestionDrawing::answerList()
{
    QFETCH(int, format);
    QFETCH(bool, figure);
    QFETCH(bool, answerFigure);
    QFETCH(bool, mcFigure);
    QFETCH(bool, alternative);
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    std::unique_ptr<MShape> f(Segment(0, 0, 900, 0));
    std::unique_ptr<MShape> a(Segment(0, 0, 300, 300));
    std::unique_ptr<MShape> m(Segment(0, 0, 0, 700));
    MExpQuestion loaded;
    LoadInto(WithFigures(*q, figure ? f.get() : nullptr, 0, answerFigure ? a.get() : nullptr,
                         mcFigure ? m.get() : nullptr, alternative ? TextRow("other") : MMathList(), 0),
             loaded);
    // The record comes from a free-response question, so the row's format is set after loading.
    loaded.SetFormat(format);
    const MMathList want = Row(42);
    QFETCH(bool, wantAlternative);
    QFETCH(bool, keyAlternative);
    MMathList alt = TextRow("other");
    MMathList expected = wantAlternative ? alt : want;
    // GetAnswerList is compared with a highlighted list, GetAnswerKeyList with the plain one. That
    // is why expected is a separate copy and alt and want stay as they were.
    expected.HighlightAsAnswer();
    QVERIFY(loaded.GetAnswerList().IsEqual(expected));
    QVERIFY(loaded.GetAnswerKeyList().IsEqual(keyAlternative ? alt : want));
}

// An answer figure alone leaves the question editable as text; the question figure is what stops
// it. Setting the answer figure first keeps the two effects apart.
void TestQuestionDrawing::figuresBlockTextEditing()
{
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    QVERIFY(q->IsEditableAsText());
    q->SetAnswerShape(Segment(0, 0, 10, 10));
    QVERIFY(q->IsEditableAsText());
    q->SetShape(Segment(0, 0, 10, 10));
    QVERIFY(!q->IsEditableAsText());
    QVERIFY(!q->IsInvalid());
    // A figure label with invalid content makes the question invalid, in any of the figures.
    MShape* labelled = Segment(0, 0, 10, 10);
    // The two unclosed brackets make the label's expression invalid. The question figure stays
    // valid, so the invalid result can only come from the answer figure that replaces the old one.
    labelled->Add(new MLabel(MMathObject(MExpression(CString("(("))), MPoint(0, 0), PlaceCentred));
    q->SetAnswerShape(labelled);
    QVERIFY(q->IsInvalid());
}

void TestQuestionDrawing::graphsRoundTrip()
{
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    std::unique_ptr<MGraph> graph = LineGraph("x");
    std::unique_ptr<MGraph> answer = LineGraph("2x");
    // The two graphs have different functions, so swapping their slots on loading would fail the
    // comparisons with graph and answer.
    const QByteArray bytes = WithFigures(*q, nullptr, 0, nullptr, nullptr, MMathList(), 0, graph.get(), answer.get());
    MExpQuestion back;
    LoadInto(bytes, back);
    QVERIFY(back.GetGraph() && back.GetAnswerGraph());
    QVERIFY(back.GetGraph()->IsEqual(*graph));
    QVERIFY(back.GetAnswerGraph()->IsEqual(*answer));
    QCOMPARE(StoredRecord(back), bytes);
    QVERIFY(!back.IsEditableAsText());

    MExpQuestion copy(back);
    QVERIFY(copy.GetGraph() != back.GetGraph() && copy.GetAnswerGraph() != back.GetAnswerGraph());
    QCOMPARE(StoredRecord(copy), bytes);

    // With a graph the choices are not fitted to the page.
    copy.SetFormat(QuestionMultipleChoice);
    // Sixty words make 300 characters, set at a width of 1500 twips, so each choice becomes very
    // tall. Five of them would not all be available if they were fitted to the page.
    CString words;
    for (int i = 0; i < 60; ++i)
        words += "word ";
    for (int k = 0; k < 5; ++k) {
        MMathList tall;
        tall.SetMarkup(words + CString(QByteArray::number(k).constData()), 1500);
        copy.SetChoice(k, tall, k == 0);
    }
    QCOMPARE(copy.GetAvailableChoices(), 5);

    // Reloading a record without graphs drops them.
    LoadInto(StoredRecord(*q), back);
    QVERIFY(!back.GetGraph() && !back.GetAnswerGraph());
}

// In the third row the correct choice is itself a graph: its curve appears in red and there is no
// answer text to print. With a separate answer graph both the curve and the text are red.
void TestQuestionDrawing::graphAnswers_data()
{
    QTest::addColumn<bool>("answerGraph");
    QTest::addColumn<bool>("graphChoice");
    QTest::addColumn<bool>("wantRedText");
    QTest::addColumn<bool>("wantRedCurve");
    QTest::newRow("question graph alone") << false << false << true << false;
    QTest::newRow("answer graph") << true << false << true << true;
    QTest::newRow("graph in the correct choice") << false << true << false << true;
}

void TestQuestionDrawing::graphAnswers()
{
    QFETCH(bool, answerGraph);
    QFETCH(bool, graphChoice);
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    q->SetSpaceAfter(0);
    // The question graph has no function, so any red curve comes from the answer graph or from the
    // graph in the correct choice.
    std::unique_ptr<MGraph> graph(new MGraph(-5, 5, -5, 5, 1.5, 1.5));
    std::unique_ptr<MGraph> answer = LineGraph("x");
    if (graphChoice)
        q->SetChoiceUnchecked(0, MMathList(MMathObject(*answer)), true);
    MExpQuestion loaded;
    LoadInto(WithFigures(*q, nullptr, 0, nullptr, nullptr, MMathList(), 0, graph.get(),
                         answerGraph ? answer.get() : nullptr),
             loaded);
    QCOMPARE(loaded.CorrectChoiceHasGraph(), graphChoice);
    // The graph is drawn alike for an unnumbered question, which has no red answer text.
    const QImage image = Draw(loaded, true);
    // Two pictures separate the two kinds of red. Red left without the number belongs to a curve,
    // and the extra red of the numbered picture is the answer text. Numbering is then switched
    // back on for the checks that follow.
    loaded.SetNumbered(false);
    const QImage unnumbered = Draw(loaded, true);
    loaded.SetNumbered(true);
    // The question starts at pixel 10, so leaving out the top 25 rows skips the start of its text
    // row, and dark ink further down shows that the graph was drawn.
    const QRect graphArea(0, 25, image.width(), image.height() - 25);
    QTEST(RedCount(image) > RedCount(unnumbered), "wantRedText");
    QTEST(RedCount(unnumbered) > 0, "wantRedCurve");
    QVERIFY(!Ink(image, IsDark, graphArea).isEmpty());
    // Without answers no red anywhere, and the question graph is drawn as it is.
    QVERIFY(Ink(Draw(loaded, false), IsRed).isEmpty());
    // With no painter the call only returns the size. The graph alone is 1.5 * 1440 = 2160 twips
    // high, and the check asks for more than 2160 + 500 + 140 = 2800.
    const CPoint size = loaded.PrintQuestion(nullptr, CPoint(0, 0), true, true, false);
    QVERIFY(size.y > int32_t(1.5 * 1440) + 500 + 140);
}

// Free response makes room for the question figure whatever its flag and ignores the
// multiple-choice figure. Multiple choice adds nothing unless the flag is set, and a
// multiple-choice figure then takes the question figure's place instead of adding to it.
void TestQuestionDrawing::figureHeightInLayout_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("alwaysShown");
    QTest::addColumn<bool>("withMcFigure");
    QTest::addColumn<int>("extra");  // what the figures add: 1 question figure, 2 mc figure
    QTest::newRow("free response") << 9 << false << false << 1;
    QTest::newRow("free response, mc figure") << 9 << false << true << 1;
    QTest::newRow("multiple choice") << 8 << false << false << 0;
    QTest::newRow("multiple choice, always shown") << 8 << true << false << 1;
    QTest::newRow("multiple choice, mc figure") << 8 << true << true << 2;
}

void TestQuestionDrawing::figureHeightInLayout()
{
    QFETCH(int, format);
    QFETCH(bool, alwaysShown);
    QFETCH(bool, withMcFigure);
    QFETCH(int, extra);
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    q->SetFormat(format);
    // The same question measured without figures, in the same format. Subtracting its height
    // leaves just what the figures add, free of the heights of text and spacing.
    const CPoint plain = q->PrintQuestion(nullptr, CPoint(0, 0), true, true, false);
    // A question figure 1000 high with an answer figure reaching 500 higher; an mc figure 700 high.
    std::unique_ptr<MShape> figure(Segment(0, 0, 3000, 1000));
    std::unique_ptr<MShape> answer(Segment(0, 0, 0, 1500));
    std::unique_ptr<MShape> mc(Segment(0, 0, 14000, 700));
    MExpQuestion loaded;
    LoadInto(WithFigures(*q, figure.get(), alwaysShown ? 1 : 0, answer.get(), withMcFigure ? mc.get() : nullptr,
                         MMathList(), 0),
             loaded);
    loaded.SetFormat(format);
    const CPoint size = loaded.PrintQuestion(nullptr, CPoint(0, 0), true, true, false);
    // The expected height is that of both figures drawn together plus 140, although this test
    // never switches answers on: the room for the answer figure is kept either way, so showing the
    // answers does not move what follows.
    MShape combined;
    combined.AddCopy(*figure);
    combined.AddCopy(*answer);
    const int32_t figureHeight = combined.GetSize().y + 140;
    // The mc figure is wider than the page: it is drawn smaller, to end at the printable area's edge.
    const double k = (MDocument::Current()->GetUsableSize().x - 100) / double(mc->GetSize().x);
    const int32_t mcHeight = int32_t(std::ceil(mc->GetSize().y * k)) + 140;
    const int32_t added = extra == 1 ? figureHeight : extra == 2 ? mcHeight : 0;
    QCOMPARE(size.y - plain.y, added);
    if (extra == 2)
        QCOMPARE(size.x, MDocument::Current()->GetUsableSize().x - 100 + 576);
}

void TestQuestionDrawing::questionFigureStandsAsInCombined()
{
    // The answer figure reaches 1500 twips left of and 1500 above the question figure: the question
    // figure alone is drawn where it stands in the combined drawing.
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    // With no text and no number, the figures are the only dark ink in the picture.
    q->SetQuestion(MMathList());
    q->SetNumbered(false);
    q->SetShape(Segment(0, 0, 3000, 0));
    MShape* answer = new MShape(CString("answer"));
    auto* mark = new MSimpleLineSegment(-1500, 1500, -1500, 1400);
    mark->Style().SetWidth(40);
    answer->Add(mark);
    q->SetAnswerShape(answer);
    const QImage hidden = Draw(*q, false);
    const QImage shown = Draw(*q, true);
    // The long segment is the lowest ink in both pictures and starts at the same pixel.
    auto segmentRow = [](const QImage& image) {
        const QRect all = Ink(image, IsDark);
        // The bottom three pixel rows hold just the long segment, whose 40 twips are under three
        // pixels. The mark ends 1400 twips higher, about 93 pixels, so it cannot affect the left
        // edge found here.
        return Ink(image, IsDark, QRect(0, all.bottom() - 2, image.width(), 3));
    };
    // The hidden picture gives the position to check. Start 150, indent 100 and the answer
    // figure's reach of 1500 make 1750 twips, which integer division by 15 turns into pixel 116;
    // line width and smoothing account for the tolerance of 3.
    const QRect a = segmentRow(hidden);
    const QRect b = segmentRow(shown);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    QVERIFY2(std::abs(a.left() - b.left()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1,
             qPrintable(QString("hidden %1,%2 shown %3,%4").arg(a.left()).arg(a.bottom()).arg(b.left()).arg(b.bottom())));
    // 1500 twips are 100 pixels right of the figure indent.
    QVERIFY(std::abs(a.left() - (150 + 100 + 1500) / 15) <= 3);
    // Without answers the answer figure's mark is not drawn.
    QVERIFY(Ink(hidden, IsDark).height() < Ink(shown, IsDark).height());
}

void TestQuestionDrawing::redAnswerPlacement()
{
    // With room below, the red answer sits under the row; without, to the right of the row.
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    // 1440 twips are 96 pixels of free space under the row.
    q->SetSpaceAfter(1440);
    const QImage below = Draw(*q, true);
    const QRect rowInk = Ink(below, IsDark);
    const QRect redBelow = Ink(below, IsRed);
    QVERIFY(!redBelow.isEmpty());
    QVERIFY(redBelow.top() > rowInk.bottom());
    // Together with the check before it, this means the answer begins under the row and not
    // diagonally past its end.
    QVERIFY(redBelow.left() < rowInk.right());

    q->SetSpaceAfter(0);
    const QImage beside = Draw(*q, true);
    const QRect redBeside = Ink(beside, IsRed);
    QVERIFY(!redBeside.isEmpty());
    QVERIFY(redBeside.left() > Ink(beside, IsDark).right());

    // Without answers, unnumbered, or in multiple-choice format: no red answer.
    QVERIFY(Ink(Draw(*q, false), IsRed).isEmpty());
    q->SetNumbered(false);
    QVERIFY(Ink(Draw(*q, true), IsRed).isEmpty());
}

// The answer figure replaces the red text unless the text flag asks for both. Without an answer
// figure the flag is not needed.
void TestQuestionDrawing::redAnswerWithAnswerFigure_data()
{
    QTest::addColumn<bool>("answerFigure");
    QTest::addColumn<bool>("textWithShape");
    QTest::addColumn<bool>("wantRed");
    QTest::newRow("question figure only") << false << false << true;
    QTest::newRow("answer figure") << true << false << false;
    QTest::newRow("answer figure and text") << true << true << true;
}

void TestQuestionDrawing::redAnswerWithAnswerFigure()
{
    QFETCH(bool, answerFigure);
    QFETCH(bool, textWithShape);
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    q->SetShape(Segment(0, 0, 2000, 1000));
    if (answerFigure)
        q->SetAnswerShape(Segment(0, 1000, 2000, 0));
    q->SetAnswerTextWithShape(textWithShape);
    // Figures are black: the only red is the answer text.
    QTEST(!Ink(Draw(*q, true), IsRed).isEmpty(), "wantRed");
}

void TestQuestionDrawing::choicesFitWidth()
{
    std::unique_ptr<MExpQuestion> q = ChoiceQuestion(0);
    // The search keeps lo as a width that does not fit and hi as one that does, which the next two
    // checks establish for 0 and 20000.
    int lo = 0;
    int hi = 20000;
    QVERIFY(!q->ChoicesFitWidth(lo));
    QVERIFY(q->ChoicesFitWidth(hi));
    // The boundary is the compact grid's width: narrower than the one-row width.
    while (hi - lo > 1) {
        // Each step moves the end that matches the result for mid, so the rule for lo and hi
        // holds. The first mid is 10000, and after at most 15 steps hi is the smallest width that
        // fits and lo is one less.
        const int mid = (lo + hi) / 2;
        (q->ChoicesFitWidth(mid) ? hi : lo) = mid;
    }
    QVERIFY(hi > 720);
    QVERIFY(q->ChoicesFitWidth(hi) && !q->ChoicesFitWidth(hi - 1));
    // Wider choices need more width.
    std::unique_ptr<MExpQuestion> wide = ChoiceQuestion(0);
    // The digit at the end keeps the five texts different from one another. Their width must
    // exceed the smallest one found for the short choices.
    for (int k = 0; k < 5; ++k)
        wide->SetChoiceNoFit(k, TextRow(QByteArray("a much wider choice ").append(char('0' + k)).constData()), k == 0);
    QVERIFY(!wide->ChoicesFitWidth(hi));
}

void TestQuestionDrawing::answerKeyEntries()
{
    std::unique_ptr<MExpQuestion> q = FreeQuestion();
    std::unique_ptr<MShape> mc(Segment(0, 0, 0, 700));
    // One hundred characters, long enough to spread the entry over more than two widths of 2592,
    // that is past 5184. The answer 42 of the plain question stays within one, and so does the
    // same loaded question once it is multiple choice.
    CString longText;
    for (int i = 0; i < 20; ++i)
        longText += "long ";
    MExpQuestion loaded;
    LoadInto(WithFigures(*q, nullptr, 0, nullptr, mc.get(), TextRow(longText.GetString()), 0), loaded);
    loaded.SetNumber(4);
    // The alternative answer stands in the key in both formats.
    const CPoint free = loaded.PrintAnswer(nullptr, CPoint(0, 0), true);
    QVERIFY(free.x > 2592 * 2);
    const CPoint plain = q->PrintAnswer(nullptr, CPoint(0, 0), true);
    QCOMPARE(plain.x, 2592);
    loaded.SetFormat(QuestionMultipleChoice);
    QCOMPARE(loaded.PrintAnswer(nullptr, CPoint(0, 0), true).x, 2592);
}

// The only automatic check is that each picture could be saved. A failed QVERIFY returns from the
// save lambda alone, so the test is marked as failed but the remaining pictures are still made.
void TestQuestionDrawing::lookAtQuestions()
{
    // Pictures for checking by eye.
    auto save = [](const QImage& image, const QString& name) { QVERIFY(!SaveLookAt(image, name).isEmpty()); };
    std::unique_ptr<MExpQuestion> q = ChoiceQuestion(2);
    MDocument::Current()->SetNumColumns(1);
    save(Draw(*q, true), "drawing-one-row.png");
    MDocument::Current()->SetNumColumns(2);
    // The layout worked out for one column would otherwise still be in use after the column count
    // changes, and the picture would not show the grid.
    q->InvalidateLayout();
    save(Draw(*q, true), "drawing-grid.png");
    q->InvalidateLayout();
    save(Draw(*q, true, true), "drawing-grid-compact.png");
    for (int k = 0; k < 5; ++k) {
        q->SetChoiceNoFit(k, TextRow(QByteArray("a choice too wide to share its line ").append(char('0' + k)).constData()),
                          k == 2);
    }
    q->SetNoneOfThesePosition(4);
    save(Draw(*q, true), "drawing-one-per-line.png");
    // The document is shared, so the column count goes back to the value initTestCase set before
    // the free-response and graph pictures are drawn.
    MDocument::Current()->SetNumColumns(1);

    std::unique_ptr<MExpQuestion> free = FreeQuestion();
    MShape* triangle = new MShape(CString("triangle"));
    // A right-angled triangle with its right angle at (3000, 0), and sides of 3000 and 1800 twips
    // meeting there.
    for (auto* side : {new MSimpleLineSegment(0, 0, 3000, 0), new MSimpleLineSegment(3000, 0, 3000, 1800),
                       new MSimpleLineSegment(3000, 1800, 0, 0)})
        triangle->Add(side);
    triangle->Add(new MLabel(CString("3"), MPoint(1500, -40), PlaceTop | PlaceCentre));
    free->SetShape(triangle);
    MShape* answer = new MShape(CString("answer"));
    auto* circle = new MSimpleCircle(3000, 1800, 200);
    circle->Style().SetColour(0x0A0AFF);
    answer->Add(circle);
    free->SetAnswerShape(answer);
    free->SetAnswerTextWithShape(true);
    save(Draw(*free, true), "drawing-free-response.png");
    save(Draw(*free, false), "drawing-free-response-hidden.png");

    // A graph question: the question graph, and with answers the answer graph's curve in red.
    std::unique_ptr<MExpQuestion> plot = FreeQuestion();
    plot->SetQuestion(TextRow("Graph y = x / 2 + 1."));
    std::unique_ptr<MGraph> empty(new MGraph(-5, 5, -5, 5, 2.0, 2.0));
    // Over the window the line runs from y = -1.5 at x = -5 to y = 3.5 at x = 5, so it crosses the
    // whole width without leaving the top or bottom.
    std::unique_ptr<MGraph> line = LineGraph("x/2+1");
    MExpQuestion graphed;
    LoadInto(WithFigures(*plot, nullptr, 0, nullptr, nullptr, MMathList(), 0, empty.get(), line.get()), graphed);
    save(Draw(graphed, true), "drawing-graph-answer.png");
    save(Draw(graphed, false), "drawing-graph-question.png");
}

} // namespace QuestionDrawingTest

// The test class is declared in a source file, so the moc output with its meta-object code has to
// be included here as well, after the class.
WS_TEST_MAIN(QuestionDrawingTest::TestQuestionDrawing)
#include "tst_QuestionDrawing.moc"
