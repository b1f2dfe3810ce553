// Pictures to look at: the option dialog with its samples, and questions of each family at a pole and
// as a look-alike, with a graph of the function and with a blank graph under the answers.
#include "TestMain.h"

#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsAtVerticalAsymptotesOptions.h"

#include "TopicPictures.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace EssentialLookAtTest {

using G = MLimitsAtVerticalAsymptotesGenerator;

// Each test sets up a generator and passes its dialog or question to the shared picture checks
// under a file name of its own.
class TestEssentialLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void questionOfEachFamily_data();
    void questionOfEachFamily();
};

void TestEssentialLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    // With the seed set before each row, the same questions come back in each run and the pictures
    // can be compared.
    std::srand(52);
}

void TestEssentialLookAt::dialog()
{
    G set;
    auto* d = set.TopicOptions();
    // Set before the picture is taken, so it shows the dialog with choices other than a plain
    // start.
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::LimitSidesField, 2);
    d->m_settings.SetInt(G::LimitExistenceField, 2);
    d->m_settings.SetInt(G::TrigonometricField, 1);
    TopicPictures::CheckDialogPicture(d, "limits-essential-dialog.png", 1016, 635);
}

// Crosses the two families with the two values of existence. The sides vary along with them, so
// not every combination is drawn.
void TestEssentialLookAt::questionOfEachFamily_data()
{
    QTest::addColumn<int>("trig");
    QTest::addColumn<int>("existence");
    QTest::addColumn<int>("sides");
    QTest::newRow("rational-pole") << 0 << 0 << 0;
    QTest::newRow("rational-lookalike") << 0 << 1 << 1;
    QTest::newRow("trig-pole") << 1 << 0 << 1;
    QTest::newRow("trig-lookalike") << 1 << 1 << 0;
}

void TestEssentialLookAt::questionOfEachFamily()
{
    QFETCH(int, trig);
    QFETCH(int, existence);
    QFETCH(int, sides);
    // Draws twice for each row, first with the graph of the function and then with the blank one.
    for (int function = 1; function >= 0; --function) {
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(G::LimitSidesField, sides);
        o.SetInt(G::LimitExistenceField, existence);
        // Exactly one of the two families is on, so the row's tag fits the question.
        o.SetInt(G::RationalField, !trig);
        o.SetInt(G::TrigonometricField, trig);
        o.SetInt(G::BlankGraphField, 1);
        o.SetInt(G::FunctionGraphField, function);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        // The row's tag and the pass make the name unique, for example
        // limits-essential-trig-pole-blank.png, so no picture overwrites another.
        const QString name = QString("limits-essential-%1-%2.png")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()), function ? "function" : "blank");
        TopicPictures::CheckGraphPicture(*static_cast<MExpQuestion*>(q.get()), function, 560, 460, name);
        // A failed check inside the helper returns only from the helper, so the loop has to ask
        // and stop by itself.
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace EssentialLookAtTest

using EssentialLookAtTest::TestEssentialLookAt;

WS_TEST_MAIN(TestEssentialLookAt)
#include "tst_EssentialLookAt.moc"
