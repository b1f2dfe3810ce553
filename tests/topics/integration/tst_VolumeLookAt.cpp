// Pictures of the solids-of-revolution topics to look at: both dialogs (with the note), and per set-up
// kind and region source (templates 1 to 15, the ready-made regions and the trigonometric ones) a
// question on a blank graph with the red overlay shown beside one on a graph of the curves; answers
// shown. The sheets name the kind; each pair is one region code.
#include "TestMain.h"
#include "DefiniteTopics.h"
#include "PropertyScale.h"
#include "TopicPictures.h"

#include "MIntegrationVolumeCylindersGenerator.h"
#include "MIntegrationVolumeWashersGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace volume_look_at {

QImage VolumeSheet(const std::vector<QImage>& pictures, int columns)
{
    const int w = pictures.front().width(), h = pictures.front().height();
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

// The pair of a region code: the same seed drawn on a blank graph (overlay shown) and on the curves.
void AddPair(MIntegrationRevolutionGenerator& set, int blankField, int functionField, unsigned seed,
             std::vector<std::unique_ptr<MQuestion>>& keep, std::vector<QImage>& pictures)
{
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int function = 0; function < 2; ++function) {
        std::srand(seed);
        o.SetInt(blankField, 1);
        o.SetInt(functionField, function);
        keep.emplace_back(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(keep.back().get());
        QVERIFY(question && !question->IsInvalid());
        QImage image = TopicPictures::DrawQuestion(*question, true, 760, 820, true);
        QVERIFY(TopicPictures::CountCurveColour(image, function == 0) > 50);
        // The question, its graph and the set-up row; the rest of the page is blank.
        image = image.copy(0, 0, 520, 400);
        QPainter painter(&image);
        painter.setPen(Qt::darkGray);
        painter.drawText(8, 392, QString("region %1, k = %2").arg(set.LastWork().regionCode).arg(set.LastWork().k));
        pictures.push_back(image);
    }
}

// Draws 20 questions of the options (more in a long run) and keeps one pair per region code that came,
// ordered by code, four pairs a sheet.
void SheetsOfRegions(MIntegrationRevolutionGenerator& set, int blankField, int functionField, const QString& stem)
{
    std::map<int, unsigned> seeds;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(blankField, 0);
    for (unsigned seed = 1; seed <= unsigned(PropertyCount(20)); ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
        seeds.emplace(set.LastWork().regionCode, seed);
    }
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    for (const auto& entry : seeds)
        AddPair(set, blankField, functionField, entry.second, keep, pictures);
    for (size_t i = 0; i < pictures.size(); i += 8) {
        const std::vector<QImage> part(pictures.begin() + long(i), pictures.begin() + long(std::min(i + 8, pictures.size())));
        QVERIFY(!SaveLookAt(VolumeSheet(part, 4), QString("%1-%2.png").arg(stem).arg(i / 8 + 1)).isEmpty());
    }
}

class TestVolumeLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialogs();
    void washers_data();
    void washers();
    void cylinders_data();
    void cylinders();
};

void TestVolumeLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(31);
}

void TestVolumeLookAt::dialogs()
{
    {
        using G = MIntegrationVolumeWashersGenerator;
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(G::QuestionTypeField, 1);
        o.SetInt(G::BlankGraphField, 1);
        o.SetInt(G::FunctionKindField, 2);
        TopicPictures::CheckDialogPicture(set.TopicOptions(), "volume-washers-dialog-note.png", 897, 617);
    }
    using G = MIntegrationVolumeCylindersGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::QuestionTypeField, 1);
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::AxisField, 3);
    TopicPictures::CheckDialogPicture(set.TopicOptions(), "volume-cylinders-dialog-note.png", 897, 617);
}

void TestVolumeLookAt::washers_data()
{
    QTest::addColumn<int>("functions");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("solve");
    QTest::newRow("kind 0") << 0 << 0 << 0;
    QTest::newRow("kind 0 shifted") << 0 << 2 << 0;
    QTest::newRow("kind 1") << 0 << 2 << 1;
    QTest::newRow("kind 2") << 0 << 1 << 0;
    QTest::newRow("kind 2 shifted") << 0 << 3 << 0;
    QTest::newRow("kind 3") << 0 << 3 << 1;
    QTest::newRow("trigonometric kind 0") << 1 << 0 << 0;
    QTest::newRow("trigonometric kind 2") << 1 << 1 << 0;
}

void TestVolumeLookAt::washers()
{
    QFETCH(int, functions);
    QFETCH(int, axis);
    QFETCH(int, solve);
    using G = MIntegrationVolumeWashersGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindField, 2);
    o.SetInt(G::SolidField, 2);
    o.SetInt(G::FunctionKindField, functions);
    o.SetInt(G::AxisField, axis);
    o.SetInt(G::SolveField, solve);
    SheetsOfRegions(set, G::BlankGraphField, G::FunctionGraphField,
                    QString("volume-washers-%1").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
}

void TestVolumeLookAt::cylinders_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("solve");
    QTest::newRow("kind 0") << 1 << 0;
    QTest::newRow("kind 0 shifted") << 3 << 0;
    QTest::newRow("kind 1") << 3 << 1;
    QTest::newRow("kind 2") << 0 << 0;
    QTest::newRow("kind 2 shifted") << 2 << 0;
    QTest::newRow("kind 3") << 2 << 1;
}

void TestVolumeLookAt::cylinders()
{
    QFETCH(int, axis);
    QFETCH(int, solve);
    using G = MIntegrationVolumeCylindersGenerator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindField, 2);
    o.SetInt(G::AxisField, axis);
    o.SetInt(G::SolveField, solve);
    SheetsOfRegions(set, G::BlankGraphField, G::FunctionGraphField,
                    QString("volume-cylinders-%1").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
}

} // namespace volume_look_at

WS_TEST_MAIN(volume_look_at::TestVolumeLookAt)
#include "tst_VolumeLookAt.moc"
