// The answer sheet's entry of a custom question whose answer goes on its graph: the number, the figure
// with the answer drawn on it exactly as answers in place draw it, and the answer text below it when
// there is one. Answer graphs with nothing to draw leave the plane alone; multiple-choice questions and
// questions with no answer keep the entry they had.
#include "HeadingRecorder.h"
#include "PageInkChecks.h"
#include "TestMain.h"

#include "MCustomQuestionGenerator.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MShape.h"
#include "MUserGraphElement.h"
#include "PainterUtilities.h"
#include "ProgramInfo.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>

namespace CustomAnswerKeyTest {

using PageInkChecks::kTolerance;

enum class Graph { None, AnswerOnGraph };

QVector<InkItemBox> ItemsOf(const QVector<InkItemBox>& items, const QString& kind)
{
    QVector<InkItemBox> found;
    for (const InkItemBox& item : items) {
        if (item.kind == kind)
            found << item;
    }
    return found;
}

InkItemBox Union(const QVector<InkItemBox>& items)
{
    InkItemBox all = items.value(0);
    for (const InkItemBox& item : items) {
        all.left = std::min(all.left, item.left);
        all.right = std::max(all.right, item.right);
        all.top = std::max(all.top, item.top);
        all.bottom = std::min(all.bottom, item.bottom);
    }
    return all;
}

// The items of one page as printing draws it.
QVector<InkItemBox> PageItems(MDocument& doc, int page)
{
    InkRecordingDevice device;
    QPainter painter(&device);
    PreparePainter(&painter, 0, 1.0);
    doc.PaintPage(&painter, page, false, true, nullptr, false);
    painter.end();
    return device.Items();
}

// What the page paints inside the box, two twips a pixel, the box's top-left corner a few pixels in from
// the picture's: two drawings of one figure at whole twips give the same picture.
QImage PictureOf(MDocument& doc, int page, const InkItemBox& box)
{
    constexpr int margin = 4;
    const int32_t left = int32_t(std::floor(box.left));
    const int32_t top = int32_t(std::ceil(box.top));
    QImage image(int(std::ceil(box.right - left)) / 2 + 2 * margin, int(std::ceil(top - box.bottom)) / 2 + 2 * margin,
                 QImage::Format_ARGB32);
    image.setDotsPerMeterX(28346);
    image.setDotsPerMeterY(28346);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Exactly half a pixel a twip, whatever the picture's stored resolution rounds to.
    PreparePainter(&painter, 0, 720.0 / image.logicalDpiX());
    painter.translate(2 * margin - left, -2 * margin - top);
    doc.PaintPage(&painter, page, false, true, nullptr, false);
    painter.end();
    return image;
}

class TestCustomAnswerKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { ProgramInfo::SetCurrent(nullptr); }
    void init();
    void cleanup();

    void figureOnTheAnswerSheet_data();
    void figureOnTheAnswerSheet();
    void wideFigureStaysInsideTheMargins();
    void otherEntriesKeepTheirs_data();
    void otherEntriesKeepTheirs();

private:
    // A worksheet of one custom question: the text, the answer text, the answer rows drawn on the graph
    // (with a graph whose answer goes on it), multiple choice with a choice A or free response.
    MExpQuestion* Worksheet(const QString& answerText, Graph graph, const QStringList& answerRows, bool multipleChoice,
                            double planeSize = 0);
    // The page the answer sheet starts on.
    int KeyPage();

    ProgramInfo m_info;
    MDocument* m_doc = nullptr;
};

void TestCustomAnswerKey::initTestCase()
{
    m_info.m_productName = "Fictional Sheets";
    m_info.m_productNameTr = "Fictional Sheets";
    ProgramInfo::SetCurrent(&m_info);
}

void TestCustomAnswerKey::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(11);
    m_doc = new MDocument;
    m_doc->Reset();
    MDocument::SetCurrent(m_doc);
    m_doc->Heading().m_title = "Parabolas";
}

void TestCustomAnswerKey::cleanup()
{
    MDocument::SetCurrent(nullptr);
    delete m_doc;
    m_doc = nullptr;
}

MExpQuestion* TestCustomAnswerKey::Worksheet(const QString& answerText, Graph graph, const QStringList& answerRows,
                                             bool multipleChoice, double planeSize)
{
    auto* set = new MCustomQuestionGenerator;
    MCustomQuestionRecord& r = set->Record();
    r.questionText = "Sketch the graph of [y = x^2 - 3] and mark its vertex.";
    r.answerText = CString(answerText);
    if (multipleChoice) {
        r.multipleChoice = 1;
        r.choiceAText = "[y = x^2 + 3]";
    }
    if (graph == Graph::AnswerOnGraph) {
        r.questionHasGraph = 1;
        r.questionGraph.ResetToDefaults();
        // "The answer to the question goes on the graph".
        r.questionGraph.partOfQuestion = 0;
        if (planeSize > 0)
            r.questionGraph.settings.SetPhysicalSize(planeSize, planeSize);
        for (int i = 0; i < answerRows.size(); ++i) {
            r.questionGraph.answerElements.EnsureCount(i + 1);
            r.questionGraph.answerElements.GetAt(i)->SetCommand(CString(answerRows.at(i)));
        }
    }
    set->AddQuestion(set->CreateQuestion());
    m_doc->AddSet(set);
    m_doc->RenumberQuestions();
    m_doc->SetAnswersRevealed(false);
    return dynamic_cast<MExpQuestion*>(set->GetQuestionAt(0));
}

int TestCustomAnswerKey::KeyPage()
{
    return int(std::ceil(m_doc->MeasurePageCount(false, false))) + 1;
}

void TestCustomAnswerKey::figureOnTheAnswerSheet_data()
{
    QTest::addColumn<QString>("answerText");
    QTest::addColumn<QStringList>("answerRows");
    QTest::addColumn<bool>("answerDrawn");
    QTest::newRow("answer on the graph, no text") << QString() << QStringList({"y = x^2 - 3", "(0, -3)"}) << true;
    QTest::newRow("answer on the graph and a text")
        << QString("vertex at [(0, -3)]") << QStringList({"y = x^2 - 3", "(0, -3)"}) << true;
    // Nothing to draw: the plane alone, and the entry still whole.
    QTest::newRow("empty answer list") << QString() << QStringList({"", ""}) << false;
    QTest::newRow("an answer row that does not read") << QString() << QStringList({"y = = )(", ""}) << false;
}

void TestCustomAnswerKey::figureOnTheAnswerSheet()
{
    QFETCH(QString, answerText);
    QFETCH(QStringList, answerRows);
    QFETCH(bool, answerDrawn);
    MExpQuestion* q = Worksheet(answerText, Graph::AnswerOnGraph, answerRows, false);
    QVERIFY(q && q->GetShape() && q->GetAnswerShape());
    QCOMPARE(q->GetFormat(), int(QuestionFreeResponse));

    // The answer sheet as "assignment and answers" prints it: one page, the entry on it.
    QCOMPARE(m_doc->PrintPageCount(0, false), 1);
    const int keyPage = KeyPage();
    const QVector<InkItemBox> key = PageItems(*m_doc, keyPage);
    const QVector<InkItemBox> keyFigures = ItemsOf(key, "figure");
    const QVector<InkItemBox> entries = ItemsOf(key, "answer entry");
    QCOMPARE(keyFigures.size(), 1);
    QCOMPARE(entries.size(), answerText.isEmpty() ? 1 : 2);
    const InkItemBox& figure = keyFigures.first();
    // The number beside the figure's top, the text under the figure.
    const InkItemBox& number = entries.first();
    QVERIFY(number.right < figure.left);
    QVERIFY(number.top <= figure.top + kTolerance && number.bottom > figure.bottom);
    if (!answerText.isEmpty()) {
        const InkItemBox& text = entries.at(1);
        QVERIFY(text.top < figure.bottom);
        QVERIFY(std::fabs(text.left - figure.left) < 200);
    }

    // Nothing past the margins or over anything else, on any page as printing draws it.
    const QStringList faults = PageInkChecks::PageInkFaults(*m_doc);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));

    // The same figure as answers in place draw it, pixel for pixel.
    m_doc->SetAnswersRevealed(true);
    const QVector<InkItemBox> inPlace = ItemsOf(PageItems(*m_doc, 1), "figure");
    QCOMPARE(inPlace.size(), 1);
    QVERIFY(std::fabs((inPlace.first().right - inPlace.first().left) - (figure.right - figure.left)) < 1e-6);
    QVERIFY(std::fabs((inPlace.first().top - inPlace.first().bottom) - (figure.top - figure.bottom)) < 1e-6);
    const QImage onKey = PictureOf(*m_doc, keyPage, figure);
    const QImage answered = PictureOf(*m_doc, 1, inPlace.first());
    m_doc->SetAnswersRevealed(false);
    const QImage blank = PictureOf(*m_doc, 1, ItemsOf(PageItems(*m_doc, 1), "figure").first());
    const QString tag = QString(QTest::currentDataTag()).replace(' ', '-').replace(',', "");
    if (onKey != answered) {
        SaveLookAt(onKey, QString("custom-key-%1-key.png").arg(tag));
        SaveLookAt(answered, QString("custom-key-%1-in-place.png").arg(tag));
    }
    QVERIFY(onKey == answered);
    // With the answer drawn the figure differs from the question's; without, it is the plane alone.
    QCOMPARE(onKey != blank, answerDrawn);

    // Measured as drawn, and the ink inside the entry's measured box down to its bottom.
    InkRecordingDevice device;
    QPainter painter(&device);
    PreparePainter(&painter, 0, 1.0);
    const CPoint pen(1000, -1000);
    const CPoint measured = q->PrintAnswerWithFigure(&painter, pen, true);
    const CPoint drawn = q->PrintAnswerWithFigure(&painter, pen, false);
    painter.end();
    QCOMPARE(drawn.x, measured.x);
    QCOMPARE(drawn.y, measured.y);
    QVector<InkItemBox> alone = device.Items();
    QCOMPARE(ItemsOf(alone, "figure").size(), 1);
    // The pixels the texts paint, the tick labels' among them.
    for (InkItemBox& item : alone)
        item = device.Tight(item);
    const InkItemBox ink = Union(alone);
    QVERIFY2(ink.left >= pen.x - kTolerance && ink.right <= pen.x + measured.x && ink.top <= pen.y + kTolerance,
             qPrintable(QString("ink %1..%2, top %3").arg(ink.left).arg(ink.right).arg(ink.top)));
    const double bottom = double(pen.y) - measured.y;
    QVERIFY2(std::fabs(ink.bottom - bottom) <= kTolerance,
             qPrintable(QString("ink bottom %1, measured bottom %2").arg(ink.bottom).arg(bottom)));

    // Saved and opened again (undo takes the same road), the key shows the same figure.
    const QByteArray saved = m_doc->StorePayload();
    m_doc->Reset();
    QVERIFY(m_doc->LoadPayload(saved, false));
    const QVector<InkItemBox> reopened = ItemsOf(PageItems(*m_doc, keyPage), "figure");
    QCOMPARE(reopened.size(), 1);
    QVERIFY(PictureOf(*m_doc, keyPage, reopened.first()) == onKey);
}

// A plane the user made wider than the page: answers in place draw it to the right margin, and the key
// draws it smaller still, so that it ends there beside the number.
void TestCustomAnswerKey::wideFigureStaysInsideTheMargins()
{
    MExpQuestion* q = Worksheet(QString("vertex at [(0, -3)]"), Graph::AnswerOnGraph, {"y = x^2 - 3"}, false, 20000);
    QVERIFY(q && q->GetShape() && q->GetShape()->GetSize().x > m_doc->GetUsableSize().x);
    const QStringList faults = PageInkChecks::PageInkFaults(*m_doc);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    QCOMPARE(ItemsOf(PageItems(*m_doc, KeyPage()), "figure").size(), 1);
}

void TestCustomAnswerKey::otherEntriesKeepTheirs_data()
{
    QTest::addColumn<QString>("answerText");
    QTest::addColumn<int>("graph");
    QTest::addColumn<bool>("multipleChoice");
    QTest::addColumn<QStringList>("entry"); // the texts drawn; %1 the correct letter
    QTest::newRow("multiple choice, answer on the graph")
        << QString("[y = x^2 - 3]") << int(Graph::AnswerOnGraph) << true << QStringList({"1)  %1"});
    QTest::newRow("multiple choice") << QString("[y = x^2 - 3]") << int(Graph::None) << true << QStringList({"1)  %1"});
    QTest::newRow("no text and no graph") << QString() << int(Graph::None) << false << QStringList({"1)  ", " "});
    QTest::newRow("a text and no graph") << QString("14") << int(Graph::None) << false << QStringList({"1)  ", "14"});
}

void TestCustomAnswerKey::otherEntriesKeepTheirs()
{
    QFETCH(QString, answerText);
    QFETCH(int, graph);
    QFETCH(bool, multipleChoice);
    QFETCH(QStringList, entry);
    MExpQuestion* q = Worksheet(answerText, Graph(graph), {"y = x^2 - 3", "(0, -3)"}, multipleChoice);
    QVERIFY(q);
    QCOMPARE(q->GetFormat(), int(multipleChoice ? QuestionMultipleChoice : QuestionFreeResponse));
    if (multipleChoice)
        entry[0] = entry[0].arg(QChar(q->GetChoiceLetter(q->GetCorrectChoice())));

    // The answer sheet holds the question's own entry, and no figure.
    const QVector<InkItemBox> key = PageItems(*m_doc, KeyPage());
    QCOMPARE(ItemsOf(key, "figure").size(), 0);
    QCOMPARE(ItemsOf(key, "answer entry").size(), 1);
    // Every text, its place and the entry's size as PrintAnswer draws them.
    auto drawn = [&](bool withFigure, QStringList* texts) {
        TextRecordingDevice device;
        QPainter painter(&device);
        const CPoint pen(1000, -1000);
        const CPoint size = withFigure ? q->PrintAnswerWithFigure(&painter, pen, false) : q->PrintAnswer(&painter, pen, false);
        painter.end();
        QStringList placed{QString("%1 x %2").arg(size.x).arg(size.y)};
        for (const DrawnText& t : device.Drawn()) {
            placed << QString("\"%1\" at %2, %3").arg(t.text).arg(t.at.x()).arg(t.at.y());
            if (texts)
                *texts << t.text;
        }
        return placed;
    };
    QStringList texts;
    const QStringList own = drawn(false, &texts);
    QCOMPARE(drawn(true, nullptr), own);
    QCOMPARE(texts, entry);
}

} // namespace CustomAnswerKeyTest

WS_TEST_MAIN(CustomAnswerKeyTest::TestCustomAnswerKey)
#include "tst_CustomAnswerKey.moc"
