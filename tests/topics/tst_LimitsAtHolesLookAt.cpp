// Pictures to look at: the option dialog of limits at removable discontinuities with its samples, and
// one question of each function kind with a graph of the function or a blank graph under the answers.
#include "TestMain.h"

#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtHolesOptions.h"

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

// Passes the option dialog and questions of the seven function kinds to TopicPictures under PNG
// names, for a person to look at. Each kind has two rows, one with the function's graph and one
// with a blank graph. Here init resets only the preferences; the tests seed the random generator
// themselves, the question test with a seed from its row.
class TestLimitsAtHolesLookAt : public QObject
{
    Q_OBJECT

    using G = MLimitsAtHolesGenerator;

private slots:
    void init();
    void dialog();
    void questionOfEachKind_data();
    void questionOfEachKind();
};

void TestLimitsAtHolesLookAt::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestLimitsAtHolesLookAt::dialog()
{
    std::srand(12);
    G set;
    auto* d = set.TopicOptions();
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::RadicalQuotientsField, 1);
    d->m_settings.SetInt(G::TrigHardField, 1);
    TopicPictures::CheckDialogPicture(d, "limits-holes-dialog.png", 1016, 635);
}

void TestLimitsAtHolesLookAt::questionOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("function");
    QTest::addColumn<unsigned>("seed");
    const char* names[] = {"piecewise", "rational", "radical", "complex", "trig-beginner", "trig-hard",
                           "trig-very-hard"};
    // Every row gets a seed of its own, because f adds at most 1 while k moves in steps of 3:
    // radical with the function's graph has k = 2 and f = 1, so 20 + 6 + 1 = 27.
    for (int k = 0; k < 7; ++k)
        for (int f = 1; f >= 0; --f)
            QTest::addRow("%s-%s", names[k], f ? "function" : "blank") << k << f << unsigned(20 + 3 * k + f);
}

void TestLimitsAtHolesLookAt::questionOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(int, function);
    QFETCH(unsigned, seed);
    std::srand(seed);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // This relies on the seven kind fields having consecutive numbers from PiecewiseFunctionsField
    // on, in the order of the names above. One flag ends up as 1 and the default rational kind is
    // cleared unless it is the row's own.
    for (int k = 0; k < 7; ++k)
        o.SetInt(G::PiecewiseFunctionsField + k, k == kind);
    o.SetInt(G::IncludeFractionsField, 1);
    o.SetInt(G::BlankGraphField, 1);
    o.SetInt(G::FunctionGraphField, function);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    // The row's tag keeps the file names apart, for example limits-holes-radical-blank.png.
    const QString name = QString("limits-holes-%1.png").arg(QTest::currentDataTag());
    TopicPictures::CheckGraphPicture(*static_cast<MExpQuestion*>(q.get()), function, 560, 460, name);
}

WS_TEST_MAIN(TestLimitsAtHolesLookAt)
#include "tst_LimitsAtHolesLookAt.moc"
