// Pictures to look at: the option dialog with its samples, and one question of each function type
// with a graph of the function and with a blank graph under the answers.
#include "TestMain.h"

#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtKinksJumpsOptions.h"

#include "TopicPictures.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

// Passes the option dialog and sample questions to TopicPictures under PNG names, so that a person
// can look at the results. QtTest runs init before each test function and each data row, so every
// picture starts from default preferences and the same random seed. The question test switches on
// one function type per row and draws two questions with it, one with the function's graph and one
// with a blank graph.
class TestKinksJumpsLookAt : public QObject
{
    Q_OBJECT

    using G = MLimitsAtKinksJumpsGenerator;

private slots:
    void init();
    void dialog();
    void questionOfEachType_data();
    void questionOfEachType();
};

void TestKinksJumpsLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(44);
}

void TestKinksJumpsLookAt::dialog()
{
    G set;
    auto* d = set.TopicOptions();
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::LimitSidesField, 2);
    d->m_settings.SetInt(G::DiscontinuityKindField, 2);
    d->m_settings.SetInt(G::ExponentialField, 1);
    TopicPictures::CheckDialogPicture(d, "limits-kinks-jumps-dialog.png", 1016, 635);
}

void TestKinksJumpsLookAt::questionOfEachType_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("absolute") << 0;
    QTest::newRow("greatest") << 1;
    QTest::newRow("piecewise") << 2;
    QTest::newRow("exponential") << 3;
}

void TestKinksJumpsLookAt::questionOfEachType()
{
    QFETCH(int, type);
    const char* names[] = {"absolute", "greatest", "piecewise", "exponential"};
    // The pass with the function's graph runs first, then the blank one. The generator is not
    // seeded again in between, so the second question continues the random sequence of the first.
    for (int function = 1; function >= 0; --function) {
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(G::LimitSidesField, 2);
        o.SetInt(G::DiscontinuityKindField, 2);
        // Each comparison gives 1 for the row's own type and 0 otherwise: with type 2 only
        // PiecewiseField is on.
        o.SetInt(G::AbsoluteValueField, type == 0);
        o.SetInt(G::GreatestIntegerField, type == 1);
        o.SetInt(G::PiecewiseField, type == 2);
        o.SetInt(G::ExponentialField, type == 3);
        o.SetInt(G::BlankGraphField, 1);
        o.SetInt(G::FunctionGraphField, function);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const QString name = QString("limits-kinks-jumps-%1-%2.png").arg(names[type], function ? "function" : "blank");
        TopicPictures::CheckGraphPicture(*static_cast<MExpQuestion*>(q.get()), function, 560, 460, name);
        // A failed check inside the helper returns only from the helper. Without this test the
        // loop would go on to the blank picture after a failure.
        if (QTest::currentTestFailed())
            return;
    }
}

WS_TEST_MAIN(TestKinksJumpsLookAt)
#include "tst_KinksJumpsLookAt.moc"
