// Pictures to look at: the first fundamental theorem's and the mean value theorem's dialogs, one
// question of each integrand family with its graph (blank with the answer's overlay, or of the
// function), and mean value questions of each "Find:" choice; answers shown.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MIntegrationFirstTheoremGenerator.h"
#include "MIntegrationMVTGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <vector>

namespace kinds_look_at {

using FT = MIntegrationFirstTheoremGenerator;
using MVT = MIntegrationMVTGenerator;

// Draws dialogs and questions into images and saves them for a person to judge, with only coarse
// checks that something was drawn. For each question one integrand kind is ticked, the graph
// options are set, the question is created and drawn, and its inked pixels are counted. The
// pictures are then tiled into one sheet and saved. The random generator is seeded before each
// test, so a run draws the same questions again.
int InkedPixelCount(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// Pictures side by side in rows of three.
QImage Tiled(const std::vector<QImage>& pictures)
{
    const int across = 3;
    // Every cell takes the largest width and the largest height, so pictures of different sizes do
    // not overlap.
    int width = 0, height = 0;
    for (const QImage& p : pictures) {
        width = std::max(width, p.width());
        height = std::max(height, p.height());
    }
    // Rounds up so that a part-filled row still gets its space: 10 pictures give 12 / 3 = 4 rows,
    // 6 give 8 / 3 = 2.
    const int rows = int(pictures.size() + across - 1) / across;
    QImage sheet((width + 2) * across, (height + 2) * rows, QImage::Format_ARGB32);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    // Columns come from the remainder and rows from the quotient, so picture 4 lands in column 1
    // of row 1. The two extra pixels leave a grey line between cells.
    for (size_t i = 0; i < pictures.size(); ++i)
        painter.drawImage(int(i % across) * (width + 2), int(i / across) * (height + 2), pictures[i]);
    return sheet;
}

void TickOnlyKind(MTopicRecord& o, int firstKind, int kind)
{
    // Writes every kind, not just the wanted one, so the kind ticked for the previous picture is
    // cleared. The first field is a parameter because the two topics number their fields
    // separately.
    for (int k = 0; k < IntegrandKindCount; ++k)
        o.SetInt(firstKind + MDefiniteIntegrandBuilder::KindField(k), k == kind);
}

class TestKindsLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialogs();
    void firstTheoremFamilies();
    void meanValueFindChoices();
};

void TestKindsLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(31);
}

void TestKindsLookAt::dialogs()
{
    FT first;
    MTopicOptions* d = first.TopicOptions();
    // The preset comes before the single boxes, so it cannot undo them.
    d->setHardOptions();
    d->m_settings.SetInt(FT::BlankGraphField, 1);
    TopicPictures::CheckDialogPicture(d, "definite-first-theorem-dialog.png", 902, 617);
    MVT mean;
    MTopicOptions* m = mean.TopicOptions();
    m->setHardOptions();
    m->m_settings.SetInt(MVT::BlankGraphField, 1);
    m->m_settings.SetInt(MVT::FunctionGraphField, 1);
    TopicPictures::CheckDialogPicture(m, "definite-mean-value-dialog.png", 905, 617);
}

void TestKindsLookAt::firstTheoremFamilies()
{
    // One kind of each family; every other one on a blank graph with the answer's overlay.
    const int kinds[] = {IntegrandCubic, IntegrandRational, IntegrandRationalExponent, IntegrandTrig,
                         IntegrandExponential, IntegrandRationalLnSubs, IntegrandInverseTrig, IntegrandLinearAbs,
                         IntegrandPiecewiseLinearQuadratic, IntegrandQuadraticAbs};
    FT set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(FT::BlankGraphField, 1);
    // Owns every question made, rejected ones included. The plain pointers below stay valid when
    // the vector grows, since only the owners move.
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    int i = 0;
    for (int kind : kinds) {
        TickOnlyKind(o, FT::FirstKindField, kind);
        // Even positions get the graph of the function, odd ones a blank graph: the cubic has its
        // curve, the rational one does not.
        const bool function = i++ % 2 == 0;
        o.SetInt(FT::FunctionGraphField, function);
        MExpQuestion* question = nullptr;
        // An invalid question is dropped and another drawn, up to five times; only five failures
        // in a row fail the test.
        for (int tries = 0; tries < 5 && !question; ++tries) {
            keep.emplace_back(set.CreateQuestion());
            question = dynamic_cast<MExpQuestion*>(keep.back().get());
            if (question && question->IsInvalid())
                question = nullptr;
        }
        QVERIFY(question);
        const QImage image = TopicPictures::DrawQuestion(*question, true, 620, 560, true);
        QVERIFY(InkedPixelCount(image) > 500);
        // The flag picks which curve colour to count: the function's own, or the overlay's when
        // the graph is blank.
        QVERIFY2(TopicPictures::CountCurveColour(image, !function) > 50, qPrintable(QString::number(kind)));
        pictures.push_back(image);
    }
    QVERIFY(!SaveLookAt(Tiled(pictures), "definite-first-theorem-families.png").isEmpty());
}

void TestKindsLookAt::meanValueFindChoices()
{
    // Together the rows use each of the "Find:" values 0, 1 and 2 at least once, and only the
    // rational row is multiple choice.
    const struct {
        int kind, find, blank, function, multipleChoice;
    } rows[] = {{IntegrandQuadratic, 0, 1, 1, 0}, {IntegrandQuadratic, 1, 1, 0, 0}, {IntegrandRational, 2, 1, 1, 1},
                {IntegrandRationalExponentSubs, 2, 1, 0, 0}, {IntegrandTrig, 0, 1, 1, 0},
                {IntegrandPiecewiseLinear, 0, 1, 1, 0}};
    MVT set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    for (const auto& r : rows) {
        TickOnlyKind(o, MVT::FirstKindField, r.kind);
        // All four options are written for every row because the rows share one record, and a
        // value left out would carry over from the row before.
        o.SetInt(MVT::FindField, r.find);
        o.SetInt(MVT::BlankGraphField, r.blank);
        o.SetInt(MVT::FunctionGraphField, r.function);
        o.SetInt(MVT::QuestionTypeField, r.multipleChoice);
        keep.emplace_back(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(keep.back().get());
        // There is no second try here, so the first question of each row has to be valid.
        QVERIFY(question && !question->IsInvalid());
        const QImage image = TopicPictures::DrawQuestion(*question, true, 620, r.multipleChoice ? 720 : 600, true);
        QVERIFY(InkedPixelCount(image) > 500);
        pictures.push_back(image);
    }
    QVERIFY(!SaveLookAt(Tiled(pictures), "definite-mean-value-questions.png").isEmpty());
}

} // namespace kinds_look_at

WS_TEST_MAIN(kinds_look_at::TestKindsLookAt)
#include "tst_KindsLookAt.moc"
