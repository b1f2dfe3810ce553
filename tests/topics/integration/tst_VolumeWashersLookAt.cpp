// Pictures of the volume by disks and washers to look at: the dialog with its note, and per set-up kind
// (about a coordinate axis and shifted) and for the trigonometric regions, a pair per region code that
// came (templates 1 to 15, ready-made 101 to 108, trigonometric 300 to 311): a blank graph with the red
// overlay shown beside a graph of the curves.
#include "TestMain.h"
#include "DefiniteTopics.h"
#include "VolumePictures.h"

#include "MIntegrationVolumeWashersGenerator.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>

namespace volume_washers_look_at {

using G = MIntegrationVolumeWashersGenerator;

class TestVolumeWashersLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void regions_data();
    void regions();
};

void TestVolumeWashersLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(31);
}

void TestVolumeWashersLookAt::dialog()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::QuestionTypeField, 1);
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::FunctionKindField, 2);
    TopicPictures::CheckDialogPicture(set.TopicOptions(), "volume-washers-dialog-note.png", 897, 617);
}

void TestVolumeWashersLookAt::regions_data()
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

void TestVolumeWashersLookAt::regions()
{
    QFETCH(int, functions);
    QFETCH(int, axis);
    QFETCH(int, solve);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindField, 2);
    o.SetInt(G::SolidField, 2);
    o.SetInt(G::FunctionKindField, functions);
    o.SetInt(G::AxisField, axis);
    o.SetInt(G::SolveField, solve);
    VolumePictures::SheetsOfRegions(set, G::BlankGraphField, G::FunctionGraphField,
                                    QString("volume-washers-%1").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
}

} // namespace volume_washers_look_at

WS_TEST_MAIN(volume_washers_look_at::TestVolumeWashersLookAt)
#include "tst_VolumeWashersLookAt.moc"
