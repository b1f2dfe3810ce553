// Pictures of the volume by cylinders to look at: the dialog with its note, and per set-up kind (about a
// coordinate axis and shifted) a pair per region code that came (templates and ready-made 201 to 208):
// a blank graph with the red overlay shown beside a graph of the curves.
#include "TestMain.h"
#include "DefiniteTopics.h"
#include "VolumePictures.h"

#include "MIntegrationVolumeCylindersGenerator.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>

namespace volume_cylinders_look_at {

using G = MIntegrationVolumeCylindersGenerator;

class TestVolumeCylindersLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void regions_data();
    void regions();
};

void TestVolumeCylindersLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(31);
}

void TestVolumeCylindersLookAt::dialog()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::QuestionTypeField, 1);
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::AxisField, 3);
    TopicPictures::CheckDialogPicture(set.TopicOptions(), "volume-cylinders-dialog-note.png", 897, 617);
}

void TestVolumeCylindersLookAt::regions_data()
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

void TestVolumeCylindersLookAt::regions()
{
    QFETCH(int, axis);
    QFETCH(int, solve);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindField, 2);
    o.SetInt(G::AxisField, axis);
    o.SetInt(G::SolveField, solve);
    VolumePictures::SheetsOfRegions(set, G::BlankGraphField, G::FunctionGraphField,
                                    QString("volume-cylinders-%1").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
}

} // namespace volume_cylinders_look_at

WS_TEST_MAIN(volume_cylinders_look_at::TestVolumeCylindersLookAt)
#include "tst_VolumeCylindersLookAt.moc"
