// Pictures of the area topics to look at: both dialogs (the curves between with its note), and per
// function kind and plan a question on a blank graph with the red overlay shown and one on a graph of
// the curves, in x and in y; answers shown.
#include "TestMain.h"
#include "DefiniteTopics.h"
#include "TopicPictures.h"

#include "MIntegrationAreaBetweenCurvesGenerator.h"
#include "MIntegrationAreaUnderCurveGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace area_look_at {

// Builds look-at pictures of the two area topics. AddPair switches one generator between a
// blank-graph and a curves question, draws each question with its answer and appends the image to
// a list. This function tiles such a list into one sheet, row by row with grey lines between the
// cells, and the test slots hand the sheet to SaveLookAt. The pictures are for the eye; the
// automatic checks cover only whether a question is valid, shows enough of its curve colour and
// can be saved. Options stay set on the generator between calls, so each plan sets its fields
// before AddPair runs.
QImage Sheet(const std::vector<QImage>& pictures, int columns)
{
    // The cell size comes from the first picture, so the list must not be empty and the pictures
    // should share one size.
    const int w = pictures.front().width(), h = pictures.front().height();
    // Rounds up so that a part-filled last row still gets its space: 5 pictures in 2 columns give
    // (5 + 2 - 1) / 2 = 3 rows.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage sheet(w * columns, h * rows, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the fill also leaves unused cells of the last row
    // white.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t i = 0; i < pictures.size(); ++i)
        painter.drawImage(int(i % size_t(columns)) * w, int(i / size_t(columns)) * h, pictures[i]);
    painter.setPen(Qt::lightGray);
    for (int c = 1; c < columns; ++c)
        painter.drawLine(c * w, 0, c * w, sheet.height());
    for (int r = 1; r < rows; ++r)
        painter.drawLine(0, r * h, sheet.width(), r * h);
    return sheet;
}

// A blank-graph question (answers shown, so the red overlay) and a curves question of the options.
void AddPair(MTopicGenerator& set, int blankField, int functionField, std::vector<std::unique_ptr<MQuestion>>& keep,
             std::vector<QImage>& pictures)
{
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int function = 0; function < 2; ++function) {
        o.SetInt(blankField, 1);
        o.SetInt(functionField, function);
        // The questions go into the caller's list, which owns them after this function returns.
        keep.emplace_back(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(keep.back().get());
        QVERIFY(question && !question->IsInvalid());
        const QImage image = TopicPictures::DrawQuestion(*question, true, 760, 820, true);
        QVERIFY(TopicPictures::CountCurveColour(image, function == 0) > 50);
        pictures.push_back(image);
    }
}

// Qt Test runs init before each of the other slots, so they don't depend on each other's
// preferences or random state.
class TestAreaLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialogs();
    void underACurve();
    void betweenCurves();
};

void TestAreaLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    // A fixed seed makes the random questions repeat from run to run, so that sheets can be
    // compared.
    std::srand(31);
}

void TestAreaLookAt::dialogs()
{
    {
        MIntegrationAreaUnderCurveGenerator set;
        set.TopicOptions()->setHardOptions();
        set.TopicOptions()->m_settings.SetInt(MIntegrationAreaUnderCurveGenerator::BlankGraphField, 1);
        TopicPictures::CheckDialogPicture(set.TopicOptions(), "area-under-dialog.png", 897, 617);
    }
    using G = MIntegrationAreaBetweenCurvesGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Question type 1 and the blank graph are two of the three settings that the note rows in
    // tst_AreaOptions.cpp combine to show the note.
    o.SetInt(G::QuestionTypeField, 1);
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::CurvesIntersectField, 1);
    TopicPictures::CheckDialogPicture(set.TopicOptions(), "area-between-dialog-note.png", 897, 617);
}

void TestAreaLookAt::underACurve()
{
    using G = MIntegrationAreaUnderCurveGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindField, 2);
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    for (int kind = 0; kind < 2; ++kind) {
        o.SetInt(G::FunctionKindField, kind);
        for (int i = 0; i < 2; ++i)
            AddPair(set, G::BlankGraphField, G::FunctionGraphField, keep, pictures);
    }
    // Two kinds, two rounds and two pictures a round make 8 pictures; with 4 columns each function
    // kind fills one row of the sheet.
    QVERIFY(!SaveLookAt(Sheet(pictures, 4), "area-under-questions.png").isEmpty());
}

void TestAreaLookAt::betweenCurves()
{
    using G = MIntegrationAreaBetweenCurvesGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindField, 2);
    const struct {
        // The values in a row follow this order, so {0, 1, 0, 1, 1} sets crossing, of and kind to
        // 1 and leaves bounded and symmetry at 0.
        int bounded, crossing, symmetry, of, kind;
    } rows[] = {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0},
                {0, 0, 0, 1, 0}, {1, 1, 0, 1, 0}, {0, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {0, 1, 0, 1, 1}, {0, 1, 1, 0, 1}};
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    for (const auto& r : rows) {
        o.SetInt(G::BoundedByLinesField, r.bounded);
        o.SetInt(G::CurvesIntersectField, r.crossing);
        o.SetInt(G::SymmetryField, r.symmetry);
        o.SetInt(G::FunctionsOfField, r.of);
        o.SetInt(G::FunctionKindField, r.kind);
        // The symmetric option takes effect one time in three: draw until it did.
        for (int tries = 0; tries < 30; ++tries) {
            // A fresh list for each try keeps the pictures of a rejected try off the sheets; its
            // questions still stay in keep.
            std::vector<QImage> pair;
            AddPair(set, G::BlankGraphField, G::FunctionGraphField, keep, pair);
            // Plans without symmetry accept their first pair. The last try is accepted whatever it
            // drew, so that a plan still gets its place on the sheets. LastWork is read after both
            // questions of the pair are made.
            if (!r.symmetry || set.LastWork().symmetric || tries == 29) {
                pictures.insert(pictures.end(), pair.begin(), pair.end());
                break;
            }
        }
    }
    // Two plans a sheet, each a blank graph with its overlay beside a graph of the curves.
    for (size_t i = 0; i < pictures.size(); i += 4) {
        // The 12 plans give 24 pictures, cut into 6 sheets of 4. The min keeps the end of the
        // range inside the list should the last sheet be shorter.
        const std::vector<QImage> part(pictures.begin() + long(i), pictures.begin() + long(std::min(i + 4, pictures.size())));
        QVERIFY(!SaveLookAt(Sheet(part, 2), QString("area-between-questions-%1.png").arg(i / 4 + 1)).isEmpty());
    }
}

} // namespace area_look_at

WS_TEST_MAIN(area_look_at::TestAreaLookAt)
#include "tst_AreaLookAt.moc"
