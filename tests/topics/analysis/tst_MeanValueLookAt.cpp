// Pictures to look at: the Rolle's Theorem and Mean Value Theorem dialogs with their samples, and a
// question of each family, in find-only and explain mode, on a blank graph (the curve only with the
// answers) or with the graph of the function, with the answer under it.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDiffAppMVTGenerator.h"
#include "MDiffAppRollesMVTGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace mean_value_look_at {

using M = MDiffAppMeanValueGenerator;

// The caller owns the set and works through the shared base type, so one test body with the field
// numbers of M serves both topics.
std::unique_ptr<M> NewSet(bool rolles)
{
    if (rolles)
        return std::make_unique<MDiffAppRollesMVTGenerator>();
    return std::make_unique<MDiffAppMVTGenerator>();
}

} // namespace mean_value_look_at

class TestMeanValueLookAt : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so the std::rand sequence
    // restarts and a row does not depend on the rows before it.
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(29);
    }
    void dialogs();
    void questionOfEachFamily_data();
    void questionOfEachFamily();
};

void TestMeanValueLookAt::dialogs()
{
    using namespace mean_value_look_at;
    for (bool rolles : {true, false}) {
        std::unique_ptr<M> set = NewSet(rolles);
        set->TopicOptions()->setHardOptions();
        // Set after the hard options, so the blank graph stands whatever they put in that field.
        set->TopicOptions()->m_settings.SetInt(M::BlankGraphField, 1);
        TopicPictures::CheckDialogPicture(set->TopicOptions(), rolles ? "rolles-dialog.png" : "mean-value-dialog.png",
                                          1016, 635);
    }
}

void TestMeanValueLookAt::questionOfEachFamily_data()
{
    QTest::addColumn<bool>("rolles");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("explain");
    const char* const kinds[] = {"quadratic", "cubic", "rational", "fourth"};
    for (bool rolles : {true, false}) {
        for (int k = 0; k < 4; ++k) {
            for (int explain = 0; explain < 2; ++explain) {
                // The polynomial kinds, 0 and 1, exist in find-only mode alone. That leaves six
                // rows for each theorem, twelve in all.
                if (explain && k < 2)
                    continue;
                QTest::addRow("%s %s%s", rolles ? "rolle" : "mvt", kinds[k], explain ? ", explain" : "")
                    << rolles << k << explain;
            }
        }
    }
}

void TestMeanValueLookAt::questionOfEachFamily()
{
    using namespace mean_value_look_at;
    QFETCH(bool, rolles);
    QFETCH(int, kind);
    QFETCH(int, explain);
    std::unique_ptr<M> set = NewSet(rolles);
    MTopicRecord& r = set->TopicOptions()->m_settings;
    // Checks exactly one kind. This relies on the four kind fields being consecutive and in the
    // order of the names in the data function: kind 2 checks the third of them.
    for (int f = M::QuadraticField; f <= M::FourthKindField; ++f)
        r.SetInt(f, f == M::QuadraticField + kind);
    r.SetInt(M::ProblemKindField, explain);
    r.SetInt(M::BlankGraphField, 1);
    // Odd kinds, "cubic" and "fourth", get the graph of the function and notation 1; even ones get
    // the blank graph and notation 0.
    const bool function = kind % 2 == 1;
    r.SetInt(M::FunctionGraphField, function);
    r.SetInt(M::NotationField, kind % 2);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    // The unique_ptr keeps ownership; this pointer is valid only as long as q lives.
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    // Topic, kind and mode together keep the rows from overwriting each other's pictures: the Mean
    // Value Theorem's rational explain row gives "mean-value-2-explain".
    const QString name = QString("%1-%2%3").arg(rolles ? "rolles" : "mean-value").arg(kind).arg(explain ? "-explain" : "");
    TopicPictures::CheckGraphPicture(*question, function, 900, 520, name + ".png");
    const QImage image = TopicPictures::DrawQuestion(*question, true, 900, 600, true);
    QVERIFY(!SaveLookAt(image, name + "-answer.png").isEmpty());
}

WS_TEST_MAIN(TestMeanValueLookAt)
#include "tst_MeanValueLookAt.moc"
