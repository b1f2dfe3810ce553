// Pictures of the known cross sections topic to look at: the dialog after the hard preset, and for each
// base (the parabola in both forms) a question on a blank graph with the red overlay shown beside one on
// a graph of the base; answers shown.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MIntegrationVolumeKnownCrossSectionsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <vector>

namespace cross_section_look_at {

using G = MIntegrationVolumeKnownCrossSectionsGenerator;

// Draws seeded questions into images, checks that each holds enough of the expected curve colour,
// and tiles them into sheets for a person to judge. The dialog test stands apart and compares its
// picture through TopicPictures. The bases test sets the generator's option record, reseeds,
// creates a question and draws it, twice per row of the sheet. PictureSheet takes its cell size
// from the first picture, so it needs a non-empty list of pictures of one size.
QImage PictureSheet(const std::vector<QImage>& pictures, int columns)
{
    const int w = pictures.front().width(), h = pictures.front().height();
    // Rounds up so that a part-filled last row still gets its space: 5 pictures in 2 columns give
    // (5 + 1) / 2 = 3 rows.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage sheet(w * columns, h * rows, QImage::Format_ARGB32);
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

class TestCrossSectionLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void bases();
};

void TestCrossSectionLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(37);
}

void TestCrossSectionLookAt::dialog()
{
    G set;
    set.TopicOptions()->setHardOptions();
    // Set after the preset, so the preset cannot overwrite it.
    set.TopicOptions()->m_settings.SetInt(G::BlankGraphField, 1);
    TopicPictures::CheckDialogPicture(set.TopicOptions(), "cross-sections-dialog.png", 897, 617);
}

void TestCrossSectionLookAt::bases()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindField, 2);
    o.SetInt(G::PerpendicularToField, 2);
    o.SetInt(G::BaseGivenAsField, 2);
    for (int i = 0; i < 6; ++i)
        o.SetInt(G::CrossSquareField + i, 1);
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    // Semicircle, circle, ellipse, then the parabola until each form has been drawn.
    const int rows[] = {0, 1, 2, 3, 3};
    int formsDrawn = 0;
    for (int base : rows) {
        for (int i = 0; i < 4; ++i)
            o.SetInt(G::BaseSemicircleField + i, i == base ? 1 : 0);
        // The first three bases leave this loop on their first try. The parabola goes on with new
        // seeds until it draws a form whose bit is not yet in formsDrawn.
        for (int tries = 0; tries < 40; ++tries) {
            std::vector<QImage> pair;
            for (int onQuestion = 0; onQuestion < 2; ++onQuestion) {
                o.SetInt(G::BlankGraphField, 1);
                o.SetInt(G::FunctionGraphField, onQuestion);
                // Reseeding inside the pair starts both questions from the same random sequence,
                // so the two pictures side by side differ by the graph option and not by the seed.
                std::srand(unsigned(base * 101 + tries));
                keep.emplace_back(set.CreateQuestion());
                auto* question = dynamic_cast<MExpQuestion*>(keep.back().get());
                QVERIFY(question && !question->IsInvalid());
                QCOMPARE(question->GetAnswerShape() != nullptr, onQuestion == 0);
                const QImage image = TopicPictures::DrawQuestion(*question, true, 760, 900, true);
                QVERIFY(TopicPictures::CountCurveColour(image, onQuestion == 0) > 50);
                pair.push_back(image);
            }
            const int form = set.LastProblem().parabolaForm;
            if (base != 3 || !(formsDrawn & (1 << form))) {
                formsDrawn |= base == 3 ? 1 << form : 0;
                pictures.insert(pictures.end(), pair.begin(), pair.end());
                break;
            }
        }
    }
    // Five rows of two pictures. If 40 tries never gave the second parabola form, its pair is
    // missing and the count stops at 8, which fails here.
    QCOMPARE(int(pictures.size()), 10);
    // The first three bases fill one sheet and the two parabola forms the other.
    const std::vector<QImage> first(pictures.begin(), pictures.begin() + 6);
    const std::vector<QImage> second(pictures.begin() + 6, pictures.end());
    QVERIFY(!SaveLookAt(PictureSheet(first, 2), "cross-sections-bases-1.png").isEmpty());
    QVERIFY(!SaveLookAt(PictureSheet(second, 2), "cross-sections-bases-2.png").isEmpty());
}

} // namespace cross_section_look_at

WS_TEST_MAIN(cross_section_look_at::TestCrossSectionLookAt)
#include "tst_CrossSectionLookAt.moc"
