// Pictures to look at: the definite-integration dialogs with their samples, approximating-area
// questions with each graph option and method, tables with and without their graphs, and integrals
// in u and values; answers shown, the last of each sheet in multiple choice.
#include "TestMain.h"
#include "DefiniteTopics.h"
#include "TopicPictures.h"

#include "MIntegrationDefiniteSubsGenerator.h"
#include "MIntegrationRiemannGenerator.h"
#include "MIntegrationRiemannTableGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <vector>

namespace definite_look_at {

using namespace DefiniteTopics;

// Draws the dialogs and questions of the definite-integration topics and saves them as sheets for
// a person to judge. The automatic checks are coarse: a question must be made and valid, its
// picture must hold enough ink, and in the tables a graph must show its curve colour. The sheet
// tests share one path: set the record, create through Made, draw, collect, then stack and save.
// Settings carry over from one question to the next, so each pass sets again the fields it varies.
int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// Puts pictures of different sizes under one another, left-aligned on white, as wide as the
// widest. Each takes its height plus a 2-pixel grey line, so heights of 260 and 620 give 262 + 622
// = 884. The two loops must add the same amounts, or the last picture would be cut off.
QImage Stacked(const std::vector<QImage>& pictures)
{
    int width = 0, height = 0;
    for (const QImage& p : pictures) {
        width = std::max(width, p.width());
        height += p.height() + 2;
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage& p : pictures) {
        painter.drawImage(0, y, p);
        y += p.height();
        painter.fillRect(0, y, width, 2, Qt::lightGray);
        y += 2;
    }
    return sheet;
}

// Gives null when the question is of another type or invalid, so callers check before drawing. The
// question belongs to keep and the returned pointer only borrows it; it stays good as keep grows,
// because the vector moves its owning pointers and not the questions.
MExpQuestion* Made(MTopicGenerator& set, std::vector<std::unique_ptr<MQuestion>>& keep)
{
    keep.emplace_back(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(keep.back().get());
    if (!question || question->IsInvalid())
        return nullptr;
    return question;
}

class TestDefiniteLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // The rows come from the shared topic table, and each carries the index that Row turns back
    // into its topic.
    void dialog_data() { AddRows(); }
    void dialog();
    void areaWithEachGraphOption_data();
    void areaWithEachGraphOption();
    void areaMethods();
    void tables();
    void integralsInU();
};

void TestDefiniteLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    // Runs before each test function and each data row, so a picture does not depend on which
    // tests ran earlier.
    std::srand(29);
}

void TestDefiniteLookAt::dialog()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    d->setHardOptions();
    // Topics differ in their fields, so the blank graph is looked up by name; a negative index
    // means this topic has none. It is switched on after the hard preset so that the preset cannot
    // undo it.
    const int blank = d->m_settings.Table().Find("blankGraph");
    if (blank >= 0)
        d->m_settings.SetInt(blank, 1);
    // The tag becomes part of a file name, so its spaces turn into hyphens.
    QString name = QString(t.tag).replace(' ', '-');
    TopicPictures::CheckDialogPicture(d, QString("definite-%1-dialog.png").arg(name), 1016, 635);
}

void TestDefiniteLookAt::areaWithEachGraphOption_data()
{
    QTest::addColumn<bool>("function");
    QTest::newRow("blank graph") << false;
    QTest::newRow("function graph") << true;
}

void TestDefiniteLookAt::areaWithEachGraphOption()
{
    QFETCH(bool, function);
    using G = MIntegrationRiemannGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::FunctionGraphField, function);
    o.SetInt(G::MethodField, 3);
    o.SetInt(G::AlsoIntegralField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    TopicPictures::CheckGraphPicture(*question, function, 900, 600,
                                     QString("definite-area-%1.png").arg(function ? "function-graph" : "blank-graph"));
}

void TestDefiniteLookAt::areaMethods()
{
    // Each method once on a graph of the function, the rational ones and halves allowed.
    using G = MIntegrationRiemannGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::FunctionGraphField, 1);
    o.SetInt(G::RationalField, 1);
    o.SetInt(G::HalfSubintervalsField, 1);
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    for (int method = 0; method < 6; ++method) {
        o.SetInt(G::MethodField, method);
        // The last method is shown in multiple choice.
        o.SetInt(G::QuestionTypeField, method == 5);
        MExpQuestion* question = Made(set, keep);
        QVERIFY(question);
        const QImage image = TopicPictures::DrawQuestion(*question, true, 900, 560, true);
        // Catches a picture left blank or nearly so; whether the drawing is right is for the eye.
        QVERIFY(InkedPixels(image) > 500);
        pictures.push_back(image);
    }
    QVERIFY(!SaveLookAt(Stacked(pictures), "definite-area-methods.png").isEmpty());
}

void TestDefiniteLookAt::tables()
{
    using G = MIntegrationRiemannTableGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    std::vector<int> colours;
    // Each row changes several settings at once: no graph, then a blank graph, then a graph of the
    // data, with growing domains and subinterval counts. The domain is a range written as text.
    const struct {
        int blank, function, negative, method;
        const char* domain;
        const char* count;
    } rows[] = {{0, 0, 0, 0, "8-10", "4"}, {1, 0, 1, 1, "11-20", "5"}, {1, 1, 1, 0, "21-50", "6"}};
    for (const auto& r : rows) {
        o.SetInt(G::BlankGraphField, r.blank);
        o.SetInt(G::FunctionGraphField, r.function);
        o.SetInt(G::AllowNegativeField, r.negative);
        o.SetInt(G::MethodField, r.method);
        o.SetText(G::DomainField, r.domain);
        o.SetText(G::SubintervalsField, r.count);
        // The graph of the data comes in the last row alone, so the same flag also makes that row
        // multiple choice.
        o.SetInt(G::QuestionTypeField, r.function);
        MExpQuestion* question = Made(set, keep);
        QVERIFY(question);
        const QImage image = TopicPictures::DrawQuestion(*question, true, 900, r.blank ? 620 : 260, true);
        QVERIFY(InkedPixels(image) > 500);
        // A row without a graph has no curve to count and stores -1, which passes the test for
        // zero at the end.
        colours.push_back(r.blank ? TopicPictures::CountCurveColour(image, !r.function) : -1);
        pictures.push_back(image);
    }
    // Saved before the colours are checked, so that when a curve is missing the sheet is already
    // there to look at.
    QVERIFY(!SaveLookAt(Stacked(pictures), "definite-tables.png").isEmpty());
    // The data's polyline and bars in the answers' red over a blank graph, in blue on a graph of the data.
    for (int count : colours)
        QVERIFY2(count != 0, "no line of the drawing's colour");
}

void TestDefiniteLookAt::integralsInU()
{
    using G = MIntegrationDefiniteSubsGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    // Goes through the three instructions, the first of them with u provided and not. The last row
    // repeats the first in multiple choice, which gets a taller picture to make room for the
    // choices.
    const struct {
        int instructions, provideU, multipleChoice;
    } rows[] = {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {0, 1, 1}};
    for (const auto& r : rows) {
        o.SetInt(G::InstructionsField, r.instructions);
        o.SetInt(G::ProvideUField, r.provideU);
        o.SetInt(G::QuestionTypeField, r.multipleChoice);
        MExpQuestion* question = Made(set, keep);
        QVERIFY(question);
        const QImage image = TopicPictures::DrawQuestion(*question, true, 1000, r.multipleChoice ? 360 : 220, true);
        QVERIFY(InkedPixels(image) > 500);
        pictures.push_back(image);
    }
    QVERIFY(!SaveLookAt(Stacked(pictures), "definite-substitution.png").isEmpty());
}

} // namespace definite_look_at

WS_TEST_MAIN(definite_look_at::TestDefiniteLookAt)
#include "tst_DefiniteLookAt.moc"
