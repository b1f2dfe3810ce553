// Pictures to look at: the limit-of-sums and second-theorem dialogs, area questions on a blank graph
// (the red curve and bars with the answers) and on the function's graph, a sum and a limit with their
// set-ups, and second-theorem questions with the graph of a trigonometric integrand; answers shown.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MIntegrationAreaByLimitsGenerator.h"
#include "MIntegrationSecondTheoremGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <vector>

namespace accumulation_look_at {

using Sums = MIntegrationAreaByLimitsGenerator;
using Second = MIntegrationSecondTheoremGenerator;

// Counts each pixel whose ARGB value differs from opaque white, so anti-aliased grey edges count
// as ink, and so would a transparent pixel. The tests use it to tell a drawn page from an empty
// one.
int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// Pictures side by side in rows of two.
QImage SideBySide(const std::vector<QImage>& pictures)
{
    const int across = 2;
    int width = 0, height = 0;
    // The largest width and the largest height set one cell size for all pictures, so pictures of
    // different sizes never overlap.
    for (const QImage& p : pictures) {
        width = std::max(width, p.width());
        height = std::max(height, p.height());
    }
    // Rounds up so that an odd last picture still gets a row: 5 pictures give (5 + 2 - 1) / 2 = 3
    // rows.
    const int rows = int(pictures.size() + across - 1) / across;
    QImage sheet((width + 2) * across, (height + 2) * rows, QImage::Format_ARGB32);
    // The grey shows through the 2-pixel gaps and below shorter pictures, which marks where each
    // one ends.
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    // Fills row by row: picture 3 lands in column 3 % 2 = 1 and row 3 / 2 = 1.
    for (size_t i = 0; i < pictures.size(); ++i)
        painter.drawImage(int(i % across) * (width + 2), int(i / across) * (height + 2), pictures[i]);
    return sheet;
}

class TestAccumulationLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialogs();
    void areaGraphs();
    void sumsAndLimits();
    void secondTheorem();
};

// QtTest calls this before each test function, so the preferences and the std::rand sequence start
// the same whichever tests ran earlier or were selected.
void TestAccumulationLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(43);
}

void TestAccumulationLookAt::dialogs()
{
    Sums sums;
    MTopicOptions* d = sums.TopicOptions();
    // The preset comes first, so the single fields set after it have the last word.
    d->setHardOptions();
    d->m_settings.SetInt(Sums::BlankGraphField, 1);
    d->m_settings.SetInt(Sums::AnswersField, 1);
    TopicPictures::CheckDialogPicture(d, "definite-limit-of-sums-dialog.png", 1016, 635);
    Second second;
    MTopicOptions* s = second.TopicOptions();
    s->setMediumOptions();
    s->m_settings.SetInt(Second::GraphField, 1);
    TopicPictures::CheckDialogPicture(s, "definite-second-theorem-dialog.png", 897, 617);
}

void TestAccumulationLookAt::areaGraphs()
{
    // An upper sum on a blank graph (red curve and bars only with the answers) and a lower sum on the
    // function's graph (blue on the question).
    for (int function = 0; function < 2; ++function) {
        // A new set per pass keeps the options of the upper sum from carrying over into the lower
        // sum.
        Sums set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(Sums::SkillField, function ? Sums::LowerSum : Sums::UpperSum);
        o.SetInt(Sums::BlankGraphField, 1);
        o.SetInt(Sums::FunctionGraphField, function);
        o.SetInt(Sums::AnswersField, 1);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        // q keeps ownership and question only borrows. The cast gives null for another question
        // type, which the check below tests before it calls IsInvalid.
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question && !question->IsInvalid());
        TopicPictures::CheckGraphPicture(*question, function == 1, 900, 1100,
                                         function ? "definite-limit-of-sums-function-graph.png"
                                                  : "definite-limit-of-sums-blank-graph.png");
    }
}

void TestAccumulationLookAt::sumsAndLimits()
{
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    // Three skills by two degrees give six pictures, so on the sheet each skill is a row with
    // linear on the left and cubic on the right.
    for (int skill : {Sums::EvaluateSum, Sums::EvaluateLimit, Sums::UnspecifiedSum}) {
        for (int cubic = 0; cubic < 2; ++cubic) {
            Sums set;
            MTopicRecord& o = set.TopicOptions()->m_settings;
            o.SetInt(Sums::SkillField, skill);
            // Leaves exactly one of the three degrees ticked: cubic = 0 sets linear to 1, and
            // cubic = 1 sets it to 0, while quadratic stays off.
            o.SetInt(Sums::CubicField, cubic);
            o.SetInt(Sums::LinearField, !cubic);
            o.SetInt(Sums::QuadraticField, 0);
            o.SetInt(Sums::AnswersField, 1);
            // The question type changes along with the degree, so both types appear without
            // doubling the number of pictures.
            o.SetInt(Sums::QuestionTypeField, cubic);
            keep.emplace_back(set.CreateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(keep.back().get());
            QVERIFY(question && !question->IsInvalid());
            const QImage image = TopicPictures::DrawQuestion(*question, true, 760, 760, true);
            QVERIFY(InkedPixels(image) > 500);
            pictures.push_back(image);
        }
    }
    // A failed QVERIFY returns from the test at once, so the sheet is saved only when all six
    // pictures passed.
    QVERIFY(!SaveLookAt(SideBySide(pictures), "definite-limit-of-sums-questions.png").isEmpty());
}

void TestAccumulationLookAt::secondTheorem()
{
    // The trigonometric integrand's graph (π ticks, −4 to 4) beside other kinds, each requirement.
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    const struct {
        int field, requirement, notation, multipleChoice;
    } rows[] = {{Second::TrigField, 0, 1, 0},     {Second::TrigField, 1, 0, 1},
                {Second::RationalField, 2, 1, 0}, {Second::RationalExponentField, 1, 1, 1}};
    for (const auto& r : rows) {
        Second set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        // Ticks the row's integrand kind and clears the others. This relies on the kind fields
        // being numbered consecutively from LinearField to ExponentialField, with each row's field
        // inside that range.
        for (int field = Second::LinearField; field <= Second::ExponentialField; ++field)
            o.SetInt(field, field == r.field);
        o.SetInt(Second::RequirementField, r.requirement);
        o.SetInt(Second::NotationField, r.notation);
        o.SetInt(Second::QuestionTypeField, r.multipleChoice);
        o.SetInt(Second::GraphField, 1);
        keep.emplace_back(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(keep.back().get());
        QVERIFY(question && !question->IsInvalid());
        // Multiple choice gets a taller page, 900 instead of 720. SideBySide then uses 900 for
        // every cell, so the shorter pictures have grey below them.
        const QImage image = TopicPictures::DrawQuestion(*question, true, 700, r.multipleChoice ? 900 : 720, true);
        QVERIFY(InkedPixels(image) > 500);
        // Text alone could pass the ink count, so the curve's own colour is counted too, to show
        // that the graph was drawn.
        QVERIFY(TopicPictures::CountCurveColour(image, false) > 50);
        pictures.push_back(image);
    }
    QVERIFY(!SaveLookAt(SideBySide(pictures), "definite-second-theorem-questions.png").isEmpty());
}

} // namespace accumulation_look_at

WS_TEST_MAIN(accumulation_look_at::TestAccumulationLookAt)
#include "tst_AccumulationLookAt.moc"
